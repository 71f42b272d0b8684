#pragma once
// What the rest of the game uses of the map view of the main window. The procedures
// here have, for now, only the behaviour the world model needs of them; they are
// replaced when the map view is built.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"

namespace game {

// -1 while the map shows the air layer (the air stacks), 0 for the surface layer.
extern int16_t AirLayerOn;
// -1 while the Strategic View window is open.
extern int16_t StrategicViewOn;
// Top-left hex of the visible part of the map and the size of the view in hexes.
extern int16_t ScrollCol;
extern int16_t ScrollRow;
extern int16_t ViewCols;
extern int16_t ViewRows;

// 0 normal view, -1 overlay view (the move range shown).
extern int16_t ViewMode;
// Picture geometry: one hex tile and one unit counter, in pixels (60 x 50 by default).
extern int32_t TileWidth;
extern int32_t TileHeight;
extern int32_t UnitIconWidth;
extern int32_t UnitIconHeight;
// The marker sheet (fx2.bmp, also the muzzle flash) and the sinking-ship strip
// (x104.bmp, seven frames 60 pixels apart) with their masks; empty until loaded.
extern std::shared_ptr<platform::gdi::Surface> ExplosionDC;
extern std::shared_ptr<platform::gdi::Surface> ExplosionMaskDC;
extern std::shared_ptr<platform::gdi::Surface> X104DC;
extern std::shared_ptr<platform::gdi::Surface> X104MaskDC;

// The image of the main window's map picture (Picture1): effects that draw straight
// onto the visible map (line of sight, muzzle flashes, explosions) draw here and call
// RefreshMapPicture to show it.
platform::gdi::Surface& MapPictureSurface();
void RefreshMapPicture();
// Shows the current unit's move range again in the overlay view.
void hilite_hexes(int unused = 0);
// The main window's message line (Label2): expected losses, short messages.
void SetMessageLine(std::string_view text);
std::string MessageLine();
// The text colour of the phase caption line (Label3), &HBBGGRR, and its text.
int32_t PhaseCaptionColour();
void SetPhaseCaptionColour(int32_t colour);
std::string PhaseCaption();

// Draws one hex into the map buffer (mode 0) or the overlay buffer (mode 1).
void Print_hex(int col, int row, int mode);
// Copies the active off-screen map buffer onto the main window's map picture.
void BlitPic1();
// Centres the map view on the hex.
void Center_Hex(int col, int row);
// Redraws every visible hex into the active off-screen buffer.
void RedrawBuffers();
// Draws the highlight outline over the hex.
void BlueHex(int col, int row);
// Builds the nation flag sheets for nations 1 to NationCount.
void LoadNationFlags();
// Loads the unit icon sheet of the equipment set; an empty DataSetFolder becomes "default".
void LoadEquipmentIcons();
// The main window's phase caption line (Label3 of Form1).
void SetPhaseCaption(std::string_view text);
// Prints a text on the main window's map picture at (x, y) and refreshes it.
void PrintOnMapPicture(int x, int y, std::string_view text);
// Sets the mouse pointer of the map picture (11 hourglass, 1 arrow).
void SetMapPointer(int pointer);
// Refreshes the Strategic View window and centres it on the main view.
void RefreshStrategicView();

}  // namespace game
