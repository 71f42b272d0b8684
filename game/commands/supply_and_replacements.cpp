// Supply and replacements of the current unit: fuel and ammunition under the supply
// rule in force (free, from a side's or nation's reserves, or from a supply unit),
// with the shortage question for a human player; and ordinary and elite replacements
// with their allowance and price.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/commands/command_services.h"
#include "game/commands/main_window_services.h"
#include "game/commands/order_display.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/rules/calendar.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/side_to_move.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/numbers.h"

namespace game {

namespace basic = platform::basic;

namespace {

// Fuel and ammunition that a supply unit tops up to (within what its equipment holds,
// but for the stocks it hands out under the supply-unit rule).
constexpr int kSupplyUnitFuel = 24;
constexpr int kSupplyUnitAmmo = 6;
// Ammunition points that one incremental supply action gives at most.
constexpr int kIncrementalAmmo = 3;
// What the computer turns into reserves when it runs short during its move.
constexpr int kComputerFuelTopUp = 50;
constexpr int kComputerAmmoTopUp = 25;
// The damage from which a port gives no replacements.
constexpr int kPortUnusableDamage = 200;

int16_t& F(int u, UnitField f) {
  return UnitData(u, f);
}

int32_t ReserveOf(const basic::Array<int32_t>& reserve, int r) {
  return reserve.InBounds(r) ? reserve(r) : 0;
}
void AddToReserve(basic::Array<int32_t>& reserve, int r, int32_t amount) {
  if (reserve.InBounds(r)) reserve(r) += amount;
}
int32_t PrestigeOf(int n) {
  return Prestige.InBounds(n) ? Prestige(n) : 0;
}

int Terrain(int col, int row) {
  return HexLayers.InBounds(col, row, 0) ? HexLayers(col, row, 0) : 0;
}

// Terrains that halve supply under rule 1 and allow one replacement point at a time.
bool IsSupplyPoorTerrain(int t) {
  return t == kTerrainDesert || t == kTerrainRough || t == kTerrainJungle;
}

int Transport(int u, TransportField f) {
  return UnitTransport.InBounds(u, FieldNumber(f)) ? UnitTransport(u, f) : 0;
}

int16_t To16(long long v) {
  return basic::Wrap16(static_cast<int>(v));
}

// The question of a human player's supply when the reserve is short; false when the
// player cancels.
bool AskAboutShortage(int r, int fn, int an) {
  LastAnswer = 1;
  DialogMode = 0;
  const int32_t F = ReserveOf(FuelReserve, r), A = ReserveOf(AmmoReserve, r);
  const std::string fuelShort = "Only " + std::to_string(F) + " points of Fuel remaining !\r";
  const std::string ammoShort = "Only " + std::to_string(A) + " points of Ammo remaining !\r";
  if (F > 0 && F < fn && A >= an) {
    DialogMode = 4;
    DialogText = fuelShort;
  } else if (A > 0 && A < an && F >= fn) {
    DialogMode = 5;
    DialogText = ammoShort;
  } else if (F == 0 && fn > 0 && A > 0) {
    DialogMode = 6;
    DialogText = "No Fuel in stock !\r";
  } else if (A == 0 && an > 0 && F > 0) {
    DialogMode = 7;
    DialogText = "No Ammo in stock !\r";
  } else if (F > 0 && F < fn && A > 0 && A < an) {
    DialogMode = 8;
    DialogText = fuelShort + ammoShort;
  } else if (F == 0 && fn > 0 && A == 0 && an == 0) {
    DialogMode = 9;
    DialogText = "No Fuel in stock !\rNo Ammo in stock !\r";
  }
  if (DialogMode == 0) return true;
  if (r != CurNation)
    DialogText += "(" + (NationName.InBounds(r) ? NationName(r) : std::string()) + ")\r";
  ShowQuestionWindow();
  DialogMode = 0;
  return LastAnswer != 0;
}

// The fuel cost of fn fuel points for the unit under supply rules 2 and 3.
int FuelCost(int u, int fn) {
  if (fn <= 0) return 0;
  int C = static_cast<int>(basic::RoundHalfEven(F(u, UnitField::Strength) * fn / 10.0));
  const int cls = F(u, UnitField::Class);
  if (cls == kClassFighter) C /= 5;
  if (cls == kClassTacticalBomber || cls == kClassAirTransport) C /= 3;
  if (cls == kClassSubmarine || cls == kClassLtCapitalShip || cls == kClassNavalTransport) C /= 2;
  const int mode = F(u, UnitField::MoveMode), tmode = Transport(u, TransportField::MoveMode);
  if (mode == 0) C /= 5;
  if (mode == 2 || tmode == 2) C /= 10;
  if (mode == 1 || tmode == 1) C /= 10;
  if (mode == 7 || tmode == 7) C /= 10;
  C += F(u, UnitField::SupplyState) / 10;
  // A unit long out of supply pays less, but never less than nothing: the reserve is
  // not credited for a delivery.
  return std::max(C, 0);
}

// The reserve owner of the unit's supply; -1 when the aircraft stands with a carrier of
// its own and is offered a landing on it instead. Reads only.
int ReserveOwner(int u) {
  if (PrestigeProduction == 0) return F(u, UnitField::Side);
  if (F(u, UnitField::StackLayer) == kLayerSurface) return F(u, UnitField::Nation);
  int airfield = 0, carrier = 0;
  int col = F(u, UnitField::Col), row = F(u, UnitField::Row);
  NearestSupplyHexDistance(col, row, airfield, carrier);
  if (airfield > 0 && AirfieldTable.InBounds(airfield, 2)) {
    const int ac = AirfieldTable(airfield, AirfieldField::Col),
              ar = AirfieldTable(airfield, AirfieldField::Row);
    if (HexDistance(col, row, ac, ar) <= 1)
      return HexOwner.InBounds(ac, ar, 0) ? HexOwner(ac, ar, 0) : 0;
  }
  if (IsUnit(carrier)) {
    if (F(carrier, UnitField::Col) == col && F(carrier, UnitField::Row) == row) return -1;
    return F(carrier, UnitField::Nation);
  }
  return 0;
}

// The supply unit the unit draws from under the depot rule, judged by the last depot
// search: the one that supplied it in the last supply phase while that one still
// serves it and has fuel, else the one the search found. 0 when the search found none.
int DepotSupplier(int u) {
  const DepotSearch& d = LastDepotSearch;
  if (d.unit != u || d.col != F(u, UnitField::Col) || d.row != F(u, UnitField::Row) ||
      d.turn != TurnNumber || d.side != CurSide || d.source == 0)
    return 0;
  int s = UnitSupplyTurns.InBounds(u) ? UnitSupplyTurns(u) : 0;
  if (!SupplySourceServes(s, u) || F(s, UnitField::Fuel) <= 0) s = d.source;
  return SupplySourceServes(s, u) ? s : 0;
}

}  // namespace

DepotSearch LastDepotSearch;

int SearchDepotFor(int unit) {
  if (!IsUnit(unit)) return 0;
  int source = 0;
  FindSupplySource(unit, source);
  LastDepotSearch = {unit,  F(unit, UnitField::Col), F(unit, UnitField::Row), TurnNumber, CurSide,
                     source};
  return source;
}

std::string DepotSupplyRefusal(int u) {
  if (!IsUnit(u)) return "No unit is selected.";
  const bool lacksFuel = F(u, UnitField::Fuel) < FuelLimit(u);
  const bool lacksAmmo = F(u, UnitField::Ammo) < AmmoLimit(u);
  if (!lacksFuel && !lacksAmmo) return "This unit has all the fuel and ammunition it can carry.";
  // A supply unit refills itself.
  if (F(u, UnitField::Class) == kClassSupply) return {};
  const int s = DepotSupplier(u);
  if (s == 0) return "No supply unit is within reach of this unit: it cannot be resupplied here.";
  if ((lacksFuel && F(s, UnitField::Fuel) > 0) || (lacksAmmo && F(s, UnitField::Ammo) > 0)) return {};
  return "The supply unit within reach has none of the fuel or ammunition this unit lacks.";
}

namespace {

// Under incremental replacements a resupply gives at most a move's fuel (a carrier
// excepted) and a few rounds of ammunition.
void CutToIncrementalSupply(int u, int& fn, int& an) {
  if (ReplacementRule != 1) return;
  if (F(u, UnitField::Class) != kClassCarrier)
    fn = std::min(fn, std::max<int>(F(u, UnitField::MoveRate), Transport(u, TransportField::MoveRate)));
  an = std::min(an, kIncrementalAmmo);
}

// Free supply is halved for a surface unit on terrain poor in supply, and for every unit
// while the ground is not dry.
void HalveFreeSupplyWhereThin(int u, int col, int row, int& fn, int& an) {
  const bool poor = F(u, UnitField::StackLayer) == kLayerSurface && IsSupplyPoorTerrain(Terrain(col, row));
  if (!poor && GroundCondition <= 0) return;
  fn /= 2;
  an /= 2;
}

}  // namespace

namespace {

// Where a resupply stops before it gives anything.
enum class SupplyStop {
  None,            // it goes on to the amounts below
  CarrierLanding,  // the aircraft is offered a landing on the carrier it stands with
  NoReserves,      // production rule: the reserves hold nothing and there are no funds
  NoFuelReserve,   // only fuel is lacking and its reserve is spent
};

// What one resupply of a unit does, worked out without writing anything: the points the
// unit receives, what its reserves pay and receive, and the funds the computer turns
// into reserves on the way. The order applies it; the button and the order's refusal
// read it, so that the button is lit exactly where the press gives the unit something.
struct SupplyGift {
  SupplyStop stop = SupplyStop::None;
  int owner = 0;   // whose reserves pay (a side, or a nation under the production rules)
  int source = 0;  // the supply unit that gives under the depot rule
  bool reservesFromSource = false;  // production rule and depot rule: the reserves are the supply unit's stock
  bool airfieldTooFar = false;      // supply rule 3: an aircraft away from a supplied airfield
  int fuelTarget = 0, ammoTarget = 0;  // what the unit is filled towards
  int askFuel = 0, askAmmo = 0;        // the needs a person's shortage question tells of
  int wantFuel = 0, wantAmmo = 0;      // the needs once cut and halved, before the reserves limit them
  int fuel = 0, ammo = 0;              // points the unit receives
  int32_t fuelIn = 0, ammoIn = 0;      // points the computer buys into the reserves
  int32_t fuelPaid = 0, ammoPaid = 0;  // points the reserves pay
  int32_t ownerFundsSpent = 0;         // the computer's funds for those reserves (of the owner)
  int32_t actingFundsSpent = 0;        // and for fuel bought by the acting nation
  bool marks = false;                  // the unit is marked moved and replaced this turn

  bool Gives() const { return fuel > 0 || ammo > 0; }
};

// The resupply of unit u (not a supply unit) from the reserve owner or, under the depot
// rule, from the supply unit `source`.
SupplyGift PlanSupply(int u, int source) {
  SupplyGift g;
  g.source = source;
  const int r = ReserveOwner(u);
  g.owner = r;
  if (r < 0) {
    g.stop = SupplyStop::CarrierLanding;
    return g;
  }
  int32_t fuelReserve = ReserveOf(FuelReserve, r), ammoReserve = ReserveOf(AmmoReserve, r);
  if (PrestigeProduction == 1) {
    if (SupplyRule == 4 && IsUnit(source)) {
      g.reservesFromSource = true;
      if (FuelReserve.InBounds(r)) fuelReserve = F(source, UnitField::Fuel);
      if (AmmoReserve.InBounds(r)) ammoReserve = F(source, UnitField::Ammo);
    }
    if (fuelReserve < 1 && ammoReserve < 1 && PrestigeOf(r) <= 1) {
      g.stop = SupplyStop::NoReserves;
      return g;
    }
  }
  const int fuel = std::max<int>(F(u, UnitField::Fuel), 0), ammo = std::max<int>(F(u, UnitField::Ammo), 0);
  // The targets are what the unit's equipment holds, its organic transport's included:
  // every amount below stays within them.
  int FT = FuelLimit(u), AT = AmmoLimit(u);
  int fn = fuel < FT ? FT - fuel : 0;
  int an = ammo < AT ? AT - ammo : 0;
  const int col = F(u, UnitField::Col), row = F(u, UnitField::Row);
  if (SupplyRule == 3 && F(u, UnitField::StackLayer) != kLayerSurface) {
    int airfield = 0, carrier = 0, ac0 = col, ar0 = row;
    NearestSupplyHexDistance(ac0, ar0, airfield, carrier);
    int value = 0;
    if (airfield > 0 && AirfieldTable.InBounds(airfield, 2)) {
      const int ac = AirfieldTable(airfield, AirfieldField::Col),
                ar = AirfieldTable(airfield, AirfieldField::Row);
      value = SupplyMap.InBounds(ac, ar) ? SupplyMap(ac, ar) : 0;
    }
    if (value < 1 || value > 30) {
      g.airfieldTooFar = true;
      AT = 1;
      FT = F(u, UnitField::MoveRate);
    }
  }
  g.fuelTarget = FT;
  g.ammoTarget = AT;
  // The reserves decide only where supply is paid from them: under the depot rule the
  // supply unit alone does.
  if (SupplyRule != 4 && an == 0 && fn > 0 && fuelReserve == 0) {
    g.stop = SupplyStop::NoFuelReserve;
    return g;
  }
  CutToIncrementalSupply(u, fn, an);
  g.askFuel = fn;
  g.askAmmo = an;

  switch (SupplyRule) {
    case 0:
      g.marks = fn > 0 || an > 0;
      break;
    case 1:
      g.marks = fn > 0 || an > 0;
      HalveFreeSupplyWhereThin(u, col, row, fn, an);
      g.wantFuel = g.fuel = fn;
      g.wantAmmo = g.ammo = an;
      break;
    case 2:
    case 3: {
      if (ZOCMap.InBounds(0, col, row) && ZOCMap(0, col, row) == 1) {
        fn /= 2;
        an = an == 1 ? 1 : an / 2;
      }
      g.wantFuel = fn;
      g.wantAmmo = an;
      // The computer turns funds into reserves when it runs short during its move.
      int32_t ownerFunds = PrestigeOf(r);
      // Funds are spent only where the reserve they buy exists to receive the points.
      const auto topUp = [&](int32_t& reserve, int need, int32_t amount,
                             const basic::Array<int32_t>& table, int32_t& boughtIn) {
        if (reserve >= need || ownerFunds <= amount || !table.InBounds(r)) return;
        ownerFunds -= amount;
        g.ownerFundsSpent += amount;
        reserve += amount;
        boughtIn += amount;
      };
      if (AITurnRunning == -1 && NationAI.InBounds(r) && NationAI(r) > 0 && Prestige.InBounds(r)) {
        topUp(fuelReserve, fn, kComputerFuelTopUp, FuelReserve, g.fuelIn);
        topUp(ammoReserve, an, kComputerAmmoTopUp, AmmoReserve, g.ammoIn);
      }
      if (fn <= 0 && an == 0) break;
      const int C = FuelCost(u, fn);
      int32_t P = C;
      if (C > fuelReserve) {
        // A computer side short of fuel buys 50 points with its funds: the funds
        // tested are the ones debited.
        const int32_t actingFunds = CurNation == r ? ownerFunds : PrestigeOf(CurNation);
        if (SideIsAI.InBounds(CurSide) && SideIsAI(CurSide) > 0 && PrestigeProduction == 0 &&
            actingFunds >= kComputerFuelTopUp && FuelReserve.InBounds(r)) {
          fuelReserve += kComputerFuelTopUp;
          g.fuelIn += kComputerFuelTopUp;
          g.actingFundsSpent += kComputerFuelTopUp;
        }
        fn = fuelReserve;
        P = fuelReserve;
      }
      fn = std::max(std::min<int>(fn, fuelReserve), 0);
      an = std::min<int>(an, ammoReserve);
      if (an < 1) an = 0;
      // The unit never receives more fuel than its tanks hold (an aircraft away from a
      // supplied airfield no more than a move's worth), and the reserve pays no more than
      // the cost of the fuel the unit receives: what the tanks cannot take is neither
      // given nor paid for, and nothing given costs nothing.
      const int given = std::max(std::min(fn, FT - fuel), 0);
      P = std::max<int32_t>(std::min<int32_t>(P, FuelCost(u, given)), 0);
      g.fuel = given;
      g.ammo = an;
      g.fuelPaid = FuelReserve.InBounds(r) ? P : 0;
      g.ammoPaid = AmmoReserve.InBounds(r) ? an : 0;
      g.marks = given > 0 || an > 0;
      break;
    }
    case 4: {
      if (fn <= 0 && an <= 0) break;
      // The supplier is the one the depot search found where the unit stands.
      g.wantFuel = fn;
      g.wantAmmo = an;
      if (!IsUnit(source)) break;
      g.fuel = std::max(std::min<int>(fn, F(source, UnitField::Fuel)), 0);
      g.ammo = std::max(std::min<int>(an, F(source, UnitField::Ammo)), 0);
      g.marks = g.Gives();
      break;
    }
    default:
      break;
  }
  return g;
}

// The supply unit the unit draws from under the depot rule, 0 under the other rules.
int SupplierUnderRule(int u) {
  return SupplyRule == 4 ? DepotSupplier(u) : 0;
}

// Why the gift gives nothing, in a person's words.
std::string WhyNothingIsGiven(const SupplyGift& g) {
  switch (g.stop) {
    case SupplyStop::NoReserves:
      return "The reserves hold no fuel or ammunition and there are no funds for them: this unit can receive none.";
    case SupplyStop::NoFuelReserve:
      return "The fuel reserve is spent: this unit lacks only fuel and can receive none.";
    default:
      break;
  }
  if (g.wantFuel <= 0 && g.wantAmmo <= 0)
    return "Here this unit can draw no fuel or ammunition: what it lacks is too little.";
  return "The reserves hold none of the fuel or ammunition this unit lacks: it can receive none.";
}

// Why the order gives the unit nothing under the supply rule in force, whoever calls it
// (the depot rule's answer under it); empty when it gives fuel or ammunition.
std::string GiftRefusal(int u) {
  if (SupplyRule == 4) {
    std::string depot = DepotSupplyRefusal(u);
    if (!depot.empty()) return depot;
  }
  if (!IsUnit(u)) return "No unit is selected.";
  const int fuel = std::max<int>(F(u, UnitField::Fuel), 0), ammo = std::max<int>(F(u, UnitField::Ammo), 0);
  if (FuelLimit(u) <= fuel && AmmoLimit(u) <= ammo) return "This unit has all the fuel and ammunition it can carry.";
  // A supply unit refills itself, whatever the rule.
  if (F(u, UnitField::Class) == kClassSupply) return {};
  if (SupplyRule == 0) return "Under this supply rule no fuel or ammunition is issued to units.";
  // The order's own answer: what a press would give, the reserves included.
  const SupplyGift g = PlanSupply(u, SupplierUnderRule(u));
  if (g.stop == SupplyStop::CarrierLanding || g.Gives()) return {};
  return WhyNothingIsGiven(g);
}

}  // namespace

bool MayTakeSupplyThisTurn(int u) {
  if (!IsUnit(u)) return false;
  const int moved = F(u, UnitField::Moved), fired = F(u, UnitField::Fired),
            used = F(u, UnitField::MovesUsed);
  if (ReplacementRule != 1) return moved == 0 && fired == 0 && used == 0;
  return (used < 10 && (fired == 0 || fired == kReplacedThisTurn) &&
          F(u, UnitField::MoveMode) != kMoveModeNaval) ||
         (used <= 0 && fired != kFiredThisTurn);
}

int AircraftBaseDistance(int u, bool& withinAHex) {
  withinAHex = false;
  if (!IsUnit(u)) return 0;
  const int x = F(u, UnitField::Col), y = F(u, UnitField::Row);
  if (!OnMap(x, y) || F(u, UnitField::Fired) != 0 || F(u, UnitField::Moved) != 0 ||
      F(u, UnitField::MoveMode) != kMoveModeAir)
    return 0;
  int airfield = 0;
  int distance = NearestOwnAirfield(x, y, airfield);
  // An aircraft with its own carrier in port is at its base.
  const int base = F(u, UnitField::DivisionLeader);
  if (IsUnit(base) && F(base, UnitField::Class) == kClassCarrier &&
      HexLayers(x, y, 0) == kTerrainPort && F(base, UnitField::Col) == x &&
      F(base, UnitField::Row) == y)
    distance = 0;
  if (distance >= 2) return distance;
  withinAHex = true;
  if (airfield > 0 && AirfieldTable.InBounds(airfield, FieldNumber(AirfieldField::Row))) {
    ReadBombDamage(AirfieldTable(airfield, AirfieldField::Col),
                   AirfieldTable(airfield, AirfieldField::Row));
    if (BombDamage > 200) distance = 255;
  }
  return distance;
}

std::string SupplyOrderRefusal(int u) {
  if (!IsUnit(u)) return "No unit is selected.";
  // A person gives orders to the selected unit of the side to move, in play, in the
  // person's phase.
  if (u != CurUnit || !CurrentUnitMayAct()) return "This unit takes no orders now.";
  const int x = F(u, UnitField::Col), y = F(u, UnitField::Row);
  if (!OnMap(x, y)) return "This unit stands off the map.";
  if (!MayTakeSupplyThisTurn(u))
    return "This unit has acted this turn: it can be resupplied only before it acts.";
  const int maxFuel =
      std::max<int>(F(u, UnitField::MaxFuel), Transport(u, TransportField::MaxFuel));
  const int maxAmmo =
      std::max<int>(F(u, UnitField::MaxAmmo), Transport(u, TransportField::MaxAmmo));
  if (F(u, UnitField::Fuel) >= maxFuel && F(u, UnitField::Ammo) >= maxAmmo)
    return "This unit has all the fuel and ammunition it can carry.";
  if (F(u, UnitField::SupplyState) < 0)
    return "This unit is out of supply: it cannot be resupplied.";
  if (F(u, UnitField::StackLayer) == kLayerAir) {
    bool withinAHex = false;
    if (AircraftBaseDistance(u, withinAHex) >= 2) {
      const int cls = F(u, UnitField::Class);
      int carrier = 0;
      const bool carrierAtHand = (cls == kClassFighter || cls == kClassTacticalBomber) &&
                                 AlliedCarrierList.InBounds(0) && AlliedCarrierList(0) > 0 &&
                                 NearestCarrierWithRoom(CurSide, x, y, carrier) < 2;
      if (!carrierAtHand)
        return "No usable own airfield or carrier is within a hex of this aircraft.";
    }
  }
  return GiftRefusal(u);
}

void SupplyUnit(int mode) {
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  int FT = 0, AT = 0, fuelBefore = 0, ammoBefore = 0;
  auto closingCheck = [&]() {
    if (AITurnRunning != 0 || ReplacementRule != 1) return;
    if (F(u, UnitField::Strength) < F(u, UnitField::MaxStrength)) return;
    if (F(u, UnitField::Fuel) == fuelBefore && F(u, UnitField::Ammo) == ammoBefore) {
      F(u, UnitField::SupplyState) = -1;
      ButtonStatus();
    }
    if (F(u, UnitField::Fuel) >= FT && F(u, UnitField::Ammo) >= AT) {
      F(u, UnitField::SupplyState) = -1;
      ButtonStatus();
    }
  };

  if (F(u, UnitField::Class) == kClassSupply) {
    if (F(u, UnitField::Fuel) < F(u, UnitField::MaxFuel)) SetFuelWithinEquipment(u, kSupplyUnitFuel);
    if (F(u, UnitField::Ammo) < F(u, UnitField::MaxAmmo)) SetAmmoWithinEquipment(u, kSupplyUnitAmmo);
    closingCheck();
    return;
  }
  const int col = F(u, UnitField::Col), row = F(u, UnitField::Row);
  if (SupplyRule == 3 && F(u, UnitField::TargetType) == kTargetNaval &&
      F(u, UnitField::SupplyState) < 0)
    ShowActionHex(col, row);
  fuelBefore = F(u, UnitField::Fuel);
  ammoBefore = F(u, UnitField::Ammo);

  // Under the depot rule the unit draws from the supply unit a search finds for it where
  // it stands: with none that holds what it lacks nothing is given. A person's order
  // (mode 1) that would give nothing under any rule takes nothing either, the unit's
  // turn and the reserves included, and the person who pressed for it is told why. The
  // silent calls of the other rules (the end-of-side upkeep, the computer) go on as they
  // always did.
  if (SupplyRule == 4) SearchDepotFor(u);
  if (SupplyRule == 4 || mode == 1) {
    const std::string refusal = mode == 1 ? GiftRefusal(u) : DepotSupplyRefusal(u);
    if (!refusal.empty()) {
      const bool lacks = F(u, UnitField::Fuel) < FuelLimit(u) || F(u, UnitField::Ammo) < AmmoLimit(u);
      if (mode == 1 && lacks && AITurnRunning == 0 && PersonsPhase()) ShowMessageBox(refusal);
      return;
    }
  }
  const SupplyGift g = PlanSupply(u, SupplierUnderRule(u));
  if (g.stop == SupplyStop::CarrierLanding) {
    OfferCarrierLanding(u);
    closingCheck();
    return;
  }
  const int r = g.owner;
  if (g.reservesFromSource) {
    if (FuelReserve.InBounds(r)) FuelReserve(r) = F(g.source, UnitField::Fuel);
    if (AmmoReserve.InBounds(r)) AmmoReserve(r) = F(g.source, UnitField::Ammo);
  }
  if (g.stop == SupplyStop::NoReserves) return;
  if (F(u, UnitField::Fuel) < 0) F(u, UnitField::Fuel) = 0;
  if (F(u, UnitField::Ammo) < 0) F(u, UnitField::Ammo) = 0;
  FT = g.fuelTarget;
  AT = g.ammoTarget;
  if (g.airfieldTooFar) ShowActionHex(col, row);
  if (g.stop == SupplyStop::NoFuelReserve) return;
  if (mode == 1 && SideIsAI.InBounds(CurSide) && SideIsAI(CurSide) == 0 &&
      (SupplyRule == 2 || SupplyRule == 3)) {
    if (!AskAboutShortage(r, g.askFuel, g.askAmmo)) {
      closingCheck();
      return;
    }
  }

  if (g.ownerFundsSpent != 0) Prestige(r) -= g.ownerFundsSpent;
  if (g.actingFundsSpent != 0) Prestige(CurNation) -= g.actingFundsSpent;
  AddToReserve(FuelReserve, r, g.fuelIn - g.fuelPaid);
  AddToReserve(AmmoReserve, r, g.ammoIn - g.ammoPaid);
  F(u, UnitField::Fuel) = To16(F(u, UnitField::Fuel) + g.fuel);
  F(u, UnitField::Ammo) = To16(F(u, UnitField::Ammo) + g.ammo);
  if (SupplyRule == 4 && IsUnit(g.source)) {
    F(g.source, UnitField::Fuel) = To16(F(g.source, UnitField::Fuel) - g.fuel);
    F(g.source, UnitField::Ammo) = To16(F(g.source, UnitField::Ammo) - g.ammo);
  }
  if (g.marks) {
    F(u, UnitField::Moved) = kMovedThisTurn;
    F(u, UnitField::Fired) = kReplacedThisTurn;
  }
  if (AITurnRunning != 0) return;
  if (mode == 1) {
    uLabel2();
    uLabel4(u);
    ViewMode = 0;
    SetMapViewMode(0);
    RedrawBuffers();
  }
  closingCheck();
}

void MaxReplacementsAllowed(int& n, int mode, int& cost) {
  n = 0;
  cost = 0;
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  const int cap = std::min<int>(F(u, UnitField::MaxStrength), kReplacementCap);
  const int s = F(u, UnitField::Strength);
  const int stars = F(u, UnitField::Experience) / 100;
  const int col = F(u, UnitField::Col), row = F(u, UnitField::Row);
  const int t = Terrain(col, row);
  const bool surface = F(u, UnitField::StackLayer) == kLayerSurface;
  const bool naval = F(u, UnitField::MoveMode) == kMoveModeNaval;
  // At or above its cap a unit of any kind, ground, naval or air, gains only by elite
  // replacements, one point per star above the cap of 10 (StrengthLimit): ordinary
  // replacements never take it above its cap.
  const int aboveCap = mode == 2 && s >= kReplacementCap && s < stars + cap ? 1 : 0;
  if (surface && !naval) {
    if (s < cap) {
      int c = col, r = row, k = 0;
      int aux = 0;
      SearchHexRings(c, r, 1, 1, aux, k);
      const int air = HexAirUnit.InBounds(col, row) ? HexAirUnit(col, row) : 0;
      if (IsUnit(air) && F(air, UnitField::Side) != F(u, UnitField::Side)) ++k;
      if (k == 0) {
        n = cap - s;
      } else if (k == 1) {
        n = cap - s - 1;
        if (n > 1) n = static_cast<int>(basic::RoundHalfEven(n / 2.0));
      } else if (k == 2) {
        n = cap - s - 2;
        if (n > 1) n = static_cast<int>(basic::RoundHalfEven(n / 4.0));
      } else {
        n = (t == kTerrainCity || t == kTerrainPort) ? 1 : 0;
      }
    } else {
      n = aboveCap;
    }
    if (n > 1 && (IsSupplyPoorTerrain(t) || F(u, UnitField::Class) == kClassFortification)) n = 1;
  } else if (surface) {
    ReadBombDamage(col, row);
    if (t != kTerrainPort || BombDamage >= kPortUnusableDamage) {
      n = 0;
      return;
    }
    if (s < cap) {
      switch (F(u, UnitField::Class)) {
        case kClassSubmarine:
          n = 3;
          break;
        case kClassLtCapitalShip:
        case kClassCarrier:
          n = 2;
          break;
        case kClassHvCapitalShip:
          n = 1;
          break;
        default:
          n = 0;
          break;
      }
      n = std::max(std::min(n, cap - s), 1);
    } else {
      n = aboveCap;
    }
  } else {
    n = s < cap ? cap - s : aboveCap;
  }
  // A point beyond the unit's strength limit would be paid for and not received.
  n = std::max(std::min(n, StrengthLimit(u) - s), 0);
  if (ReplacementRule == 1 && n > 1) n = 1;
  // A point costs at least 1, also for a unit of no price: the unit's record is only
  // read (its price is what it gives back).
  const int base = (F(u, UnitField::Cost) / 10 + Transport(u, TransportField::Cost) / 10) * mode;
  cost = std::max(static_cast<int>(std::floor(base * 0.75)), 1);
  const int32_t funds = PrestigeOf(F(u, UnitField::Nation));
  if (funds < static_cast<int64_t>(n) * cost) n = std::max<int32_t>(funds / cost, 0);
}

namespace {

// Replacement actions under incremental replacements also cost movement, more so in
// an enemy zone of control.
void ChargeReplacementMoves(int u) {
  if (ReplacementRule != 1) return;
  int used = F(u, UnitField::MovesUsed) + 1;
  const int layer = F(u, UnitField::StackLayer), col = F(u, UnitField::Col),
            row = F(u, UnitField::Row);
  if (ZOCMap.InBounds(layer, col, row) && ZOCMap(layer, col, row) != 0) used += 3;
  F(u, UnitField::MovesUsed) = To16(used);
}

// In factor production the factory that pays keeps the nation's remaining funds as
// its stock.
void StoreFactoryStock(int nation, bool outsideComputerMoveOnly) {
  if (PrestigeProduction != 2 || !IsUnit(PurchasedUnit)) return;
  if (outsideComputerMoveOnly && AITurnRunning != 0) return;
  F(PurchasedUnit, UnitField::Cost) = basic::Wrap16(static_cast<int>(PrestigeOf(nation)));
}

}  // namespace

void Replacements() {
  try {
    const int u = CurUnit;
    // Replacements go only to a unit in play, not to one aboard a transport or waiting
    // for its deployment.
    if (!UnitInPlay(u)) return;
    int n = 0, cost = 0;
    MaxReplacementsAllowed(n, 1, cost);
    if (n <= 0) return;
    const int s = F(u, UnitField::Strength), e = F(u, UnitField::Experience);
    if (e > 0)
      F(u, UnitField::Experience) = To16(std::lround(basic::RoundHalfEven(s * e / (s + n / 2.0))));
    SetStrengthWithinMaximum(u, s + n);
    const int nation = F(u, UnitField::Nation);
    if (Prestige.InBounds(nation)) {
      Prestige(nation) -= n * cost;
      AddPaidIntoUnit(u, static_cast<int64_t>(n) * cost);
    }
    StoreFactoryStock(nation, false);
    ChargeReplacementMoves(u);
    if (F(u, UnitField::Ammo) < F(u, UnitField::MaxAmmo) ||
        F(u, UnitField::Fuel) < F(u, UnitField::MaxFuel))
      SupplyUnit(0);
    F(u, UnitField::Moved) = kMovedThisTurn;
    F(u, UnitField::Fired) = kReplacedThisTurn;
    if (SideIsAI.InBounds(CurSide) && SideIsAI(CurSide) == 0) {
      ViewMode = 0;
      SetMapViewMode(0);
      RedrawBuffers();
    }
  } catch (const basic::SubscriptOutOfRange&) {
    // A replacement that meets a bad table entry ends quietly.
  }
}

void EReplacements() {
  const int u = CurUnit;
  if (!UnitInPlay(u)) return;
  const int mode = F(u, UnitField::Experience) >= 1 ? 2 : 1;
  int n = 0, cost = 0;
  MaxReplacementsAllowed(n, mode, cost);
  if (n <= 0) return;
  SetStrengthWithinMaximum(u, F(u, UnitField::Strength) + n);
  const int nation = F(u, UnitField::Nation);
  if (Prestige.InBounds(nation)) {
    Prestige(nation) -= n * cost;
    AddPaidIntoUnit(u, static_cast<int64_t>(n) * cost);
  }
  StoreFactoryStock(nation, true);
  ChargeReplacementMoves(u);
  SupplyUnit(0);
  ViewMode = 0;
  SetMapViewMode(0);
  F(u, UnitField::Moved) = kMovedThisTurn;
  F(u, UnitField::Fired) = kReplacedThisTurn;
  if (AITurnRunning == 0) RedrawBuffers();
}

}  // namespace game
