// The purchase window's choice of a unit type and of its transport, with the statistics,
// attributes, total and verdict shown for them.

#include <algorithm>

#include "game/combat/attack.h"
#include "game/screens/purchase_state.h"
#include "game/screens/purchase_window.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"

namespace game {

namespace basic = platform::basic;

namespace {

// Copies the chosen type into the form CandidateStatLines takes, indexed by field number. Slots
// after Last stay 0, and Last must stay below 32.
std::array<int, 32> ChosenValues() {
  std::array<int, 32> v{};
  for (int k = 0; k <= FieldNumber(PurchaseColumn::Last); ++k) v[static_cast<size_t>(k)] = ChosenPurchase(k);
  return v;
}

std::array<int, 32> RowValues(const basic::Array<int16_t>& entries, int row) {
  std::array<int, 32> v{};
  for (int k = 0; k <= FieldNumber(PurchaseColumn::Last); ++k) v[static_cast<size_t>(k)] = entries(k, row);
  return v;
}

// The release line's price factor: 1.9 in the month of release, a tenth less each month
// after, never below 0.9.
float ReleaseFactor() {
  // The age is in whole months: released in March 1941 and seen in August 1941 it is 5, so the
  // factor is 1.9 - 0.5 = 1.4. From the tenth month it stays at 0.9, and a release still to come
  // gives 1.9. EqpRec must already hold the type.
  const int age = (GameYear - EqpRec(EquipmentField::FirstYear)) * 12 + (GameMonth - EqpRec(EquipmentField::FirstMonth));
  double factor = 1.9 - age / 10.0;
  factor = std::clamp(factor, 0.9, 1.9);
  return static_cast<float>(factor);
}

// Overwrites both engineer fields of row 0 of UnitData, so nothing may be kept there. A type
// passing the first two tests gives "Const/Combat Eng".
std::string EngineerAttributes(int engineerValue, int engineerAbility) {
  // The engineer tests read a unit record; the scratch row serves as one.
  if (!UnitData.InBounds(0, UnitField::EngineerAbility)) return "";
  UnitData(0, UnitField::EngineerValue) = static_cast<int16_t>(engineerValue);
  UnitData(0, UnitField::EngineerAbility) = static_cast<int16_t>(engineerAbility);
  std::string text;
  auto add = [&](const char* what) { text += (text.empty() ? "" : "/") + std::string(what); };
  if (IsEngineer(0) == 1) add("Const");
  if (IsCombatEng(0) == 1) add("Combat Eng");
  if (IsBridgingEng(0) == 1) add("Bridging Eng");
  return text;
}

}  // namespace

// Chooses the type in the clicked row: drops the old transport, selects the entry, reads its
// equipment record, then fills the texts from both. The record must be read before the statistics,
// the release factor and the engineer text, which all use EqpRec.
void Form5::Label18_Click(int Index) {
  // Index is the place on the visible page; with PurchaseFirstRow at 18, index 2 means row 20. The
  // name table is checked too, because the row count comes from ClassPermission and not from the
  // table.
  const int row = PurchaseFirstRow + Index;
  if (row > ClassRowCount(PurchaseClass) || row > ClassEntryNames.UBound()) return;
  for (auto& l : Label28) l.SetFontBold(false);
  const int size = DefaultSizeFor();
  Label28_Click(size);

  ChosenPurchase(PurchaseColumn::TransportEquipment) = 0;
  for (auto& l : Label20) {
    l.SetCaption("");
    l.SetVisible(false);
  }
  ClearPurchaseRows();

  // This column holds the position in the EquipAvail list, as BuildClassRows stores it, and not an
  // equipment number.
  const int entry = ClassEntries(PurchaseColumn::Equipment, row);
  SelectPurchaseType(entry);
  ReadEquipmentRecord(ChosenPurchase(PurchaseColumn::Equipment));
  Label3(0).SetCaption(EquipAvailName(entry) + "( " + basic::CStr(static_cast<int>(ChosenPurchase(PurchaseColumn::Equipment))) + ")");
  const auto lines = CandidateStatLines(ChosenValues(), StatStyle::Purchase);
  for (int n = 1; n <= 17; ++n) Label3(n).SetCaption(lines[static_cast<size_t>(n)]);

  const int month = ChosenPurchase(EquipmentField::FirstMonth);
  Label16(2).SetCaption((MonthNames.InBounds(month) ? MonthNames(month) : std::string()) +
                        basic::Str(static_cast<int>(ChosenPurchase(EquipmentField::FirstYear))) + " - " +
                        basic::Str(static_cast<int>(ChosenPurchase(EquipmentField::LastYear))) + " RF" +
                        basic::Str(ReleaseFactor()));
  switch (ChosenPurchase(EquipmentField::PassengerType)) {
    case 0: Label16(1).SetCaption("-"); break;
    case 1: Label16(1).SetCaption("Naval"); break;
    case 2: Label16(1).SetCaption("Air/Nav"); break;
    case 3: Label16(1).SetCaption("Airborne"); break;
    default: break;
  }
  Label16(0).SetCaption(EngineerAttributes(EqpRec(EquipmentField::EngineerValue), EqpRec(EquipmentField::EngineerAbility)));

  if (ChosenTypeTakesTransport()) LoadTransportPage();

  Label21.SetCaption(basic::Str(static_cast<int>(ChosenPurchase(EquipmentField::Cost))));
  // The first Label28_Click ran before SelectPurchaseType, so size 2 is priced again for the new
  // type. Otherwise the total is the Cost field set just above.
  if (size == 2) Label28_Click(2);
  ShowVerdict(Label4, Label10, static_cast<int>(basic::Val(Label21.Caption())), GetPrestige());
}

// Works as a switch: a click on the transport already shown removes it, and a click on another row
// replaces it. Either way the size returns to label 0.
void Form5::Label19_Click(int Index) {
  const int row = TransportFirstRow + Index;
  if (TransportPageLoaded != 1 || row > ClassRowCount(kClassGroundTransport) || row > TransportEntryNames.UBound()) return;
  Label28(0).SetFontBold(true);
  Label28(1).SetFontBold(false);
  Label28(2).SetFontBold(false);
  // ChosenTransportRow keeps its value after a removal, so the row alone cannot tell whether a
  // transport is chosen. The visibility test lets a third click on the same row choose it again.
  if (Label20(0).Visible() && row == ChosenTransportRow) {
    ChosenPurchase(PurchaseColumn::TransportEquipment) = 0;
    for (auto& l : Label20) {
      l.SetCaption("");
      l.SetVisible(false);
    }
    Label21.SetCaption(basic::Str(static_cast<int>(ChosenPurchase(EquipmentField::Cost))));
  } else {
    for (auto& l : Label20) l.SetVisible(true);
    Label20(0).SetCaption(TransportEntryNames(row));
    const auto lines = CandidateStatLines(RowValues(TransportEntries, row), StatStyle::Transport);
    for (int n = 1; n <= 17; ++n) Label20(n).SetCaption(lines[static_cast<size_t>(n)]);
    SelectPurchaseTransport(TransportEntries(PurchaseColumn::Equipment, row));
    // The total covers both parts: a transport of 12 with a unit of 30 shows 42.
    Label21.SetCaption(basic::Str(TransportEntries(EquipmentField::Cost, row) + ChosenPurchase(EquipmentField::Cost)));
  }
  ChosenTransportRow = static_cast<int16_t>(row);
  // The verdict is taken from the number on the label, so it always matches the total on screen.
  ShowVerdict(Label4, Label10, static_cast<int>(basic::Val(Label21.Caption())), GetPrestige());
}

}  // namespace game
