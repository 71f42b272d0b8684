#pragma once
// Checks of tables read from files whose rows name hexes: the objective tables of a
// map, a window file, the world objective file and a saved game keep one record per
// hex, which a capture updates; a second record on the same hex would keep its old
// owner, so a table naming a hex twice is damaged.

#include <cstdint>
#include <functional>

#include "platform/basic/array.h"

namespace game {

// True when two of the rows 1 to count name one hex of a grid of columns 0 to maxCol
// and rows 0 to maxRow; col and row then hold the first hex named twice. hexOf(k, col,
// row) gives the hex of row k. Rows off the grid name no hex and are passed by (their
// readers refuse or skip them by their own rules).
bool HexNamedTwice(int count, int maxCol, int maxRow, const std::function<void(int k, int& col, int& row)>& hexOf,
                   int& col, int& row);
// hexOf for an objective table (rows 0 to count, fields by ObjectiveField): the
// column and row fields of row k.
std::function<void(int k, int& col, int& row)> ObjectiveHexes(const platform::basic::Array<int16_t>& table);
// hexOf for the positions of the world objective records (0 world column, 1 world
// row; record 0 to count).
std::function<void(int k, int& col, int& row)> WorldObjectiveHexes(const platform::basic::Array<int16_t>& positions);

}  // namespace game
