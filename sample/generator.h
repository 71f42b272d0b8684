// The generator of the sample installation.
#pragma once

#include <filesystem>

namespace sample {

struct GeneratorOptions {
  bool scenarios = true;  // maps and scenarios
};

// Writes the data half of the installation into installFolder from the readable
// inputs in inputsFolder (map and scenario scripts): folders, rule tables, equipment
// set, options, tooltips, documents, maps and scenarios. The pictures, sounds and tile
// metadata come from sample::art::WriteArt (trz_sample runs both). Throws
// std::runtime_error on any failure.
void GenerateInstallation(const std::filesystem::path& installFolder,
                          const std::filesystem::path& inputsFolder,
                          const GeneratorOptions& options = {});

// The maps and scenarios alone.
void WriteDuelScenario(const std::filesystem::path& installFolder,
                       const std::filesystem::path& inputsFolder);
void WriteNorthernScenario(const std::filesystem::path& installFolder,
                           const std::filesystem::path& inputsFolder);

// The campaign of the sample (in the scenario folder): the Border Duel, then the
// Northern Front. Its saved game at the duel's turn 0 (sav\campaign.sav) is written by
// the game's own code (trz_sample_saves), once the installation stands.
inline constexpr const char* kCampaignFileName = "campaign.cam";
inline constexpr const char* kCampaignSaveName = "campaign.sav";
void WriteCampaign(const std::filesystem::path& installFolder);

// The folder of the inputs in the source tree.
std::filesystem::path DefaultInputsFolder();

}  // namespace sample
