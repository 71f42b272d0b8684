// The end of a side's turn, the reinforcements of every nation of a side, the End
// command's refusal and the campaign deployment of turn 0.

#include <gtest/gtest.h>

#include "game/commands/map_clicks.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_tables.h"
#include "game/commands/turn_sequence.h"
#include "game/setup/game_end.h"
#include "game/setup/scenario_state.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"

namespace game {
namespace {

using namespace testing;

void TwoSides() {
  OrdersMap({".....", ".....", "....."});
  SideName.Redim(basic::Dim(0, SideCount));
  SideName(1) = "Reds";
  SideName(2) = "Blues";
  SideName(3) = "Greys";
  PoliticalStatus.Redim(basic::Dim(0, NationCount));
  ScenarioTurns = 10;
  TurnNumber = 1;
  GameOver = 0;
  EmailGame = 0;
  ObjectiveCount = 0;
  SectorCount = 1;
  BuildHangarTable();  // no carrier, so no hangar: an aircraft that arrives takes the map
  FuelReserve.Redim(basic::Dim(0, NationCount));
  AmmoReserve.Redim(basic::Dim(0, NationCount));
}

std::vector<std::string> ShownSince(size_t from) {
  const auto& h = MessageWindowHistory();
  return {h.begin() + static_cast<long>(from), h.end()};
}

TEST(ReserveNews, TextsByFuelAndAmmunition) {
  TwoSides();
  const struct {
    int fuel, ammo;
    std::vector<std::string> news;
  } cases[] = {
      {5, 0, {"Reds ammo reserves empty."}},
      {0, 1, {"Reds fuel reserves empty."}},
      {0, 0, {"Reds ammo and fuel reserves empty."}},
      {3, 3, {}},
  };
  for (const auto& c : cases) {
    FuelReserve(1) = c.fuel;
    AmmoReserve(1) = c.ammo;
    const auto from = MessageWindowHistory().size();
    famsg(1);
    EXPECT_EQ(ShownSince(from), c.news) << c.fuel << "/" << c.ammo;
  }
}

TEST(FinalPhase, UpkeepForTheSideFiredFlagsForAllAndNewsForEveryHumanSide) {
  TwoSides();
  const int own = AddMover(1, 1, 1, kLeg, 3);
  const int enemy = AddMover(3, 3, 1, kLeg, 3);
  UnitData(own, UnitField::Fired) = 1;
  UnitData(enemy, UnitField::Fired) = 1;
  for (int s = 1; s <= 3; ++s) FuelReserve(s) = AmmoReserve(s) = 0;
  FuelReserve(3) = AmmoReserve(3) = 9;
  CurSide = 1;
  const auto from = MessageWindowHistory().size();
  FinalPhase();
  EXPECT_EQ(UnitData(own, UnitField::Fired), 0);
  EXPECT_EQ(UnitData(enemy, UnitField::Fired), 0);
  EXPECT_EQ(ShownSince(from), (std::vector<std::string>{"Reds ammo and fuel reserves empty.",
                                                        "Blues ammo and fuel reserves empty."}));
  EXPECT_EQ(AITurnRunning, 0);

  // Production rules without supply rules 2 and 3: no news at all.
  PrestigeProduction = 1;
  SupplyRule = 4;
  const auto from2 = MessageWindowHistory().size();
  FinalPhase();
  EXPECT_TRUE(ShownSince(from2).empty());
}

TEST(FinalPhase, AWorldGameServesItsUnitsInTheLoadedWindowAndKeepsFiredFlags) {
  TwoSides();
  // A world of 3 x 3 sectors of 2 x 2 hexes: the window (0, 0) holds all of it.
  ScenarioType = 2;
  SectorsAcross = 2;
  SectorsDown = 2;
  SectorWidth = 2;
  SectorHeight = 2;
  SectorCol = SectorRow = 0;
  MakeMap(5, 5);
  const int a = AddMover(1, 0, 0, kLeg, 3);
  const int b = AddMover(1, 5, 5, kLeg, 3);
  const int other = AddMover(3, 3, 3, kLeg, 3);
  UnitData(a, UnitField::Fired) = 1;
  UnitData(b, UnitField::Fired) = 1;
  UnitData(other, UnitField::Fired) = 1;
  CurSide = 1;
  FinalPhase();
  EXPECT_EQ(UnitData(a, UnitField::Fired), 0) << "the upkeep of the side's units clears it";
  EXPECT_EQ(UnitData(other, UnitField::Fired), 1) << "no other side's flag is cleared in a world game";
  EXPECT_EQ(SectorCol, 0);
  EXPECT_EQ(SectorRow, 0);
  EXPECT_EQ(CurUnit, b);  // the last unit served, from the last sector row
  ScenarioType = 1;
}

TEST(Reinforcements, EveryNationOfTheSideReceivesItsUnits) {
  TwoSides();
  AddMover(3, 4, 2, kLeg, 3);  // side 2 keeps a unit: no sudden victory
  const int first = AddMover(1, 1, 1, kLeg, 3);
  const int second = AddMover(2, 2, 1, kLeg, 3);
  for (int u : {first, second}) {
    RemoveUnitFromHex(u);
    UnitData(u, UnitField::EntryTurn) = 2;
    UnitData(u, UnitField::MapPresence) = -2;
  }
  CurSide = 3;  // the last side ends: turn 2 begins with side 1
  EndTurn();
  ASSERT_EQ(TurnNumber, 2);
  ASSERT_EQ(CurSide, 1);
  EXPECT_EQ(HexGroundUnit(1, 1), first);
  EXPECT_EQ(HexGroundUnit(2, 1), second);  // the second nation of the side too
  EXPECT_EQ(CurNation, 1);
}

TEST(Reinforcements, APersonsUnitArrivesFreeToMoveAsTheComputersDo) {
  // Every side is a person's. At the end of side 1 the computer's pass over its nations
  // marks their unmoved units left to the player, the aircraft due next turn as well
  // (the other sides' ends free only the units that are not aircraft); at side 1's next
  // turn the arrival is on the map, unmarked, and moves by a click.
  TwoSides();
  AddMover(3, 4, 2, kLeg, 3);
  const int stays = AddMover(1, 0, 0, kLeg, 3);
  const int due = AddMover(1, 1, 1, kAir, 6, kTargetAir, kLayerAir);
  RemoveUnitFromHex(due);
  UnitData(due, UnitField::EntryTurn) = 2;
  UnitData(due, UnitField::MapPresence) = -2;
  CurSide = 1;
  CurNation = 1;
  for (int ends = 0; ends < 6 && !(TurnNumber == 2 && CurSide == 1); ++ends) EndTurn();
  ASSERT_EQ(TurnNumber, 2);
  ASSERT_EQ(CurSide, 1);
  ASSERT_EQ(HexAirUnit(1, 1), due);
  for (const int u : {stays, due}) {
    EXPECT_EQ(UnitData(u, UnitField::Moved), kNotMoved) << u;
    EXPECT_EQ(UnitData(u, UnitField::Fired), kNotFired) << u;
  }
  CurUnit = static_cast<int16_t>(due);
  PickUpStuff();
  ActionHexCol = 2;
  ActionHexRow = 1;
  int g = 0, a = 0;
  const int code = DeriveClickAction(2, 1, g, a);
  EXPECT_EQ(code, kClickMoveAir);
  RunClickAction(code, 2, 1, g, a);
  EXPECT_EQ(HexAirUnit(2, 1), due);
}

TEST(EndCommand, NoLeavesTheSideToMove) {
  TwoSides();
  AddMover(1, 1, 1, kLeg, 3);
  AddMover(3, 3, 1, kLeg, 3);
  CurSide = 1;
  EndButton();  // the question is answered no
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(DialogMode, 2);
}

TEST(Deployment, CampaignTurnZeroHandsOnSideBySideThenStarts) {
  TwoSides();
  CampaignMode = -1;
  TurnNumber = 0;
  SideIsAI(1) = 1;  // a computer side, then two human sides without waiting units
  NationAI(1) = NationAI(2) = 1;
  AddMover(1, 1, 1, kLeg, 3);
  AddMover(3, 3, 1, kLeg, 3);
  CurSide = 1;
  FinishDeployment();
  EXPECT_EQ(SideDeployed(1), 1);
  EXPECT_EQ(CurSide, 2);
  FinishDeployment();
  EXPECT_EQ(CurSide, 3);
  FinishDeployment();
  EXPECT_EQ(TurnNumber, 1);  // the game has started
  EXPECT_EQ(CurSide, 2);     // the first human side moves
  CampaignMode = 0;
}

TEST(Deployment, AWaitingUnitOpensTheListAndOnlyThatSideIsMarked) {
  TwoSides();
  TurnNumber = 0;
  const int u = AddMover(1, 1, 1, kLeg, 3);
  SendUnitToWaitForDeployment(u);
  AddMover(3, 3, 1, kLeg, 3);
  CurSide = 1;
  FinishDeployment();
  EXPECT_EQ(SideDeployed(1), 1);
  EXPECT_EQ(UnitListMode, -1);  // the list is open until the player closes it
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(MoveCostMap(1, 1), 0);  // no hex owned by the side: nothing to place on
  DeploymentList().Unload();
  EXPECT_EQ(UnitListMode, 0);
  EXPECT_EQ(SideDeployed(2), 0);  // the next side deploys for itself
  EXPECT_EQ(CurSide, 2);
}

}  // namespace
}  // namespace game
