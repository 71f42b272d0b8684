/*
 * Turns a settings file into the scenario's global variables in two stages. Parse collects the
 * items into a local Settings; ReadScenarioSettings checks that and only then assigns the globals,
 * so a refused file leaves the previous scenario's values standing. ScenarioOrderOfBattleFile runs
 * the same Parse but keeps just one name and touches no global. Start_Scenario finds the path
 * first, then reads the settings, and its type rules may afterwards override the weather rules and
 * politics set here.
 */
#include "game/setup/scenario_settings.h"

#include <optional>

#include "game/setup/scenario_state.h"
#include "game/world/game_state.h"
#include "game/world/options_state.h"
#include "platform/basic/strings.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

namespace {

// What a settings file says; applied only once the whole file has been read.
struct Settings {
  std::string map, strategic, oob;
  std::string weather, ground, zone, politics;
  int16_t type = 1;
  // Optional, so that an item absent from the file can be told from one that is present but empty
  // or zero.
  std::optional<std::string> set;
  std::optional<int16_t> hex_scale;
};

Settings Parse(files::TextInput& in) {
  Settings s;
  s.map = in.ReadItem();
  s.strategic = in.ReadItem();
  s.oob = in.ReadItem();
  in.Skip();
  s.weather = in.ReadItem();
  in.Skip();
  s.ground = in.ReadItem();
  in.Skip();
  s.zone = in.ReadItem();
  in.Skip();
  s.politics = in.ReadItem();
  in.Skip();
  s.type = in.ReadInt();
  // The thirteen required items end here: three names, then five pairs of a skipped key and its
  // value.
  if (in.Eof()) return s;
  s.set = in.ReadItem();
  if (in.Eof()) return s;
  const std::string key = in.ReadItem();
  // A last key without a number after it is ignored, not treated as a short file.
  if (basic::EqualsNoCase(key, "hex_scale") && !in.Eof()) s.hex_scale = in.ReadInt();
  return s;
}

// A name from the file as one path component; an empty name stays empty.
}  // namespace

std::string SafeOrEmpty(const std::string& name) { return name.empty() ? name : files::SafeName(name); }

std::string ReplaceExtension(std::string_view name, std::string_view extension) {
  // Drops three characters and keeps the dot, so "painted.scn" with "txt" gives "painted.txt";
  // pass the extension without a dot.
  return basic::Left(name, basic::Len(name) - 3) + std::string(extension);
}

std::string FindScenarioSettingsFile(std::string_view file) {
  const std::string name = files::SafeName(file);
  std::string path = ScenarioFolder + name;
  if (files::Exists(path)) return path;
  path = "\\scenario\\kwlq\\" + name;
  if (files::Exists(path)) return path;
  return "";
}

std::string ScenarioOrderOfBattleFile(std::string_view file) {
  const std::string path = FindScenarioSettingsFile(file);
  files::TextInput in;
  if (path.empty() || !in.Open(path)) return "";
  try {
    const Settings s = Parse(in);
    return s.oob.size() < 4 ? std::string() : files::SafeName(s.oob);
  } catch (const files::FileFormatError&) {
    return "";
  }
}

bool ReadScenarioSettings(std::string_view path, std::string& error) {
  files::TextInput in;
  if (!in.Open(path)) {
    error = std::string(path) + " not found.";
    return false;
  }
  Settings s;
  try {
    s = Parse(in);
  } catch (const files::EndOfFile&) {
    error = "The scenario file " + std::string(path) + " ends before its thirteen settings.";
    return false;
  } catch (const files::FileFormatError& e) {
    error = "The scenario file " + std::string(path) + " is damaged: " + e.what();
    return false;
  }
  // The strategic picture is not checked, as it may be empty.
  if (s.map.size() < 4 || s.oob.size() < 4) {
    error = "The scenario file " + std::string(path) + " names no map or order of battle.";
    return false;
  }
  MapFileName = files::SafeName(s.map);
  StrategicMapFile = SafeOrEmpty(s.strategic);
  OobFile = files::SafeName(s.oob);
  if (s.weather == "clear") CurWeather = 0;
  if (s.weather == "overcast") CurWeather = 1;
  if (s.weather == "rain") CurWeather = 2;
  if (s.weather == "snow") CurWeather = 3;
  if (s.ground == "dry") GroundCondition = 0;
  if (s.ground == "muddy") GroundCondition = 1;
  if (s.ground == "frozen") GroundCondition = 2;
  if (s.zone == "desert") WeatherZone = 0;
  if (s.zone == "moderate") WeatherZone = 1;
  if (s.zone == "arctic") WeatherZone = 2;
  if (s.zone == "tropical") WeatherZone = 3;
  // WeatherZone keeps its earlier value here.
  if (s.zone == "variable") WeatherRules = 1;
  PoliticsOn = s.politics == "true" ? -1 : 0;
  ScenarioType = s.type;
  DataSetFolder = s.set ? SafeOrEmpty(*s.set) : std::string("default");
  if (s.hex_scale) HexScale = *s.hex_scale;
  // Without a hex_scale item the earlier scale stays, but a zero from either source becomes 1.
  if (HexScale == 0) HexScale = 1;
  return true;
}

}  // namespace game
