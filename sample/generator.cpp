#include "sample/generator.h"

#include "sample/installation_files.h"
#include "sample/map_builder.h"
#include "sample/output_files.h"
#include "sample/northern_map.h"
#include "sample/rule_tables.h"
#include "sample/scenario_files.h"
#include "sample/set_files.h"
#include "sample/world_scenario.h"

namespace sample {

std::filesystem::path DefaultInputsFolder() {
  return TRZ_SAMPLE_INPUTS;
}

namespace {

// Finishes the map, reads the scenario script and checks it against the map, then
// writes both into the scenario folder.
void WriteMapAndScenario(const std::filesystem::path& install, SampleMap& map,
                         const std::filesystem::path& script, const std::string& baseName) {
  FinishMap(map);
  const Scenario scenario = ReadScenarioScript(script, baseName);
  CheckScenario(scenario, map);
  map.Write(install / "scenario", scenario.mapBase);
  WriteScenario(install / "scenario", scenario);
}

}  // namespace

void WriteDuelScenario(const std::filesystem::path& install, const std::filesystem::path& inputs) {
  SampleMap map = ReadMapScript(inputs / "duel_map.txt");
  WriteMapAndScenario(install, map, inputs / "duel_scenario.txt", "duel");
}

void WriteNorthernScenario(const std::filesystem::path& install,
                           const std::filesystem::path& inputs) {
  SampleMap map = BuildNorthernMap(inputs / "northern_map.txt");
  WriteMapAndScenario(install, map, inputs / "northern_scenario.txt", "northern");
}

void WriteCampaign(const std::filesystem::path& install) {
  // The campaign of the two map scenarios: the Border Duel, then the Northern Front
  // whatever the duel's result (a duel in which neither side breaks through is a loss
  // for both). A campaign file holds no entry for its last scenario, whose end is the
  // campaign's. Items: unused; then per scenario its name, the next scenario after a
  // major victory, a minor victory and a loss, the last turn of a major victory and the
  // prestige of each result.
  TextFile cam(install / "scenario" / kCampaignFileName);
  cam.Line("1");
  cam.Line("duel,northern,northern,northern,6,200,100,50");
  cam.Save();
}

void GenerateInstallation(const std::filesystem::path& install, const std::filesystem::path& inputs,
                          const GeneratorOptions& options) {
  MakeInstallationFolders(install);
  WriteRuleTables(install);
  WriteEquipmentSet(install);
  WriteOptions(install);
  WriteTooltips(install);
  WriteDocuments(install);
  if (options.scenarios) {
    WriteDuelScenario(install, inputs);
    WriteNorthernScenario(install, inputs);
    WriteWorldScenario(install, inputs);
    WriteCampaign(install);
  }
}

}  // namespace sample
