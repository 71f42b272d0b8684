// A sample scenario: its settings, sides, nations and order of battle, read from a
// readable scenario script, and the writers of the scenario's files (.scn, .txt, .oob,
// .pol, .ppt).
//
// Sides against nations: every scenario has SideCount = 2 + NationCount. Sides 1 and 2
// are the alliance sides (the Axis and the Allies); side 2 + n is nation n's own side,
// where a neutral nation stands and where a nation goes when it leaves its alliance.
// NationCount is the nation count of the equipment set (nations.txt), so a saved game
// always has at least as many sides as nations and its reserve tables are read back
// per nation, as they were written.
//
// Scenario script (one command per line, '#' comments):
//   title "Name"                     description "line"  (up to six lines)
//   map <base>                       the map files <base>.map, .ndx, .str, .bmp
//   type <n>                         scenario type (1 a map, 2 the world of sectors)
//   turns <n>   date <day> <month> <year>   days <days per turn>
//   weather clear|overcast|rain|snow   ground dry|muddy|frozen
//   zone desert|moderate|arctic|tropical|variable   politics true|false
//   multiplier <first-turn production multiplier>
//   side <1|2> "Name" core <n> aux <n> prestige <n> pool <n> interval <n> air <n> naval <n>
//   nation <Name> <side 1|2> <production>      neutral <Name> <production>
//   relation <Name> <Name> <attitude>  (-100 war, 100 alliance; both directions)
//   bonus <turn> <Name> <amount>       bonus production points (the .ppt file)
//   unit <Nation> <design> <col,row> <strength> <experience> <entry turn> <transport|-> "Name"
//   (entry turn 0: on the map at the start; -1: placed by the player on deployment
//    hexes; above 0: arrives on that turn)
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "sample/map_model.h"

namespace sample {

struct ScenarioSide {
  std::string name;
  int maxCore = 20, maxAux = 20;
  int prestige = 0, pool = 0, interval = 0;
  int airTransports = 0, navalTransports = 0;
};

struct ScenarioNation {
  int nation = 0;
  int side = 0;
  double production = 0;
};

struct ScenarioUnit {
  std::string name;
  Hex hex;
  int strength = 10, entrenchment = 0, side = 0, nation = 0, equipment = 0;
  int experience = 0, entryTurn = 0, transport = 0;
  int line = 0;  // line of the script, for messages
};

struct Scenario {
  std::string file;  // base name of the scenario files
  std::string title;
  std::vector<std::string> description;
  std::string mapBase;
  int type = 1;  // 1 a map scenario, 2 the world of sectors
  std::string weather = "clear", ground = "dry", zone = "moderate", politics = "false";
  int turns = 10, day = 1, month = 1, year = 1940;
  double daysPerTurn = 7, multiplier = 1;
  std::vector<ScenarioSide> sides;      // sides 1 .. SideCount (index 0 is side 1)
  std::vector<ScenarioNation> nations;  // nations in play
  std::vector<ScenarioUnit> units;
  std::vector<std::vector<int>>
      attitudes;  // NationCount x NationCount, 1-based rows and columns less 1
  struct Bonus {
    int turn, nation;
    double amount;
  };
  std::vector<Bonus> bonuses;
  // Items of the surprise file of the first turn (1 surprises every side but side 1,
  // -1 ends the list); empty: no file.
  std::vector<int> surprise;

  int SideCount() const { return static_cast<int>(sides.size()); }
  int SideOf(int nation) const;  // 0 when not in play
};

// Reads a scenario script; throws std::runtime_error naming the line of an error.
Scenario ReadScenarioScript(const std::filesystem::path& file, const std::string& baseName);
Scenario ReadScenarioScriptText(const std::string& text, const std::string& name,
                                const std::string& baseName);

// Checks the scenario against its map: units on hexes they can stand on, stacks within
// the stacking limit, every unit's type fielded by its nation. Throws with the list of
// problems.
void CheckScenario(const Scenario& scenario, const SampleMap& map);

// Writes <file>.scn, <file>.txt, <file>.oob, <file>.pol, (when there are bonuses)
// <file>.ppt and (when it has a surprise) <file>.spr into the scenario folder.
void WriteScenario(const std::filesystem::path& scenarioFolder, const Scenario& scenario);

}  // namespace sample
