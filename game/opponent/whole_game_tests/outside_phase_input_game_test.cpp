// A person's hands outside the person's phase: while the computer moves (its moves let
// window events run), and after the game's end with the results told and the main
// window still up. The person presses every key of the main window and of the Strategic
// View, chooses every entry of the Strategic View's menus and every country of its list,
// clicks its picture, every label of the display options, the command bar (but after
// the end, when a press of it is the way back to the title), the
// nations' list, the stack panel, the unit panel's labels and the map, left and right.
// Watched from outside, on the duel and the northern front against the computer:
// - each of those acts changes no variable of the game;
// - the game ends as the same game (the same seed) ends in which the person kept his
//   hands still.
// In a world game the person's hands page the world's window the ways a person pages it
// in the person's phase (each bar of the main window dragged to each end, the Strategic
// View's picture clicked near each edge, the arrow keys held to a bar's end); outside the
// phase none of them loads another window, and the same acts in the person's phase do.
// Input that reaches the game while a step of its own work lets window events run, in
// the person's own turn, changes nothing either. And in hot seat: the unit one side moved
// only part of its allowance is not closed by the next side's right click or move.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/map_clicks.h"
#include "game/commands/move_state.h"
#include "game/opponent/opponent.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/strategic_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"

namespace game {
namespace {

namespace ui = platform::ui;

// What only shows the game and makes nothing of it, each for its reason.
const std::set<std::string> kViewOnly = {
    // Where the map's view lies: the arrows and a click on the Strategic View move it.
    "ScrollCol", "ScrollRow",
    // The Strategic View closed by its own Z, and its size kept for its next opening.
    "StrategicViewOn", "StrategicViewWidth", "StrategicViewHeight",
    // The program's clock at the last start of the stopwatch, and a count of its work.
    "StopwatchStart", "RingHexesWalked"};

// Every key a person may press. The quit keys are left out (their question, whose No
// opens the AI options, is meant to be asked at any time), and so is Shift+K, the
// person's standing choice of being asked about kamikaze attacks.
std::vector<std::pair<int, int>> EveryKey() {
  std::vector<std::pair<int, int>> keys = {{ui::vbKeySpace, 0},
                                           {ui::vbKeyUp, 0},
                                           {ui::vbKeyDown, 0},
                                           {ui::vbKeyLeft, 0},
                                           {ui::vbKeyRight, 0},
                                           {'B', 1},
                                           {'C', 1}};
  for (int k = ui::vbKeyF1; k <= ui::vbKeyF12; ++k) keys.emplace_back(k, 0);
  for (int k = 'A'; k <= 'Z'; ++k)
    if (k != 'Q' && k != 'Z') keys.emplace_back(k, 0);
  return keys;
}

class OutsidePhaseInput : public testing::WholeGameFixture {
 protected:
  OutsidePhaseInput() : WholeGameFixture(20261220u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    // The computer's moves let window events run: while the person's End is handled, at
    // the first and the sixth such event of the computer's turn, the person's hands act.
    session_.Backend().OnRefresh([this](const platform::headless::RefreshRecord&) {
      if (!handsArmed_ || posted_ || busy_ || AITurnRunning != -1) return;
      posted_ = true;
      session_.Post([this] {
        posted_ = false;
        if (!handsArmed_ || busy_ || AITurnRunning != -1) return;
        if (++computerEvents_ != 1 && computerEvents_ != 6) return;
        ++handsWhileComputerMoves_;
        busy_ = true;
        EveryAct("while the computer moves (side " + std::to_string(CurSide) + ", turn " +
                     std::to_string(TurnNumber) + ")",
                 true);
        busy_ = false;
      });
    });
  }
  void TearDown() override {
    handsArmed_ = false;
    if (StrategicView().IsLoaded()) StrategicView().Unload();
    if (DisplayOptions().IsLoaded()) DisplayOptions().Unload();
    WholeGameFixture::TearDown();
  }

  // A unit in play of the side (of another side when `same` is false), 0 when none.
  static int UnitOfSide(int side, bool same) {
    for (int u = 1; u <= UnitCount; ++u)
      if ((UnitData(u, UnitField::Side) == side) == same && UnitInPlay(u) &&
          UnitData(u, UnitField::Strength) > 0)
        return u;
    return 0;
  }

  // Every act of a person's hands, by name; those that need a window act only while it
  // is up. Before the end the command bar is pressed too; after it a press of the bar is
  // the way back to the title. Z, which closes the Strategic View the other hands work
  // in, is pressed last, after the end.
  std::vector<std::pair<std::string, std::function<void()>>> Acts(bool beforeTheEnd) {
    std::vector<std::pair<std::string, std::function<void()>>> acts;
    if (pagingActs_) {
      for (const PagingAct& a : PagingActs()) acts.emplace_back(a.name, a.run);
      return acts;
    }
    auto strategic = [this](std::function<void(Form18&)> act) {
      return [this, act] {
        if (StrategicView().IsLoaded()) act(StrategicView());
      };
    };
    auto options = [this](std::function<void(ZoomOpt&)> act) {
      return [this, act] {
        if (DisplayOptions().IsLoaded()) act(DisplayOptions());
      };
    };
    for (const auto& [key, shift] : EveryKey())
      acts.emplace_back(
          "key " + std::to_string(key) + (shift ? " with Shift" : "") + " in the Strategic View",
          strategic(
              [this, key = key, shift = shift](Form18& v) { session_.PressKey(v, key, shift); }));
    Form18& v = StrategicView();
    for (ui::Menu* m : {&v.DisplayObjectives, &v.displayobj2, &v.DisplayOil, &v.DisplayUnits,
                        &v.dWeather, &v.ShowDepots, &v.listcountries, &v.mCHN, &v.mEO})
      acts.emplace_back("the Strategic View's menu " + m->Caption(),
                        strategic([this, m](Form18&) { session_.ClickMenu(*m); }));
    for (int i = 0; i < 12; ++i)
      acts.emplace_back("country " + std::to_string(i) + " of the Strategic View",
                        strategic([this, i](Form18& w) {
                          if (i < w.List1.ListCount()) session_.Select(w.List1, i);
                        }));
    for (int button : {ui::vbLeftButton, ui::vbRightButton})
      acts.emplace_back(
          "a click on the Strategic View's picture with button " + std::to_string(button),
          strategic([this, button](Form18& w) {
            session_.MouseDownAt(w, 30, 30, button);
            session_.MouseUpAt(w, 30, 30, button);
          }));
    ZoomOpt& o = DisplayOptions();
    std::vector<std::pair<std::string, ui::Label*>> labels = {
        {"Division", &o.Label6}, {"View ALL Units", &o.Label7}, {"Reset Default", &o.Label1}};
    for (int i = 0; i < 18; ++i) labels.emplace_back("class " + std::to_string(i), &o.Label3(i));
    for (int i = 0; i < 3; ++i) labels.emplace_back("kind " + std::to_string(i), &o.Label4(i));
    for (int i = 0; i < 9; ++i) labels.emplace_back("state " + std::to_string(i), &o.Label5(i));
    // View ALL first, so that every later label would leave it.
    std::swap(labels[0], labels[1]);
    for (const auto& [name, label] : labels)
      acts.emplace_back("the display options' " + name,
                        options([this, label = label](ZoomOpt&) { session_.Click(*label); }));
    Form1& f = MainWindow();
    for (int i = 0; i < 12; ++i)
      acts.emplace_back("the nations' row " + std::to_string(i), [this, &f, i] {
        if (i < f.List1.ListCount()) session_.Select(f.List1, i);
      });
    if (beforeTheEnd)
      for (int i = 0; i <= 32; ++i)
        acts.emplace_back("command button " + std::to_string(i), [this, &f, i] {
          session_.MouseDown(f.Label5(i), ui::vbLeftButton, 0, 5, 5);
          session_.MouseUp(f.Label5(i), ui::vbLeftButton, 0, 5, 5);
        });
    for (int slot = 0; slot < 3; ++slot)
      acts.emplace_back("the stack panel's counter " + std::to_string(slot), [this, &f, slot] {
        session_.MouseDown(f.Picture4, ui::vbLeftButton, 0,
                           static_cast<float>(slot * TileWidth + 1), 1);
      });
    for (ui::Label* l : {&f.Label6, &f.Label8, &f.Label11, &f.Label12, &f.Label13, &f.Label14})
      acts.emplace_back("the unit panel's " + l->Name(), [this, l] { session_.Click(*l); });
    for (const bool own : {true, false})
      acts.emplace_back(
          std::string("a click on a unit of ") + (own ? "the side to move" : "another side"),
          [this, own] {
            if (const int u = UnitOfSide(CurSide, own))
              ClickHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
          });
    acts.emplace_back("a right click on the map", [this] { ClickRight(); });
    for (const auto& [key, shift] : EveryKey())
      acts.emplace_back(
          "key " + std::to_string(key) + (shift ? " with Shift" : "") + " in the main window",
          [this, key = key, shift = shift] { Press(key, shift); });
    if (!beforeTheEnd) {
      acts.emplace_back("Z in the Strategic View",
                        strategic([this](Form18& w) { session_.PressKey(w, 'Z'); }));
      acts.emplace_back("Z in the main window", [this] { Press('Z'); });
    }
    return acts;
  }

  // The main window made small, so that a world window's hexes need scrolling and each
  // bar runs over many places between its paging ends.
  static void SmallMainWindow() {
    Form1& f = MainWindow();
    f.SetWindowState(ui::vbNormal);
    f.SetInnerPixelSize(600, 500);
  }

  // An act by which a person pages the world's window, and the way it pages: across, or
  // north-south towards the window's first rows (start) or its last (end).
  struct PagingAct {
    std::string name;
    std::function<void()> run;
    bool across = true;
    bool towardsEnd = false;
  };
  // The acts by which a person pages the world's window: each bar of the main window
  // dragged (through the bar itself) to its middle and on to an end, the Strategic View's
  // picture clicked with the left button near each edge (its own bars brought to that
  // edge first), each arrow key pressed until the window changes or its bar stands at its
  // end, and a plain key.
  std::vector<PagingAct> PagingActs() {
    std::vector<PagingAct> acts;
    Form1& f = MainWindow();
    for (ui::ScrollBar* bar :
         {static_cast<ui::ScrollBar*>(&f.HScroll1), static_cast<ui::ScrollBar*>(&f.VScroll1)})
      for (const bool toMax : {false, true})
        acts.push_back({std::string("the main window's ") +
                            (bar == &f.HScroll1 ? "horizontal" : "vertical") + " bar dragged to its " +
                            (toMax ? "end" : "start"),
                        [this, bar, toMax] {
                          session_.DragThumb(*bar, (bar->Min() + bar->Max()) / 2);
                          session_.DragThumb(*bar, toMax ? bar->Max() : bar->Min());
                        },
                        bar == &f.HScroll1, toMax});
    const char* edges[] = {"left", "right", "top", "bottom"};
    for (int edge = 0; edge < 4; ++edge)
      acts.push_back(
          {std::string("a click on the Strategic View near its ") + edges[edge] + " edge",
           [this, edge] {
             if (!StrategicView().IsLoaded()) return;
             Form18& v = StrategicView();
             ui::ScrollBar& own = edge < 2 ? static_cast<ui::ScrollBar&>(v.HScroll1)
                                           : static_cast<ui::ScrollBar&>(v.VScroll1);
             if (own.Visible()) session_.DragThumb(own, edge % 2 == 0 ? own.Min() : own.Max());
             const int w = v.ScaleWidth() - (v.VScroll1.Visible() ? v.VScroll1.Width() : 0);
             const int h = v.ScaleHeight() - (v.HScroll1.Visible() ? v.HScroll1.Height() : 0);
             const int x = edge == 0 ? 2 : edge == 1 ? w - 3 : w / 2;
             const int y = edge == 2 ? 2 : edge == 3 ? h - 3 : h / 2;
             session_.MouseDownAt(v, x, y, ui::vbLeftButton);
             session_.MouseUpAt(v, x, y, ui::vbLeftButton);
           },
           edge < 2, edge % 2 == 1});
    for (const int key : {ui::vbKeyLeft, ui::vbKeyRight, ui::vbKeyUp, ui::vbKeyDown}) {
      const bool across = key == ui::vbKeyLeft || key == ui::vbKeyRight;
      acts.push_back({"arrow key " + std::to_string(key) + " held to its bar's end",
                      [this, &f, key, across] {
                        ui::ScrollBar& bar = across ? static_cast<ui::ScrollBar&>(f.HScroll1)
                                                    : static_cast<ui::ScrollBar&>(f.VScroll1);
                        const int presses = std::abs(bar.Max() - bar.Min()) + 2;
                        const std::pair<int, int> window{SectorCol, SectorRow};
                        for (int i = 0; i < presses && MainWindowLoaded() &&
                                        window == std::pair<int, int>{SectorCol, SectorRow};
                             ++i)
                          Press(key);
                      },
                      across, key == ui::vbKeyRight || key == ui::vbKeyDown});
    }
    acts.push_back({"a plain key", [this] { Press('A'); }, false, false});
    return acts;
  }

  // Every act, each watched: the game's variables are the same after it as before.
  void EveryAct(const std::string& when, bool beforeTheEnd) {
    for (const auto& [name, act] : Acts(beforeTheEnd)) {
      if (!MainWindowLoaded()) return;
      const testing::GameSnapshot before = testing::TakeGameSnapshot();
      act();
      ++acts_;
      const auto changed =
          testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), kViewOnly);
      if (!changed.empty()) {
        std::string text;
        for (const std::string& c : changed) text += "\n    " + c;
        ADD_FAILURE() << when << ", " << name << " changed the game:" << text;
      }
    }
  }

  // The person's End of the side's turn, the hands acting while it is handled when
  // `hands` is set.
  void End(bool hands) {
    handsArmed_ = hands;
    computerEvents_ = 0;
    Press('E');
    handsArmed_ = false;
  }

  // The scenario against the computer, played to its end from its first turn: the
  // person opens the Strategic View and the display options, which stay open through the
  // computer's turns, and ends the side's turn twice, the second End the last of the
  // game; the hands act while each End is handled, or stay still. The game as it ends.
  testing::GameSnapshot PlayToTheEnd(const std::string& scenario, bool hands) {
    EXPECT_TRUE(OpenFromTitle(scenario, Players::FirstSideAPerson)) << scenario;
    if (!MainWindowLoaded()) return {};
    if (pagingActs_) SmallMainWindow();
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
    EXPECT_EQ(TurnNumber, 1) << scenario;
    ScenarioTurns = TurnNumber + 1;
    Press('Z');
    Press(ui::vbKeyF1);
    EXPECT_TRUE(StrategicView().IsLoaded() && DisplayOptions().IsLoaded()) << scenario;
    End(hands);
    EXPECT_TRUE(TurnNumber == 2 && CurSide == 1 && GameOver == 0)
        << scenario << ": side 1's second turn did not start";
    End(hands);
    EXPECT_EQ(GameOver, -1) << scenario << ": the game did not end";
    return testing::TakeGameSnapshot();
  }

  // The selected unit moved one hex by a click on a neighbouring hex of its range; false
  // when its range holds none it moves to.
  bool MoveOneHex(int u) {
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    for (int c = std::max(0, col - 1); c <= std::min<int>(MapMaxCol, col + 1); ++c)
      for (int r = std::max(0, row - 1); r <= std::min<int>(MapMaxRow, row + 1); ++r) {
        if (HexDistance(col, row, c, r) != 1 || std::as_const(MoveCostMap)(c, r) < 1) continue;
        int g = 0, a = 0;
        const int code = DeriveClickAction(c, r, g, a);
        if (code != kClickMoveSurface && code != kClickMoveAir) continue;
        ClickHex(c, r);
        return UnitData(u, UnitField::Col) != col || UnitData(u, UnitField::Row) != row;
      }
    return false;
  }
  // A unit of the side to move, moved by the person a hex and left with part of its
  // allowance, as the unit whose move the next pick closes; 0 when no unit of the side
  // is left so.
  int MovePartly() {
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != CurSide || !UnitInPlay(u) ||
          UnitData(u, UnitField::Moved) != 0)
        continue;
      PickByClick(u);
      if (CurUnit != u || !MoveOneHex(u)) continue;
      if (UnitData(u, UnitField::Moved) == 0 && UnitData(u, UnitField::MovesUsed) > 0) return u;
    }
    return 0;
  }

  int acts_ = 0, computerEvents_ = 0, handsWhileComputerMoves_ = 0;
  bool handsArmed_ = false, posted_ = false, busy_ = false, pagingActs_ = false;
};

TEST_F(OutsidePhaseInput, KeysAndClicksWhileTheComputerMovesAndAfterTheEndChangeNothing) {
  for (const char* scenario : {"duel.scn", "northern.scn"}) {
    SCOPED_TRACE(scenario);
    const testing::GameSnapshot still = PlayToTheEnd(scenario, false);
    if (HasFatalFailure()) return;
    const testing::GameSnapshot busy = PlayToTheEnd(scenario, true);
    if (HasFatalFailure()) return;
    std::string text;
    for (const std::string& c : testing::SnapshotDifferences(still, busy, kViewOnly))
      text += "\n    " + c;
    EXPECT_TRUE(text.empty())
        << scenario
        << ": the game a person's hands acted in while the computer moved ends otherwise:" << text;
    // The results told, the main window still up.
    ASSERT_TRUE(MainWindowLoaded()) << scenario;
    EXPECT_TRUE(StrategicView().IsLoaded() && DisplayOptions().IsLoaded())
        << scenario << ": the windows left open did not stay through the computer's turn";
    EveryAct(std::string(scenario) + ", after the game's end", false);
    MainWindow().Unload();
  }
  // Twice in each computer's turn: two in each of the two hands' games.
  EXPECT_EQ(handsWhileComputerMoves_, 8);
  std::printf(
      "[ game     ] duel and northern front: %d acts of a person outside the person's phase "
      "watched\n",
      acts_);
}

// The world: the window a person's view pages. The person opens the Strategic View,
// which stays open through the computer's turns, and ends the side's turn twice; while
// the computer moves, and after the game's end, the person drags each bar to each end,
// clicks the Strategic View near each edge, holds each arrow key and presses a plain key.
// No act changes a variable of the game, and the game ends as the same seed's without
// the hands. In the person's own phase the same acts page the window.
TEST_F(OutsidePhaseInput, TheWorldsWindowIsPagedByThePersonOnlyInThePersonsPhase) {
  pagingActs_ = true;
  const testing::GameSnapshot still = PlayToTheEnd("world.scn", false);
  if (HasFatalFailure()) return;
  const testing::GameSnapshot busy = PlayToTheEnd("world.scn", true);
  if (HasFatalFailure()) return;
  std::string text;
  for (const std::string& c : testing::SnapshotDifferences(still, busy, kViewOnly))
    text += "\n    " + c;
  EXPECT_TRUE(text.empty())
      << "the world game a person's hands acted in while the computer moved ends otherwise:"
      << text;
  EXPECT_GE(handsWhileComputerMoves_, 2);
  ASSERT_TRUE(MainWindowLoaded());
  ASSERT_EQ(ScrollState, -1) << "the bars page the world's windows no more";
  EXPECT_TRUE(StrategicView().IsLoaded())
      << "the Strategic View did not stay open through the computer's turn";
  EveryAct("world.scn, after the game's end", false);
  MainWindow().Unload();

  // The person's own phase: each act that brings a bar to a paging end loads another
  // window.
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
  SmallMainWindow();
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
  ASSERT_TRUE(PersonsPhase());
  ASSERT_GT(MainWindow().HScroll1.Max() - MainWindow().HScroll1.Min(), 4);
  ASSERT_GT(MainWindow().VScroll1.Max() - MainWindow().VScroll1.Min(), 4);
  Press('Z');
  ASSERT_TRUE(StrategicView().IsLoaded());
  ASSERT_EQ(ScrollState, -1);
  int paged = 0;
  for (const PagingAct& a : PagingActs()) {
    if (a.name == "a plain key") continue;
    // Each act starts with the view in the middle of the window: a paging leaves the bar
    // it paged by where the new window continues the old, which may be a bar's end.
    for (ui::ScrollBar* bar : {static_cast<ui::ScrollBar*>(&MainWindow().HScroll1),
                               static_cast<ui::ScrollBar*>(&MainWindow().VScroll1)})
      session_.DragThumb(*bar, (bar->Min() + bar->Max()) / 2);
    const std::pair<int, int> before{SectorCol, SectorRow};
    // The world does not wrap north-south: at its first or last window row there is no
    // window further that way.
    const bool windowThatWay =
        a.across || (a.towardsEnd ? SectorRow < SectorsDown - 2 : SectorRow > 0);
    a.run();
    ASSERT_TRUE(PersonsPhase()) << a.name;
    const std::pair<int, int> after{SectorCol, SectorRow};
    if (after != before) ++paged;
    else if (windowThatWay) ADD_FAILURE() << a.name << " in the person's phase paged no window";
    std::printf("[ game     ] world, the person's phase: %s, window %d,%d -> %d,%d\n", a.name.c_str(),
                before.first, before.second, after.first, after.second);
  }
  EXPECT_GE(paged, 8);
  MainWindow().Unload();
  std::printf("[ game     ] world: %d acts of a person outside the phase watched\n", acts_);
}

// In the person's own turn a step of the game's work (a search, a phase) lets window
// events run: a key, a click on the map or a press of the command bar that arrives then
// acts in the middle of that work, and does nothing. The same key pressed afterwards
// acts.
TEST_F(OutsidePhaseInput, InputInsideTheGamesOwnWorkChangesNothing) {
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
  ASSERT_EQ(CurSide, 1);
  const int own = UnitOfSide(CurSide, true);
  ASSERT_GT(own, 0);
  struct Case {
    const char* act;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"N", [this] { Press('N'); }},
      {"a click on a unit of the side",
       [this, own] { ClickHex(UnitData(own, UnitField::Col), UnitData(own, UnitField::Row)); }},
      {"the hourglass button",
       [this] {
         session_.MouseDown(MainWindow().Label5(25), ui::vbLeftButton, 0, 5, 5);
         session_.MouseUp(MainWindow().Label5(25), ui::vbLeftButton, 0, 5, 5);
       }},
  };
  for (const Case& c : cases) {
    const testing::GameSnapshot before = testing::TakeGameSnapshot();
    session_.Post(c.run);
    LetEventsRun();
    std::string text;
    for (const std::string& d :
         testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), kViewOnly))
      text += "\n    " + d;
    EXPECT_TRUE(text.empty()) << c.act << " inside the game's work changed the game:" << text;
  }
  const int current = CurUnit;
  Press('N');
  EXPECT_NE(CurUnit, current) << "N picked no unit in the person's phase";
}

// Hot seat: the first side's person moves a unit only part of its allowance and ends the
// turn; the second side's person drops a selection by a right click, or moves a unit of
// its own. Neither closes the first side's move: the unit's record stays as its side
// left it.
TEST_F(OutsidePhaseInput, TheNextSideClosesNoMoveOfTheSideBefore) {
  struct Case {
    const char* act;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a right click", [this] { ClickRight(); }},
      {"a move of its own unit", [this] { EXPECT_GT(MovePartly(), 0) << "no unit moved"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.act);
    ASSERT_TRUE(OpenFromTitle("duel.scn", Players::People));
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
    ASSERT_EQ(CurSide, 1);
    const int moved = MovePartly();
    ASSERT_GT(moved, 0) << "no unit of side 1 was left with part of its allowance";
    ASSERT_EQ(AttackState, moved);
    const int16_t used = UnitData(moved, UnitField::MovesUsed);
    Press('E');
    ASSERT_EQ(CurSide, 2);
    ASSERT_EQ(GameOver, 0);
    // The side's end gave the unit its points back; in a world game a unit outside the
    // loaded window keeps them into the next side's turn, as it keeps them here.
    UnitData(moved, UnitField::MovesUsed) = used;
    std::vector<int16_t> record;
    for (int f = UnitData.LBound(2); f <= UnitData.UBound(2); ++f)
      record.push_back(UnitData(moved, f));
    c.run();
    for (int f = UnitData.LBound(2); f <= UnitData.UBound(2); ++f)
      EXPECT_EQ(UnitData(moved, f), record[static_cast<std::size_t>(f - UnitData.LBound(2))])
          << "side 2's " << c.act << " changed field " << f << " of side 1's unit " << moved;
    MainWindow().Unload();
  }
}

}  // namespace
}  // namespace game
