#pragma once
// The computer opponent's turn driver: the computer nations of the side to move, the
// wartime turn with its fixed order of phases, the peacetime turn, the divisions and
// the regrouping of divisions around their leaders.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/opponent/nation_control.h"
#include "game/opponent/opponent.h"

namespace game {

// Plays the computer-run nations of CurSide (declared in opponent.h as well): people's
// units of a human side are kept out of the computer's hands, each computer nation
// plays a wartime or a peacetime turn, the unit chains are checked after each nation,
// and a side that the computer plays whole is ended with EndTurn.
void RunComputerNations();
// Clears the per-turn orders and target objectives of CurNation's unmoved units,
// releases guards whose objective another guard holds, and marks the engineering
// works as moved.
void ResetUnitTurnFlags();

// One turn of CurNation at war with anyone: preparation, the phase sequence, and in a
// world of sectors one pass per window of sectors worth playing.
void AITurn();
// One turn of CurNation at peace: research, posture, regrouping, garrisons, leaving
// neutral ground, moves to own objectives and purchases.
void AIPeaceTurn();
// Shows the caption "Home Nation Hexes".
void HomeNationHexes();

// Makes every artillery unit and carrier of CurNation a division leader and lets the
// leaders, most threatened first, gather free units and buy what they lack in six
// widening passes.
void ManageDivisions();
// Fills the division of CurUnit (its leader) from free computer units nearby by the
// gathering pattern of its class and the posture, and detaches members that do not
// belong. The attachment radius is DivisionAttachRadius.
void FormDivision();
// Cleans the division links of CurNation's side and lets CurNation's leaders gather.
void CheckGroups();
// Completes the division of CurUnit by its build-up template (0: chosen from the
// leader): free units join, the rest is bought at the nearest fit own objective.
void BuildUpDivision(int16_t templateNumber);
// Every division member of CurNation that has not acted moves toward its leader.
void ReGroupPhase();
// The division of the leader (also CurUnit) closes up around it; a threatened leader
// gets its six neighbours filled, the side facing the enemy first.
void ReGroupDivPhase(int16_t leader);
// Every artillery unit of CurNation holds its hex or, alone and threatened, runs away;
// then its division closes up.
void AIRegroupArtilleryDivs();

// The radius within which FormDivision attaches most classes: the pass of
// ManageDivisions (1 to 6) while it runs, else 0 (the leader's own hex).
extern int16_t DivisionAttachRadius;

// The turn caption of the computer nation CurNation of CurSide (the date label).
std::string ComputerTurnCaption();
// The last turn caption and AI status line written (also when no window shows them).
const std::string& LastComputerTurnCaption();
const std::string& LastAIStatusLine();
// Writes the AI status line (the main window's Label1 when it is loaded).
void SetAIStatusLine(std::string_view text);
// Reports an error that escaped a step of the computer's turn, named by its procedure,
// after giving back the turn's running state: in a box where a person plays, else in the
// error log, with a note on the AI status line for whoever watches.
void ReportComputerTurnError(std::string_view procedure, std::string_view error);
// True when the main window is shown to a person, whether or not the person plays a
// side: only then are the computer's steps drawn as they happen and do they pause. A
// run with no window shown (a test, a benchmark, a headless game) skips both.
bool PersonWatches();
// The people's view (spotting layer 0, on which the computer's moves and fights are
// shown to people) of a person who watches a game that nobody plays: the whole map.
// Nothing changes when a person plays a side or nobody watches.
void ShowWholeMapToTheWatcher();
// Shows the people's view at once after the AI Options changed whether people play: a
// person who took a side over sees what that side sees, and the computer's sides only
// within it, from then on; when nobody plays any more, a person watching sees the whole
// map.
void ShowThePeoplesView();

// The steps of the computer turns as they run, for tests and debugging: the step's
// name, AIPhaseCode when it started, the acting nation and when it started (steady
// clock, microseconds). Recorded while TurnTraceOn is true.
struct TurnStep {
  std::string name;
  int phaseCode = 0;
  int nation = 0;
  int64_t startMicroseconds = 0;
};
extern bool TurnTraceOn;
std::vector<TurnStep>& TurnTrace();
// Called with the name of each step of the computer turns as it starts, traced or not.
// Empty unless set: tests use it to act at a given step.
extern std::function<void(std::string_view step)> TurnStepWatcher;

}  // namespace game
