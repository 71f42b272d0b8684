// The computer opponent's upkeep decision for one unit (AIUnitOrders): withdraw from a
// threat, refuel and rearm, replacements, disbanding, the way back to a port, an
// airfield or a carrier, embarkation, and the objective of a unit cut off from supply.
// Surface land units, naval units and aircraft follow three separate chains.

#include <algorithm>

#include "game/commands/orders.h"
#include "game/commands/unit_commands.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/move_decision_helpers.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_predicates.h"
#include "game/world/movement_globals.h"
#include "game/world/naval_route.h"
#include "game/world/options_state.h"
#include "game/world/threat_tests.h"
#include "game/world/transports.h"
#include "game/world/unit_entry.h"
#include "game/world/unit_records.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"

namespace game {

using namespace movedecide;
using platform::basic::Roll;

namespace {

// The upkeep needs of a unit.
constexpr int kNeedNone = 0;
constexpr int kNeedSupply = 1;
constexpr int kNeedReplacements = 2;
constexpr int kNeedElite = 3;
constexpr int kNeedWithdraw = 4;
constexpr int kNeedDisband = 5;

constexpr int kPhaseThreatened = 99;
constexpr int kThreatKind = 4;
constexpr int kSelectorEmbarkPoint = 40;

// A naval transport on the unit's hex or beside it that may take it aboard now: of the
// unit's side and a nation allied with it, in play, not moved and carrying nobody, for a
// unit with its whole move left; 0 when none.
int FreeNavalTransportNear(int u) {
  for (int d = 0; d <= 6; ++d) {
    int c = Col(u), r = Row(u);
    if (d > 0) HexStep(c, r, d);
    if (!OnMap(c, r)) continue;
    int found = 0;
    WalkStack(HexGroundUnit(c, r), [&](int t) {
      if (F(t, UnitField::Class) == kClassNavalTransport && BoardingAllowed(u, t)) found = t;
      return found == 0;
    });
    if (found > 0) return found;
  }
  return 0;
}

int Allowance(int kind) {
  int points = 0, cost = 0;
  MaxReplacementsAllowed(points, kind, cost);
  return points;
}

int32_t FundsOf(int nation) {
  return Prestige.InBounds(nation) ? Prestige(nation) : 0;
}

// Elite replacements are not worth it when ordinary ones would keep the unit's stars.
int EliteWorthIt(int unit, int ord, int eli) {
  if (eli <= 0 || ord <= 0) return eli;
  const int exp = F(unit, UnitField::Experience), str = F(unit, UnitField::Strength);
  const double e =
      platform::basic::RoundHalfEven(exp * static_cast<double>(str) / (ord / 2.0 + str));
  return static_cast<int>(e) / 100 == exp / 100 ? 0 : eli;
}

bool ArtilleryEitherForm(int u) {
  return OfClassEitherForm(u, kClassArtillery);
}

bool InZoc(int layer, int col, int row) {
  return ZOCMap.InBounds(layer, col, row) && ZOCMap(layer, col, row) != 0;
}

// A unit destroyed on the way (a withdrawal's parting shot, a fight of its own) takes
// no further step: it is already out of play, and eliminating it again would count its
// loss twice.
bool Destroyed(int u) {
  return F(u, UnitField::Strength) < 1;
}

// A unit cut off from supply heads for the nearest of a target city or port and its
// own kind-3 and kind-19 objectives; when it cannot move, it runs away; when it still
// has not moved it may embark on a naval transport. It is done either way.
void CutOffOrders(int u) {
  const int x = Col(u), y = Row(u);
  const int str = F(u, UnitField::Strength), maxStr = F(u, UnitField::MaxStrength);
  bool flag = false;
  if (ScenarioType == 0) {
    flag = (UsesFuel(F(u, UnitField::MoveMode)) &&
            F(u, UnitField::Fuel) < F(u, UnitField::MoveRate)) ||
           F(u, UnitField::Ammo) < 3 || str < maxStr / 2.0;
  } else {
    flag = str < maxStr;
  }
  if (!flag) return;
  if (F(u, UnitField::MoveRate) > 0) {
    int best = 0, bestDist = 0;
    auto consider = [&](int o) {
      if (!IsObjective(o)) return;
      const int d = DistTo(u, ObjCol(o), ObjRow(o));
      if (best == 0 || d < bestDist) {
        best = o;
        bestDist = d;
      }
    };
    int o = 0;
    FindNearestTargetObjective(x, y, 10, o);
    consider(o);
    o = 0;
    FindNearestOwnObjective(x, y, 3, o);
    consider(o);
    o = 0;
    FindNearestOwnObjective(x, y, 19, o);
    consider(o);
    if (best > 0) {
      if (bestDist > 24) {
        int16_t mover = static_cast<int16_t>(u);
        MoveUnitToTarget(mover, static_cast<int16_t>(ObjCol(best)),
                         static_cast<int16_t>(ObjRow(best)));
      } else {
        AIMoveUnitTo(u, ObjCol(best), ObjRow(best));
      }
      CurUnit = static_cast<int16_t>(u);
      if (Moved(u) == kNotMoved) RunAway();
      CurUnit = static_cast<int16_t>(u);
      if (Destroyed(u)) return;
    }
  }
  if (Moved(u) == kNotMoved && F(u, UnitField::PassengerType) > 0 &&
      At(NavalTransportInUse, CurSide) < At(NavalTransportAvailable, CurSide)) {
    int exposure = 0;
    UnitExposureRoll(exposure);
    if (exposure == 0) {
      int c = Col(u), r = Row(u), aux = 0, found = 0;
      if (NavalTransport == 1) {
        // Transports stay on the map: the unit boards a free transport on its hex or
        // beside it. The embarkation then takes the transport as its unit and puts
        // the current unit aboard; the unit is never its own transport.
        const int transport = FreeNavalTransportNear(u);
        if (transport > 0) {
          found = 1;
          CurUnit = static_cast<int16_t>(u);
          AirTransportUnit(transport, Col(transport), Row(transport));
          CurUnit = static_cast<int16_t>(u);
        }
      } else {
        SearchHexRings(c, r, 1, kSelectorEmbarkPoint, aux, found);
        if (found == 1) AirTransportUnit(u, c, r);
      }
      if (found == 1) {
        if (!SideIsComputer(CurSide)) {
          RedrawBuffers();
          Pause(100);
        }
      }
    }
  }
  HoldUnmovedUnit(u, kMovedNoGoal);
}

void GroundChain(int u, int16_t callingPhase) {
  const int x = Col(u), y = Row(u);
  const int terrain = Terrain(x, y), feature = Feature(x, y), owner = OwnerOf(x, y);
  const int nation = F(u, UnitField::Nation);
  const int str = F(u, UnitField::Strength), maxStr = F(u, UnitField::MaxStrength);
  // G1: a threat.
  int threat = TestUnitAtHex(x, y, u, kThreatKind);
  if (Roll(10) + (maxStr - str) >= threat) threat = 0;
  if (threat > 0) {
    if (feature == 0) RunAway();
    CurUnit = static_cast<int16_t>(u);
    if (Moved(u) > 0 || Destroyed(u)) return;
  }
  // G2: artillery holds on while it has ammunition and fuel.
  if (ScenarioType == 0 && str >= 10 && ArtilleryEitherForm(u) && feature == 0 &&
      F(u, UnitField::Ammo) > F(u, UnitField::MaxAmmo) / 2.0) {
    const int maxFuel = F(u, UnitField::MaxFuel);
    if (!(F(u, UnitField::Fuel) <= maxFuel / 2.0 && maxFuel != 0)) return;
  }
  int need = kNeedNone;
  const int supply = F(u, UnitField::SupplyState);
  // G3: fuel.
  if (F(u, UnitField::MaxFuel) > 0 || T(u, TransportField::MaxFuel) > 0) {
    const int m = std::max<int>(F(u, UnitField::MaxFuel), T(u, TransportField::MaxFuel));
    const int limit = supply > 50 ? m / 2 : F(u, UnitField::MoveRate) + 1;
    if (F(u, UnitField::Fuel) < limit) need = kNeedSupply;
  }
  // G4: ammunition.
  if (need == kNeedNone) {
    const int m =
        F(u, UnitField::Mounted) == 0 ? F(u, UnitField::MaxAmmo) : T(u, TransportField::MaxAmmo);
    const int limit = ArtilleryEitherForm(u) ? std::min(m, 6) : (supply > 50 ? m / 2 : 3);
    if (!(F(u, UnitField::MaxAmmo) <= 0 && T(u, TransportField::MaxAmmo) <= 0) &&
        F(u, UnitField::Ammo) < limit)
      need = kNeedSupply;
  }
  // G5, G6: replacement allowances.
  int ord = 0, eli = 0;
  if (supply >= 1 && FundsOf(nation) > 0 && str < maxStr && Moved(u) == kNotMoved &&
      F(u, UnitField::Fired) == kNotFired) {
    ord = Allowance(1);
    eli = F(u, UnitField::Experience) > 0 ? Allowance(2) : 0;
  }
  eli = EliteWorthIt(u, ord, eli);
  // G7: weakness.
  if (str < maxStr) {
    if (ord > 0) {
      if (ord == eli) {
        need = kNeedReplacements;
        if (At(PoliticalStatus, nation) > 1 && PurchaseMode == 2 && Roll(10) < maxStr - str)
          need = kNeedElite;
      } else if (ord > eli) {
        need = kNeedReplacements;
      }
    }
    if (ord + str < 10) {
      if (IsWaterTerrain(terrain)) {
        need = kNeedWithdraw;
      } else {
        int r = Roll(maxStr);
        if (owner > 0) r -= FundsOf(nation) < 25 ? 5 : feature;
        if (r > ord + str) need = kNeedWithdraw;
      }
    }
    if (F(u, UnitField::Class) == kClassArtillery && need == kNeedReplacements) {
      int16_t partner = 0;
      AIRegroupUnits(x, y, partner, 0);
      if (IsUnit(partner) && GroundStrength(x, y) + F(partner, UnitField::Strength) <= StackLimit) {
        CurUnit = partner;
        AIMoveUnitTo(partner, x, y);
        CurUnit = static_cast<int16_t>(u);
      }
      if (InZoc(0, x, y)) {
        AIPhaseCode = kPhaseThreatened;
        AIGroundAttack();
        AIPhaseCode = callingPhase;
        CurUnit = static_cast<int16_t>(u);
        if (Moved(u) > 0 || Destroyed(u)) return;
      }
    }
  }
  // G8: elite replacements only.
  if (eli == 1 && ord == 0) need = kNeedElite;
  // G9: out of supply.
  if (supply <= -1) {
    CutOffOrders(u);
    return;
  }
  // G10: the transport form that suits the upkeep.
  if (need > kNeedNone && need < kNeedWithdraw && F(u, UnitField::OrganicTransport) > 0) {
    int16_t mover = static_cast<int16_t>(u);
    const int cls = F(u, UnitField::Class);
    if (F(u, UnitField::Mounted) == 0 && cls != kClassArtillery && cls != kClassAirDefense &&
        T(u, TransportField::GroundDefence) > F(u, UnitField::GroundDefence)) {
      MountDismount(mover);
    } else if (F(u, UnitField::Mounted) == 1 && (T(u, TransportField::Class) == kClassArtillery ||
                                                 T(u, TransportField::Class) == kClassAirDefense)) {
      MountDismount(mover);
    }
  }
  // G11: a threatened unit in the threat phase.
  if (callingPhase == kPhaseThreatened) {
    if (need == kNeedWithdraw) RunAway();
    CurUnit = static_cast<int16_t>(u);
    if (Destroyed(u)) return;
    if (Moved(u) == kNotMoved && need == kNeedWithdraw && ord + str < 10 &&
        InZoc(F(u, UnitField::StackLayer), Col(u), Row(u)) && Roll(10) > ord + str)
      need = kNeedDisband;
  }
  // G12: a threat before the upkeep.
  if (need > kNeedNone) {
    const int16_t kept = F(u, UnitField::Strength);
    F(u, UnitField::Strength) = 10;
    const int t = TestUnitAtHex(Col(u), Row(u), u, kThreatKind);
    F(u, UnitField::Strength) = kept;
    if (t > 0 && Roll(10) <= t) RunAway();
    CurUnit = static_cast<int16_t>(u);
    if (Destroyed(u)) return;
  }
  // G13: the orders.
  if (Moved(u) == kNotMoved && F(u, UnitField::Fired) == kNotFired) {
    if (need == kNeedSupply)
      SupplyUnit(0);
    else if (need == kNeedReplacements)
      Replacements();
    else if (need == kNeedElite)
      EReplacements();
  }
  if (need == kNeedDisband) {
    int16_t gone = static_cast<int16_t>(u);
    AIDisbandUnit(gone);
  }
}

void NavalChain(int u) {
  const int x = Col(u), y = Row(u);
  const int nation = F(u, UnitField::Nation);
  const int cls = F(u, UnitField::Class);
  // N1: a weak transport takes its passenger's maximum strength.
  const int passenger = F(u, UnitField::Passenger);
  if (cls == kClassNavalTransport && F(u, UnitField::Strength) < 10 && IsUnit(passenger) &&
      F(u, UnitField::MaxStrength) != F(passenger, UnitField::MaxStrength)) {
    F(u, UnitField::MaxStrength) = F(passenger, UnitField::MaxStrength);
    KeepStrengthWithinMaximum(u);
  }
  // N2: the need.
  const int str = F(u, UnitField::Strength), maxStr = F(u, UnitField::MaxStrength);
  auto suppliedEnough = [&] {
    return F(u, UnitField::Fuel) >= F(u, UnitField::MaxFuel) / 2 &&
           F(u, UnitField::Ammo) >= F(u, UnitField::MaxAmmo);
  };
  int need = suppliedEnough() ? kNeedNone : kNeedSupply;
  bool damaged = false;
  if (cls == kClassNavalTransport)
    damaged = str < 10 && maxStr > 5;
  else if (ScenarioType == 0)
    damaged = str < 3;
  else if (FundsOf(nation) > 50)
    damaged = str < maxStr;
  else
    damaged = str < maxStr && str < 10;
  if (damaged) need = kNeedReplacements;
  // N3.
  if (F(u, UnitField::Ammo) < 0) F(u, UnitField::Ammo) = 0;
  if (need == kNeedNone) return;
  // N4: the port. A ship in an allied port is in port; otherwise the nearest own port
  // (a repair port for repairs).
  F(u, UnitField::SupplyState) = -1;
  bool inPort = false;
  int port = 0;
  if (IsAllied(OwnerOf(x, y), CurNation) && Terrain(x, y) == kTerrainPort) {
    F(u, UnitField::SupplyState) = 0;
    inPort = true;
  } else {
    FindNearestOwnObjective(x, y, need == kNeedReplacements ? 14 : 13, port);
    if (!IsObjective(port)) port = 0;
    if (SupplyRule == 3) {
      // With no port to sail to the ship stays where it is.
      if (port > 0) {
        int16_t pc = static_cast<int16_t>(ObjCol(port)), pr = static_cast<int16_t>(ObjRow(port)),
                result = 0;
        Solve_Naval(pc, pr, result);
        if (result > 0) AIMoveUnitTo(u, ObjCol(port), ObjRow(port));
      }
      return;
    }
    if (port > 0)
      F(u, UnitField::SupplyState) = static_cast<int16_t>(DistTo(u, ObjCol(port), ObjRow(port)));
  }
  // N5.
  if (SupplyRule == 4) {
    F(u, UnitField::SupplyState) = -1;
    int source = 0;
    if (FindSupplySource(u, source) > 0 || source > 0) F(u, UnitField::SupplyState) = 1;
  }
  // N6: repair.
  if (need == kNeedReplacements && (inPort || port > 0)) {
    if (TestUnitAtHex(x, y, u, -1) > 0) {
      RunAway();
      CurUnit = static_cast<int16_t>(u);
      if (Moved(u) > 0 || Destroyed(u)) return;
    }
    if (F(u, UnitField::SupplyState) == 0) {
      if (cls == kClassNavalTransport) {
        // In port the passenger goes ashore where the port's stack takes it.
        if (F(u, UnitField::Passenger) > 0 && LandingAdmitsPassenger(u, x, y)) DisembarkPassenger(u, x, y);
      } else if (FundsOf(nation) > F(u, UnitField::Cost) / 10 && Allowance(1) > 0) {
        Replacements();
      }
    } else if (port > 0) {
      // A ship whose port is only the allied port it stands in has nowhere to sail.
      const int d = DistTo(u, ObjCol(port), ObjRow(port));
      const int reach = std::min<int>(F(u, UnitField::MoveRate), F(u, UnitField::Fuel));
      auto overflows = [&] {
        return GroundStrength(ObjCol(port), ObjRow(port)) + str > StackLimit;
      };
      const int top = GroundTop(ObjCol(port), ObjRow(port));
      bool giveUp = false;
      if (IsUnit(top) && F(top, UnitField::Side) == CurSide && d <= reach) {
        if (Moved(top) == kNotMoved) {
          if (F(top, UnitField::MoveMode) != kMoveModeNaval && overflows()) {
            int16_t t = static_cast<int16_t>(top);
            CurUnit = t;
            AIUnitAttackOrAdvance(t);
            CurUnit = static_cast<int16_t>(u);
          }
          const int first = GroundTop(ObjCol(port), ObjRow(port));
          if (IsUnit(first) && F(first, UnitField::MoveMode) == kMoveModeNaval && first != u) {
            if (F(first, UnitField::Strength) >= F(first, UnitField::MaxStrength)) {
              int16_t t = static_cast<int16_t>(first);
              CurUnit = t;
              AIUnitAttackOrAdvance(t);
              CurUnit = static_cast<int16_t>(u);
            } else if (overflows()) {
              giveUp = true;
            }
          }
        } else if (overflows()) {
          giveUp = true;
        }
      }
      if (giveUp) {
        port = 0;
        FindNearestOwnObjective(x, y, 14, port);
        if (!IsObjective(port)) port = 0;
      }
      if (port > 0) {
        F(u, UnitField::TargetObjective) = static_cast<int16_t>(port);
        F(u, UnitField::Orders) = kOrdersTransport;
        if (F(u, UnitField::Fuel) > F(u, UnitField::MoveRate)) {
          const int pc = ObjCol(port), pr = ObjRow(port);
          const int dd = DistTo(u, pc, pr);
          MoveCostMapMode = 0;
          int result = 0;
          if (dd <= F(u, UnitField::MoveRate) && GroundStrength(pc, pr) + str > StackLimit)
            MoveTowardHex(pc, pr, 0, 0, result);
          CurUnit = static_cast<int16_t>(u);
          if (result == 0) {
            if (dd > 50) {
              int16_t mover = static_cast<int16_t>(u);
              MoveUnitToTarget(mover, static_cast<int16_t>(pc), static_cast<int16_t>(pr));
            } else {
              AIMoveUnitTo(u, pc, pr);
            }
          }
          CurUnit = static_cast<int16_t>(u);
          if (Moved(u) == kNotMoved && MoveBlockingUnit > 0) AdjacentHexChoice();
        }
      }
    }
  }
  // N7: resupply.
  CurUnit = static_cast<int16_t>(u);
  if (F(u, UnitField::SupplyState) <= -1 || Moved(u) != kNotMoved || suppliedEnough()) return;
  SupplyUnit(0);
}

void AirChain(int u) {
  const int x = Col(u), y = Row(u);
  auto str = [&] { return F(u, UnitField::Strength); };
  const int maxStr = F(u, UnitField::MaxStrength);
  // A1: air transports.
  if (F(u, UnitField::Class) == kClassAirTransport) {
    if (!(str() < 10 && str() < maxStr)) {
      AIAirTransportMove(u);
      CurUnit = static_cast<int16_t>(u);
      if (Moved(u) > 0) return;
    }
    if (Moved(u) == kNotMoved && Terrain(Col(u), Row(u)) == kTerrainAirfield &&
        IsAtWar(OwnerOf(Col(u), Row(u)), CurNation) && HexGroundUnit(Col(u), Row(u)) == 0) {
      DisembarkPassenger(u, Col(u), Row(u));
      if (Moved(u) > 0) return;
    }
  }
  // A2: bases.
  int entry = 0;
  int af = NearestOwnAirfield(x, y, entry);
  const int base = F(u, UnitField::DivisionLeader);
  const bool hasCarrier = IsUnit(base) && F(base, UnitField::Strength) > 0 &&
                          F(base, UnitField::Class) == kClassCarrier &&
                          F(base, UnitField::MapPresence) >= kOnMap &&
                          F(base, UnitField::Side) == CurSide;
  const int dc = hasCarrier ? DistUnits(u, base) : 0;
  // A3.
  auto full = [&] {
    return F(u, UnitField::Fuel) >= F(u, UnitField::MaxFuel) &&
           F(u, UnitField::Ammo) >= F(u, UnitField::MaxAmmo);
  };
  if (full() && str() >= maxStr) return;
  if (hasCarrier && Terrain(Col(base), Row(base)) == kTerrainPort) af = 0;
  // A4: replacements at the base.
  if (str() < maxStr && af < 2) {
    const int ord = Allowance(1);
    const int eli = EliteWorthIt(u, ord, Allowance(2));
    if (F(u, UnitField::Experience) > 50 && eli > 0)
      EReplacements();
    else if (ord > 0)
      Replacements();
  }
  // A5.
  if (full()) return;
  // A6: the carrier.
  if (hasCarrier) {
    if (dc != 0) return;
    int capacity = 0, used = 0, free = 0;
    CarrierCapacity(base, capacity, used, free);
    if (free >= str()) LandAircraftOnCarrier(u, base);
    F(u, UnitField::Moved) = kMovedThisTurn;
    return;
  }
  // A7: an airfield, else a carrier with room.
  if (af < 2) {
    SupplyUnit(0);
    return;
  }
  if (af <= F(u, UnitField::Fuel) + 1 && entry > 0 &&
      AirfieldTable.InBounds(entry, AirfieldField::Row)) {
    const int ac = AirfieldTable(entry, AirfieldField::Col),
              ar = AirfieldTable(entry, AirfieldField::Row);
    AIMoveUnitTo(u, ac, ar);
    if (DistTo(u, ac, ar) < 2) F(u, UnitField::Moved) = kMovedThisTurn;
    return;
  }
  const int cls = F(u, UnitField::Class);
  if (cls != kClassFighter && cls != kClassInfantry) return;
  int carrier = 0;
  const int dcv = NearestCarrierWithRoom(CurSide, x, y, carrier);
  if (dcv > F(u, UnitField::Fuel) || !IsUnit(carrier)) return;
  F(u, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
  AIMoveUnitTo(u, Col(carrier), Row(carrier));
  // An aircraft shot down on the way keeps the hex it fell on: it lands nowhere.
  if (str() > 0 && Col(u) == Col(carrier) && Row(u) == Row(carrier)) {
    int capacity = 0, used = 0, free = 0;
    CarrierCapacity(carrier, capacity, used, free);
    if (free >= str()) LandAircraftOnCarrier(u, carrier);
  }
}

}  // namespace

void AIUnitOrders() {
  const int u = CurUnit;
  // Only a unit of the table has orders (row 0 is the scratch row), and only one that
  // has entered play: a unit waiting for its deployment or not yet due takes none.
  if (!IsUnit(u) || UnitYetToEnter(u)) return;
  const int16_t callingPhase = AIPhaseCode;
  AIPhaseCode = 0;
  AirLayerOn = F(u, UnitField::StackLayer) != 0 ? -1 : 0;
  const int mode = F(u, UnitField::MoveMode);
  if (mode == kMoveModeAir)
    AirChain(u);
  else if (mode == kMoveModeNaval)
    NavalChain(u);
  else
    GroundChain(u, callingPhase);
  AIPhaseCode = callingPhase;
  CurUnit = static_cast<int16_t>(u);
}

}  // namespace game
