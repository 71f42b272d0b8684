#pragma once
// The nation set in use: the nations file of one equipment-set folder below the
// program folder, the nations sorted by name for the control lists, and the three
// flag strips that hex drawing and the jump map copy flags from.

#include <string>

namespace mapeditor {

// The highest nation number a map can hold (the hex layers store nations in a byte).
inline constexpr int kMaxNations = 255;

// The nations file of a set: "\<set>\nations\nations.txt".
std::string NationsFilePath(const std::string& setName);
// Reads the nations file of NationSetName ("default" when empty) and sorts the
// nations. A missing, short or malformed file, or one with a nation count outside 0 to
// 255, is reported in a message and the set in use stays as it was; returns false then.
bool LoadNationSet();
// Fills NationSortOrder: nation numbers in the order of their names, compared by
// character codes; equal names keep their file order.
void SortNations();
// Rebuilds the three flag strips for the current nations.
void LoadFlagBitmaps();

}  // namespace mapeditor
