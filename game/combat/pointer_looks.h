#pragma once
// A person's pointer over a window of the game is a look: the readouts that follow it
// (the hex and unit under the pointer on the map, a counter of the stack panel, a row
// of a window's list) show the game and never change it. Every move of the pointer that
// the toolkit takes runs under a keeper of the game's whole state (GameStateKeeper), at
// the one place where the toolkit runs what a person's input raises: whatever a readout
// writes on its way is given back when the move's handler ends, so that a readout
// written later is kept without anyone listing it. The view may move: what the view
// shows (where the stack panel stands, the unit last hovered) is declared as the view's
// and not kept.
//
// The few acts that a move sets off (the first move over the map, which begins the game;
// the pointer at the screen's edge, which scrolls the map) run inside an ActInsideALook;
// so does a person's input taken while a look runs.

namespace game {

// Makes every pointer move of the program's windows a look (idempotent).
void KeepTheGameThroughPointerLooks();

// True while a pointer look runs.
bool PointerLookRunning();

// An act inside a look: what the look wrote before it is given back, the act changes
// the game, and the rest of the look runs under a keeper of its own. Outside a look
// (or inside a preview that keeps the game already) it does nothing.
class ActInsideALook {
 public:
  ActInsideALook();
  ~ActInsideALook();
  ActInsideALook(const ActInsideALook&) = delete;
  ActInsideALook& operator=(const ActInsideALook&) = delete;

 private:
  bool resumes_;
};

}  // namespace game
