// Map clicks: picking, moving and attacking with the left button, the right-click
// deselection, and each waiting mode a command leaves for the next click.

#include <gtest/gtest.h>

#include <functional>

#include "game/combat/combat_records.h"

#include "game/commands/map_clicks.h"
#include "game/commands/move_state.h"
#include "game/commands/standing_orders.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_panels.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/waiting_command.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/force_tables.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/world/buying.h"
#include "game/world/click_range.h"
#include "game/world/hex_geometry.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

// Clicks the middle of a hex of the map, wherever the view is scrolled.
void ClickHex(int col, int row, int button = ui::vbLeftButton) {
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  x += HexColStep / 2;
  y += HexRowStep / 2;
  int c = 0, r = 0;
  PixelToHex(x, y, c, r);
  ASSERT_EQ(c, col);
  ASSERT_EQ(r, row);
  MainWindow().Picture1_MouseDown(button, 0, static_cast<float>(x - ScrollCol * HexColStep),
                                  static_cast<float>(y - ScrollRow * HexRowStep));
}

void ClickMap(const std::vector<std::string>& rows) {
  // The main window loads first: its load sets the view, which the map then resets.
  MainWindow().Load();
  OrdersMap(rows);
  CurSide = 1;
  CurNation = 1;
  ForgetWaitingCommands();
  AttackState = 0;
  AirLayerOn = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  ClassAttackTable.Redim(basic::Dim(0, kHighestUnitClass), basic::Dim(0, kHighestUnitClass));
  for (int a = 0; a <= kHighestUnitClass; ++a)
    for (int t = 0; t <= kHighestUnitClass; ++t) ClassAttackTable(a, t) = 1;
}

TEST(MapClicks, PickMoveAndAttackWithTheLeftButton) {
  platform::headless::Session s;
  ClickMap({".......", ".......", "......."});
  const int u = AddMover(1, 1, 1, kLeg, 3);
  UnitData(u, UnitField::Ammo) = 5;
  UnitData(u, UnitField::SoftAttack) = 4;
  const int enemy = AddMover(3, 5, 1, kLeg, 3);

  ClickHex(1, 1);
  EXPECT_EQ(CurUnit, u);
  ClickHex(3, 1);
  EXPECT_EQ(UnitData(u, UnitField::Col), 3);
  EXPECT_EQ(UnitData(u, UnitField::Row), 1);

  // After the move the enemy next door is in reach: the click means an attack.
  CurUnit = static_cast<int16_t>(u);
  UnitData(u, UnitField::Col) = 4;
  int g = 0, a = 0;
  EXPECT_EQ(DeriveClickAction(5, 1, g, a), kClickAttackGround);
  EXPECT_EQ(g, enemy);
  UnitData(u, UnitField::Ammo) = 0;  // no ammunition, no attack
  EXPECT_NE(DeriveClickAction(5, 1, g, a), kClickAttackGround);

  // With no current unit an enemy hex picks nothing.
  CurUnit = 0;
  ClickHex(5, 1);
  EXPECT_EQ(CurUnit, 0);
}

TEST(MapClicks, NoCurrentUnitPicksTheStackTheAirLayerNames) {
  platform::headless::Session s;
  ClickMap({"....."});
  const int ground = AddMover(1, 2, 0, kLeg, 3);
  const int air = AddMover(1, 2, 0, kMoveModeAir, 6, 2, 1);
  int g = 0, a = 0;
  CurUnit = 0;
  AirLayerOn = -1;
  EXPECT_EQ(DeriveClickAction(2, 0, g, a), kClickPickAir);
  AirLayerOn = 0;
  EXPECT_EQ(DeriveClickAction(2, 0, g, a), kClickPickGround);
  EXPECT_EQ(g, ground);
  EXPECT_EQ(a, air);
  // A hex the side has not seen shows nothing to pick.
  SpotMap(1, 2, 0) = 0;
  EXPECT_EQ(DeriveClickAction(2, 0, g, a), kClickNone);
}

// The click rules with a current unit, one row per rule and outcome. Hex H is (2, 0);
// the current unit is made by `unit`, the stacks of H by `stacks`.
TEST(MapClicks, ClickRulesWithACurrentUnit) {
  platform::headless::Session s;
  struct Case {
    const char* name;
    std::function<int()> unit;    // makes the current unit, returns it
    std::function<void()> stacks; // fills H's stacks
    int cost;                     // MoveCostMap of H
    int airLayer;
    int expected;
  };
  auto ground = [](int nation, int col, int cls = kClassInfantry) {
    const int u = AddMover(nation, col, 0, kLeg, 3);
    UnitData(u, UnitField::Class) = static_cast<int16_t>(cls);
    UnitData(u, UnitField::Ammo) = 5;
    for (int k = 0; k < 4; ++k) UnitData(u, static_cast<int>(UnitField::SoftAttack) + k) = 4;
    return u;
  };
  auto plane = [](int nation, int col, int cls) {
    const int u = AddMover(nation, col, 0, kAir, 6, 2, 1);
    UnitData(u, UnitField::Class) = static_cast<int16_t>(cls);
    UnitData(u, UnitField::Ammo) = 5;
    for (int k = 0; k < 4; ++k) UnitData(u, static_cast<int>(UnitField::SoftAttack) + k) = 4;
    return u;
  };
  const std::vector<Case> cases = {
      {"2: both stacks own, in reach, not moved: move", [&] { return ground(1, 1); },
       [&] { ground(1, 2); plane(1, 2, kClassFighter); }, 2, 0, kClickMoveSurface},
      {"2: both stacks own, out of reach: pick by layer", [&] { return ground(1, 1); },
       [&] { ground(1, 2); plane(1, 2, kClassFighter); }, 9, -1, kClickPickAir},
      {"4: allied ground unit in reach: move onto it", [&] { return ground(1, 1); },
       [&] { ground(2, 2); }, 1, 0, kClickMoveSurface},
      {"4: enemy ground unit next door: attack", [&] { return ground(1, 1); },
       [&] { ground(3, 2); }, 1, 0, kClickAttackGround},
      {"4: an aircraft that has not moved flies over an enemy", [&] { return plane(1, 1, kClassFighter); },
       [&] { ground(3, 2); }, 1, 0, kClickMoveAir},
      {"5: a level bomber below another aircraft bombs its own hex",
       [&] { HexOwner(2, 0, 0) = 3; const int b = plane(1, 2, kClassLevelBomber); plane(1, 2, kClassFighter); return b; },
       [] {}, 1, -1, kClickStrategicBombing},
      {"5: a level bomber over its own nation's hex picks", [&] { HexOwner(2, 0, 0) = 1; return plane(1, 2, kClassLevelBomber); },
       [] {}, 1, -1, kClickMoveAir},
      {"6: fighter beside an enemy aircraft: air attack", [&] { return plane(1, 1, kClassFighter); },
       [&] { plane(3, 2, kClassTacticalBomber); }, 1, -1, kClickAttackAir},
      {"6: infantry under an enemy aircraft moves", [&] { return ground(1, 1); },
       [&] { plane(3, 2, kClassTacticalBomber); }, 1, 0, kClickMoveSurface},
      {"7: both own, out of reach, surface layer: pick ground", [&] { return plane(1, 1, kClassFighter); },
       [&] { ground(1, 2); plane(1, 2, kClassFighter); }, 9, 0, kClickPickGround},
      {"8: own air over an enemy ground unit: attack it", [&] { return plane(1, 1, kClassTacticalBomber); },
       [&] { ground(3, 2); plane(1, 2, kClassFighter); }, 1, -1, kClickAttackGround},
      {"8: air defence does not attack the ground", [&] { return ground(1, 1, kClassAirDefense); },
       [&] { ground(3, 2); plane(1, 2, kClassFighter); }, 5, -1, kClickNone},
      {"9: own ground under an enemy aircraft: flak fires", [&] { return ground(1, 1, kClassAntiAircraft); },
       [&] { ground(1, 2); plane(3, 2, kClassTacticalBomber); }, 1, 0, kClickAttackAir},
      {"10: both enemy, surface layer: ground attack", [&] { return ground(1, 1); },
       [&] { ground(3, 2); plane(3, 2, kClassTacticalBomber); }, 1, 0, kClickAttackGround},
      {"10: both enemy, air layer: air attack", [&] { return ground(1, 1, kClassAntiAircraft); },
       [&] { ground(3, 2); plane(3, 2, kClassTacticalBomber); }, 1, -1, kClickAttackAir},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickMap({".....", "....."});
    const int u = c.unit();
    c.stacks();
    CurUnit = static_cast<int16_t>(u);
    MoveCostMap.Fill(static_cast<int16_t>(c.cost));
    NoteClickMap(ClickMap::MoveRange, u);  // the filled map stands for the unit's range
    AirLayerOn = static_cast<int16_t>(c.airLayer);
    int g = 0, a = 0;
    EXPECT_EQ(DeriveClickAction(2, 0, g, a), c.expected);
  }
}

// A click moves a unit only while it has not moved, and only by the range built for
// it where it stands: never by the range another selection left, whatever the hex
// holds (an own unit, an ally, enemies in both layers, an enemy aircraft).
TEST(MapClicks, AUnitMarkedMovedOrWithoutItsOwnRangeIsNeverMovedByAClick) {
  platform::headless::Session s;
  struct Case {
    const char* name;
    int navalAirRules;
    // Builds the hexes' units and returns the unit the clicks are about; then the
    // clicks are made by `play`, with the unit's hex before them.
    std::function<int()> build;
    std::function<void(int)> play;
  };
  auto plane = [](int nation, int col, int cls) {
    const int u = AddMover(nation, col, 1, kAir, 6, 2, 1);
    UnitData(u, UnitField::Class) = static_cast<int16_t>(cls);
    UnitData(u, UnitField::Fuel) = 20;
    return u;
  };
  const std::vector<Case> cases = {
      {"an arrival still marked left to the player, after an infantry's range", 0,
       [&] {
         AddMover(1, 1, 1, kLeg, 6);  // the infantry whose range is on the map
         const int bomber = plane(1, 4, kClassLevelBomber);
         UnitData(bomber, UnitField::Moved) = kMovedLeftToPlayer;
         return bomber;
       },
       [](int bomber) {
         ClickHex(1, 1);  // the infantry: its range
         ClickHex(1, 1, ui::vbRightButton);
         ClickHex(4, 1);  // the bomber: no range of its own
         EXPECT_EQ(CurUnit, bomber);
         ClickHex(1, 1);  // the infantry's hex, reachable by the infantry's range
       }},
      {"a unit that moved, after a fresh unit's range", 0,
       [&] {
         AddMover(1, 1, 1, kLeg, 6);
         const int tank = AddMover(1, 4, 1, kLeg, 6);
         UnitData(tank, UnitField::Moved) = kMovedThisTurn;
         return tank;
       },
       [](int tank) {
         ClickHex(1, 1);
         ClickHex(1, 1, ui::vbRightButton);
         ClickHex(4, 1);
         EXPECT_EQ(CurUnit, tank);
         ClickHex(2, 1);  // an empty hex in the infantry's range
       }},
      {"an unmoved unit made current without a selection, in another unit's range", 0,
       [&] {
         AddMover(1, 1, 1, kLeg, 6);
         return AddMover(1, 5, 1, kLeg, 1);
       },
       [](int slow) {
         ClickHex(1, 1);
         CurUnit = static_cast<int16_t>(slow);
         ClickHex(2, 1);  // three hexes away: beyond its rate of 1
       }},
      {"an aircraft marked moved after its attack, over enemies in both layers", 1,
       [&] {
         const int fighter = plane(1, 1, kClassFighter);
         AddMover(3, 3, 1, kLeg, 3);
         plane(3, 3, kClassFighter);
         return fighter;
       },
       [](int fighter) {
         ClickHex(1, 1);
         UnitData(fighter, UnitField::Moved) = kMovedThisTurn;  // as its attack leaves it
         UnitData(fighter, UnitField::Fired) = 1;
         ClickHex(3, 1);
       }},
      {"a unit that moved, onto an ally's hex", 0,
       [&] {
         Allied(1, 4) = Allied(4, 1) = 1;
         const int rifles = AddMover(1, 1, 1, kLeg, 6);
         AddMover(4, 3, 1, kLeg, 3);
         return rifles;
       },
       [](int rifles) {
         ClickHex(1, 1);
         UnitData(rifles, UnitField::Moved) = kMovedThisTurn;
         UnitData(rifles, UnitField::Fired) = 1;
         ClickHex(3, 1);
       }},
      {"a unit that moved, in the rail map built for another unit", 0,
       [&] {
         OwnAll(1);
         Road({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 2);
         AddMover(1, 1, 1, kLeg, 3);  // the unit the rail move is prepared for
         const int rifles = AddMover(1, 2, 1, kLeg, 3);
         UnitData(rifles, UnitField::Moved) = kMovedThisTurn;
         return rifles;
       },
       [](int rifles) {
         CurUnit = HexGroundUnit(1, 1);
         AutoMoveSelected();
         ASSERT_EQ(PendingUnitAction, -1);
         CurUnit = static_cast<int16_t>(rifles);
         ClickHex(4, 1);
       }},
      {"a level bomber that moved, onto an enemy aircraft", 0,
       [&] { return plane(1, 1, kClassLevelBomber); },
       [&](int bomber) {
         ClickHex(1, 1);
         plane(3, 3, kClassFighter);  // seen after the bomber's range was built
         UnitData(bomber, UnitField::Moved) = kMovedThisTurn;
         ClickHex(3, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickMap({".......", ".......", "......."});
    NavalAirRules = static_cast<int16_t>(c.navalAirRules);
    const int u = c.build();
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    const int used = UnitData(u, UnitField::MovesUsed);
    c.play(u);
    EXPECT_EQ(UnitData(u, UnitField::Col), col);
    EXPECT_EQ(UnitData(u, UnitField::Row), row);
    EXPECT_EQ(UnitData(u, UnitField::MovesUsed), used);
  }
  NavalAirRules = 0;
}

// The other side of the rule: the range a click is judged by is the unit's own, built
// again where the map no longer holds it, so an unmoved unit still moves as far as
// its own range takes it, and a unit with points left moves on.
TEST(MapClicks, AClickIsJudgedByTheCurrentUnitsOwnRange) {
  platform::headless::Session s;
  ClickMap({".......", ".......", "......."});
  const int slow = AddMover(1, 1, 1, kLeg, 1);
  const int fast = AddMover(1, 5, 1, kLeg, 6);
  ClickHex(5, 1);
  ASSERT_EQ(CurUnit, fast);
  // The slow unit becomes current with the fast one's range on the map; a click beside
  // it is in its own range, and it moves there.
  CurUnit = static_cast<int16_t>(slow);
  ClickHex(2, 1);
  EXPECT_EQ(UnitData(slow, UnitField::Col), 2);
  // Another procedure writes the map between the selection and the click: the range
  // is built again, and the fast unit moves by it.
  ClickHex(5, 1);
  ASSERT_EQ(CurUnit, fast);
  MoveCostMap.Fill(-1);
  ClickHex(4, 1);
  EXPECT_EQ(UnitData(fast, UnitField::Col), 4);
}

// A bought unit waits to be placed while another unit's range is written over the
// placement marks. The placement click takes only a hex the
// placement rule takes at that moment: beside an objective held three turns (of the
// buyer's home nation under the second rule), on land for a land unit, on no other
// unit; never where the other unit's range reaches.
TEST(MapClicks, ABoughtUnitIsPlacedOnlyWhereThePlacementRuleTakesItAtTheClick) {
  platform::headless::Session s;
  for (const int rule : {0, 1}) {
    SCOPED_TRACE("placement rule " + std::to_string(rule));
    const auto root = FreshInstallFolder();
    WriteEquipment(root, {{"", {}}, {"Rifles", {{EquipmentField::Class, kClassInfantry}}}});
    DataSetFolder = "default";
    ClickMap({".c.....", ".......", "~~~~~~~"});
    ASSERT_TRUE(OpenUnitNameFile());
    ASSERT_TRUE(OpenFreshBombFile());
    NewUnitPlacement = static_cast<int16_t>(rule);
    NationHome.Redim(basic::Dim(0, NationCount));
    for (int n = 1; n <= NationCount; ++n) NationHome(n) = static_cast<int16_t>(n);
    ObjectiveCount = 1;
    Objectives.Redim(basic::Dim(0, 1), basic::Dim(0, static_cast<int>(ObjectiveField::Last)));
    Objectives(1, ObjectiveField::Col) = 1;
    Objectives(1, ObjectiveField::Row) = 0;
    Objectives(1, ObjectiveField::OwnerNation) = 1;
    Objectives(1, ObjectiveField::HomeNation) = 1;
    Objectives(1, ObjectiveField::TurnsHeld) = 3;
    TurnNumber = 3;
    ReplacementPool.Redim(basic::Dim(0, NationCount));
    ReplacementExp.Redim(basic::Dim(0, NationCount));
    UnitCombatTally.Redim(basic::Dim(0, 0));
    UnitOrd.Redim(basic::Dim(0, 0));
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    NewTransport.Redim(basic::Dim(0, UnitFieldMax));
    NewUnit(FieldNumber(UnitField::Strength)) = 10;
    NewUnit(FieldNumber(UnitField::MaxStrength)) = 10;
    NewUnit(FieldNumber(UnitField::Nation)) = 1;
    NewUnit(FieldNumber(UnitField::Side)) = 1;
    NewUnit(FieldNumber(UnitField::Equipment)) = 1;
    NewUnit(FieldNumber(UnitField::Class)) = kClassInfantry;
    NewUnit(FieldNumber(UnitField::MoveRate)) = 4;
    NewUnitName = "New Rifles";
    // Another unit of the buyer's: an aircraft far from the objective, over the sea's
    // edge, and a tank beside it.
    const int plane = AddMover(1, 5, 1, kAir, 6, 2, 1);
    const int tank = AddMover(1, 4, 1, kLeg, 6);
    PurchasePricePaid = 10;
    StartWaitingCommand(WaitingKind::Purchase, 0);
    NewUnitPlacementHexes();
    ASSERT_EQ(MoveCostMap(5, 2), -1);
    const int units = UnitCount;
    // The aircraft's range is written over the marks, as a selection builds it.
    CurUnit = static_cast<int16_t>(plane);
    RebuildMoveRange();
    ASSERT_EQ(MoveCostMap(5, 2), 1) << "the aircraft's range lies over the marks";
    ClickHex(5, 2);  // the sea
    ClickHex(4, 1);  // the tank's hex
    ClickHex(5, 1);  // the aircraft's hex, far from the objective
    EXPECT_EQ(UnitCount, units);
    EXPECT_EQ(NewUnitPending, -1);
    EXPECT_EQ(HexGroundUnit(4, 1), tank);
    EXPECT_EQ(MoveCostMap(5, 1), -1) << "the refused click shows the placement marks again";
    ClickHex(2, 0);  // beside the objective
    EXPECT_EQ(NewUnitPending, 0);
    ASSERT_EQ(UnitCount, units + 1);
    EXPECT_EQ(HexGroundUnit(2, 0), UnitCount);
    platform::files::CloseAll();
  }
  NewUnitPlacement = 0;
}

TEST(MapClicks, AfterAnAttackThePanelShowsTheNewStateNotThePreview) {
  platform::headless::Session s;
  ClickMap({"....."});
  const int u = AddMover(1, 1, 0, kLeg, 3);
  UnitData(u, UnitField::Ammo) = 5;
  for (int k = 0; k < 4; ++k) UnitData(u, static_cast<int>(UnitField::SoftAttack) + k) = 30;
  const int enemy = AddMover(3, 2, 0, kLeg, 3);
  UnitData(enemy, UnitField::Ammo) = 5;
  Form1& f = MainWindow();
  f.Label2.SetCaption(ExpectedLossesText(1, 4));
  uLabel4(enemy);
  const std::string before = f.Label4.Caption();
  CurUnit = static_cast<int16_t>(u);
  MoveCostMap.Fill(1);
  RunClickAction(kClickAttackGround, 2, 0, enemy, 0);
  EXPECT_GT(UnitData(u, UnitField::Fired), 0);
  EXPECT_EQ(f.Label2.Caption().find("Expected Losses"), std::string::npos) << f.Label2.Caption();
  if (UnitData(enemy, UnitField::Strength) > 0)
    EXPECT_NE(f.Label4.Caption().find("(" + platform::basic::Str(UnitData(enemy, UnitField::Strength)) + "/"), std::string::npos)
        << f.Label4.Caption();
  else
    EXPECT_EQ(f.Label4.Caption(), "");
  EXPECT_NE(f.Label4.Caption(), before);
}

TEST(MapClicks, RightClickDeselectsShowsTheWeatherAndRefundsAPendingPurchase) {
  platform::headless::Session s;
  ClickMap({"....."});
  const int u = AddMover(1, 1, 0, kLeg, 3);
  CurUnit = static_cast<int16_t>(u);
  AttackState = static_cast<int16_t>(u);
  UnitData(u, UnitField::MovesUsed) = 1;
  CurWeather = 1;
  GroundCondition = 1;
  TurnNumber = 3;
  ScenarioTurns = 20;
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  NewUnit(static_cast<int>(UnitField::Cost)) = 7;
  NewTransport(static_cast<int>(UnitField::Cost)) = 4;
  NewUnit(static_cast<int>(UnitField::Strength)) = 5;
  NewUnit(static_cast<int>(UnitField::MaxStrength)) = 5;
  NewUnit(static_cast<int>(UnitField::Nation)) = 1;
  Prestige(1) = 100;
  PurchasePricePaid = 11;
  StartWaitingCommand(WaitingKind::Purchase, 0);
  ClickHex(3, 0, ui::vbRightButton);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(UnitData(u, UnitField::Moved), 1);
  EXPECT_EQ(MainWindow().Label1.Caption(), "Current: Rain(Muddy)\rForecast: Clear (Dry)\rTurn: 3 of 20");
  EXPECT_EQ(Prestige(1), 105);  // (7 + 4) halved for a unit of maximum strength 5
  EXPECT_EQ(NewUnitPending, 0);

  // A unit sold at a tenth of its price, one strength point, refunds no more than it cost.
  NewUnit(static_cast<int>(UnitField::Strength)) = 1;
  NewUnit(static_cast<int>(UnitField::MaxStrength)) = 10;
  PurchasePricePaid = 1;
  StartWaitingCommand(WaitingKind::Purchase, 0);
  ClickHex(3, 0, ui::vbRightButton);
  EXPECT_EQ(Prestige(1), 106);

  CurWeather = 3;
  GroundCondition = 7;
  EXPECT_EQ(WeatherReadout(), "Current: Forecast: Clear (Dry)\rTurn: 3 of 20");
}

TEST(MapClicks, ABoughtUnitIsPlacedOnlyWhereItsOwnMoveTableTakesIt) {
  // A tracked unit waits for its placement where a free set-up offers every land hex,
  // a clear hex and a mountain among them: the click on the mountain, which its move
  // table refuses, places nothing.
  platform::headless::Session s;
  ClickMap({".m..."});
  FreeSetupMode = -1;
  TurnNumber = 3;
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  NewUnit(UnitField::Strength) = 10;
  NewUnit(UnitField::MaxStrength) = 10;
  NewUnit(UnitField::Side) = 1;
  NewUnit(UnitField::Nation) = 1;
  NewUnit(UnitField::Equipment) = 1;
  NewUnit(UnitField::Class) = kClassTank;
  NewUnit(UnitField::MoveMode) = kTracked;
  StartWaitingCommand(WaitingKind::Purchase, 0);
  const int units = UnitCount;
  ClickHex(1, 0);
  EXPECT_EQ(NewUnitPending, -1);
  EXPECT_EQ(UnitCount, units);
  EXPECT_EQ(HexGroundUnit(1, 0), 0);
  ClickHex(2, 0);
  EXPECT_EQ(NewUnitPending, 0);
  ASSERT_EQ(HexGroundUnit(2, 0), CurUnit);
  EXPECT_EQ(UnitData(CurUnit, UnitField::MoveMode), kTracked);
  FreeSetupMode = 0;
}

TEST(MapClicks, WaitingModesTakeTheNextClick) {
  platform::headless::Session s;
  ClickMap({".c...", ".....", "....."});
  const int u = AddMover(1, 2, 1, kLeg, 3);

  // Computer turn: nothing at all.
  AITurnRunning = -1;
  CurUnit = 0;
  ClickHex(2, 1);
  EXPECT_EQ(CurUnit, 0);
  AITurnRunning = 0;

  // Target hex of a go-to order: left sets it, right cancels the order.
  CurUnit = static_cast<int16_t>(u);
  StartWaitingCommand(WaitingKind::TargetHex, u);
  ClickHex(4, 2);
  EXPECT_EQ(TargetHexMode, 0);
  EXPECT_EQ(UnitData(u, UnitField::Orders), kOrdersGoTo);
  EXPECT_EQ(UnitData(u, UnitField::DestCol), 4);
  EXPECT_EQ(UnitData(u, UnitField::DestRow), 2);
  StartWaitingCommand(WaitingKind::TargetHex, u);
  ClickHex(4, 2, ui::vbRightButton);
  EXPECT_EQ(UnitData(u, UnitField::Orders), kOrdersNone);
  EXPECT_EQ(CurUnit, u);  // the waiting mode took the click

  // Supply depot on a city under supply rule 2, with either button (no unit bought).
  SupplyRule = 2;
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  StartDepotPlacement();
  ClickHex(1, 0, ui::vbRightButton);
  EXPECT_EQ(HexOwner(1, 0, 1), 2);
  EXPECT_EQ(DepotPlacementMode, 0);

  // Rail link toward the clicked neighbour: laid on both sides of the hex side.
  CurUnit = static_cast<int16_t>(u);
  StartWaitingCommand(WaitingKind::RailLink, u);
  const int d = HexDirection(2, 1, 3, 1);
  ASSERT_GE(d, 1);
  ClickHex(3, 1);
  EXPECT_EQ(HexLayers(2, 1, d), 2);
  EXPECT_EQ(HexLayers(3, 1, OppositeDirection(d)), 2);
  EXPECT_EQ(UnitData(u, UnitField::Moved), 1);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(DepotPlacementMode, 0);

  // Deployment list open in another mode: the map ignores clicks.
  UnitListMode = 1;
  ClickHex(2, 1);
  EXPECT_EQ(CurUnit, 0);
}

TEST(MapClicks, ADepotJoinsOnlyAStackWhoseEveryUnitIsAllied) {
  // Nation 1 is allied to 2, 2 to 4, and 1 is at war with 4. Under supply rule 4 a
  // depot click on a hex of nation 1's own territory that the D key marked (empty, or
  // topped by a supply column) makes a supply unit of nation 1 there, unless a unit of
  // the stack is of a nation 1 is not allied with, or the supply column's move table
  // refuses the hex. No other hex takes a depot, and the D marks are exactly the hexes
  // that take one.
  struct Case {
    const char* what;
    std::vector<int> held;  // nations of supply columns on the clicked hex, the last on top
    bool made;
    char terrain = '.';
    int owner = 1;
    bool fighting = false;  // the top unit is no supply column
  };
  const Case cases[] = {
      {"an empty hex", {}, true},
      {"an ally", {2}, true},
      {"an ally over nation 1's enemy", {4, 2}, false},
      {"an owned sea hex", {}, false, '~'},
      {"an ally's hex", {}, false, '.', 2},
      {"an enemy's empty hex", {}, false, '.', 4},
      {"a hex of nation 1 holding a fighting unit", {1}, false, '.', 1, true},
      {"an owned hex of terrain the supply column may not enter", {}, false, 'z'},
  };
  platform::headless::Session s;
  for (const Case& k : cases) {
    const auto root = FreshInstallFolder();
    WriteEquipment(root, {{"", {}}, {"Depot", {{EquipmentField::Class, kClassSupply}}}});
    DataSetFolder = "default";
    ClickMap({".......", std::string("...") + k.terrain + "...", "......."});
    ASSERT_TRUE(OpenUnitNameFile());
    OwnAll(1);
    Allied(2, 4) = Allied(4, 2) = 1;
    AtWar(1, 4) = AtWar(4, 1) = 1;
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    NewTransport.Redim(basic::Dim(0, UnitFieldMax));
    GenericEqp1 = 1;
    SupplyRule = 4;
    HexOwner(3, 1, 0) = static_cast<uint8_t>(k.owner);
    CurNation = 1;
    CurSide = 1;
    CurUnit = 0;
    int top = 0;
    for (const int n : k.held) {
      top = AddMover(n, 3, 1, kLeg, 3, 0, 0, 2);
      UnitData(top, UnitField::Class) = static_cast<int16_t>(k.fighting ? kClassInfantry : kClassSupply);
    }
    const int units = UnitCount;
    StartDepotPlacement();
    EXPECT_EQ(MoveCostMap(3, 1) == 1, k.made) << k.what;
    ClickHex(3, 1);
    EXPECT_EQ(DepotPlacementMode, 0) << k.what;
    if (k.made) {
      ASSERT_EQ(UnitCount, units + 1) << k.what;
      EXPECT_EQ(UnitData(UnitCount, UnitField::Class), kClassSupply) << k.what;
      EXPECT_EQ(HexGroundUnit(3, 1), UnitCount) << k.what;
    } else {
      EXPECT_EQ(UnitCount, units) << k.what;
      EXPECT_EQ(HexGroundUnit(3, 1), top) << k.what;
    }
    platform::files::CloseAll();
  }
  SupplyRule = 0;
}

}  // namespace
}  // namespace game
