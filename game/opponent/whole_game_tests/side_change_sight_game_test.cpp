// The sight of a side is its own after a nation changes side. In a world game against the
// computer a nation is moved to the other side before the first act, as the diplomacy
// moves one (its side alone, or with the wars and alliances of its new partners as well);
// the person picks a unit (N) and ends three times, to the start of turn 4. In every window
// loaded while the person's side moves, and at each of its starts, every enemy unit the
// map shows stands within the spotting range of a unit of the side: no unit of another
// side, whatever alliance the tables still hold for its nation, lights a hex for it.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <utility>

#include "game/commands/turn_sequence.h"
#include "game/opponent/opponent.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/rules/diplomacy.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"

namespace game {
namespace {

struct Change {
  const char* name;
  int from;     // the nation leaves this side for the other; side 1 is the person's
  bool logged;  // the change takes its partners' wars and alliances too (LogSideChange)
};

void PrintTo(const Change& c, std::ostream* os) {
  *os << c.name;
}

class SideChangeSight : public testing::WholeGameFixture,
                        public ::testing::WithParamInterface<Change> {
 protected:
  SideChangeSight() : WholeGameFixture(20261225u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }

  // The nation of `side` with the most units, not the side's acting one.
  static int NationWithMostUnits(int side) {
    int best = 0, most = 0;
    for (int n = 1; n <= NationCount; ++n) {
      if (NationSide(n) != side || n == ActingNation(side)) continue;
      int units = 0;
      for (int u = 1; u <= UnitCount; ++u) units += UnitData(u, UnitField::Nation) == n;
      if (units > most) best = n, most = units;
    }
    return best;
  }

  // Every enemy unit of the window shown on a lit hex must stand within the spotting
  // range of a unit of the side to move. The number of enemy units looked at.
  int ExpectEnemiesShownOnlyInTheSidesSight(const std::string& when) {
    int looked = 0;
    for (int e = 1; e <= UnitCount; ++e) {
      if (UnitData(e, UnitField::Strength) <= 0 || UnitData(e, UnitField::MapPresence) < kOnMap ||
          UnitData(e, UnitField::Side) == CurSide)
        continue;
      const int c = UnitData(e, UnitField::Col), r = UnitData(e, UnitField::Row);
      if (!UnitShownOnMap(e)) continue;
      ++looked;
      bool inSight = false;
      for (int u = 1; u <= UnitCount && !inSight; ++u)
        inSight = UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::Strength) > 0 &&
                  UnitData(u, UnitField::MapPresence) >= kOnMap &&
                  HexDistance(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), c, r) <=
                      UnitData(u, UnitField::SpottingRange);
      EXPECT_TRUE(inSight) << when << ": enemy unit " << e << " of nation "
                           << UnitData(e, UnitField::Nation) << " (side "
                           << UnitData(e, UnitField::Side) << ") shows on lit hex " << c << "," << r
                           << " of window " << SectorCol << "," << SectorRow
                           << " out of the sight of every unit of side " << CurSide;
    }
    return looked;
  }

  // A window loaded while the person's side moves (no computer's work running), looked at
  // once its load is over: at the next refresh of any window, or after the person's act.
  void LookAtANewWindow() {
    if (std::pair<int, int>{SectorColSaved, SectorRowSaved} == window_ || CurSide != 1 ||
        AITurnRunning != 0)
      return;
    window_ = {SectorColSaved, SectorRowSaved};
    ++windows_;
    looked_ += ExpectEnemiesShownOnlyInTheSidesSight(
        name_ + ", turn " + std::to_string(TurnNumber) + ", a window loaded");
  }

  std::string name_;
  std::pair<int, int> window_;
  int looked_ = 0, windows_ = 0;
};

TEST_P(SideChangeSight, EachStartOfThePersonsSideShowsOnlyWhatTheSideSees) {
  const Change& change = GetParam();
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
  EndTurn();  // the first move of the mouse over the map starts the game
  ASSERT_EQ(CurSide, 1);
  const int nation = NationWithMostUnits(change.from);
  ASSERT_NE(nation, 0);
  ChangeNationSide(nation, 3 - change.from);
  if (change.logged) LogSideChange(nation);
  name_ = change.name;
  window_ = {SectorColSaved, SectorRowSaved};
  session_.Backend().OnRefresh(
      [this](const platform::headless::RefreshRecord&) { LookAtANewWindow(); });
  Press('N');
  LookAtANewWindow();
  for (int k = 0; k < 3 && GameOver == 0 && MainWindowLoaded(); ++k) {
    Press('E');
    ASSERT_EQ(CurSide, 1);
    LookAtANewWindow();
    looked_ += ExpectEnemiesShownOnlyInTheSidesSight(
        name_ + ", turn " + std::to_string(TurnNumber) + ", the side's start");
  }
  ASSERT_EQ(TurnNumber, 4);
  EXPECT_GT(windows_, 0) << "no window of the person's side was watched";
  std::printf("[ game     ] %s: nation %d; %d windows of the person's side, %d enemy units shown\n",
              change.name, nation, windows_, looked_);
}

INSTANTIATE_TEST_SUITE_P(Sample, SideChangeSight,
                         ::testing::Values(Change{"FromThePersonsSide", 1, false},
                                           Change{"FromTheComputersSide", 2, false},
                                           Change{"FromThePersonsSideWithItsWars", 1, true},
                                           Change{"FromTheComputersSideWithItsWars", 2, true}),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
