#pragma once
// Settings of the map view that saved games keep, and the view procedures that the
// loaders call.

#include <cstdint>

namespace game {

// -1 while the hex-grid outline is stamped into the tile sheets.
extern int16_t HexOutlinesOn;

// Loads the strength-figure pictures of the nations in play into the digit sheet.
void LoadNationTiles();
// The same sheet for a saved game just read: each nation keeps the row the game saved.
void LoadNationTilesOfSavedGame();
// Switches the hex outline grid on (stamped into every tile of the seven sheets) or off
// (the sheets reloaded), then redraws.
void ToggleHexOutlines();
// Stamps the outline onto the visible hexes of both buffers while HexOutlinesOn is -1,
// then shows the map.
void ShowHexOutlines();

}  // namespace game
