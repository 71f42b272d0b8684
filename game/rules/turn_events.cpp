// The scenario's scripted events of the first turn: its surprise file, read when side 1
// starts turn 1.

#include "game/rules/strategic_rules.h"
#include "game/rules/turn_rules.h"
#include "game/world/game_state.h"
#include "game/world/unit_entry.h"
#include "game/world/unit_state.h"
#include "game/world/hex_stacks.h"
#include "platform/basic/strings.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace files = platform::files;

// Shots fired by the surprised side's units: the most a unit can fire in a turn.
constexpr int16_t kSurprisedShots = 6;

std::string SurpriseFilePath() {
  if (ScenarioFile.size() <= 3) return "";
  const std::string name = ScenarioFile.substr(0, ScenarioFile.size() - 3) + "spr";
  const std::string folder = ScenarioFolder.empty() ? "\\scenario\\" : ScenarioFolder;
  return folder + files::SafeName(name);
}

int CountSurpriseTriggers(files::TextInput& in) {
  int triggers = 0;
  // A malformed item ends the reading like the end of the file.
  try {
    while (!in.Eof()) {
      const std::string item = platform::basic::Trim(in.ReadItem());
      if (item == "-1") break;
      if (item == "1") ++triggers;
    }
  } catch (const files::FileFormatError&) {
  } catch (const files::FileError&) {
  }
  return triggers;
}

void ScenarioTurnEvents() {
  const std::string path = SurpriseFilePath();
  if (path.empty() || !files::Exists(path)) return;
  files::TextInput in;
  if (!in.Open(path)) return;
  const int triggers = CountSurpriseTriggers(in);
  in.Close();
  if (triggers == 0) return;
  // The surprise: during side 1's first turn every other side's unit counts as having
  // fired all its shots.
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) != 1 && !UnitYetToEnter(u))
      UnitData(u, UnitField::Fired) = kSurprisedShots;
}

}  // namespace game
