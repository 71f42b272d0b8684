#pragma once
// The campaign file (\scenario\<name>.cam): a text of items, the first unused, then
// one entry of eight items per scenario of the campaign: the scenario's name without
// extension, the next scenario after a major victory, after a minor victory and after
// a loss ("LOSS" ends the campaign), the turn limit of a major victory and the
// prestige added for each of the three results.

#include <string>
#include <string_view>

namespace platform::files {
class TextInput;
}

namespace game {

struct CampaignRecord {
  std::string scenario;
  std::string next[3];  // after a major victory, a minor victory, a loss
  int turnLimit = 0;
  double prestige[3] = {0, 0, 0};
};

// Reads entries from the start of the file until the entry of scenarioFile (the
// entry's name followed by ".scn", case counting). False when the file ends first or
// cuts that entry short.
bool FindCampaignRecord(platform::files::TextInput& in, std::string_view scenarioFile, CampaignRecord& record);

}  // namespace game
