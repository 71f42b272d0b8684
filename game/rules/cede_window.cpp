// The Cede Territory window: areas of the loser PeaceNation1 move into the three rows of
// the victor's picks and back; closing the window hands the picked areas over.

#include "game/rules/cede_window.h"

#include <string>

#include "game/commands/order_state.h"
#include "game/commands/waiting_command.h"
#include "game/rules/strategic_rules.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"

namespace game {

namespace ui = platform::ui;

namespace {

constexpr int kPickRows = 3;
const uint32_t kText = ui::RGB(236, 232, 208);

// Rows are blanked rather than removed, so an empty text marks a free row; -1 means that none of
// the first rows is free.
int FirstEmptyRow(ui::ListBox& list, int rows) {
  for (int i = 0; i < rows && i < list.ListCount(); ++i)
    if (list.List(i).empty()) return i;
  return -1;
}

// Every objective of home nation k held by the loser passes to k when k is the victor's
// ally, else to the victor.
void CedeArea(int k, int loser, int victor) {
  const int to = Allied.InBounds(k, victor) && Allied(k, victor) == 1 ? k : victor;
  for (int r = 1; r <= ObjectiveCount; ++r) {
    if (Objectives(r, ObjectiveField::OwnerNation) != loser ||
        Objectives(r, ObjectiveField::HomeNation) != k)
      continue;
    Objectives(r, ObjectiveField::OwnerNation) = static_cast<int16_t>(to);
    const int col = Objectives(r, ObjectiveField::Col), row = Objectives(r, ObjectiveField::Row);
    // An objective whose hex is off the map still changes owner in the objective table; only the
    // hex table is left alone.
    if (OnMap(col, row)) HexOwner(col, row, 0) = static_cast<uint8_t>(to);
  }
}

}  // namespace

Form21::Form21() : ui::Form("Form21") {
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(List2, Click, List2_Click);
}

// The one window is built at the first call and kept, so its lists hold their old rows until
// LoadList1 clears them.
Form21& CedeWindow() {
  static Form21 window;
  return window;
}

void Form21::InitializeComponent() {
  SetCaption("Form21");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(312, 213);
  Move((ui::ScreenPixelWidth() - 312) / 2 * ui::kTwipsPerPixel,
       (ui::ScreenPixelHeight() - 213) / 2 * ui::kTwipsPerPixel);
  Label1.SetCaption("Label1");
  Label1.SetBackStyle(ui::vbTransparent);
  Label1.SetForeColor(kText);
  Label1.SetFontBold(true);
  Label1.Move(12, 10, 288, 20);
  Label2.SetCaption("Victors");
  Label2.SetBackStyle(ui::vbTransparent);
  Label2.SetForeColor(kText);
  Label2.Move(170, 36, 130, 18);
  List1.Move(12, 56, 140, 140);
  List2.Move(170, 56, 130, 60);
}

void Form21::Form_Load() {
  LoadPicture("\\graphics\\312x213.gif");
}

// The loser must be PeaceNation1, since closing the window cedes from that nation whatever was
// passed here. An area is listed once, however many of its objectives the loser holds, and the
// loser's own home is left out.
void Form21::LoadList1(int16_t loser) {
  EnsureLoaded();
  List1.Clear();
  List2.Clear();
  for (int h = 1; h <= NationCount; ++h) {
    if (h == loser) continue;
    bool area = false;
    for (int r = 1; r <= ObjectiveCount && !area; ++r)
      area = Objectives(r, ObjectiveField::HomeNation) == h &&
             Objectives(r, ObjectiveField::OwnerNation) == loser;
    if (area) List1.AddItem(NationName(h));
  }
  // The blank rows are the slots for the picks: List1_Click only overwrites rows that exist, so
  // without them no area could be picked.
  for (int i = 0; i < kPickRows; ++i) List2.AddItem("");
  // With an area to cede a choice waits; no map is built for its clicks.
  if (List1.ListCount() > 0)
    StartWaitingCommand(WaitingKind::HexChoice, 0);
  else
    FinishWaitingCommand(WaitingKind::HexChoice);
  // The prompt asks for no more picks than there are areas or slots: five areas give 3 and " Pick
  // Three", none gives 0 and no prompt. The cap also keeps n within kPicks.
  const int n = List1.ListCount() < kPickRows ? List1.ListCount() : kPickRows;
  SetCaption((NationName.InBounds(loser) ? NationName(loser) : std::string()) +
             " controlled areas");
  static const char* const kPicks[] = {"", " Pick One", " Pick Two", " Pick Three"};
  Label1.SetCaption((NationName.InBounds(PeaceNation2) ? NationName(PeaceNation2) : std::string()) +
                    kPicks[n]);
}

// Moves the clicked area into the first free slot. With all three slots taken the click does
// nothing, and a pick must go back before another is made.
void Form21::List1_Click() {
  const int i = List1.ListIndex();
  if (i < 0 || List1.List(i).empty()) return;
  const int to = FirstEmptyRow(List2, kPickRows);
  if (to < 0) return;
  List2.SetList(to, List1.List(i));
  List1.SetList(i, "");
}

void Form21::List2_Click() {
  const int i = List2.ListIndex();
  if (i < 0 || List2.List(i).empty()) return;
  // Each pick left a blank row in List1, so there is room for its return, though perhaps in
  // another row than before.
  const int to = FirstEmptyRow(List1, List1.ListCount());
  if (to < 0) return;
  List1.SetList(to, List2.List(i));
  List2.SetList(i, "");
}

void Form21::Form_Unload() {
  // Picks are handed over only while HexChoosingMode is -1; otherwise closing the window changes
  // no owner.
  if (HexChoosingMode != -1) return;
  for (int i = 0; i < List2.ListCount(); ++i) {
    const std::string text = List2.List(i);
    if (text.empty()) continue;
    // The rows hold only names, so the nation's number is found again by comparing them.
    for (int k = 1; k <= NationCount; ++k)
      if (NationName(k) == text) CedeArea(k, PeaceNation1, PeaceNation2);
  }
  // The wait ends even when fewer areas were picked than the prompt asked for, or none.
  FinishWaitingCommand(WaitingKind::HexChoice);
}

}  // namespace game
