#pragma once
// A drawn map with the globals the turn rules read set to a known state: four nations
// (1 and 2 allied on side 1, 3 on side 2 at war with them, 4 neutral), every nation its
// own home, objective production, a fresh installation folder with the bomb file open.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/commands/question_window.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/rules/calendar.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/turn_rules.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/world_objectives.h"
#include "platform/files/paths.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game::testing {

inline void ResetRulesGlobals() {
  const basic::Dim n(0, NationCount), s(0, SideCount);
  ScenarioType = 1;
  TurnNumber = 1;
  CurSide = 1;
  CurNation = 1;
  ScenarioFolder = "\\scenario\\";
  ScenarioFile = "test.scn";
  MapFileName = "test.map";
  HistoryLogPath.clear();
  SoundEffects = 1;
  AiSetting = 1.0f;
  FuelPercentage = 50;
  DisbandOption = 1;
  SupplyRule = 0;
  PrestigeProduction = 1;
  Partisans = 0;
  LendLease = 0;
  NavalAirRules = 0;
  NavalTransport = 0;
  AvgProduction = 0;
  SectorCol = SectorRow = 0;
  SectorWidth = SectorHeight = 0;
  UprisingEqp = GenericEqp2 = BuildEqp4 = 0;
  ClassMax = 17;
  NationHome.Redim(n);
  for (int k = 1; k <= NationCount; ++k) NationHome(k) = static_cast<int16_t>(k);
  PoliticalStatus.Redim(n);
  ProductionRate.Redim(n);
  for (int k = 0; k <= NationCount; ++k) ProductionRate(k) = 1.0f;
  NationProduction.Redim(n);
  NationAI.Redim(n);
  StrategicAI.Redim(n);
  PoliticalAI.Redim(n);
  Reserves.Redim(n);
  AirBudget.Redim(n);
  NavalBudget.Redim(n);
  NationAggrieved.Redim(n);
  NationRefund.Redim(n, basic::Dim(0, 1));
  ResearchSpending.Redim(n);
  ResearchPurchases.Redim(n);
  ResearchLevel.Redim(n, basic::Dim(0, ClassMax), basic::Dim(0, 30));
  ClassPermission.Redim(n, basic::Dim(0, ClassMax));
  NationalMod.Redim(n, n);
  TruceTurn.Redim(n, n);
  SideIsAI.Redim(s);
  SidePrestige.Redim(s);
  PrestigeInterval.Redim(s);
  PrestigePool.Redim(s);
  SideObjectiveCount.Redim(s);
  TechTable.Redim(basic::Dim(0, ClassMax), basic::Dim(0, 14));
  AirfieldCount = 0;
  ObjectiveCount = 0;
  Objectives.Redim(basic::Dim(0, 0), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  NewsKind = 0;
  DialogMode = 0;
  // A world game leaves the main window paging sectors when its scroll bars move.
  ScrollState = 0;
}

// A drawn map in a fresh installation folder with the bomb file open and the rule
// globals reset.
inline std::filesystem::path RulesMap(const std::vector<std::string>& rows) {
  const auto root = FreshInstallFolder();
  ClearMessageBoxHistory();
  OrdersMap(rows);
  ResetRulesGlobals();
  OpenFreshBombFile();
  return root;
}

// An objective of the owner at a hex (its terrain, feature and owner set on the map).
inline int AddObjective(int col, int row, int owner, int feature, int terrain, int home = 0, int turnsHeld = 3) {
  const int k = ObjectiveCount + 1;
  Objectives.RedimPreserve(basic::Dim(0, k), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  ObjectiveCount = static_cast<int16_t>(k);
  Objectives(k, ObjectiveField::Col) = static_cast<int16_t>(col);
  Objectives(k, ObjectiveField::Row) = static_cast<int16_t>(row);
  Objectives(k, ObjectiveField::OwnerNation) = static_cast<int16_t>(owner);
  Objectives(k, ObjectiveField::OwnerSide) = static_cast<int16_t>(SideOfNation(owner));
  Objectives(k, ObjectiveField::HomeNation) = static_cast<int16_t>(home == 0 ? owner : home);
  Objectives(k, ObjectiveField::TurnsHeld) = static_cast<int16_t>(turnsHeld);
  HexLayers(col, row, 0) = static_cast<uint8_t>(terrain);
  HexOwner(col, row, 0) = static_cast<uint8_t>(owner);
  HexOwner(col, row, 1) = static_cast<uint8_t>(feature);
  return k;
}

// The loaded map written as the scenario's map file (header and the seven hex layers,
// column fastest), as the map editor writes it.
inline void WriteMapFile(const std::filesystem::path& root) {
  std::string b = "Version ";
  auto i16 = [&](int v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  i16(545);
  i16(MapMaxCol);
  i16(MapMaxRow);
  for (int layer = 0; layer <= 6; ++layer)
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int c = 0; c <= MapMaxCol; ++c) b.push_back(static_cast<char>(HexLayers(c, r, layer)));
  WriteFile(root / "scenario" / "test.map", b);
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace game::testing
