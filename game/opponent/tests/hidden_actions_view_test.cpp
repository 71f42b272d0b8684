// What the computer's turn shows a person of the hexes their side cannot see: the view
// goes to a fight, a move or a unit out of supply, an explosion or a cross-hair plays,
// and a line names a unit only where the person's side sees the hex; while nobody
// plays, everything shows.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/combat/attack.h"
#include "game/combat/explosions.h"
#include "game/combat/retreat.h"
#include "game/commands/order_display.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/opponent.h"
#include "game/opponent/tests/peoples_view_fixture.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/supply.h"
#include "game/view/battle_effects.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_state.h"
#include "platform/basic/clock.h"
#include "platform/basic/format.h"
#include "platform/basic/random.h"

namespace game {
namespace {

using View = std::pair<int, int>;

// Who plays, and what the person's side sees of the action's hexes.
enum class Watch {
  SeenInComputersTurn,
  UnseenInComputersTurn,
  SightedFromAfar,
  UnseenInPersonsTurn,
  UnseenNobodyPlays
};

struct WatchCase {
  const char* what;
  Watch watch;
  bool shows;
};
const WatchCase kWatchCases[] = {
    {"computer's turn, a hex the person's side sees", Watch::SeenInComputersTurn, true},
    {"computer's turn, a hex the person's side does not see", Watch::UnseenInComputersTurn, false},
    {"computer's turn, a hex sighted from afar only", Watch::SightedFromAfar, false},
    {"the person's own turn, a hex out of sight", Watch::UnseenInPersonsTurn, true},
    {"nobody plays, a hex out of the people's sight", Watch::UnseenNobodyPlays, true},
};

class HiddenActionsView : public testing::HiddenMovesView {
 protected:
  // The duel with the person on side 1 (or nobody), side `toMove` to move, and the
  // people's sight of (col, row) as the case has it.
  void Duel(const WatchCase& c, int col, int row) {
    const bool nobody = c.watch == Watch::UnseenNobodyPlays;
    Sides(nobody ? 0u : 1u << 1);
    CurSide = c.watch == Watch::UnseenInPersonsTurn ? 1 : 2;
    CurNation = static_cast<int16_t>(ActingNation(CurSide));
    AITurnRunning = static_cast<int16_t>(CurSide == 1 && !nobody ? 0 : -1);
    UpdateSpotting(1);
    SpotMap(0, col, row) = c.watch == Watch::SeenInComputersTurn ? 1
                           : c.watch == Watch::SightedFromAfar   ? 2
                                                                 : 0;
  }
  static void ViewAtCorner() {
    MainWindow().HScroll1.SetValue(0);
    MainWindow().VScroll1.SetValue(0);
    ScrollCol = ScrollRow = 0;
  }
  static View CurrentView() { return {ScrollCol, ScrollRow}; }
  // Where centring on the hex puts the view from the map's corner.
  static View ViewCentredOn(int col, int row) {
    ViewAtCorner();
    Center_Hex(col, row);
    const View v = CurrentView();
    ViewAtCorner();
    return v;
  }
  // The virtual milliseconds a call takes: an animation pauses for each frame it shows.
  template <typename F>
  static int64_t Duration(F&& call) {
    const int64_t start = platform::basic::ClockMilliseconds();
    call();
    return platform::basic::ClockMilliseconds() - start;
  }
  // A hex far from the view's corner and from the map's edges.
  static View FarHex() { return {MapMaxCol - 4, MapMaxRow - 4}; }
};

// An explosion, a ship's sinking, the ring explosion and the cross-hair play where the
// person's side sees the hex, in their own turn and while nobody plays; out of the
// person's sight in the computer's turn nothing is drawn, and nothing is waited for.
TEST_F(HiddenActionsView, EffectsPlayOnlyWhereThePersonsSideSeesTheHex) {
  Open("duel.scn");
  const auto [col, row] = FarHex();
  struct Effect {
    const char* what;
    void (*play)(int, int);
    int16_t scenarioType;
  } const effects[] = {
      {"explosion", &Explosion, 0},
      {"ring explosion", &Explosion, 10},
      {"sinking", &ExplosionAtHex, 0},
      {"cross-hair", &CrossHair, 0},
  };
  const int16_t keptType = ScenarioType;
  for (const Effect& e : effects) {
    for (const WatchCase& c : kWatchCases) {
      SCOPED_TRACE(std::string(e.what) + ": " + c.what);
      Duel(c, col, row);
      ScenarioType = e.scenarioType;
      // The hex is in the view, so that any drawing would show.
      Center_Hex(col, row);
      const int64_t ms = Duration([&] { e.play(col, row); });
      ScenarioType = keptType;
      EXPECT_EQ(ms >= 100, c.shows) << ms << " ms";
    }
  }
}

// The ring explosion draws the same random numbers whether it is shown or not, so that
// the game played does not depend on what a person sees of it.
TEST_F(HiddenActionsView, TheRingExplosionDrawsItsRandomNumbersAlsoOutOfSight) {
  Open("duel.scn");
  const auto [col, row] = FarHex();
  float next[2] = {};
  for (int seen = 0; seen <= 1; ++seen) {
    Duel(kWatchCases[seen ? 0 : 1], col, row);
    platform::basic::Randomize(5);
    ExplosionRings(col, row);
    next[seen] = platform::basic::Rnd();
  }
  EXPECT_EQ(next[0], next[1]);
}

// The line names a unit that surrenders, or mines that are cleared, only where the
// person's side sees its hex; the person's figures stay on the line otherwise.
TEST_F(HiddenActionsView, TheLineNamesASurrenderOnlyWhereThePersonsSideSeesIt) {
  Open("duel.scn");
  // A unit of the computer's side surrenders to one of the person's.
  const int unit = FirstUnitOfSide(2), enemy = FirstUnitOfSide(1);
  ASSERT_GT(unit, 0);
  ASSERT_GT(enemy, 0);
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  const int16_t equipment = UnitData(unit, UnitField::Equipment);
  struct Kind {
    bool mines;
    std::string line;
  } const kinds[] = {{false, "Unit # " + platform::basic::Str(unit) + " Surrenders !"},
                     {true, "Mines Cleared"}};
  for (const Kind& k : kinds) {
    for (const WatchCase& c : kWatchCases) {
      SCOPED_TRACE(k.line + ": " + c.what);
      Duel(c, col, row);
      // A unit that cannot move has no hex to fall back to: it surrenders.
      UnitData(unit, UnitField::Strength) = 3;
      UnitData(unit, UnitField::MoveRate) = 0;
      UnitData(unit, UnitField::Equipment) = k.mines ? BuildEqp3 : equipment;
      RemoveUnitFromHex(unit);
      PutUnitInHex(col, row, unit);
      SetMessageLine("figures");
      UnitAfterCombat(unit, enemy);
      UnitData(unit, UnitField::Equipment) = equipment;
      EXPECT_EQ(MessageLine(), c.shows ? k.line : "figures");
      EXPECT_EQ(MainWindow().Label2.Caption(), MessageLine());
    }
  }
}

// The computer's own estimates of a raid stay off the line while it moves in front of a
// person; in the person's turn and while nobody plays they are shown.
TEST_F(HiddenActionsView, TheComputersEstimatesStayOffTheLineBeforeAPerson) {
  Open("duel.scn");
  const auto [col, row] = FarHex();
  for (const WatchCase& c : kWatchCases) {
    if (c.watch == Watch::SightedFromAfar || c.watch == Watch::SeenInComputersTurn) continue;
    SCOPED_TRACE(c.what);
    Duel(c, col, row);
    SetMessageLine("figures");
    SetExpectedLossesCaption("Expected Losses:\rAttk: 1 Dfnd: 2 pr");
    EXPECT_EQ(MessageLine(), c.shows ? "Expected Losses:\rAttk: 1 Dfnd: 2 pr" : "figures");
  }
}

// A unit out of supply that loses a factor is named on the phase line, and the view
// goes to it, only where the person's side sees its hex.
TEST_F(HiddenActionsView, AnOutOfSupplyLossIsShownOnlyWhereThePersonsSideSeesIt) {
  Open("duel.scn");
  const int u = FirstUnitOfSide(2);
  ASSERT_GT(u, 0);
  const auto [col, row] = FarHex();
  RemoveUnitFromHex(u);
  PutUnitInHex(col, row, u);
  const View atUnit = ViewCentredOn(col, row);
  for (const WatchCase& c : kWatchCases) {
    if (c.watch == Watch::UnseenInPersonsTurn) continue;
    SCOPED_TRACE(c.what);
    Duel(c, col, row);
    SupplyRule = 2;
    ViewAtCorner();
    SetPhaseCaption("-");
    // One chance in six a turn: the upkeep is run until the unit loses its factor.
    platform::basic::Randomize(3);
    int turns = 0;
    for (; turns < 60 && UnitData(u, UnitField::Strength) == 10; ++turns) {
      UnitData(u, UnitField::Strength) = 10;
      UnitData(u, UnitField::SupplyState) = -1;
      CurUnit = static_cast<int16_t>(u);
      EndTurnUnitUpkeep();
    }
    ASSERT_EQ(UnitData(u, UnitField::Strength), 9) << "after " << turns << " turns";
    UnitData(u, UnitField::Strength) = 10;
    EXPECT_EQ(PhaseCaption().find("Out of Supply") != std::string::npos, c.shows) << PhaseCaption();
    EXPECT_EQ(CurrentView(), c.shows ? atUnit : View(0, 0));
  }
}

// The trace line under the small scroll bar keeps the person's figures through the
// supply check of the computer's side; while nobody plays it counts the sources.
TEST_F(HiddenActionsView, TheSupplyCheckLeavesTheTraceLineToThePerson) {
  Open("northern.scn");
  for (const bool nobody : {false, true}) {
    SCOPED_TRACE(nobody ? "nobody plays" : "a person plays the Allies");
    Sides(nobody ? 0u : 1u << 2);
    CurSide = 1;
    CurNation = static_cast<int16_t>(ActingNation(CurSide));
    AITurnRunning = -1;
    UpdateSpotting(1);
    SupplyRule = 3;
    InitSupplySources();
    MainWindow().Label10.SetCaption("figures");
    SupplyPhaseSources();
    if (nobody) {
      EXPECT_NE(MainWindow().Label10.Caption(), "figures");
    } else {
      EXPECT_EQ(MainWindow().Label10.Caption(), "figures");
    }
  }
}

}  // namespace
}  // namespace game
