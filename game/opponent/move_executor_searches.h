#pragma once
// The searches that the move executor and the move orders ask, in the short forms they
// use: a ring search by selector, the nearest friendly unit of a class, the enemies
// beside a hex.

#include "game/opponent/ai_searches.h"
#include "game/world/threat_tests.h"
#include "platform/basic/array.h"

namespace game::executor {

// Ring-search selectors of the moves.
constexpr int kSelectorLandingBeside = 55;     // a hex where CurUnit's passenger may land
constexpr int kSelectorAirfieldNear = 57;      // the hex or a neighbour is an airfield
constexpr int kSelectorEnemyGroundBeside = 63; // last ring hex topped by an enemy ground unit
constexpr int kSelectorLandNear = 67;          // counts the land hexes

// SearchHexRings around (col, row); col and row receive the hex a selector chose.
// Returns the selector's found value.
inline int RingSearch(int& col, int& row, int radius, int selector) {
  int aux = 0, found = 0;
  SearchHexRings(col, row, radius, selector, aux, found);
  return found;
}

// How many friendly units of the class CountFriendlyUnitsNear meets within the
// distance of the hex (0 when none).
inline int FriendlyUnitsNear(int col, int row, int distance, int unitClass) {
  int count = 0, last = 0;
  CountFriendlyUnitsNear(col, row, distance, unitClass, count, last);
  return count;
}

// The enemy units of classes 0 to 6, 16 and 17 within one hex of (col, row).
inline int EnemyUnitsBeside(int col, int row) {
  platform::basic::Array<int32_t> enemy, own;
  int c = col, r = row, enemyCount = 0, enemyPower = 0, ownCount = 0, ownPower = 0;
  CountForcesNear(c, r, enemy, own, enemyCount, enemyPower, ownCount, ownPower, 1, 0);
  return enemyCount;
}

}  // namespace game::executor
