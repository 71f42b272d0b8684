// A nation that changes side in a world game takes its airfields and objectives to its new
// side in every window loaded afterwards, whichever side moves and whoever loads it: the
// window files keep the world's own sides, and the game's tables hold the sides of now.
// A watch over the whole game looks at each window the person or the computer loads: every
// airfield holds the side of the nation that holds its hex, every objective the side of
// its owner, and the airfield list of the side to move holds the side's own airfields.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/rules/diplomacy.h"
#include "game/view/strategic_view.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/terrain_codes.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace ui = platform::ui;

// What the watch saw of the windows loaded by one hand (the person's or the computer's).
struct Loads {
  int windows = 0;
  int airfieldsOfTheNation = 0;
  int objectivesOfTheNation = 0;
  int lists = 0;
};

struct Change {
  const char* name;
  int from;  // the nation leaves this side for the other; side 1 is the person's, side 2 the computer's
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class NationChangesSide : public testing::WholeGameFixture, public ::testing::WithParamInterface<Change> {
 protected:
  NationChangesSide() : WholeGameFixture(20261223u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }

  // The nation of `side` that holds the most airfields among the world's objective
  // records, not the side's acting one (the side keeps a nation that acts for it).
  static int NationWithMostAirfields(int side) {
    int best = 0, most = 0;
    for (int n = 1; n <= NationCount; ++n) {
      if (NationSide(n) != side || n == ActingNation(side)) continue;
      int held = 0;
      for (int k = 1; k <= WorldObjectiveCount; ++k)
        if (WorldObjectives(kWorldObjOwner, k) == n && WorldObjectives(kWorldObjTerrain, k) == kTerrainAirfield) ++held;
      if (held > most) best = n, most = held;
    }
    return best;
  }

  // The loaded window's tables against the sides of now.
  void LookAtWindow(const std::string& who, Loads& seen, bool lookAtTheList) {
    ++seen.windows;
    const std::string where = who + ", window " + std::to_string(SectorColSaved) + "," +
                              std::to_string(SectorRowSaved) + ", turn " + std::to_string(TurnNumber) +
                              ", side " + std::to_string(CurSide);
    for (int a = 1; a <= AirfieldCount; ++a) {
      const int c = AirfieldTable(a, AirfieldField::Col), r = AirfieldTable(a, AirfieldField::Row);
      const int owner = HexOwner(c, r, 0);
      if (owner == nation_) ++seen.airfieldsOfTheNation;
      EXPECT_EQ(AirfieldTable(a, AirfieldField::Side), SideOfNation(owner))
          << where << ": airfield " << a << " at " << c << "," << r << " of nation " << owner;
    }
    for (int k = 1; k <= ObjectiveCount; ++k) {
      const int owner = Objectives(k, ObjectiveField::OwnerNation);
      if (owner == nation_) ++seen.objectivesOfTheNation;
      EXPECT_EQ(Objectives(k, ObjectiveField::OwnerSide), SideOfNation(owner))
          << where << ": objective " << k << " of nation " << owner;
    }
    if (!lookAtTheList) return;
    ++seen.lists;
    // The list of the side to move: its own airfields, each objective airfield of the side.
    std::vector<bool> listed(static_cast<std::size_t>(AirfieldCount) + 1, false);
    for (int i = 1; i <= OwnAirfieldList(0); ++i) {
      const int a = OwnAirfieldList(i);
      ASSERT_TRUE(a >= 1 && a <= AirfieldCount) << where << ": the list names airfield " << a;
      listed[static_cast<std::size_t>(a)] = true;
      EXPECT_EQ(AirfieldTable(a, AirfieldField::Side), CurSide) << where << ": listed airfield " << a;
    }
    for (int a = 1; a <= AirfieldCount; ++a) {
      const int c = AirfieldTable(a, AirfieldField::Col), r = AirfieldTable(a, AirfieldField::Row);
      if (AirfieldTable(a, AirfieldField::Side) == CurSide && HexOwner(c, r, 1) != 0)
        EXPECT_TRUE(listed[static_cast<std::size_t>(a)]) << where << ": own airfield " << a << " not listed";
    }
  }

  // A person's paging: a right click on a corner of the Strategic View loads the window
  // that holds the world hex there.
  void PageByStrategicView(bool farCorner) {
    if (!StrategicView().IsLoaded()) Press('Z');
    ASSERT_TRUE(StrategicView().IsLoaded());
    Form18& v = StrategicView();
    const float x = farCorner ? v.ScaleWidth() - 1 : 0, y = farCorner ? v.ScaleHeight() - 1 : 0;
    session_.MouseDownAt(v, x, y, ui::vbRightButton);
    session_.MouseUpAt(v, x, y, ui::vbRightButton);
  }

  int nation_ = 0;
};

TEST_P(NationChangesSide, EveryWindowLoadedGivesItsAirfieldsAndObjectivesItsNewSide) {
  const Change& change = GetParam();
  const int to = 3 - change.from;
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
  EndTurn();  // the first move of the mouse over the map starts the game
  ASSERT_EQ(CurSide, 1);
  nation_ = NationWithMostAirfields(change.from);
  ASSERT_NE(nation_, 0) << "side " << change.from << " has no nation with airfields beside its acting one";
  // The nation joins the other side, as an alliance the diplomacy makes moves it.
  ChangeNationSide(nation_, to);
  LogSideChange(nation_);
  ASSERT_EQ(NationSide(nation_), to);

  // Each window loaded, looked at once its load is over: at the next refresh of any
  // window (the computer's loads) or after the person's click. The airfield list is
  // the side's own from its load on; a refresh that comes after the side to move has
  // changed since the last one may see the list of the side before, which the new side's
  // start rebuilds, so the list is looked at only where the side is the one of the last
  // refresh.
  Loads person, computer;
  std::pair<int, int> window{SectorColSaved, SectorRowSaved};
  int sideBefore = CurSide;
  const auto lookAtANewWindow = [&] {
    const bool sameSide = CurSide == sideBefore;
    sideBefore = CurSide;
    if (std::pair<int, int>{SectorColSaved, SectorRowSaved} == window || CurSide < 1) return;
    window = {SectorColSaved, SectorRowSaved};
    if (SideIsComputer(CurSide)) {
      LookAtWindow("the computer's load", computer, sameSide);
    } else {
      LookAtWindow("the person's load", person, sameSide);
    }
  };
  session_.Backend().OnRefresh([&](const platform::headless::RefreshRecord&) { lookAtANewWindow(); });
  constexpr int kTurns = 3, kPagings = 6;
  for (int turn = 0; turn < kTurns && GameOver == 0 && MainWindowLoaded(); ++turn) {
    ASSERT_EQ(CurSide, 1);
    // The person pages the world one way and back, then ends the side; the computer moves.
    for (int k = 0; k < kPagings; ++k) {
      PageByStrategicView(k < kPagings / 2);
      lookAtANewWindow();
    }
    Press('E');
  }
  std::printf("[ game     ] %s: nation %d; person %d windows (%d lists, %d of its airfields, %d objectives); "
              "computer %d windows (%d lists, %d airfields, %d objectives)\n",
              change.name, nation_, person.windows, person.lists, person.airfieldsOfTheNation,
              person.objectivesOfTheNation, computer.windows, computer.lists, computer.airfieldsOfTheNation,
              computer.objectivesOfTheNation);
  EXPECT_GT(person.airfieldsOfTheNation, 0) << "no window the person loaded held the nation's airfields";
  EXPECT_GT(computer.lists, 0) << "the computer loaded no window";
  EXPECT_GT(person.lists, 0);
  EXPECT_GT(person.objectivesOfTheNation + computer.objectivesOfTheNation, 0);
}

INSTANTIATE_TEST_SUITE_P(Sample, NationChangesSide,
                         ::testing::Values(Change{"FromThePersonsSide", 1}, Change{"FromTheComputersSide", 2}),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
