// AIBuyUnitAt: the one way the computer opponent buys a unit and puts it on the map.
// It settles the class (forced, forced by enemy fire, or rolled), runs the candidate
// builder of the purchase mode, then finds a hex by how the unit moves and places it
// through PlaceBoughtUnit, refunding a purchase that finds no hex.

#include "game/commands/orders.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/purchase_support.h"
#include "game/opponent/purchases.h"
#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/movement_globals.h"
#include "game/world/rule_tables.h"
#include "game/world/work_files.h"

namespace game {

using namespace purchase;
namespace basic = platform::basic;

namespace purchase {

bool SurfaceStackAdmits(int c, int r, int strength) {
  if (!OnMap(c, r) || !StackAdmitsNation(kLayerSurface, c, r, CurNation)) return false;
  int total = 0;
  WalkStack(HexGroundUnit(c, r), [&](int u) { total += UnitData(u, UnitField::Strength); });
  return total + strength <= StackLimit;
}

}  // namespace purchase

namespace {

// The class table of a purchase that forces none.
int RollClass(int col, int row) {
  const int roll = Roll(17);
  const int tankOrInfantry = Listed(kClassTank) ? kClassTank : kClassInfantry;
  int cls = kClassInfantry;
  if (roll <= 2) {
    cls = kClassInfantry;
  } else if (roll <= 6) {
    cls = tankOrInfantry;
  } else if (roll == 7) {
    cls = Listed(kClassRecon) ? kClassRecon : tankOrInfantry;
  } else if (roll == 8) {
    cls = kClassAntiTank;
  } else if (roll <= 10) {
    int near = 0, last = 0;
    CountFriendlyUnitsNear(col, row, 1, kClassArtillery, near, last);
    cls = (near == 0 && HexIsCoastal(col, row) != 1) ? kClassArtillery : tankOrInfantry;
  } else if (roll == 11) {
    cls = Listed(kClassAntiAircraft) ? kClassAntiAircraft
          : Listed(kClassAirDefense) ? kClassAirDefense
          : Listed(kClassFighter)    ? kClassFighter
                                     : kClassInfantry;
  } else if (roll == 12) {
    cls = Listed(kClassAirDefense)     ? kClassAirDefense
          : Listed(kClassFighter)      ? kClassFighter
          : Listed(kClassAntiAircraft) ? kClassAntiAircraft
                                       : kClassInfantry;
  } else if (roll == 13) {
    cls = (Terrain(col, row) == kTerrainPort || !Listed(kClassFortification) || AIPhaseCode == 7)
              ? kClassInfantry
              : kClassFortification;
  } else if (roll <= 15) {
    cls = kClassFighter;
  } else if (roll == 16) {
    cls = kClassTacticalBomber;
  } else {
    cls = kClassLevelBomber;
  }
  return Listed(cls) ? cls : kClassInfantry;
}

// The hex for an aircraft: its own hex when the air stack is free, else the neighbours
// clockwise from a random one.
bool AirHex(int col, int row, int& pc, int& pr) {
  bool found = false;
  if (OnMap(col, row) && HexAirUnit(col, row) == 0) {
    pc = col;
    pr = row;
    found = true;
  }
  int wc = col, wr = row - 1;
  const int k = Roll(6);
  for (int d = 1; d <= k; ++d) HexStep(wc, wr, d);
  if (found) return true;
  for (int i = k + 1; i <= k + 6; ++i) {
    if (!OnMap(wc, wr)) continue;
    if (HexAirUnit(wc, wr) == 0) {
      pc = wc;
      pr = wr;
      return true;
    }
    HexStep(wc, wr, i > 6 ? i - 6 : i);
  }
  return false;
}

// The hex for a ship: a free sea neighbour, else its own hex when free. A ship below
// full strength goes on the hex itself when that stack takes it. A ship is never put
// on a hex that is neither sea nor port.
bool NavalHex(int col, int row, int& pc, int& pr) {
  const int strength = NewUnit(UnitField::Strength);
  const int terrain = Terrain(col, row);
  const bool shipHex = terrain == kTerrainSea || terrain == kTerrainPort;
  if (strength == NewUnit(UnitField::MaxStrength)) {
    for (int d = 1; d <= 6; ++d) {
      int nc = col, nr = row;
      HexStep(nc, nr, d);
      if (OnMap(nc, nr) && HexLayers(nc, nr, 0) == kTerrainSea && HexGroundUnit(nc, nr) == 0) {
        pc = nc;
        pr = nr;
        return true;
      }
    }
    if (!shipHex || SurfaceHead(col, row) != 0) return false;
  } else if (!shipHex || !SurfaceStackAdmits(col, row, strength)) {
    return false;
  }
  pc = col;
  pr = row;
  return true;
}

// The hex for a ground unit, always one its own move table takes; -2 comes back in
// `result` when a fortification finds no free neighbour.
bool GroundHex(int col, int row, int& pc, int& pr) {
  const int cls = NewUnit(UnitField::Class);
  if (cls == kClassFortification) {
    for (int d = 1; d <= 6; ++d) {
      int nc = col, nr = row;
      HexStep(nc, nr, d);
      if (!OnMap(nc, nr) || HexGroundUnit(nc, nr) != 0 || !NewUnitMayStandOn(nc, nr)) continue;
      const int t = HexLayers(nc, nr, 0);
      if (t == kTerrainCity || t == kTerrainSea || t == kTerrainPort) continue;
      pc = nc;
      pr = nr;
      return true;
    }
    return false;
  }
  const int fire = TurnNumber > 1 ? EnemyFireOn(col, row) : 0;
  // Artillery in an enemy zone of control stays on the hex it was bought for, when that
  // stack has room and holds no unit of a nation it is not allied with.
  if (cls == kClassArtillery && InEnemyZone(col, row) && NewUnitMayStandOn(col, row) &&
      SurfaceStackAdmits(col, row, NewUnit(UnitField::Strength))) {
    pc = col;
    pr = row;
    return true;
  }
  if (OnMap(col, row) && HexGroundUnit(col, row) == 0 && fire == 0 && NewUnitMayStandOn(col, row)) {
    pc = col;
    pr = row;
    return true;
  }
  bool found = false;
  for (int d = 1; d <= 6; ++d) {
    int nc = col, nr = row;
    HexStep(nc, nr, d);
    if (!OnMap(nc, nr) || HexGroundUnit(nc, nr) != 0 || !NewUnitMayStandOn(nc, nr)) continue;
    const int t = HexLayers(nc, nr, 0);
    const int owner = HexOwner(nc, nr, 0);
    if (owner != 0 && !IsAllied(CurNation, owner) && !IsAtWar(CurNation, owner)) continue;
    if (EnemyFireOn(nc, nr) != 0) continue;
    // A later hex replaces the first only when the first is water and it is not.
    if (!found || (IsWaterTerrain(Terrain(pc, pr)) && !IsWaterTerrain(t))) {
      pc = nc;
      pr = nr;
      found = true;
    }
  }
  return found;
}

}  // namespace

void AIBuyUnitAt(int16_t& col, int16_t& row, int16_t& result) {
  ChosenPurchase.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  // The computer's records take the place of a person's bought unit that waits: it is
  // given back first.
  GiveBackWaitingPurchase();
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  CurUnit = 0;
  if (AIBuyClass >= 0 && !Listed(AIBuyClass)) {
    result = kBuyClassUnlisted;
    return;
  }
  result = kBuyRefused;
  if (!StrategicComputer()) return;

  basic::Randomize();
  const int32_t saved = GetPrestige();
  auto finish = [&] {
    if (result == kBuyNoHex) SetFunds(saved);
    FinishWaitingCommand(WaitingKind::Purchase);
  };
  ReadBombDamage(col, row);
  if (BombDamage >= 200) return finish();

  if (EnemyFireOn(col, row) >= 2 && AIBuyClass != kClassTank && AIBuyClass != kClassFortification)
    AIBuyClass = kClassFortification;
  const int rolled = AIBuyClass < 0 ? RollClass(col, row) : -1;

  int value;
  bool entryValue = false;  // the value is a list entry, not a class
  if (PurchaseMode == 3) {
    value = PlannedBuyEntry;
    entryValue = true;
    if (TurnNumber > 1 && AIBuyClass == kClassArtillery) {
      // After the first turn a planned artillery purchase is made by best value; the
      // best-value builder is given the planned entry's class.
      PurchaseMode = 2;
      const int plannedClass = Entry(EquipmentField::Class, PlannedBuyEntry);
      value =
          PlannedBuyEntry >= 1 && PlannedBuyEntry <= EquipAvailCount ? plannedClass : AIBuyClass;
      entryValue = false;
    }
  } else if (AIBuyClass >= 0) {
    value = AIBuyClass;
    AIBuyClass = -1;
  } else {
    value = rolled;
  }

  if (GetPrestige() < 2) return finish();
  // Without airfields no aircraft can be based: the classes above Fortification buy
  // Infantry. A planned entry is left to the placement, which refuses an aircraft.
  if (!entryValue && AirfieldCount == 0 && value > kClassFortification) value = kClassInfantry;

  switch (PurchaseMode) {
    case 0:
      CandidatesCheapest(value);
      break;
    case 1:
      CandidatesRandomPick(value);
      break;
    case 2:
      CandidatesBestValue(value);
      break;
    case 3:
      CandidatesPlannedEntry(value, AIBuyClass);
      break;
    case 4:
      value = 0;
      CandidatesEngineer(value);
      break;
    default:
      value = -1;
      break;
  }
  result = kBuyRefused;

  int16_t c16 = col, r16 = row;
  if (value != -1 && NewUnit(UnitField::StackLayer) == kLayerAir &&
      Terrain(col, row) != kTerrainAirfield) {
    int c = col, r = row, kind = 1, carrier = 0;
    NearestSupplyHexDistance(c, r, kind, carrier);
    if (kind == 65535 || !OnMap(c, r)) {
      SetFunds(saved);
      value = -1;
    } else {
      c16 = Wrap16(c);
      r16 = Wrap16(r);
      col = c16;
      row = r16;
    }
  }
  if (value == -1) {
    result = kBuyNothing;
    return finish();
  }
  if (NewUnit(UnitField::Equipment) <= 0) {
    // The purchase step kept the type as the side's transport pool: nothing to place.
    result = kBuyPlaced;
    return finish();
  }

  int pc = -1, pr = -1;
  bool found;
  const int mode = NewUnit(UnitField::MoveMode);
  if (mode == kMoveModeAir) {
    found = AirHex(c16, r16, pc, pr);
  } else if (mode == kMoveModeNaval) {
    found = NavalHex(c16, r16, pc, pr);
  } else {
    found = GroundHex(c16, r16, pc, pr);
  }
  // The placement takes only a hex the unit's own move table takes; a purchase that
  // finds none is refunded.
  if (!found || !PlaceBoughtUnit(pc, pr)) {
    result = kBuyNoHex;
    return finish();
  }
  result = kBuyPlaced;
  if (!SideIsComputer(CurSide)) {
    AirLayerOn = NewUnit(UnitField::StackLayer) == kLayerAir ? -1 : 0;
    ShowActionHex(pc, pr);
    Pause(100);
  }
  finish();
}

}  // namespace game
