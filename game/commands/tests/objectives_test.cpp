// Objective control at scenario start and the bonus prestige of the .ppt file.

#include <gtest/gtest.h>

#include "game/commands/objectives.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/world/airfields.h"
#include "platform/files/file_numbers.h"

namespace game {
namespace {

using namespace testing;

class BonusPrestige : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FreshInstallFolder();
    OrdersMap({"..."});
    ScenarioFile = "Europe.scn";
    for (int n = 1; n <= NationCount; ++n) Prestige(n) = 1000;
  }
  void Write(const std::string& text) { WriteFile(root_ / "scenario" / "Europe.ppt", text); }
  std::filesystem::path root_;
};

TEST_F(BonusPrestige, FirstMatchingEntryOfTheSideAndTurnOnly) {
  // Nations 1 and 2 are side 1, nation 3 side 2, nation 4 neutral.
  Write("\"Bonus\"\r\n5,2,50\r\n5,1,100\r\n5,3,-20.5\r\n6,1,7\r\n");
  const struct {
    int turn, side;
    int32_t p1, p2, p3;
  } cases[] = {
      {5, 1, 1000, 1050, 1000},  // duplicate turn 5 entries of side 1: only the first
      {5, 2, 1000, 1000, 980},   // side 2's entry on its own turn start (-20.5 rounds to even)
      {6, 1, 1007, 1000, 1000},
      {4, 1, 1000, 1000, 1000},
  };
  for (const auto& c : cases) {
    for (int n = 1; n <= NationCount; ++n) Prestige(n) = 1000;
    TurnNumber = static_cast<int16_t>(c.turn);
    CurSide = static_cast<int16_t>(c.side);
    Check_Bonus_Prestige();
    EXPECT_EQ(Prestige(1), c.p1) << c.turn << "/" << c.side;
    EXPECT_EQ(Prestige(2), c.p2) << c.turn << "/" << c.side;
    EXPECT_EQ(Prestige(3), c.p3) << c.turn << "/" << c.side;
  }
}

TEST_F(BonusPrestige, NationNumbersRoundToEvenAndOutsideNationsNameNobody) {
  Write("header,1,1.5,10,1,2.5,20,1,99,30,1,-3,40");
  TurnNumber = 1;
  CurSide = 1;
  Check_Bonus_Prestige();  // 1.5 -> nation 2
  EXPECT_EQ(Prestige(2), 1010);
  EXPECT_EQ(Prestige(1), 1000);
  Write("header,1,2.5,20,1,99,30");
  Prestige(2) = 1000;
  Check_Bonus_Prestige();  // 2.5 -> nation 2
  EXPECT_EQ(Prestige(2), 1020);
  Write("header,1,99,30,1,-3,40,1,70000,5");
  Check_Bonus_Prestige();  // no nation 99, -3 or 70000: nothing, and no failure
  EXPECT_EQ(Prestige(2), 1020);
}

TEST_F(BonusPrestige, MissingFilesShortFilesAndEntriesCutShortGrantNothing) {
  TurnNumber = 1;
  CurSide = 1;
  Check_Bonus_Prestige();
  for (const char* text : {"", "header", "header,1", "header,1,1", "\"header"}) {
    Write(text);
    Check_Bonus_Prestige();
  }
  EXPECT_EQ(Prestige(1), 1000);
}

TEST(Objectives, CaptureLiberationAndAirfieldsAtScenarioStart) {
  OrdersMap({"..a..", ".....", "....."});
  // Nation 4 (neutral, side 3) holds an airfield objective that a nation-1 unit occupies;
  // nation 3 holds nation 2's home objective occupied by a nation-1 unit.
  ObjectiveCount = 3;
  Objectives.Redim(basic::Dim(0, 3), basic::Dim(0, 5));
  const int objectives[3][6] = {{2, 0, 4, 3, 4, 0}, {1, 1, 3, 2, 2, 0}, {3, 2, 2, 1, 2, 0}};
  for (int i = 1; i <= 3; ++i)
    for (int f = 0; f <= 5; ++f) Objectives(i, f) = static_cast<int16_t>(objectives[i - 1][f]);
  BuildAirfieldTable();
  AddUnit(1, kClassInfantry, 2, 0);
  AddUnit(1, kClassInfantry, 1, 1);
  AddUnit(2, kClassInfantry, 3, 2);  // allied with the owner: nothing changes
  AtWar(1, 4) = AtWar(4, 1) = 0;
  CurSide = 0;
  CheckObjectives();
  EXPECT_EQ(Objectives(1, ObjectiveField::OwnerNation), 1);
  EXPECT_EQ(Objectives(1, ObjectiveField::OwnerSide), 1);
  EXPECT_EQ(AtWar(1, 4), 1);  // war declared before the capture
  EXPECT_EQ(HexOwner(2, 0, 0), 1);
  EXPECT_EQ(AirfieldTable(1, 0), 1);
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerNation), 2);  // returned to its home nation, not the liberator's
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerSide), 1);
  EXPECT_EQ(Objectives(3, ObjectiveField::OwnerNation), 2);
}

TEST(Objectives, AUnitOnTheObjectiveOfANationItsOwnIsAtTruceWithTakesNothing) {
  // A nation-1 unit stands on nation 4's objective after a peace: while the truce runs
  // the objective stays nation 4's and no war is declared; the turn after it ends, the
  // unit takes it.
  OrdersMap({"..a..", ".....", "....."});
  ObjectiveCount = 1;
  Objectives.Redim(basic::Dim(0, 1), basic::Dim(0, 5));
  const int objective[6] = {2, 0, 4, 3, 4, 0};
  for (int f = 0; f <= 5; ++f) Objectives(1, f) = static_cast<int16_t>(objective[f]);
  HexOwner(2, 0, 0) = 4;
  BuildAirfieldTable();
  AddUnit(1, kClassInfantry, 2, 0);
  AtWar(1, 4) = AtWar(4, 1) = 0;
  TruceTurn(1, 4) = TruceTurn(4, 1) = 20;
  CurSide = 0;
  for (const int turn : {5, 20, 21}) {
    TurnNumber = static_cast<int16_t>(turn);
    CheckObjectives();
    const bool truce = turn <= 20;
    EXPECT_EQ(AtWar(1, 4), truce ? 0 : 1) << "turn " << turn;
    EXPECT_EQ(Objectives(1, ObjectiveField::OwnerNation), truce ? 4 : 1) << "turn " << turn;
    EXPECT_EQ(HexOwner(2, 0, 0), truce ? 4 : 1) << "turn " << turn;
  }
}

}  // namespace
}  // namespace game
