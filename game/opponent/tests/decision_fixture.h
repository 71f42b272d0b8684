#pragma once
// A small battlefield for the computer opponent's attack and safety decisions: the
// combat fixture's 10 x 10 clear map and units (nation 1 on side 1, nation 2 on side
// 2 at war with it, nation 3 neutral), with the movement tables, full spotting for
// the side to move, every nation run by the computer, and the tables the decisions
// read set to a known state.

#include <gtest/gtest.h>

#include "game/combat/tests/combat_fixture.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/tests/movement_fixture.h"
#include "platform/headless/session.h"

namespace game::testing {

class DecisionTest : public CombatTest {
 public:
  void SetUp() override {
    CombatTest::SetUp();
    MakeMoveTables();
    SideIsAI.Redim(basic::Dim(0, SideCount));
    for (int n = 1; n <= NationCount; ++n) NationAI(n) = 1;
    NationHome.Redim(basic::Dim(0, NationCount));
    RailPoints.Redim(basic::Dim(0, NationCount));
    RailPointsUsed.Redim(basic::Dim(0, NationCount));
    ClassPermission.Redim(basic::Dim(0, NationCount), basic::Dim(0, kMaxClass));
    NavalTransportAvailable.Redim(basic::Dim(0, SideCount));
    NavalTransportInUse.Redim(basic::Dim(0, SideCount));
    AIClassTotals.Redim(basic::Dim(0, kMaxClass));
    AIClassTotals2.Redim(basic::Dim(0, kMaxClass));
    AIClassTotals3.Redim(basic::Dim(0, kMaxClass));
    OwnObjList.Redim(basic::Dim(0, 0));
    TargetObjList.Redim(basic::Dim(0, 0));
    OwnObjCount = TargetObjCount = 0;
    AirfieldCount = 0;
    AirfieldTable.Redim(basic::Dim(0, 0), basic::Dim(0, 3));
    OwnAirfieldList.Redim(basic::Dim(0, 0));
    SeeEverything();
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexOwner(c, r, 0) = 1;
    AIPhaseCode = 0;
    AIStance = 0;
    MoveCostMapMode = 0;
    MoveBlockingUnit = 0;
    AITargetUnit = 0;
    NewsKind = 0;
    RailMovementRule = 0;
    NewUnitPlacement = 0;
    UprisingEqp = 0;
    CostMapTargetCol = CostMapTargetRow = -1;
  }

  static void SeeEverything() {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        SpotMap(1, c, r) = 1;
        ZOCMap(0, c, r) = ZOCMap(1, c, r) = 0;
      }
  }

  // A ground unit that moves on the fixture's clear land.
  static int Ground(int nation, int cls, int col, int row, int strength = 10) {
    const int u = Unit(nation, cls, col, row, strength);
    UnitData(u, UnitField::MoveMode) = kLeg;
    UnitData(u, UnitField::MoveRate) = 3;
    UnitData(u, UnitField::EntryTurn) = 0;
    UnitData(u, UnitField::WeaponRange) = 1;
    return u;
  }
  static int Air(int nation, int cls, int col, int row, int strength = 10) {
    const int u = Unit(nation, cls, col, row, strength, kLayerAir);
    UnitData(u, UnitField::Fuel) = 40;
    UnitData(u, UnitField::MaxFuel) = 40;
    UnitData(u, UnitField::MoveRate) = 8;
    UnitData(u, UnitField::WeaponRange) = 1;
    return u;
  }
  // An airfield of side 1 at (1, 1), usable by the side to move.
  static void OwnAirfield() {
    HexLayers(1, 1, 0) = 6;
    BuildAirfieldTable();
    UpdateAirfieldSides();
    BuildOwnAirfieldList();
  }
  static int16_t& F(int u, UnitField f) { return UnitData(u, f); }
  static int Dist(int u, int v) {
    return HexDistance(F(u, UnitField::Col), F(u, UnitField::Row), F(v, UnitField::Col),
                       F(v, UnitField::Row));
  }
  static bool At(int u, int col, int row) {
    return F(u, UnitField::Col) == col && F(u, UnitField::Row) == row;
  }

 protected:
  platform::headless::Session session_;
};

}  // namespace game::testing
