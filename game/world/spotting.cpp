#include "game/world/spotting.h"

#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"

namespace game {

int16_t SpotStamp = 0;
int16_t SpottedCount = 0;

namespace {

bool InPlayOnMap(int u) { return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= TurnNumber && UnitData(u, UnitField::MapPresence) >= kOnMap; }

// Marks every unit of a stack with value when its first unit is not allied with
// CurNation. A submarine on a sea hex escapes (field 8 = -1) unless the roll allows.
void SpotStack(int first, int col, int row, int16_t value, bool roll_for_submarines) {
  if (first <= 0 || IsAllied(UnitData(first, UnitField::Nation), CurNation)) return;
  const bool sea = HexLayers(col, row, 0) == kTerrainSea;
  WalkStack(first, [&](int u) {
    if (roll_for_submarines && sea && UnitData(u, UnitField::Class) == kClassSubmarine && platform::basic::Roll(6) <= 3) {
      UnitData(u, UnitField::Spotted) = kSubmarineUndetected;
    } else {
      UnitData(u, UnitField::Spotted) = value;
    }
  });
}

}  // namespace

void UpdateSpotting(int layer) {
  SpotStamp = 0;
  const uint8_t reset = ShowUnspotted != 0 ? 1 : 0;
  if (ScenarioType == 2) {
    SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        SpotMap(0, c, r) = reset;
        SpotMap(layer, c, r) = reset;
      }
  } else {
    if (!SpotMap.InBounds(layer, MapMaxCol, MapMaxRow))
      SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(layer, c, r) = reset;
  }
  auto mark_unit_hex = [](int u) {
    const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
    UnitData(u, UnitField::Spotted) = kSpotted;
    if (OnMap(c, r)) SpotMap(1, c, r) = 1;
  };
  if (ShowUnspotted == 1) {
    for (int u = 1; u <= UnitCount; ++u) mark_unit_hex(u);
    return;
  }
  if (ScenarioType == 0 && TurnNumber == 1 && CurSide == 1) {
    for (int u = 1; u <= UnitCount; ++u) mark_unit_hex(u);
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (InPlayOnMap(u) && IsAllied(UnitData(u, UnitField::Nation), CurNation)) SpotFromUnit(layer, u);
  }
  const bool computer = SideIsComputer(CurSide);
  if (computer) {
    for (int u = 1; u <= UnitCount; ++u) {
      const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
      if (UnitData(u, UnitField::MapPresence) >= kOnMap && IsAtWar(UnitData(u, UnitField::Nation), CurNation) && UnitData(u, UnitField::Spotted) == kSpotted && OnMap(c, r))
        SpotMap(layer, c, r) = 1;
    }
    if (ScenarioType == 2) {
      for (int u = 1; u <= UnitCount; ++u) {
        if (InPlayOnMap(u) && !SideIsComputer(UnitData(u, UnitField::Side))) SpotFromUnit(0, u);
      }
    }
    return;
  }
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (SpotMap(layer, c, r) == 0 && SideOfNation(HexOwner(c, r, 0)) == CurSide && HexOwner(c, r, 0) != 0)
        SpotMap(layer, c, r) = 2;
}

void SpotFromUnit(int layer, int unit) {
  SpottedCount = 0;
  const int c0 = UnitData(unit, UnitField::Col), r0 = UnitData(unit, UnitField::Row);
  if (!OnMap(c0, r0)) return;
  const int range = UnitData(unit, UnitField::SpottingRange);
  SpotMap(layer, c0, r0) = 1;
  SpotStack(HexAirUnit(c0, r0), c0, r0, 1, false);
  SpotStack(HexGroundUnit(c0, r0), c0, r0, 1, true);
  const bool human = !SideIsComputer(CurSide);
  for (int d = 1; d <= range; ++d) {
    WalkRing(c0, r0, d, [&](int c, int r) {
      if (!OnMap(c, r) || SpotMap(layer, c, r) == 1) return;
      SpottedCount = -1;
      uint8_t cell = 1;
      if (range >= 7 && d >= 3) cell = 2;
      SpotMap(layer, c, r) = cell;
      const int16_t value = SpotStamp != 0 ? SpotStamp : cell;
      SpotStack(HexAirUnit(c, r), c, r, value, false);
      SpotStack(HexGroundUnit(c, r), c, r, value, d >= 2);
      if (human && unit > 0) Print_hex(c, r, 0);
    });
  }
}

}  // namespace game
