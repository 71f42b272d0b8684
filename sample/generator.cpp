#include "sample/generator.h"

#include "sample/installation_files.h"
#include "sample/map_builder.h"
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
  }
}

}  // namespace sample
