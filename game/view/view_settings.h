#pragma once
// Settings of the map view that saved games keep, and the view procedures that the
// loaders call.

#include <cstdint>

namespace game {

// -1 while the hex-grid outlines are drawn over the map.
extern int16_t HexOutlinesOn;

// Loads the strength-figure pictures of the nations in play into the digit sheet.
void LoadNationTiles();

}  // namespace game
