#include "sample/generator.h"

#include "sample/installation_files.h"
#include "sample/map_builder.h"
#include "sample/northern_map.h"
#include "sample/rule_tables.h"
#include "sample/scenario_files.h"
#include "sample/set_files.h"

namespace sample {

std::filesystem::path DefaultInputsFolder() {
  return TRZ_SAMPLE_INPUTS;
}

void WriteDuelScenario(const std::filesystem::path& install, const std::filesystem::path& inputs) {
  SampleMap map = ReadMapScript(inputs / "duel_map.txt");
  FinishMap(map);
  const Scenario scenario = ReadScenarioScript(inputs / "duel_scenario.txt", "duel");
  CheckScenario(scenario, map);
  map.Write(install / "scenario", scenario.mapBase);
  WriteScenario(install / "scenario", scenario);
}

void WriteNorthernScenario(const std::filesystem::path& install,
                           const std::filesystem::path& inputs) {
  SampleMap map = BuildNorthernMap(inputs / "northern_map.txt");
  FinishMap(map);
  const Scenario scenario = ReadScenarioScript(inputs / "northern_scenario.txt", "northern");
  CheckScenario(scenario, map);
  map.Write(install / "scenario", scenario.mapBase);
  WriteScenario(install / "scenario", scenario);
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
  }
}

}  // namespace sample
