#pragma once
// What a game starts from, whether it is a scenario started or a saved game loaded:
// the program opens one game after another in one run, and a game must not inherit
// the values the game before it left behind.

namespace game {

// Puts back the person's options (RestorePlayerOptions: a loaded game's stored options
// and a campaign's end with that game, the half-size units and the computer's experience
// bonus are the person's again) and puts every value of a game in progress that neither
// the scenario start nor every saved game sets back where a fresh program has it: the hex
// scale (back to 1), the computer's turn and attack states, a pending new unit, the
// deployment list, the average production, the sectors and the world's tables, the
// history log, what the computer opponent and combat keep from one turn to the next,
// the view's overlay and layer, the Strategic View's size, the selection's hexes and
// stack panel, the undo snapshot's unit, the unit information, the acting nation's objective,
// nation and purchase lists, the last question's answer, and the random sequence (begun
// anew from the seed). A new game opened after any other then starts from what a fresh
// program's first game starts from; the campaign is ended by the title window, whose
// Open and load call EndGameLeftForTitle, as the campaign step starts its next scenario
// through here.
void ResetForNewGame();

// The game the person left for the title window is over: its campaign ends with it, and
// the options are the person's again (a saved game's or a campaign's options are not
// shown by the title's Optional Rules, nor written into the person's options file).
void EndGameLeftForTitle();

}  // namespace game
