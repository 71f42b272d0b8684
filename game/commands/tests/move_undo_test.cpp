// The undo of a move as a person meets it, by clicks on the map and the command bar:
// what it gives back of every unit the move touched, and where it is not offered.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "game/commands/hangar_window.h"
#include "game/commands/map_clicks.h"
#include "game/commands/move_state.h"
#include "game/commands/move_undo.h"
#include "game/commands/name_unit_window.h"
#include "game/commands/tests/panels_fixture.h"
#include "game/rules/politics_window.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/force_tables.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/purchase_lists.h"
#include "game/world/transport_pool.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

// Clicks the middle of a hex of the map picture.
void ClickHex(int col, int row) {
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  x += HexColStep / 2;
  y += HexRowStep / 2;
  MainWindow().Picture1_MouseDown(ui::vbLeftButton, 0,
                                  static_cast<float>(x - ScrollCol * HexColStep),
                                  static_cast<float>(y - ScrollRow * HexRowStep));
}

void RightClick() {
  MainWindow().Picture1_MouseDown(ui::vbRightButton, 0, 5, 5);
}

// Presses and releases a command-bar button; only a lit button acts.
void Press(int button) {
  MainWindow().Label5_MouseUp(button, 1, 0, 5, 5);
}

bool UndoLit() {
  return ButtonEnabled[1] == -1;
}

// The main window over a drawn map with every hex seen, no click mode waiting, side 1
// of nation 1 to move.
void UndoMap(const std::vector<std::string>& rows) {
  PanelsMap(rows);
  TargetHexMode = 0;
  DepotPlacementMode = 0;
  UnitListMode = 0;
  NewUnitPending = 0;
  HexChoosingMode = 0;
  AttackState = 0;
  AirLayerOn = 0;
  GameOver = 0;
  TurnNumber = 1;
  ScenarioTurns = 20;
  RailPoints.Redim(basic::Dim(0, NationCount));
}

// The tables a move and its undo may change.
struct Tables {
  basic::Array<int16_t> units = UnitData, ground = HexGroundUnit, air = HexAirUnit,
                        rail = RailPointsUsed;
};

// Every field of every unit as it was, but the supply state that the command bar
// settles for a selection; the stacks and the rail points as they were.
void ExpectAsBefore(const Tables& t) {
  for (int u = 1; u <= UnitCount; ++u)
    for (int f = 0; f <= UnitFieldMax; ++f)
      if (f != FieldNumber(UnitField::SupplyState)) {
        EXPECT_EQ(UnitData(u, f), t.units(u, f)) << "unit " << u << " field " << f;
      }
  EXPECT_TRUE(HexGroundUnit == t.ground);
  EXPECT_TRUE(HexAirUnit == t.air);
  EXPECT_TRUE(RailPointsUsed == t.rail);
}

int Aircraft(int nation, int col, int row) {
  const int a = AddMover(nation, col, row, kAir, 8, 2, 1);
  UnitData(a, UnitField::Class) = kClassFighter;
  UnitData(a, UnitField::Fuel) = 40;
  UnitData(a, UnitField::MaxFuel) = 40;
  UnitData(a, UnitField::Strength) = 4;
  return a;
}

int Carrier(int col, int row) {
  const int carrier = AddMover(1, col, row, kNaval, 6, 3);
  UnitData(carrier, UnitField::Class) = kClassCarrier;
  return carrier;
}

TEST(UndoByClicks, ACarriersMoveIsGivenBackWithTheAircraftItTookAlong) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({"~~~~~~~", "~~~~~~~", "~~~~~~~"});
  const int carrier = Carrier(1, 1);
  // Aircraft of its own nation and of an ally over it, in this stack order.
  const int low = Aircraft(2, 1, 1), high = Aircraft(1, 1, 1);
  const Tables before;
  ClickHex(1, 1);
  ASSERT_EQ(CurUnit, carrier);
  ClickHex(4, 1);
  ASSERT_EQ(UnitData(carrier, UnitField::Col), 4);
  ASSERT_EQ(UnitData(low, UnitField::Col), 4);
  ASSERT_EQ(UnitData(high, UnitField::Col), 4);
  ASSERT_TRUE(UndoLit());
  Press(1);
  ExpectAsBefore(before);
  EXPECT_EQ(HexAirUnit(1, 1), high);
  EXPECT_EQ(UnitData(high, UnitField::NextInStack), low);
  EXPECT_EQ(HexAirUnit(4, 1), 0);
}

TEST(UndoByClicks, ALaunchFromTheHangarEndsTheUndoOfTheCarriersMove) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({"~~~~~~~", "~~~~~~~", "~~~~~~~"});
  const int carrier = Carrier(1, 1);
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 1));
  HangarTable(HangarField::SlotCount, 0) = 1;
  HangarTable(HangarField::Carrier, 1) = static_cast<int16_t>(carrier);
  HangarTable(HangarField::Capacity, 1) = 20;
  const int aboard = Aircraft(1, 1, 1);
  RemoveUnitFromHex(aboard);
  UnitData(aboard, UnitField::MapPresence) = kCarried;
  UnitData(aboard, UnitField::AboardCarrier) = static_cast<int16_t>(carrier);
  HangarTable(HangarField::FirstAircraft, 1) = static_cast<int16_t>(aboard);
  ClickHex(1, 1);
  ClickHex(4, 1);
  ASSERT_EQ(UnitData(carrier, UnitField::Col), 4);
  ASSERT_TRUE(UndoLit());
  ShowHangarDeckWindow();
  Form22& w = HangarDeckWindow();
  w.Picture1_MouseDown(ui::vbLeftButton, 0, 5, 10);
  ASSERT_EQ(w.SelectedAircraft, aboard);
  w.Label1_Click(1);
  ASSERT_EQ(HexAirUnit(4, 1), aboard);
  w.Label1_Click(0);
  EXPECT_FALSE(UndoLit());
  Press(1);
  UndoMove();  // nor does the order itself act
  EXPECT_EQ(UnitData(carrier, UnitField::Col), 4);
  EXPECT_EQ(UnitData(aboard, UnitField::Col), 4);
  EXPECT_EQ(HexAirUnit(4, 1), aboard);
}

// A rail line along row 1 of a small map of nation 1 with 3 rail points, and a fuelled
// mover of nation 1 on it at (1,1) with 50 fuel.
int RailRider() {
  UndoMap({".........", ".........", "........."});
  OwnAll(1);
  std::vector<std::pair<int, int>> rail;
  for (int c = 0; c <= 8; ++c) rail.push_back({c, 1});
  Road(rail, 2);
  RailPoints(1) = 3;
  RailMovementRule = 0;
  GenericIcon = 7;
  const int u = AddMover(1, 1, 1, kFuelled, 3);
  UnitData(u, UnitField::Fuel) = 50;
  return u;
}

TEST(UndoByClicks, ARailMoveIsGivenBackWithTheUnitsOwnFuel) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  const int u = RailRider();
  UnitData(u, UnitField::MaxFuel) = 55;
  const Tables before;
  ClickHex(1, 1);
  ASSERT_EQ(CurUnit, u);
  ASSERT_EQ(ButtonEnabled[31], -1);
  Press(31);
  ClickHex(7, 1);
  ASSERT_EQ(UnitData(u, UnitField::Col), 7);
  EXPECT_EQ(UnitData(u, UnitField::Fuel), 50);
  EXPECT_EQ(RailPointsUsed(1), 1);
  ASSERT_TRUE(UndoLit());
  Press(1);
  ExpectAsBefore(before);
  EXPECT_EQ(UnitData(u, UnitField::Fuel), 50);
}

TEST(UndoByClicks, ALoadedTransportsMoveIsGivenBackWithItsPassenger) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({"~~~~~~~", "~~~~~~~", "~~~~~~~"});
  NavalTransport = 1;
  const int passenger = AddMover(1, 1, 1, kLeg, 3);
  RemoveUnitFromHex(passenger);
  UnitData(passenger, UnitField::MapPresence) = kCarried;
  const int ship = AddMover(1, 1, 1, kNaval, 5, 0, 0, 3);
  UnitData(ship, UnitField::MaxStrength) = 3;
  UnitData(ship, UnitField::Class) = kClassNavalTransport;
  UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(passenger);
  UnitData(passenger, UnitField::CarriedBy) = static_cast<int16_t>(ship);
  const Tables before;
  ClickHex(1, 1);
  ClickHex(4, 1);
  ASSERT_EQ(UnitData(ship, UnitField::Col), 4);
  ASSERT_EQ(UnitData(passenger, UnitField::Col), 4);
  ASSERT_TRUE(UndoLit());
  Press(1);
  ExpectAsBefore(before);
}

// A person moves a unit, looks at another, and picks the first again: its move is still
// the one to give back, offered at once, and the undo gives back that unit's move, not
// the other's.
TEST(UndoByClicks, AMovedUnitPickedAgainAfterAnotherOffersItsUndoAtOnce) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({".........", ".........", "........."});
  const int mover = AddMover(1, 0, 1, kLeg, 3);
  const int other = AddMover(1, 0, 2, kLeg, 3);
  const Tables before;
  ClickHex(0, 1);
  ASSERT_EQ(CurUnit, mover);
  ClickHex(3, 1);
  ASSERT_EQ(UnitData(mover, UnitField::Col), 3);
  ASSERT_TRUE(UndoLit());
  RightClick();
  ClickHex(0, 2);
  ASSERT_EQ(CurUnit, other);
  EXPECT_FALSE(UndoLit()) << "the other unit has no move to give back";
  RightClick();
  ClickHex(3, 1);
  ASSERT_EQ(CurUnit, mover);
  ASSERT_TRUE(UndoLit());
  Press(1);
  ExpectAsBefore(before);
  EXPECT_EQ(CurUnit, mover);
}

// A recon unit with points left, and an aircraft under the naval and air rules, stay
// free to act after a move; a click on their own hex afterwards is a move order that
// moves nothing. It never makes a blocked move undoable again.
TEST(UndoByClicks, AClickOnTheMoversOwnHexLiftsNoBlock) {
  struct Case {
    const char* what;
    bool aircraft;
  };
  for (const Case& k :
       {Case{"a recon unit", false}, Case{"an aircraft under the naval and air rules", true}}) {
    SCOPED_TRACE(k.what);
    platform::headless::Session s;
    CloseFilesAtEnd closer;
    UndoMap({".........", ".........", "........."});
    NavalAirRules = k.aircraft ? 1 : 0;
    const int u = k.aircraft ? Aircraft(1, 0, 1) : AddMover(1, 0, 1, kFuelled, 8);
    if (!k.aircraft) UnitData(u, UnitField::Class) = kClassRecon;
    UnitData(u, UnitField::Fuel) = 30;
    UnitData(u, UnitField::SpottingRange) = 2;
    // Unseen until the mover stands two hexes from it.
    const int enemy = AddMover(3, 5, 1, kLeg, 3);
    UnitData(enemy, UnitField::Spotted) = 0;
    SpotMap(1, 5, 1) = 0;
    ClickHex(0, 1);
    ASSERT_EQ(CurUnit, u);
    ClickHex(3, 1);
    ASSERT_EQ(UnitData(u, UnitField::Col), 3);
    ASSERT_EQ(UnitData(u, UnitField::Moved), 0);
    ASSERT_NE(UnitData(enemy, UnitField::Spotted), 0) << "the move revealed the enemy";
    EXPECT_FALSE(UndoLit());
    ClickHex(3, 1);
    EXPECT_EQ(UnitData(u, UnitField::Col), 3);
    EXPECT_FALSE(UndoLit());
    // Selecting an unmoved unit clears the block; it gives nothing back, nor does the
    // mover's own hex clicked again once it is selected anew.
    const int other = AddMover(1, 0, 2, kLeg, 3);
    RightClick();
    ClickHex(0, 2);
    ASSERT_EQ(CurUnit, other);
    EXPECT_EQ(UndoBlocked, 0);
    RightClick();
    ClickHex(3, 1);
    ASSERT_EQ(CurUnit, u);
    ClickHex(3, 1);
    EXPECT_EQ(UndoState, u);
    EXPECT_FALSE(UndoLit());
    Press(1);
    UndoState = static_cast<int16_t>(u);
    UndoMove();
    EXPECT_EQ(UnitData(u, UnitField::Col), 3);
  }
}

// An unloading under either transport rule, of a naval transport, an air transport
// on its airfield or a parachute drop, is a step the undo does not give back: no undo
// is offered after it, and the order does nothing.
TEST(UndoByClicks, ALandingIsNotUndone) {
  struct Case {
    const char* what;
    int rule;
    bool air;
    int passengerType;
  };
  const Case cases[] = {
      {"naval, transports made for the voyage", 0, false, 1},
      {"naval, transports that stay", 1, false, 1},
      {"air landing, transports made for the voyage", 0, true, kPassengerAirLanding},
      {"air landing, transports that stay", 1, true, kPassengerAirLanding},
      {"parachute drop", 0, true, kPassengerParachute},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    platform::headless::Session s;
    CloseFilesAtEnd closer;
    UndoMap({"~~~~~", "~~a..", "~~..."});
    NavalTransport = static_cast<uint8_t>(k.rule);
    const int col = k.air ? 2 : 1;
    const int passenger = AddMover(1, col, 1, kLeg, 3);
    UnitData(passenger, UnitField::PassengerType) = static_cast<int16_t>(k.passengerType);
    RemoveUnitFromHex(passenger);
    UnitData(passenger, UnitField::MapPresence) = kCarried;
    const int transport =
        k.air ? AddMover(1, col, 1, kAir, 10, 2, 1) : AddMover(1, col, 1, kNaval, 5);
    UnitData(transport, UnitField::Class) = k.air ? kClassAirTransport : kClassNavalTransport;
    UnitData(transport, UnitField::Passenger) = static_cast<int16_t>(passenger);
    UnitData(passenger, UnitField::CarriedBy) = static_cast<int16_t>(transport);
    ClickHex(col, 1);
    ASSERT_EQ(CurUnit, transport);
    EmbarkDisembark();
    ASSERT_EQ(DisembarkPending, -1);
    // The naval transport lands on the airfield beside it, the air transport on its
    // airfield, the parachutists beside it.
    const int landCol = k.passengerType == kPassengerParachute ? 3 : 2;
    ASSERT_EQ(MoveCostMap(landCol, 1), 1);
    ClickHex(landCol, 1);
    ASSERT_EQ(HexGroundUnit(landCol, 1), passenger);
    const Tables landed;
    EXPECT_FALSE(UndoLit());
    Press(1);
    UndoState = static_cast<int16_t>(transport);
    UndoMove();
    ExpectAsBefore(landed);
    EXPECT_EQ(UnitData(transport, UnitField::Strength), k.rule == 0 ? 0 : 10);
  }
}

// After Disembark a click on the transport's own sea hex lands nothing and says why.
TEST(UndoByClicks, AnUnloadingClickOnTheTransportsOwnSeaHexSaysItCannotLand) {
  struct Case {
    const char* what;
    int rule;
    bool air;
  };
  const Case cases[] = {{"naval, transports made for the voyage", 0, false},
                        {"naval, transports that stay", 1, false},
                        {"parachute drop over the sea", 0, true},
                        {"parachute drop over the sea, transports that stay", 1, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    platform::headless::Session s;
    CloseFilesAtEnd closer;
    UndoMap({"~~~~~", "~~...", "~~..."});
    NavalTransport = static_cast<uint8_t>(k.rule);
    const int passenger = AddMover(1, 1, 1, kLeg, 3);
    UnitData(passenger, UnitField::PassengerType) =
        static_cast<int16_t>(k.air ? kPassengerParachute : 1);
    RemoveUnitFromHex(passenger);
    UnitData(passenger, UnitField::MapPresence) = kCarried;
    const int transport = k.air ? AddMover(1, 1, 1, kAir, 10, 2, 1) : AddMover(1, 1, 1, kNaval, 5);
    UnitData(transport, UnitField::Class) = k.air ? kClassAirTransport : kClassNavalTransport;
    UnitData(transport, UnitField::Passenger) = static_cast<int16_t>(passenger);
    UnitData(passenger, UnitField::CarriedBy) = static_cast<int16_t>(transport);
    ClickHex(1, 1);
    ASSERT_EQ(CurUnit, transport);
    EmbarkDisembark();
    ASSERT_EQ(DisembarkPending, -1);
    ASSERT_EQ(MoveCostMap(1, 1), -1);
    const size_t told = s.MessageTexts().size();
    ClickHex(1, 1);
    ASSERT_EQ(s.MessageTexts().size(), told + 1);
    EXPECT_EQ(s.MessageTexts().back(), "Unit can not get to that hex");
    EXPECT_EQ(UnitData(passenger, UnitField::MapPresence), kCarried);
    EXPECT_EQ(UnitData(transport, UnitField::Passenger), passenger);
    // The unloading still waits for a click on a marked hex.
    EXPECT_EQ(DisembarkPending, -1);
    ClickHex(2, 1);
    EXPECT_EQ(HexGroundUnit(2, 1), passenger);
  }
}

void Key(int key, int shift = 0) {
  int code = key;
  MainWindow().Form_KeyDown(code, shift);
}

// Picks the top unit of a hex's air stack, as the air-layer button and a click do.
void ClickAir(int col, int row) {
  RightClick();
  AirLayerOn = -1;
  ClickHex(col, row);
}

void ClickGround(int col, int row) {
  RightClick();
  AirLayerOn = 0;
  ClickHex(col, row);
}

// The unit moved, and nothing since gave it back: its undo is not lit, and neither the
// button nor the order moves it back.
void ExpectNoUndo(int mover, int col, int row) {
  ASSERT_EQ(CurUnit, mover);
  EXPECT_FALSE(UndoLit());
  Press(1);
  UndoMove();
  EXPECT_EQ(UnitData(mover, UnitField::Col), col);
  EXPECT_EQ(UnitData(mover, UnitField::Row), row);
  EXPECT_EQ(CurUnit, mover) << "the selection stays";
}

// A move is given back only while nothing in the game has changed since, other than by
// looking: another unit's supply or replacements after the move end its undo, however
// the first unit is picked again.
TEST(UndoByClicks, AnotherUnitsSupplyOrReplacementsEndTheUndoOfAMove) {
  {
    SCOPED_TRACE("a carrier's move, then an aircraft supplied from the reserves");
    platform::headless::Session s;
    CloseFilesAtEnd closer;
    UndoMap({"~~~a...", "~~~~...", "~~~~..."});
    OwnAll(1);
    for (int c = 0; c <= 3; ++c)
      for (int r = 0; r <= 2; ++r)
        if (HexLayers(c, r, 0) == 0) HexOwner(c, r, 0) = 0;
    SupplyRule = 1;
    for (int k = 0; k <= FuelReserve.UBound(); ++k) FuelReserve(k) = 100;
    BuildAirfieldTable();
    BuildOwnAirfieldList();
    const int carrier = Carrier(0, 1);
    const int bomber = Aircraft(1, 3, 0);
    UnitData(bomber, UnitField::Fuel) = 20;
    ClickGround(0, 1);
    ASSERT_EQ(CurUnit, carrier);
    ClickHex(2, 1);
    ASSERT_EQ(UnitData(carrier, UnitField::Col), 2);
    ASSERT_TRUE(UndoLit());
    ClickAir(3, 0);
    ASSERT_EQ(CurUnit, bomber);
    ASSERT_EQ(ButtonEnabled[10], -1);
    Press(10);
    ASSERT_EQ(UnitData(bomber, UnitField::Fuel), 40);
    ClickGround(2, 1);
    ExpectNoUndo(carrier, 2, 1);
    EXPECT_EQ(UnitData(bomber, UnitField::Fuel), 40);
  }
  {
    SCOPED_TRACE("a supply unit's move, then another unit's replacements under supply rule 4");
    platform::headless::Session s;
    CloseFilesAtEnd closer;
    UndoMap({".........", ".........", "........."});
    OwnAll(1);
    SupplyRule = 4;
    ScenarioType = 0;
    Prestige(1) = 500;
    SidePrestige(1) = 500;
    const int supply = AddMover(1, 0, 1, kLeg, 4);
    UnitData(supply, UnitField::Class) = kClassSupply;
    const int weak = AddMover(1, 6, 1, kLeg, 3, 0, 0, 8);
    UnitData(weak, UnitField::MaxStrength) = 10;
    UnitData(weak, UnitField::Cost) = 100;
    UnitData(weak, UnitField::SupplyState) = 1;
    ClickGround(0, 1);
    ASSERT_EQ(CurUnit, supply);
    ClickHex(4, 1);
    ASSERT_EQ(UnitData(supply, UnitField::Col), 4);
    ASSERT_TRUE(UndoLit());
    ClickGround(6, 1);
    ASSERT_EQ(CurUnit, weak);
    ASSERT_EQ(ButtonEnabled[11], -1);
    Press(11);
    const int strength = UnitData(weak, UnitField::Strength);
    ASSERT_GT(strength, 8);
    ClickGround(4, 1);
    ExpectNoUndo(supply, 4, 1);
    EXPECT_EQ(UnitData(weak, UnitField::Strength), strength);
  }
}

// A move that shows the side an enemy unit it did not show before is not given back,
// whatever the unit's spotting mark held: a submarine whose search failed a step before
// (mark -1) and which the ship's end beside it finds.
TEST(UndoByClicks, AMoveThatFindsAnEnemyItsSearchMissedIsNotUndone) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({"~~~~~~~", "~~~~~~~", "~~~~~~~"});
  const int ship = AddMover(1, 0, 1, kNaval, 6);
  UnitData(ship, UnitField::SpottingRange) = 1;
  const int submarine = AddMover(3, 5, 1, kNaval, 3);
  UnitData(submarine, UnitField::Class) = kClassSubmarine;
  // Its hex is in sight, but it escaped the search.
  UnitData(submarine, UnitField::Spotted) = -1;
  ClickGround(0, 1);
  ASSERT_EQ(CurUnit, ship);
  ClickHex(4, 1);
  ASSERT_EQ(UnitData(ship, UnitField::Col), 4);
  ASSERT_GT(UnitData(submarine, UnitField::Spotted), 0) << "the submarine is found";
  ExpectNoUndo(ship, 4, 1);
  EXPECT_GT(UnitData(submarine, UnitField::Spotted), 0);
}

// After the M key or Shift+C on a unit that moved, the command bar shows at once that
// its move cannot be given back, and the undo leaves the unit where it is, selected.
TEST(UndoByClicks, AMountOrACombinationByKeyEndsTheUndoOfTheMove) {
  for (const bool combine : {false, true}) {
    SCOPED_TRACE(combine ? "Shift+C" : "the M key");
    platform::headless::Session s;
    CloseFilesAtEnd closer;
    UndoMap({".........", ".........", "........."});
    // A recon unit keeps its points after a move, so that it may be picked up again.
    const int u = AddMover(1, 0, 1, kFuelled, 8, 0, 0, combine ? 5 : 10);
    UnitData(u, UnitField::Class) = kClassRecon;
    UnitData(u, UnitField::Fuel) = 30;
    int partner = 0;
    if (combine) {
      UnitData(u, UnitField::MaxStrength) = 5;
      partner = AddMover(1, 3, 1, kFuelled, 8, 0, 0, 5);
      UnitData(partner, UnitField::Class) = kClassRecon;
      UnitData(partner, UnitField::MaxStrength) = 5;
    } else {
      UnitData(u, UnitField::OrganicTransport) = 1;
      UnitTransport(u, TransportField::MoveMode) = kFuelled;
      UnitTransport(u, TransportField::MoveRate) = 12;
      UnitTransport(u, TransportField::MaxFuel) = 30;
    }
    ClickGround(0, 1);
    ASSERT_EQ(CurUnit, u);
    ClickHex(3, 1);
    ASSERT_EQ(UnitData(u, UnitField::Col), 3);
    if (combine) {
      // Picked again by its counter in the stack panel, it is offered the combination.
      int slot = 0;
      for (int k = 1; k <= StackPanelUnits.UBound(1); ++k)
        if (StackPanelUnits(k) == u) slot = k;
      ASSERT_GT(slot, 0);
      MainWindow().Picture4_MouseDown(ui::vbLeftButton, 0, static_cast<float>((slot - 1) * TileWidth + 3), 5);
    }
    ASSERT_EQ(CurUnit, u);
    ASSERT_TRUE(UndoLit());
    const basic::Array<int16_t> beforeKey = UnitData;
    if (combine) {
      ASSERT_EQ(NewsKind, 12);
      s.OnModal<Form13>([&](Form13& f) {
        s.MouseDown(f.Label3, ui::vbLeftButton, 0, 1, 1);
        s.MouseUp(f.Label3, ui::vbLeftButton, 0, 1, 1);
      });
      Key('C', 1);
    } else {
      Key('M');
    }
    ASSERT_FALSE(UnitData == beforeKey) << "the key changed the units";
    ExpectNoUndo(u, 3, 1);
  }
}

// The T key runs the computer's decision chain on the selected unit; neither its moves
// nor the orders it gives are recorded, so the last move can no longer be given back.
TEST(UndoByClicks, TheTKeyEndsTheUndoOfTheLastMove) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({".........", ".........", "........."});
  const int mover = AddMover(1, 0, 1, kLeg, 3);
  const int other = AddMover(1, 0, 2, kLeg, 3);
  ClickGround(0, 1);
  ClickHex(3, 1);
  ASSERT_EQ(UnitData(mover, UnitField::Col), 3);
  ASSERT_TRUE(UndoLit());
  ClickGround(0, 2);
  ASSERT_EQ(CurUnit, other);
  Key('T');
  ClickGround(3, 1);
  ExpectNoUndo(mover, 3, 1);
}

// A save between a move and its undo writes its check value into the last objective's
// supply mark: the undo stays lit and gives the game back as it stood before the move,
// the mark too.
TEST(UndoByClicks, ASaveBetweenAMoveAndItsUndoLeavesTheUndoLit) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({".........", ".........", "........."});
  const int mover = AddMover(1, 0, 1, kLeg, 3);
  // A game the save's unit check finds whole: the mover's fuel spent by a mode that
  // uses fuel, the pools sized.
  ASSERT_TRUE(MoveModeUsesFuel.InBounds(kLeg));
  MoveModeUsesFuel(kLeg) = 1;
  BoundPoolPaidByRefundRule();
  ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
  ASSERT_GE(ObjectiveCount, 0);
  ObjectiveSupplied(ObjectiveCount) = 2;
  ClickGround(0, 1);
  const Tables before;
  ClickHex(3, 1);
  ASSERT_EQ(UnitData(mover, UnitField::Col), 3);
  ASSERT_TRUE(UndoLit());
  ASSERT_TRUE(Save_Game("\\undo.sav"));
  ASSERT_EQ(ObjectiveSupplied(ObjectiveCount), 13);
  ClickGround(3, 1);
  ASSERT_EQ(CurUnit, mover);
  ASSERT_TRUE(UndoLit()) << "the save turned the undo grey";
  Press(1);
  ExpectAsBefore(before);
  EXPECT_EQ(ObjectiveSupplied(ObjectiveCount), 2);
}

// Looking at units changes nothing the undo compares: under shared funds a selection
// of an allied nation's unit copies the side's funds into that nation's entry, and the
// cycling key marks a unit done, yet the first unit's undo is still lit and gives the
// game back.
TEST(UndoByClicks, LookingAtAnAlliedUnitLeavesTheUndoLit) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({".........", ".........", "........."});
  ScenarioType = 0;
  Prestige(1) = 300;
  Prestige(2) = 120;
  SidePrestige(1) = 300;
  UnitDone.Redim(basic::Dim(0, 4));
  const int mover = AddMover(1, 0, 1, kLeg, 3);
  const int ally = AddMover(2, 0, 2, kLeg, 3);
  ClickGround(0, 1);
  const Tables before;
  ClickHex(3, 1);
  ASSERT_EQ(UnitData(mover, UnitField::Col), 3);
  ClickGround(0, 2);
  ASSERT_EQ(CurUnit, ally);
  ASSERT_EQ(Prestige(2), 300) << "the side's funds are copied to the ally's nation";
  ClickGround(3, 1);
  Key(ui::vbKeySpace);
  ASSERT_EQ(UnitData(mover, UnitField::Orders), kOrdersDone);
  ClickGround(3, 1);
  ASSERT_EQ(CurUnit, mover);
  ASSERT_TRUE(UndoLit());
  Press(1);
  ExpectAsBefore(before);
  EXPECT_EQ(Prestige(1), 300);
}

// Under supply rule 4 a selection settles the supply state of the unit it shows against
// the supply units as they stand, and the end of the side reads that state (the loss out
// of supply). A unit picked after a supply unit's move was settled in supply by that
// move: the undo of the move gives its state back as it was, out of supply, whichever
// unit is picked to press it.
TEST(UndoByClicks, TheUndoOfASupplyUnitsMoveGivesBackTheSupplyStateAPickSettledByIt) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  // Seven mountains (3 points each) between the unit at column 0 and the clear ground
  // beyond: a supply unit is within the 24 points of its reach up to column 10.
  UndoMap({".mmmmmmm......"});
  OwnAll(1);
  SupplyRule = 4;
  TurnNumber = 2;
  const int supply = AddMover(1, 13, 0, kLeg, 4);
  UnitData(supply, UnitField::Class) = kClassSupply;
  const int unit = AddMover(1, 0, 0, kLeg, 1);
  UnitData(unit, UnitField::SupplyState) = -1;
  ClickGround(0, 0);
  ASSERT_EQ(CurUnit, unit);
  ASSERT_EQ(UnitData(unit, UnitField::SupplyState), -1) << "the supply unit stands out of reach";
  ClickGround(13, 0);
  ASSERT_EQ(CurUnit, supply);
  ClickHex(10, 0);
  ASSERT_EQ(UnitData(supply, UnitField::Col), 10);
  ClickGround(0, 0);
  ASSERT_EQ(CurUnit, unit);
  ASSERT_GT(UnitData(unit, UnitField::SupplyState), 0) << "the pick settled the unit in supply";
  ClickGround(10, 0);
  ASSERT_EQ(CurUnit, supply);
  ASSERT_TRUE(UndoLit()) << "a pick is looking: the undo stays lit";
  Press(1);
  ASSERT_EQ(UnitData(supply, UnitField::Col), 13) << "the move is given back";
  EXPECT_EQ(UnitData(unit, UnitField::SupplyState), -1) << "the supply state is given back with it";
  ClickGround(0, 0);
  ASSERT_EQ(CurUnit, unit);
  EXPECT_EQ(UnitData(unit, UnitField::SupplyState), -1);
}

// The politics window row of a nation in play (entry k of ActiveNationList is row k - 1).
int PoliticsRowOf(int nation) {
  for (int k = ActiveNationList.LBound(); k <= ActiveNationList.UBound(); ++k)
    if (ActiveNationList(k) == nation) return k - 1;
  return -1;
}

// Whatever a saved game holds and changes after a move ends the undo of the move, which
// could not give it back: a declaration of war in the politics window (F11), another
// unit renamed in the name window (button 8). Opened and closed with no action, the
// politics window leaves the undo lit.
TEST(UndoByClicks, AWarDeclaredOrAUnitRenamedAfterAMoveEndsItsUndo) {
  enum class Act { PoliticsOnly, DeclareWar, Rename };
  struct Case {
    const char* name;
    Act act;
  };
  const Case cases[] = {
      {"the politics window opened and closed", Act::PoliticsOnly},
      {"war declared on the neutral nation in the politics window", Act::DeclareWar},
      {"another unit renamed in the name window", Act::Rename},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::headless::Session s;
    CloseFilesAtEnd closer;
    UndoMap({".........", ".........", "........."});
    PoliticsOn = -1;
    const char* names[] = {"", "Ostland", "Mittenia", "Westmark", "Sudria"};
    for (int n = 1; n <= NationCount; ++n) NationName(n) = names[n];
    SortNationNames();
    const int mover = AddMover(1, 0, 1, kLeg, 3);
    const int other = AddMover(1, 0, 2, kLeg, 3);
    WriteUnitName(other, "2nd Rifles");
    ClickGround(0, 1);
    ClickHex(3, 1);
    ASSERT_EQ(UnitData(mover, UnitField::Col), 3);
    ASSERT_TRUE(UndoLit());
    int shown = 0;
    if (c.act == Act::Rename) {
      s.OnModal<Form10>([&](Form10& f) {
        ++shown;
        f.Text1.SetText("Renamed");
        s.Click(f.Label1(1));  // OK
      });
      ClickGround(0, 2);
      ASSERT_EQ(CurUnit, other);
      Press(8);
      ASSERT_EQ(ReadUnitName(other).rfind("Renamed", 0), 0u) << ReadUnitName(other);
    } else {
      s.OnModal<Form15>([&](Form15& f) {
        ++shown;
        if (c.act == Act::DeclareWar) {
          s.Select(f.List1, PoliticsRowOf(1));
          s.Select(f.List2, PoliticsRowOf(4));
          s.Click(f.Label5(1));
          s.Click(f.Label5(6));
        }
        f.Unload();
      });
      Key(ui::vbKeyF11);
      ASSERT_EQ(AtWar(1, 4), c.act == Act::DeclareWar ? 1 : 0);
    }
    ASSERT_EQ(shown, 1);
    ClickGround(3, 1);
    ASSERT_EQ(CurUnit, mover);
    if (c.act == Act::PoliticsOnly) {
      ASSERT_TRUE(UndoLit());
      Press(1);
      EXPECT_EQ(UnitData(mover, UnitField::Col), 0);
    } else {
      ExpectNoUndo(mover, 3, 1);
      EXPECT_EQ(AtWar(1, 4), c.act == Act::DeclareWar ? 1 : 0) << "the war stands";
      EXPECT_EQ(ReadUnitName(other).rfind(c.act == Act::Rename ? "Renamed" : "2nd Rifles", 0), 0u)
          << "the name stands";
    }
  }
}

// The unit-name work file whole, opened as every reader of a name opens it.
std::string NameFileBytes() {
  ReadUnitName(1);
  platform::files::BinaryFile& f = platform::files::Binary(kUnitNameFile);
  return f.GetBytes(1, static_cast<std::size_t>(f.Lof()));
}

// The per-hex tables of the game and the unit names.
struct MapState {
  basic::Array<int16_t> ground = HexGroundUnit, air = HexAirUnit, supply = SupplyMap;
  basic::Array<uint8_t> owner = HexOwner, layers = HexLayers, spot = SpotMap, zoc = ZOCMap, weather = WeatherMap,
                        world = WorldOwner;
  std::string names = NameFileBytes();
  bool operator==(const MapState&) const = default;
};

// The record of a move holds the per-hex tables and the names by journals of what the
// move reached: whatever a move changes in them (a hex taken from the enemy, a bridge,
// the supply map, a table made anew, a transport's name past the file's end) the undo
// gives back exactly, and the same change made after the move ends its undo. A table
// only read or written with the value it held leaves the undo lit.
TEST(MoveRecord, GivesBackEveryPerHexTableAndNameTheMoveChangedAndEndsWhenOneChangesAfter) {
  struct Case {
    const char* name;
    std::function<void(int mover, int other)> change;
  };
  const Case cases[] = {
      {"the mover takes a hex of the enemy", [](int mover, int) { CaptureObjectiveHex(static_cast<int16_t>(mover)); }},
      {"a bridge across a hex side", [](int, int) { Link(5, 1, 2, 1); }},
      {"the supply map", [](int, int) { SupplyMap(7, 1) = 9; }},
      {"the zones of control and the sight", [](int, int) {
         ZOCMap(0, 1, 0) = 1;
         SpotMap(1, 8, 2) = 0;
       }},
      {"the weather map made anew",
       [](int, int) {
         WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
         WeatherMap(2, 2) = 17;
       }},
      {"the world's owners reached through a raw pointer", [](int, int) { WorldOwner.data()[3] = 2; }},
      {"another unit's name", [](int, int other) { WriteUnitName(other, "Changed"); }},
      {"a transport's name past the end of the name file",
       [](int, int) { WriteUnitName(UnitCount + 3, "Transport"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool afterTheMove : {false, true}) {
      SCOPED_TRACE(afterTheMove ? "changed after the move" : "changed by the move");
      platform::headless::Session s;
      CloseFilesAtEnd closer;
      UndoMap({".........", ".........", "........."});
      OwnAll(1);
      HexOwner(2, 1, 0) = 3;
      WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
      WorldOwner.Redim(basic::Dim(0, 4), basic::Dim(0, 4));
      SupplyMap.Fill(1);
      const int mover = AddMover(1, 1, 1, kLeg, 3);
      const int other = AddMover(1, 0, 2, kLeg, 3);
      WriteUnitName(mover, "Mover");
      WriteUnitName(other, "Other");
      CurUnit = static_cast<int16_t>(mover);
      const MapState before;
      // The steps of a move order as the move makes them.
      StartMoveRecord(mover);
      RemoveUnitFromHex(mover);
      PutUnitInHex(2, 1, mover);
      if (!afterTheMove) c.change(mover, other);
      KeepMoveRecord();
      SealMoveRecord();
      // Looking reaches every table and writes nothing new.
      const MapState moved;
      HexOwner(2, 1, 0) = HexOwner(2, 1, 0);
      HexLayers(5, 1, 2) = HexLayers(5, 1, 2);
      SupplyMap(7, 1) = SupplyMap(7, 1);
      (void)SpotMap.data();
      ASSERT_TRUE(UndoOfferedFor(mover));
      if (afterTheMove) {
        c.change(mover, other);
        ASSERT_FALSE(MapState() == moved) << "the change changes something";
        EXPECT_FALSE(UndoOfferedFor(mover));
        continue;
      }
      MapState stacksOnly = before;
      stacksOnly.ground = moved.ground;
      ASSERT_FALSE(moved == stacksOnly) << "the move changed more than the stacks";
      UndoMove();
      const MapState after;
      EXPECT_TRUE(after.ground == before.ground);
      EXPECT_TRUE(after.air == before.air);
      EXPECT_TRUE(after.supply == before.supply);
      EXPECT_TRUE(after.owner == before.owner);
      EXPECT_TRUE(after.layers == before.layers);
      EXPECT_TRUE(after.spot == before.spot);
      EXPECT_TRUE(after.zoc == before.zoc);
      EXPECT_TRUE(after.weather == before.weather);
      EXPECT_TRUE(after.world == before.world);
      EXPECT_EQ(after.names, before.names);
      EXPECT_EQ(UnitData(mover, UnitField::Col), 1);
    }
  }
}

// What the record of a person's move holds grows with what the move reaches (the
// hexes it crosses and sees, the screen it redraws) and with the units, not with the
// map: on a map of 1024 x 1024 hexes, whose per-hex tables hold 20 MB, it stays within
// the figure it keeps on a small map, and the undo gives the move back.
TEST(UndoByClicks, AMovesRecordHoldsWhatTheMoveReachesNotWhatTheMapHolds) {
  constexpr std::size_t kRecordBound = 256 * 1024;
  for (const int size : {12, 1024}) {
    SCOPED_TRACE(size);
    platform::headless::Session s;
    CloseFilesAtEnd closer;
    UndoMap(std::vector<std::string>(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), '.')));
    const int mover = AddMover(1, 5, 5, kLeg, 3);
    ClickGround(5, 5);
    ASSERT_EQ(CurUnit, mover);
    ClickHex(8, 5);
    ASSERT_EQ(UnitData(mover, UnitField::Col), 8);
    ASSERT_TRUE(UndoLit());
    const std::size_t perHex = HexLayers.Count() + HexOwner.Count() + SpotMap.Count() + ZOCMap.Count() +
                               2 * (HexGroundUnit.Count() + HexAirUnit.Count() + SupplyMap.Count());
    EXPECT_LT(UndoRecordBytes(), kRecordBound) << "the per-hex tables hold " << perHex << " bytes";
    std::cout << "map " << size << ": the record holds " << UndoRecordBytes() << " bytes, the per-hex tables "
              << perHex << "\n";
    Press(1);
    EXPECT_EQ(UnitData(mover, UnitField::Col), 5);
  }
}

// ---- What the move writes besides the units and tables.

// A recon unit with points left after a move.
int Recon(int col, int row) {
  const int u = AddMover(1, col, row, kFuelled, 8);
  UnitData(u, UnitField::Class) = kClassRecon;
  UnitData(u, UnitField::Fuel) = 30;
  return u;
}

// A recon unit moves and keeps points left; another unit then moves, which closes the
// recon unit. The undo of that other move gives back which move stays open: the recon
// unit is open again, and the next unit to move closes it as the undone move would have.
TEST(UndoOfTheMovesOwnState, TheUnitWhoseMoveStaysOpenIsGivenBack) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({".........", ".........", ".........", "........."});
  const int recon = Recon(0, 0);
  const int u = AddMover(1, 0, 2, kLeg, 3);
  const int b = AddMover(1, 0, 3, kLeg, 3);
  ClickHex(0, 0);
  ClickHex(1, 0);
  ASSERT_EQ(UnitData(recon, UnitField::Col), 1);
  ASSERT_EQ(UnitData(recon, UnitField::Moved), 0);
  ASSERT_EQ(AttackState, recon);
  ClickHex(0, 2);
  ASSERT_EQ(CurUnit, u);
  ASSERT_EQ(UnitData(recon, UnitField::Moved), 0);
  ClickHex(2, 2);
  ASSERT_EQ(UnitData(recon, UnitField::Moved), 1) << "another unit's move closes the recon unit";
  ASSERT_TRUE(UndoLit());
  Press(1);
  EXPECT_EQ(UnitData(recon, UnitField::Moved), 0);
  EXPECT_EQ(AttackState, recon);
  ClickHex(0, 3);
  ASSERT_EQ(CurUnit, b);
  ClickHex(2, 3);
  ASSERT_EQ(UnitData(b, UnitField::Col), 2);
  EXPECT_EQ(UnitData(recon, UnitField::Moved), 1) << "the recon unit moves once more after another's move";
}

// A right click away from a mover with points left closes it; its move is still given
// back, whole, and the unit is open again.
TEST(UndoOfTheMovesOwnState, ARightClickThatClosesTheMoverLeavesItsUndo) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({".........", "........."});
  const int recon = Recon(0, 0);
  const Tables before;
  const int16_t openBefore = AttackState;
  ClickHex(0, 0);
  ClickHex(2, 0);
  ASSERT_EQ(UnitData(recon, UnitField::Col), 2);
  RightClick();
  ASSERT_EQ(UnitData(recon, UnitField::Moved), 1) << "the right click closes the mover";
  ClickHex(2, 0);
  ASSERT_EQ(CurUnit, recon);
  ASSERT_TRUE(UndoLit());
  Press(1);
  ExpectAsBefore(before);
  EXPECT_EQ(AttackState, openBefore);
}

// A rail move to the next hex steps there, spends a rail point and is given back as a
// longer ride is.
TEST(UndoOfTheMovesOwnState, ARailMoveToTheNextHexIsGivenBack) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  const int u = RailRider();
  const Tables before;
  ClickHex(1, 1);
  ASSERT_EQ(CurUnit, u);
  ASSERT_EQ(ButtonEnabled[31], -1);
  Press(31);
  ClickHex(2, 1);
  ASSERT_EQ(UnitData(u, UnitField::Col), 2);
  ASSERT_EQ(RailPointsUsed(1), 1);
  ASSERT_TRUE(UndoLit());
  Press(1);
  ExpectAsBefore(before);
}

// A move whose sighting of a submarine two or more hexes away was rolled is not given
// back, whether the roll found the submarine or not: moving again would roll again.
TEST(UndoOfTheMovesOwnState, AMoveWhoseSightingOfASubmarineWasRolledIsNotGivenBack) {
  int hidden = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    platform::headless::Session s;
    CloseFilesAtEnd closer;
    UndoMap({"~~~~~~~~~", "~~~~~~~~~", "~~~~~~~~~"});
    // The side sees the hexes the ship passes, not those past them.
    for (int c = 4; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 0;
    const int ship = AddMover(1, 0, 1, kNaval, 6);
    UnitData(ship, UnitField::SpottingRange) = 3;
    const int submarine = AddMover(3, 6, 1, kNaval, 3);
    UnitData(submarine, UnitField::Class) = kClassSubmarine;
    UnitData(submarine, UnitField::Spotted) = 0;
    ClickGround(0, 1);
    ASSERT_EQ(CurUnit, ship);
    platform::basic::Randomize(seed);
    ClickHex(3, 1);
    ASSERT_EQ(UnitData(ship, UnitField::Col), 3);
    ASSERT_NE(UnitData(submarine, UnitField::Spotted), 0) << "the sighting was rolled";
    hidden += UnitData(submarine, UnitField::Spotted) < 0;
    const int16_t spotted = UnitData(submarine, UnitField::Spotted);
    ClickGround(3, 1);
    ASSERT_EQ(CurUnit, ship);
    EXPECT_FALSE(UndoLit());
    Press(1);
    UndoMove();
    EXPECT_EQ(UnitData(ship, UnitField::Col), 3);
    EXPECT_EQ(UnitData(submarine, UnitField::Spotted), spotted);
  }
  EXPECT_GT(hidden, 0) << "no roll hid the submarine";
}

// Under hex weather the route reads the weather of the hexes it passes, and looking
// draws numbers (the weather view): the undo gives back the weather, the ground and the
// generator as they stood before the move.
TEST(UndoOfTheMovesOwnState, TheWeatherTheRouteReadAndTheGeneratorAreGivenBack) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  UndoMap({".........", "........."});
  WeatherRules = 1;
  WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) WeatherMap(c, r) = static_cast<uint8_t>(c % 4);
  const int u = AddMover(1, 0, 0, kLeg, 3);
  ClickHex(0, 0);
  ASSERT_EQ(CurUnit, u);
  CurWeather = 7;
  GroundCondition = 0;
  const auto random = platform::basic::GetRandomState();
  ClickHex(3, 0);
  ASSERT_EQ(UnitData(u, UnitField::Col), 3);
  ASSERT_NE(CurWeather, 7) << "the route read the weather";
  platform::basic::Rnd();  // a look that draws
  ASSERT_TRUE(UndoLit());
  Press(1);
  EXPECT_EQ(UnitData(u, UnitField::Col), 0);
  EXPECT_EQ(CurWeather, 7);
  EXPECT_EQ(GroundCondition, 0);
  EXPECT_TRUE(platform::basic::GetRandomState() == random);
  WeatherRules = 0;
}

}  // namespace
}  // namespace game
