#pragma once
// The End command and the sequence of sides and turns: the game's main loop. EndTurn
// ends the side to move and prepares the sides that follow; computer-controlled sides
// are handed to the computer opponent; the game ends after the last turn or on a sudden
// victory. Around it: the end-of-side phase, the campaign deployment of turn 0, the
// autosaves and the AI options and exit commands.

#include <cstdint>
#include <string>

#include "game/world/side_to_move.h"

namespace game {

// End command (command-bar button 25, key E): asks, runs the standing orders, then
// ends the side (or, in an e-mail game, saves the e-mail turn file).
void EndButton();
// Ends the side to move and prepares the next side played by people, or ends the game.
void EndTurn();
// The deepest nesting of EndTurn calls seen in this run (1 when no call ran inside
// another): consecutive computer sides are played in one loop, not by nested calls.
int EndTurnDepthPeak();

// The end-of-side phase of CurSide: unit upkeep, fired flags, reserve news.
void FinalPhase();
// The reserve news of a side (prestige rules) or a nation.
void famsg(int k);
// Turn 0 of a campaign: the deployment of the side to move, then the next side; after
// the last side the game starts.
void FinishDeployment();
// Writes the numbered autosave "\sav\autosav<CurSide>.sav".
void AutoSaveGame();
// The AI options window from the command bar; a side handed to the computer plays on.
void AIoptions();
// The exit variant of the save window.
void ExitButton();

// At the start of a side that people play: each of its units on standing orders stops
// (orders 0) when an enemy stands in sight within its recon range, and the map shows
// where. A unit off the map of a world game is left for the turn it stands in the
// loaded window, since its hex may be a world hex.
void StandingOrderAlarm();


// The side autosave of a side: "\sav\" + its name + "auto.sav"; the name is made safe
// for a file name.
std::string SideAutoSavePath(int side);

}  // namespace game
