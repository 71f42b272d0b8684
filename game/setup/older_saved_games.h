#pragma once
// Saved games of the older layout, written before saved games began with a header:
// most tables stored element by element, interleaved per side, nation, unit or hex,
// and optional blocks at the end whose values are built when the file ends early.

#include <string_view>

namespace game {

// Reads an older saved game at path into the game state; nations without a side get
// sides of their own. Throws SavedGameError when the file is truncated before its
// required items or holds impossible counts.
void LoadSavedGameOld(std::string_view path);

// Grows the per-side tables to sides 0..count, keeping the values of the sides that
// exist (used when nations without a side get sides of their own).
void GrowSideTables(int count);

}  // namespace game
