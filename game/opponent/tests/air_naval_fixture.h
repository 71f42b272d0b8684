#pragma once
// A small battlefield for the computer's air and naval phases: the combat test world
// (a 10 x 10 map of clear land, nation 1 on side 1 at war with nation 2 on side 2,
// nation 3 neutral) with the move tables, a computer turn of nation 1 running, and
// helpers for aircraft, ships, airfields, ports and objectives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/tests/combat_fixture.h"
#include "game/commands/orders.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/movement_globals.h"
#include "game/world/tests/movement_fixture.h"
#include "game/world/threat_tests.h"
#include "platform/headless/session.h"

namespace game::testing {

class AirNavalTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    MakeMoveTables();
    SideIsAI.Redim(basic::Dim(0, SideCount));
    SideIsAI(1) = 1;
    TacticalAI.Redim(basic::Dim(0, NationCount));
    StrategicAI.Redim(basic::Dim(0, NationCount));
    NationProduction.Redim(basic::Dim(0, NationCount));
    NationHome.Redim(basic::Dim(0, NationCount));
    for (int n = 1; n <= NationCount; ++n) {
      NationAI(n) = n == 1 ? 1 : 0;
      TacticalAI(n) = n == 1 ? 1 : 0;
      NationHome(n) = static_cast<int16_t>(n);
    }
    AirfieldCount = 0;
    AirfieldTable.Redim(basic::Dim(0, 0), basic::Dim(0, 3));
    OwnAirfieldList.Redim(basic::Dim(0, 0));
    OwnAirfieldList(0) = 0;
    AlliedCarrierList.Redim(basic::Dim(0, 0));
    OwnObjList.Redim(basic::Dim(0, 0));
    TargetObjList.Redim(basic::Dim(0, 0));
    OwnObjCount = TargetObjCount = 0;
    AIClassTotals2.Redim(basic::Dim(0, ClassMax));
    NavalTransportInUse.Redim(basic::Dim(0, SideCount));
    NavalTransportAvailable.Redim(basic::Dim(0, SideCount));
    AITurnRunning = -1;
    AIPhaseCode = 0;
    AIStance = 0;
    SideAIPhasesDone = 0;
    DebugLevel = 0;
    MoveCostMapMode = 0;
    MoveBlockingUnit = 0;
    AITargetUnit = 0;
    SupplyRule = 0;
    NewUnitPlacement = 0;
    TurnNumber = 3;
    CurNation = 1;
    CurSide = 1;
    CurUnit = 0;
  }

  // An aircraft of the nation and class at the hex: fuel 10, move rate 6.
  static int Aircraft(int nation, int cls, int col, int row, int strength = 10) {
    const int u = Unit(nation, cls, col, row, strength, kLayerAir);
    F(u, UnitField::MoveRate) = 6;
    F(u, UnitField::Spotted) = 1;
    return u;
  }
  // A ship of the nation and class at the hex: target type naval, naval move mode,
  // move rate 4.
  static int Ship(int nation, int cls, int col, int row, int strength = 10) {
    const int u = Unit(nation, cls, col, row, strength);
    F(u, UnitField::TargetType) = kTargetNaval;
    F(u, UnitField::MoveMode) = kMoveModeNaval;
    F(u, UnitField::MoveRate) = 4;
    F(u, UnitField::Spotted) = 1;
    return u;
  }

  // An airfield of the side at the hex (terrain 6), in the own list when of side 1.
  static int Airfield(int col, int row, int side) {
    HexLayers(col, row, 0) = kTerrainAirfield;
    const int a = ++AirfieldCount;
    AirfieldTable.RedimPreserve(basic::Dim(0, a), basic::Dim(0, 3));
    AirfieldTable(a, AirfieldField::Side) = static_cast<int16_t>(side);
    AirfieldTable(a, AirfieldField::Col) = static_cast<int16_t>(col);
    AirfieldTable(a, AirfieldField::Row) = static_cast<int16_t>(row);
    AirfieldTable(a, AirfieldField::Kind) = kAirfieldFromMap;
    if (side == CurSide) {
      const int n = OwnAirfieldList(0) + 1;
      OwnAirfieldList.RedimPreserve(basic::Dim(0, n));
      OwnAirfieldList(0) = static_cast<int16_t>(n);
      OwnAirfieldList(n) = static_cast<int16_t>(a);
    }
    return a;
  }

  // An objective at the hex owned by the nation, listed as own (side 1) or target.
  static int Objective(int col, int row, int owner, int feature = 1) {
    const int o = ++ObjectiveCount;
    Objectives.RedimPreserve(basic::Dim(0, o), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
    Objectives(o, ObjectiveField::Col) = static_cast<int16_t>(col);
    Objectives(o, ObjectiveField::Row) = static_cast<int16_t>(row);
    Objectives(o, ObjectiveField::OwnerNation) = static_cast<int16_t>(owner);
    Objectives(o, ObjectiveField::OwnerSide) = static_cast<int16_t>(SideOfNation(owner));
    Objectives(o, ObjectiveField::HomeNation) = static_cast<int16_t>(owner);
    Objectives(o, ObjectiveField::TurnsHeld) = 5;
    HexOwner(col, row, 0) = static_cast<uint8_t>(owner);
    HexOwner(col, row, 1) = static_cast<uint8_t>(feature);
    const bool own = SideOfNation(owner) == CurSide;
    auto& list = own ? OwnObjList : TargetObjList;
    int16_t& count = own ? OwnObjCount : TargetObjCount;
    ++count;
    list.RedimPreserve(basic::Dim(0, count));
    list(count) = static_cast<int16_t>(o);
    return o;
  }

  // Draws water: every hex of the columns from c0 to c1 is sea.
  static void SeaColumns(int c0, int c1) {
    for (int c = c0; c <= c1; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = kTerrainSea;
  }

  static void Landmasses() {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        HexLandmass(c, r) = HexLayers(c, r, 0) == kTerrainSea ? 1 : 2;
  }

  // Hex of a unit, for messages.
  static std::string At(int u) {
    return "unit " + std::to_string(u) + " at (" + std::to_string(F(u, UnitField::Col)) + "," +
           std::to_string(F(u, UnitField::Row)) + ")";
  }

  platform::headless::Session session_;
};

}  // namespace game::testing
