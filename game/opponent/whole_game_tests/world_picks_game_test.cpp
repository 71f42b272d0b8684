// A person's picks in a world game, watched from outside: N walks every nation of the
// person's side through its units, each row of unattached units of the divisions window
// is clicked, each row of the force review jumped to and each line of the objectives
// report clicked, in a small main window and in the window as a game opens. Every pick
// ends with its unit or objective on the map inside the view (in the coordinates of the
// window then loaded), and the windows the picks load are chosen from the hexes alone:
// the same walk from three places of the view loads the same windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "game/commands/divisions_window.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/force_review_window.h"
#include "game/screens/force_windows.h"
#include "game/screens/objectives_report_window.h"
#include "game/screens/report_figures.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"

namespace game {
namespace {

namespace ui = platform::ui;

class WorldPicks : public testing::WholeGameFixture {
 protected:
  WorldPicks() : WholeGameFixture(20261221u) {}

  // One pick: the unit picked and the window loaded after it (unit 0: the opening's).
  using Pick = std::tuple<int, int, int>;

  // Opens the world with side 1 a person's, the main window at the size given (0 x 0:
  // as the game opens it), the view's bars brought by the person to `place` (0 next to
  // their start, 1 their middle, 2 next to their end; never an end, which pages), and
  // walks each nation of the side through its units with N. Each pick must show its unit.
  std::vector<Pick> WalkTheSide(int width, int height, int place) {
    std::vector<Pick> picks;
    if (!OpenFromTitle("world.scn", Players::FirstSideAPerson)) {
      ADD_FAILURE() << "the world game did not open";
      return picks;
    }
    Form1& f = MainWindow();
    if (width > 0) {
      f.SetWindowState(ui::vbNormal);
      f.SetInnerPixelSize(width, height);
    }
    f.Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
    if (!PersonsPhase()) {
      ADD_FAILURE() << "not the person's phase";
      return picks;
    }
    for (ui::ScrollBar* bar : {static_cast<ui::ScrollBar*>(&f.HScroll1), static_cast<ui::ScrollBar*>(&f.VScroll1)}) {
      const int span = bar->Max() - bar->Min();
      const int to = place == 0 ? bar->Min() + 1 : place == 1 ? bar->Min() + span / 2 : bar->Max() - 1;
      if (span > 2) session_.DragThumb(*bar, to);
    }
    picks.emplace_back(0, SectorCol, SectorRow);  // the window the game opened with
    const int side = CurSide;
    for (int n = 1; n <= NationCount; ++n) {
      if (NationSide(n) != side) continue;
      CurNation = static_cast<int16_t>(n);  // as the nations list makes a nation act
      int units = 0;
      for (int u = 1; u <= UnitCount; ++u) units += UnitData(u, UnitField::Nation) == n;
      for (int i = 0; i <= units && MainWindowLoaded(); ++i) {
        Press('N');
        if (CurUnit >= 1 && CurUnit <= UnitCount) Watch("N", CurUnit, CurUnit, picks);
      }
    }
    // The divisions window's rows of unattached units, nation by nation, each clicked.
    for (int n = 1; n <= NationCount && MainWindowLoaded(); ++n) {
      if (NationSide(n) != side) continue;
      CurNation = static_cast<int16_t>(n);
      Form25& d = DivisionsWindow();
      d.Show();
      for (int k = 1; k <= d.TroopCount && MainWindowLoaded(); ++k) {
        if (d.VScroll1.Visible()) d.VScroll1.SetValue(std::min(k, d.VScroll1.Max()));
        const int top = std::max<int>(d.TroopTop, 1);
        d.Label1_MouseDown(ui::vbLeftButton, 0, 5, static_cast<float>((k - top) * UnitIconHeight + 10));
        Watch("a divisions row", d.mTroops(k), d.mTroops(k), picks);
      }
      if (d.IsLoaded()) d.Unload();
    }
    // The force review's rows, each jumped to: a carried unit shows at its carrier's hex.
    review& r = ReviewWindow();
    r.Show();
    for (int i = 1; i <= r.ReviewRowCount && MainWindowLoaded(); ++i) {
      if (r.VScroll1.Visible()) r.VScroll1.SetValue(std::min(i, r.VScroll1.Max()));
      const int first = std::max<int>(r.ReviewFirstRow, 1);
      r.Label5_MouseDown(ui::vbLeftButton, 0, 5, static_cast<float>((i - first) * UnitIconHeight + 10));
      const int u = r.ReviewRowUnits(i);
      if (!IsUnit(u) || UnitData(u, UnitField::Side) != CurSide || r.ReviewChosenUnit != u) continue;
      const int carrier = UnitData(u, UnitField::CarriedBy);
      Watch("the force review's row", u,
            UnitData(u, UnitField::MapPresence) == kCarried && IsUnit(carrier) ? carrier : u, picks);
    }
    if (r.IsLoaded()) r.Unload();
    // The objectives report's lines of each nation of the side, each clicked: the
    // objective's hex is shown.
    for (int n = 1; n <= NationCount && MainWindowLoaded(); ++n) {
      if (NationSide(n) != side) continue;
      ShowObjectivesReport();
      Form17& o = ReportWindow();
      o.ReportNation = static_cast<int16_t>(n);
      o.ReportView = 0;
      o.ListNationObjectives();
      const std::vector<DetailLine> lines = DetailLines(n);
      for (int k = 0; k < static_cast<int>(lines.size()) && k < o.List1.ListCount() && MainWindowLoaded(); ++k) {
        o.List1.SetListIndex(k);
        const ReportObjective& at = lines[static_cast<std::size_t>(k)].objective;
        picks.emplace_back(-at.number, SectorCol, SectorRow);
        WatchHex("an objectives report line", at.number, at.col, at.row);
      }
      if (o.IsLoaded()) o.Unload();
    }
    if (MainWindowLoaded()) MainWindow().Unload();
    return picks;
  }

  // A line of the objectives report, at world hex (worldCol, worldRow), must show that
  // hex inside the view.
  void WatchHex(const char* how, int number, int worldCol, int worldRow) {
    int found = -1;
    for (int c = ScrollCol; c < ScrollCol + ViewCols && found < 0; ++c)
      for (int r = ScrollRow; r < ScrollRow + ViewRows; ++r)
        if (OnMap(c, r) && WindowToWorldColumn(c) == worldCol && WindowToWorldRow(r) == worldRow) {
          found = 1;
          break;
        }
    ++picked_;
    if (found < 0)
      ADD_FAILURE() << how << ": objective " << number << " at world hex " << worldCol << "," << worldRow
                    << " is off the view " << ScrollCol << "," << ScrollRow << " of window " << SectorCol << ","
                    << SectorRow;
  }

  // A pick of unit u, shown at the hex of `at` (u itself, or its carrier), is recorded and
  // must show that hex inside the view. A unit a pick leaves off the map (one waiting to
  // enter) shows nothing and is only recorded.
  void Watch(const char* how, int u, int at, std::vector<Pick>& picks) {
    picks.emplace_back(u, SectorCol, SectorRow);
    if (UnitData(at, UnitField::MapPresence) < 0 && UnitData(u, UnitField::MapPresence) != kCarried) return;
    const int col = UnitData(at, UnitField::Col), row = UnitData(at, UnitField::Row);
    const bool shown = OnMap(col, row) && col >= ScrollCol && col < ScrollCol + ViewCols && row >= ScrollRow &&
                       row < ScrollRow + ViewRows;
    ++picked_;
    if (!shown)
      ADD_FAILURE() << how << ": a pick of unit " << u << " at " << col << "," << row << " of window " << SectorCol
                    << "," << SectorRow << " leaves it off the view " << ScrollCol << "," << ScrollRow << " ("
                    << ViewCols << " x " << ViewRows << " hexes)";
  }

  int picked_ = 0;
};

TEST_F(WorldPicks, EveryPickShowsItsUnitAndLoadsAWindowChosenFromItsHexAlone) {
  struct Size {
    const char* name;
    int width, height;
  };
  for (const Size& size : {Size{"600 x 500", 600, 500}, Size{"as the game opens", 0, 0}}) {
    SCOPED_TRACE(size.name);
    const std::vector<Pick> first = WalkTheSide(size.width, size.height, 0);
    if (HasFatalFailure()) return;
    ASSERT_GT(first.size(), 1u);
    for (const int place : {1, 2}) {
      SCOPED_TRACE("view placed " + std::to_string(place));
      EXPECT_EQ(WalkTheSide(size.width, size.height, place), first)
          << "the picks loaded other windows with the view placed elsewhere";
    }
    int windows = 0;
    for (std::size_t i = 1; i < first.size(); ++i)
      windows += std::get<1>(first[i]) != std::get<1>(first[i - 1]) || std::get<2>(first[i]) != std::get<2>(first[i - 1]);
    std::printf("[ game     ] world picks, main window %s: %zu picks, %d window changes\n", size.name,
                first.size() - 1, windows);
  }
  std::printf("[ game     ] world picks: %d watched\n", picked_);
}

}  // namespace
}  // namespace game
