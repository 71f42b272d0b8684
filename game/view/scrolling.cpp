// Scrolling and centring the map view. A one-step scroll shifts the active buffer by
// one column or row and paints only the strip of hexes that comes into it; jumps
// redraw the whole view.

#include <algorithm>
#include <cstdlib>

#include "game/opponent/opponent.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/view_internal.h"
#include "game/world/map_state.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
#include "game/world/world_sectors.h"
#include "platform/basic/clock.h"
#include "platform/gdi/blit.h"

namespace game {

namespace gdi = platform::gdi;

namespace {

struct HexRange {
  int c0, c1, r0, r1;
};

HexRange ViewRange() {
  return {std::max(ScrollCol - 1, 0), std::min<int>(ScrollCol + ViewCols + 1, MapMaxCol),
          std::max(ScrollRow - 1, 0), std::min<int>(ScrollRow + ViewRows + 1, MapMaxRow)};
}

// The buffer of the current view mode as the drawing target; null for another mode.
gdi::Surface* ActiveBuffer() {
  if (ViewMode == 0) DrawTargetDC = MapBufferDC;
  else if (ViewMode == -1) DrawTargetDC = OverlayBufferDC;
  else return nullptr;
  return DrawTargetDC.get();
}

void PaintStrip(int c0, int c1, int r0, int r1) {
  const view::BombDamageSnapshot damage;
  for (int col = c0; col <= c1; ++col)
    for (int row = r0; row <= r1; ++row) {
      if (ViewMode == 0) Print_hex(col, row, 0);
      else Print_Hex2(col, row);
    }
}

void Shift(int dx, int dy) {
  gdi::Surface* b = ActiveBuffer();
  if (!b) return;
  const int w = BufferWidth - std::abs(dx), h = BufferHeight - std::abs(dy);
  gdi::BitBlt(*b, std::max(dx, 0), std::max(dy, 0), w, h, *b, std::max(-dx, 0), std::max(-dy, 0),
              gdi::SRCCOPY);
}

// Waits until the tick count reaches the deadline, without handling window events.
void WaitUntil(uint32_t deadline) {
  for (;;) {
    const int32_t left = static_cast<int32_t>(deadline - platform::basic::GetTickCount());
    if (left <= 0) return;
    platform::basic::WaitMilliseconds(left);
  }
}

// The common part of the two change events: step, jump or show.
void FollowBar(int16_t& scroll, int value, void (*back)(), void (*forward)()) {
  if (SettingScrollBars != 0) return;
  const int d = scroll - value;
  scroll = static_cast<int16_t>(value);
  if (d == -1) forward();
  else if (d == 1) back();
  else if (std::abs(d) > 1) RedrawBuffers();
  BlitPic1();
}

// Which ends of a main window bar page the world's window: while paging is armed, both
// ends of the columns' bar (the world wraps east to west), and of the rows' bar each end
// beyond which sector rows are left.
struct PagingEnds {
  bool low = false, high = false;
};

PagingEnds ColumnPagingEnds(bool armed) { return {armed, armed}; }

PagingEnds RowPagingEnds(bool armed) {
  return {armed && SectorRow > 0, armed && SectorRow < SectorsDown - 2};
}

// The values a bar's view may stand at: the bar's range less each end that pages, so
// that the person's next step towards that end pages. A bar too short for that keeps
// the end the view would reach.
struct Span {
  int low, high;
};

Span StandingSpan(platform::ui::ScrollBar& bar, PagingEnds ends) {
  const int low = std::min(bar.Min() + (ends.low ? 1 : 0), bar.Max());
  return {low, std::max(low, bar.Max() - (ends.high ? 1 : 0))};
}

// True when a view standing within the span can show line `at` (a column with `count`
// = ViewCols, a row with ViewRows) whole.
bool SpanShows(Span span, int count, int at) { return at >= span.low && at < span.high + count; }

// Sets a bar's value after the world window was paged, within the values the view may
// stand at; when the value stays, the view is redrawn from the new window all the same.
// The view stands where the bar stands from here on, also where the change was raised
// by code that sets the bars itself (a Strategic View click): its place in the window
// left means nothing in the window loaded, and that code draws the view it finds.
void PlaceAfterPaging(platform::ui::ScrollBar& bar, int16_t& scroll, PagingEnds ends, int value) {
  const Span span = StandingSpan(bar, ends);
  value = std::clamp(value, span.low, span.high);
  const bool moves = bar.Value() != value;
  if (moves) bar.SetValue(value);
  scroll = static_cast<int16_t>(bar.Value());
  if (!moves) RedrawBuffers();
}

// Pages the world window two sectors across when the horizontal bar reached an end; the
// view keeps the world columns it showed.
void PageColumns(Form1& f) {
  const view::FlagForAStretch paging(ScrollState, 0, -1);
  const int v = f.HScroll1.Value();
  const int columns = SectorsAcross + 1;
  if (v == f.HScroll1.Max()) {
    SectorCol = static_cast<int16_t>(SectorCol + 2);
    if (SectorCol > SectorsAcross) SectorCol = static_cast<int16_t>(SectorCol - columns);
    LoadMapSector();
    PlaceAfterPaging(f.HScroll1, ScrollCol, ColumnPagingEnds(true), v - 2 * SectorWidth);
  } else if (v == f.HScroll1.Min()) {
    SectorCol = static_cast<int16_t>(SectorCol - 2);
    if (SectorCol < 0) SectorCol = static_cast<int16_t>(SectorCol + columns);
    LoadMapSector();
    PlaceAfterPaging(f.HScroll1, ScrollCol, ColumnPagingEnds(true), v + 2 * SectorWidth);
  }
}

// Pages the world window two sectors up or down; the world does not wrap north-south.
void PageRows(Form1& f) {
  const view::FlagForAStretch paging(ScrollState, 0, -1);
  // Next to the world's first or last window row the window moves by one sector only;
  // the view keeps the rows it showed either way.
  const int v = f.VScroll1.Value();
  if (v == f.VScroll1.Max()) {
    if (SectorRow < SectorsDown - 2) {
      const int moved = std::min(SectorRow + 2, SectorsDown - 2) - SectorRow;
      SectorRow = static_cast<int16_t>(SectorRow + moved);
      LoadMapSector();
      PlaceAfterPaging(f.VScroll1, ScrollRow, RowPagingEnds(true), v - moved * SectorHeight);
    }
  } else if (v == f.VScroll1.Min()) {
    if (SectorRow > 0) {
      const int moved = SectorRow - std::max(SectorRow - 2, 0);
      SectorRow = static_cast<int16_t>(SectorRow - moved);
      LoadMapSector();
      PlaceAfterPaging(f.VScroll1, ScrollRow, RowPagingEnds(true), v + moved * SectorHeight);
    }
  }
}

// The stretches of the person's hands on the bars now running.
int personsMoves = 0;

// True when the change being handled of the main window's bar may page the world's
// window: the game's own moves of the bars page as its steps need; a person's (the bar's
// own input, or a stretch of the person's hands) only in that person's phase.
bool ChangeMayPage(const platform::ui::ScrollBar& bar) {
  const bool persons = bar.ChangedByUser() || personsMoves > 0;
  return !persons || PersonsPhase();
}

// A change that brought the bar to an end that pages, refused the paging, leaves the bar
// and the view one short of that end, where the view may stand: the person's next step
// towards the end, in their phase, then pages. Where the bar has no value short of its
// ends, the bar goes back to where the view stood.
void KeepOffARefusedEnd(platform::ui::ScrollBar& bar, int16_t& scroll, PagingEnds ends) {
  const int v = bar.Value();
  const bool pagingEnd = (v == bar.Max() && ends.high) || (v == bar.Min() && ends.low);
  if (!pagingEnd || ChangeMayPage(bar)) return;
  const Span span = StandingSpan(bar, ends);
  int back = std::clamp(v, span.low, span.high);
  if (back == v) back = scroll;
  bar.SetValueSilently(back);
  // A caller that set the bars itself has set the view to the end as well.
  if (SettingScrollBars != 0) scroll = static_cast<int16_t>(bar.Value());
}

// The picks being centred now.
int picksCentred = 0;

// Loads the window chosen from the hex alone that holds the window hex (col, row) in
// its middle, and gives the hex's place in the window then loaded.
void LoadWindowOfHex(int& col, int& row) {
  const int worldCol = WindowToWorldColumn(col), worldRow = WindowToWorldRow(row);
  LoadSectorForHex(worldCol, worldRow);
  col = worldCol - SectorCol * SectorWidth;
  if (col < 0) col += WorldMaxCol;
  row = worldRow - SectorRow * SectorHeight;
}

}  // namespace

PickIsCentred::PickIsCentred() { ++picksCentred; }
PickIsCentred::~PickIsCentred() { --picksCentred; }

void KeepTheViewOffThePagingEnds() {
  if (!MainWindowLoaded() || ScrollState != -1) return;
  Form1& f = MainWindow();
  const view::FlagForAStretch paging(ScrollState, 0, -1);
  const view::FlagForAStretch setting(SettingScrollBars, -1, 0);
  auto keep = [](platform::ui::ScrollBar& bar, int16_t& scroll, PagingEnds ends) {
    const Span span = StandingSpan(bar, ends);
    bar.SetValue(std::clamp(bar.Value(), span.low, span.high));
    scroll = static_cast<int16_t>(bar.Value());
  };
  keep(f.HScroll1, ScrollCol, ColumnPagingEnds(true));
  keep(f.VScroll1, ScrollRow, RowPagingEnds(true));
}

bool HexInView(int col, int row) {
  return col >= ScrollCol && col < ScrollCol + ViewCols && row >= ScrollRow && row < ScrollRow + ViewRows;
}

void CentreOnPick(int col, int row) {
  const PickIsCentred pick;
  Center_Hex(col, row);
}

PersonMovesTheBars::PersonMovesTheBars() { ++personsMoves; }
PersonMovesTheBars::~PersonMovesTheBars() { --personsMoves; }

void ScrollLeft() {
  if (!ActiveBuffer()) return;
  const HexRange v = ViewRange();
  Shift(HexColStep, 0);
  PaintStrip(v.c0, v.c0, v.r0, v.r1);
}

void ScrollRight() {
  if (!ActiveBuffer()) return;
  const HexRange v = ViewRange();
  Shift(-HexColStep, 0);
  PaintStrip(v.c1, v.c1, v.r0, v.r1);
}

void ScrollUp() {
  if (!ActiveBuffer()) return;
  const HexRange v = ViewRange();
  Shift(0, HexRowStep);
  PaintStrip(v.c0, v.c1, v.r0, v.r0);
}

void ScrollDown() {
  if (!ActiveBuffer()) return;
  const HexRange v = ViewRange();
  Shift(0, -HexRowStep);
  PaintStrip(v.c0, v.c1, v.r1, v.r1);
}

void Form1::HScroll1_Change() {
  const uint32_t deadline = platform::basic::GetTickCount() + 20;
  if (ScrollState == -1) KeepOffARefusedEnd(HScroll1, ScrollCol, ColumnPagingEnds(true));
  FollowBar(ScrollCol, HScroll1.Value(), &ScrollLeft, &ScrollRight);
  if (ScrollState == -1 && ChangeMayPage(HScroll1)) PageColumns(*this);
  WaitUntil(deadline);
}

void Form1::VScroll1_Change() {
  const uint32_t deadline = platform::basic::GetTickCount() + 20;
  if (ScrollState == -1) KeepOffARefusedEnd(VScroll1, ScrollRow, RowPagingEnds(true));
  FollowBar(ScrollRow, VScroll1.Value(), &ScrollUp, &ScrollDown);
  if (ScrollState == -1 && ChangeMayPage(VScroll1)) PageRows(*this);
  WaitUntil(deadline);
}

void Center_Hex(int col, int row) {
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  // The view stops short of each bar end that pages, so that the person's next step
  // towards it pages; elsewhere the map's first and last columns and rows can be shown.
  // The bars moved here never page the world's window, in no one's turn.
  const bool armed = ScrollState == -1;
  const view::FlagForAStretch paging(ScrollState, 0, ScrollState);
  Span cols = StandingSpan(f.HScroll1, ColumnPagingEnds(armed));
  Span rows = StandingSpan(f.VScroll1, RowPagingEnds(armed));
  // A pick in the person's phase that the view cannot show inside the loaded window
  // loads the window that holds its hex in the middle: chosen from the hex alone, never
  // from where the view stood. That view then shows the hex from anywhere.
  bool loaded = false;
  if ((!SpanShows(cols, ViewCols, col) || !SpanShows(rows, ViewRows, row)) && armed && picksCentred > 0 &&
      ScenarioType == 2 && OnMap(col, row) && PersonsPhase()) {
    const int sectorCol = SectorCol, sectorRow = SectorRow;
    LoadWindowOfHex(col, row);
    loaded = SectorCol != sectorCol || SectorRow != sectorRow;
    rows = StandingSpan(f.VScroll1, RowPagingEnds(armed));
  }
  const view::FlagForAStretch setting(SettingScrollBars, -1, 0);
  const int middleRow = ScrollRow + ViewRows / 2;
  const int half = ViewCols / 2;
  // Each axis moves only when the hex lies more than a quarter of the view from the
  // middle (in a window just loaded, always).
  auto place = [](platform::ui::ScrollBar& bar, int16_t& scroll, Span span, int wanted) {
    scroll = static_cast<int16_t>(std::clamp(wanted, span.low, span.high));
    if (scroll != bar.Value()) bar.SetValue(scroll);
  };
  if (loaded || std::abs(col - ScrollCol - half) > ViewCols / 4) place(f.HScroll1, ScrollCol, cols, col - half);
  if (loaded || std::abs(row - middleRow) > ViewRows / 4) place(f.VScroll1, ScrollRow, rows, row - ViewRows / 2);
  ScrollCol = static_cast<int16_t>(f.HScroll1.Value());
  ScrollRow = static_cast<int16_t>(f.VScroll1.Value());
}

}  // namespace game
