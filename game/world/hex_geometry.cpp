#include "game/world/hex_geometry.h"

#include <cstddef>
#include <cstdlib>
#include <span>

#include "game/world/map_state.h"

namespace game {

namespace {
bool EvenColumn(int col) { return (col & 1) == 0; }
}  // namespace

void HexStep(int& col, int& row, int direction) {
  const bool even = EvenColumn(col);
  switch (direction) {
    case 1: col += 1; if (even) row += 1; break;
    case 2: row += 1; break;
    case 3: col -= 1; if (even) row += 1; break;
    case 4: col -= 1; if (!even) row -= 1; break;
    case 5: row -= 1; break;
    case 6: col += 1; if (!even) row -= 1; break;
    default: break;
  }
}

int HexDirection(int col1, int row1, int col2, int row2) {
  const bool even = EvenColumn(col1);
  if (col2 == col1) {
    if (row2 == row1) return 0;
    return row2 > row1 ? 2 : 5;
  }
  if (col2 > col1) {
    if (row2 > row1) return 1;
    if (row2 < row1) return 6;
    return even ? 6 : 1;
  }
  if (row2 > row1) return 3;
  if (row2 < row1) return 4;
  return even ? 4 : 3;
}

int HexDistance(int col1, int row1, int col2, int row2) {
  const int dc = std::abs(col1 - col2);
  const int dr = std::abs(row1 - row2);
  if (dc == 0) return dr;
  if (dr == 0) return dc;
  // Rows the diagonal moves over dc columns gain for free.
  const bool even = EvenColumn(col1);
  const int free = ((even && row2 < row1) || (!even && row2 > row1)) ? dc / 2 : dc - dc / 2;
  return dr - free > 0 ? dc + (dr - free) : dc;
}

int MapReach() {
  // A step changes the column, the row or both by one.
  return MapMaxCol < 0 || MapMaxRow < 0 ? 0 : MapMaxCol + MapMaxRow;
}

int RingsReachingMap(int col, int row, int radius) {
  if (MapMaxCol < 0 || MapMaxRow < 0) return 0;
  // Every hex of the map lies within the map's reach of the map's hex nearest to
  // (col, row), which is (col, row) itself on the map.
  const int nearCol = col < 0 ? 0 : (col > MapMaxCol ? MapMaxCol : col);
  const int nearRow = row < 0 ? 0 : (row > MapMaxRow ? MapMaxRow : row);
  const int farthest = HexDistance(col, row, nearCol, nearRow) + MapReach();
  return radius < farthest ? radius : farthest;
}

uint64_t RingHexesWalked = 0;

void HexToPixel(int col, int row, int& x, int& y) {
  x = col * HexColStep;
  y = row * HexRowStep;
  if (EvenColumn(col)) y += HexRowStep / 2;
}

void PixelToHex(int x, int y, int& col, int& row) {
  col = HexColStep != 0 ? x / HexColStep : 0;
  if (EvenColumn(col)) y -= HexRowStep / 2;
  row = HexRowStep != 0 ? y / HexRowStep : 0;
  if (col < 0) col = 0;
  if (col > MapMaxCol) col = MapMaxCol;
  if (row < 0) row = 0;
  if (row > MapMaxRow) row = MapMaxRow;
}

void BuildHexPixelTable() { HexPixel.SizeToMap(); }

}  // namespace game
