// The end of a side's turn, the reinforcements of every nation of a side, the End
// command's refusal and the campaign deployment of turn 0.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/campaign_deployment.h"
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
#include "platform/headless/session.h"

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

TEST(Deployment, CampaignTurnZeroGoesSideBySideToTheFirstTurn) {
  TwoSides();
  CampaignMode = -1;
  TurnNumber = 0;
  SideIsAI(1) = 1;  // a computer side, then two human sides without waiting units
  NationAI(1) = NationAI(2) = 1;
  AddMover(1, 1, 1, kLeg, 3);
  AddMover(3, 3, 1, kLeg, 3);
  CurSide = 1;
  FinishDeployment();  // one hover: no side is left to move at turn 0 in between
  EXPECT_EQ(SideDeployed(1), 1);
  EXPECT_EQ(SideDeployed(2), 1);
  EXPECT_EQ(SideDeployed(3), 1);
  EXPECT_EQ(TurnNumber, 1);  // the game has started
  EXPECT_EQ(CurSide, 2);     // the first human side moves
  CampaignMode = 0;
}

// A campaign's turn 0 on a coast: sea in columns 0 and 1 (no nation's), side 1's land
// in columns 2 to 4, side 2's in 5 to 7. Side 1 (a person's) has three land units, an
// aircraft and a ship waiting for their deployment; side 2 (the computer's) two land
// units. Returns the waiting units.
std::vector<int> CoastAtTurnZero() {
  TwoSides();
  OrdersMap({"~~......", "~~......", "~~......", "~~......"});
  SideName.Redim(basic::Dim(0, SideCount));
  PoliticalStatus.Redim(basic::Dim(0, NationCount));
  ScenarioTurns = 10;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexOwner(c, r, 0) = static_cast<uint8_t>(c < 2 ? 0 : c < 5 ? 1 : 3);
  CampaignMode = -1;
  TurnNumber = 0;
  SideIsAI(2) = SideIsAI(3) = 1;
  NationAI(3) = NationAI(4) = 1;
  // A unit of each side already standing, one on side 1's land.
  AddMover(1, 3, 1, kLeg, 3);
  AddMover(3, 6, 1, kLeg, 3);
  std::vector<int> waiting;
  const auto wait = [&](int u) {
    SendUnitToWaitForDeployment(u);
    UnitData(u, UnitField::Col) = UnitData(u, UnitField::Row) = 0;
    UnitData(u, UnitField::Core) = kCoreUnit;
    waiting.push_back(u);
  };
  for (int k = 0; k < 3; ++k) wait(AddMover(1, 2, 0, kLeg, 3));
  wait(AddMover(1, 2, 0, kAir, 8, 0, kLayerAir));
  wait(AddMover(1, 2, 0, kNaval, 6));
  for (int k = 0; k < 2; ++k) wait(AddMover(3, 5, 0, kLeg, 3));
  CurSide = 1;
  return waiting;
}

enum class TurnZeroEnd { ListClosed, EndPressed, EndTurnCalled };

class CampaignTurnZero : public ::testing::TestWithParam<TurnZeroEnd> {};

// However a person leaves the side's deployment, every unit of every side that waited
// stands in its stack at the first turn, on a hex that takes it: the land units and
// the aircraft on their own side's land, the ship on the sea; and the first turn is
// the first side's, after the computer's side has placed its own.
TEST_P(CampaignTurnZero, EveryWaitingUnitEntersPlay) {
  platform::headless::Session s;
  s.OnModal<Form13>([&](Form13& f) {
    s.MouseDown(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
    s.MouseUp(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
  });
  const std::vector<int> waiting = CoastAtTurnZero();
  FinishDeployment();
  ASSERT_EQ(UnitListMode, -1);
  ASSERT_EQ(CurSide, 1);
  ASSERT_EQ(TurnNumber, 0);
  // The list marks the side's own free land only.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      EXPECT_EQ(MoveCostMap(c, r), c >= 2 && c <= 4 && !(c == 3 && r == 1) ? 1 : 0) << c << "," << r;
  // The person places one unit by hand, on the second row of its land.
  CurUnit = static_cast<int16_t>(waiting[0]);
  ASSERT_EQ(MoveCostMap(2, 2), 1);
  PutUnitInHex(2, 2, waiting[0]);
  UnitData(waiting[0], UnitField::EntryTurn) = 0;
  CurUnit = 0;
  switch (GetParam()) {
    case TurnZeroEnd::ListClosed: DeploymentList().Unload(); break;
    case TurnZeroEnd::EndPressed: EndButton(); break;
    case TurnZeroEnd::EndTurnCalled: CurSide = 0; EndTurn(); break;
  }
  EXPECT_EQ(TurnNumber, 1);
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(UnitListMode, 0);
  std::set<std::pair<int, int>> surface;
  for (int u : waiting) {
    SCOPED_TRACE("unit " + std::to_string(u));
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    EXPECT_TRUE(UnitInPlay(u));
    EXPECT_NE(UnitData(u, UnitField::EntryTurn), -1);
    EXPECT_TRUE(UnitMayBePlacedOn(u, col, row)) << "(" << col << "," << row << ")";
    const int side = UnitData(u, UnitField::Side);
    if (UnitData(u, UnitField::MoveMode) == kNaval) {
      EXPECT_EQ(HexLayers(col, row, 0), 0) << "a ship off the sea";
    } else {
      const int owner = HexOwner(col, row, 0);
      EXPECT_EQ(NationSide(owner), side) << "(" << col << "," << row << ") is not its side's";
    }
    if (UnitData(u, UnitField::StackLayer) == kLayerSurface) {
      EXPECT_TRUE(surface.insert({col, row}).second) << "two waiting units on one hex";
    }
  }
  EXPECT_EQ(UnitData(waiting[0], UnitField::Col), 2);
  EXPECT_EQ(UnitData(waiting[0], UnitField::Row), 2);
  CampaignMode = 0;
}

INSTANTIATE_TEST_SUITE_P(Deployment, CampaignTurnZero,
                         ::testing::Values(TurnZeroEnd::ListClosed, TurnZeroEnd::EndPressed,
                                           TurnZeroEnd::EndTurnCalled),
                         [](const auto& info) {
                           switch (info.param) {
                             case TurnZeroEnd::ListClosed: return std::string("ListClosed");
                             case TurnZeroEnd::EndPressed: return std::string("EndPressed");
                             default: return std::string("EndTurnCalled");
                           }
                         });

// A unit no hex of the map takes stays waiting and is named in the error log; the
// others enter play.
TEST(Deployment, AUnitNoHexTakesIsLoggedAndTheRestPlaced) {
  CoastAtTurnZero();
  // Every sea hex holds a ship already: the waiting ship has nowhere to go.
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) AddMover(4, c, r, kNaval, 6);
  EXPECT_EQ(PlaceWaitingUnitsOnDeploymentHexes(1), 1);
  int left = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == 1 && UnitWaitsForDeployment(u)) {
      ++left;
      EXPECT_EQ(UnitData(u, UnitField::MoveMode), kNaval);
    }
  EXPECT_EQ(left, 1);
  CampaignMode = 0;
}

// With the side's ground full, the land units and the aircraft keep waiting rather than
// stand on ground no nation of the side holds, in front of the enemy's line; the ship
// still goes to the sea that no enemy owns.
TEST(Deployment, WithTheSidesGroundFullOnlyTheShipIsPlacedOutsideIt) {
  const std::vector<int> waiting = CoastAtTurnZero();
  // Column 5 is ground of no nation between side 1's land and side 2's.
  for (int r = 0; r <= MapMaxRow; ++r) HexOwner(5, r, 0) = 0;
  for (int c = 2; c <= 4; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (HexGroundUnit(c, r) == 0) AddMover(1, c, r, kLeg, 3);
  EXPECT_EQ(PlaceWaitingUnitsOnDeploymentHexes(1), 4);
  for (int u : waiting) {
    if (UnitData(u, UnitField::Side) != 1) continue;
    SCOPED_TRACE("unit " + std::to_string(u) + ", move mode " + std::to_string(UnitData(u, UnitField::MoveMode)));
    if (UnitData(u, UnitField::MoveMode) == kNaval) {
      EXPECT_TRUE(UnitInPlay(u));
      EXPECT_EQ(HexLayers(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 0), 0) << "a ship off the sea";
    } else {
      EXPECT_TRUE(UnitWaitsForDeployment(u)) << "placed at (" << UnitData(u, UnitField::Col) << ","
                                             << UnitData(u, UnitField::Row) << ")";
    }
  }
  CampaignMode = 0;
}

// A waiting unit goes back to its own hex when that is its side's and free (where the
// scenario put a unit its player was to place); one whose hex is taken, or the enemy's,
// goes to the first free mark of its side.
TEST(Deployment, AWaitingUnitTakesItsOwnHexOfTheSideWhileItIsFree) {
  const std::vector<int> waiting = CoastAtTurnZero();
  struct Case {
    const char* name;
    int col, row;    // the unit's own hex
    int wantCol, wantRow;
  };
  // Side 1's land is columns 2 to 4; (3,1) holds a unit of side 1, (6,2) is side 2's.
  const Case cases[] = {
      {"its own free hex of the side", 4, 3, 4, 3},
      {"its own hex taken", 3, 1, 2, 0},
      {"its own hex the enemy's", 6, 2, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const basic::Array<int16_t> units = UnitData, ground = HexGroundUnit, air = HexAirUnit;
    const int u = waiting[0];
    UnitData(u, UnitField::Col) = static_cast<int16_t>(c.col);
    UnitData(u, UnitField::Row) = static_cast<int16_t>(c.row);
    EXPECT_EQ(PlaceWaitingUnitsOnDeploymentHexes(1), 0);
    EXPECT_TRUE(UnitInPlay(u));
    EXPECT_EQ(UnitData(u, UnitField::Col), c.wantCol);
    EXPECT_EQ(UnitData(u, UnitField::Row), c.wantRow);
    UnitData = units;
    HexGroundUnit = ground;
    HexAirUnit = air;
  }
  CampaignMode = 0;
}

}  // namespace
}  // namespace game
