// The ring searches that the orders and the command bar use, for the kinds they ask;
// other kinds find nothing until the computer opponent's searches are built.

#include "game/opponent/opponent.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

// Adds up the Strength of each unit WalkStack visits from first on, so the sum can be compared
// with StackLimit.
int StackStrength(int first) {
  int total = 0;
  WalkStack(first, [&](int u) { total += UnitData(u, UnitField::Strength); });
  return total;
}

// The hex and its rings up to radius, each on the map.
template <typename Visit>
void OnAndAround(int col, int row, int radius, Visit&& visit) {
  // The centre is tested and visited apart from the rings, so a radius of 0 still covers it.
  if (OnMap(col, row)) visit(col, row);
  for (int d = 1; d <= radius; ++d)
    WalkRing(col, row, d, [&](int c, int r) {
      if (OnMap(c, r)) visit(c, r);
    });
}

// The rings without the centre, nearest ring first. The visitor cannot end the walk; a search that
// is satisfied early has to ignore the later hexes itself.
template <typename Visit>
void Around(int col, int row, int radius, Visit&& visit) {
  for (int d = 1; d <= radius; ++d)
    WalkRing(col, row, d, [&](int c, int r) {
      if (OnMap(c, r)) visit(c, r);
    });
}

// Carries no passenger, is not mounted and has not moved; one nonzero field rules the unit out.
bool EmptyTransport(int u, int unitClass) {
  return UnitData(u, UnitField::Class) == unitClass && UnitData(u, UnitField::Passenger) == 0 && UnitData(u, UnitField::Mounted) == 0 && UnitData(u, UnitField::Moved) == 0;
}

}  // namespace

// What result means depends on the kind: a count of hexes or units, or a plain 1. Only kind 40
// changes col and row. Kinds 45, 48 and 55 set entries of MoveCostMap to 1 and leave the others as
// they were, so older marks remain.
void SearchHexRings(int& col, int& row, int radius, int kind, int, int& result) {
  result = 0;
  switch (kind) {
    case 1: {
      Around(col, row, 1, [&](int c, int r) {
        const int g = HexGroundUnit(c, r), a = HexAirUnit(c, r);
        // A hex counts once even when both layers hold an enemy. Two such neighbours give 2, not
        // 4.
        if ((g > 0 && IsAtWar(UnitData(g, UnitField::Nation), CurNation)) || (a > 0 && IsAtWar(UnitData(a, UnitField::Nation), CurNation))) ++result;
      });
      // For a current air unit the enemies in the centre's air stack are added one by one, so 2
      // neighbouring hexes and 3 such units make 5.
      if (CurUnit > 0 && CurUnit <= UnitCount && UnitData(CurUnit, UnitField::StackLayer) == kLayerAir && OnMap(col, row))
        WalkStack(HexAirUnit(col, row), [&](int u) {
          if (IsAtWar(UnitData(u, UnitField::Nation), CurNation)) ++result;
        });
      break;
    }
    case 6:
      OnAndAround(col, row, radius, [&](int c, int r) {
        WalkStack(HexGroundUnit(c, r), [&](int u) {
          if (EmptyTransport(u, kClassNavalTransport) && IsAllied(UnitData(u, UnitField::Nation), CurNation)) ++result;
        });
      });
      break;
    case 40: {
      int bestCol = -1, bestRow = -1, bestStrength = 0;
      bool empty = false;
      Around(col, row, 1, [&](int c, int r) {
        // An empty hex cannot be bettered, so the rest of the ring is skipped.
        if (empty) return;
        const int t = HexLayers(c, r, 0);
        if (t != kTerrainSea && t != kTerrainPort) return;
        const int first = HexGroundUnit(c, r);
        if (first == 0) {
          bestCol = c, bestRow = r, empty = true;
          return;
        }
        if (!IsAllied(UnitData(first, UnitField::Nation), CurNation)) return;
        const int s = StackStrength(first);
        if (s >= StackLimit) return;
        // The weakest allied stack below the limit wins, and a tie keeps the earlier hex. With a
        // limit of 20, stacks of 12 and 7 give the 7, unless an empty hex turns up.
        if (bestCol < 0 || s < bestStrength) bestCol = c, bestRow = r, bestStrength = s;
      });
      if (bestCol >= 0) {
        col = bestCol;
        row = bestRow;
        result = 1;
      }
      break;
    }
    case 45:
      if (NavalTransport == 0) {
        Around(col, row, radius, [&](int c, int r) {
          const int t = HexLayers(c, r, 0);
          // A port is marked even when occupied, a sea hex only without a ground unit.
          if (t == kTerrainPort || (t == kTerrainSea && HexGroundUnit(c, r) == 0)) MoveCostMap(c, r) = 1;
        });
      }
      // Set even when no hex was marked, so it does not show that one was found.
      result = 1;
      break;
    case 47:
      OnAndAround(col, row, radius, [&](int c, int r) {
        WalkStack(HexGroundUnit(c, r), [&](int u) {
          if (UnitData(u, UnitField::Class) == kClassGroundTransport && UnitData(u, UnitField::MoveMode) == kMoveModeRail && UnitData(u, UnitField::Passenger) == 0 &&
              UnitData(u, UnitField::Side) == CurSide)
            ++result;
        });
      });
      break;
    case 48:
      // Free trains of the side to move on the neighbouring hexes (the rail-units rule).
      Around(col, row, radius, [&](int c, int r) {
        WalkStack(HexGroundUnit(c, r), [&](int u) {
          if (UnitData(u, UnitField::Class) == kClassGroundTransport && UnitData(u, UnitField::MoveMode) == kMoveModeRail &&
              UnitData(u, UnitField::Passenger) == 0 && UnitData(u, UnitField::Side) == CurSide) {
            MoveCostMap(c, r) = 1;
            // Counts trains, not hexes: two on one hex add 2 but leave one mark.
            ++result;
          }
        });
      });
      break;
    case 55: {
      if (AITurnRunning != 0 || CurUnit < 1 || CurUnit > UnitCount) break;
      const int passenger = UnitData(CurUnit, UnitField::Passenger);
      // The passenger number indexes UnitData next, so it must name a unit.
      if (passenger < 1 || passenger > UnitCount) break;
      const int mode = UnitData(passenger, UnitField::MoveMode);
      Around(col, row, radius, [&](int c, int r) {
        const int t = HexLayers(c, r, 0);
        // The passenger's move mode decides, not the carrier's; a cost of 255 excludes the hex.
        if (!MoveCostTable.InBounds(t, mode, 0) || MoveCostTable(t, mode, 0) == 255) return;
        const int first = HexGroundUnit(c, r);
        if (first > 0 && !IsAllied(UnitData(first, UnitField::Nation), CurNation)) return;
        // Filling the stack exactly is allowed: with a limit of 20, 12 plus a passenger of 8
        // passes and 13 plus 8 does not.
        if (StackStrength(first) + UnitData(passenger, UnitField::Strength) > StackLimit) return;
        MoveCostMap(c, r) = 1;
        ++result;
      });
      break;
    }
    default:
      break;
  }
}

}  // namespace game
