// Regrouping beside own artillery, the unit that can reach a hex, and the census of a
// division.

#include <gtest/gtest.h>

#include "game/opponent/tests/decisions_fixture.h"

namespace game {
namespace {

using namespace testing;

class Regrouping : public DecisionsTest {};

// Gives the unit an organic transport of the rate and mode (its other form).
void GiveTransport(int u, int rate, int mode) {
  Fld(u, UnitField::OrganicTransport) = 1;
  for (int k = 1; k <= 30; ++k)
    UnitTransport(u, k) = UnitData(u, FieldNumber(UnitField::EquipmentCopyFirst) - 1 + k);
  UnitTransport(u, TransportField::Class) = kClassGroundTransport;
  UnitTransport(u, TransportField::MoveRate) = static_cast<int16_t>(rate);
  UnitTransport(u, TransportField::MoveMode) = static_cast<int16_t>(mode);
}

const std::vector<std::string> kOpenMap(7, std::string(14, '.'));

TEST_F(Regrouping, AUnitWithoutMoveRateIsLeftAlone) {
  DecisionWorld(kOpenMap);
  const int u = Unit(1, kClassInfantry, {2, 3}, kLeg, 0);
  CurUnit = static_cast<int16_t>(u);
  int16_t col = 55, row = 66;
  FindRegroupHex(col, row);
  EXPECT_EQ(Hex(col, row), Hex(55, 66));
  EXPECT_EQ(Fld(u, UnitField::Moved), kNotMoved);
}

TEST_F(Regrouping, AUnitBesideArtilleryThatMovedIsFinished) {
  DecisionWorld(kOpenMap);
  const int gun = Unit(1, kClassArtillery, {5, 3}, kLeg, 2);
  Fld(gun, UnitField::Moved) = kMovedThisTurn;
  Unit(3, kClassInfantry, {10, 3}, kLeg, 3);
  const int u = Unit(1, kClassInfantry, {4, 3}, kLeg, 4);
  CurUnit = static_cast<int16_t>(u);
  int16_t col = 0, row = 0;
  FindRegroupHex(col, row);
  EXPECT_EQ(Fld(u, UnitField::Moved), kMovedNoGoal);
  EXPECT_EQ(HexOf(u), Hex(4, 3));
}

TEST_F(Regrouping, WithoutAnEnemyNearTheArtilleryNothingMoves) {
  DecisionWorld(kOpenMap);
  const int gun = Unit(1, kClassArtillery, {6, 3}, kLeg, 2);
  Fld(gun, UnitField::Moved) = kMovedThisTurn;
  RailPoints(1) = 5;
  const int u = Unit(1, kClassInfantry, {2, 3}, kLeg, 4);
  CurUnit = static_cast<int16_t>(u);
  int16_t col = 0, row = 0;
  FindRegroupHex(col, row);
  EXPECT_EQ(Hex(col, row), Hex(-1, -1));
  EXPECT_EQ(HexOf(u), Hex(2, 3));
  EXPECT_EQ(Fld(u, UnitField::Moved), kNotMoved);
}

TEST_F(Regrouping, AUnitMovesBesideTheArtilleryOnTheEnemySide) {
  DecisionWorld(kOpenMap);
  const int gun = Unit(1, kClassArtillery, {6, 3}, kLeg, 2);
  Fld(gun, UnitField::Moved) = kMovedThisTurn;
  Unit(3, kClassInfantry, {12, 3}, kLeg, 3);
  const int u = Unit(1, kClassInfantry, {2, 3}, kLeg, 5);
  CurUnit = static_cast<int16_t>(u);
  int16_t col = 0, row = 0;
  FindRegroupHex(col, row);
  ASSERT_GE(col, 0);
  EXPECT_EQ(HexDistance(col, row, 6, 3), 1);
  EXPECT_LE(HexDistance(col, row, 12, 3), 6) << "the side of the gun toward the enemy";
  EXPECT_EQ(HexOf(u), Hex(col, row));
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(Regrouping, ADamagedUnitAlreadyInPlaceSpendsTheReservesAndKeepsWhatIsLeft) {
  DecisionWorld(kOpenMap);
  // The gun stands under an infantry unit, so the unit beside it is not finished at
  // once; the hexes beside both are held by own units.
  const int gun = Unit(1, kClassArtillery, {5, 3}, kLeg, 2, kTargetSoft, 5);
  Fld(gun, UnitField::Moved) = kMovedThisTurn;
  Unit(1, kClassInfantry, {5, 3}, kLeg, 2, kTargetSoft, 5);
  const int u = Unit(1, kClassInfantry, {4, 3}, kLeg, 1, kTargetSoft, 6);
  for (int d = 1; d <= 6; ++d) {
    Hex h = Step({4, 3}, d);
    if (HexDistance(h.first, h.second, 5, 3) == 1) Unit(1, kClassInfantry, h, kLeg, 0);
  }
  Unit(3, kClassInfantry, {7, 3}, kLeg, 3);  // within the unit's reach + 2 of it
  Reserves(1) = 40;
  Prestige(1) = 7;
  CurUnit = static_cast<int16_t>(u);
  int16_t col = 0, row = 0;
  FindRegroupHex(col, row);
  EXPECT_EQ(Hex(col, row), Hex(4, 3));
  EXPECT_EQ(Prestige(1), 7) << "the added reserves leave the funds again";
  EXPECT_LT(Reserves(1), 40) << "replacements were bought from the reserves";
  EXPECT_EQ(HexOf(u), Hex(4, 3));
  EXPECT_NE(Fld(u, UnitField::Moved), kNotMoved) << "refitted, or done for the turn";
}

TEST_F(Regrouping, TheUnitThatNeedsItsWholeMoveIsPreferred) {
  DecisionWorld(kOpenMap);
  const int fast = Unit(1, kClassInfantry, {2, 3}, kLeg, 6);
  const int exact = Unit(1, kClassInfantry, {8, 3}, kLeg, 3);
  CurUnit = 0;
  int16_t found = -1;
  AIRegroupUnits(5, 3, found, 0);
  EXPECT_EQ(found, exact);
  EXPECT_NE(found, fast);
  EXPECT_EQ(CurUnit, 0);
}

TEST_F(Regrouping, RideOrWalkWhicheverReachesTheHex) {
  // A walker (foot 2, transport 6) four hexes off mounts; a rider (transport 12) one
  // hex off dismounts. Neither lies at its full rate less 0 to 9 from the hex, where
  // the first pass would take it as it is.
  for (const bool riding : {false, true}) {
    DecisionWorld(kOpenMap);
    const int u = Unit(1, kClassInfantry, {riding ? 4 : 1, 3}, kLeg, 2, kTargetSoft, 9);
    GiveTransport(u, riding ? 12 : 6, kTracked);
    if (riding) {
      int16_t m = static_cast<int16_t>(u);
      MountDismount(m);
    }
    Fld(u, UnitField::Moved) = kNotMoved;
    int16_t found = 0;
    AIRegroupUnits(5, 3, found, 0);
    EXPECT_EQ(found, u) << riding;
    EXPECT_EQ(Fld(u, UnitField::Mounted), riding ? 0 : 1) << riding;
  }
}

TEST_F(Regrouping, TheCensusOfADivision) {
  DecisionWorld(std::vector<std::string>(9, std::string(20, '.')));
  // A unit without a division leads itself and has no members.
  const int lone = Unit(1, kClassInfantry, {1, 1}, kLeg, 4);
  CurUnit = static_cast<int16_t>(lone);
  int16_t inReach = 9, meanCol = 0, meanRow = 0, members = 9, pick = 0;
  AIGroupMembers(static_cast<int16_t>(lone), inReach, meanCol, meanRow, members, pick);
  EXPECT_EQ(Fld(lone, UnitField::DivisionLeader), lone);
  EXPECT_EQ(members, 0);
  EXPECT_EQ(Hex(meanCol, meanRow), Hex(1, 1));

  const int lead = Unit(1, kClassArtillery, {4, 4}, kLeg, 2);
  Fld(lead, UnitField::DivisionLeader) = static_cast<int16_t>(lead);
  auto member = [&](int cls, Hex h, int nation = 1) {
    const int m = Unit(nation, cls, h, kLeg, 4);
    Fld(m, UnitField::DivisionLeader) = static_cast<int16_t>(lead);
    return m;
  };
  const int near = member(kClassInfantry, {6, 4});
  const int moved = member(kClassTank, {5, 4});
  Fld(moved, UnitField::Moved) = kMovedThisTurn;
  member(kClassInfantry, {18, 4});  // beyond the reach of 12
  member(kClassFortification, {4, 5});
  member(kClassInfantry, {3, 4}, 2);  // another nation
  CurUnit = static_cast<int16_t>(lead);
  pick = 0;
  AIGroupMembers(static_cast<int16_t>(lead), inReach, meanCol, meanRow, members, pick);
  EXPECT_EQ(members, 3);
  EXPECT_EQ(inReach, 2);
  EXPECT_EQ(LastAnswer, 1);
  EXPECT_EQ(pick, near);
  EXPECT_EQ(Hex(meanCol, meanRow), Hex((4 + 6 + 5 + 18) / 4, 4));
  // A recon member in reach takes the lead of the next move.
  const int recon = member(kClassRecon, {3, 3});
  pick = 0;
  AIGroupMembers(static_cast<int16_t>(lead), inReach, meanCol, meanRow, members, pick);
  EXPECT_EQ(pick, recon);
  // The short census of the G key counts the same.
  int16_t formed = 0, c = 0, r = 0;
  AIGroupMembers(static_cast<int16_t>(lead), formed, c, r);
  EXPECT_EQ(formed, 3);
}

}  // namespace
}  // namespace game
