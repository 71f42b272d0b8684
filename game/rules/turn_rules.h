#pragma once
// The turn rules between the players' moves: reinforcements and scripted events,
// bomb-damage repair, captures and the history log, uprisings, production, computer
// budgets, research and lend-lease.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::files {
class TextInput;
}

namespace game {

// The scenario's surprise file: the scenario file name with "spr" in place of its
// last three characters, in the scenario folder; "" when the game has no scenario.
std::string SurpriseFilePath();
// Reads the items of a surprise file up to its end or an item "-1" and returns how
// many items "1" (the surprise of the first turn) it holds before that.
int CountSurpriseTriggers(platform::files::TextInput& in);

// Repairs the bomb damage of every owned hex by three throws of two dice, gives back
// the road links of the hexes whose damage falls below 200 and clears the
// damage of unowned hexes.
void RepairBombDamage();

// Appends the capture line of objective obj, taken by unit with the given weight, to
// the history log (called before the objective changes hands).
void LogHexCapture(int16_t obj, int16_t unit, int16_t weight);
// The program path of the history log named name ("\history\<name>.log").
std::string HistoryLogFile(std::string_view name);

// Raises one partisan unit of nation near objective obj (the chance depends on the
// owner's attitude to the nation); leaves CurNation at the nation and, when a unit
// was raised, CurUnit at it.
void SpawnUprisingUnit(int16_t obj, int16_t nation);

// The production of a world of sectors: every sector's objectives, visited window by
// window; builds the world tables at turn 0.
void WorldProductionPass();
// Splits the computer nations' funds into reserves, air and naval budgets, and gives
// human-commanded nations their budgets back.
void AllocateAIBudget();
// Factory production: the factories of CurSide collect the points of the objectives
// their roads reach, and new factories open where objectives are left unserved.
void RunFactoryUnits();
// Turns the research points bought since the last phase into research levels and
// equipment improvements.
void ResearchRoll();
// The equipment field that research improvement type t (1 to 14) improves for class
// c; 0 where the type means nothing for the class.
int ImprovedField(int c, int t);
// The text of an improvement of field k after earlier ones, needed of which make one
// full point.
std::string ImprovementText(int k, int earlier, int needed);
// The fuel exchange between the nations of CurSide, their fuel purchases, and the
// scripted loans of the one scenario that has them.
void LendLeaseFuel();

}  // namespace game
