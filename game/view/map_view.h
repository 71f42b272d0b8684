#pragma once
// The map view of the main window: the view variables that place the map in the
// window, the two off-screen map buffers, and the drawing operations every part of the
// game calls to bring the map picture up to date.
//
// Every hex is painted into one of two off-screen buffers (the normal view and the
// overlay view); the visible part of the active buffer is copied onto the map picture
// Picture1 of Form1 in one block. Hex (col, row) lies in a buffer at
//   HexPixel(col, row, 0) - (ScrollCol - 1) * HexColStep,
//   HexPixel(col, row, 1) - (ScrollRow - 1) * HexRowStep,
// and the picture shows the buffer from (HexColStep, HexRowStep) on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"

namespace game {

// A memory drawing context: a surface kept alive by whoever holds the handle. An
// empty handle is the original's handle 0.
using DC = std::shared_ptr<platform::gdi::Surface>;

// -1 while the map shows the air layer (the air stacks), 0 for the surface layer.
extern int16_t AirLayerOn;
// -1 while the Strategic View window is open.
extern int16_t StrategicViewOn;

// Hex geometry of the tile sheets and counters, in pixels (from data\hex_info.txt at
// start-up; the defaults are those of the sample installation).
extern int32_t TileWidth;
extern int32_t TileHeight;
extern int32_t UnitIconWidth;
extern int32_t UnitIconHeight;

// Inner size of the map picture in pixels, and the hexes it shows.
extern int32_t PictureWidth;
extern int32_t PictureHeight;
extern int16_t ViewCols;  // PictureWidth \ HexColStep - 1
extern int16_t ViewRows;  // PictureHeight \ HexRowStep - 1
// First visible hex column and row; equal to the values of HScroll1 and VScroll1.
extern int16_t ScrollCol;
extern int16_t ScrollRow;
// The active buffer: 0 the normal view, -1 the overlay view; any other value makes
// RedrawBuffers paint nothing.
extern int16_t ViewMode;

// The two buffers, both BufferWidth x BufferHeight, and the buffer that hex painting
// and effects draw into.
extern DC MapBufferDC;
extern DC OverlayBufferDC;
extern DC DrawTargetDC;
extern int32_t BufferWidth;
extern int32_t BufferHeight;

// -1 while sector paging at the ends of the scroll bars is armed (world games).
extern int16_t ScrollState;
// -1 while a procedure sets both scroll bars itself; their change events then neither
// scroll nor draw.
extern int16_t SettingScrollBars;
// -1 while an edge-scroll step of the main window is pending.
extern int16_t EdgeScrolling;

// Buffer width and height for a view of cols x rows hexes.
int32_t BufferWidthFor(int cols);
int32_t BufferHeightFor(int rows);
// The main window bars' highest values: the first column and row of a view that shows
// the map's last column and row whole, at least 1 (a map no larger than the view).
int LastViewColumn();
int LastViewRow();
// Top-left corner of a hex inside the buffers, and on the map picture.
int HexBufferX(int col);
int HexBufferY(int col, int row);
int HexPictureX(int col);
int HexPictureY(int col, int row);

// Creates both buffers for the current view size, paints the first view, loads the
// strategic picture, sets up the scroll bars and shows the map.
void LoadMapGraphics();
// Repaints every hex of the visible window into the active buffer and shows it. While
// map redraws are held it paints nothing and only notes that the map is out of date.
void RedrawBuffers();
// Holds the map's redraws while nobody watches (a computer nation plays and no person
// plays): the painting of a whole window per move or battle is the greater part of an
// unwatched computer turn. BlitPic1 shows nothing either while they are held.
// ReleaseMapRedraws ends the hold and, when a redraw or a showing was held
// back, redraws the map once so that it shows the game as it stands.
void HoldMapRedraws();
void ReleaseMapRedraws();
bool MapRedrawsHeld();
// Copies the active buffer onto the map picture (and refreshes the Strategic View).
void BlitPic1();

// Paints one hex into the normal buffer (mode 0) or the overlay buffer (mode 1); the
// layers above the terrain go into DrawTargetDC.
void Print_hex(int col, int row, int mode);
// Paints one hex of the range display into the overlay buffer.
void Print_Hex2(int col, int row);
// The hex's bomb damage as the map and its readouts show it, read from bomb.dat. Showing
// writes no game state: BombDamage, which the rules read as a register, is left as it was.
int ShownBombDamage(int col, int row);
// True while the map shows the people's view: a computer-run side moves (or no side is
// to move) in a game that a person plays. The map then draws what the people's side
// sees, not what the moving side sees, and the unit panel shows the computer's units
// only where the map draws them.
bool PeoplesViewShown();
// True when the map draws unit u on its hex, identified, in the view it shows now.
bool UnitShownOnMap(int u);
// True when the map may go to the hex and mark it for the person in front of it: while
// the people's view is shown, only a hex the people's side sees (spotting layer 0);
// anywhere on the map else.
bool MapShowsHexToThePerson(int col, int row);
// True when the main window is up before a person's eyes (shown on a screen), so that
// going to a hex, a redraw and a pause show something to someone.
bool MapWatchedByAPerson();
// Of two hexes of one action (a move's start and its target, an attacker's hex and its
// target's), the one the map may go to for the person in front of it: (col, row) when
// MapShowsHexToThePerson allows it, else (otherCol, otherRow), put into col and row,
// when it allows that one. False, with col and row unchanged, when it allows neither.
bool ChooseHexShownToThePerson(int& col, int& row, int otherCol, int otherRow);

// Shows the hexes the current unit can still reach (the range display).
void hilite_hexes(int unused = 0);
// Lights the current unit's neighbours across sides without a link.
void H_Adj();
// Marks a hex on the map picture with the selection marker until the next BlitPic1.
void BlueHex(int col, int row);
// Draws rain, snow and cloud over the visible hexes.
void RainView();
void PrintPrec(int col, int row);

// One-step scrolls of the active buffer, after ScrollCol or ScrollRow has changed by
// one: the buffer is shifted and the uncovered strip painted.
void ScrollLeft();
void ScrollRight();
void ScrollUp();
void ScrollDown();
// Sets ScrollCol, ScrollRow and both scroll bars so that the hex lies near the middle
// of the map picture. Redraws nothing: callers call RedrawBuffers. Centring moves the
// view within the loaded world window and never pages it; the view stops short of each
// bar end that pages. In the person's phase the hex then lies inside the view, a pick's
// hex (PickIsCentred) by loading the window that holds it where the view cannot show it
// inside the loaded one.
void Center_Hex(int col, int row);

// For its lifetime, a change of the main window's scroll bars is the person's: the game's
// code moves them for the person's hands (an arrow key of the main window, a click on the
// Strategic View's picture). A change the platform reports as the user's own on the bar
// is the person's without it. A person's change pages the world's window only in that
// person's phase; outside it the view moves within the loaded window.
class PersonMovesTheBars {
 public:
  PersonMovesTheBars();
  ~PersonMovesTheBars();
  PersonMovesTheBars(const PersonMovesTheBars&) = delete;
  PersonMovesTheBars& operator=(const PersonMovesTheBars&) = delete;
};

// For its lifetime, a centring is a pick's: the person's choice of a unit to see (N, B,
// Space, a row of the force review or the divisions window). A pick's centring in the
// person's phase in a world game whose hex the view cannot show inside the loaded window
// loads the window that holds the hex, chosen from the hex alone (the window with the
// hex's sector in its middle), so that which window is loaded never depends on where the
// view stood. Other centrings never load a window: a step of the game holds window places
// across its centring.
class PickIsCentred {
 public:
  PickIsCentred();
  ~PickIsCentred();
  PickIsCentred(const PickIsCentred&) = delete;
  PickIsCentred& operator=(const PickIsCentred&) = delete;
};

// Brings the main window's bars, and the view with them, off the ends that page the
// world's window (after new bar ranges), so that the person's next step towards an end
// pages. Pages nothing and draws nothing.
void KeepTheViewOffThePagingEnds();

// Center_Hex for a pick (PickIsCentred). A load moves the hex in the window: callers read
// the picked unit's place again afterwards.
void CentreOnPick(int col, int row);

// True when the hex is one of the view's whole hexes (from ScrollCol, ScrollRow on, ViewCols
// by ViewRows), not cut at an edge.
bool HexInView(int col, int row);

// Builds the nation flag sheets for nations 1 to NationCount.
void LoadNationFlags();
// Loads the unit icon sheet of the equipment set; an empty DataSetFolder becomes "default".
void LoadEquipmentIcons();
// The main window's phase caption line (Label3 of Form1).
void SetPhaseCaption(std::string_view text);
// The caption the phase line shows.
std::string PhaseCaption();
// Prints a text on the main window's map picture at (x, y) and refreshes it.
void PrintOnMapPicture(int x, int y, std::string_view text);
// The text colour of the phase caption line, &HBBGGRR.
int32_t PhaseCaptionColour();
void SetPhaseCaptionColour(int32_t colour);
// The main window's message line (Label2): expected losses and short messages.
void SetMessageLine(std::string_view text);
std::string MessageLine();
// The image of the map picture (Picture1) for effects drawn straight onto the visible
// map, and its refresh that shows them.
platform::gdi::Surface& MapPictureSurface();
void RefreshMapPicture();
// Sets the mouse pointer of the map picture (11 hourglass, 1 arrow).
void SetMapPointer(int pointer);
// Refreshes the Strategic View window and centres it on the main view.
void RefreshStrategicView();

}  // namespace game

// The picture sheets that drawing code uses with the view.
#include "game/view/bitmap_resources.h"
