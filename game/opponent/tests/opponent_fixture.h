#pragma once
// A small world for the computer opponent's tests: a 9 x 9 map of clear land (drawn
// maps where the terrain matters), nations 1 and 2 on side 1, nation 3 on side 2 at
// war with them, nation 4 neutral on side 3; every global the searches read set anew.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/commands/question_window.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/tests/movement_fixture.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"

namespace game::testing {

using Hex = std::pair<int, int>;

// The neighbour of a hex in a direction (1 south-east .. 6 north-east).
inline Hex Step(Hex h, int dir, int times = 1) {
  for (int i = 0; i < times; ++i) HexStep(h.first, h.second, dir);
  return h;
}

// The centre hex of most cases, well inside the 9 x 9 map.
constexpr Hex kCentre{4, 4};
constexpr int kN = 5, kNE = 6, kSE = 1, kS = 2, kSW = 3, kNW = 4;

// A drawn map (see TerrainOf) and every global of the searches at its start value.
inline void DrawWorld(const std::vector<std::string>& rows) {
  MakeDrawnMap(rows);
  BuildLandMassIds();
  NationAI.Redim(basic::Dim(0, NationCount));
  NationHome.Redim(basic::Dim(0, NationCount));
  TacticalAI.Redim(basic::Dim(0, NationCount));
  ProductionRate.Redim(basic::Dim(0, NationCount));
  for (int n = 1; n <= NationCount; ++n) {
    NationAI(n) = 1;
    NationHome(n) = static_cast<int16_t>(n);
    TacticalAI(n) = 1;
    ProductionRate(n) = 1.0f;
  }
  ClassMax = 19;
  ClassAttackTable.Redim(basic::Dim(0, ClassMax), basic::Dim(0, ClassMax));
  for (int a = 0; a <= ClassMax; ++a)
    for (int b = 0; b <= ClassMax; ++b) ClassAttackTable(a, b) = 255;
  SideAirTransport(1, FieldNumber(TransportField::MaxFuel)) = 6;
  ObjectiveCount = 0;
  Objectives.Redim(basic::Dim(0, 0), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  OwnObjList.Redim(basic::Dim(0, 0));
  TargetObjList.Redim(basic::Dim(0, 0));
  OwnObjCount = TargetObjCount = 0;
  AirfieldCount = 0;
  AirfieldTable.Redim(basic::Dim(0, 0), basic::Dim(0, 3));
  OwnAirfieldList.Redim(basic::Dim(0, 0));
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 0));
  AIClassTotals3.Redim(basic::Dim(0, 0));
  ResetOptionsToDefaults();
  CurNation = 1;
  CurSide = 1;
  CurUnit = 0;
  TurnNumber = 3;
  LastAnswer = 0;
  AIStance = 0;
  AIPhaseCode = 0;
  NavalTransport = 0;
  NavalAirRules = 0;
  ScenarioType = 1;
  Partisans = 0;
  NewUnitPlacement = 0;
}

// A unit of the nation at the hex (surface unless air), class and move mode given,
// arrived, unmoved, fuel and ammunition full.
inline int PutUnit(int nation, int cls, Hex h, int mode = kLeg, int strength = 10, int layer = kLayerSurface) {
  const int u = AddMover(nation, h.first, h.second, mode, 4, 0, layer, strength);
  UnitData(u, UnitField::Class) = static_cast<int16_t>(cls);
  UnitData(u, UnitField::Ammo) = 10;
  return u;
}
inline int PutAircraft(int nation, int cls, Hex h, int strength = 10) {
  const int u = PutUnit(nation, cls, h, kAir, strength, kLayerAir);
  UnitData(u, UnitField::TargetType) = kTargetAir;
  return u;
}
inline int PutShip(int nation, int cls, Hex h, int strength = 10) {
  const int u = PutUnit(nation, cls, h, kNaval, strength);
  UnitData(u, UnitField::TargetType) = kTargetNaval;
  return u;
}

// An objective at the hex: feature (HexOwner layer 1), owner, home, turns held; it is
// put on the own list when its owner is on side 1, else on the target list.
inline int AddObjective(Hex h, int feature, int owner, int home = -1, int held = 5) {
  const int o = ++ObjectiveCount;
  Objectives.RedimPreserve(basic::Dim(0, o), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  Objectives(o, ObjectiveField::Col) = static_cast<int16_t>(h.first);
  Objectives(o, ObjectiveField::Row) = static_cast<int16_t>(h.second);
  Objectives(o, ObjectiveField::OwnerNation) = static_cast<int16_t>(owner);
  Objectives(o, ObjectiveField::OwnerSide) = static_cast<int16_t>(SideOfNation(owner));
  Objectives(o, ObjectiveField::HomeNation) = static_cast<int16_t>(home < 0 ? owner : home);
  Objectives(o, ObjectiveField::TurnsHeld) = static_cast<int16_t>(held);
  HexOwner(h.first, h.second, 0) = static_cast<uint8_t>(owner);
  HexOwner(h.first, h.second, 1) = static_cast<uint8_t>(feature);
  auto& list = SideOfNation(owner) == CurSide ? OwnObjList : TargetObjList;
  int16_t& count = SideOfNation(owner) == CurSide ? OwnObjCount : TargetObjCount;
  ++count;
  list.RedimPreserve(basic::Dim(0, count));
  list(count) = static_cast<int16_t>(o);
  return o;
}
inline void SetTerrain(Hex h, int terrain) { HexLayers(h.first, h.second, 0) = static_cast<uint8_t>(terrain); }
// An airfield row of the side at the hex (terrain 6), listed as own when side 1.
inline int AddAirfield(Hex h, int side) {
  SetTerrain(h, kTerrainAirfield);
  const int a = ++AirfieldCount;
  AirfieldTable.RedimPreserve(basic::Dim(0, a), basic::Dim(0, 3));
  AirfieldTable(a, AirfieldField::Side) = static_cast<int16_t>(side);
  AirfieldTable(a, AirfieldField::Col) = static_cast<int16_t>(h.first);
  AirfieldTable(a, AirfieldField::Row) = static_cast<int16_t>(h.second);
  if (side == CurSide) {
    const int n = (OwnAirfieldList.InBounds(0) ? OwnAirfieldList(0) : 0) + 1;
    OwnAirfieldList.RedimPreserve(basic::Dim(0, n));
    OwnAirfieldList(0) = static_cast<int16_t>(n);
    OwnAirfieldList(n) = static_cast<int16_t>(a);
  }
  return a;
}
inline void SetOwner(Hex h, int nation) { HexOwner(h.first, h.second, 0) = static_cast<uint8_t>(nation); }
inline int CostAt(Hex h) { return MoveCostMap(h.first, h.second); }

class OpponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshInstallFolder();
    platform::basic::SetSeedSource([] { return 777u; });
    platform::basic::Randomize(777u);
    DrawWorld(std::vector<std::string>(9, std::string(9, '.')));
  }
  void TearDown() override {
    CloseWorkFiles();
    platform::files::CloseAll();
    platform::basic::SetSeedSource({});
  }
};

// Prints a hex in failure messages.
inline std::string Name(Hex h) { return "(" + std::to_string(h.first) + "," + std::to_string(h.second) + ")"; }

}  // namespace game::testing
