#pragma once
// Every picture the game draws with, each loaded once from a bitmap file of the
// installation folder into a memory drawing context and kept there. Drawing code never
// opens a file; it copies rectangles out of these contexts.
//
// Tile sheets: 16 tiles a row, tile n at ((n mod 16) * TileWidth, (n \ 16) *
// TileHeight); index 0, 1, 2 is the ground condition (dry, muddy, frozen).
// Strength-digit sheet (FactorsDC): 320 pixels wide, rows of 12 pixels; figure s of
// half row r at (16 * (s - 1), 12 * r). Flag strips: nation n at x = n * cell width.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/view/map_view.h"

namespace game {

extern std::array<DC, 3> FogTileSheets;
extern std::array<DC, 3> LitTileSheets;
extern DC OverlayTileSheetDC;
extern DC HexMaskDC;
extern DC HexPlusDC;
extern DC HexMinusDC;
extern DC UnitIconsDC;
extern DC UnitIconsMaskDC;
extern DC FactorsDC;
extern DC FlagStripDC;       // 21 x 14 flags
extern DC FlagStrip2DC;      // 20 x 13 flags
extern DC SmallFlagStripDC;  // 9 x 9 markers
extern DC ExplosionDC;       // marker and effect cells, TileWidth x TileHeight
extern DC ExplosionMaskDC;
extern DC RailDC;
extern DC RailMaskDC;
extern DC X101DC;  // seven explosion frames 60 pixels apart
extern DC X101MaskDC;
extern DC X104DC;
extern DC X104MaskDC;
extern DC RainDC;
extern DC RainMaskDC;
extern DC SnowDC;
extern DC SnowMaskDC;
extern DC CloudDC;
extern DC CloudMaskDC;
extern DC MedalsDC;
extern DC ButtonsDC;       // command-bar buttons, 36 x 24 cells, button i in row i - 1
extern DC HelpButtonDC;    // command-bar button 0
extern DC OkButtonDC;      // 92 x 48
extern DC CancelButtonDC;  // 92 x 48

// Counter cells per row of the counter sheet (0 when the sheet is missing).
extern int16_t UnitIconsPerRow;

// Cells of the marker sheet ExplosionDC.
enum MarkerFrame : int {
  kMarkerBombDamage = 0,
  kMarkerReadyToFire = 1,
  kMarkerCannotFire = 2,
  kMarkerNotMoved = 3,
  kMarkerMoved = 4,
  kMarkerPrimaryObjective = 5,
  kMarkerCrossHair = 6,
  kMarkerSelected = 7,
  kMarkerOil = 8,
};

// Loads every context but the flag strips (first start of the program).
void LoadGameBitmaps();
// Reloads the seven tile sheets from their files.
void LoadMapTileBitmaps();
// Builds the strength-digit sheet, NationTileRow and UnitStrengthTile.
void LoadNationTiles();
// Reads a BMP file's header and leaves its tile-row count in DialogMode.
void ReadBitmapSize(const std::string& path);

// Deletes every context and both map buffers (the title screen's Quit).
void DeleteGameBitmaps();

// Masked drawing: the mask ANDed, then the picture ORed, both w x h from (sx, sy).
void DrawMasked(platform::gdi::Surface& dst, int x, int y, int w, int h, const DC& picture,
                const DC& mask, int sx, int sy);
// Counter n of the counter sheet at (x, y) over what is drawn there, as the map draws it
// on its terrain: through the sheet's mask, so the see-through corners of the cell keep
// the ground; a sheet without a mask is copied whole. Nothing without a sheet or for a
// negative n.
void DrawSheetCounter(platform::gdi::Surface& dst, int x, int y, int n);
// The ground of a window or picture box over the w x h block at (x, y) of its surface:
// its back colour and, where it reaches, its background picture, as Cls leaves them.
void PaintGround(platform::gdi::Surface& dst, const platform::gdi::Surface& picture,
                 platform::gdi::Colour back, int x, int y, int w, int h);

}  // namespace game
