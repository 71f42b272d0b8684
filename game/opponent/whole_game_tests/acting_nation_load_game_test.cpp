// The nation that acts for the side to move is part of the game saved. A world game in
// hot seat, its side's second nation chosen in the nations list by the person, saved with
// F5 and opened again from the title after another scenario's game: the same nation acts,
// and what follows from it (the economy line shown, the objective lists, the nations
// list's row) is that nation's as at the save. The same file without the block that holds
// the nation (as an older program wrote it) opens with the side's acting nation, as a
// side's start chooses it; a block that names no nation of the game is refused. Under the
// supply rules with and without a supply map, the objective lists and the supply map of
// each side's phase come back with the save as the game held them. A game saved after the
// politics window moved the acting nation to another side opens and saves again as the
// same file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/whole_game_tests/file_bytes.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/rules/politics_window.h"
#include "game/setup/game_discard.h"
#include "game/setup/saved_game_format.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using testing::FileBytes;

// What follows from the acting nation, as the main window shows it and the game holds it.
struct ActingView {
  int nation = 0;
  std::string economyLine;
  int ownObjectives = 0, targetObjectives = 0;
  basic::Array<int16_t> ownList, targetList, supplyMap;
  std::vector<std::string> nationsList;

  static ActingView Take() {
    ActingView v;
    v.nation = CurNation;
    v.economyLine = MainWindow().Label2.Caption();
    v.ownObjectives = OwnObjCount;
    v.targetObjectives = TargetObjCount;
    v.ownList = OwnObjList;
    v.targetList = TargetObjList;
    v.supplyMap = SupplyMap;
    for (int i = 0; i < MainWindow().List1.ListCount(); ++i) v.nationsList.push_back(MainWindow().List1.List(i));
    return v;
  }
  // The same nation acts, the economy line shown is its own, and the objective lists and
  // the nations list are those of the save.
  void ExpectSame(const ActingView& o, const std::string& when) const {
    EXPECT_EQ(o.nation, nation) << when;
    EXPECT_EQ(o.economyLine, EconomyTextOf(CurSide, nation)) << when << ": the economy line shown";
    EXPECT_EQ(o.ownObjectives, ownObjectives) << when;
    EXPECT_EQ(o.targetObjectives, targetObjectives) << when;
    EXPECT_TRUE(o.ownList == ownList) << when << ": the own objectives list differs";
    EXPECT_TRUE(o.targetList == targetList) << when << ": the target objectives list differs";
    EXPECT_TRUE(o.supplyMap == supplyMap) << when << ": the supply map differs";
    EXPECT_EQ(o.nationsList, nationsList) << when << ": the nations list";
  }
};

class ActingNationLoad : public testing::WholeGameFixture {
 protected:
  ActingNationLoad() : WholeGameFixture(20261222u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }

  // Opens the save from the title's " Saved" list after a turn of another scenario.
  void OpenAfterAnotherGame(const std::string& file, const std::string& bytes) {
    std::ofstream(root_ / "sav" / file, std::ios::binary) << bytes;
    ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
    EndTurn();
    Press('E');
    MainWindow().Unload();
    OpenFromTheTitlesList(TitleScreen().Label7, file, Players::People, false);
  }
};

TEST_F(ActingNationLoad, TheNationThatActedAtTheSaveActsAgain) {
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::People));
  EndTurn();  // the first move of the mouse over the map starts the game
  int checked = 0;
  for (int side : {1, 2}) {
    while (CurSide != side && GameOver == 0) Press('E');
    ASSERT_EQ(CurSide, side);
    const std::string when = "side " + std::to_string(side) + ", turn " + std::to_string(TurnNumber);
    const int first = ActingNation(side);
    ASSERT_EQ(CurNation, first) << when;
    const ActingView atStart = ActingView::Take();
    // The person makes the side's other nation act by its row in the nations list.
    Form1& f = MainWindow();
    int row = -1;
    for (int i = 0; i < f.List1.ListCount(); ++i)
      if (static_cast<int>(f.List1.ItemData(i)) != first) row = i;
    ASSERT_GE(row, 0) << when << ": the side has one nation";
    session_.Select(f.List1, row);
    const int other = static_cast<int>(f.List1.ItemData(row));
    ASSERT_EQ(CurNation, other) << when;
    ClickRight();
    const ActingView atSave = ActingView::Take();
    Press(platform::ui::vbKeyF5);
    const std::string save = FileBytes(root_ / "sav" / ("autosav" + std::to_string(side) + ".sav"));
    ASSERT_FALSE(save.empty());

    OpenAfterAnotherGame("acting.sav", save);
    if (HasFatalFailure()) return;
    EXPECT_EQ(CurSide, side) << when;
    atSave.ExpectSame(ActingView::Take(), when + ", opened again");

    // The same file as an older program wrote it, without the block: the side's acting
    // nation acts, as at the side's start.
    const std::string tag = std::string("\x0c") + "ActingNation";
    const std::size_t block = save.rfind(tag);
    ASSERT_NE(block, std::string::npos) << "the save holds no acting nation";
    const std::size_t nation = block + tag.size();
    OpenAfterAnotherGame("older.sav", save.substr(0, block));
    if (HasFatalFailure()) return;
    EXPECT_EQ(CurNation, first) << when << ", the older file";
    EXPECT_EQ(MainWindow().Label2.Caption(), EconomyTextOf(side, first)) << when << ", the older file";
    EXPECT_EQ(OwnObjCount, atStart.ownObjectives) << when << ", the older file";
    EXPECT_EQ(TargetObjCount, atStart.targetObjectives) << when << ", the older file";

    // A block that names no nation of the game is refused with its reason.
    std::string damaged = save;
    damaged[nation] = 0x30;
    damaged[nation + 1] = 0x75;
    std::ofstream(root_ / "sav" / "damaged.sav", std::ios::binary) << damaged;
    MainWindow().Unload();
    ClearMessageBoxHistory();
    EXPECT_FALSE(OpenSaveFromTitle("damaged.sav")) << when;
    ASSERT_FALSE(MessageBoxHistory().empty());
    EXPECT_NE(MessageBoxHistory().back().find("it names nation 30000 of"), std::string::npos)
        << MessageBoxHistory().back();
    EXPECT_FALSE(GameLoaded());

    // The game goes on from its save, for the next side.
    OpenAfterAnotherGame("acting.sav", save);
    if (HasFatalFailure()) return;
    ++checked;
  }
  EXPECT_EQ(checked, 2);
}

// In a Northern Front hot seat the politics window moves the acting nation of side 1 to
// another side: its own side by the reset of every nation's alliances (which leaves side 1
// with no nation and hands it to the computer), or the Allies' by the nation joining
// them (side 1 plays on with its other nations). The game saved then holds the nation a
// load makes acting, opens with it, and saved again at once is the same file byte for
// byte.
TEST_F(ActingNationLoad, AfterTheActingNationLeftTheSideTheSaveOpensAndSavesAsTheSameFile) {
  struct Case {
    const char* name;
    int action;          // the politics window's action entry
    bool personPlaysOn;  // a person still plays side 1
  };
  for (const Case c : {Case{"every nation's alliances reset", 7, false},
                       Case{"the acting nation joins the Allies", 8, true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenFromTitle("northern.scn", Players::People));
    EndTurn();  // the first move of the mouse over the map starts the game
    ASSERT_EQ(CurSide, 1);
    ASSERT_EQ(PoliticsOn, -1);
    const int acting = CurNation;
    ASSERT_NE(acting, 0);
    // The window opens on the acting nation as the primary one: the action, " Initiate
    // Action ", and the window closed.
    session_.OnModal<Form15>([this, &c](Form15& w) {
      session_.Click(w.Label5(c.action));
      session_.Click(w.Label5(6));
      w.Unload();
    });
    Press(platform::ui::vbKeyF11);
    ASSERT_NE(NationSide(acting), 1) << "the acting nation stayed on side 1";
    ASSERT_EQ(CurSide, 1);
    ASSERT_EQ(PersonsPhase(), c.personPlaysOn);
    // The person saves by F5 where they still play the side; the game is saved as it
    // stands otherwise.
    if (c.personPlaysOn) {
      Press(platform::ui::vbKeyF5);
      std::filesystem::copy_file(root_ / "sav" / "autosav1.sav", root_ / "sav" / "moved.sav",
                                 std::filesystem::copy_options::overwrite_existing);
    } else {
      ASSERT_TRUE(Save_Game("\\sav\\moved.sav"));
    }
    const std::string saved = FileBytes(root_ / "sav" / "moved.sav");
    ASSERT_FALSE(saved.empty());
    MainWindow().Unload();
    ASSERT_TRUE(OpenSaveFromTitle("moved.sav"));
    EXPECT_EQ(CurSide, 1);
    EXPECT_EQ(CurNation, SavedGameActingNation())
        << "the game opened acts with another nation than the file holds";
    ASSERT_TRUE(Save_Game("\\sav\\again.sav"));
    EXPECT_TRUE(FileBytes(root_ / "sav" / "again.sav") == saved)
        << "the game opened and saved at once is another file";
    MainWindow().Unload();
  }
}

// Each side's phase of a few turns in hot seat, under a supply rule that traces no supply
// (whose side start runs no supply phase) and one that does: the game saved and opened
// again holds the objective lists of the acting nation and the supply map that the game
// held at the save.
class ActingNationLoadUnderSupplyRule : public ActingNationLoad, public ::testing::WithParamInterface<int> {};

TEST_P(ActingNationLoadUnderSupplyRule, TheObjectiveListsAndSupplyMapAreThoseOfTheUnsavedGame) {
  const int rule = GetParam();
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::People));
  SupplyRule = static_cast<int16_t>(rule);
  EndTurn();  // the first move of the mouse over the map starts the game
  constexpr int kPhases = 4;
  int checked = 0;
  for (int phase = 0; phase < kPhases && GameOver == 0 && MainWindowLoaded(); ++phase) {
    const std::string when = "supply rule " + std::to_string(rule) + ", turn " + std::to_string(TurnNumber) +
                             ", side " + std::to_string(CurSide);
    const ActingView unsaved = ActingView::Take();
    Press(platform::ui::vbKeyF5);
    const std::string save = FileBytes(root_ / "sav" / ("autosav" + std::to_string(CurSide) + ".sav"));
    ASSERT_FALSE(save.empty()) << when;
    std::ofstream(root_ / "sav" / "lists.sav", std::ios::binary) << save;
    MainWindow().Unload();
    ASSERT_TRUE(OpenSaveFromTitle("lists.sav")) << when;
    ASSERT_EQ(SupplyRule, rule) << when;
    unsaved.ExpectSame(ActingView::Take(), when + ", opened again");
    ++checked;
    // The game goes on from its save.
    Press('E');
  }
  EXPECT_EQ(checked, kPhases);
}

INSTANTIATE_TEST_SUITE_P(SupplyRules, ActingNationLoadUnderSupplyRule, ::testing::Values(0, 1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "SupplyRule" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game
