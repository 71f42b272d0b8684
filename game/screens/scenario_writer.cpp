// The scenario writer: the settings file and the order of battle of a new scenario
// made from the running game.

#include "game/screens/scenario_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/screens/scenario_writer_units.h"
#include "game/setup/order_of_battle.h"
#include "game/setup/scenario_state.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/files/paths.h"
#include "platform/ui/message_box.h"

namespace game {

namespace basic = platform::basic;
namespace files = platform::files;
namespace fs = std::filesystem;
using basic::CStr;

namespace {

constexpr const char* kCR = "\r";
constexpr const char* kCRLF = "\r\n";
constexpr const char* kScenarioDir = "\\scenario\\";
constexpr int kNationsPerSideLine = 6;

template <typename T>
int32_t At(const basic::Array<T>& a, int i) {
  return a.InBounds(i) ? static_cast<int32_t>(a(i)) : 0;
}

const char* Word(int code, std::initializer_list<const char*> words) {
  if (code < 0 || code >= static_cast<int>(words.size())) return "";
  return *(words.begin() + code);
}

// The nation numbers in play on side k, in number order.
std::vector<int> NationsOfSide(int k) {
  std::vector<int> out;
  for (int n = 1; n <= NationCount; ++n)
    if (At(NationSide, n) == k) out.push_back(n);
  return out;
}

std::string UnitLine(int u, const WrittenUnit& w) {
  const auto f = [&](UnitField k) { return CStr(static_cast<int>(UnitData(u, k))); };
  std::string line = w.name + "," + CStr(w.col) + "," + CStr(w.row) + "," + CStr(w.strength);
  for (UnitField k : {UnitField::Entrenchment, UnitField::Side, UnitField::Nation,
                      UnitField::Equipment, UnitField::Experience, UnitField::EntryTurn})
    line += "," + f(k);
  line += "," + CStr(w.transport) + "," + CStr(w.carriedByType);
  return line;
}

// A name item of the settings file; an empty one is written as a quoted empty item,
// since an empty line is no item for the loader.
std::string NameLine(const std::string& name) { return name.empty() ? "\"\"" : name; }

std::string NationsAvailableLine(int k) {
  std::vector<int> list = NationsOfSide(k);
  // The loader reads six numbers per side: a seventh nation and later ones stay
  // listed with their side on their nation lines.
  list.resize(kNationsPerSideLine, 0);
  std::string line;
  for (int i = 0; i < kNationsPerSideLine; ++i)
    line += (i ? "," : "") + CStr(list[static_cast<size_t>(i)]);
  return line;
}

// The production item of a nation line. Under production rules a scenario start
// turns the item into a rate per point of the home cities and ports, so the writer
// gives back the figure the rate was made from.
float ProductionItem(int n) {
  float rate = ProductionRate.InBounds(n) ? ProductionRate(n) : 0.0f;
  if (ScenarioType == 2 || PrestigeProduction != 1) return rate;
  const int home = NationHome.InBounds(n) ? NationHome(n) : n;
  int value = 0;
  for (int k = 1; k <= ObjectiveCount; ++k) {
    const int home_of = Objectives(k, ObjectiveField::HomeNation);
    const int col = Objectives(k, ObjectiveField::Col), row = Objectives(k, ObjectiveField::Row);
    if (!OnMap(col, row) || !NationHome.InBounds(home_of) || NationHome(home_of) != home) continue;
    const int terrain = HexLayers(col, row, 0);
    if (terrain == kTerrainCity || terrain == kTerrainPort)
      value = static_cast<int16_t>(value + HexOwner(col, row, 1));
  }
  return value > 0 ? rate * static_cast<float>(value) : rate;
}

bool WriteWhole(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::string NewScenarioPath(const std::string& name, const char* extension) {
  if (basic::Trim(name).empty()) return "";
  return std::string(kScenarioDir) + files::SafeName(name + extension);
}

std::string ScenarioSettingsText(const std::string& name) {
  std::string t;
  t += NameLine(MapFileName) + kCR;
  t += NameLine(StrategicMapFile) + kCR;
  t += files::SafeName(name + ".oob") + kCR;
  if (WeatherRules == 1) {
    t += std::string("weather,clear") + kCR;
    t += std::string("ground conditions,dry") + kCR;
    t += std::string("weather zone, variable") + kCR;
  } else {
    t += std::string("weather,") + Word(CurWeather, {"clear", "overcast", "rain", "snow"}) + kCR;
    t += std::string("ground condition,") + Word(GroundCondition, {"dry", "muddy", "frozen"}) + kCR;
    t += std::string("weather zone,") +
         Word(WeatherZone, {"desert", "moderate", "arctic", "tropical"}) + kCR;
  }
  t += std::string(PoliticsOn == -1 ? "Politics,true" : "Politics,false") + kCR;
  t += "Scenarion type," + CStr(static_cast<int>(ScenarioType)) + kCR;
  t += NameLine(DataSetFolder);
  return t;
}

std::string OrderOfBattleText(std::string* error) {
  std::vector<WrittenUnit> units;
  std::string refused;
  if (!PlanWrittenUnits(units, refused)) {
    if (error) *error = refused;
    return "";
  }
  std::string t;
  const auto line = [&](const std::string& text, const char* end) { t += text + end; };
  const auto side = [](int s, const char* what) { return "* Side " + CStr(s) + what; };
  line("* Movement sequences or sides", kCR);
  line(CStr(static_cast<int>(SideCount)), kCRLF);
  line("* sequence/side names", kCR);
  for (int s = 1; s <= SideCount; ++s) {
    // An empty line is no item for the loader: a side keeps a name.
    std::string n = ItemText(SideName.InBounds(s) ? SideName(s) : "");
    if (basic::Trim(n).empty()) n = "Side " + CStr(s);
    line(n, kCR);
  }
  line("* Total number of nations in the scenario", kCR);
  std::vector<int> listed;
  for (int n = 1; n <= NationCount; ++n)
    if (At(NationSide, n) != 0) listed.push_back(n);
  line(CStr(static_cast<int>(listed.size())), kCR);
  line("* Nation Number-Nation name-production-move sequence-strength tile-id number", kCR);
  for (int n : listed) {
    // The third item is what the loader takes as the nation's production multiplier.
    line(CStr(n) + "," + ItemText(NationName(n)) + "," + CStr(ProductionItem(n)) + "," +
             CStr(At(NationSide, n)) + "," + CStr(At(NationTileRow, n) + 1),
         kCR);
  }
  line("* number of starting units in scenario", kCR);
  line(CStr(static_cast<int>(UnitCount)), kCRLF);
  line(
      "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of "
      "entry-trans1-trans2",
      kCR);
  for (int u = 1; u <= UnitCount; ++u) line(UnitLine(u, units[static_cast<size_t>(u)]), kCRLF);
  line("* Side 1 Nations Available", kCRLF);
  line(NationsAvailableLine(1), kCR);
  line("* Side 2 Nations Available", kCRLF);
  line(NationsAvailableLine(2), kCR);
  line("* 6 unknown bytes", kCRLF);
  line("0,0,0,0,0,0", kCRLF);
  for (int s = 1; s <= SideCount; ++s) {
    line(side(s, " max Core units"), kCRLF);
    line(CStr(At(MaxCoreUnits, s)), kCRLF);
    line(side(s, " max Aux units"), kCRLF);
    line(CStr(At(MaxAuxUnits, s)), kCRLF);
  }
  line("* Scenario Turns", kCRLF);
  line(CStr(static_cast<int>(ScenarioTurns)), kCRLF);
  line("* Day Month Year", kCRLF);
  // The new scenario starts on the day the game has reached.
  line(CStr(static_cast<int>(GameDay)) + "," + CStr(static_cast<int>(GameMonth)) + "," +
           CStr(static_cast<int>(GameYear)),
       kCRLF);
  line("* unknown byte", kCRLF);
  line("0", kCRLF);
  line("* Days per turn", kCRLF);
  line(CStr(DaysPerTurn), kCRLF);
  for (int s = 1; s <= SideCount; ++s) {
    line(side(s, " prestige pool"), kCRLF);
    line(CStr(At(PrestigePool, s)), kCR);
  }
  for (int s = 1; s <= SideCount; ++s) {
    line(side(s, " prestige interval"), kCRLF);
    line(CStr(At(PrestigeInterval, s)), kCRLF);
  }
  line("* number of core and aux units starting on map for side 1 and side 2 (old stuff)", kCR);
  if (ScenarioType == 0) {
    CountCoreAuxUnits();
    line(CStr(At(CoreUsed, 1)) + "," + CStr(At(CoreUsed, 2)) + "," + CStr(At(AuxUsed, 1)) + "," +
             CStr(At(AuxUsed, 2)),
         kCRLF);
  } else {
    line("0,0,0,0", kCRLF);
  }
  // The loader ends a per-side list at a value of -1, so funds of exactly -1 are
  // written as 0; negative transport counts load as 0 anyway.
  for (int s = 1; s <= SideCount; ++s) {
    line(side(s, " prestige"), kCRLF);
    const int32_t funds = At(SidePrestige, s);
    line(CStr(static_cast<long>(funds == -1 ? 0 : funds)), kCRLF);
  }
  for (int s = 1; s <= SideCount; ++s) {
    line(side(s, " Air transport available"), kCRLF);
    line(CStr(std::max(0, At(AirTransportAvailable, s))), kCRLF);
  }
  // A naval count of 0 would load as the side's rail points: a side with none left
  // says so with the loader's count for none.
  for (int s = 1; s <= SideCount; ++s) {
    line(side(s, " Naval transport available"), kCRLF);
    const int32_t naval = At(NavalTransportAvailable, s);
    line(CStr(naval > 0 ? naval : static_cast<int32_t>(kNoNavalTransports)), kCRLF);
  }
  line("* 8 unknown bytes", kCRLF);
  line("0,0,0,0,0,0,0,0", kCRLF);
  line("* first turn multiplier", kCR);
  t += CStr(ProductionRate.InBounds(0) ? ProductionRate(0) : 1.0f);
  return t;
}

bool CreateScn(const std::string& name) {
  const std::string scn = NewScenarioPath(name, ".scn");
  const std::string oob = NewScenarioPath(name, ".oob");
  if (scn.empty()) {
    platform::ui::MsgBox("Please type a name for the new scenario.", platform::ui::vbOKOnly,
                         "Trz3");
    return false;
  }
  // A world game's units stand in the sectors of the world, whose files and name only the
  // world's own scenario has: a copy under another name would start as a world and no
  // save of it would open.
  if (ScenarioType == 2) {
    platform::ui::MsgBox("The scenario " + files::SafeName(name) +
                             " was not written: a world of sectors cannot be saved as a new scenario.",
                         platform::ui::vbOKOnly, "Trz3");
    return false;
  }
  // What the order of battle cannot hold is refused before anything is written.
  std::string refused;
  const std::string battle = OrderOfBattleText(&refused);
  if (battle.empty()) {
    platform::ui::MsgBox("The scenario " + files::SafeName(name) + " was not written: " + refused,
                         platform::ui::vbOKOnly, "Trz3");
    return false;
  }
  const fs::path scn_path = files::Resolve(scn), oob_path = files::Resolve(oob);
  const fs::path scn_new = scn_path.string() + ".new", oob_new = oob_path.string() + ".new";
  std::error_code ec;
  fs::create_directories(scn_path.parent_path(), ec);
  const std::string settings = ScenarioSettingsText(name);
  bool ok = WriteWhole(scn_new, settings) && WriteWhole(oob_new, battle);
  // The old files step aside until both new ones are in place, and come back when
  // either cannot be put there.
  const fs::path targets[2] = {scn_path, oob_path}, made[2] = {scn_new, oob_new};
  bool moved_aside[2] = {false, false}, placed[2] = {false, false};
  for (int i = 0; ok && i < 2; ++i) {
    if (fs::exists(targets[i], ec)) {
      fs::rename(targets[i], targets[i].string() + ".old", ec);
      ok = !ec;
      moved_aside[i] = ok;
    }
    if (ok) {
      fs::rename(made[i], targets[i], ec);
      ok = !ec;
      placed[i] = ok;
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (!moved_aside[i]) continue;
    const fs::path old = targets[i].string() + ".old";
    if (ok) {
      fs::remove(old, ec);
    } else {
      if (placed[i]) fs::remove(targets[i], ec);
      fs::rename(old, targets[i], ec);
    }
  }
  if (!ok)
    for (int i = 0; i < 2; ++i)
      if (placed[i] && !moved_aside[i]) fs::remove(targets[i], ec);
  if (!ok) {
    fs::remove(scn_new, ec);
    fs::remove(oob_new, ec);
    platform::ui::MsgBox(
        "The scenario " + files::SafeName(name) + " could not be written to the scenario folder.",
        platform::ui::vbOKOnly, "Trz3");
  }
  return ok;
}

}  // namespace game
