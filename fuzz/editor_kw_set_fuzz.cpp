// The map editor's readers of a KW set: the input is split into the KW map, the KW
// scenario and the older equipment file; each is parsed, and a parsed scenario is
// converted into an order of battle with the names the equipment file gives.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "mapeditor/document/kw_scenario.h"
#include "mapeditor/document/kw_set_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = trz::fuzz::SplitInput(data, size, 3);
  std::string error;
  mapeditor::KWMap map;
  if (!mapeditor::ParseKWMap(parts[0], "fuzz.set", map, error) && error.empty()) __builtin_trap();
  error.clear();
  mapeditor::KWScenario scn;
  if (!mapeditor::ParseKWScenario(parts[1], "fuzz.scn", scn, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (scn.victoryHexes.size() > 20) __builtin_trap();
  std::vector<std::string> names;
  for (const auto& u : scn.units) {
    std::string name;
    if (!mapeditor::OlderEquipmentName(parts[2], u.type, name)) name.clear();
    names.push_back(name);
  }
  std::vector<mapeditor::OobNation> nations(4, {"Nation", 1});
  const std::string oob =
      mapeditor::OrderOfBattleText(scn, nations, names, mapeditor::UnitSides(scn));
  if (oob.empty()) __builtin_trap();
  return 0;
}
