// The upgrade window's layout, its opening with the unit's panel, and the pages of
// primary and transport candidates.

#include "game/screens/upgrade_window.h"

#include "game/commands/orders.h"
#include "game/commands/waiting_command.h"
#include "game/screens/purchase_state.h"
#include "game/screens/screens.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"

namespace game {

namespace ui = platform::ui;
namespace basic = platform::basic;

namespace {

// Slots and pictures are transparent labels of this size. The icons are painted on the form
// beneath them by DrawCounterCell at the label's corner, so moving a label moves its picture too.
constexpr int kCellWidth = 62;
constexpr int kCellHeight = 52;

const char* const kTransportCaptions[9] = {"Tran Name", "Tran SA", "Tran HA", "Tran AA", "Tran NA",
                                           "Tran GD",   "Tran AD", "Tran CD", "Tran TT"};

// The unit fields shown in rows 1..16 of the unit's panel (row 8, the target type, and
// row 13, the move mode, are shown by name).
constexpr UnitField kPanelFields[17] = {
    UnitField::Class,        UnitField::SoftAttack,    UnitField::HardAttack,  UnitField::AirAttack,
    UnitField::NavalAttack,  UnitField::GroundDefence, UnitField::AirDefence,  UnitField::CloseDefence,
    UnitField::TargetType,   UnitField::BombLoad,      UnitField::Initiative,  UnitField::WeaponRange,
    UnitField::SpottingRange, UnitField::MoveMode,     UnitField::MoveRate,    UnitField::MaxFuel,
    UnitField::MaxAmmo};

}  // namespace

Upgrade::Upgrade() : ui::Form("Upgrade") {
  UI_HANDLE(Label12, Click, Label12_Click);
  UI_HANDLE(Label13, Click, Label13_Click);
  UI_HANDLE(Label10, Click, Label10_Click);
  UI_HANDLE(Label11, Click, Label11_Click);
  UI_HANDLE_ARRAY(Label1, MouseDown, Label1_MouseDown);
  UI_HANDLE_ARRAY(Label1, MouseMove, Label1_MouseMove);
  UI_HANDLE_ARRAY(Label18, Click, Label18_Click);
  UI_HANDLE_ARRAY(Label19, Click, Label19_Click);
  // A label only turns its own text bold when the pointer enters it. Form_MouseMove takes the bold
  // away once the pointer is back over the form.
  for (ui::Label* l : {&Label10, &Label11, &Label12, &Label13})
    l->MouseMove.Connect("Label_MouseMove", [l](int, int, float, float) { l->SetFontBold(true); });
}

void Upgrade::InitializeComponent() {
  SetCaption("Upgrade");
  SetBorderStyle(ui::vbFixedDialog);
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(720, 521);
  SetBackColor(0x1E2A1E);
  StyleScreenLabel(Label2(1), 24, 16, "PRIMARY", kScreenGreen);
  StyleScreenLabel(Label2(2), 16, 264, "TRANSPORT", kScreenGreen);
  StyleScreenLabel(Label12, 120, 16, "NEXT", kScreenYellow);
  StyleScreenLabel(Label13, 120, 264, "NEXT", kScreenYellow);
  for (int k = 0; k <= 5; ++k) {
    // Two columns 88 pixels apart and three rows 72 apart, filled row by row: slot 3 is column 1,
    // row 1, so it lies at x 112, y 104, with its name at y 160.
    const int x = 24 + 88 * (k % 2), y = 32 + 72 * (k / 2);
    Label18(k).SetBackStyle(ui::vbTransparent);
    Label18(k).SetCaption(" ");
    Label18(k).Move(x, y, kCellWidth, kCellHeight);
    StyleScreenLabel(Label14(k), x, y + 56, "UNIT NAME", kScreenWhite);
  }
  const int nameX[4] = {32, 112, 24, 120}, nameY[4] = {336, 336, 416, 416};
  for (int k = 0; k <= 3; ++k) {
    Label19(k).SetBackStyle(ui::vbTransparent);
    Label19(k).SetCaption(" ");
    Label19(k).Move(24 + 88 * (k % 2), 280 + 80 * (k / 2), kCellWidth, kCellHeight);
    StyleScreenLabel(Label15(k), nameX[k], nameY[k], "TRAN ID", kScreenWhite);
  }
  // The lines of each column start at one common point. Form_Load spreads Label3 and Label20 with
  // StackColumn and then copies Label3's tops to Label23, so the positions given here are not the
  // final ones.
  for (int k = 0; k <= 17; ++k) {
    StyleScreenLabel(Label3(k), 200, 16, kStatColumnCaptions[k], kScreenWhite);
    StyleScreenLabel(Label20(k), 200, 264, k < 9 ? kTransportCaptions[k] : "Tran Name", kScreenWhite);
  }
  for (int k = 0; k <= 16; ++k) StyleScreenLabel(Label23(k), 368, 16, "ORIGINAL UNIT", kScreenGreen);
  StyleScreenLabel(Label4, 536, 40, "APPROVE/DENIED", kScreenGreen);
  StyleScreenLabel(Label5, 536, 88, "UNIT SLOTS FREE", kScreenDarkGreen);
  StyleScreenLabel(Label6, 536, 112, "CORE", kScreenDarkGreen);
  StyleScreenLabel(Label7, 536, 136, "AUXILIARY", kScreenDarkGreen);
  StyleScreenLabel(Label8, 536, 160, "PRESTIGE", kScreenDarkGreen);
  StyleScreenLabel(Label22, 632, 160, "prestige", kScreenWhite);
  StyleScreenLabel(Label9, 536, 184, "TOTAL COST", kScreenDarkGreen);
  StyleScreenLabel(Label21, 632, 184, "totalcost", kScreenWhite);
  for (ui::Label* l : {&Label22, &Label21}) l->SetFontSize(9.75f);
  StyleScreenLabel(Label16, 536, 208, "ORIGINAL UNIT", kScreenGreen);
  Label16.SetFontSize(9.75f);
  const char* const panel[5] = {"Unit Name", "Primary type", "cost", "Trans type", "cost"};
  const int panelY[5] = {232, 304, 320, 408, 424};
  for (int k = 0; k <= 4; ++k) StyleScreenLabel(Label17(k), 536, panelY[k], panel[k], kScreenWhite);
  Label1(0).SetBackStyle(ui::vbTransparent);
  Label1(0).SetCaption(" unit");
  Label1(0).Move(536, 248, kCellWidth, kCellHeight);
  Label1(1).SetBackStyle(ui::vbTransparent);
  Label1(1).SetCaption("transport");
  Label1(1).Move(536, 352, kCellWidth, kCellHeight);
  for (auto& l : Label1) l.SetForeColor(kScreenWhite);
  StyleScreenLabel(Label10, 528, 448, "UPGRADE", kScreenGreyText);
  StyleScreenLabel(Label11, 536, 480, "CANCEL", kScreenYellow);
  for (ui::Label* l : {&Label10, &Label11}) l->SetFontSize(9.75f);
}

// Prepares the window for CurUnit: drops earlier choices, dismounts the unit, copies its present
// equipment into the choice arrays, then loads the nation's lists and shows the first pages.
// Without a unit it stops early with unit_ at 0, which the click handlers test before they act.
void Upgrade::Form_Load() {
  LoadPicture("\\graphics\\720x520.gif");
  // The window is one static object, so its members outlive an opening. They are reset before the
  // test for a unit, so that even an opening without one keeps no earlier choice.
  ChosenEntry = -1;
  ChosenTransportEntry = -1;
  chosenTransportRow_ = 0;
  chosenTransportEquipment_ = 0;
  transportListBuilt_ = false;
  // Candidate rows count from 1, so an array with row 0 alone means no candidates. It stays so
  // until BuildTransportUpgradeList fills it.
  TransportEntries.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, 0));
  TransportEntryNames.Redim(basic::Dim(0, 0));
  // Only a unit a person may re-equip now is shown for an upgrade: the window is never
  // one for another side's unit, nor open outside a person's phase.
  unit_ = CurrentUnitMayBeReequipped() ? CurUnit : 0;
  const int u = unit_;
  if (u == 0) return;  // no unit to upgrade: the window shows its stored texts only
  // While a unit rides, its own values lie in the transport record and the vehicle's in the unit
  // record. It dismounts before the copies below are made, or the two sets would be taken for each
  // other.
  if (UnitData(u, UnitField::Mounted) == 1) {
    int16_t unit = static_cast<int16_t>(u);
    MountDismount(unit);
  }
  ChosenPurchase.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  // The choice starts as what the unit has now. Field k of an equipment record lies at k +
  // kEquipmentCopyOffset in the unit's record but at plain k in its transport's, hence the two
  // different indexes.
  ChosenPurchase(PurchaseColumn::TransportEquipment) = UnitData(u, UnitField::OrganicTransport);
  for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k) {
    ChosenPurchase(k) = UnitData(u, k + kEquipmentCopyOffset);
    ChosenTransport(k) = UnitTransport(u, k);
  }
  Label4.SetCaption("APPROVED/DENIED");
  Label17(0).SetCaption(ReadUnitName(u));
  // If the unit is still mounted here, its own class is the one in the transport record. This
  // class decides which rows BuildUpgradeList offers.
  PurchaseClass = UnitData(u, UnitField::Mounted) == 0 ? UnitData(u, UnitField::Class) : UnitTransport(u, TransportField::Class);
  if (UnitData(u, UnitField::OrganicTransport) >= 0) {
    std::string name;
    ReadEquipmentName(UnitData(u, UnitField::Equipment), name);
    Label17(1).SetCaption(name);
    Label17(2).SetCaption("cost: " + basic::Str(static_cast<int>(UnitData(u, UnitField::Cost))));
    if (CarriesPassengers(u)) {
      // Field 30 of a transport names the unit it carries, not a type.
      Label17(3).SetCaption("");
      Label17(4).SetCaption("");
    } else {
      ReadEquipmentName(UnitData(u, UnitField::OrganicTransport), name);
      Label17(3).SetCaption(name);
      Label17(4).SetCaption("cost: " + basic::Str(static_cast<int>(UnitTransport(u, TransportField::Cost))));
    }
  }
  StackColumn(Label3, Label2(1).Top());
  StackColumn(Label20, Label2(2).Top());
  Label20(0).SetCaption("");
  // The unit's own values stand level with the candidate's, line for line. This must follow the
  // StackColumn call for Label3, whose tops it copies.
  for (int k = 0; k <= 16; ++k) Label23(k).SetTop(Label3(k).Top());
  for (auto& l : Label20) l.SetVisible(false);
  PurchaseFirstRow = 1;
  TransportFirstRow = 1;
  PrimaryCost = 0;
  TransportCost = 0;
  // The unit's nation acts for the upgrade: one of the side to move, as the unit is.
  ChooseActingNation(UnitData(u, UnitField::Nation));
  // The funds are named as the game's builds name them; nothing is chosen yet, so the
  // total is 0.
  Label8.SetCaption(PrestigeProduction == 0 ? "PRESTIGE" : "PRODUCTION");
  Label22.SetCaption(basic::Str(GetPrestige()));
  Label21.SetCaption(basic::Str(0));
  // The order matters: the nation's equipment is loaded for CurNation, so ChooseActingNation comes
  // first, and the page of candidates is built last, from PurchaseClass and PurchaseFirstRow set
  // above.
  ClearPurchaseList();
  LoadNationEquipment(0, CurNation);
  BuildPurchaseLists();
  BuildUpgradeList();
  ShowOriginalUnit();
  const int mode = UnitData(u, UnitField::MoveMode);
  // Only units on foot or towed get transport candidates at once. For another unit the list is
  // built when Label18_Click picks a type that takes a transport, or when NEXT is clicked for
  // transports.
  if ((mode == kMoveModeLeg || mode == kMoveModeTowed) && !CarriesPassengers(u)) BuildTransportUpgradeList();
  if (UnitData(u, UnitField::OrganicTransport) == 0 || CarriesPassengers(u)) Label1(1).SetVisible(false);
  Refresh();
}

// Shows one page of six candidates, slot s holding row PurchaseFirstRow + s; Label18_Click uses
// the same sum to find the row again. With 9 rows and a first row of 7, slots 0 to 2 show rows 7
// to 9 and the other names are hidden.
void Upgrade::BuildUpgradeList() {
  for (auto& l : Label14) l.SetCaption("");
  BuildClassRows(PurchaseClass, ClassEntries, ClassEntryNames);
  const int count = ClassRowCount(PurchaseClass);
  for (int s = 0; s <= 5; ++s) {
    const int j = PurchaseFirstRow + s;
    if (j <= count && j <= ClassEntryNames.UBound()) {
      DrawCounterCell(*this, Label18(s).Left(), Label18(s).Top(),
                      ClassEntries(EquipmentField::Icon, j));
      Label14(s).SetCaption(basic::Left(ClassEntryNames(j), 12));
      Label14(s).SetVisible(true);
    } else {
      // Only the name is hidden. The slot above it still takes clicks, and Label18_Click turns
      // away a row past the end of the list.
      Label14(s).SetVisible(false);
    }
  }
  Refresh();
  // A page holds six rows, so NEXT is needed from the seventh on.
  Label12.SetVisible(count >= 7);
}

void Upgrade::BuildTransportUpgradeList() {
  for (auto& l : Label15) l.SetCaption("");
  BuildClassRows(kClassGroundTransport, TransportEntries, TransportEntryNames);
  // Label19_Click ignores clicks until this is set, because before that there are no rows behind
  // the transport slots.
  transportListBuilt_ = true;
  const int count = ClassRowCount(kClassGroundTransport);
  for (int s = 0; s <= 3; ++s) {
    const int j = TransportFirstRow + s;
    if (j <= count && j <= TransportEntryNames.UBound()) {
      DrawCounterCell(*this, Label19(s).Left(), Label19(s).Top(),
                      TransportEntries(EquipmentField::Icon, j));
      Label15(s).SetCaption(TransportEntryNames(j));
      Label15(s).SetVisible(true);
    } else {
      Label15(s).SetVisible(false);
    }
  }
  Refresh();
}

// Paints the unit's and its transport's icons on the form itself. Cls wipes them, so a handler
// that clears the form has to come through here again.
void Upgrade::DrawUnitPictures() {
  const int u = unit_;
  if (u == 0) return;
  DrawCounterCell(*this, Label1(0).Left(), Label1(0).Top(), UnitData(u, UnitField::Icon));
  if (UnitData(u, UnitField::OrganicTransport) > 0 && !CarriesPassengers(u))
    DrawCounterCell(*this, Label1(1).Left(), Label1(1).Top(),
                    UnitTransport(u, TransportField::Icon));
}

void Upgrade::ShowOriginalUnit() {
  const int u = unit_;
  if (u == 0) return;
  DrawUnitPictures();
  Label23(0).SetCaption(ReadUnitName(u));
  for (int row = 1; row <= 16; ++row) {
    const int v = UnitData(u, kPanelFields[row]);
    if (row == 8) {
      // Another code leaves the row as it was.
      if (!TargetTypeName(v).empty()) Label23(row).SetCaption(TargetTypeName(v));
    } else if (row == 13) {
      Label23(row).SetCaption(MoveModeNames.InBounds(v) ? MoveModeNames(v) : basic::CStr(v));
    } else {
      Label23(row).SetCaption(basic::CStr(v));
    }
  }
  Refresh();
}

// Label3 shows either these titles or the statistics of the chosen type. Putting the titles back
// changes captions only; the choice and its price stay.
void Upgrade::SetUpgradeColumnTitles() {
  for (int k = 0; k <= 17; ++k) Label3(k).SetCaption(kStatColumnTitles[k]);
}

void Upgrade::Label12_Click() {
  Cls();
  // Pages move by six and wrap to the start: with 8 rows the first row goes 1, 7, then 13, which
  // is past 8 and becomes 1. ChosenEntry is a row of the whole list, not a slot, so turning the
  // page does not shift it.
  PurchaseFirstRow = static_cast<int16_t>(PurchaseFirstRow + 6);
  if (PurchaseFirstRow > ClassRowCount(PurchaseClass)) PurchaseFirstRow = 1;
  SetUpgradeColumnTitles();
  BuildUpgradeList();
  if (unit_ == 0 || UnitData(unit_, UnitField::OrganicTransport) == 0) Label1(1).SetVisible(false);
  DrawUnitPictures();
  Refresh();
}

void Upgrade::Label13_Click() {
  // A transport of units carries no organic transport of its own: no candidates.
  if (unit_ == 0 || CarriesPassengers(unit_)) return;
  // Pages of four, wrapping likewise: with 9 rows the first row goes 1, 5, 9, then 13 becomes 1.
  TransportFirstRow = static_cast<int16_t>(TransportFirstRow + 4);
  if (TransportFirstRow > ClassRowCount(kClassGroundTransport)) TransportFirstRow = 1;
  // Cls removes every icon painted on the form, so primary candidates, transport candidates and
  // the unit's own pictures are all drawn again below.
  Cls();
  BuildUpgradeList();
  BuildTransportUpgradeList();
  ShowOriginalUnit();
}

void Upgrade::Label1_MouseDown(int, int, int, float, float) {
  // The unit's pictures list its own class again and drop the choices made so far, so
  // that nothing chosen from another list can be installed without its price.
  if (unit_ == 0) return;
  PurchaseClass = UnitData(unit_, UnitField::Class);
  ChosenEntry = -1;
  ChosenTransportEntry = -1;
  chosenTransportRow_ = 0;
  chosenTransportEquipment_ = 0;
  PrimaryCost = 0;
  TransportCost = 0;
  SetUpgradeColumnTitles();
  BuildUpgradeList();
  // Label10_Click reads the price from this caption, so it has to go together with the choices it
  // was worked out for.
  Label21.SetCaption("");
  for (int k = 1; k <= 17; ++k) Label20(k).SetVisible(false);
}

void Upgrade::Label1_MouseMove(int Index, int, int, float, float) { Label1(Index).SetFontBold(true); }

void Upgrade::Form_MouseMove(int, int, float, float) {
  for (ui::Label* l : {&Label10, &Label11, &Label12, &Label13})
    if (l->FontBold()) l->SetFontBold(false);
}

Upgrade& UpgradeWindow() {
  // Built at the first call and kept until the program ends; Form_Load, not the constructor, gives
  // each opening its fresh state.
  static Upgrade window;
  return window;
}

}  // namespace game
