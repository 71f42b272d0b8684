// The computer opponent's hold marks never turn a unit that has moved into one free to
// move: a unit that moved keeps its moved mark when a phase marks its units done, and a
// unit held after it spent move points is not freed again, whichever phase writes or
// frees the mark.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/opponent/ai_searches.h"
#include "game/opponent/tests/decisions_fixture.h"
#include "game/world/airfields.h"

namespace game {
namespace {

using namespace testing;

class HoldMarks : public DecisionsTest {};

const std::vector<std::string> kLandStrip = {"~~~~~~~~~~~~", "............", "~~~~~~~~~~~~"};
const std::vector<std::string> kLand = {"............", "............", "............",
                                        "............"};
const std::vector<std::string> kOpenSea = {"~~~~~~~~~~~", "~~~~~~~~~~~", "~~~~~~~~~~~",
                                           "~~~~~~~~~~~", "~~~~~~~~~~~", "~~~~~~~~~~~",
                                           "~~~~~~~~~~~", "~~~~~~~~~~~", "~~~~~~~~~~~"};

// One own airfield at the hex, in the table and in the side's list.
void OwnAirfieldAt(Hex h) {
  AirfieldCount = 1;
  AirfieldTable.Redim(basic::Dim(0, 1), basic::Dim(0, 3));
  AirfieldTable(1, AirfieldField::Col) = static_cast<int16_t>(h.first);
  AirfieldTable(1, AirfieldField::Row) = static_cast<int16_t>(h.second);
  AirfieldTable(1, AirfieldField::Side) = 1;
  BuildOwnAirfieldList();
}

struct Situation {
  const char* what;
  std::vector<std::string> map;
  // Builds the situation and returns the unit that moved (or was held after moving).
  std::function<int()> build;
  // The phase, search or mover that marks or frees it.
  std::function<void(int unit)> act;
  // The unit's moved field afterwards: -1 the one it had.
  int after = -1;
};

// Each situation: a unit that has spent move points this turn (moved, or held after it
// moved part of its way) meets a phase that writes a hold mark over its units or frees
// the units it holds. It keeps the field it had, stays where it was, and a move ordered
// afterwards takes it no farther than the points it has left.
TEST_F(HoldMarks, AUnitThatMovedKeepsItsMarkAndGoesNoFartherThanItsPointsLeft) {
  const std::vector<Situation> situations = {
      {"a division member blocked on its way to its leader after moving part of the way",
       kLandStrip,
       [] {
         const int leader = Unit(1, kClassInfantry, {6, 1});
         Fld(leader, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
         // Full stacks of the nation on the only way to the leader.
         for (int c = 2; c <= 5; ++c) Unit(1, kClassInfantry, {c, 1}, kLeg, 4, kTargetSoft, 15);
         const int u = Unit(1, kClassInfantry, {1, 1}, kLeg, 6);
         Fld(u, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
         Fld(u, UnitField::MovesUsed) = 2;
         return u;
       },
       [](int u) {
         AIPosture = 3;
         ReGroupDivPhase(Fld(u, UnitField::DivisionLeader));
       },
       // Done for the turn by the blocked move, and not freed again.
       kMovedNoGoal},
      {"a unit beside artillery that has moved, looking for its regrouping hex", kLand,
       [] {
         const int gun = Unit(1, kClassArtillery, {5, 1});
         Fld(gun, UnitField::Moved) = kMovedThisTurn;
         const int u = Unit(1, kClassInfantry, {4, 1}, kLeg, 6);
         Fld(u, UnitField::Moved) = kMovedThisTurn;
         Fld(u, UnitField::MovesUsed) = 2;
         return u;
       },
       [](int u) {
         CurUnit = static_cast<int16_t>(u);
         int16_t col = 0, row = 0;
         FindRegroupHex(col, row);
       }},
      {"a ship that sailed into open sea, choosing a hex beside it", kOpenSea,
       [] {
         const int u = Unit(1, kClassLtCapitalShip, {5, 4}, kNaval, 8, kTargetNaval);
         Fld(u, UnitField::Moved) = kMovedThisTurn;
         Fld(u, UnitField::MovesUsed) = 3;
         return u;
       },
       [](int u) {
         CurUnit = static_cast<int16_t>(u);
         AdjacentHexChoice();
       }},
      {"a fighter done without a goal after it flew, found as cover", kLand,
       [] {
         ScenarioType = 0;
         OwnAirfieldAt({1, 1});
         const int u = Unit(1, kClassFighter, {4, 1}, kAir, 6, kTargetAir);
         Fld(u, UnitField::Moved) = kMovedNoGoal;
         Fld(u, UnitField::MovesUsed) = 4;
         return u;
       },
       [](int) {
         int fighter = 0;
         FindFriendlyAirNear(1, 1, 0, fighter);
       }},
      {"a unit held as unable to move after moving part of the way, sent to a far target",
       kLandStrip,
       [] {
         const int u = Unit(1, kClassInfantry, {1, 1}, kLeg, 6);
         Fld(u, UnitField::Moved) = kMovedCannotMove;
         Fld(u, UnitField::MovesUsed) = 2;
         return u;
       },
       [](int u) {
         int16_t mover = static_cast<int16_t>(u);
         MoveUnitToTarget(mover, 11, 1);
       }},
      {"an aircraft that flew and was held at its carrier, at the end of the air strikes", kLand,
       [] {
         const int u = Unit(1, kClassFighter, {4, 1}, kAir, 6, kTargetAir);
         Fld(u, UnitField::Moved) = kMovedHeldAtCarrier;
         Fld(u, UnitField::MovesUsed) = 3;
         return u;
       },
       [](int) { AIAirStrikes(); }},
  };
  for (const Situation& s : situations) {
    SCOPED_TRACE(s.what);
    DecisionWorld(s.map);
    const int u = s.build();
    const int moved = Fld(u, UnitField::Moved);
    const int used = Fld(u, UnitField::MovesUsed);
    const Hex from = HexOf(u);
    s.act(u);
    EXPECT_EQ(Fld(u, UnitField::Moved), s.after < 0 ? moved : s.after) << "the unit keeps its mark";
    EXPECT_EQ(HexOf(u), from);
    // A move ordered now, as a later phase orders it.
    const int left = Fld(u, UnitField::MoveRate) - used;
    CurUnit = static_cast<int16_t>(u);
    MoveCostMapMode = 0;
    AIMoveUnitTo(u, MapMaxCol, from.second);
    EXPECT_LE(HexDistance(from.first, from.second, HexOf(u).first, HexOf(u).second), left);
    EXPECT_LE(Fld(u, UnitField::MovesUsed), Fld(u, UnitField::MoveRate));
    EXPECT_EQ(StackProblems(), "");
  }
}

// The same phases still free a unit they hold that has spent no move points.
TEST_F(HoldMarks, AHeldUnitThatSpentNoPointsIsFreed) {
  struct Case {
    const char* what;
    int mark;
    std::function<void(int unit)> act;
  };
  const std::vector<Case> cases = {
      {"sent to a far target", kMovedCannotMove,
       [](int u) {
         int16_t mover = static_cast<int16_t>(u);
         MoveUnitToTarget(mover, 11, 1);
       }},
      {"at the end of the air strikes", kMovedHeldAtCarrier, [](int) { AIAirStrikes(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DecisionWorld(kLandStrip);
    const int u = Unit(1, kClassInfantry, {1, 1}, kLeg, 6);
    Fld(u, UnitField::Moved) = static_cast<int16_t>(c.mark);
    c.act(u);
    EXPECT_EQ(Fld(u, UnitField::Moved), kNotMoved);
  }
}

}  // namespace
}  // namespace game
