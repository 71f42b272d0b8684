// A person's picks in a world game, watched from outside: N walks every nation of the
// person's side through its units, B, Space and the command bar's next-unit buttons step
// on, each row of unattached units of the divisions window is clicked, each row of the
// force review jumped to, the rows of units carried by a unit outside the loaded window
// and by one inside it clicked, the unit editor steps by Get, Prev and Next (onto a unit
// on the window's last column too), and each line of the objectives report clicked, in a
// small main window and in the window as a game opens. Every pick ends with its unit
// (or the unit carrying it) or objective on the map inside the view (in the coordinates
// of the window then loaded), and the windows the picks load are chosen from the hexes
// alone: the same walk from three places of the view loads the same windows.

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
#include "game/screens/unit_editor_window.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/world_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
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
    LoadAWindowOfTheSide();
    const int lastColumnUnit = PutAUnitOnTheLastColumn();
    const Carried carried = BoardTwoUnits(lastColumnUnit);
    for (ui::ScrollBar* bar :
         {static_cast<ui::ScrollBar*>(&f.HScroll1), static_cast<ui::ScrollBar*>(&f.VScroll1)}) {
      const int span = bar->Max() - bar->Min();
      const int to = place == 0   ? bar->Min() + 1
                     : place == 1 ? bar->Min() + span / 2
                                  : bar->Max() - 1;
      if (span > 2) session_.DragThumb(*bar, to);
    }
    picks.emplace_back(0, SectorCol, SectorRow);  // the window the game opened with
    const int side = CurSide;
    WatchTheCarriedAndTheLastColumn(carried, lastColumnUnit, picks);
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
    // B, Space and the command bar's next and previous buttons, a few times each.
    for (int i = 0; i < 3 && MainWindowLoaded(); ++i) {
      Press('B');
      if (IsUnit(CurUnit)) Watch("B", CurUnit, CurUnit, picks);
      Button(13);
      if (IsUnit(CurUnit)) Watch("the command bar's next unit", CurUnit, CurUnit, picks);
      Button(32);
      if (IsUnit(CurUnit)) Watch("the command bar's previous unit", CurUnit, CurUnit, picks);
      Press(ui::vbKeySpace);
      if (IsUnit(CurUnit)) Watch("Space", CurUnit, CurUnit, picks);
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
        d.Label1_MouseDown(ui::vbLeftButton, 0, 5,
                           static_cast<float>((k - top) * UnitIconHeight + 10));
        Watch("a divisions row", d.mTroops(k), CarrierOr(d.mTroops(k)), picks);
      }
      if (d.IsLoaded()) d.Unload();
    }
    // The force review's rows, each jumped to: a carried unit shows at its carrier's hex.
    review& r = ReviewWindow();
    r.Show();
    for (int i = 1; i <= r.ReviewRowCount && MainWindowLoaded(); ++i) {
      if (r.VScroll1.Visible()) r.VScroll1.SetValue(std::min(i, r.VScroll1.Max()));
      const int first = std::max<int>(r.ReviewFirstRow, 1);
      r.Label5_MouseDown(ui::vbLeftButton, 0, 5,
                         static_cast<float>((i - first) * UnitIconHeight + 10));
      const int u = r.ReviewRowUnits(i);
      if (!IsUnit(u) || UnitData(u, UnitField::Side) != CurSide || r.ReviewChosenUnit != u)
        continue;
      Watch("the force review's row", u, CarrierOr(u), picks);
    }
    if (r.IsLoaded()) r.Unload();
    // The unit editor: Get on every fourth unit of the side, each followed by Prev and
    // Next.
    if (MainWindowLoaded()) {
      Form16& e = UnitEditorWindow();
      e.Show();
      for (int u = 1; u <= UnitCount && MainWindowLoaded(); u += 4) {
        if (UnitData(u, UnitField::Side) != side) continue;
        e.Text2.SetText(std::to_string(u));
        session_.Click(e.Label2(2));
        WatchEditor("the unit editor's Get", e, picks);
        session_.Click(e.Label2(0));
        WatchEditor("the unit editor's Prev", e, picks);
        session_.Click(e.Label2(1));
        WatchEditor("the unit editor's Next", e, picks);
      }
      if (e.IsLoaded()) e.Unload();
    }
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
      for (int k = 0;
           k < static_cast<int>(lines.size()) && k < o.List1.ListCount() && MainWindowLoaded();
           ++k) {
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

  // Two units of the side boarded, as a transport carries its passenger: one by a unit
  // outside the loaded window (a naval transport where the side has one there), one by a
  // unit of the window. Each passenger leaves its hex (or its place outside the window)
  // and takes its carrier's place.
  struct Carried {
    int outside = 0, inside = 0;
  };
  Carried BoardTwoUnits(int keep) {
    Carried c;
    const int side = CurSide;
    auto carrier = [&](bool outsideTheWindow) {
      int found = 0;
      for (int u = 1; u <= UnitCount; ++u) {
        const bool transport = UnitData(u, UnitField::Class) == kClassNavalTransport;
        if (UnitData(u, UnitField::Side) != side || UnitData(u, UnitField::Strength) <= 0 ||
            (transport && UnitData(u, UnitField::Passenger) != 0) ||
            UnitData(u, UnitField::EntryTurn) > TurnNumber)
          continue;
        const bool fits = outsideTheWindow ? UnitData(u, UnitField::MapPresence) == kOffMapAboard &&
                                                 UnitData(u, UnitField::CarriedBy) == 0
                                           : UnitInPlay(u);
        if (!fits) continue;
        if (found == 0 || UnitData(u, UnitField::Class) == kClassNavalTransport) found = u;
        if (UnitData(found, UnitField::Class) == kClassNavalTransport) break;
      }
      return found;
    };
    // A ground unit of the side, alive and arrived, on the map or outside the window.
    auto passenger = [&](int not1, int not2, int not3) {
      for (int u = UnitCount; u >= 1; --u) {
        if (u == keep || u == not1 || u == not2 || u == not3 ||
            UnitData(u, UnitField::Side) != side ||
            UnitData(u, UnitField::StackLayer) != kLayerSurface ||
            UnitData(u, UnitField::Class) == kClassNavalTransport ||
            UnitData(u, UnitField::CarriedBy) != 0)
          continue;
        const bool outside = UnitData(u, UnitField::MapPresence) == kOffMapAboard &&
                             UnitData(u, UnitField::Strength) > 0 &&
                             UnitData(u, UnitField::EntryTurn) <= TurnNumber;
        if (UnitInPlay(u) || outside) return u;
      }
      return 0;
    };
    auto board = [](int p, int t) {
      if (UnitInPlay(p)) RemoveUnitFromHex(p);
      UnitData(p, UnitField::MapPresence) = kCarried;
      UnitData(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
      UnitData(p, UnitField::Col) = UnitData(t, UnitField::Col);
      UnitData(p, UnitField::Row) = UnitData(t, UnitField::Row);
      // A naval transport names its passenger (the field is another unit's organic
      // transport).
      if (UnitData(t, UnitField::Class) == kClassNavalTransport)
        UnitData(t, UnitField::Passenger) = static_cast<int16_t>(p);
    };
    const int far = carrier(true), near = carrier(false);
    c.outside = far > 0 ? passenger(far, near, 0) : 0;
    if (c.outside > 0) board(c.outside, far);
    c.inside = near > 0 ? passenger(far, near, c.outside) : 0;
    if (c.inside > 0) board(c.inside, near);
    EXPECT_GT(c.outside, 0) << "no unit of the side outside the loaded window to carry a passenger";
    EXPECT_GT(c.inside, 0) << "no unit of the side in the loaded window to carry a passenger";
    return c;
  }

  // Where the loaded window holds no unit of the side, the window of its first unit
  // outside it is loaded, so that units of the side stand in the window.
  void LoadAWindowOfTheSide() {
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == CurSide && UnitInPlay(u)) return;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == CurSide &&
          UnitData(u, UnitField::MapPresence) == kOffMapAboard &&
          UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= TurnNumber &&
          UnitData(u, UnitField::CarriedBy) == 0) {
        LoadSectorForHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
        RedrawBuffers();
        return;
      }
  }

  // A unit of the side in play moved onto the loaded window's last column, which a view
  // standing off the bar's end that pages cannot show: a pick of it loads the window that
  // holds its hex in the middle.
  int PutAUnitOnTheLastColumn() {
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != CurSide || !UnitInPlay(u) ||
          UnitData(u, UnitField::CarriedBy) != 0)
        continue;
      const int row = std::clamp<int>(UnitData(u, UnitField::Row), 1, MapMaxRow);
      RemoveUnitFromHex(u);
      PutUnitInHex(MapMaxCol, row, u);
      return u;
    }
    ADD_FAILURE() << "no unit of the side in play to put on the window's last column";
    return 0;
  }

  // The unit editor's Get and the force review's row of each carried unit, each while its
  // carrier stands where it was set (outside the loaded window, inside it), and the
  // editor's Get of the unit on the window's last column. The window the walk began with
  // is loaded again after each (as the person's paging back would).
  void WatchTheCarriedAndTheLastColumn(const Carried& carried, int lastColumnUnit,
                                       std::vector<Pick>& picks) {
    const int sectorCol = SectorCol, sectorRow = SectorRow;
    const int scrollCol = ScrollCol, scrollRow = ScrollRow;
    auto back = [&] {
      if (SectorCol != sectorCol || SectorRow != sectorRow) {
        SectorCol = static_cast<int16_t>(sectorCol);
        SectorRow = static_cast<int16_t>(sectorRow);
        LoadMapSector();
      }
      ReturnViewTo(ViewPlace{scrollCol, scrollRow, sectorCol, sectorRow});
    };
    auto where = [&](int u) {
      const int c = UnitData(u, UnitField::CarriedBy);
      EXPECT_EQ(UnitData(u, UnitField::MapPresence), kCarried);
      EXPECT_EQ(UnitData(c, UnitField::MapPresence), u == carried.outside ? kOffMapAboard : kOnMap)
          << "the carrier of unit " << u << " does not stand where it was set";
    };
    // The editor opens on the current unit, which it shows as a pick.
    Form16& e = UnitEditorWindow();
    e.Show();
    back();
    for (const int u : {carried.outside, carried.inside, lastColumnUnit}) {
      if (!IsUnit(u) || !MainWindowLoaded()) continue;
      if (u != lastColumnUnit) where(u);
      if (u == lastColumnUnit) EXPECT_EQ(UnitData(u, UnitField::Col), MapMaxCol);
      e.Text2.SetText(std::to_string(u));
      session_.Click(e.Label2(2));
      WatchEditor("the unit editor's Get", e, picks);
      back();
    }
    if (e.IsLoaded()) e.Unload();
    // The review's rows, every nation's units listed.
    review& r = ReviewWindow();
    r.Show();
    r.Label10_Click();
    for (const int u : {carried.outside, carried.inside}) {
      if (!IsUnit(u) || !MainWindowLoaded()) continue;
      where(u);
      if (!ClickReviewRowOf(r, u)) {
        ADD_FAILURE() << "the force review lists no row of the carried unit " << u;
        continue;
      }
      ++carriedRows_;
      Watch("the force review's row of a carried unit", u, CarrierOr(u), picks);
      back();
    }
    if (r.IsLoaded()) r.Unload();
  }

  // Clicks the force review's row of unit u; false when no row lists it.
  bool ClickReviewRowOf(review& r, int u) {
    for (int i = 1; i <= r.ReviewRowCount; ++i) {
      if (r.ReviewRowUnits(i) != u) continue;
      if (r.VScroll1.Visible()) r.VScroll1.SetValue(std::min(i, r.VScroll1.Max()));
      const int first = std::max<int>(r.ReviewFirstRow, 1);
      r.Label5_MouseDown(ui::vbLeftButton, 0, 5,
                         static_cast<float>((i - first) * UnitIconHeight + 10));
      return r.ReviewChosenUnit == u;
    }
    return false;
  }

  // The unit the editor shows must be shown on the map, a carried one at its carrier's
  // hex.
  void WatchEditor(const char* how, Form16& e, std::vector<Pick>& picks) {
    const int u = e.ShownUnit;
    if (!IsUnit(u)) return;
    ++editorPicks_;
    Watch(how, u, CarrierOr(u), picks);
  }

  // The unit whose hex shows unit u: its carrier when it is carried (or rides a train),
  // else u.
  static int CarrierOr(int u) {
    const int carrier = UnitData(u, UnitField::CarriedBy);
    const int presence = UnitData(u, UnitField::MapPresence);
    return (presence == kCarried || presence == kOffMapAboard) && IsUnit(carrier) && carrier != u
               ? carrier
               : u;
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
      ADD_FAILURE() << how << ": objective " << number << " at world hex " << worldCol << ","
                    << worldRow << " is off the view " << ScrollCol << "," << ScrollRow
                    << " of window " << SectorCol << "," << SectorRow;
  }

  // A pick of unit u, shown at the hex of `at` (u itself, or its carrier), is recorded and
  // must show that hex inside the view. A unit a pick leaves off the map (one waiting to
  // enter) shows nothing and is only recorded.
  void Watch(const char* how, int u, int at, std::vector<Pick>& picks) {
    picks.emplace_back(u, SectorCol, SectorRow);
    // A unit on no hex of the world (one waiting for its deployment, one not yet arrived,
    // one destroyed) shows nothing; one outside the loaded window is shown by a load.
    const int presence = UnitData(at, UnitField::MapPresence);
    if (UnitData(at, UnitField::Strength) <= 0 || UnitData(at, UnitField::EntryTurn) > TurnNumber ||
        (presence < kOnMap && presence != kOffMapAboard))
      return;
    // Outside the loaded window the record holds a world hex, which no view shows.
    const int col = UnitData(at, UnitField::Col), row = UnitData(at, UnitField::Row);
    const bool shown = presence >= kOnMap && OnMap(col, row) && col >= ScrollCol &&
                       col < ScrollCol + ViewCols && row >= ScrollRow && row < ScrollRow + ViewRows;
    ++picked_;
    if (!shown)
      ADD_FAILURE() << how << ": a pick of unit " << u << " at " << col << "," << row
                    << (presence < kOnMap ? " (outside the window)" : "") << " of window "
                    << SectorCol << "," << SectorRow << " leaves it off the view " << ScrollCol
                    << "," << ScrollRow << " (" << ViewCols << " x " << ViewRows << " hexes)";
  }

  int picked_ = 0, carriedRows_ = 0, editorPicks_ = 0;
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
      windows += std::get<1>(first[i]) != std::get<1>(first[i - 1]) ||
                 std::get<2>(first[i]) != std::get<2>(first[i - 1]);
    std::printf("[ game     ] world picks, main window %s: %zu picks, %d window changes\n",
                size.name, first.size() - 1, windows);
  }
  EXPECT_GT(picked_, 0);
  EXPECT_GT(carriedRows_, 0);
  EXPECT_GT(editorPicks_, 0);
  std::printf(
      "[ game     ] world picks: %d watched, %d rows of carried units, %d by the unit editor\n",
      picked_, carriedRows_, editorPicks_);
}

}  // namespace
}  // namespace game
