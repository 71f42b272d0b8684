// The force review window: listings, counts, the page of counters and the row
// actions.

#include "game/screens/force_review_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/standing_orders.h"
#include "game/commands/waiting_command.h"
#include "game/world/side_to_move.h"
#include "game/screens/force_windows.h"
#include "game/screens/objectives_report_window.h"
#include "game/screens/unit_counters.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/world_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/basic/format.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;
using platform::basic::CStr;

namespace {

constexpr int kClasses = 18;
constexpr int kPageRows = 9;
constexpr int kSortByName = 18;
constexpr int kSortByClass = 19;
const char* const kHeadings[20] = {
    "INFANTRY", "TANK",          "RECON",           "ANTI-TANK",         "ARTILLERY",
    "ANTI-AIRCRAFT", "AIR DEFENSE", "FORTIFICATIONS", "FIGHTERS",        "TACTICAL BOMBERS",
    "LEVEL BOMBERS", "SUBMARINES", "DD CL",          "CA BB",             "AIRCRAFT CARRIERS",
    "GROUND TRANSPORT", "AIR TRANSPORT", "NAVAL TRANSPORT", "Sort by Name", "Sort by Class"};
const char* const kStatTitles[18] = {"EQUIPMENT NAME", "SOFT ATTACK", "HARD ATTACK", "AIR ATTACK",  "NAVAL ATTACK",
                                     "GROUND DEF",     "AIR DEF",     "CLOSE DEF",   "TARGET TYPE", "BOMB LOAD",
                                     "INITIATIVE",     "RANGE",       "RECON VALUE", "MOVE MODE",   "MOVEMENT",
                                     "FUEL",           "AMMO",        "COST"};

const uint32_t kText = ui::RGB(236, 232, 208);
const uint32_t kAction = ui::RGB(250, 226, 150);
const uint32_t kCount = ui::RGB(190, 220, 170);

int F(int u, UnitField f) { return std::as_const(UnitData)(u, f); }

// Units the listings show: alive and of more than one strength point.
bool Listed(int u) { return F(u, UnitField::Strength) > 0 && F(u, UnitField::MaxStrength) > 1; }

int OwnClass(int u) { return UnitTransport(u, TransportField::Class); }

bool OfClass(int u, int c) {
  return F(u, UnitField::Class) == c ||
         (F(u, UnitField::Mounted) == 1 && OwnClass(u) == c && F(u, UnitField::Class) == kClassGroundTransport);
}

void Style(ui::Label& l, int x, int y, int w, uint32_t colour) {
  l.SetBackStyle(ui::vbTransparent);
  l.SetForeColor(colour);
  l.SetFontSize(8);
  l.Move(x, y, w, 16);
}

}  // namespace

review::review() : ui::Form("review") {
  UI_HANDLE_ARRAY(Label1, Click, Label1_Click);
  UI_HANDLE(Label10, Click, Label10_Click);
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(Label5, MouseDown, Label5_MouseDown);
  UI_HANDLE(Label5, MouseMove, Label5_MouseMove);
  UI_HANDLE(Label4, Click, Label4_Click);
  UI_HANDLE(Label8, Click, Label8_Click);
  UI_HANDLE(Label11, Click, Label11_Click);
  for (int k = 0; k <= 19; ++k) {
    ui::Label* l = &Label1(k);
    l->MouseMove.Connect("Label1_MouseMove", [l](int, int, float, float) { l->SetFontBold(true); });
  }
  for (ui::Label* l : {&Label4, &Label8, &Label10, &Label11})
    l->MouseMove.Connect("Label_MouseMove", [l](int, int, float, float) { l->SetFontBold(true); });
}

review& ReviewWindow() {
  static review window;
  return window;
}

void ShowReviewWindow() { ReviewWindow().Show(); }

void CloseReportWindows() {
  if (ReportWindow().IsLoaded() && !ReportWindow().IsModal()) ReportWindow().Unload();
  if (ReviewWindow().IsLoaded()) ReviewWindow().Unload();
}

void review::InitializeComponent() {
  SetCaption("Review Forces");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedSingle);
  SetInnerPixelSize(900, 620);
  Move((ui::ScreenPixelWidth() - 900) / 2 * ui::kTwipsPerPixel, 70 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(30, 34, 28));
  SetAutoRedraw(true);
  Style(Label17, 40, 8, 180, kAction);
  Label17.SetCaption("nation name");
  Label17.SetFontBold(true);
  Label5.SetCaption(" ");
  Label5.SetBackStyle(ui::vbTransparent);
  Label5.Move(40, 30, 172, 450);
  VScroll1.Move(212, 30, 17, 450);
  Style(Label6, 40, 492, 80, kText);
  Label6.SetCaption("CORE");
  Style(Label7, 120, 492, 100, kText);
  Label7.SetCaption("AUXILIARY");
  Style(Label9, 234, 8, 240, kAction);
  Label9.SetCaption("Unit Name");
  Label9.SetFontBold(true);
  for (int k = 0; k < 18; ++k) {
    Style(Label3(k), 234, 30 + 16 * k, 240, kText);
    Label3(k).SetCaption(kStatTitles[k]);
    Style(Label20(k), 234, 326 + 16 * k, 240, kText);
    Label20(k).SetCaption("Tran Name");
  }
  List1.Move(486, 8, 180, 170);
  Style(Label10, 486, 186, 180, kAction);
  Label10.SetCaption("Click Me for All Nations");
  Style(Label8, 486, 222, 180, kAction);
  Label8.SetCaption("Objective Info");
  Style(Label4, 486, 250, 180, kAction);
  Label4.SetCaption("Jump to Unit");
  Style(Label11, 486, 278, 180, kAction);
  Label11.SetCaption("EXIT");
  for (int k = 0; k <= 19; ++k) {
    const int y = 8 + 20 * k + (k >= kSortByName ? 14 : 0);
    Style(Label1(k), 684, y, 160, kAction);
    Label1(k).SetCaption(kHeadings[k]);
    Style(Label2(k), 846, y, 46, kCount);
    Label2(k).SetCaption("Total");
    Label2(k).SetAlignment(ui::vbRightJustify);
  }
}

void review::Form_Load() {
  ReviewFirstRow = 1;
  ListReviewAllNations();
  LayoutReviewRows();
  const int left = VScroll1.Left() + VScroll1.Width() + 5;
  Label9.SetLeft(left);
  for (int k = 0; k < 18; ++k) {
    Label3(k).SetLeft(left);
    Label20(k).SetLeft(left);
  }
  Label10.SetVisible(false);
  DrawReviewPage();
  FillReviewNationList();
}

void review::Form_MouseMove(int, int, float, float) {
  for (int k = 0; k <= 19; ++k)
    if (Label1(k).FontBold()) Label1(k).SetFontBold(false);
  for (ui::Label* l : {&Label4, &Label8, &Label10, &Label11})
    if (l->FontBold()) l->SetFontBold(false);
}

std::vector<int> review::RowUnits() {
  std::vector<int> rows;
  for (int i = 1; i <= ReviewRowCount; ++i) rows.push_back(ReviewRowUnits(i));
  return rows;
}

void review::SetRows(const std::vector<int>& units) {
  ReviewRowCount = static_cast<int16_t>(units.size());
  ReviewRowUnits.Redim(basic::Dim(0, std::max<int>(ReviewRowCount, 0)));
  for (int i = 1; i <= ReviewRowCount; ++i) ReviewRowUnits(i) = static_cast<int16_t>(units[static_cast<size_t>(i - 1)]);
  ReviewFirstRow = 1;
  LayoutReviewRows();
}

void review::WriteCounts(const std::vector<int>& units) {
  int counts[kClasses] = {};
  for (int u : units) {
    const int cls = F(u, UnitField::Class);
    int k = cls;
    if (cls != kClassAirTransport && cls != kClassNavalTransport && F(u, UnitField::Mounted) != 0) k = OwnClass(u);
    if (k >= 0 && k < kClasses) ++counts[k];
  }
  int fighting = 0;
  for (int k = 0; k < kClasses; ++k) {
    Label2(k).SetCaption(CStr(counts[k]));
    if (k <= kClassCarrier) fighting += counts[k];
  }
  Label2(kSortByName).SetCaption(CStr(fighting));
  Label2(kSortByClass).SetCaption(CStr(fighting));
}

void review::ListReviewAllNations() {
  std::vector<int> rows;
  for (int n = 1; n <= NationCount; ++n) {
    if (SideOfNation(n) != CurSide) continue;
    for (int u = 1; u <= UnitCount; ++u)
      if (F(u, UnitField::Nation) == n && Listed(u)) rows.push_back(u);
  }
  WriteCounts(rows);
  SetRows(rows);
}

void review::CountReviewClasses() {
  std::vector<int> rows;
  for (int u = 1; u <= UnitCount; ++u)
    if (F(u, UnitField::Nation) == CurNation && Listed(u)) rows.push_back(u);
  WriteCounts(rows);
  SetRows(rows);
}

void review::AppendClass(std::vector<int>& rows, int cls) {
  auto add = [&](int u) {
    if (Listed(u) && OfClass(u, cls)) rows.push_back(u);
  };
  if (!Label10.Visible()) {
    for (int n = 1; n <= NationCount; ++n) {
      if (SideOfNation(n) != CurSide) continue;
      for (int u = 1; u <= UnitCount; ++u)
        if (F(u, UnitField::Nation) == n) add(u);
    }
  } else {
    for (int u = 1; u <= UnitCount; ++u)
      if (F(u, UnitField::Nation) == CurNation) add(u);
  }
}

void review::ListReviewClass(int cls) {
  std::vector<int> rows;
  AppendClass(rows, cls);
  SetRows(rows);
}

void review::SortReviewByClass() {
  std::vector<int> rows;
  for (int c = 0; c < kClasses; ++c) AppendClass(rows, c);
  SetRows(rows);
}

void review::SortReviewByName() {
  const bool oneNation = Label10.Visible();
  std::vector<std::pair<std::string, int>> candidates;
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Strength) <= 0) continue;
    if (oneNation ? F(u, UnitField::Nation) != CurNation : F(u, UnitField::Side) != CurSide) continue;
    candidates.emplace_back(ReadUnitName(u), u);
  }
  // Names compare by character codes; equal names keep unit order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> rows;
  for (const auto& c : candidates) rows.push_back(c.second);
  SetRows(rows);
}

void review::LayoutReviewRows() {
  VScroll1.SetLeft(Label5.Left() + Label5.Width());
  VScroll1.SetMin(1);
  VScroll1.SetMax(std::max(1, ReviewRowCount - (kPageRows - 1)));
  VScroll1.SetLargeChange(kPageRows - 1);
  VScroll1.SetSmallChange(1);
  VScroll1.SetVisible(ReviewRowCount > kPageRows);
}

void review::DrawReviewPage() {
  Cls();
  if (ReviewRowCount >= 1) {
    ReviewFirstRow = static_cast<int16_t>(std::clamp(VScroll1.Value(), 1, std::max<int>(ReviewRowCount, 1)));
    const int x0 = Label5.Left(), y0 = Label5.Top();
    for (int k = 0; k < kPageRows && ReviewFirstRow + k <= ReviewRowCount; ++k) {
      const int u = ReviewRowUnits(ReviewFirstRow + k);
      if (!IsUnit(u)) continue;
      const int y = y0 + k * UnitIconHeight;
      DrawUnitRow(hDC(), x0, y, u);
      DrawMedalHeights(hDC(), x0, y, u);
    }
  }
  Refresh();
}

void review::FillReviewNationList() {
  ReviewNationList.Redim(basic::Dim(0, std::max<int>(NationCount, 0)));
  List1.Clear();
  int k = 0;
  for (int i = 1; i <= NationCount; ++i) {
    const int n = NationSorted.InBounds(i) ? NationSorted(i) : i;
    if (SideOfNation(n) != CurSide || n < 1 || n > NationCount) continue;
    const bool ai = NationAI.InBounds(n) && NationAI(n) != 0;
    List1.AddItem(NationName(n) + (ai ? " AI" : " H"));
    ReviewNationList(++k) = static_cast<int16_t>(n);
  }
}

int review::RowUnderPointer(float y) {
  // Rows are found at the height the page draws them with.
  if (y < 0) return 0;
  const int row = static_cast<int>(y) / std::max<int>(UnitIconHeight, 1);
  if (row >= kPageRows) return 0;
  const int i = row + std::max<int>(ReviewFirstRow, 1);
  return i <= ReviewRowCount ? i : 0;
}

void review::Label1_Click(int Index) {
  if (Index == kSortByName) SortReviewByName();
  else if (Index == kSortByClass) SortReviewByClass();
  else ListReviewClass(Index);
  DrawReviewPage();
}

void review::Label10_Click() {
  Label10.SetVisible(false);
  ListReviewAllNations();
  DrawReviewPage();
  List1.SetListIndex(-1);
}

void review::List1_Click() {
  const int i = List1.ListIndex();
  if (i < 0 || !ReviewNationList.InBounds(i + 1)) return;
  // The nation chosen becomes the acting nation of the game: only a nation of the side
  // to move, while a person moves it. A row of another side (a list filled for a side or
  // a game before) does nothing.
  const int n = ReviewNationList(i + 1);
  if (!PersonsPhase() || !ChooseActingNation(n)) return;
  Label10.SetVisible(true);
  CountReviewClasses();
  DrawReviewPage();
}

void review::VScroll1_Change() { DrawReviewPage(); }

void review::Label5_MouseDown(int, int, float, float Y) {
  const int i = RowUnderPointer(Y);
  if (i < 1) return;
  const int16_t saved = CurUnit;
  const int u = ReviewRowUnits(i);
  // A row of another side's unit (a listing left from a side before) shows nothing.
  if (!IsUnit(u) || F(u, UnitField::Side) != CurSide) return;
  ReviewChosenUnit = static_cast<int16_t>(u);
  Label3(0).SetCaption(ReadUnitName(u));
  // The row's unit is shown as every pick shows it: a carried unit at its carrier's hex
  // (its own record left as it is), one outside a world's loaded window by loading the
  // window that holds it, in the person's phase only.
  if (!MainWindowLoaded()) return;
  int col = 0, row = 0;
  ShowPickedUnit(u, col, row);
  // Marking the group rewrites the move-cost map, the overlay and the view's mode, which
  // the game's own steps read: outside the person's phase the row only moves the view.
  if (!PersonsPhase()) return;
  CurUnit = static_cast<int16_t>(u);
  MarkGroupUnits();
  RedrawBuffers();
  CurUnit = saved;
  // The row picks nothing: the unit in hand stays, and the command bar is decided for it
  // again, since the load of another window may have taken it off the map.
  ButtonStatus();
}

void review::Label4_Click() {
  // Only a live unit of the side to move, in play on the map, can be taken up for
  // orders, by a person in their phase: one aboard a transport or waiting for its deployment takes none.
  const int u = ReviewChosenUnit;
  if (!PersonsPhase() || !UnitInPlay(u) || F(u, UnitField::Side) != CurSide) return;
  PickUnit(u);
  Unload();
}

void review::Label8_Click() { ShowObjectivesReport(); }

void review::Label11_Click() { Unload(); }

}  // namespace game
