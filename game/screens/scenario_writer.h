#pragma once
// The scenario writer: the running game written out as a new scenario, a settings
// file <name>.scn and an order of battle <name>.oob in the installation folder's
// scenario folder, in the text layout the scenario loaders read.

#include <string>

namespace game {

// Writes the two files of the scenario named name. The name goes through
// files::SafeName before it becomes part of a path. Both files are written whole
// under temporary names first and only then replace the files of that name, so a
// failure keeps an older scenario of the name intact. In scenario type 0 the core and
// auxiliary units are recounted first. Units aboard transports and carriers are
// written standing (see scenario_writer_units.h). Returns false, with a message and
// nothing written, when the name is empty, the game cannot be written as an order of
// battle, or a file cannot be written.
bool CreateScn(const std::string& name);

// The program paths of a scenario's settings and order-of-battle files for a typed
// name ("\scenario\<safe name>.scn" and ".oob"); "" for an empty name.
std::string NewScenarioPath(const std::string& name, const char* extension);

// The texts of the two files, exactly as CreateScn writes them. The order of battle is
// "" when the game holds what it cannot carry (a carried unit with no hex to stand
// on); error then says why.
std::string ScenarioSettingsText(const std::string& name);
std::string OrderOfBattleText(std::string* error = nullptr);

}  // namespace game
