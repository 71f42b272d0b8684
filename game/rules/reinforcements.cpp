// Reinforcements: the current nation's units whose entry turn has come arrive on their
// hex, or walk along the map border past the hexes that do not take them: held by an
// enemy, by a stack of a nation they are not allied with, by a full stack, or (once
// they walk) of a terrain they may not stand on.

#include "game/commands/side_start_view.h"
#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/world/cost_map_steps.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/spotting.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"

namespace game {

namespace {

using Walk = ArrivalWalk;

// True when the unit may not arrive on the hex: an enemy heads its surface stack, the
// stack of the unit's own layer holds a unit of a nation it is not allied with (every
// unit is tested: an ally on top may lead a stranger), or the unit would take that
// stack over the limit a move keeps to. A hex off the map takes nobody, nor, in a world
// game, a window hex that shows no hex of the world.
bool Refuses(int col, int row, int unit) {
  if (!MapHexInPlay(col, row)) return true;
  const int first = HexGroundUnit(col, row);
  if (first > 0 && IsAtWar(UnitData(first, UnitField::Nation), UnitData(unit, UnitField::Nation)))
    return true;
  return !StackAdmitsUnit(unit, col, row) || !StackHasRoomFor(unit, col, row);
}

// The walk direction the border sets at a hex; None away from the border.
Walk BorderDirection(int col, int row, int w) {
  const bool clockwise = w == 1;
  if (row == 0) {
    if (col < MapMaxCol) return clockwise ? Walk::East : (col == 0 ? Walk::South : Walk::West);
    return clockwise ? Walk::South : Walk::West;
  }
  if (row == MapMaxRow) {
    if (col > 0) return clockwise ? Walk::West : (col == MapMaxCol ? Walk::North : Walk::East);
    return clockwise ? Walk::North : Walk::East;
  }
  if (col == 0) return clockwise ? Walk::North : Walk::South;
  if (col == MapMaxCol) return clockwise ? Walk::South : Walk::North;
  return Walk::None;
}

// True when the unit may stand on the hex's terrain: an aircraft anywhere, any other
// unit where the move table lets it enter (no land unit on the sea, a lake or whatever
// the table refuses its move mode), a ship besides only on the sea or in a port.
bool TerrainTakes(int col, int row, int unit) {
  const int mode = UnitData(unit, UnitField::MoveMode);
  if (mode == kMoveModeAir) return true;
  if (!MoveTableAdmits(unit, col, row)) return false;
  const int terrain = HexLayers(col, row, 0);
  return mode != kMoveModeNaval || terrain == kTerrainSea || terrain == kTerrainPort;
}

// The nearest hex that takes the unit, of the same kind (inland water or not) as the
// arrival hex and of a terrain it may stand on, ring by ring; false when there is none
// on the map.
bool NearestFreeHex(int& col, int& row, int unit) {
  const int water = HexIsWater(col, row);
  const int rings = MapMaxCol + MapMaxRow + 1;
  for (int k = 1; k <= rings; ++k) {
    bool found = false;
    WalkRing(col, row, k, [&](int c, int r) {
      if (found || Refuses(c, r, unit) || HexIsWater(c, r) != water || !TerrainTakes(c, r, unit))
        return;
      col = c;
      row = r;
      found = true;
    });
    if (found) return true;
  }
  return false;
}

}  // namespace

bool ArrivalHex(int& col, int& row, int unit, ArrivalWalk& dir) {
  const int limit = 4 * (MapMaxCol + MapMaxRow + 2);
  for (int steps = 0; Refuses(col, row, unit) || (steps > 0 && !TerrainTakes(col, row, unit));
       ++steps) {
    if (steps > limit) return NearestFreeHex(col, row, unit);
    const int w = static_cast<int>(platform::basic::Rnd() * 2) + 1;
    const Walk border = BorderDirection(col, row, w);
    if (border != Walk::None) dir = border;
    int c = col, r = row;
    switch (dir) {
      case Walk::East: ++c; break;
      case Walk::South: ++r; break;
      case Walk::West: --c; break;
      case Walk::North: --r; break;
      case Walk::None: return NearestFreeHex(col, row, unit);
    }
    if (!MapHexInPlay(c, r)) return NearestFreeHex(col, row, unit);
    col = c;
    row = r;
  }
  return true;
}

namespace {

// The window hex of a unit's world position; false when it lies outside the window
// (the window's loader places such units when their window is loaded).
bool WindowHexOfWorld(int& col, int& row) {
  int c = col - SectorCol * SectorWidth;
  if (c < 0) c += WorldMaxCol;
  const int r = row - SectorRow * SectorHeight;
  if (!MapHexInPlay(c, r)) return false;
  col = c;
  row = r;
  return true;
}

}  // namespace

void ArriveReinforcements() {
  if (MapMaxCol < 0 || MapMaxRow < 0 || !HexGroundUnit.InBounds(MapMaxCol, MapMaxRow)) return;
  // The notice waits for a person, so only a side that people play gets it; their map
  // shows what the side sees, and each unit that arrives sees its surroundings at once,
  // so that it shows on its hex behind the notice.
  const bool people = !SideIsComputer(SideOfNation(CurNation));
  Walk dir = Walk::None;
  bool any = false;
  const int count = UnitCount;
  for (int u = 1; u <= count; ++u) {
    const int nation = UnitData(u, UnitField::Nation);
    if (nation != CurNation || UnitData(u, UnitField::EntryTurn) < 1 || UnitData(u, UnitField::EntryTurn) != TurnNumber) continue;
    // Units already on the map (placed by the deployment list) and destroyed rows stay.
    if (UnitData(u, UnitField::Strength) < 1 || UnitData(u, UnitField::MapPresence) == kOnMap) continue;
    int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (ScenarioType == 2) {
      if (!WindowHexOfWorld(col, row)) continue;
    } else if (!OnMap(col, row)) {
      continue;
    }
    if (!ArrivalHex(col, row, u, dir)) {
      // Nowhere to land this turn: the unit tries again next turn.
      UnitData(u, UnitField::EntryTurn) = static_cast<int16_t>(TurnNumber + 1);
      continue;
    }
    PutUnitInHex(col, row, u);
    UnitData(u, UnitField::MapPresence) = kOnMap;
    UnitData(u, UnitField::EntryTurn) = 0;
    if (people && SpotMap.InBounds(1, col, row)) SpotFromUnit(1, u);
    Print_hex(col, row, 0);
    ShowActionHex(col, row);
    any = true;
  }
  if (!any || !people) return;
  ShowSideStartArrivals();
  ShowMessageBox("Re-inforcements have arrived.");
}

}  // namespace game
