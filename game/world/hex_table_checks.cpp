/*
 * Finds a hex that two entries of a table share, reading entries through a callback so that tables
 * of different index order use one search.
 */
#include "game/world/hex_table_checks.h"

#include <cstddef>
#include <vector>

#include "game/world/objective_fields.h"

namespace game {

bool HexNamedTwice(int count, int maxCol, int maxRow, const std::function<void(int k, int& col, int& row)>& hexOf,
                   int& col, int& row) {
  if (count < 2 || maxCol < 0 || maxRow < 0) return false;
  const std::size_t width = static_cast<std::size_t>(maxCol) + 1;
  std::vector<bool> taken(width * (static_cast<std::size_t>(maxRow) + 1), false);
  for (int k = 1; k <= count; ++k) {
    int c = -1, r = -1;
    hexOf(k, c, r);
    // Entries off the map are skipped, so two with the same outside hex count as no repeat.
    if (c < 0 || r < 0 || c > maxCol || r > maxRow) continue;
    // With maxCol 9 the width is 10, so hex (3, 2) gets index 23.
    const std::size_t at = static_cast<std::size_t>(r) * width + static_cast<std::size_t>(c);
    if (taken[at]) {
      col = c;
      row = r;
      return true;
    }
    taken[at] = true;
  }
  return false;
}

// The returned function keeps a reference, so the table must outlive it.
std::function<void(int k, int& col, int& row)> ObjectiveHexes(const platform::basic::Array<int16_t>& table) {
  return [&table](int k, int& col, int& row) {
    col = table(k, ObjectiveField::Col);
    row = table(k, ObjectiveField::Row);
  };
}

std::function<void(int k, int& col, int& row)> WorldObjectiveHexes(const platform::basic::Array<int16_t>& positions) {
  return [&positions](int k, int& col, int& row) {
    col = positions(0, k);
    row = positions(1, k);
  };
}

}  // namespace game
