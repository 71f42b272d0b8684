// While the computer plays its side in front of a person who plays the other, the map
// draws what the person's side sees (their own units everywhere, the computer's where
// they see them) and the unit panel names and shows a computer unit only where the map
// shows it, from the computer's first phase to its last.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/commands/turn_sequence.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/opponent.h"
#include "game/setup/game_end.h"
#include "game/view/tests/hex_pictures.h"
#include "game/view/tests/sample_game.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"

namespace game {
namespace {

using testing::HexShows;

// Germany plays side 1, a person's; the computer plays every other side.
constexpr int kPersonsSide = 1;

// The unit that the panel's status lines name ("[u] name(...)"), 0 when none.
int NamedUnit(const std::string& caption) {
  if (caption.empty() || caption[0] != '[') return 0;
  size_t i = 1;
  while (i < caption.size() && caption[i] == ' ') ++i;
  int u = 0;
  for (; i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i])); ++i)
    u = u * 10 + (caption[i] - '0');
  return u;
}

bool PeopleSeeTheHexOf(int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  return OnMap(col, row) && SpotMap(0, col, row) == 1;
}

bool Computers(int u) {
  return u >= 1 && u <= UnitCount && UnitData(u, UnitField::Side) != kPersonsSide;
}

// What the pictures of the computer's turn showed.
struct Seen {
  int pictures = 0, ownOutOfTheComputersSight = 0, hiddenComputerUnits = 0, named = 0, listed = 0;
};

// Looks at every picture of the map while the computer moves: each unit alone on its hex
// in the picture, and the units that the panel names and shows.
void LookAtThePicture(Seen& seen) {
  ++seen.pictures;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!testing::AloneOnItsHex(u)) continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    // A person's unit that the moving side does not see; a computer unit that the
    // person's side does not see.
    const bool own = !Computers(u) && SpotMap(1, col, row) != 1;
    const bool hidden = Computers(u) && SpotMap(0, col, row) != 1;
    if (!own && !hidden) continue;
    const HexShows shows = testing::HowTheHexShows(u);
    if (shows == HexShows::OutOfPicture) continue;
    if (own) {
      ++seen.ownOutOfTheComputersSight;
      EXPECT_EQ(Name(shows), Name(HexShows::Unit))
          << "the person's unit " << u << " at " << col << "," << row;
    } else {
      ++seen.hiddenComputerUnits;
      EXPECT_EQ(Name(shows), Name(HexShows::NoUnit))
          << "computer unit " << u << " at " << col << "," << row;
    }
  }
  const int named = NamedUnit(MainWindow().Label4.Caption());
  if (Computers(named)) {
    ++seen.named;
    EXPECT_TRUE(PeopleSeeTheHexOf(named)) << "the panel names computer unit " << named;
  }
  if (StackPanelUnits.IsAllocated())
    for (int k = 1; k <= StackPanelUnits.UBound(1); ++k) {
      if (!Computers(StackPanelUnits(k))) continue;
      ++seen.listed;
      EXPECT_TRUE(PeopleSeeTheHexOf(StackPanelUnits(k)))
          << "the stack strip shows computer unit " << StackPanelUnits(k);
    }
}

class PeoplesViewInComputerTurn : public testing::SampleView {};

TEST_F(PeoplesViewInComputerTurn, TheMapAndThePanelShowWhatThePersonsSideSees) {
  Seen seen;
  int named = 0, listed = 0;  // over both games
  bool looking = false;
  session.Backend().OnRefresh([&](const platform::headless::RefreshRecord& r) {
    if (looking || !MainWindowLoaded() || r.control != &MainWindow().Picture1 ||
        CurSide == kPersonsSide || AITurnRunning != -1)
      return;
    looking = true;
    LookAtThePicture(seen);
    looking = false;
  });
  for (const char* scenario : {"duel.scn", "northern.scn"}) {
    SCOPED_TRACE(scenario);
    Open(scenario);
    // A person watches the window, as on a display: the computer's steps are drawn.
    session.Backend().showsWindowsToAPerson = true;
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = s == kPersonsSide ? 0 : 1;
    for (int n = 1; n <= NationCount; ++n) {
      const uint8_t level = NationSide(n) == kPersonsSide ? 0 : 1;
      NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = level;
    }
    GameOver = 0;
    EmailGame = 0;
    AutoSave = 0;
    TurnNumber = 1;
    CurSide = kPersonsSide;
    for (int n = NationCount; n >= 1; --n)
      if (NationSide(n) == kPersonsSide) CurNation = static_cast<int16_t>(n);
    UpdateSpotting(1);
    ASSERT_TRUE(PersonWatches());
    seen = {};
    // The person ends their first turn; the computer plays every other side.
    EndTurn();
    ASSERT_EQ(TurnNumber, 2);
    ASSERT_EQ(CurSide, kPersonsSide);
    std::printf(
        "[ %-9s] %d pictures: %d of the person's units out of the computer's sight, %d hidden "
        "computer units, %d computer units named, %d shown in the strip\n",
        scenario, seen.pictures, seen.ownOutOfTheComputersSight, seen.hiddenComputerUnits,
        seen.named, seen.listed);
    EXPECT_GT(seen.pictures, 0);
    EXPECT_GT(seen.ownOutOfTheComputersSight, 0);
    EXPECT_GT(seen.hiddenComputerUnits, 0);
    named += seen.named;
    listed += seen.listed;
    MainWindow().Unload();
    platform::files::CloseAll();
  }
  // The panel and the stack strip were looked at while they showed computer units.
  EXPECT_GT(named, 0);
  EXPECT_GT(listed, 0);
}

}  // namespace
}  // namespace game
