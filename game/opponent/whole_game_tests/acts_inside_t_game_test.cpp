// A person's hands while T runs the computer's decisions on the person's own unit: the
// run lets window events run, but it is the game's work, not the person's phase. At
// each moment the run lets events through, the person clicks a row of the force review,
// steps the unit editor by Prev, Next and Get, and moves the mouse over every enemy unit
// the map shows (so that, with one in reach, the attack preview runs). Watched from
// outside on the Northern Front:
// - no act changes a variable of the game, the random generator's place included;
// - the run ends as the same seed's run without the hands;
// - in the person's phase, afterwards, the same picks do mark the map, so the acts are
//   ones whose write the watch would have seen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/force_review_window.h"
#include "game/screens/unit_editor_window.h"
#include "game/view/main_window.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"

namespace game {
namespace {

namespace ui = platform::ui;

// What only shows the game: where the map's view lies, and the unit the readout last
// showed (which decides only whether its panel is repainted).
const std::set<std::string> kViewOnly = {"ScrollCol", "ScrollRow", "StopwatchStart",
                                         "RingHexesWalked", "LastHoverUnit"};

// The variables the marking of a hex or a group writes.
const std::set<std::string> kMarking = {"MoveCostMap", "OverlayKind", "ViewMode"};

class ActsInsideT : public testing::WholeGameFixture {
 protected:
  ActsInsideT() : WholeGameFixture(8105u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    // T's run repaints the map as its unit moves: after such a repaint the hands act at
    // the next moment the run lets window events through (not in a question's window,
    // which a person answers in the phase), a few times in the run.
    session_.Backend().OnRefresh([this](const platform::headless::RefreshRecord&) {
      if (!armed_ || posted_ || moments_ >= kMoments) return;
      posted_ = true;
      session_.Post([this] {
        if (armed_ && GameStepLetsEventsRun() && !PersonsPhase() && moments_ < kMoments) EveryAct();
        posted_ = false;  // after the acts, whose own repaints wait for the next moment
      });
    });
  }
  void TearDown() override {
    armed_ = false;
    for (ui::Form* f : std::initializer_list<ui::Form*>{&ReviewWindow(), &UnitEditorWindow()})
      if (f->IsLoaded()) f->Unload();
    WholeGameFixture::TearDown();
  }

  struct Act {
    std::string name;
    std::function<void()> run;
    bool marks = true;  // a pick that marks the map in the person's phase
    int from = 0;       // the unit editor's unit before it, from the picked unit's
  };
  std::vector<Act> Acts() {
    review& forces = ReviewWindow();
    Form16& editor = UnitEditorWindow();
    return {
        {"a row of the force review",
         [this, &forces] { session_.MouseDown(forces.Label5, ui::vbLeftButton, 0, 5, 10); }},
        {"the unit editor's Prev", [this, &editor] { session_.Click(editor.Label2(0)); }, true, 1},
        {"the unit editor's Next", [this, &editor] { session_.Click(editor.Label2(1)); }, true, -1},
        {"the unit editor's Get",
         [this, &editor] {
           editor.Text2.SetText(std::to_string(CurUnit));
           session_.Click(editor.Label2(2));
         }},
        {"the mouse over every enemy unit the map shows", [this] { HoverEveryEnemy(); }, false},
    };
  }

  // The mouse moved over the hex of every enemy unit whose hex the side sees; counts the
  // moves that showed an attack's expected losses.
  void HoverEveryEnemy() {
    Form1& f = MainWindow();
    for (int u = 1; u <= UnitCount; ++u) {
      if (!UnitInPlay(u) || UnitData(u, UnitField::Side) == CurSide) continue;
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      if (!OnMap(col, row) || SpotMap(1, col, row) == 0) continue;
      int x = 0, y = 0;
      HexToPixel(col, row, x, y);
      f.Label2.SetCaption("");
      session_.MouseMove(f.Picture1, 0, 0,
                         static_cast<float>(x + HexColStep / 2 - ScrollCol * HexColStep),
                         static_cast<float>(y + HexRowStep / 2 - ScrollRow * HexRowStep));
      if (f.Label2.Caption().rfind("Expected Losses:", 0) == 0) ++previews_;
    }
  }

  // Every act, each watched. The generator is watched from a place in its sequence that
  // no reseed of the game gives (each takes the fixture's seed, and the run's own
  // estimates reseed it), and the rules' damage register from a value no hex holds, so
  // that a reseed or a read of a hex's damage shows; the run then goes on from its own.
  void EveryAct() {
    ++moments_;
    for (const Act& a : Acts()) {
      const platform::basic::RandomState run = platform::basic::GetRandomState();
      const uint8_t damage = BombDamage;
      platform::basic::Randomize(kWatchSeed);
      BombDamage = kWatchDamage;
      const testing::GameSnapshot before = testing::TakeGameSnapshot();
      a.run();
      std::string text;
      for (const std::string& d :
           testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), kViewOnly))
        text += "\n    " + d;
      EXPECT_TRUE(text.empty()) << a.name << " inside T's run changed the game:" << text;
      platform::basic::SetRandomState(run);
      BombDamage = damage;
    }
  }

  // The Northern Front opened, the force review (every nation's units listed) and the
  // unit editor beside the map; the units of the side, nearest a seen enemy first.
  std::vector<int> Open() {
    EXPECT_TRUE(OpenFromTitle("northern.scn", Players::FirstSideAPerson));
    if (!MainWindowLoaded()) return {};
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
    EXPECT_TRUE(PersonsPhase());
    review& forces = ReviewWindow();
    forces.Show();
    forces.Label10_Click();
    EXPECT_FALSE(forces.RowUnits().empty());
    UnitEditorWindow().Show();
    std::vector<std::pair<int, int>> units;  // (distance, unit)
    for (int u = 1; u <= UnitCount; ++u) {
      if (!UnitInPlay(u) || UnitData(u, UnitField::Side) != CurSide ||
          UnitData(u, UnitField::Strength) <= 0)
        continue;
      int nearest = 1 << 30;
      for (int e = 1; e <= UnitCount; ++e) {
        const int ec = UnitData(e, UnitField::Col), er = UnitData(e, UnitField::Row);
        if (UnitInPlay(e) && UnitData(e, UnitField::Side) != CurSide && OnMap(ec, er) &&
            SpotMap(1, ec, er) != 0)
          nearest = std::min(nearest, HexDistance(UnitData(u, UnitField::Col),
                                                  UnitData(u, UnitField::Row), ec, er));
      }
      units.emplace_back(nearest, u);
    }
    std::stable_sort(units.begin(), units.end());
    std::vector<int> order;
    for (const auto& [distance, u] : units) order.push_back(u);
    return order;
  }

  // T pressed on the unit, picked as a person picks it, the hands acting in the run when
  // `hands` is set. The game as the run leaves it.
  testing::GameSnapshot RunT(int u, bool hands) {
    PickByClick(u);
    EXPECT_EQ(CurUnit, u);
    moments_ = previews_ = 0;
    armed_ = hands;
    Press('T');
    armed_ = false;
    return testing::TakeGameSnapshot();
  }

  static constexpr int kMoments = 6;
  static constexpr uint32_t kWatchSeed = 4242u;
  static constexpr uint8_t kWatchDamage = 77;
  bool armed_ = false, posted_ = false;
  int moments_ = 0, previews_ = 0;
};

TEST_F(ActsInsideT, ChangeNothingAndTheRunEndsAsWithoutThem) {
  // The hands act in the runs of the side's units, nearest an enemy first, until a run
  // in which a move of the mouse showed an attack's preview.
  const std::vector<int> units = Open();
  ASSERT_FALSE(units.empty());
  int unit = 0, runs = 0;
  testing::GameSnapshot busy;
  for (const int u : units) {
    if (runs++ == 12) break;
    if (runs > 1) Open();
    busy = RunT(u, true);
    MainWindow().Unload();
    if (previews_ > 0) {
      unit = u;
      break;
    }
  }
  ASSERT_GT(unit, 0) << "no move of the mouse showed an attack's preview inside T's run of " << runs
                     << " units";

  Open();
  const testing::GameSnapshot still = RunT(unit, false);
  std::string text;
  for (const std::string& d : testing::SnapshotDifferences(still, busy, kViewOnly))
    text += "\n    " + d;
  EXPECT_TRUE(text.empty()) << "T's run of unit " << unit
                            << " with the hands acting in it ends otherwise:" << text;

  // In the person's phase the picks mark the map (the unit editor stepping onto the
  // picked unit, which stands on the map).
  ASSERT_TRUE(PersonsPhase());
  for (const Act& a : Acts()) {
    if (!a.marks) continue;
    // A state the marking shows in: no overlay, no costs.
    MoveCostMap.Redim(platform::basic::Dim(0, MapMaxCol), platform::basic::Dim(0, MapMaxRow));
    OverlayKind = 0;
    ViewMode = 0;
    UnitEditorWindow().ShownUnit = static_cast<int16_t>(CurUnit + a.from);
    const testing::GameSnapshot before = testing::TakeGameSnapshot();
    a.run();
    bool marked = false;
    for (const std::string& d : testing::SnapshotDifferences(before, testing::TakeGameSnapshot()))
      marked = marked || kMarking.count(d.substr(0, d.find_first_of("(:"))) != 0;
    EXPECT_TRUE(marked) << a.name << " marked nothing in the person's phase";
  }
}

}  // namespace
}  // namespace game
