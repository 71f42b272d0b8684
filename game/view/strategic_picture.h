#pragma once
// The strategic picture: the whole loaded map at one pixel per hex (pixel x, y is hex
// column x, row y) in the main window's hidden picture box Picture2, with unit
// markers by display code and objective and control flags. The Strategic View window
// shows it; the display options window chooses what it marks.

#include <cstdint>

#include "platform/gdi/surface.h"

namespace game {

// What the strategic picture marks and which units the next-unit command steps
// through: 0 all, 100 core units, 300 + class, 400 air, 401 naval, 402 ground units,
// 500 to 508 the side to move's units in a state, 600 the selected unit's division,
// 700 every unit of every side.
extern int16_t StrategicDisplay;
// The display code of "View ALL Units", which lifts the side's sight while it is on.
constexpr int16_t kViewAllUnitsDisplay = 700;

// Puts the base picture (the scenario's strategic map) into Picture2.
void LoadStrategicMap();
// Rebuilds the picture and marks units by the display code.
void ZoomMap();
// Rebuilds the picture and marks objectives: 0 objectives, -1 objectives by side on the
// land-and-sea picture, -2 nothing, -3 oil, -4 captured home-nation objectives, -5
// enemy objectives, n > 0 nation n's objectives and units.
void ZoomFlags(int16_t mode);

// True while a side of people is to move and the picture was built for another side or
// turn (the side before, a computer's side, the side's last turn): its markers are not
// what this side sees now.
bool StrategicPictureOfAnotherSide();
// The picture is taken as built for no side: while a side of people moves, the next
// redraw of the map builds it again (the side's start, once its reinforcements and its
// sight are settled).
void ForgetStrategicPicture();

// The Strategic View left open follows the game. While nobody plays, its picture of the
// units (every side's markers, as the map shows every unit) is built again at every
// redraw of the map; while a side of people moves, a picture built for another side or
// turn is built again for this side (the window stays open from one side's turn to the
// next, and shows each side only what it sees). True when it was, and the window is to
// follow the main view.
bool RebuildTheWatchedStrategicPicture();

// Marks unit u on Picture2 with its nation's 9 x 9 marker at its hex, or scaled to
// 6 x 6.
void MarkUnit(int u, bool small = false);

// The strategic picture k times enlarged onto s from its corner, for a map the Strategic
// View shows whole: the markers stamped at hexes (units, flags) are drawn at the enlarged
// scale, a unit's marker the size of one hex, over the picture as it was under them.
void DrawEnlargedStrategicPicture(platform::gdi::Surface& s, int k);
// The picture was replaced whole: no marker stamped before stands on it.
void ForgetStrategicMarks();

}  // namespace game
