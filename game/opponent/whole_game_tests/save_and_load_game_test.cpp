// A game saved and opened again is the game saved. Whole games of the sample are played
// as a person plays them (picks by click, moves toward the enemy, attacks, the E key),
// in hot seat and against the computer; at points of the game the person presses F5
// and the game goes on for a stretch of acts, each act's whole game taken (every
// variable the game's headers declare, the work files). Then the save is opened from
// the title window: the game must stand as it stood at the save, a save made at once
// must be the same file byte for byte, and the same acts played again must give the
// same game after each of them, the computer's turns included.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/commands/map_clicks.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/file_bytes.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/load_leaves.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/game_discard.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/strategic_picture.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/paths.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

using testing::LoadLeaves;

using testing::FileBytes;

struct LoadCase {
  const char* scenario;
  testing::Players players;
  int supplyRule;  // -1: as the installation has it
  const char* name;
};

class SaveAndLoadGame : public testing::WholeGameFixture,
                        public ::testing::WithParamInterface<LoadCase> {
 protected:
  SaveAndLoadGame() : WholeGameFixture(20261219u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    // A single scenario's game names no campaign file.
    CampaignFile.clear();
  }

  // A hex of the picked unit's range where a click makes the act: an attack when the range
  // holds one, else the move nearest an enemy; false when there is neither.
  static bool HexToAct(int u, int& bestCol, int& bestRow, bool& attack) {
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    const int reach = std::min<int>(std::max<int>(UnitData(u, UnitField::MoveRate), 1), 10) + 2;
    int best = 1 << 20;
    bestCol = bestRow = -1;
    attack = false;
    for (int c = std::max(0, col - reach); c <= std::min<int>(MapMaxCol, col + reach); ++c)
      for (int r = std::max(0, row - reach); r <= std::min<int>(MapMaxRow, row + reach); ++r) {
        if (c == col && r == row) continue;
        int g = 0, a = 0;
        const int code = DeriveClickAction(c, r, g, a);
        if (code == kClickAttackGround || code == kClickAttackAir) {
          bestCol = c, bestRow = r, attack = true;
          return true;
        }
        if ((code != kClickMoveSurface && code != kClickMoveAir) ||
            std::as_const(MoveCostMap)(c, r) < 1)
          continue;
        for (int e = 1; e <= UnitCount; ++e) {
          if (!OnTheMap(e) || UnitData(e, UnitField::Side) == UnitData(u, UnitField::Side))
            continue;
          const int d = HexDistance(c, r, UnitData(e, UnitField::Col), UnitData(e, UnitField::Row));
          if (d < best) best = d, bestCol = c, bestRow = r;
        }
      }
    return bestCol >= 0;
  }

  // One act of the person who plays the side to move: the next of its units that has not
  // acted this turn is picked and moves toward the enemy or attacks; when none is left
  // (or `actsPerSide` have been made), the E key ends the side. The act is a function of
  // the game alone, so the same game gives the same act.
  std::string Act() {
    const std::string who =
        "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide);
    const int turn = TurnNumber * 100 + CurSide;
    if (turn != tried_.turn) tried_ = {turn, {}};
    if (tried_.units.size() < kActsPerSide)
      for (int u = 1; u <= UnitCount; ++u) {
        if (!OnTheMap(u) || UnitData(u, UnitField::Side) != CurSide ||
            UnitData(u, UnitField::Moved) != 0 || UnitData(u, UnitField::Fired) != 0 ||
            UnitData(u, UnitField::MoveRate) <= 0 || tried_.units.count(u) != 0)
          continue;
        tried_.units.insert(u);
        PickByClick(u);
        if (CurUnit != u) continue;
        int col = -1, row = -1;
        bool attack = false;
        if (!HexToAct(u, col, row, attack)) continue;
        ClickHex(col, row);
        return who + ": unit " + std::to_string(u) + (attack ? " attacks " : " moves to ") +
               std::to_string(col) + "," + std::to_string(row);
      }
    Press('E');
    return who + ": E";
  }

  static constexpr std::size_t kActsPerSide = 4;
  // The units the person has taken up in the side's turn (turn x 100 + side).
  struct Tried {
    int turn = -1;
    std::set<int> units;
  } tried_;
  int loads_ = 0, acts_ = 0, ends_ = 0, attacks_ = 0;
};

TEST_P(SaveAndLoadGame, TheGameOpenedAgainIsTheGameSavedActByAct) {
  const LoadCase& c = GetParam();
  if (c.supplyRule >= 0) {
    ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(c.supplyRule)));
  }
  ASSERT_TRUE(OpenFromTitle(c.scenario, c.players));
  ScenarioTurns = 6;
  EndTurn();  // the first move of the mouse over the map starts the game
  const std::filesystem::path probe = root_ / "sav" / "probe.sav";
  const std::filesystem::path again = root_ / "sav" / "again.sav";
  constexpr int kStretch = 7;
  for (int stretch = 0; GameOver == 0 && TurnNumber <= 4 && stretch < 8; ++stretch) {
    // A few acts into the side's turn (none in every third stretch: at its start).
    for (int k = 0; k < stretch % 3 && GameOver == 0; ++k) Act();
    if (GameOver != 0 || SideIsComputer(CurSide)) break;
    const int side = CurSide;
    const std::string at = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(side);
    Press(platform::ui::vbKeyF5);
    const std::filesystem::path saved = root_ / "sav" / ("autosav" + std::to_string(side) + ".sav");
    ASSERT_TRUE(std::filesystem::exists(saved)) << at;
    std::filesystem::copy_file(saved, probe, std::filesystem::copy_options::overwrite_existing);
    const auto random = platform::basic::GetRandomState();
    const Tried triedAtSave = tried_;
    const testing::GameSnapshot atSave = testing::TakeGameSnapshot();
    std::vector<testing::GameSnapshot> played;
    std::vector<std::string> acts;
    for (int k = 0; k < kStretch && GameOver == 0; ++k) {
      acts.push_back(Act());
      played.push_back(testing::TakeGameSnapshot());
    }
    // The save opened again: the game stands as saved, and a save at once is the same file.
    ASSERT_TRUE(OpenSaveFromTitle("probe.sav")) << at;
    ++loads_;
    // The generator's place is no part of a game: every side's turn seeds it afresh.
    platform::basic::SetRandomState(random);
    tried_ = triedAtSave;
    for (const auto& f :
         testing::SnapshotDifferences(atSave, testing::TakeGameSnapshot(), LoadLeaves(atSave)))
      ADD_FAILURE() << at << ", opened again: " << f;
    ASSERT_TRUE(Save_Game("\\sav\\again.sav")) << at;
    EXPECT_TRUE(FileBytes(again) == FileBytes(probe))
        << at << ": the game saved again at once is another file";
    // The same acts give the same game, act by act.
    for (std::size_t k = 0; k < played.size(); ++k) {
      const std::string act = Act();
      ++acts_;
      ends_ += act.ends_with(": E");
      attacks_ += act.find(" attacks ") != std::string::npos;
      ASSERT_EQ(act, acts[k]) << at << ": act " << k << " after the load";
      const auto found =
          testing::SnapshotDifferences(played[k], testing::TakeGameSnapshot(), LoadLeaves(atSave));
      for (const auto& f : found)
        ADD_FAILURE() << at << ", act " << k << " (" << act << ") after the load: " << f;
      if (!found.empty()) return;
    }
  }
  EXPECT_GE(loads_, 3);
  EXPECT_GT(ends_, 0);
  std::printf("[ game     ] %s: %d loads, %d acts played again (%d attacks, %d ends)\n", c.name,
              loads_, acts_, attacks_, ends_);
}

// A save holds the side's own sight whatever the Strategic View displays: F5 with every
// unit of every side shown ("View ALL Units") writes the same file as F5 a moment before
// without it, the running game goes on showing every unit, and " Reset Default" gives the
// side its own sight back. The save opened while every unit is shown opens with the
// Strategic View's own display and the side's own sight.
class SaveWhileEveryUnitIsShown : public SaveAndLoadGame {};

TEST_F(SaveWhileEveryUnitIsShown, TheSaveHoldsTheSidesOwnSight) {
  ASSERT_TRUE(OpenFromTitle("duel.scn", testing::Players::People));
  EndTurn();  // the first move of the mouse over the map starts the game
  for (int k = 0; k < 3; ++k) Act();
  const int side = CurSide;
  const std::filesystem::path autosave =
      root_ / "sav" / ("autosav" + std::to_string(side) + ".sav");
  auto spotted = [] {
    std::vector<int16_t> marks;
    for (int u = 1; u <= UnitCount; ++u) marks.push_back(UnitData(u, UnitField::Spotted));
    return marks;
  };
  Press(platform::ui::vbKeyF5);
  const std::string ownSave = FileBytes(autosave);
  ASSERT_FALSE(ownSave.empty());
  const basic::Array<uint8_t> ownSight = SpotMap;
  const std::vector<int16_t> ownMarks = spotted();

  Press(platform::ui::vbKeyF1);
  session_.Click(DisplayOptions().Label7);
  ASSERT_EQ(StrategicDisplay, 700);
  const basic::Array<uint8_t> allSight = SpotMap;
  const std::vector<int16_t> allMarks = spotted();
  ASSERT_FALSE(allSight == ownSight && allMarks == ownMarks)
      << "View ALL Units showed no more than the side sees";

  Press(platform::ui::vbKeyF5);
  EXPECT_TRUE(FileBytes(autosave) == ownSave)
      << "the save made with every unit shown is another file";
  EXPECT_EQ(StrategicDisplay, 700);
  EXPECT_TRUE(SpotMap == allSight) << "the save changed the sight the display shows";
  EXPECT_EQ(spotted(), allMarks) << "the save changed the units' marks the display shows";

  session_.Click(DisplayOptions().Label1);
  EXPECT_TRUE(SpotMap == ownSight) << "Reset Default did not give the side its own sight back";
  EXPECT_EQ(spotted(), ownMarks);

  // The save opened while every unit is shown again: the game opened shows its own units
  // by the side's own sight.
  Press(platform::ui::vbKeyF1);
  session_.Click(DisplayOptions().Label7);
  ASSERT_EQ(StrategicDisplay, 700);
  std::filesystem::copy_file(autosave, root_ / "sav" / "shown.sav",
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(OpenSaveFromTitle("shown.sav"));
  EXPECT_EQ(StrategicDisplay, 0);
  EXPECT_TRUE(SpotMap == ownSight) << "the save opened does not show the side's own sight";
  EXPECT_EQ(spotted(), ownMarks);
}

// A world game's save holds the airfields of its window. A file whose airfield block is
// damaged is refused with its reason, as every other damaged block is.
class DamagedWorldSave : public SaveAndLoadGame {};

TEST_F(DamagedWorldSave, IsRefusedWithItsReason) {
  ASSERT_TRUE(OpenFromTitle("world.scn", testing::Players::FirstSideAPerson));
  EndTurn();  // the first move of the mouse over the map starts the game
  const int saved = AirfieldCount;
  ASSERT_GT(saved, 0);
  Press(platform::ui::vbKeyF5);
  MainWindow().Unload();
  const std::string good = FileBytes(root_ / "sav" / "autosav1.sav");
  const std::string tag = std::string("\x09") + "Airfields";
  const std::size_t block = good.rfind(tag);
  ASSERT_NE(block, std::string::npos) << "the world game's save holds no airfields";
  const std::size_t count = block + tag.size(), table = count + 2;
  const int airfields =
      static_cast<uint8_t>(good[count]) | (static_cast<uint8_t>(good[count + 1]) << 8);
  ASSERT_EQ(airfields, saved);
  // Field f of airfield k, the airfields fastest.
  const auto at = [&](int k, int f) {
    return table + 2 * static_cast<std::size_t>(k + (airfields + 1) * f);
  };
  const auto put = [](std::string b, std::size_t where, int v) {
    b[where] = static_cast<char>(v & 0xFF);
    b[where + 1] = static_cast<char>((v >> 8) & 0xFF);
    return b;
  };
  const struct {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"an airfield off the window", put(good, at(1, 1), 30000),
       "it holds airfield 1 off the window or of no side"},
      {"an airfield of no side", put(good, at(1, 0), SideCount + 1),
       "it holds airfield 1 off the window or of no side"},
      {"more airfields than the window has hexes", put(good, count, 32000),
       "it holds 32000 airfields"},
      // The table would read on into the block after it.
      {"one airfield more than the window holds", put(good, count, airfields + 1),
       "airfields where its window has"},
      {"a negative count", put(good, count, -1), "it holds -1 airfields"},
      {"cut short", good.substr(0, good.size() - 1), "ends before"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(root_ / "sav" / "damaged.sav", std::ios::binary) << c.bytes;
    ClearMessageBoxHistory();
    EXPECT_FALSE(OpenSaveFromTitle("damaged.sav"));
    ASSERT_FALSE(MessageBoxHistory().empty());
    EXPECT_NE(MessageBoxHistory().back().find(c.message), std::string::npos)
        << MessageBoxHistory().back();
    EXPECT_FALSE(GameLoaded());
  }
  // The file as saved opens.
  std::ofstream(root_ / "sav" / "world.sav", std::ios::binary) << good;
  EXPECT_TRUE(OpenSaveFromTitle("world.sav"));
  EXPECT_EQ(ScenarioType, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, SaveAndLoadGame,
    ::testing::Values(
        LoadCase{"duel.scn", testing::Players::People, -1, "HotSeatDuel"},
        LoadCase{"duel.scn", testing::Players::FirstSideAPerson, -1, "DuelAgainstTheComputer"},
        LoadCase{"duel.scn", testing::Players::People, 4, "HotSeatDuelDepotRule"},
        LoadCase{"northern.scn", testing::Players::FirstSideAPerson, -1, "NorthernFront"},
        LoadCase{"world.scn", testing::Players::FirstSideAPerson, -1, "WorldGame"}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
