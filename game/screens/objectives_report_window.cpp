// The report window: credits, new-player help, and the objectives and production
// report of a nation.

#include "game/screens/objectives_report_window.h"

#include <string>

#include "game/commands/question_window.h"
#include "game/screens/force_windows.h"
#include "game/screens/report_figures.h"
#include "game/screens/screens.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "platform/basic/format.h"
#include "platform/gdi/blit.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
using platform::basic::CStr;
using platform::basic::Str;

namespace {

const uint32_t kText = ui::RGB(236, 232, 208);
const uint32_t kHeading = ui::RGB(250, 226, 150);

const char* const kCredits =
    "Trz3\r"
    "A turn-based strategy game of the\r"
    "Second World War on a hex map, with\r"
    "the map editor trzatlas and the\r"
    "equipment editor trzarmory.\r\r"
    "Design, programming, maps, pictures\r"
    "and sounds: the Trz3 team. Thanks to\r"
    "everyone who played the early turns.";

const char* const kHelp =
    "Europe1939 would be the best scenario to start.\r"
    "The default AI settings - Human(You) will play Germany (Axis).\r"
    "The AI will control every body else. Just click 'done' on the AI screen.\r"
    "trz_info folder has some docs on game rules.\r"
    "Click the help (top left) button after the game starts for key info.";

// Heading k stands in row k, at y 244 + 18k, and its figure is Label6(k - 1), because heading 0 is
// the bold title and has no figure. Reordering the headings means reordering the captions set in
// ShowNationProduction, which also replaces the text of entry 5.
const char* const kFigureHeadings[10] = {"Objectives",          "Primary Start",  "Primary Current",
                                         "Secondary Start",     "Secondary Current", "Current Prod Value",
                                         "Fuel Reserves",       "Ammo Reserves",  "Oil Resources",
                                         "Oil Resource Current"};
const char* const kBudgetCaptions[5] = {"Naval Budget", "Air Budget", "Reserves", "Current Production", "R/D"};

std::string NameOf(int n) { return NationName.InBounds(n) ? NationName(n) : std::string(); }

// An index outside the array reads as 0, so a nation or side without an entry shows 0 in the
// report.
int32_t Of(const basic::Array<int32_t>& a, int i) { return a.InBounds(i) ? a(i) : 0; }
int Of16(const basic::Array<int16_t>& a, int i) { return a.InBounds(i) ? a(i) : 0; }

void Style(ui::Label& l, int x, int y, int w, uint32_t colour) {
  l.SetBackStyle(ui::vbTransparent);
  l.SetForeColor(colour);
  l.SetFontSize(9);
  l.Move(x, y, w, 18);
}

}  // namespace

Form17::Form17() : ui::Form("Form17") {
  UI_HANDLE_ARRAY(Label9, Click, Label9_Click);
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(List2, Click, List2_Click);
}

// The window is built on the first call and lives until the program ends, so ReportNation and
// ReportView keep their values while it is unloaded.
Form17& ReportWindow() {
  static Form17 window;
  return window;
}

// Sets the layout shared by the three modes; Form_Load then changes size, texts and visibility for
// the mode. List1 reaches x 222 + 484 = 706 and y 506, which fits only the 720 by 520 size that
// mode 1 sets.
void Form17::InitializeComponent() {
  SetCaption("Credits");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedSingle);
  SetInnerPixelSize(620, 511);
  SetBackColor(ui::RGB(0, 0, 0));
  SetAutoRedraw(true);
  Label1.SetBackStyle(ui::vbTransparent);
  Label1.SetForeColor(kText);
  Label1.SetFontBold(true);
  Label1.SetFontSize(10);
  Label1.SetWordWrap(true);
  Label1.SetCaption("Credits");
  Label1.Move(20, 16, 580, 470);
  Text1.Move(16, 30, 170, 22);
  Text1.SetText("Text1");
  Label4.SetCaption(" ");
  Label4.Move(200, 32, 21, 14);
  Style(Label7, 228, 32, 200, kHeading);
  Label7.SetCaption("Nation");
  Label7.SetFontBold(true);
  Style(Label9(0), 470, 32, 60, kHeading);
  Label9(0).SetCaption("Detail");
  Style(Label9(1), 540, 32, 80, kHeading);
  Label9(1).SetCaption("Summary");
  List2.Move(16, 62, 190, 170);
  List1.Move(222, 62, 484, 444);
  for (int k = 0; k <= 9; ++k) {
    Style(Label5(k), 16, 244 + 18 * k, 150, k == 0 ? kHeading : kText);
    Label5(k).SetCaption(kFigureHeadings[k]);
  }
  Label5(0).SetFontBold(true);
  // The figures sit one row lower than their own index: Label6(4) is at y 244 + 18 * 5 = 334,
  // beside Label5(5).
  for (int k = 0; k <= 8; ++k) {
    Style(Label6(k), 168, 244 + 18 * (k + 1), 50, kText);
    Label6(k).SetCaption("number");
  }
  for (int k = 0; k <= 4; ++k) {
    Style(Label2(k), 16, 428 + 18 * k, 200, kText);
    Label2(k).SetCaption(kBudgetCaptions[k]);
  }
}

// DialogMode chooses the content, so a caller has to set it before the window loads. A value other
// than 0, 1 or 2 keeps the texts of InitializeComponent and hides the report controls.
void Form17::Form_Load() {
  const int mode = DialogMode;
  if (mode == 0) {
    SetCaption("Credits");
    SetInnerPixelSize(612, 260);
    LoadPicture("\\graphics\\612x260.gif");
    // The text keeps to the sky left of the title and above the skyline.
    Label1.SetFontSize(9);
    Label1.Move(20, 14, 300, 170);
    Label1.SetCaption(kCredits);
  } else if (mode == 1) {
    SetCaption("Objective Screen");
    SetInnerPixelSize(720, 520);
    LoadPicture("\\graphics\\720x520.gif");
    // The form is placed in twips, hence the factor. On a screen 1920 pixels wide the left edge
    // comes to 1180, which leaves about 20 pixels beside the 720 of the window; on a screen
    // narrower than 740 it stays at 0.
    Move(std::max(0, ui::ScreenPixelWidth() - 740) * ui::kTwipsPerPixel, 90 * ui::kTwipsPerPixel);
    Label1.Move(16, 8, 300, 20);
    Label1.SetCaption("Objective Reports");
    // Set before the calls below, since the flag, the figures and the summary are all taken from
    // ReportNation.
    ReportNation = CurNation;
    Text1.SetText(NameOf(ReportNation));
    DrawReportFlag();
    ShowNationProduction();
    // The report opens on the summary, and the switches say so.
    ReportView = 1;
    Label9(0).SetFontBold(false);
    Label9(1).SetFontBold(true);
    ListObjectiveSummary();
    List2.Clear();
    // List2_Click turns list row i into ActiveNationList(i + 1), so the rows must keep that order,
    // with nothing added above them.
    for (const std::string& item : ListActiveNations()) List2.AddItem(item);
  } else if (mode == 2) {
    SetCaption("Help");
    Label1.SetFontSize(10);
    Label1.Move(20, 16, 580, 470);
    Label1.SetCaption(kHelp);
  }
  const bool report = mode == 1;
  Text1.SetVisible(report);
  Label7.SetVisible(report);
  List1.SetVisible(report);
  List2.SetVisible(report);
  for (int k = 0; k <= 1; ++k) Label9(k).SetVisible(report);
  for (int k = 0; k <= 9; ++k) Label5(k).SetVisible(report);
  for (int k = 0; k <= 8; ++k) Label6(k).SetVisible(report);
  for (int k = 0; k <= 4; ++k) Label2(k).SetVisible(report && (k >= 3 || PrestigeProduction != 0));
  // Label4 is only a place marker: DrawReportFlag reads its Left and Top and paints on the form
  // itself.
  Label4.SetVisible(false);
}

// Cls removes the flag of the nation shown before, even when no new one can be drawn. The strip
// holds flags 21 pixels wide, indexed by nation, so nation 3 is copied from x 63; nation 0 gets
// none.
void Form17::DrawReportFlag() {
  Label7.SetCaption(NameOf(ReportNation));
  Cls();
  if (FlagStripDC && ReportNation >= 1)
    gdi::BitBlt(hDC(), Label4.Left(), Label4.Top(), 21, 14, *FlagStripDC, 21 * ReportNation, 0, gdi::SRCCOPY);
  Refresh();
}

// List1_Click finds the objective by row number in a fresh DetailLines result, so the lines must
// be added unsorted and without extra rows.
void Form17::ListNationObjectives() {
  List1.Clear();
  for (const DetailLine& line : DetailLines(ReportNation)) List1.AddItem(line.text);
}

void Form17::ListObjectiveSummary() {
  List1.Clear();
  for (const std::string& line : SummaryLines(ReportNation)) List1.AddItem(line);
}

// Fills the figures for ReportNation from the objective counts and the nation and side tables. It
// changes captions and the visibility of budget lines, never the game state.
void Form17::ShowNationProduction() {
  const int n = ReportNation;
  const std::array<int32_t, 6> counts = ObjectiveCounts(n);
  Label6(0).SetCaption(CStr(counts[0]));
  Label6(1).SetCaption(CStr(counts[1]));
  Label6(2).SetCaption(CStr(counts[2]));
  Label6(3).SetCaption(CStr(counts[3]));
  Label6(7).SetCaption(CStr(counts[4]));
  Label6(8).SetCaption(CStr(counts[5]));
  Label5(5).SetCaption("Production Value");
  const int side = SideOfNation(n);
  double production = Of(NationProduction, n);
  // The factor applies only to the number shown, for a nation whose side is played by the AI: a
  // stored 200 with an AiSetting of 2 reads 400, and NationProduction stays 200.
  if (SideIsAI.InBounds(side) && SideIsAI(side) > 0) production *= AiSetting;
  Label6(4).SetCaption(Str(production));
  // Rule 0 keeps the reserves per side and rule 1 per nation, so the index changes with the rule.
  // Under other rules the two figures are left blank.
  if (PrestigeProduction == 0) {
    Label6(5).SetCaption(CStr(Of(FuelReserve, side)));
    Label6(6).SetCaption(CStr(Of(AmmoReserve, side)));
  } else if (PrestigeProduction == 1) {
    Label6(5).SetCaption(CStr(Of(FuelReserve, n)));
    Label6(6).SetCaption(CStr(Of(AmmoReserve, n)));
  } else {
    Label6(5).SetCaption("");
    Label6(6).SetCaption("");
  }
  if (PrestigeProduction == 0) {
    for (int k = 0; k <= 2; ++k) Label2(k).SetVisible(false);
    return;
  }
  Label2(0).SetCaption("Naval Budget: " + Str(Of16(NavalBudget, n)));
  Label2(1).SetCaption("Air Budget: " + Str(Of16(AirBudget, n)));
  Label2(2).SetCaption("Reserves: " + Str(Of16(Reserves, n)));
  Label2(3).SetCaption("Production: " + Str(static_cast<long>(Of(Prestige, n))));
  Label2(4).SetCaption("R/D: " + Str(Of16(ResearchPurchases, n)));
}

// The index is also the view number. Keeping it in ReportView lets List2_Click hold the same view
// for the next nation and tells List1_Click whether the rows are objectives.
void Form17::Label9_Click(int Index) {
  ReportView = static_cast<int16_t>(Index);
  Label9(0).SetFontBold(Index == 0);
  Label9(1).SetFontBold(Index == 1);
  if (Index == 0) ListNationObjectives();
  else ListObjectiveSummary();
  ShowNationProduction();
}

void Form17::List2_Click() {
  // List rows count from 0 and ActiveNationList from 1. With no row selected ListIndex is -1,
  // which gives 0 and is turned away below.
  const int i = List2.ListIndex() + 1;
  if (i < 1 || !ActiveNationList.InBounds(i)) return;
  ReportNation = ActiveNationList(i);
  Text1.SetText(NameOf(ReportNation));
  DrawReportFlag();
  ShowNationProduction();
  if (ReportView == 0) ListNationObjectives();
  else ListObjectiveSummary();
}

// Shows the clicked objective on the map. Only the detail view has one objective per row, so
// clicks in the summary do nothing. The lines are computed again, and o refers into that local
// copy, which stays valid while map windows are loaded.
void Form17::List1_Click() {
  if (ReportView != 0) return;
  const int k = List1.ListIndex();
  const std::vector<DetailLine> lines = DetailLines(ReportNation);
  if (k < 0 || k >= static_cast<int>(lines.size())) return;
  const ReportObjective& o = lines[static_cast<size_t>(k)].objective;
  // In a world game the line's objective record in the window loaded now (0 when the
  // window does not hold it); the window may wrap past the world's east edge.
  auto windowObjective = [&o] {
    // With a window starting at world column 90 in a world 100 columns wide, an objective at
    // column 5 gives 5 - 90 = -85, and adding 100 makes it window column 15.
    int c = o.col - SectorCol * SectorWidth;
    if (c < 0) c += WorldMaxCol;
    return ObjectiveAtHex(c, o.row - SectorRow * SectorHeight);
  };
  int col = o.col, row = o.row;
  // In this scenario type the line holds world coordinates, which must become coordinates of the
  // loaded window before OnMap and the drawing calls can use them. Other scenarios use the line's
  // own.
  if (ScenarioType == 2) {
    // Another window of the world is loaded by a person in their phase only; outside it
    // a line of the window in memory is still shown.
    if (!WindowHoldsWorldHex(col, row) && !PersonsPhase()) return;
    LoadSectorForHex(col, row);
    const int r = windowObjective();
    if (r < 1) return;
    col = Objectives(r, ObjectiveField::Col);
    row = Objectives(r, ObjectiveField::Row);
  }
  if (!MainWindowLoaded() || !OnMap(col, row)) return;
  // A line is a pick: where the view cannot show the objective inside the loaded window,
  // the window that holds it in its middle is loaded, and the objective found there.
  CentreOnPick(col, row);
  if (ScenarioType == 2) {
    // Centring may have loaded another window, in which the earlier col and row would name a
    // different hex. If the objective is not found, the earlier values stay.
    if (const int r = windowObjective(); r >= 1) {
      col = Objectives(r, ObjectiveField::Col);
      row = Objectives(r, ObjectiveField::Row);
    }
  }
  RedrawBuffers();
  BlueHex(col, row);
}

// The caller sets DialogMode first. Unloading a window that is still open makes Show load it
// again, so that Form_Load builds the content for the new mode; the last line releases a window
// that was closed but left loaded.
void ShowInformationWindow() {
  Form17& f = ReportWindow();
  if (f.IsLoaded()) f.Unload();
  f.Show(ui::vbModal);
  if (f.IsLoaded()) f.Unload();
}

// The mode comes before Show because Form_Load reads it. The window is not modal, so the map can
// be used beside it.
void ShowObjectivesReport() {
  DialogMode = 1;
  ReportWindow().Show();
}

}  // namespace game
