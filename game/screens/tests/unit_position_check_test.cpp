// The unit-position check over small battlefields, one kind of broken stack or link at
// a time: what it reports, what it mends, and that no unit that was sound is lost.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/combat/tests/combat_fixture.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/screens/unit_position_check.h"
#include "game/world/error_log.h"
#include "game/world/platform_services.h"
#include "game/world/terrain_codes.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/hex_stacks.h"
#include "platform/files/dir.h"
#include "platform/files/text_output.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using testing::CombatTest;
using testing::StacksAreSound;

// Each test places units, breaks a field or a stack link by hand, calls ValidateUnits and then
// reads back the unit fields, the stacks, UnitCheckReports and the session's message boxes. Stack
// lists a hex's units from the head of one layer's list along the links, so comparing its result
// checks order as well as membership. The large table runs each case in a world of its own; the
// later tests cover the silent repairs, the scenario type and who gets to see a finding.
std::vector<int> Stack(int layer, int col, int row) {
  std::vector<int> units;
  WalkStack(FirstUnitInStack(layer, col, row), [&](int u) { units.push_back(u); });
  return units;
}

// The cases choose their hexes by this terrain: column 0 is sea, so ships placed there are afloat,
// while (4,1) counts as land and (1,5) as a beach beside the sea.
class UnitCheck : public CombatTest {
 public:
  void SetUp() override {
    CombatTest::SetUp();
    for (int r = 0; r <= MapMaxRow; ++r) HexLayers(0, r, 0) = kTerrainSea;
    HexLayers(1, 1, 0) = kTerrainPort;
    ClearMessageBoxHistory();
  }
  int Ship(int nation, int col, int row) {
    const int s = Unit(nation, kClassNavalTransport, col, row);
    F(s, UnitField::MoveMode) = kMoveModeNaval;
    return s;
  }
  // Puts p aboard ship s: off the map, linked both ways.
  void Aboard(int p, int s) {
    // The removal comes first, while Col and Row still name the hex whose stack holds p.
    // Afterwards p takes the ship's hex, which is why a report about a passenger gives the ship's
    // position.
    RemoveUnitFromHex(p);
    F(p, UnitField::MapPresence) = kCarried;
    F(p, UnitField::CarriedBy) = static_cast<int16_t>(s);
    F(p, UnitField::Col) = F(s, UnitField::Col);
    F(p, UnitField::Row) = F(s, UnitField::Row);
    F(s, UnitField::Passenger) = static_cast<int16_t>(p);
  }
  platform::headless::Session session;
};

// Breakage -> repair, report, nothing valid lost.
TEST_F(UnitCheck, EachBrokenStackIsMendedAndReported) {
  // The lambdas capture nothing, so the fixture comes in as a parameter; through it they reach its
  // helpers.
  struct Case {
    const char* what;
    std::function<void(UnitCheck&)> check;
  };
  const std::vector<Case> cases = {
      {"a consistent game: nothing reported, the stacks keep their order",
       [](UnitCheck& t) {
         const int a = t.Unit(1, kClassInfantry, 3, 3), b = t.Unit(1, kClassTank, 3, 3);
         // Not the rebuild's order (the higher number on top): a rebuild would show.
         HexGroundUnit(3, 3) = static_cast<int16_t>(a);
         F(a, UnitField::NextInStack) = static_cast<int16_t>(b);
         // b was placed last and so pointed to a. Without this 0 the list would run a, b, a and
         // never end.
         F(b, UnitField::NextInStack) = 0;
         ValidateUnits();
         EXPECT_TRUE(UnitCheckReports().empty());
         EXPECT_EQ(Stack(0, 3, 3), (std::vector<int>{a, b}));
       }},
      {"a surface unit listed in another hex's stack is moved to its own, not destroyed",
       [](UnitCheck& t) {
         const int behind = t.Unit(1, kClassInfantry, 5, 7);
         const int w = t.Unit(1, kClassTank, 5, 7);
         // Only the field changes: w still heads the list of (5,7) with the other unit linked
         // behind it. The repair has to take w out without losing that unit.
         F(w, UnitField::Col) = 6;  // its fields say (6,7)
         ValidateUnits();
         ASSERT_FALSE(UnitCheckReports().empty());
         EXPECT_EQ(UnitCheckReports()[0], "Unit # " + std::to_string(w) + " (6,7 )\rIs in the wrong hex !");
         EXPECT_EQ(SpotMap(0, 6, 7), 1);
         EXPECT_EQ(F(w, UnitField::Strength), 10);
         EXPECT_EQ(Stack(0, 6, 7), std::vector<int>{w});
         EXPECT_EQ(Stack(0, 5, 7), std::vector<int>{behind});
         // The case of the unlisted passenger expects this file after an elimination, so its
         // absence here shows that w was moved and not eliminated.
         EXPECT_FALSE(t.FileExists("2 .log"));
       }},
      {"an air unit in a surface stack goes to the air stack",
       [](UnitCheck& t) {
         const int a = t.Unit(1, kClassFighter, 4, 4, 10, kLayerAir);
         RemoveUnitFromHex(a);
         // The layer is switched only while PutUnitInHex links the unit, which puts it in the
         // surface list. Once the field is set back, list and field disagree.
         F(a, UnitField::StackLayer) = kLayerSurface;
         PutUnitInHex(4, 4, a);
         F(a, UnitField::StackLayer) = kLayerAir;
         ValidateUnits();
         const std::string head = "Unit # " + std::to_string(a) + " (4,4 )\r";
         // One fault gives two findings: the unit is in the surface list, and it is missing from
         // the air list. The second text is the one the case of the missing air unit expects by
         // itself. The whole vector is compared, so the order counts too.
         EXPECT_EQ(UnitCheckReports(), (std::vector<std::string>{head + " air unit on ground map!", head + "possible error !"}));
         EXPECT_EQ(Stack(1, 4, 4), std::vector<int>{a});
         EXPECT_TRUE(Stack(0, 4, 4).empty());
       }},
      {"a surface unit linked to itself is cut loose and kept",
       [](UnitCheck& t) {
         const int u = t.Unit(1, kClassInfantry, 2, 2);
         // A walk that simply followed the links would never reach the 0 that ends a stack.
         F(u, UnitField::NextInStack) = static_cast<int16_t>(u);
         ValidateUnits();
         EXPECT_EQ(F(u, UnitField::Strength), 10);
         EXPECT_EQ(Stack(0, 2, 2), std::vector<int>{u});
       }},
      {"a cycle through two air units ends the walk and keeps both",
       [](UnitCheck& t) {
         const int a = t.Unit(1, kClassFighter, 2, 5, 10, kLayerAir);
         const int b = t.Unit(1, kClassFighter, 2, 5, 10, kLayerAir);
         F(a, UnitField::NextInStack) = static_cast<int16_t>(b);  // b -> a -> b
         ValidateUnits();
         EXPECT_EQ(F(a, UnitField::Strength), 10);
         EXPECT_EQ(F(b, UnitField::Strength), 10);
         // Only the number is checked, since either order of the two is a valid repair.
         EXPECT_EQ(Stack(1, 2, 5).size(), 2u);
       }},
      {"a column left of the map is brought back and the unit kept",
       [](UnitCheck& t) {
         const int u = t.Unit(1, kClassInfantry, 3, 6);
         F(u, UnitField::Col) = -3;
         ValidateUnits();
         // Only the column is pulled to the nearest edge, from -3 to 0; row 6 stays. Column 0 is
         // sea here, and the infantry is kept all the same.
         EXPECT_EQ(F(u, UnitField::Col), 0);
         EXPECT_EQ(F(u, UnitField::Strength), 10);
         EXPECT_EQ(Stack(0, 0, 6), std::vector<int>{u});
       }},
      {"a placed air unit missing from its stack is reported and put back",
       [](UnitCheck& t) {
         const int a = t.Unit(1, kClassFighter, 7, 7, 10, kLayerAir);
         // Clearing the head empties the hex's air list, while the unit's own fields still place
         // it at (7,7).
         HexAirUnit(7, 7) = 0;
         ValidateUnits();
         EXPECT_EQ(UnitCheckReports(), std::vector<std::string>{"Unit # " + std::to_string(a) + " (7,7 )\rpossible error !"});
         EXPECT_EQ(Stack(1, 7, 7), std::vector<int>{a});
       }},
      {"a destroyed unit still listed leaves its stack silently",
       [](UnitCheck& t) {
         const int keep = t.Unit(1, kClassInfantry, 8, 8);
         const int dead = t.Unit(1, kClassInfantry, 8, 8);
         // Strength 0 marks the unit as destroyed. It was placed last, so it stands ahead of the
         // living unit, which must not go with it.
         F(dead, UnitField::Strength) = 0;
         ValidateUnits();
         EXPECT_TRUE(UnitCheckReports().empty());
         EXPECT_EQ(Stack(0, 8, 8), std::vector<int>{keep});
       }},
      {"a passenger standing on the map: the ship is emptied, its hex's units live",
       [](UnitCheck& t) {
         const int s = t.Ship(1, 0, 4);
         const int p = t.Unit(1, kClassInfantry, 2, 4);
         const int other = t.Unit(2, kClassTank, 2, 4);
         // Both links are set but p's MapPresence is left alone, so p is carried and on the map at
         // once. The check believes the map: p loses its CarriedBy and the ship is given up with
         // strength 0.
         F(s, UnitField::Passenger) = static_cast<int16_t>(p);
         F(p, UnitField::CarriedBy) = static_cast<int16_t>(s);
         ValidateUnits();
         EXPECT_EQ(F(p, UnitField::Strength), 10);
         EXPECT_EQ(F(other, UnitField::Strength), 10);
         EXPECT_EQ(F(p, UnitField::CarriedBy), 0);
         EXPECT_EQ(F(s, UnitField::Strength), 0);
         EXPECT_FALSE(t.FileExists("2 .log"));
         EXPECT_EQ(Stack(0, 2, 4).size(), 2u);
       }},
      {"two ships claim one passenger: the ship it names keeps it",
       [](UnitCheck& t) {
         const int q = t.Ship(1, 0, 2);
         const int p = t.Unit(1, kClassInfantry, 3, 3);
         t.Aboard(p, q);
         const int u = t.Ship(1, 0, 3);
         // Only the second ship's side of the link is set. p still names q in CarriedBy, and that
         // decides which claim holds; the other ship ends with strength 0.
         F(u, UnitField::Passenger) = static_cast<int16_t>(p);
         ValidateUnits();
         // The box names the unit, the hex of the ship it rides, and what is wrong, in words.
         EXPECT_EQ(UnitCheckReports().front(), "Unit # " + std::to_string(p) + " (0,2 )\rCarried by two transports !");
         EXPECT_EQ(F(q, UnitField::Strength), 10);
         EXPECT_EQ(F(p, UnitField::Strength), 10);
         EXPECT_EQ(F(p, UnitField::CarriedBy), q);
         EXPECT_EQ(F(u, UnitField::Strength), 0);
       }},
      {"a loaded ship on land puts its passenger down there",
       [](UnitCheck& t) {
         const int s = t.Ship(1, 4, 1);
         const int p = t.Unit(1, kClassInfantry, 6, 6);
         t.Aboard(p, s);
         ValidateUnits();
         EXPECT_EQ(UnitCheckReports().front(), "Unit # " + std::to_string(s) + " (4,1 )\rNaval transport on land !");
         EXPECT_EQ(F(p, UnitField::MapPresence), kOnMap);
         EXPECT_EQ(F(p, UnitField::Strength), 10);
         // The list holds p alone, so the ship has left the hex where it put its passenger down.
         EXPECT_EQ(Stack(0, 4, 1), std::vector<int>{p});
       }},
      {"a loaded ship on a beach beside the sea keeps its passenger",
       [](UnitCheck& t) {
         // The hex itself is not sea, but column 0 next to it is. That neighbour separates this
         // ship from the one at (4,1), which is reported.
         const int s = t.Ship(1, 1, 5);
         const int p = t.Unit(1, kClassInfantry, 6, 6);
         t.Aboard(p, s);
         ValidateUnits();
         EXPECT_TRUE(UnitCheckReports().empty());
         EXPECT_EQ(F(s, UnitField::Passenger), p);
         EXPECT_EQ(F(p, UnitField::MapPresence), kCarried);
       }},
      {"a passenger its transport does not list is lost through the elimination",
       [](UnitCheck& t) {
         NavalTransport = 1;
         const int s = t.Ship(1, 0, 5);
         const int p = t.Unit(2, kClassInfantry, 6, 6);
         t.Aboard(p, s);
         // The link is cut on one side only: p still says it is carried by s, but s no longer
         // lists it. Being off the map, p stands in no stack either.
         F(s, UnitField::Passenger) = 0;
         ValidateUnits();
         EXPECT_EQ(UnitCheckReports().back(), "error");
         EXPECT_EQ(F(p, UnitField::Strength), 0);
         EXPECT_TRUE(t.FileExists("2 .log"));
       }},
      {"units waiting for their deployment stay off the map",
       [](UnitCheck& t) {
         TurnNumber = 0;
         const int waiting = t.Unit(1, kClassInfantry, 5, 5);
         SendUnitToWaitForDeployment(waiting);
         const int u = t.Unit(1, kClassInfantry, 6, 5);
         // Column 99 lies off the map. The rebuild that follows goes over the units again and must
         // pass by the one still waiting, or it would turn up in a stack.
         F(u, UnitField::Col) = 99;  // forces a rebuild
         ValidateUnits();
         EXPECT_TRUE(Stack(0, 5, 5).empty());
         EXPECT_EQ(F(waiting, UnitField::Strength), 10);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp and TearDown are called by hand so that no case sees the units of another. The
    // framework also calls each once around the whole test, so both must bear being run twice in a
    // row.
    SetUp();
    // A failed ASSERT inside a case leaves only its lambda, so the TearDown below and the
    // remaining cases still run.
    c.check(*this);
    bool waiting = false;  // units still to deploy stand in no stack
    // EntryTurn -1 marks a unit waiting for deployment. One such unit is enough to skip the
    // soundness check for the case.
    for (int u = 1; u <= UnitCount; ++u) waiting = waiting || F(u, UnitField::EntryTurn) == -1;
    if (!waiting) {
      EXPECT_TRUE(StacksAreSound());
    }
    TearDown();
  }
}

TEST_F(UnitCheck, SilentRepairsAndSideControl) {
  MoveModeUsesFuel.Redim(basic::Dim(0, 9));
  const int u = Unit(1, kClassInfantry, 3, 3);  // move mode 1 uses no fuel
  // The unit belongs to nation 1 but claims side 2; the check sets the side back to 1 without a
  // report.
  F(u, UnitField::Side) = 2;
  const int ship = Ship(1, 0, 3);
  // A ship that is its own passenger loses the link but is not destroyed.
  F(ship, UnitField::Passenger) = static_cast<int16_t>(ship);
  // A lorry of equipment number 3 on unit 3: an equipment number, not a unit.
  const int lorried = Unit(1, kClassInfantry, 4, 4);
  // The case needs the equipment number to equal the unit's own number, so that it looks like a
  // link to itself. With any other unit number the test would prove nothing, hence ASSERT.
  ASSERT_EQ(lorried, 3);
  F(lorried, UnitField::OrganicTransport) = 3;
  SideIsAI(1) = 1;  // nation 1 is played by a person
  ValidateUnits();
  EXPECT_EQ(F(u, UnitField::Fuel), 0);
  EXPECT_EQ(F(ship, UnitField::Passenger), 0);
  EXPECT_EQ(F(ship, UnitField::Strength), 10);
  EXPECT_EQ(F(lorried, UnitField::OrganicTransport), 3);
  // Both are infantry, yet only u loses its fuel: the organic transport lets this one keep its 10.
  EXPECT_EQ(F(lorried, UnitField::Fuel), 10);
  EXPECT_EQ(F(u, UnitField::Side), 1);
  EXPECT_EQ(SideIsAI(1), 0);
  EXPECT_TRUE(UnitCheckReports().empty());
}

TEST_F(UnitCheck, WorldScenariosAreNotChecked) {
  const int u = Unit(1, kClassInfantry, 3, 3);
  // The same kind of mismatch is mended in the table above. Here the unit must stay listed at
  // (3,3) although its fields say (4,3).
  F(u, UnitField::Col) = 4;
  ScenarioType = 2;
  ValidateUnits();
  EXPECT_TRUE(UnitCheckReports().empty());
  EXPECT_EQ(Stack(0, 3, 3), std::vector<int>{u});
}

TEST_F(UnitCheck, AStackOfNationsAtWarIsCountedWithTheRunsFindings) {
  // Nations 1 and 2 are at war; a stack they share cannot be mended, but every check
  // counts it, also in a world scenario, without a box or a report.
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    ScenarioType = static_cast<int16_t>(type);
    const int own = Unit(1, kClassInfantry, 3, 3);
    const int enemy = Unit(2, kClassInfantry, 3, 3);
    // The count runs on over the whole run, other tests included, so only the difference made by
    // this check can be compared.
    const int before = UnitCheckFindingsInRun();
    ValidateUnits();
    EXPECT_EQ(UnitCheckFindingsInRun(), before + 1);
    EXPECT_TRUE(UnitCheckReports().empty());
    EXPECT_TRUE(session.MessageBoxes().empty());
    // The check leaves the mixed stack standing, so both units are taken away by hand. Otherwise
    // the second pass would start with four units in the hex.
    RemoveUnitFromHex(enemy);
    F(enemy, UnitField::Strength) = 0;
    RemoveUnitFromHex(own);
    F(own, UnitField::Strength) = 0;
  }
}

TEST_F(UnitCheck, NoBoxWaitsWhenOnlyTheComputerPlays) {
  const int u = Unit(1, kClassInfantry, 3, 3);
  F(u, UnitField::Col) = 4;
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
  for (int n = 1; n <= NationCount; ++n) NationAI(n) = 1;
  ValidateUnits();
  // The finding is still recorded when nobody plays; only the box is left out.
  EXPECT_EQ(UnitCheckReports().size(), 1u);
  EXPECT_TRUE(session.MessageBoxes().empty());
  // With a person at the table the same finding is shown.
  SideIsAI(1) = 0;
  NationAI(1) = 0;
  // The first check has already put u where its fields said, so a new mismatch is needed for a
  // second finding.
  F(u, UnitField::Col) = 5;
  ValidateUnits();
  EXPECT_EQ(session.MessageBoxes().size(), 1u);
}

// While a computer side moves, or a computer nation of the person's own side, a finding
// may name a unit the person does not see and its hex: it goes to the error log, not to
// the person. At the person's own turn it is shown.
TEST_F(UnitCheck, WhileTheComputerMovesFindingsGoToTheErrorLog) {
  const auto install = testing::FreshInstallFolder();
  SideIsAI(1) = 0;
  SideIsAI(2) = 1;
  struct Case {
    const char* what;
    int side, running;
    bool shown;
  };
  const Case cases[] = {
      {"the computer's side moves", 2, 0, false},
      {"a computer nation of the person's side moves", 1, -1, false},
      {"the person's turn", 1, 0, true},
  };
  // These cases share one world, so each pass clears the log and the session's records at its
  // start and removes its unit at its end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::files::Kill(std::string(kErrorLogPath));
    session.ClearRecords();
    const int u = Unit(2, kClassInfantry, 3, 3);
    F(u, UnitField::Col) = 4;  // in the stack of (3,3), its own fields saying (4,3)
    CurSide = static_cast<int16_t>(c.side);
    AITurnRunning = static_cast<int16_t>(c.running);
    ValidateUnits();
    // The flag is reset before the assertions, because a failed ASSERT leaves the test at once and
    // would skip a later reset.
    AITurnRunning = 0;
    // Each pass expects exactly one report, so the list holds the findings of the latest check and
    // does not grow from pass to pass.
    ASSERT_EQ(UnitCheckReports().size(), 1u);
    std::string logged;
    platform::files::ReadWholeFile(std::string(kErrorLogPath), logged);
    if (c.shown) {
      EXPECT_EQ(session.MessageTexts(), std::vector<std::string>{UnitCheckReports().front()});
      EXPECT_EQ(logged, "");
    } else {
      EXPECT_TRUE(session.MessageBoxes().empty());
      // In the log a space stands where the box text has a carriage return, so the finding stays
      // on one line. The search allows other text around it.
      EXPECT_NE(logged.find("Unit # " + std::to_string(u) + " (4,3 ) Is in the wrong hex !"), std::string::npos)
          << logged;
    }
    RemoveUnitFromHex(u);
    F(u, UnitField::Strength) = 0;
  }
  CurSide = 1;
}

}  // namespace
}  // namespace game
