#pragma once
// Options, "Determine Separate Land Masses": numbers every connected land mass and
// every connected sea area of the map into HexLandmass.

#include <functional>

namespace mapeditor {

// Land masses get 1, 2, ... in the order a scan column by column, top to bottom, first
// meets them; sea areas get K + 2, K + 3, ... in the same order, K being the number of
// land masses (1 when there is none). afterColumn, when given, runs after each column
// of each of the four scans.
void NumberLandMasses(const std::function<void(int column)>& afterColumn = {});

}  // namespace mapeditor
