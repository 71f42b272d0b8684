#pragma once
// A small world for the computer's unit decisions: the executor's drawn map (every hex
// owned by nation 1; nations 1 and 2 on side 1, nation 3 on side 2 at war with them,
// nation 4 neutral) with the searches' tables, the accounts and the per-turn marks the
// decisions read, all set anew; a headless session and a scratch installation folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/tests/executor_fixture.h"
#include "game/opponent/tests/opponent_fixture.h"
#include "game/view/main_window.h"
#include "game/world/work_files.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game::testing {

inline int16_t& Fld(int u, UnitField f) {
  return UnitData(u, f);
}

// The executor's map with every table the decisions read at its start value.
inline void DecisionWorld(const std::vector<std::string>& rows, int owner = 1) {
  ExecutorMap(rows, owner);
  BuildLandMassIds();
  NationAI.Redim(basic::Dim(0, NationCount));
  NationHome.Redim(basic::Dim(0, NationCount));
  TacticalAI.Redim(basic::Dim(0, NationCount));
  ProductionRate.Redim(basic::Dim(0, NationCount));
  Reserves.Redim(basic::Dim(0, NationCount));
  AirBudget.Redim(basic::Dim(0, NationCount));
  NavalBudget.Redim(basic::Dim(0, NationCount));
  PoliticalStatus.Redim(basic::Dim(0, NationCount));
  RailPoints.Redim(basic::Dim(0, NationCount));
  RailPointsUsed.Redim(basic::Dim(0, NationCount));
  NationRefund.Redim(basic::Dim(0, NationCount), basic::Dim(0, 1));
  TruceTurn.Redim(basic::Dim(0, NationCount), basic::Dim(0, NationCount));
  for (int n = 1; n <= NationCount; ++n) {
    NationAI(n) = 1;
    NationHome(n) = static_cast<int16_t>(n);
    TacticalAI(n) = 1;
    ProductionRate(n) = 1.0f;
  }
  SideIsAI.Redim(basic::Dim(0, SideCount));
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
  ClassMax = 19;
  // No nation has a purchase list: a purchase request stays as the decision left it.
  ClassPermission.Redim(basic::Dim(0, NationCount), basic::Dim(0, ClassMax));
  ClassAttackTable.Redim(basic::Dim(0, ClassMax), basic::Dim(0, ClassMax));
  for (int a = 0; a <= ClassMax; ++a)
    for (int b = 0; b <= ClassMax; ++b) ClassAttackTable(a, b) = 255;
  ObjectiveCount = 0;
  Objectives.Redim(basic::Dim(0, 0), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  OwnObjList.Redim(basic::Dim(0, 0));
  TargetObjList.Redim(basic::Dim(0, 0));
  OwnObjCount = TargetObjCount = 0;
  AirfieldCount = 0;
  AirfieldTable.Redim(basic::Dim(0, 0), basic::Dim(0, 3));
  OwnAirfieldList.Redim(basic::Dim(0, 0));
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 0));
  AIClassTotals2.Redim(basic::Dim(0, ClassMax));
  AIClassTotals3.Redim(basic::Dim(0, ClassMax));
  SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  UnitDone.Redim(basic::Dim(0, 0));
  TurnNumber = 3;
  AIStance = 0;
  ResetComputerOpponentState();
  DisbandOption = 2;
  ScenarioType = 1;
  Partisans = 0;
  SectorCol = SectorRow = 0;
  SectorWidth = SectorHeight = 0;
  SectorsAcross = SectorsDown = 0;
}

// A unit of the table's full width: class, move mode, rate and target type given;
// supplied, ammunition and fuel full.
inline int Unit(int nation, int cls, Hex h, int mode = kLeg, int rate = 4,
                int targetType = kTargetSoft, int strength = 10) {
  const int layer = mode == kAir ? kLayerAir : kLayerSurface;
  const int u = AddMover(nation, h.first, h.second, mode, rate, targetType, layer, strength);
  Fld(u, UnitField::Class) = static_cast<int16_t>(cls);
  Fld(u, UnitField::Ammo) = 10;
  Fld(u, UnitField::MaxAmmo) = 10;
  Fld(u, UnitField::MaxFuel) = 99;
  Fld(u, UnitField::SupplyState) = kSupplied;
  UnitDone.RedimPreserve(basic::Dim(0, UnitCount));
  return u;
}
inline Hex HexOf(int u) {
  return {Fld(u, UnitField::Col), Fld(u, UnitField::Row)};
}

class DecisionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshInstallFolder();
    platform::basic::SetSeedSource([] { return 777u; });
    platform::basic::Randomize(777u);
  }
  void TearDown() override {
    CloseWorkFiles();
    platform::files::CloseAll();
    platform::basic::SetSeedSource({});
  }
  platform::headless::Session session_{777};
};

}  // namespace game::testing
