// The Strategic View of a game the person hands to the computer: left open, it shows
// every side's units as the map does from the moment nobody plays, and follows the game
// through the computer's turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/commands/command_services.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/view/bitmap_resources.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "platform/gdi/blit.h"

namespace game {
namespace {

namespace gdi = platform::gdi;

// Germany plays side 1, Britain side 2.
constexpr int kGermanSide = 1, kBritishSide = 2;

// A unit the strategic picture marks with its nation's 9 x 9 marker.
bool Marked(int u) {
  return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= 0 &&
         UnitData(u, UnitField::MaxStrength) >= 2 &&
         UnitData(u, UnitField::Class) != kClassSupply &&
         UnitTransport(u, TransportField::Class) != kClassSupply;
}

// Which unit's marker is drawn last at each pixel of the picture (the units are marked
// in table order; a unit that is not marked counts as well): 0 where none.
std::vector<int> TopMarkers() {
  const gdi::Surface& picture = MainWindow().Picture2.Image();
  std::vector<int> top(static_cast<size_t>(picture.Width()) * picture.Height(), 0);
  for (int v = 1; v <= UnitCount; ++v) {
    if (UnitData(v, UnitField::Strength) <= 0 || UnitData(v, UnitField::MapPresence) < 0) continue;
    const int col = UnitData(v, UnitField::Col), row = UnitData(v, UnitField::Row);
    for (int y = std::max(row, 0); y < std::min(row + 9, picture.Height()); ++y)
      for (int x = std::max(col, 0); x < std::min(col + 9, picture.Width()); ++x)
        top[static_cast<size_t>(y) * picture.Width() + x] = v;
  }
  return top;
}

// The pixels of u's marker that no marker drawn after it covers: how many, and how many
// show the marker of u's nation.
struct MarkerPixels {
  int uncovered = 0, matching = 0;
};
MarkerPixels PixelsOfMarker(int u, const std::vector<int>& top) {
  MarkerPixels p;
  const gdi::Surface& picture = MainWindow().Picture2.Image();
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  const int n = UnitData(u, UnitField::Nation);
  for (int j = 0; j < 9; ++j)
    for (int i = 0; i < 9; ++i) {
      const int x = col + i, y = row + j;
      if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height() ||
          top[static_cast<size_t>(y) * picture.Width() + x] != u)
        continue;
      ++p.uncovered;
      p.matching +=
          (picture.Row(y)[x] & 0xFFFFFF) == (SmallFlagStripDC->Row(j)[9 * n + i] & 0xFFFFFF);
    }
  return p;
}

// Enough of u's marker lies uncovered to tell whether it is drawn.
bool MarkerSeen(int u, const std::vector<int>& top) {
  return PixelsOfMarker(u, top).uncovered >= 4;
}
// True when the uncovered pixels of u's marker all show it.
bool MarkerAt(int u, const std::vector<int>& top) {
  const MarkerPixels p = PixelsOfMarker(u, top);
  return p.uncovered > 0 && p.matching == p.uncovered;
}

class WatchedStrategicView : public testing::SampleView {};

TEST_F(WatchedStrategicView,
       LeftOpenAfterThePersonHandsTheirSideOverItShowsEverySideAndFollowsTheGame) {
  Open("duel.scn");
  session.Backend().showsWindowsToAPerson = true;
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = s == kGermanSide ? 0 : 1;
  for (int n = 1; n <= NationCount; ++n) {
    const uint8_t level = NationSide(n) == kGermanSide ? 0 : 1;
    NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = level;
  }
  GameOver = 0;
  EmailGame = 0;
  AutoSave = 0;
  // Germany's second turn (on the first every unit is in sight).
  TurnNumber = 2;
  CurSide = kGermanSide;
  for (int n = NationCount; n >= 1; --n)
    if (NationSide(n) == kGermanSide) CurNation = static_cast<int16_t>(n);
  UpdateSpotting(1);
  StrategicDisplay = 0;
  NewUnitPending = 0;
  FreeSetupMode = 0;
  // A British unit that Germany does not see, its marker not hidden under others.
  int hidden = 0;
  const std::vector<int> start = TopMarkers();
  for (int u = 1; u <= UnitCount && hidden == 0; ++u)
    if (UnitData(u, UnitField::Side) == kBritishSide && Marked(u) && MarkerSeen(u, start) &&
        SpotMap(1, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) != 1)
      hidden = u;
  ASSERT_GT(hidden, 0);

  // The person opens the Strategic View: Germany's units and what Germany sees.
  session.PressKey(MainWindow(), 'Z');
  ASSERT_TRUE(StrategicView().IsLoaded());
  ASSERT_EQ(StrategicViewOn, -1);
  EXPECT_FALSE(MarkerAt(hidden, TopMarkers()));

  // At each picture of the open window while nobody plays: every unit is marked where
  // it stands now (the part of its marker that no other covers).
  struct Look {
    int pictures = 0, checked = 0, computersTurn = 0;
  } look;
  bool handedOver = false, hiddenMarked = false;
  session.Backend().OnRefresh([&](const platform::headless::RefreshRecord& r) {
    if (r.form != &StrategicView() || r.control != nullptr || PersonPlaysASide()) return;
    ++look.pictures;
    if (AITurnRunning == -1) ++look.computersTurn;
    const std::vector<int> top = TopMarkers();
    if (!handedOver) hiddenMarked = MarkerAt(hidden, top);
    handedOver = true;
    for (int u = 1; u <= UnitCount; ++u) {
      if (!Marked(u) || !MarkerSeen(u, top)) continue;
      ++look.checked;
      EXPECT_TRUE(MarkerAt(u, top))
          << "unit " << u << " of side " << UnitData(u, UnitField::Side) << " at "
          << UnitData(u, UnitField::Col) << "," << UnitData(u, UnitField::Row);
    }
  });
  // The person hands Germany to the computer in the AI Options, which then plays the
  // rest of Germany's turn and Britain's; at the new turn they take Germany back.
  int opened = 0;
  session.OnModal<Form2>([&](Form2& f) {
    session.Select(f.List1, kGermanSide - 1);
    session.Click(f.Label2(opened++ == 0 ? 1 : 0));  // AI, then Human again
    session.Click(f.Label4);                         // Done
  });
  AIoptions();
  ASSERT_EQ(opened, 2);
  ASSERT_EQ(TurnNumber, 3);
  ASSERT_EQ(CurSide, kGermanSide);
  EXPECT_TRUE(hiddenMarked) << "the first picture after the hand-over lacks British unit "
                            << hidden;
  EXPECT_GT(look.computersTurn, 0) << "the window did not follow the computer's turns";
  EXPECT_GT(look.checked, 0);
  std::printf(
      "[ looked   ] %d pictures of the window, %d in the computer's turns, %d markers checked\n",
      look.pictures, look.computersTurn, look.checked);
  StrategicView().Unload();
}

}  // namespace
}  // namespace game
