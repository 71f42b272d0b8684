#include "game/setup/scenario_start.h"

#include <string>

#include "game/commands/waiting_command.h"
#include "game/setup/game_discard.h"
#include "game/setup/loading_messages.h"
#include "game/setup/map_loading.h"
#include "game/setup/new_game.h"
#include "game/setup/options_file.h"
#include "game/setup/order_of_battle.h"
#include "game/setup/scenario_settings.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

namespace {

// The scenario file's name without its extension ("painted.scn" -> "painted").
std::string NameWithoutExtension(std::string_view file) {
  const std::string name = files::FileNamePart(file);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The scenario's name, which the window's caption, the turn banner, the turn line and
// its saved games show: the first item of its description file or, for a scenario
// without one (none, or an empty one, as a map painted in the editor gets), its file's
// own name. Never the name of the game played before.
void ReadDescription(std::string_view file) {
  ScenarioDescription.clear();
  const std::string path = ScenarioFolder + files::SafeName(ReplaceExtension(file, "txt"));
  files::TextInput in;
  if (files::Exists(path) && in.Open(path)) {
    try {
      if (!in.Eof()) ScenarioDescription = in.ReadItem();
    } catch (const files::FileFormatError&) {
    }
  }
  if (ScenarioDescription.empty()) ScenarioDescription = NameWithoutExtension(file);
  ShowScenarioCaption();
}

void ForceTypeOptions() {
  if (ScenarioType == 0) {
    Partisans = 0;
    PrestigeProduction = 0;
    if (SupplyRule == 3) SupplyRule = 2;
    if (WeatherRules == 1) WeatherRules = 2;
    AiWar = 0;
    PoliticsOn = 0;
  } else if (ScenarioType != 2) {
    PrestigeProduction = 1;
    WeatherRules = 1;
  }
}

// The world of sectors: the order of battle, the world's tables and window (0, 0).
bool StartWorld(std::string& error) {
  // The world always produces by objectives; the reserves of the order of battle are
  // then kept per nation, as its tables are.
  PrestigeProduction = 1;
  DiscardWorldTables();
  if (!load_ob(error) || !LoadWorldDimensionsChecked(error)) return false;
  SectorCol = 0;
  SectorRow = 0;
  SectorColSaved = 0;
  SectorRowSaved = 0;
  if (!LoadMapSectorChecked(error)) return false;
  // The view's bars page from window to window at their ends.
  if (SectorCount > 1) ScrollState = -1;
  SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  return true;
}

bool Fail(const StateBeforeLoad& before, const std::string& message) {
  before.Refuse(message);
  return false;
}

}  // namespace

bool Start_Scenario(std::string_view file, const GameOptions* rules) {
  const StateBeforeLoad before;
  ResetForNewGame();
  if (rules != nullptr) PutGameOptions(*rules);
  TurnNumber = 0;
  ScenarioFile = std::string(file);
  ReadDescription(file);
  const std::string path = FindScenarioSettingsFile(file);
  if (path.empty()) {
    ShowMessageBox("File Not found");
    return false;
  }
  std::string error;
  if (!ReadScenarioSettings(path, error)) return Fail(before, error);
  // The world is the one scenario of the world type, and its saved games are known by its
  // file's name: a game of the world type under another name, or the world's file of
  // another type, would play on and be refused by the load of every save of it.
  if ((ScenarioType == 2) != (ScenarioFile == kWorldScenarioFile))
    return Fail(before,
                "The scenario " + ScenarioFile + " cannot be played: " +
                    (ScenarioType == 2
                         ? "only " + std::string(kWorldScenarioFile) + " is a world of sectors."
                         : "it is not of the world type (Scenarion type 2)."));
  WorldSize world;
  if (ScenarioType == 2) {
    // The world's sizes are known before the order of battle, whose units stand in
    // world coordinates.
    if (!ReadWorldDescription(world, error)) return Fail(before, error);
    ApplyWorldSize(world);
  }
  ShowLoadingMessage("Loading Map Data");
  SectorCount = 1;
  // Built step by step: GCC 12 warns falsely (-Wrestrict) about "literal" + string.
  std::string nations = "\\";
  nations += files::SafeName(DataSetFolder.empty() ? "default" : DataSetFolder);
  nations += "\\nations\\nations.txt";
  if (!files::Exists(nations)) return Fail(before, nations + " not found.");
  LoadNations(DataSetFolder);
  if (NationCount == 0)
    return Fail(before, "The equipment set " + DataSetFolder + " has no nations.");
  ScenarioBytes.Redim(basic::Dim(0, NationCount));
  ForceTypeOptions();
  if (ScenarioType == 2) {
    if (!StartWorld(error)) return Fail(before, error);
  } else if (!load_map(error) || !load_ob(error)) {
    return Fail(before, error);
  }
  ShowLoadingMessage("Loading Unit Data");
  ShowLoadingMessage("Building Map Tables");
  BuildHexPixelTable();
  // A map's load made its weather and supply maps empty with its other tables; the world's
  // window makes no supply map of its own.
  if (ScenarioType == 2) SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
  BombFile();
  ShowLoadingMessage("Creating Bomb Damage File");
  if (!load_nMod(error)) return Fail(before, error);
  BuildOwnAirfieldList();
  BuildAlliedCarrierList();
  if (SectorCount == 1) ObjectiveTable();
  ObjectiveSupplyFlag.Redim(basic::Dim(0, ObjectiveCount));
  HideLoadingMessage();
  TurnNumber = 0;
  // The first side is to move, with its acting nation (not the last nation the
  // transport records were read for).
  SetSideToMove(1);
  FinishWaitingCommand(WaitingKind::Purchase);
  return true;
}

void BombFile() {
  if (!OpenFreshBombFile()) ShowMessageBox(std::string(kBombPath) + " cannot be created.");
}

void ObjectiveTable() {
  basic::Array<int16_t> city_value(basic::Dim(0, NationCount));
  auto add_city = [&](int nation, int col, int row) {
    const int terrain = HexLayers(col, row, 0);
    if ((terrain == kTerrainCity || terrain == kTerrainPort) && city_value.InBounds(nation))
      city_value(nation) = static_cast<int16_t>(city_value(nation) + HexOwner(col, row, 1));
  };
  if (MapVersion >= 545) {
    for (int k = 1; k <= ObjectiveCount; ++k) {
      const int side = SideOfNation(Objectives(k, ObjectiveField::OwnerNation));
      if (SideObjectiveCount.InBounds(side)) ++SideObjectiveCount(side);
      Objectives(k, ObjectiveField::OwnerSide) = static_cast<int16_t>(side);
      const int home_of = Objectives(k, ObjectiveField::HomeNation);
      const int col = Objectives(k, ObjectiveField::Col), row = Objectives(k, ObjectiveField::Row);
      if (OnMap(col, row) && NationHome.InBounds(home_of)) add_city(NationHome(home_of), col, row);
    }
    BuildAirfieldTable();
  } else {
    int objectives = 0, airfields = 0;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        if (HexOwner(c, r, 1) != 0) ++objectives;
        if (HexLayers(c, r, 0) == kTerrainAirfield) ++airfields;
      }
    ObjectiveCount = static_cast<int16_t>(objectives);
    Objectives.Redim(basic::Dim(0, objectives), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
    SideObjectiveCount.Redim(basic::Dim(0, SideCount));
    int k = 0;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        if (HexOwner(c, r, 1) == 0) continue;
        ++k;
        const int owner = HexOwner(c, r, 0);
        const int side = SideOfNation(owner);
        Objectives(k, ObjectiveField::Col) = static_cast<int16_t>(c);
        Objectives(k, ObjectiveField::Row) = static_cast<int16_t>(r);
        Objectives(k, ObjectiveField::OwnerNation) = static_cast<int16_t>(owner);
        Objectives(k, ObjectiveField::OwnerSide) = static_cast<int16_t>(side);
        Objectives(k, ObjectiveField::HomeNation) = static_cast<int16_t>(owner);
        Objectives(k, ObjectiveField::TurnsHeld) = 3;
        if (SideObjectiveCount.InBounds(side)) ++SideObjectiveCount(side);
        add_city(owner, c, r);
      }
    // The airfield rows follow the same column-by-column order.
    BuildAirfieldTable();
    AirfieldCount = static_cast<int16_t>(airfields);
  }
  if (ScenarioType != 2 && PrestigeProduction == 1) {
    for (int n = 1; n <= NationCount; ++n) {
      const int home = NationHome.InBounds(n) ? NationHome(n) : n;
      const int c = city_value.InBounds(home) ? city_value(home) : 0;
      if (c > 0) ProductionRate(n) = ProductionRate(n) / static_cast<float>(c);
    }
  }
}

void PlaceDueUnits() {
  SideIsAI(0) = 1;
  for (int u = 1; u <= UnitCount; ++u) {
    // A unit due on the map, or one that waits for a deployment the computer does not make.
    if ((UnitData(u, UnitField::MapPresence) < kOnMap && !UnitWaitsForDeployment(u)) ||
        UnitData(u, UnitField::EntryTurn) > TurnNumber)
      continue;
    const int side = UnitData(u, UnitField::Side);
    if (!SideIsComputer(side)) continue;
    if (UnitData(u, UnitField::EntryTurn) == -1) UnitData(u, UnitField::EntryTurn) = 0;
    PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
  }
}

void PurgeNations() {
  if (ObjectiveCount > 0 && NationCount >= 1) {
    for (int n = 1; n <= NationCount; ++n) {
      const int home = NationHome.InBounds(n) ? NationHome(n) : n;
      bool in_play = false;
      for (int k = 0; k <= ObjectiveCount && !in_play; ++k)
        in_play = Objectives(k, ObjectiveField::OwnerNation) == home || Objectives(k, ObjectiveField::HomeNation) == home;
      for (int u = 1; u <= UnitCount && !in_play; ++u) in_play = UnitData(u, UnitField::Nation) == n;
      if (!in_play) NationSide(n) = 0;
    }
  }
  SortNationNames();
}

}  // namespace game
