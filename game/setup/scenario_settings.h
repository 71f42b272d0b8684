#pragma once
// The scenario settings file (.scn): the scenario's map, strategic-map picture and
// order of battle, its opening weather, ground, climate zone, politics, scenario type
// and equipment set. Items are read in order:
//   map file, strategic-map picture, order of battle,
//   key, "clear" | "overcast" | "rain" | "snow",
//   key, "dry" | "muddy" | "frozen",
//   key, "desert" | "moderate" | "arctic" | "tropical" | "variable",
//   key, "true" or anything else (politics),
//   key, scenario type (0 converted older rules, 1 normal, 2 world of sectors),
//   [equipment-set folder [, "hex_scale", number]]
// Keys are not examined; value words are compared exactly.

#include <string>
#include <string_view>

namespace game {

// Reads a settings file into the scenario variables (MapFileName, StrategicMapFile,
// OobFile, CurWeather, GroundCondition, WeatherZone, WeatherRules for "variable",
// PoliticsOn, ScenarioType, DataSetFolder, HexScale). A word that matches no value
// leaves its variable unchanged. File names go through files::SafeName. Returns
// false, with a message naming the file in error, when the file is shorter than the
// thirteen required items or malformed; nothing is changed then.
bool ReadScenarioSettings(std::string_view path, std::string& error);

// The program path of a scenario file: the settings file in ScenarioFolder, else in
// "\scenario\kwlq\"; "" when it is in neither.
std::string FindScenarioSettingsFile(std::string_view file);

// The order-of-battle file that the scenario's settings file names (made safe for a
// path), read without changing any scenario variable; "" when the settings file is
// missing, malformed or names none.
std::string ScenarioOrderOfBattleFile(std::string_view file);
// A file or folder name from a scenario or saved game made safe for a path with
// files::SafeName; an empty name (none given) stays empty.
std::string SafeOrEmpty(const std::string& name);

// The scenario file's name with its last three characters replaced (the description
// ".txt", the political modifiers ".pol", the hex-name files of a map).
std::string ReplaceExtension(std::string_view name, std::string_view extension);

}  // namespace game
