// The map at the start of a person's side is drawn on that side's view from the first
// thing the start shows: behind the notice of arriving reinforcements no enemy that the
// side does not see is drawn, whoever played the side before.

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/setup/game_end.h"
#include "game/view/tests/sample_game.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

// Germany plays side 1, Britain side 2.
constexpr int kGermanSide = 1, kBritishSide = 2;

class SideStartView : public testing::SampleView {};

TEST_F(SideStartView, BehindArrivingReinforcementsTheMapIsTheArrivingSidesView) {
  // Britain has just played its second turn, by the computer or by a second person;
  // Germany, a person's side, starts its third turn, when two of its units arrive.
  // The map behind the first notice of each start: unit, its counter on the map.
  std::map<int, testing::CounterOnMap> shown;
  int notices = 0;
  session.OnMsgBox("Re-inforcements have arrived.", [&](std::string_view) {
    if (notices++ == 0)
      for (int u = 1; u <= UnitCount; ++u)
        if (testing::HeadsAGroundHex(u)) shown[u] = testing::ShownOnMap(u);
    return platform::ui::vbOK;
  });
  for (const bool hotSeat : {false, true}) {
    SCOPED_TRACE(hotSeat ? "hot seat" : "against the computer");
    Open("duel.scn");
    const auto people = [hotSeat](int side) {
      return side == kGermanSide || (hotSeat && side == kBritishSide);
    };
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = people(s) ? 0 : 1;
    for (int n = 1; n <= NationCount; ++n) {
      const uint8_t level = people(NationSide(n)) ? 0 : 1;
      NationAI(n) = level;
      PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = level;
    }
    GameOver = 0;
    EmailGame = 0;
    AutoSave = 0;
    TurnNumber = 2;
    CurSide = kBritishSide;
    for (int n = NationCount; n >= 1; --n)
      if (NationSide(n) == kBritishSide) CurNation = static_cast<int16_t>(n);
    UpdateSpotting(1);
    std::vector<int> due;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == kGermanSide && UnitData(u, UnitField::EntryTurn) == 3)
        due.push_back(u);
    ASSERT_FALSE(due.empty());
    shown.clear();
    notices = 0;
    EndTurn();
    ASSERT_EQ(notices, 1);
    ASSERT_EQ(TurnNumber, 3);
    ASSERT_EQ(CurSide, kGermanSide);
    // Germany's view now, its new arrivals' sight counted: the British units it does
    // not see were not drawn behind the notice; its arrivals were, on their hexes.
    int hidden = 0;
    for (const auto& [u, counter] : shown) {
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      if (counter == testing::CounterOnMap::OutOfPicture ||
          UnitData(u, UnitField::Side) != kBritishSide || SpotMap(1, col, row) == 1)
        continue;
      ++hidden;
      EXPECT_EQ(counter, testing::CounterOnMap::NotDrawn)
          << "unit " << u << " at " << col << "," << row << " " << testing::Describe(counter);
    }
    EXPECT_GT(hidden, 0) << "no British unit out of Germany's sight lies in the picture";
    for (const int u : due) {
      ASSERT_TRUE(shown.count(u)) << "unit " << u << " has not arrived";
      EXPECT_EQ(shown[u], testing::CounterOnMap::Drawn)
          << "unit " << u << " " << testing::Describe(shown[u]);
    }
    MainWindow().Unload();
    platform::files::CloseAll();
  }
}

}  // namespace
}  // namespace game
