// The casualty viewer: the loss tables summed by side, one nation's losses and the
// side to move's loss log.

#include "game/screens/casualty_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/combat/losses.h"
#include "game/screens/force_tables.h"
#include "game/screens/screens.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
using platform::basic::CStr;

namespace {

// Sums the loss tables into two side columns, shows one nation's losses beside them and lists the
// lost units of the side to move. InitializeComponent only places the controls, and Form_Load
// fills them from the game tables on each load. CasualtyNation picks the nation column and its
// flag, so it is set before PlaceNationLabel draws. Clicks turn a zero-based list row into a
// one-based table entry: a nation row refills the nation column, and a lost-unit row looks up its
// hex in CasualtyHexes and shows it on the map.
constexpr int kClasses = 18;
// The order is the class number used in the loss tables: title k labels column k of LossTable and
// DestroyedUnitsTable, so a title cannot move without the data.
const char* const kClassTitles[kClasses] = {
    "Infantry",   "Armour",      "Recon",         "Anti-Tank",  "Artillery",        "Anti-Aircraft",
    "Air Defense", "Forts",      "Fighters",      "Tac Bombers", "Level Bombers",   "Submarines",
    "Lt Capital Ships", "Hv Capitol Ships", "Aircraft Carriers", "Ground Trans", "Air Transport", "Naval Trans"};

const uint32_t kText = ui::RGB(236, 232, 208);
const uint32_t kHeading = ui::RGB(250, 226, 150);
const uint32_t kRule = ui::RGB(120, 116, 96);
// Headings stand at y 44 and class k at 44 + 20 * (k + 1), so class 0 is at 64 and class 17 at
// 404. The totals get 6 pixels more, at 44 + 380 + 6 = 430.
constexpr int kTop = 44;
constexpr int kRowStep = 20;
constexpr int kTitleX = 12, kSide1X = 150, kSide2X = 270, kNationX = 390;

std::string NationNameOf(int n) {
  if (n >= 1 && n <= NationCount && NationName.InBounds(n)) return NationName(n);
  return "Nation " + CStr(n);
}

// A nation or class outside the table counts as no loss, so callers may loop over all 18 classes
// whatever size the table has.
int32_t LossOf(const basic::Array<int32_t>& table, int nation, int cls) {
  return table.InBounds(nation, cls) ? table(nation, cls) : 0;
}

void Style(ui::Label& l, int x, int y, int w, uint32_t colour) {
  l.SetBackStyle(ui::vbTransparent);
  l.SetForeColor(colour);
  l.SetFontSize(9);
  l.Move(x, y, w, 18);
}

}  // namespace

std::string CasualtyEntryText(int nation, const std::string& name, int col, int row) {
  return NationNameOf(nation) + ": " + name + " (" + CStr(col) + "," + CStr(row) + ")";
}

Form3::Form3() : ui::Form("Form3") {
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(List2, Click, List2_Click);
}

Form3& CasualtyWindow() {
  static Form3 window;
  return window;
}

void ShowCasualtyWindow() { CasualtyWindow().Show(); }

void Form3::InitializeComponent() {
  SetCaption("Casualties");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedSingle);
  SetInnerPixelSize(800, 470);
  Move((ui::ScreenPixelWidth() - 800) / 2 * ui::kTwipsPerPixel, 80 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(30, 34, 28));
  SetAutoRedraw(true);
  Style(Label10, kSide1X, 12, 230, kText);
  Label10.SetCaption("Factors  (Units)");
  for (int k = 0; k < kClasses; ++k) {
    Style(Label1(k), kTitleX, kTop + kRowStep * (k + 1), 136, kText);
    Label1(k).SetCaption(kClassTitles[k]);
  }
  Style(Label1(18), kTitleX, kTop + kRowStep * 19 + 6, 136, kHeading);
  Label1(18).SetCaption("Totals");
  // The side columns hold their heading at 0 and the totals at 19, while the titles in Label1
  // start at class 0. Label2(k + 1) therefore stands beside Label1(k).
  for (int k = 0; k <= 19; ++k) {
    const int y = k == 0 ? kTop : kTop + kRowStep * k + (k == 19 ? 6 : 0);
    Style(Label2(k), kSide1X, y, 116, k == 0 || k == 19 ? kHeading : kText);
    Style(Label3(k), kSide2X, y, 116, k == 0 || k == 19 ? kHeading : kText);
  }
  Label2(0).SetCaption("Side 1");
  Label3(0).SetCaption("Side 2");
  Style(Label7, kNationX, kTop, 110, kHeading);
  Label7.SetCaption("Nation");
  // The nation column keeps its heading apart in Label7, so its index is the class number itself
  // and 18 is the total.
  for (int k = 0; k <= 18; ++k)
    Style(Label8(k), kNationX, kTop + kRowStep * (k + 1) + (k == 18 ? 6 : 0), 90, k == 18 ? kHeading : kText);
  for (int k = 0; k <= 19; ++k) Label2(k).SetFontBold(k == 0 || k == 19);
  for (int k = 0; k <= 19; ++k) Label3(k).SetFontBold(k == 0 || k == 19);
  Label7.SetFontBold(true);
  Label1(18).SetFontBold(true);
  Label8(18).SetFontBold(true);
  Label4.SetCaption("");
  Label4.SetBackStyle(ui::vbTransparent);
  Label4.Move(500, 12, 23, 16);
  List2.Move(526, 12, 262, 130);
  List1.Move(500, 156, 288, 302);
}

void Form3::Form_Load() {
  // At least two sides are sized because the columns below read sides 1 and 2 even when the game
  // has fewer.
  const int sides = std::max<int>(2, SideCount);
  // The sums below are built with +=, so both tables must be sized afresh on every load, or a
  // second opening would count the losses twice.
  SideLossFactors.Redim(basic::Dim(0, sides), basic::Dim(0, kClasses - 1));
  SideLossUnits.Redim(basic::Dim(0, sides), basic::Dim(0, kClasses - 1));
  for (int n = 1; n <= NationCount; ++n) {
    const int s = SideOfNation(n);
    // Only sides 1 and 2 have a column; the losses of any other side's nations are left out of the
    // sums.
    if (s != 1 && s != 2) continue;
    for (int k = 0; k < kClasses; ++k) {
      SideLossFactors(s, k) += LossOf(LossTable, n, k);
      SideLossUnits(s, k) += LossOf(DestroyedUnitsTable, n, k);
    }
  }
  for (int s = 1; s <= 2; ++s) {
    ui::ControlArray<ui::Label>& column = s == 1 ? Label2 : Label3;
    column(0).SetCaption(SideName.InBounds(s) ? SideName(s) : "Side " + CStr(s));
    int32_t factors = 0, units = 0;
    for (int k = 0; k < kClasses; ++k) {
      const int32_t f = SideLossFactors(s, k), u = SideLossUnits(s, k);
      column(k + 1).SetCaption(CStr(f) + " (" + CStr(u) + " )");
      factors += f;
      units += u;
    }
    column(19).SetCaption(CStr(factors) + " (" + CStr(units) + ")");
  }
  // Table rules under the headings and above the totals.
  Cls();
  // The upper rule lies at y 62, just above class 0 at 64. The lower one lies at 426, between the
  // last class, which ends at 422, and the totals at 430. Both end at x 490, short of the lists at
  // 500.
  gdi::FillRect(hDC(), kTitleX, kTop + kRowStep - 2, kNationX + 100 - kTitleX, 1, kRule);
  gdi::FillRect(hDC(), kTitleX, kTop + kRowStep * 19 + 2, kNationX + 100 - kTitleX, 1, kRule);
  for (int x : {kSide1X - 6, kSide2X - 6, kNationX - 6})
    gdi::FillRect(hDC(), x, kTop, 1, kRowStep * 20 + 6, kRule);

  // The viewer opens on the current unit's nation, or else on the lowest-numbered nation of the
  // side to move. If neither exists it stays 0, and no row is selected.
  int start = IsUnit(CurUnit) ? UnitData(CurUnit, UnitField::Nation) : 0;
  if (start == 0)
    for (int n = 1; n <= NationCount && start == 0; ++n)
      if (SideOfNation(n) == CurSide) start = n;
  CasualtyNation = static_cast<int16_t>(start);
  List2.Clear();
  for (const std::string& item : ListActiveNations()) List2.AddItem(item);
  for (int k = 1; k <= List2.ListCount(); ++k)
    if (ActiveNationList.InBounds(k) && ActiveNationList(k) == start && start != 0) {
      List2.SetListIndex(k - 1);
      break;
    }
  PlaceNationLabel();
  ShowSideFactors(start);

  List1.Clear();
  const std::string log = CasualtyLogPath(CurSide);
  // Without a log the list is hidden and CasualtyHexes shrinks to entry 0, which List1_Click never
  // reads.
  if (!platform::files::Exists(log)) {
    List1.SetVisible(false);
    CasualtyHexes.Redim(basic::Dim(0, 0), basic::Dim(0, 1));
    return;
  }
  List1.SetVisible(true);
  const std::vector<CasualtyRecord> records = ReadCasualtyLog(CurSide);
  const int count = static_cast<int>(records.size());
  // Entry 0 stays unused so that list row 0 matches entry 1. Three records give entries 0 to 3.
  CasualtyHexes.Redim(basic::Dim(0, count), basic::Dim(0, 1));
  for (int i = 1; i <= count; ++i) {
    const CasualtyRecord& r = records[static_cast<size_t>(i - 1)];
    List1.AddItem(CasualtyEntryText(r.nation, r.name, r.col, r.row));
    CasualtyHexes(i, 0) = r.col;
    CasualtyHexes(i, 1) = r.row;
  }
}

// With no row selected the index is -1, so i becomes 0 and the click ends here. A recorded hex off
// the map is ignored as well.
void Form3::List1_Click() {
  const int i = List1.ListIndex() + 1;
  if (i < 1 || !CasualtyHexes.InBounds(i, 1)) return;
  if (MainWindowLoaded() && OnMap(CasualtyHexes(i, 0), CasualtyHexes(i, 1))) ShowActionHex(CasualtyHexes(i, 0), CasualtyHexes(i, 1));
}

void Form3::List2_Click() {
  const int i = List2.ListIndex() + 1;
  if (i < 1 || !ActiveNationList.InBounds(i)) return;
  CasualtyNation = ActiveNationList(i);
  PlaceNationLabel();
  ShowSideFactors(CasualtyNation);
}

// Despite the name this shows one nation, not a side: its 18 class losses from LossTable and their
// sum in Label8(18). Units destroyed are not shown here.
void Form3::ShowSideFactors(int nation) {
  int32_t total = 0;
  for (int k = 0; k < kClasses; ++k) {
    const int32_t f = LossOf(LossTable, nation, k);
    Label8(k).SetCaption(CStr(f));
    total += f;
  }
  Label8(18).SetCaption(CStr(total));
}

void Form3::PlaceNationLabel() {
  Label7.SetCaption(CasualtyNation >= 1 && CasualtyNation <= NationCount ? NationName(CasualtyNation) : "Nation");
  // The strip holds one flag every 20 pixels, so nation 3 is copied from x 60. The flag goes onto
  // the same surface as the table rules, which is why Form_Load clears that surface before calling
  // this.
  if (FlagStrip2DC && CasualtyNation >= 1)
    gdi::BitBlt(hDC(), Label4.Left() + 2, Label4.Top() + 2, 20, 12, *FlagStrip2DC, 20 * CasualtyNation, 0,
                gdi::SRCCOPY);
  Refresh();
}

}  // namespace game
