// The end-of-turn upkeep of one unit (CurUnit): per-turn marks, losses out of supply,
// experience, the march and recon gains of veteran infantry, maximum strength,
// digging in, refuelling and rearming, the fuel of aircraft that stayed aloft, and the
// capture of the hex a ground unit ends its turn on.

#include <algorithm>
#include <string>

#include "game/combat/losses.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/stack_check.h"
#include "game/world/unit_entry.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/basic/format.h"
#include "platform/basic/random.h"

namespace game {

namespace {

using platform::basic::CStr;
using platform::basic::Roll;

constexpr int kDebugMode = 13;
constexpr int kCappedMaxStrength = 15;
constexpr int kVeteranExperience = 200;

bool HumanNation(int nation) { return !NationAI.InBounds(nation) || NationAI(nation) == 0; }
bool ComputerNation(int nation) { return NationAI.InBounds(nation) && NationAI(nation) > 0; }

bool BuildUnit(int u) {
  const int eqp = UnitData(u, UnitField::Equipment);
  return eqp == BuildEqp3 || eqp == BuildEqp4;
}

bool EnemyZoneAt(int col, int row) { return ZOCMap.InBounds(0, col, row) && ZOCMap(0, col, row) != 0; }

// One chance in six to lose a factor out of supply; true when the unit was lost.
bool OutOfSupplyLoss(int u) {
  if (SupplyRule <= 1 || UnitData(u, UnitField::SupplyState) >= 0 || UnitData(u, UnitField::TargetType) >= kTargetAir ||
      UnitData(u, UnitField::MapPresence) <= -1 || UnitData(u, UnitField::Equipment) == UprisingEqp)
    return false;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (UnitData(u, UnitField::Strength) <= 1 && !EnemyZoneAt(col, row)) return false;
  if (Roll(6) != 1) return false;
  // The phase line names the unit, and the map goes to it, only where the person in
  // front of the map sees its hex; the map goes there only while someone watches it.
  const bool shown = MapShowsHexToThePerson(col, row);
  if (shown) SetPhaseCaption("Unit # " + CStr(u) + " Out of Supply.\rLoses 1 factor.");
  --UnitData(u, UnitField::Strength);
  if (shown && MapWatchedByAPerson()) {
    Center_Hex(col, row);
    RedrawBuffers();
    Pause(100);
  }
  if (UnitData(u, UnitField::Strength) >= 1) return false;
  if (shown) SetPhaseCaption("Unit #" + CStr(u) + " Out of Supply. Lost");
  EliminateUnit(u);
  return true;
}

void GainExperience(int u) {
  int16_t& experience = UnitData(u, UnitField::Experience);
  if (experience < 0) {
    experience = static_cast<int16_t>(std::min(experience + 50, 0));
    return;
  }
  if (experience / 100 + Roll(6) < 6) experience = static_cast<int16_t>(experience + Roll(2));
}

void Announce(int u, const std::string& text) {
  if (SideIsComputer(UnitData(u, UnitField::Side))) return;
  // A unit outside a world game's loaded window is announced without moving the map.
  if (UnitHexInPlay(u)) ShowActionHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
  DialogMode = 0;
  NewsKind = 0;
  NewsFlash(text);
}

// Veteran infantry may learn to march faster or to scout further.
void VeteranGains(int u) {
  if (UnitData(u, UnitField::Class) != kClassInfantry || UnitData(u, UnitField::Experience) <= kVeteranExperience) return;
  const int rate = UnitData(u, UnitField::MoveRate);
  if (rate < 3 && UnitData(u, UnitField::MoveMode) == kMoveModeLeg && Roll(6) == 1) {
    Announce(u, "Unit # " + CStr(u) + " March value improved from " + CStr(rate) + " to " + CStr(rate + 1) + ".");
    UnitData(u, UnitField::MoveRate) = static_cast<int16_t>(rate + 1);
  }
  const int recon = UnitData(u, UnitField::SpottingRange);
  if (recon == 1 && Roll(6) == 1) {
    Announce(u, "Unit # " + CStr(u) + " recon value improved from " + CStr(recon) + " to " + CStr(recon + 1) + ".");
    UnitData(u, UnitField::SpottingRange) = static_cast<int16_t>(recon + 1);
  }
}

void Restore(int u) {
  if (UnitData(u, UnitField::Class) < kClassGroundTransport && UnitData(u, UnitField::Mounted) == 1) UnitData(u, UnitField::Mounted) = 0;
  int16_t& maxStrength = UnitData(u, UnitField::MaxStrength);
  if (maxStrength > 9) {
    const int experience = UnitData(u, UnitField::Experience);
    maxStrength = static_cast<int16_t>(experience > 0 ? 10 + experience / 100 : 10);
  }
  if (maxStrength > kCappedMaxStrength) maxStrength = kCappedMaxStrength;
  KeepStrengthWithinMaximum(u);
  UnitData(u, UnitField::Suppressed) = 0;
  if (UnitData(u, UnitField::Fuel) < 0) UnitData(u, UnitField::Fuel) = 0;
  if (UnitData(u, UnitField::Moved) == kMovedNoGoal) UnitData(u, UnitField::Moved) = kNotMoved;
}

// Tenths of entrenchment a unit of the class gains a turn under the standard combat
// system.
int ClassDigBonus(int cls) {
  switch (cls) {
    case kClassInfantry:
      return 3;
    case kClassTank:
    case kClassAntiAircraft:
    case kClassFortification:
      return 1;
    case kClassRecon:
    case kClassAntiTank:
    case kClassArtillery:
    case kClassAirDefense:
    case kClassGroundTransport:
      return 2;
    default:
      return 0;
  }
}

int EntrenchValue(int terrain, int k) {
  return TerrainEntrenchment.InBounds(terrain, k) ? TerrainEntrenchment(terrain, k) : 0;
}

void DigIn(int u) {
  if (UnitData(u, UnitField::TargetType) >= kTargetAir) return;
  int16_t& entrenchment = UnitData(u, UnitField::Entrenchment);
  if (UnitData(u, UnitField::Fired) == kFiredThisTurn || UnitData(u, UnitField::MovesUsed) != 0) {
    if (UnitData(u, UnitField::Moved) == kMovedThisTurn) entrenchment = 0;
    return;
  }
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  const int terrain = OnMap(col, row) ? HexLayers(col, row, 0) : 0;
  const int gain = EntrenchValue(terrain, 0), limit = EntrenchValue(terrain, 1);
  int value = entrenchment;
  if (CombatSystem == 0)
    value += ClassDigBonus(UnitData(u, UnitField::Class));
  else
    value += 10 / (value / 10 + 1);
  value += gain;
  if (value < gain * 10) value += gain * 10;
  if (value > limit * 10) value = limit * 10;
  entrenchment = static_cast<int16_t>(value);
}

bool ReservesLeft(int owner) {
  const int fuel = FuelReserve.InBounds(owner) ? FuelReserve(owner) : 0;
  const int ammo = AmmoReserve.InBounds(owner) ? AmmoReserve(owner) : 0;
  return fuel > 0 || ammo > 0;
}

void ResupplySurfaceUnit(int u) {
  if (UnitData(u, UnitField::Fired) == kFiredThisTurn || UnitData(u, UnitField::MovesUsed) != 0) return;
  if (UnitData(u, UnitField::Fuel) >= UnitData(u, UnitField::MaxFuel) && UnitData(u, UnitField::Ammo) >= UnitData(u, UnitField::MaxAmmo)) return;
  if (UnitData(u, UnitField::MoveMode) == kMoveModeNaval) {
    int16_t supplied = 0;
    CheckUnitSupply(supplied);
    if (supplied == 1) SupplyUnit(0);
    return;
  }
  switch (SupplyRule) {
    case 0:
    case 1:
      SupplyUnit(0);
      break;
    case 2:
    case 3: {
      const int owner = PrestigeProduction == 0 ? CurSide : UnitData(u, UnitField::Nation);
      if (UnitData(u, UnitField::SupplyState) >= 0 && ReservesLeft(owner)) SupplyUnit(0);
      break;
    }
    default:
      break;
  }
}

// An aircraft on a hex with an allied carrier: lands on it when it has room, or is
// refuelled there; true when its upkeep ends here.
bool CarrierLanding(int u, int distance) {
  const int cls = UnitData(u, UnitField::Class);
  if (distance <= 1 || (cls != kClassFighter && cls != kClassTacticalBomber)) return false;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  int carrier = 0;
  const int toCarrier = NearestCarrierWithRoom(UnitData(u, UnitField::Side), col, row, carrier);
  const bool short_of_fuel = UnitData(u, UnitField::Fuel) < UnitData(u, UnitField::MoveRate);
  if (toCarrier == 0) {
    if (cls == kClassTacticalBomber || short_of_fuel) {
      LandAircraftOnCarrier(u, carrier);
      return true;
    }
    return false;
  }
  bool refuelled = false;
  WalkStack(HexGroundUnit(col, row), [&](int k) {
    if (UnitData(k, UnitField::Class) != kClassCarrier || !IsAllied(UnitData(k, UnitField::Nation), UnitData(u, UnitField::Nation)))
      return true;
    if (short_of_fuel) {
      SetFuelWithinEquipment(u, UnitData(u, UnitField::MoveRate));
      refuelled = true;
    }
    return false;
  });
  return refuelled;
}

void AircraftUpkeep(int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  int entry = 0;
  const int distance = NearestOwnAirfield(col, row, entry);
  if (CarrierLanding(u, distance)) return;
  int16_t& fuel = UnitData(u, UnitField::Fuel);
  const int rate = UnitData(u, UnitField::MoveRate);
  const bool unmoved = UnitData(u, UnitField::Moved) == kNotMoved;
  const bool fired = UnitData(u, UnitField::Fired) == kFiredThisTurn;
  if (distance < 2) {
    if (unmoved && fired) fuel = static_cast<int16_t>(fuel - rate);
    const bool lacking = fuel < UnitData(u, UnitField::MaxFuel) || UnitData(u, UnitField::Ammo) < UnitData(u, UnitField::MaxAmmo);
    if (lacking && entry > 0 && AirfieldTable.InBounds(entry, FieldNumber(AirfieldField::Row))) {
      const int hc = AirfieldTable(entry, AirfieldField::Col), hr = AirfieldTable(entry, AirfieldField::Row);
      const int value = SupplyMap.InBounds(hc, hr) ? SupplyMap(hc, hr) : 0;
      if (SupplyRule >= 3 && value <= 0) {
        // A cut-off airfield keeps its aircraft flying, but only just, and with no more
        // than they hold (an air transport carries no ammunition).
        ShowActionHex(hc, hr);
        if (fuel < rate) SetFuelWithinEquipment(u, rate);
        if (UnitData(u, UnitField::Ammo) == 0) SetAmmoWithinEquipment(u, 1);
      } else {
        ReadBombDamage(hc, hr);
        if (BombDamage < 200) SupplyUnit(0);
      }
    }
  } else if (unmoved) {
    fuel = static_cast<int16_t>(fuel - (fired ? rate : rate / 2));
  }
  if (fuel < 1 && distance < 2) fuel = 1;
  if (UnitData(u, UnitField::MoveMode) != kMoveModeAir || fuel >= 1) return;
  if (DebugLevel == kDebugMode) {
    const std::string text = platform::basic::Str(u) + " has run out of fuel !";
    if (PersonPlaysASide()) {
      AirLayerOn = -1;
      ShowMessageWindow(text, true);
    } else {
      LogGameError(text);
    }
  }
  ShowActionHex(col, row);
  EliminateUnit(u);
}

void CaptureUpkeep(int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (!OnMap(col, row)) return;
  const int owner = HexOwner(col, row, 0), nation = UnitData(u, UnitField::Nation);
  if (owner == 0) return;
  const bool truceTable = TruceTurn.InBounds(owner, nation) && TruceTurn.InBounds(nation, owner);
  if (IsAtWar(owner, nation) && truceTable) TruceTurn(nation, owner) = TruceTurn(owner, nation) = 0;
  if (owner == nation || IsAllied(owner, nation)) return;
  const int truce = truceTable ? TruceTurn(nation, owner) : 0;
  if (truce > 0) {
    if (TurnNumber <= truce) return;
    TruceTurn(nation, owner) = TruceTurn(owner, nation) = 0;
  }
  CaptureObjectiveHex(u);
}

// The steps of a living unit of the side to move; a unit lost on the way gets no more.
void SideUnitUpkeep(int u) {
  if (BuildUnit(u)) SetAmmoWithinEquipment(u, 1);
  if (OutOfSupplyLoss(u)) return;
  GainExperience(u);
  VeteranGains(u);
  for (int d = 1; d <= 6; ++d) UnitData(u, AttackTallyField(d)) = 0;
  // A train's rider stays aboard whatever window is loaded: no window is loaded for it.
  if (ScenarioType == 2 && UnitData(u, UnitField::MapPresence) == kOffMapAboard && !RidesTrain(u)) {
    // The window with the unit's sector in its middle shows the unit's hex; the one
    // whose corner sector holds it would leave a unit on the sector's edge in its
    // column 0 or row 0, which show no hex, and the unit would miss its upkeep.
    SectorCol = static_cast<int16_t>(UnitData(u, UnitField::Col) / std::max<int>(SectorWidth, 1) - 1);
    SectorRow = static_cast<int16_t>(UnitData(u, UnitField::Row) / std::max<int>(SectorHeight, 1) - 1);
    LoadMapSector();
  }
  if (UnitData(u, UnitField::EntryTurn) > TurnNumber || UnitData(u, UnitField::MapPresence) <= -1) return;
  Restore(u);
  DigIn(u);
  if (UnitData(u, UnitField::StackLayer) == kLayerSurface) {
    ResupplySurfaceUnit(u);
    CaptureUpkeep(u);
  } else {
    AircraftUpkeep(u);
  }
}

}  // namespace

void EndTurnUnitUpkeep() {
  const int u = CurUnit;
  // A unit yet to enter play takes no step of the turn: its marks wait for its entry.
  if (!IsUnit(u) || UnitYetToEnter(u)) return;
  const bool idleComputerDepot = UnitData(u, UnitField::Class) == kClassSupply && UnitData(u, UnitField::Moved) == kNotMoved &&
                                 ComputerNation(UnitData(u, UnitField::Nation));
  if (!idleComputerDepot) {
    UnitData(u, UnitField::Spotted) = kNotSpotted;
    if (UnitData(u, UnitField::Moved) == kMovedLeftToPlayer) UnitData(u, UnitField::Moved) = kNotMoved;
    if (UnitData(u, UnitField::Fired) == kMovedLeftToPlayer) UnitData(u, UnitField::Fired) = kNotFired;
    if (HumanNation(UnitData(u, UnitField::Nation)) && UnitData(u, UnitField::Orders) < 10) UnitData(u, UnitField::Orders) = kOrdersNone;
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::Strength) > 0) SideUnitUpkeep(u);
  }
  UnitData(u, UnitField::Moved) = kNotMoved;
  UnitData(u, UnitField::Fired) = kNotFired;
  const int used = UnitData(u, UnitField::MovesUsed);
  if (used > 0 && used <= UnitData(u, UnitField::MoveRate)) UnitData(u, UnitField::MovesUsed) = 0;
}

}  // namespace game
