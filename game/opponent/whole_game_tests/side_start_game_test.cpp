// A side's start as its person is shown it, watched in hot seat and against the computer:
// the campaign's turn 0 of the Northern Front handed from side to side (E, or the
// deployment list's close), the step into it after the duel, and the Northern Front's
// ordinary turns with both coalitions a person's, where a side's start asks questions.
// Watched from outside at the hand-over (right after the End), at the first window the
// new side's start shows (a question, a message, the turn's banner, the deployment list)
// and at the first move of the mouse over the map, everything on the screen is the side's
// own:
// - no hex where an enemy unit stands out of reach of every unit of the side is lit in
//   the side's sight, and the map picture is what the side's sight draws now;
// - the Strategic View, left open, shows the picture of the side's sight;
// - the unit panel and the stack strip name no unit of another side that the side does
//   not see;
// - the turn line names the side and its turn, the economy line holds its figures;
// - the phase line names no unit of another side, and the nations list holds the side's
//   own nations;
// - the Undo button is not drawn lit.
// When a side's start tells that reinforcements have arrived, the Strategic View, open,
// shows the side's picture with them.
// After the step into the next scenario, the counters' strength figures are those the
// same game has once saved and opened again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/order_display.h"
#include "game/commands/question_codes.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/side_to_move.h"
#include "platform/basic/format.h"

namespace game {
namespace {

namespace ui = platform::ui;

bool OnTheMap(int u) {
  return UnitData(u, UnitField::Strength) > 0 && UnitInPlay(u) &&
         OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
}

// Whether no unit of the side in play reaches the hex with its spotting range, and no
// nation of the side owns it: the side cannot see what stands there.
bool OutOfTheSidesReach(int side, int col, int row) {
  const int owner = HexOwner(col, row, 0);
  if (owner > 0 && NationSide.InBounds(owner) && NationSide(owner) == side) return false;
  for (int v = 1; v <= UnitCount; ++v)
    if (OnTheMap(v) && UnitData(v, UnitField::Side) == side &&
        HexDistance(UnitData(v, UnitField::Col), UnitData(v, UnitField::Row), col, row) <=
            UnitData(v, UnitField::SpottingRange))
      return false;
  return true;
}

// The units a panel text names by their "[n]" tag.
std::vector<int> UnitsNamedIn(const std::string& text) {
  std::vector<int> found;
  for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
    const std::size_t end = text.find(']', at);
    if (end == std::string::npos || end == at + 1) continue;
    const std::string digits = text.substr(at + 1, end - at - 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 5) continue;
    const int u = std::stoi(digits);
    if (u >= 1 && u <= UnitCount) found.push_back(u);
  }
  return found;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  lines.push_back(text.substr(from));
  return lines;
}

// Whether the command bar shows button i in its lit picture.
bool ButtonDrawnLit(int i) {
  Form1& f = MainWindow();
  const auto& r = f.Label5(i).Pixels();
  const platform::gdi::Surface& shown = f.Image();
  const platform::gdi::Surface& sheet = *ButtonsDC;
  for (int y = 0; y < 24; ++y) {
    if (!shown.Contains(r.left, r.top + y) || !shown.Contains(r.left + 35, r.top + y)) return false;
    if (std::memcmp(shown.Row(r.top + y) + r.left, sheet.Row(24 * (i - 1) + y), 36 * sizeof(uint32_t)) != 0)
      return false;
  }
  return true;
}

class SideStart : public testing::WholeGameFixture {
 protected:
  // A seed whose Northern Front has a neutral nation offer an alliance at a side's start.
  SideStart() : WholeGameFixture(34u) {}
  void SetUp() override {
    // At the opening, when the test asks for it, the two alliances' sides go to people
    // and every other side (a neutral nation's) to the computer.
    session_.Backend().OnModalMatching(
        [this](ui::Form& f) { return alliancesToPeople_ && opening_ && dynamic_cast<Form2*>(&f) != nullptr; },
        [this](ui::Form& form) {
      Form2& f = dynamic_cast<Form2&>(form);
      for (int i = 0; i < f.List1.ListCount(); ++i) {
        session_.Select(f.List1, i);
        session_.Click(f.Label2(i < 2 ? 0 : 1));
      }
      opening_ = false;
      session_.Click(f.Label4);
    });
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    CopyShippedCampaignSave();
    // The first window a new side's start shows is looked behind before anything answers
    // it: a modal window (a question, the banner), or one shown without waiting (news).
    session_.Backend().OnModalMatching(
        [this](ui::Form& f) {
          LookBehind(f.Name());
          return false;
        },
        [](ui::Form&) {});
    session_.Backend().OnRefresh([this](const platform::headless::RefreshRecord& r) {
      if (r.form == nullptr || !MainWindowLoaded() || r.form == &MainWindow() || r.form == &StrategicView()) return;
      LookBehind(r.form->Name());
    });
    AnswerEveryQuestionYes();
    session_.Backend().OnMsgBox("Re-inforcements have arrived.", [this](std::string_view) {
      ExpectTheStrategicViewWithTheArrivals();
      return static_cast<int>(ui::vbOK);
    });
  }
  void TearDown() override {
    armedSide_ = 0;
    WholeGameFixture::TearDown();
  }

  void Hover() { MainWindow().Picture1_MouseMove(0, 0, 10, 10); }

  // The next window shown once another side than `side` moves is looked behind.
  void ArmFor(const std::string& when) {
    armedSide_ = CurSide;
    armedWhen_ = when;
  }
  void LookBehind(const std::string& window) {
    if (armedSide_ == 0 || CurSide == armedSide_ || CurSide < 1 || CurSide > SideCount || SideIsComputer(CurSide))
      return;
    armedSide_ = 0;
    ++windowsLookedBehind_;
    if (window == "Form13" && DialogMode != kQuestionEndTurn) ++questionsLookedBehind_;
    ExpectTheScreenOfTheSideToMove(armedWhen_ + ", behind the first window of side " + std::to_string(CurSide) +
                                   "'s start (" + window + ")",
                                   true);
  }

  // Everything on the screen is the side to move's.
  // Before the side's person has moved the mouse (`untouched`), the unit panel's lines
  // are empty: nothing of a unit, nor of a computer's reckoning, of the side before.
  void ExpectTheScreenOfTheSideToMove(const std::string& when, bool untouched = false) {
    SCOPED_TRACE(when);
    ++looks_;
    const int side = CurSide;
    ASSERT_GE(side, 1);
    ASSERT_LE(side, SideCount);
    Form1& f = MainWindow();
    // The map: no enemy out of the side's reach stands on a lit hex, and the picture is
    // what the side's sight draws.
    std::vector<std::pair<int, int>> unseenHexes;
    if (ShowUnspotted == 0) {
      int hidden = 0, shown = 0;
      for (int u = 1; u <= UnitCount; ++u) {
        if (!OnTheMap(u) || UnitData(u, UnitField::Side) == side ||
            !IsAtWar(UnitData(u, UnitField::Nation), ActingNation(side)))
          continue;
        const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
        if (!OutOfTheSidesReach(side, col, row)) continue;
        ++hidden;
        unseenHexes.emplace_back(col, row);
        if (std::as_const(SpotMap)(1, col, row) == 1) ++shown;
      }
      EXPECT_EQ(shown, 0) << shown << " of " << hidden << " units that side " << side
                          << " cannot see stand on hexes its sight shows";
      unseenWatched_ += hidden;
    }
    // What the map picture shows in the middle of each hex where a unit the side cannot
    // see stands is what the side's sight draws there now.
    const platform::gdi::Surface shownMap = f.Picture1.Image();
    RedrawBuffers();
    BlitPic1();
    const platform::gdi::Surface& drawnMap = f.Picture1.Image();
    int differing = 0;
    for (const auto& [col, row] : unseenHexes) {
      int x = 0, y = 0;
      HexToPixel(col, row, x, y);
      const int cx = x + HexColStep / 2 - ScrollCol * HexColStep, cy = y + HexRowStep / 2 - ScrollRow * HexRowStep;
      bool differs = false;
      for (int py = cy - HexRowStep / 4; py <= cy + HexRowStep / 4 && !differs; ++py)
        for (int px = cx - HexColStep / 4; px <= cx + HexColStep / 4 && !differs; ++px)
          differs = shownMap.Contains(px, py) && drawnMap.Contains(px, py) && shownMap.Row(py)[px] != drawnMap.Row(py)[px];
      if (shownMap.Contains(cx, cy)) ++unseenHexesInView_;
      differing += differs;
    }
    EXPECT_EQ(differing, 0) << "the map shows " << differing << " hexes of units side " << side
                            << " cannot see otherwise than its sight draws them";
    // The Strategic View, open: the picture of the side's sight.
    if (StrategicView().IsLoaded() && StrategicView().VisibleValue()) {
      const platform::gdi::Surface picture = f.Picture2.Image();
      ZoomMap();
      EXPECT_TRUE(f.Picture2.Image() == picture) << "the Strategic View shows a picture of another sight";
      ++strategicLooks_;
    }
    // The unit panel and the stack strip.
    const std::pair<const char*, ui::Label*> panel[] = {
        {"Label1", &f.Label1}, {"Label4", &f.Label4}, {"Label6", &f.Label6}, {"Label8", &f.Label8}};
    for (const auto& [name, l] : panel) {
      if (untouched) EXPECT_EQ(l->Caption(), "") << "the unit panel's line " << name;
      for (const int u : UnitsNamedIn(l->Caption())) {
        EXPECT_TRUE(UnitData(u, UnitField::Side) == side ||
                    std::as_const(SpotMap)(1, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) == 1)
            << "the panel names unit " << u << " of side " << UnitData(u, UnitField::Side) << ": " << l->Caption();
      }
    }
    if (CurUnit >= 1 && CurUnit <= UnitCount) {
      EXPECT_EQ(UnitData(CurUnit, UnitField::Side), side) << "unit " << CurUnit << " of another side is selected";
    }
    if (StackPanelUnits.IsAllocated())
      for (int slot = StackPanelUnits.LBound(); slot <= StackPanelUnits.UBound(); ++slot) {
        const int u = StackPanelUnits(slot);
        if (u >= 1 && u <= UnitCount && UnitData(u, UnitField::Side) != side) {
          EXPECT_EQ(std::as_const(SpotMap)(1, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)), 1)
              << "the stack strip shows unit " << u << " of side " << UnitData(u, UnitField::Side);
        }
      }
    // The labels.
    const std::vector<std::string> turnLine = Lines(f.Label7.Caption());
    ASSERT_EQ(turnLine.size(), 4u) << f.Label7.Caption();
    EXPECT_EQ(turnLine[2], SideName(side)) << "the turn line: " << f.Label7.Caption();
    EXPECT_EQ(turnLine[3], " Turn # " + platform::basic::Str(static_cast<int>(TurnNumber)));
    EXPECT_EQ(f.Label2.Caption(), EconomyTextOf(side, ActingNation(side))) << "the economy line is not side " << side << "'s";
    EXPECT_FALSE(ButtonDrawnLit(1)) << "the Undo button is drawn lit";
    ExpectTheSidesOwnLines(side);
  }

  // The phase line names no unit of another side ("Unit # 25 Out of Supply" of the side
  // before's upkeep), and the nations list holds the side's nations, each once.
  void ExpectTheSidesOwnLines(int side) {
    Form1& f = MainWindow();
    const std::string phase = f.Label3.Caption();
    for (std::size_t at = phase.find("Unit #"); at != std::string::npos; at = phase.find("Unit #", at + 1)) {
      std::size_t d = at + 6;
      while (d < phase.size() && phase[d] == ' ') ++d;
      const std::size_t end = phase.find_first_not_of("0123456789", d);
      const std::string digits = phase.substr(d, end == std::string::npos ? std::string::npos : end - d);
      if (digits.empty() || digits.size() > 5) continue;
      const int u = std::stoi(digits);
      ++phaseUnitsWatched_;
      EXPECT_TRUE(u >= 1 && u <= UnitCount && UnitData(u, UnitField::Side) == side)
          << "the phase line of side " << side << " names unit " << u << " of another side: " << phase;
    }
    int ofTheSide = 0;
    for (int n = 1; n <= NationCount; ++n) ofTheSide += NationSide(n) == side;
    EXPECT_EQ(f.List1.ListCount(), ofTheSide) << "the nations list is not side " << side << "'s";
    for (int i = 0; i < f.List1.ListCount(); ++i) {
      const int n = static_cast<int>(f.List1.ItemData(i));
      EXPECT_TRUE(n >= 1 && n <= NationCount && NationSide(n) == side)
          << "the nations list of side " << side << " holds " << f.List1.List(i);
    }
  }

  // Behind the notice of arrivals: the side's own lines, and the Strategic View, open,
  // shows what the side's picture shows now, the units that arrived marked in it.
  void ExpectTheStrategicViewWithTheArrivals() {
    if (!MainWindowLoaded() || CurSide < 1 || CurSide > SideCount || SideIsComputer(CurSide)) return;
    ++notices_;
    ExpectTheSidesOwnLines(CurSide);
    if (!StrategicView().IsLoaded() || !StrategicView().VisibleValue()) return;
    Form1& f = MainWindow();
    const platform::gdi::Surface picture = f.Picture2.Image();
    ZoomMap();
    EXPECT_TRUE(f.Picture2.Image() == picture)
        << "the Strategic View shows side " << CurSide << "'s picture without the units that arrived, turn "
        << TurnNumber;
    ++arrivalsLooks_;
  }

  // The first unit of the side to move that a click picks and moves, its Undo offered.
  bool MoveAUnit() {
    for (int u = 1; u <= UnitCount; ++u) {
      if (!OnTheMap(u) || UnitData(u, UnitField::Side) != CurSide || UnitData(u, UnitField::MoveRate) < 2 ||
          UnitData(u, UnitField::StackLayer) != kLayerSurface)
        continue;
      PickByClick(u);
      if (CurUnit != u) continue;
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      for (int d = 1; d <= 2; ++d)
        for (int c = std::max(0, col - d); c <= std::min<int>(MapMaxCol, col + d); ++c)
          for (int r = std::max(0, row - d); r <= std::min<int>(MapMaxRow, row + d); ++r) {
            if (HexDistance(col, row, c, r) != d || std::as_const(MoveCostMap)(c, r) < 1 || HexGroundUnit(c, r) != 0)
              continue;
            ClickHex(c, r);
            if (UnitData(u, UnitField::Col) != col || UnitData(u, UnitField::Row) != row) {
              PickByClick(u);
              return true;
            }
          }
    }
    return false;
  }

  bool alliancesToPeople_ = false;
  int armedSide_ = 0;
  std::string armedWhen_;
  int unseenHexesInView_ = 0;
  int phaseUnitsWatched_ = 0, arrivalsLooks_ = 0, notices_ = 0;
  int looks_ = 0, windowsLookedBehind_ = 0, questionsLookedBehind_ = 0, strategicLooks_ = 0, unseenWatched_ = 0;
};

TEST_F(SideStart, TheCampaignsTurnZeroIsHandedOverWithTheNextSidesOwnScreen) {
  OpenFromTheTitlesList(TitleScreen().Label7, "campaign.sav", Players::People, false);
  if (HasFatalFailure()) return;
  ASSERT_EQ(CampaignMode, -1);
  Hover();
  // Every side given to people in the AI options of the command bar; the campaign keeps
  // who plays each side into its next scenario.
  players_ = Players::People;
  opening_ = true;
  Button(28);
  ASSERT_FALSE(SideIsComputer(1));
  ASSERT_FALSE(SideIsComputer(2));
  for (int ends = 0; ends < 4 * 11 && ScenarioFile == "duel.scn" && GameOver == 0; ++ends) Press('E');
  ASSERT_EQ(ScenarioFile, "northern.scn");
  ASSERT_EQ(TurnNumber, 0);
  ASSERT_EQ(CurSide, 1);
  ExpectTheScreenOfTheSideToMove("the step into the Northern Front", true);
  ASSERT_TRUE(Save_Game("\\sav\\turn0.sav"));

  const struct {
    const char* name;
    bool byTheListsClose;
  } cases[] = {{"E", false}, {"the list's close", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow().Unload();
    ASSERT_TRUE(OpenSaveFromTitle("turn0.sav"));
    ASSERT_EQ(TurnNumber, 0);
    Hover();
    ASSERT_TRUE(DeploymentList().IsLoaded() && DeploymentList().Visible()) << "side 1's list did not open";
    // The Strategic View open, a unit of side 1 chosen in its list.
    Press('Z');
    session_.MouseDown(DeploymentList().Label2, ui::vbLeftButton, 0, 5, 5);
    ASSERT_GT(CurUnit, 0);
    ArmFor(std::string(c.name) + " at side 1's turn 0");
    if (c.byTheListsClose)
      session_.Close(DeploymentList());
    else
      Press('E');
    ASSERT_EQ(TurnNumber, 0);
    ASSERT_EQ(CurSide, 2) << "side 2 is not to move";
    ExpectTheScreenOfTheSideToMove(std::string("after ") + c.name + ", side 2 not yet at the map", true);
    Hover();
    ASSERT_EQ(CurSide, 2);
    EXPECT_TRUE(DeploymentList().IsLoaded() && DeploymentList().Visible()) << "side 2's list did not open";
    ExpectTheScreenOfTheSideToMove(std::string("after ") + c.name + ", side 2's first hover");
  }
  EXPECT_GT(unseenWatched_, 0) << "no unit out of the next side's sight was watched";
  EXPECT_GT(strategicLooks_, 0);
  std::printf("[ game     ] campaign turn 0 hand-overs: %d looks, %d behind a window, %d unseen units watched\n",
              looks_, windowsLookedBehind_, unseenWatched_);
}

TEST_F(SideStart, AgainstTheComputerTheStepIntoTheNextScenarioShowsThePersonsOwnScreenAndCounters) {
  OpenFromTheTitlesList(TitleScreen().Label7, "campaign.sav", Players::FirstSideAPerson, true);
  if (HasFatalFailure()) return;
  ASSERT_EQ(CampaignMode, -1);
  Hover();
  // The Strategic View stays open through the computer's turns.
  Press('Z');
  for (int ends = 0; ends < 4 * 11 && ScenarioFile == "duel.scn" && GameOver == 0; ++ends) Press('E');
  ASSERT_EQ(ScenarioFile, "northern.scn");
  ASSERT_EQ(TurnNumber, 0);
  ASSERT_EQ(CurSide, 1);
  ASSERT_FALSE(SideIsComputer(1));
  ExpectTheScreenOfTheSideToMove("the step into the Northern Front", true);
  Hover();
  ExpectTheScreenOfTheSideToMove("the Northern Front's first hover");
  // The counters' strength figures are those of the same game saved and opened again.
  const int units = UnitCount;
  std::vector<std::pair<int, int>> figures;
  for (int u = 1; u <= units; ++u) figures.emplace_back(UnitStrengthTile(0, u), UnitStrengthTile(1, u));
  ASSERT_TRUE(Save_Game("\\sav\\step.sav"));
  MainWindow().Unload();
  ASSERT_TRUE(OpenSaveFromTitle("step.sav"));
  ASSERT_EQ(UnitCount, units);
  int differing = 0, ofNationRows = 0;
  for (int u = 1; u <= units; ++u) {
    differing += figures[u - 1] != std::pair<int, int>(UnitStrengthTile(0, u), UnitStrengthTile(1, u));
    ofNationRows += figures[u - 1].first != 0;
  }
  EXPECT_EQ(differing, 0) << differing << " of " << units << " units' strength figures differ from the saved game's";
  EXPECT_GT(ofNationRows, 0);
}

TEST_F(SideStart, InHotSeatASidesStartWithAQuestionShowsTheSidesOwnScreen) {
  alliancesToPeople_ = true;
  ASSERT_TRUE(OpenFromTitle("northern.scn", Players::People));
  ASSERT_GT(SideCount, 2);
  ASSERT_FALSE(SideIsComputer(1));
  ASSERT_FALSE(SideIsComputer(2));
  ASSERT_TRUE(SideIsComputer(3));
  Hover();
  ASSERT_EQ(TurnNumber, 1);
  Press('Z');
  int handOvers = 0, moved = 0;
  for (int ends = 0; ends < 8 && GameOver == 0; ++ends) {
    const std::string when = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide);
    // A move whose Undo is offered when the side ends.
    moved += MoveAUnit();
    ArmFor("the End of " + when);
    Press('E');
    if (HasFatalFailure()) return;
    ++handOvers;
    ExpectTheScreenOfTheSideToMove("after the End of " + when, true);
    Hover();
    ExpectTheScreenOfTheSideToMove("the first hover after the End of " + when);
  }
  EXPECT_GT(moved, 0);
  EXPECT_EQ(windowsLookedBehind_, handOvers) << "a side's start showed no window";
  EXPECT_GT(questionsLookedBehind_, 0) << "no side's start asked a question";
  EXPECT_GT(unseenWatched_, 0);
  std::printf("[ game     ] northern front hand-overs: %d, %d behind a question, %d unseen units watched\n",
              handOvers, questionsLookedBehind_, unseenWatched_);
}

// Hot seat on the Northern Front, the Strategic View open, each side ended as it starts:
// at every side's start the phase line and the nations list are the side's own, and
// where reinforcements arrive, the notice shows them on the Strategic View.
TEST_F(SideStart, InHotSeatEverySidesLinesAndArrivalsAreItsOwn) {
  alliancesToPeople_ = true;
  ASSERT_TRUE(OpenFromTitle("northern.scn", Players::People));
  ASSERT_FALSE(SideIsComputer(1));
  ASSERT_FALSE(SideIsComputer(2));
  // Played under the reserves rule, where a unit out of supply loses factors.
  SupplyRule = 2;
  Hover();
  Press('Z');
  int factorsLost = 0;
  // Units of a person's side due to arrive within the turns played.
  constexpr int kTurns = 6;
  int due = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    const int entry = UnitData(u, UnitField::EntryTurn), side = UnitData(u, UnitField::Side);
    due += entry > TurnNumber && entry <= kTurns && side >= 1 && side <= SideCount && !SideIsComputer(side);
  }
  int handOvers = 0;
  for (int ends = 0; ends < 4 * kTurns && GameOver == 0 && TurnNumber <= kTurns; ++ends) {
    // The side's ground units are cut off from supply: its upkeep at the End takes
    // factors from some and writes their lines on the phase line.
    const int ending = CurSide;
    std::vector<int> cutOff;
    int strength = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == ending && OnTheMap(u) && UnitData(u, UnitField::TargetType) < kTargetAir &&
          UnitData(u, UnitField::Strength) > 1) {
        UnitData(u, UnitField::SupplyState) = -1;
        cutOff.push_back(u);
        strength += UnitData(u, UnitField::Strength);
      }
    ArmFor("the End of turn " + std::to_string(TurnNumber) + ", side " + std::to_string(ending));
    Press('E');
    if (HasFatalFailure()) return;
    for (const int u : cutOff) strength -= std::max<int>(UnitData(u, UnitField::Strength), 0);
    factorsLost += strength;
    ++handOvers;
    ExpectTheScreenOfTheSideToMove("after an End", true);
  }
  EXPECT_GT(handOvers, 2);
  EXPECT_GT(factorsLost, 0) << "no unit lost a factor out of supply at a side's End";
  if (due > 0) EXPECT_GT(arrivalsLooks_, 0) << due << " units were due, and no notice of arrivals was looked behind";
  std::printf("[ game     ] northern front hot seat: %d hand-overs, %d units due, %d notices of arrivals, "
              "%d factors lost out of supply, %d units named on phase lines\n",
              handOvers, due, arrivalsLooks_, factorsLost, phaseUnitsWatched_);
}

}  // namespace
}  // namespace game
