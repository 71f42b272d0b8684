// The purchase window's layout, its opening, the nation and class lists and the unit
// and transport pages.

#include "game/screens/purchase_window.h"

#include <algorithm>

#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/screens/purchase_state.h"
#include "game/screens/screens.h"
#include "game/view/bitmap_resources.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/strings.h"
#include "platform/files/text_input.h"
#include "platform/gdi/blit.h"

namespace game {

namespace ui = platform::ui;
namespace basic = platform::basic;

namespace {

// Lays out the purchase window, fills it for the nation that buys and pages through the types and
// ground transports on offer. Opening the window settles CurNation, rebuilds that nation's
// purchase lists and then shows the page of PurchaseClass; choosing another class or nation drops
// the current choice and goes through the same page loader. PurchaseClass, PurchaseFirstRow and
// TransportFirstRow decide what a page shows, so they must be set before the page is loaded.
// Pictures are painted straight onto the window, not held by the cell labels, so whatever clears
// the window has to paint them again.
constexpr int kCellWidth = 62;
constexpr int kCellHeight = 52;

// Unit cells run left to right in two columns and three rows: cell 3 lies at x = 200 + 88 = 288
// and y = 32 + 72 = 104.
int UnitCellX(int k) { return 200 + 88 * (k % 2); }
int UnitCellY(int k) { return 32 + 72 * (k / 2); }
int TransportCellX(int k) { return 200 + 88 * (k % 2); }
// Transport rows stand 80 apart instead of 72, so cell 3 lies at (288, 368).
int TransportCellY(int k) { return 288 + 80 * (k / 2); }

// A type's name under its cell: one line as wide as the room up to the next column.
constexpr int kNameHeight = 16;
constexpr float kNamePoints = 8.25f;
constexpr float kSmallestNamePoints = 5.25f;  // 7 pixels

// Styling sizes the label to its caption, so automatic sizing is switched off before the fixed
// width is set. ShowName relies on that width when it fits a name.
void PlaceName(ui::Label& label, int x, int y, int width, const char* caption) {
  StyleScreenLabel(label, x, y, caption, kScreenWhite);
  label.SetAutoSize(false);
  label.Move(x, y, width, kNameHeight);
}

// The whole name, in a smaller font where the usual one is too wide for the label.
void ShowName(ui::Label& label, const std::string& name) {
  // The labels are reused from page to page, so the usual size comes back first; otherwise a short
  // name would inherit the small font of a long one shown before it.
  label.SetFontSize(kNamePoints);
  label.SetCaption(basic::RTrim(name));
  label.ShrinkFontToFit(kSmallestNamePoints);
}

}  // namespace

Form5::Form5() : ui::Form("Form5") {
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(List2, Click, List2_Click);
  UI_HANDLE(Label12, Click, Label12_Click);
  UI_HANDLE(Label13, Click, Label13_Click);
  UI_HANDLE(Label11, Click, Label11_Click);
  UI_HANDLE(Label10, Click, Label10_Click);
  UI_HANDLE(Label23, Click, Label23_Click);
  UI_HANDLE(Label24, Click, Label24_Click);
  UI_HANDLE(Label25, Click, Label25_Click);
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE_ARRAY(Label18, Click, Label18_Click);
  UI_HANDLE_ARRAY(Label19, Click, Label19_Click);
  UI_HANDLE_ARRAY(Label28, Click, Label28_Click);
  // Each handler captures the label's address by value, because the loop variable is gone when the
  // event fires. The labels are members, so the addresses hold as long as the window does.
  for (ui::Label* l : {&Label10, &Label11, &Label12, &Label13})
    l->MouseMove.Connect("HoverLabel", [this, l](int, int, float, float) { HoverLabel(*l); });
  for (ui::Label* l : {&Label23, &Label24, &Label25})
    l->MouseMove.Connect("HoverSupplyLabel", [this, l](int, int, float, float) { HoverSupplyLabel(*l); });
}

// Places every control once with sample captions, many of which Form_Load or a later click
// replaces.
void Form5::InitializeComponent() {
  SetCaption("Unit Purchase");
  SetBorderStyle(ui::vbFixedDialog);
  // Control positions below are in pixels, while the window's own Move takes twips, hence the
  // factor kTwipsPerPixel there.
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(720, 520);
  // In the middle of the screen, below the main window's top row: the economy line
  // there stays in sight while purchases are made.
  Move((ui::ScreenPixelWidth() - 720) / 2 * ui::kTwipsPerPixel,
       std::max(0, (ui::ScreenPixelHeight() - 520) / 2) * ui::kTwipsPerPixel);
  SetBackColor(0x1E2A1E);
  StyleScreenLabel(Label17, 16, 16, "Label17", kScreenWhite);
  Label17.SetAutoSize(false);  // a frame of the flag's size, whatever its caption
  Label17.SetBorderStyle(1);
  StyleScreenLabel(Label26, 40, 16, "nName", kScreenGreen);
  List2.Move(24, 48, 161, 56);
  StyleScreenLabel(Label1, 64, 112, "Select Class", kScreenYellow);
  List1.Move(32, 136, 129, 290);
  StyleScreenLabel(Label2(1), 205, 16, "Primary", kScreenGreen);
  StyleScreenLabel(Label2(2), 200, 264, "TRANSPORT", kScreenGreen);
  StyleScreenLabel(Label12, 296, 15, "NEXT", kScreenYellow);
  StyleScreenLabel(Label13, 304, 264, "NEXT", kScreenYellow);
  for (int k = 0; k <= 5; ++k) {
    Label18(k).SetBackStyle(ui::vbTransparent);
    Label18(k).SetCaption(" ");
    Label18(k).Move(UnitCellX(k), UnitCellY(k), kCellWidth, kCellHeight);
    PlaceName(Label14(k), UnitCellX(k), UnitCellY(k) + 56, 86, "UNIT NAME");
  }
  // Each name reaches to the next name on its row, or to the statistics column.
  const int nameX[4] = {200, 288, 200, 296}, nameY[4] = {344, 344, 432, 432}, nameW[4] = {86, 86, 94, 78};
  // The third name is 94 wide and ends at 294, so the fourth starts at 296 and not under its cell
  // at 288. It ends at 296 + 78 = 374, just short of the statistics column at 376.
  for (int k = 0; k <= 3; ++k) {
    Label19(k).SetBackStyle(ui::vbTransparent);
    Label19(k).SetCaption(" ");
    Label19(k).Move(TransportCellX(k), TransportCellY(k), kCellWidth, kCellHeight);
    PlaceName(Label15(k), nameX[k], nameY[k], nameW[k], "TRAN ID");
  }
  // All 18 lines of each column get the same top here; StackColumn spreads them downwards in
  // Form_Load.
  for (int k = 0; k <= 17; ++k) {
    StyleScreenLabel(Label3(k), 376, 16, kStatColumnCaptions[k], kScreenWhite);
    StyleScreenLabel(Label20(k), 376, 264, "Tran Name", kScreenWhite);
  }
  StyleScreenLabel(Label16(0), 536, 40, "Special Attributes", kScreenDarkYellow);
  StyleScreenLabel(Label16(1), 536, 64, "Passenger Type", kScreenDarkYellow);
  StyleScreenLabel(Label16(2), 496, 352, "Rel Date", kScreenDarkYellow);
  StyleScreenLabel(Label27, 496, 376, "R/D date", kScreenGreen);
  StyleScreenLabel(Label29, 496, 400, "R/D message", kScreenGreen);
  StyleScreenLabel(Label5(0), 544, 128, "UNITS SLOTS", kScreenGreen);
  StyleScreenLabel(Label5(1), 536, 144, "Used/LQ allowed", kScreenGreen);
  StyleScreenLabel(Label6, 560, 168, "CORE", kScreenGreen);
  StyleScreenLabel(Label7, 552, 192, "AUXILIARY", kScreenGreen);
  StyleScreenLabel(Label4, 536, 232, "APPROVE/DENIED", kScreenGreen);
  StyleScreenLabel(Label8, 536, 256, "YOUR PRESTIGE", kScreenGreen);
  StyleScreenLabel(Label22, 552, 272, "prestige", kScreenWhite);
  StyleScreenLabel(Label9, 544, 296, "TOTAL COST", kScreenGreen);
  StyleScreenLabel(Label21, 552, 312, "totalcost", kScreenWhite);
  const char* const sizes[3] = {"10 Point Unit", "5 Point Unit", "1 Point Unit"};
  for (int k = 0; k <= 2; ++k) StyleScreenLabel(Label28(k), 64, 432 + 24 * k, sizes[k], kScreenGreen);
  Label28(2).SetToolTipText("Unit starts at One factor. (1/10th Cost)");
  StyleScreenLabel(Label23, 200, 480, "Fuel", kScreenYellow);
  Label23.SetToolTipText("50 fuel points: cost 50");
  StyleScreenLabel(Label24, 240, 480, "Ammo", kScreenYellow);
  Label24.SetToolTipText("25 ammo points: cost 25");
  StyleScreenLabel(Label25, 296, 480, " R/D ", kScreenYellow);
  Label25.SetToolTipText("Weapons Research & Developement: $100");
  StyleScreenLabel(Label10, 562, 448, " PURCHASE ", kScreenYellow);
  StyleScreenLabel(Label11, 568, 480, " CANCEL ", kScreenYellow);
  Command1.SetCaption("Custom");
  Command1.Move(464, 472, 65, 25);
}

// Prepares an opening in a fixed order: empty choices, then the nation, then the lists that depend
// on it, then the page, and last the funds. Moving the nation's choice further down would fill the
// lists for the wrong nation.
void Form5::Form_Load() {
  UpgradePricing = 0;
  // A unit bought in an earlier opening and never put down is dropped and refunded.
  GiveBackWaitingPurchase();
  // Sizing the arrays anew empties them, so no type or transport chosen in an earlier opening can
  // still be bought.
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  ChosenPurchase.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));

  Label28(0).SetFontBold(true);
  LoadPicture("\\graphics\\purchase.gif");
  StackColumn(Label3, Label2(1).Top());
  StackColumn(Label20, Label2(2).Top());
  Label20(0).SetCaption("");
  PurchaseFirstRow = 1;
  TransportFirstRow = 1;

  Label17.SetBorderStyle(0);
  Label17.Move(Label17.Left(), Label17.Top(), 23, 16);
  Label17.SetCaption("");
  Label26.Move(Label17.Left() + Label17.Width() + 2, Label17.Top());

  // A nation outside the table or of another side is given up here; the search below then takes
  // the side's first nation by number.
  if (!NationSide.InBounds(CurNation) || NationSide(CurNation) != CurSide) CurNation = 0;
  Label10.SetCaption("PURCHASE");
  Label10.SetEnabled(true);
  // Slots are counted for this scenario type only. PURCHASE is closed when both pools are full:
  // with core 10/10 and auxiliary 3/5 it stays open.
  if (ScenarioType == 0) {
    CountCoreAuxUnits();
    const int core = CoreUsed.InBounds(CurSide) ? CoreUsed(CurSide) : 0;
    const int aux = AuxUsed.InBounds(CurSide) ? AuxUsed(CurSide) : 0;
    const int maxCore = MaxCoreUnits.InBounds(CurSide) ? MaxCoreUnits(CurSide) : 0;
    const int maxAux = MaxAuxUnits.InBounds(CurSide) ? MaxAuxUnits(CurSide) : 0;
    Label6.SetCaption("Core " + basic::CStr(core) + "/" + basic::CStr(maxCore));
    Label7.SetCaption("Aux " + basic::CStr(aux) + "/" + basic::CStr(maxAux));
    if (core >= maxCore && aux >= maxAux) {
      Label10.SetCaption("No Unit slots available");
      Label10.SetEnabled(false);
    }
  }
  if (CurNation == 0)
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) == CurSide) {
        CurNation = static_cast<int16_t>(n);
        break;
      }
  // The name is shown once the nation is settled, so that it is the nation that buys.
  Label26.SetCaption(NationName.InBounds(CurNation) ? NationName(CurNation) : std::string());
  if (CurNation == 0) {
    // A side without a nation has no funds to spend: nothing can be bought for nation 0.
    Label10.SetEnabled(false);
    // Fuel, ammunition and research are paid from the same funds, so they are closed together with
    // PURCHASE.
    for (ui::Label* l : {&Label23, &Label24, &Label25}) l->SetEnabled(false);
  }

  List2.SetBackColor(static_cast<uint32_t>(ListBackColor));
  List2.SetForeColor(static_cast<uint32_t>(ListForeColor));
  List2.Clear();
  // List2 follows the order of NationSorted, so a list position says nothing about the nation's
  // number. This table translates it: entry 1 belongs to list index 0, and entry 0 stays unused.
  ActiveNationList.Redim(basic::Dim(0, NationCount));
  int items = 0;
  for (int i = 1; i <= NationCount; ++i) {
    const int n = NationSorted.InBounds(i) ? NationSorted(i) : 0;
    if (n >= 1 && n <= NationCount && NationSide(n) == CurSide) {
      List2.AddItem(NationName(n));
      ActiveNationList(++items) = static_cast<int16_t>(n);
    }
  }
  // The classes must be in the list before the last class is checked against its length and
  // selected further down.
  LoadList1();
  List1.SetBackColor(static_cast<uint32_t>(ListBackColor));
  List1.SetForeColor(static_cast<uint32_t>(ListForeColor));

  // Moves the game date on by DaysPerTurn for each research purchase, counting 30 days to a month
  // and dropping a part month. With 5 purchases and 14 days a turn, 70 days make 2 months, so
  // November becomes January of the next year.
  if (ResearchPurchases.InBounds(CurNation) && ResearchPurchases(CurNation) > 0) {
    const int months = basic::CLng(ResearchPurchases(CurNation) * DaysPerTurn) / 30;
    int month = GameMonth, year = GameYear;
    for (int m = 0; m < months; ++m)
      if (++month > 12) {
        month = 1;
        ++year;
      }
    Label27.SetCaption("R/D Date: " + (MonthNames.InBounds(month) ? MonthNames(month) : basic::CStr(month)) + " " +
                       basic::CStr(year));
  }

  // The old lists are emptied, the nation's equipment is loaded and the lists are built from it,
  // in the same order as in List2_Click. This has to be done before LoadPurchasePage, which takes
  // its rows from the purchase lists.
  ClearPurchaseList();
  LoadNationEquipment(0, CurNation);
  BuildPurchaseLists();

  // The window opens on the class used last. A position that the class list doesn't have falls
  // back to the first class.
  PurchaseClass = LastPurchaseClass;
  if (List1.ListCount() > 0) {
    if (PurchaseClass < 0 || PurchaseClass >= List1.ListCount()) PurchaseClass = 0;
    List1.SetListIndex(PurchaseClass);
  }
  LoadPurchasePage();
  DrawPurchaseFlag();

  // Under this rule the three separate budgets are merged into the nation's prestige before the
  // funds are shown. Setting them to zero keeps the next opening from adding them a second time.
  if (PrestigeProduction == 1 && Prestige.InBounds(CurNation) && CurNation > 0) {
    Prestige(CurNation) += AirBudget(CurNation) + NavalBudget(CurNation) + Reserves(CurNation);
    AirBudget(CurNation) = 0;
    NavalBudget(CurNation) = 0;
    Reserves(CurNation) = 0;
  }
  Label8.SetCaption("Your Production");
  Label22.SetCaption(basic::CStr(GetPrestige()));
  for (auto& l : Label20) l.SetVisible(false);
  RefreshPurchaseFunds(GetPrestige());
  Refresh();
}

// The order of the names in the file matters: List1_Click takes the list position as the class
// number. If the file can't be opened the list stays empty, and Form_Load then selects no class.
void Form5::LoadList1() {
  List1.Clear();
  platform::files::TextInput in;
  if (!in.Open("\\data\\classnames.txt")) return;
  try {
    while (!in.Eof()) List1.AddItem(in.ReadItem());
  } catch (const std::exception&) {
    // A malformed end of the file leaves the classes read so far.
  }
}

// The strip holds one flag every 20 pixels, indexed by nation number, so nation 3 is copied from x
// = 60. The flag is painted on the window itself and has to be drawn again after each Cls.
void Form5::DrawPurchaseFlag() {
  if (!FlagStrip2DC) return;
  platform::gdi::BitBlt(hDC(), Label17.Left(), Label17.Top(), 20, 13, *FlagStrip2DC, 20 * CurNation, 0,
                        platform::gdi::SRCCOPY);
}

// Shows six rows from PurchaseFirstRow on. With first row 7 and 9 entries, cells 0 to 2 show rows
// 7 to 9 and the names of the other cells are hidden. A row must lie within both the class's count
// and the names actually built.
void Form5::LoadPurchasePage() {
  Cls();
  DrawPurchaseFlag();
  Label20(0).SetCaption("");
  for (auto& l : Label14) l.SetCaption("");
  BuildClassRows(PurchaseClass, ClassEntries, ClassEntryNames);
  const int count = ClassRowCount(PurchaseClass);
  for (int c = 0; c <= 5; ++c) {
    const int j = PurchaseFirstRow + c;
    if (j <= count && j <= ClassEntryNames.UBound()) {
      DrawCounterCell(*this, Label18(c).Left(), Label18(c).Top(),
                      ClassEntries(EquipmentField::Icon, j));
      ShowName(Label14(c), ClassEntryNames(j));
      Label14(c).SetVisible(true);
    } else {
      Label14(c).SetVisible(false);
    }
  }
  // Six types fit on one page, so NEXT appears from the seventh on.
  Label12.SetVisible(count >= 7);
  // The size is set through the handler of the size labels, so a default takes the same path as a
  // click by the player.
  if (DefaultSizeFor() == 2) Label28_Click(2);
}

// The result is an index into Label28, where 2 is the one-point size. Carriers count as naval here
// only while NavalAirRules is 1.
int Form5::DefaultSizeFor() const {
  const bool naval = PurchaseClass == kClassSubmarine || PurchaseClass == kClassLtCapitalShip ||
                     PurchaseClass == kClassHvCapitalShip || (PurchaseClass == kClassCarrier && NavalAirRules == 1);
  return TurnNumber > 1 && naval ? 2 : 0;
}

// Lists ground transports whatever class is chosen for the unit, four rows from TransportFirstRow
// on, and marks the page as loaded until DropChoice or ClearPurchaseRows takes the mark back.
void Form5::LoadTransportPage() {
  TransportPageLoaded = 1;
  for (auto& l : Label15) l.SetCaption("");
  BuildClassRows(kClassGroundTransport, TransportEntries, TransportEntryNames);
  const int count = ClassRowCount(kClassGroundTransport);
  for (int c = 0; c <= 3; ++c) {
    const int j = TransportFirstRow + c;
    if (j > count || j > TransportEntryNames.UBound()) {
      // Cls isn't called here, since it would wipe the unit pictures too. A cell past the end of
      // the list is therefore redrawn with picture 0, or the transport of the page before would
      // stay in it.
      DrawCounterCell(*this, Label19(c).Left(), Label19(c).Top(), 0);
      Label15(c).SetVisible(false);
    } else {
      DrawCounterCell(*this, Label19(c).Left(), Label19(c).Top(),
                      TransportEntries(EquipmentField::Icon, j));
      ShowName(Label15(c), TransportEntryNames(j));
      Label15(c).SetVisible(true);
    }
  }
  Refresh();
}

// Takes the transport page down again: the mark, the names, the statistics and the painted
// pictures. Clearing the labels alone would leave the pictures standing on the window.
void Form5::ClearPurchaseRows() {
  TransportPageLoaded = 0;
  for (auto& l : Label15) l.SetCaption("");
  for (auto& l : Label20) l.SetVisible(false);
  // The transport pictures give way to the window's background, as the window shows
  // those cells before a transport page is offered.
  for (auto& cell : Label19)
    PaintGround(hDC(), Picture(), BackColor(), cell.Left(), cell.Top(), UnitIconWidth,
                UnitIconHeight);
  Refresh();
}

// The limits are the prices in the tooltips: with funds of 60, fuel (50) and ammunition (25) are
// yellow and research (100) is grey. HoverSupplyLabel reads the colour back to tell what can be
// afforded, so these colours are more than decoration.
void Form5::RefreshPurchaseFunds(int32_t funds) {
  if (SupplyRule == 0 || SupplyRule == 1) {
    Label23.SetVisible(false);
    Label24.SetVisible(false);
  } else if (SupplyRule == 2 || SupplyRule == 3) {
    Label23.SetForeColor(funds >= 50 ? kScreenYellow : kScreenGreyText);
    Label24.SetForeColor(funds >= 25 ? kScreenYellow : kScreenGreyText);
    Label25.SetForeColor(funds >= 100 ? kScreenYellow : kScreenGreyText);
  }
  Label22.SetCaption(basic::CStr(funds));
}

void Form5::SetStatHeadings() {
  for (int k = 0; k <= 17; ++k) Label3(k).SetCaption(kStatColumnTitles[k]);
}

void Form5::DropChoice() {
  ChosenPurchase.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  TransportPageLoaded = 0;
  for (auto& l : Label15) l.SetCaption("");
  for (auto& l : Label16) l.SetCaption("");
  Label4.SetCaption("");
}

// Drops the choice first, then returns both lists to row 1, because a later page of the old class
// may lie past the end of the new one. LastPurchaseClass lets the next opening or a change of
// nation return to this class.
void Form5::List1_Click() {
  DropChoice();
  PurchaseClass = static_cast<int16_t>(List1.ListIndex());
  LastPurchaseClass = PurchaseClass;
  SetStatHeadings();
  PurchaseFirstRow = 1;
  TransportFirstRow = 1;
  LoadPurchasePage();
  Label21.SetCaption("");
  Label20(0).SetCaption("");
  for (auto& l : Label20) l.SetVisible(false);
  Label29.SetCaption(basic::CStr(NationResearchLevel(PurchaseClass, 0)) + " invested in " + List1.List(PurchaseClass));
}

void Form5::List2_Click() {
  const int pos = List2.ListIndex() + 1;
  const int n = ActiveNationList.InBounds(pos) ? ActiveNationList(pos) : 0;
  // Only a nation of the side to move buys for it.
  if (n == CurNation || !NationOfSideToMove(n)) return;
  // With PrestigeProduction 0 the side's funds follow the nation that buys. The nation being left
  // hands over its balance here, before ChooseActingNation, and the chosen one receives it further
  // down: if the first holds 300 and the second 50, they end with 0 and 350.
  if (PrestigeProduction == 0 && Prestige.InBounds(CurNation) && SidePrestige.InBounds(CurSide)) {
    SidePrestige(CurSide) = Prestige(CurNation);
    Prestige(CurNation) = 0;
  }
  PurchaseFirstRow = 1;
  Cls();
  DropChoice();
  for (auto& l : Label20) l.SetVisible(false);
  Label21.SetCaption("");
  // The equipment and the lists below are loaded for CurNation, so the nation has to change before
  // them.
  ChooseActingNation(n);
  ClearPurchaseList();
  LoadNationEquipment(0, CurNation);
  BuildPurchaseLists();
  if (PrestigeProduction == 0 && Prestige.InBounds(CurNation) && SidePrestige.InBounds(CurSide)) {
    // The side's funds join what the chosen nation holds; nothing it held is lost.
    Prestige(CurNation) += SidePrestige(CurSide);
    SidePrestige(CurSide) = 0;
  }
  Label26.SetCaption(NationName(CurNation));
  Label22.SetCaption(basic::CStr(GetPrestige()));
  PurchaseClass = LastPurchaseClass;
  LoadPurchasePage();
  SetStatHeadings();
}

// Turns the page by six rows and starts over past the end: with 9 entries the first row goes 1, 7,
// then 13, which is over 9 and becomes 1.
void Form5::Label12_Click() {
  Cls();
  PurchaseFirstRow = static_cast<int16_t>(PurchaseFirstRow + 6);
  if (PurchaseFirstRow > ClassRowCount(PurchaseClass)) PurchaseFirstRow = 1;
  SetStatHeadings();
  LoadPurchasePage();
}

// Turns by four rows, so with 6 transports the first row goes 1, 5, 1. The window isn't cleared,
// which keeps the unit page in view.
void Form5::Label13_Click() {
  TransportFirstRow = static_cast<int16_t>(TransportFirstRow + 4);
  if (TransportFirstRow > ClassRowCount(kClassGroundTransport)) TransportFirstRow = 1;
  SetStatHeadings();
  LoadTransportPage();
}

void Form5::Label11_Click() { Unload(); }

void Form5::Command1_Click() {
  DialogMode = 14;
  ShowHelpWindow(true);
}

void Form5::HoverLabel(ui::Label& label) { label.SetFontBold(true); }

// A grey label, whose price exceeds the funds, doesn't react to the pointer.
void Form5::HoverSupplyLabel(ui::Label& label) {
  if (label.ForeColor() == kScreenYellow) label.SetFontBold(true);
}

// The pointer has left the labels once it moves over the window itself, so their bold type is
// undone here. Testing FontBold first avoids touching labels on every movement.
void Form5::Form_MouseMove(int, int, float, float) {
  for (ui::Label* l : {&Label10, &Label11, &Label12, &Label13, &Label23, &Label24, &Label25})
    if (l->FontBold()) l->SetFontBold(false);
}

// The window is built on the first call and lives until the program ends, so its variables outlast
// each closing.
Form5& PurchaseWindow() {
  static Form5 window;
  return window;
}

}  // namespace game
