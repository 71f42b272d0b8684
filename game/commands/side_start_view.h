#pragma once
// What the person who plays the side to move sees at the side's start: drawn when the
// side becomes the side to move, before anything of its start (a question, a message,
// the turn's banner, the deployment list) is shown, so that nothing of the side before,
// the computer's or another person's, stays in view.

namespace game {

// At the start of a side that a person plays: the side's own sight, built from its
// acting nation, then its screen (ShowSideStartScreen). Nothing for a side the computer
// plays, whose moves the map shows by the people's view.
void ShowSideStart();
// The screen of the side to move, a person's, its sight built already: no unit
// selected, the unit panel and stack strip emptied of the last side's unit, the command
// bar lit for no unit (no Undo of the last side's move), the turn line and the economy
// line of the side's acting nation, the map drawn by its sight in the normal view with
// units of the side in view (the view goes to them, inside the loaded window, where it
// shows none), and the Strategic View, when open, showing the side's own picture.
void ShowSideStartScreen();
// The view of the side to move, a person's, shows units of the side: where it shows
// none (a load opens the view in the window's corner), it goes to the acting nation's
// unit around which most of the side's units stand, inside the loaded window. No window
// is loaded and nothing is drawn: the caller draws the view.
void ShowTheSidesOwnUnitsInView();
// Once units of the side to move, a person's, have arrived at its start and before the
// notice tells of them: the Strategic View, when open, shows them in the side's picture.
void ShowSideStartArrivals();

}  // namespace game
