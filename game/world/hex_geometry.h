#pragma once
// Hex geometry of the game map: flat-topped hexes in vertical columns, even columns
// half a row lower than odd ones. Directions 1 south-east, 2 south, 3 south-west,
// 4 north-west, 5 north, 6 north-east; the opposite of d is d + 3 (wrapping).

#include <cstdint>
#include <type_traits>

namespace game {

// Replaces (col, row) with its neighbour in the direction; any other direction than
// 1..6 leaves it unchanged. No bounds check: callers test the map bounds.
void HexStep(int& col, int& row, int direction);
// The direction 0..6 in which hex 2 lies seen from hex 1 (0 for the same hex).
int HexDirection(int col1, int row1, int col2, int row2);
// The number of hex steps between two hexes, on or off the map.
int HexDistance(int col1, int row1, int col2, int row2);
// The largest distance between two hexes of the map (0 without a map): a ring of
// greater radius around a hex of the map passes no hex of it.
int MapReach();
// The rings around (col, row), 1 to radius, that can pass a hex of the map: radius, but
// no more than the distance from (col, row) to the farthest hex of the map. A walk
// whose radius comes from a unit's or an equipment's value (recon, fuel, move points,
// weapon range) stops there, since the rings beyond pass no hex of the map.
int RingsReachingMap(int col, int row, int radius);
// The hexes passed by every ring walk (WalkRing, the cost maps' ring visits, the
// computer's ring searches) since the program started, counted a ring at a time: the
// tests read it to show that a walk stops at the map.
extern uint64_t RingHexesWalked;
// The opposite direction (1 <-> 4, 2 <-> 5, 3 <-> 6).
inline int OppositeDirection(int direction) { return direction > 3 ? direction - 3 : direction + 3; }

// The pixel origin (top-left of the tile box) of a hex in the whole-map picture.
void HexToPixel(int col, int row, int& x, int& y);
// The hex whose tile box holds the pixel, clamped to the map.
void PixelToHex(int x, int y, int& col, int& row);
// Sizes HexPixel to the map, with the grid's steps now.
void BuildHexPixelTable();

// The ring walk of radius d around (col, row): starts at (col, row - d) and steps d
// times in each direction 1 to 6; visit(c, r) is called for each of the 6 x d hexes
// passed (the last one is the starting hex). Radius 1 visits the north-east,
// south-east, south, south-west, north-west and north neighbours in that order.
// Hexes off the map are visited too; callers test the bounds. A visit that returns
// bool ends the walk early when it returns false.
template <typename Visit>
void WalkRing(int col, int row, int d, Visit&& visit) {
  if (d > 0) RingHexesWalked += 6 * static_cast<uint64_t>(d);
  int c = col, r = row - d;
  for (int dir = 1; dir <= 6; ++dir) {
    for (int i = 0; i < d; ++i) {
      HexStep(c, r, dir);
      if constexpr (std::is_same_v<decltype(visit(c, r)), bool>) {
        if (!visit(c, r)) return;
      } else {
        visit(c, r);
      }
    }
  }
}

}  // namespace game

