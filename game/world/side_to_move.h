#pragma once
// The side to move and its acting nation have one owner. Every change of the side to
// move (a side's end, a new turn, a load, a new game, a campaign's step and the sides of
// its deployment) goes through SetSideToMove, which makes the side's acting nation the
// acting one (CurNation). During a person's phase the acting nation changes only
// through ChooseActingNation, which takes a nation of the side to move and nothing
// else, so that no list row, pick or window makes another side's nation act.

namespace game {

// The acting nation of a side: its first nation that people play, else its first
// nation, else 0. The side's turn, its economy line and its view start with it.
int ActingNation(int side);

// The side to move becomes `side` (0 for none) and its acting nation the acting one.
void SetSideToMove(int side);
// The same, with `nation` the acting one when it is a nation of the side: the side to
// move of a saved game opened again, with the nation that acted for it at the save.
// Another side's nation, or none, leaves the side's acting nation acting.
void SetSideToMove(int side, int nation);

// The nation that acts for `side` when `nation` is named for it: `nation` when it is a
// nation of the side, else the side's acting nation (0 for no side). What SetSideToMove
// makes acting, and so what a saved game's acting nation opens as.
int ActingNationFor(int side, int nation);

// True when the nation is one of the side to move.
bool NationOfSideToMove(int nation);

// A nation of the side to move becomes the acting one. False, changing nothing, for a
// nation of another side or none. (Where the side's funds pass with the acting nation,
// the caller moves them around the call.)
bool ChooseActingNation(int nation);

// True while a person plays the side to move, no computer turn runs, the game is not
// over and no step of the game (a side's start, a search) is letting window events run
// from inside its work: the phase in which a person's acts are taken. Outside it a person's input
// changes nothing of the game; every handler of a window that can stay open through a
// computer's turn or past the game's end asks this before it acts.
bool PersonsPhase();

// In a person's phase the acting nation is a nation of the side to move: one that is not
// (left by a computer's search or an older save) is replaced by the side's acting
// nation. Run where every act of a person passes.
void KeepActingNationOfSideToMove();

}  // namespace game
