// A world game's save opened in an installation that never started a world game: its
// world folder holds world.dat alone, so the load builds the world's window files. The
// files are the world's own, byte for byte the files a world game builds, whatever game
// the program held before; and the game opened plays on through its ends and pagings as
// the same save plays on where a world game built the files, and as the game went on in
// the program that saved it. A refused world save leaves the world folder as it was. And
// the nation that acts for the side to move comes back with the save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/file_bytes.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/load_leaves.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;

using Files = std::map<std::string, std::string>;

using testing::FileBytes;

// The files of the installation's world folder, by name, with their bytes.
Files WorldFolder(const fs::path& root) {
  Files files;
  for (const auto& entry : fs::directory_iterator(root / "world"))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = FileBytes(entry.path());
  return files;
}

// The window files among them: "s" CC RR with its extensions, and the place-name pair the
// build leaves open.
Files WindowFiles(const Files& folder) {
  Files windows;
  for (const auto& [name, bytes] : folder)
    if (name[0] == 's' || name == "world.ndx" || name == "world.str") windows[name] = bytes;
  return windows;
}

// The world folder made to hold these files and no other.
void PutWorldFolder(const fs::path& root, const Files& files) {
  for (const auto& entry : fs::directory_iterator(root / "world")) fs::remove(entry.path());
  for (const auto& [name, bytes] : files) std::ofstream(root / "world" / name, std::ios::binary) << bytes;
}

// The world folder as an older build wrote it from a game with no sides in memory: every
// window file's objectives and airfields of no side.
Files WithoutSides(Files folder) {
  const auto i16 = [](const std::string& b, std::size_t at) {
    return static_cast<int>(static_cast<int16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8)));
  };
  for (auto& [name, bytes] : folder) {
    if (name[0] != 's' || !name.ends_with(".map")) continue;
    const std::size_t hexes = static_cast<std::size_t>(i16(bytes, 10) + 1) * (i16(bytes, 12) + 1);
    std::size_t at = 14 + 7 * hexes + 2 * hexes + 2 * hexes + 2 * hexes + 2 * hexes;
    const int objectives = i16(bytes, at);
    at += 2;
    for (int k = 0; k <= objectives; ++k) bytes[at + 2 * (k + (objectives + 1) * 3)] = bytes[at + 2 * (k + (objectives + 1) * 3) + 1] = 0;
    at += 2 * 6 * static_cast<std::size_t>(objectives + 1);
    const int airfields = i16(bytes, at);
    at += 2;
    for (int k = 0; k <= airfields; ++k) bytes[at + 2 * k] = bytes[at + 2 * k + 1] = 0;
  }
  return folder;
}

// The names that differ between two world folders.
std::string Differing(const Files& a, const Files& b) {
  std::string names;
  std::set<std::string> all;
  for (const auto& [name, bytes] : a) all.insert(name);
  for (const auto& [name, bytes] : b) all.insert(name);
  for (const std::string& name : all)
    if (!a.contains(name) || !b.contains(name) || a.at(name) != b.at(name)) names += " " + name;
  return names;
}

// What a game opened from its save starts afresh with, whichever installation opened it:
// the title window's selection it was opened through, the program's stopwatch and count
// of hexes its sight walked.
const std::set<std::string> kBetweenLoads = {"ListMode", "SelectedFile", "StopwatchStart", "RingHexesWalked"};

// What the game opened from its save starts afresh with, beyond the above, against the
// game that went on in the program that saved it: what every load leaves (kLoadLeaves:
// what the person has in hand and looks at, the undo of the last move, the checked marks
// of the turn, scratch tables that their users fill before they read them), the last
// purchase's records and the Strategic View; and what a scenario's start reads from its
// files for itself alone, which no step of a game opened from a save reads (the order of
// battle's name and its per-side nation lists, the version of a single map's file): the
// program that saved started the world, the one that opens the save started another
// scenario last.
const std::set<std::string> kAlsoAfterTheSave = {
    "NewUnitName",         "NewUnit",          "ChosenPurchase", "StrategicViewOn",
    "StrategicViewWidth",  "StrategicViewHeight", "ActiveNationList", "OobFile",
    "SideNationsAvailable", "MapVersion"};

std::set<std::string> Leaves(const testing::GameSnapshot& s, bool afterTheSave) {
  if (!afterTheSave) return kBetweenLoads;
  std::set<std::string> leave = testing::LoadLeaves(s);
  leave.insert(kAlsoAfterTheSave.begin(), kAlsoAfterTheSave.end());
  return leave;
}

class WorldFilesGame : public testing::WholeGameFixture {
 protected:
  WorldFilesGame() : WholeGameFixture(20261221u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
    ASSERT_EQ(WindowFiles(WorldFolder(root_)).size(), 0u) << "the sample's world folder holds window files";
  }
  void TearDown() override {
    if (StrategicView().IsLoaded()) StrategicView().Unload();
    // The e-mail game opened by " Email Moves" is this test's alone: no later case in the
    // program starts from its file.
    EmailGame = 0;
    EmailGamePath.clear();
    WholeGameFixture::TearDown();
  }

  // Another game, of another scenario, in the program: its nations and sides are what a
  // load finds in memory.
  void PlayAnotherScenario() {
    ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
    EndTurn();
    Press('E');
    MainWindow().Unload();
  }

  // A step of the person who plays the side to move, a function of the game alone: the
  // first of each side's turn pages the world window by a right click on the far corner
  // of the Strategic View (the window that holds the hex there is loaded), the next
  // presses E. Returns what it did.
  std::string Step() {
    const int turn = TurnNumber * 100 + CurSide;
    const std::string who = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide);
    if (turn != paged_) {
      paged_ = turn;
      const int col = SectorCol, row = SectorRow;
      if (!StrategicView().IsLoaded()) Press('Z');
      EXPECT_TRUE(StrategicView().IsLoaded()) << who << ": no Strategic View to page the world by";
      if (StrategicView().IsLoaded()) {
        Form18& v = StrategicView();
        session_.MouseDownAt(v, v.ScaleWidth() - 1, v.ScaleHeight() - 1, ui::vbRightButton);
        session_.MouseUpAt(v, v.ScaleWidth() - 1, v.ScaleHeight() - 1, ui::vbRightButton);
      }
      ++pagings_;
      EXPECT_TRUE(SectorCol != col || SectorRow != row) << who << ": the right click paged no window";
      return who + ": paged from " + std::to_string(col) + "," + std::to_string(row) + " to " +
             std::to_string(SectorCol) + "," + std::to_string(SectorRow);
    }
    Press('E');
    ++ends_;
    return who + ": E";
  }

  // Plays `steps` steps, the whole game taken after each.
  std::vector<testing::GameSnapshot> Play(int steps, std::vector<std::string>& done) {
    std::vector<testing::GameSnapshot> taken;
    for (int k = 0; k < steps && GameOver == 0 && MainWindowLoaded(); ++k) {
      done.push_back(Step());
      taken.push_back(testing::TakeGameSnapshot());
    }
    return taken;
  }

  int paged_ = -1, pagings_ = 0, ends_ = 0;
};

struct Route {
  const char* name;
  bool email;  // opened by " Email Moves" (which ends the side saved at once), else " Saved"
  testing::Players players;
};

class WorldSaveInAFreshInstallation : public WorldFilesGame, public ::testing::WithParamInterface<Route> {};

TEST_P(WorldSaveInAFreshInstallation, BuildsTheWorldsOwnFilesAndPlaysOnAsSaved) {
  const Route& route = GetParam();
  constexpr int kSteps = 6;
  ASSERT_TRUE(OpenFromTitle("world.scn", route.players));
  ScenarioTurns = 8;
  EndTurn();  // the first move of the mouse over the map starts the game
  // The game saved after its first step and a paging, as a person saves it.
  std::vector<std::string> before;
  Play(1, before);
  Press(ui::vbKeyF5);
  const std::string save = FileBytes(root_ / "sav" / ("autosav" + std::to_string(CurSide) + ".sav"));
  ASSERT_FALSE(save.empty());
  const std::string file = route.email ? "world.eml" : "world.sav";
  std::ofstream(root_ / "sav" / file, std::ios::binary) << save;
  const Files builtByAGame = WorldFolder(root_);
  ASSERT_FALSE(WindowFiles(builtByAGame).empty()) << "the world game built no window files";
  const auto random = platform::basic::GetRandomState();
  const int pagedAtSave = paged_;

  // The game goes on in the program that saved it.
  std::vector<std::string> wentOn;
  const std::vector<testing::GameSnapshot> onwards = Play(kSteps, wentOn);
  MainWindow().Unload();

  // Opened from the title (after another scenario's game) where the world folder holds
  // `folder`, and played on by the same steps.
  auto openAndPlay = [&](const Files& folder, std::vector<std::string>& done) {
    PutWorldFolder(root_, folder);
    PlayAnotherScenario();
    OpenFromTheTitlesList(route.email ? TitleScreen().Label11 : TitleScreen().Label7, file, route.players, false);
    platform::basic::SetRandomState(random);
    paged_ = route.email ? -1 : pagedAtSave;
    return Play(route.email ? kSteps - 1 : kSteps, done);
  };
  std::vector<std::string> freshSteps, builtSteps;
  const std::vector<testing::GameSnapshot> fresh = openAndPlay({{"world.dat", builtByAGame.at("world.dat")}}, freshSteps);
  if (HasFatalFailure()) return;
  const Files builtByTheLoad = WorldFolder(root_);
  EXPECT_EQ(Differing(WindowFiles(builtByTheLoad), WindowFiles(builtByAGame)), "")
      << "the window files the load built are not those the world game built";
  const std::vector<testing::GameSnapshot> built = openAndPlay(builtByAGame, builtSteps);
  if (HasFatalFailure()) return;
  // Window files an older build wrote without sides, left in the installation: the game
  // takes its sides from the world, not from them.
  const Files stale = WithoutSides(builtByAGame);
  ASSERT_NE(Differing(stale, builtByAGame), "");
  std::vector<std::string> staleSteps;
  const std::vector<testing::GameSnapshot> onStale = openAndPlay(stale, staleSteps);
  if (HasFatalFailure()) return;

  // The same steps give the same game, step by step, in every installation.
  for (const auto& [games, steps, where] :
       {std::tuple{&fresh, &freshSteps, "world.dat alone"}, std::tuple{&onStale, &staleSteps, "stale window files"}}) {
    ASSERT_EQ(*steps, builtSteps) << where;
    ASSERT_EQ(games->size(), built.size()) << where;
    for (std::size_t k = 0; k < built.size(); ++k) {
      const auto found = testing::SnapshotDifferences(built[k], (*games)[k], Leaves(built[k], false));
      for (const auto& f : found) ADD_FAILURE() << where << ", step " << k << " (" << builtSteps[k] << "): " << f;
      if (!found.empty()) break;
    }
  }
  // Opened by " Saved", the game is the game that went on in the program that saved it.
  if (!route.email) {
    ASSERT_EQ(freshSteps, wentOn);
    for (std::size_t k = 0; k < fresh.size(); ++k) {
      const auto found = testing::SnapshotDifferences(onwards[k], fresh[k], Leaves(onwards[k], true));
      for (const auto& f : found) ADD_FAILURE() << "step " << k << " (" << wentOn[k] << ") after the load: " << f;
      if (!found.empty()) break;
    }
  }
  EXPECT_GE(ends_, 6);
  EXPECT_GE(pagings_, 6);
  std::printf("[ game     ] %s: %d ends, %d pagings\n", route.name, ends_, pagings_);
}

// A world save that the load refuses leaves the world folder as it was: where the folder
// holds world.dat alone (the load has built the window files before it finds the damage)
// and where a world game built them (the load has written the objective index anew before
// it finds the window the game was saved in missing; the index left there by the game
// before is kept as it was). The sound file then opens where world.dat stands alone.
TEST_F(WorldFilesGame, ARefusedWorldSaveLeavesTheWorldFolderAsItWas) {
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
  EndTurn();  // the first move of the mouse over the map starts the game
  std::vector<std::string> done;
  Play(1, done);
  ASSERT_TRUE(SectorCol != 0 || SectorRow != 0) << "the game was not paged away from the first window";
  const std::string window = "s" + SectorCode(SectorCol, SectorRow) + ".map";
  Press(ui::vbKeyF5);
  const std::string good = FileBytes(root_ / "sav" / "autosav1.sav");
  MainWindow().Unload();
  Files built = WorldFolder(root_);
  ASSERT_TRUE(built.contains(window) && built.contains("mobjective.ndx"));
  built["mobjective.ndx"] = "an index left by the game before";
  const Files alone = {{"world.dat", built.at("world.dat")}};
  Files withoutTheWindow = built;
  withoutTheWindow.erase(window);

  const std::string airfields = std::string("\x09") + "Airfields";
  const std::size_t count = good.rfind(airfields) + airfields.size();
  ASSERT_NE(good.rfind(airfields), std::string::npos);
  std::string tooManyAirfields = good;
  tooManyAirfields[count] = 0x00;
  tooManyAirfields[count + 1] = 0x7d;
  // One airfield more than the window holds: the table would read on into the acting
  // nation's block after it.
  const int airfieldsSaved = static_cast<uint8_t>(good[count]) | (static_cast<uint8_t>(good[count + 1]) << 8);
  std::string oneAirfieldTooMany = good;
  oneAirfieldTooMany[count] = static_cast<char>((airfieldsSaved + 1) & 0xFF);
  oneAirfieldTooMany[count + 1] = static_cast<char>((airfieldsSaved + 1) >> 8);
  const std::string oneTooManyMessage = "it holds " + std::to_string(airfieldsSaved + 1) + " airfields where its window has " +
                                        std::to_string(airfieldsSaved);
  std::string noNation = good;
  const std::size_t nation = good.rfind(std::string("\x0c") + "ActingNation") + 13;
  noNation[nation] = 0x30;
  noNation[nation + 1] = 0x75;
  const struct {
    const char* what;
    const Files& folder;
    const std::string& bytes;
    const char* message;
  } cases[] = {
      {"airfields beyond the window, world.dat alone", alone, tooManyAirfields, "it holds 32000 airfields"},
      {"no acting nation, world.dat alone", alone, noNation, "it names nation 30000"},
      {"cut short, world.dat alone", alone, good.substr(0, good.size() - 1), "ends before"},
      {"airfields beyond the window, files built", built, tooManyAirfields, "it holds 32000 airfields"},
      {"one airfield too many, world.dat alone", alone, oneAirfieldTooMany, oneTooManyMessage.c_str()},
      {"one airfield too many, files built", built, oneAirfieldTooMany, oneTooManyMessage.c_str()},
      {"the window saved in missing", withoutTheWindow, good, window.c_str()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutWorldFolder(root_, c.folder);
    std::ofstream(root_ / "sav" / "damaged.sav", std::ios::binary) << c.bytes;
    ClearMessageBoxHistory();
    EXPECT_FALSE(OpenSaveFromTitle("damaged.sav"));
    ASSERT_FALSE(MessageBoxHistory().empty());
    EXPECT_NE(MessageBoxHistory().back().find(c.message), std::string::npos) << MessageBoxHistory().back();
    EXPECT_EQ(Differing(WorldFolder(root_), c.folder), "") << "the refused load changed these world files";
  }
  PutWorldFolder(root_, alone);
  std::ofstream(root_ / "sav" / "world.sav", std::ios::binary) << good;
  EXPECT_TRUE(OpenSaveFromTitle("world.sav"));
  EXPECT_EQ(Differing(WindowFiles(WorldFolder(root_)), WindowFiles(built)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Sample, WorldSaveInAFreshInstallation,
    ::testing::Values(Route{"SavedAgainstTheComputer", false, testing::Players::FirstSideAPerson},
                      Route{"SavedHotSeat", false, testing::Players::People},
                      Route{"EmailMovesHotSeat", true, testing::Players::People}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
