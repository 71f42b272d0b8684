/*
 * Holds the state and helpers behind the choice of units to buy. BuildClassRows copies one class
 * of the EquipAvail list into row tables counted from 1, and the window's click handlers turn a
 * page position into such a row. CandidateStatLines makes the statistics texts from a candidate's
 * values, comparing them with the record in EqpRec, so that record must be read first. The class
 * and row variables are shared globals, and the research notes depend on PurchaseClass as well as
 * CurNation. The remaining functions style labels, paint counters, judge a total against the funds
 * and test which units take or carry transport.
 */
#include "game/screens/purchase_state.h"

#include "game/view/bitmap_resources.h"
#include "game/world/buying.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"
#include "platform/gdi/blit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace game {

namespace basic = platform::basic;
namespace ui = platform::ui;

int16_t PurchaseClass = 0;
int16_t LastPurchaseClass = 0;
// Table row shown in the first line of the page. Rows count from 1, so it starts at 1 and not 0.
int16_t PurchaseFirstRow = 1;
int16_t TransportFirstRow = 1;
basic::Array<int16_t> ClassEntries(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, 0));
basic::Array<std::string> ClassEntryNames(basic::Dim(0, 0));

// Rebuilds both tables for one class, discarding their old content. Row 0 stays unused, so a class
// without entries leaves just that row. If the class stands at list positions 4, 9 and 12, rows 1,
// 2 and 3 hold those positions in the Equipment column.
void BuildClassRows(int unitClass, basic::Array<int16_t>& entries, basic::Array<std::string>& names) {
  // One pass to size the tables, one to fill them: the list is read from memory only.
  int rows = 0;
  for (int i = 1; i <= EquipAvailCount; ++i)
    if (EquipAvail(EquipmentField::Class, i) == unitClass) ++rows;
  entries.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, rows));
  names.Redim(basic::Dim(0, rows));
  int r = 0;
  for (int i = 1; i <= EquipAvailCount; ++i) {
    if (EquipAvail(EquipmentField::Class, i) != unitClass) continue;
    ++r;
    // Stops before the Equipment column, which takes the list position i instead, so that a chosen
    // row leads back to its EquipAvail entry.
    for (int k = 0; k < FieldNumber(PurchaseColumn::Equipment); ++k) entries(k, r) = EquipAvail(k, i);
    entries(FieldNumber(PurchaseColumn::Equipment), r) = static_cast<int16_t>(i);
    names(r) = EquipAvailName(i);
  }
}

// The count is read from ClassPermission for the current nation, not from the row tables, so
// callers also check the tables' bounds. Outside the table it is 0, which makes the click handlers
// refuse every row from 1 up.
int ClassRowCount(int unitClass) {
  return ClassPermission.InBounds(CurNation, unitClass) ? ClassPermission(CurNation, unitClass) : 0;
}

// Field uses the equipment field numbers, except that Label25_Click counts the research bought for
// the class in field 0. A combination outside the table counts as no research.
int NationResearchLevel(int unitClass, int field) {
  return ResearchLevel.InBounds(CurNation, unitClass, field) ? ResearchLevel(CurNation, unitClass, field) : 0;
}

// The ground is painted first, from the window's picture or back colour, so that no part of an
// earlier counter shows around the new one. Icon 0 is valid; a negative one draws nothing.
void DrawCounterCell(ui::Form& window, int x, int y, int icon) {
  if (!UnitIconsDC || UnitIconsPerRow <= 0 || icon < 0) return;
  PaintGround(window.hDC(), window.Picture(), window.BackColor(), x, y, UnitIconWidth,
              UnitIconHeight);
  DrawSheetCounter(window.hDC(), x, y, icon);
}

// Move gives only the position: the size follows from the caption through AutoSize.
void StyleScreenLabel(ui::Label& label, int x, int y, const std::string& caption, uint32_t colour) {
  label.SetBackStyle(ui::vbTransparent);
  label.SetAutoSize(true);
  label.SetForeColor(colour);
  label.SetCaption(caption);
  label.Move(x, y);
}

const char* const kStatColumnCaptions[18] = {
    "UNIT NAME",  "SOFT ATTACK", "HARD ATTACK", "AIR ATTACK",  "NAVAL ATTACK", "GROUND DEF",
    "AIR DEF",    "CLOSE DEF",   "TARGET TYPE", "BOMB LOAD",   "INITIATIVE",   "RANGE",
    "RECON VALUE", "MOVE MODE",  "MOVEMENT",    "MAX FUEL",    "MAX AMMO",     "COST"};
const char* const kStatColumnTitles[18] = {
    "Unit Name",  "Soft Attack", "Hard Attack", "Air Attack",     "Naval Attack", "Ground Def",
    "Air Def",    "Close Def",   "Target Type", "Bombing Factor", "Initiative",   "Range",
    "Recon Value", "Move Mode",  "Movement",    "Max Fuel",       "Max Ammo",     "Cost"};

// Each label starts where the one above ends, so the heights must be final before the call. With
// top 40 and heights 14 and 28, the first three labels stand at 40, 54 and 82.
void StackColumn(ui::ControlArray<ui::Label>& column, int top) {
  column(0).SetTop(top);
  for (int k = 1; k <= column.UBound(); ++k) column(k).SetTop(column(k - 1).Top() + column(k - 1).Height());
}

namespace {

// One statistics line: element indexes the candidate's values, the EqpRec field and the research
// table alike, and opener is the text that starts the research note.
struct StatLine {
  const char* caption;
  int element;
  const char* opener;  // nullptr: the line never carries a research note
};

// Lines 1..17 of a candidate's statistics.
constexpr StatLine kStatLines[18] = {
    {"", 0, nullptr},
    {"Soft Attack: ", FieldNumber(EquipmentField::SoftAttack), "    ("},
    {"Hard Attack: ", FieldNumber(EquipmentField::HardAttack), "   ("},
    {"Air Attack: ", FieldNumber(EquipmentField::AirAttack), "     ("},
    {"Naval Attack: ", FieldNumber(EquipmentField::NavalAttack), "  ("},
    {"Ground Def: ", FieldNumber(EquipmentField::GroundDefence), "    ("},
    {"Air Def: ", FieldNumber(EquipmentField::AirDefence), "    ("},
    {"Close Def: ", FieldNumber(EquipmentField::CloseDefence), "    ("},
    {"Target Type: ", FieldNumber(EquipmentField::TargetType), nullptr},
    {"Bombing Value: ", FieldNumber(EquipmentField::BombLoad), "    ("},
    {"Initiative: ", FieldNumber(EquipmentField::Initiative), "    ("},
    {"Weapon Range: ", FieldNumber(EquipmentField::WeaponRange), "    ("},
    {"Recon Value: ", FieldNumber(EquipmentField::SpottingRange), "    ("},
    {"Move Mode: ", FieldNumber(EquipmentField::MoveMode), nullptr},
    {"Movement: ", FieldNumber(EquipmentField::MoveRate), "    ("},
    {"Max Fuel: ", FieldNumber(EquipmentField::MaxFuel), "    ("},
    {"Max Ammo: ", FieldNumber(EquipmentField::MaxAmmo), "    ("},
    {"Cost: ", FieldNumber(EquipmentField::Cost), "    -("},
};

// These are positions in kStatLines and must change with it, because CandidateStatLines picks its
// special cases by line number.
constexpr int kTargetTypeLine = 8;
constexpr int kBombingLine = 9;
constexpr int kMoveModeLine = 13;
constexpr int kMaxAmmoLine = 16;
constexpr int kCostLine = 17;


}  // namespace

std::string TargetTypeName(int code) {
  switch (code) {
    case kTargetSoft: return "Soft";
    case kTargetHard: return "Hard";
    case kTargetAir: return "Air";
    case kTargetNaval: return "Naval";
    default: return "";
  }
}

std::array<std::string, 18> CandidateStatLines(const std::array<int, 32>& values, StatStyle style) {
  std::array<std::string, 18> lines;
  const bool notes = style != StatStyle::Transport;
  for (int n = 1; n <= 17; ++n) {
    const StatLine& line = kStatLines[n];
    const int k = line.element;
    const int v = values[static_cast<size_t>(k)];
    std::string text = line.caption;
    if (n == kTargetTypeLine) {
      text += TargetTypeName(v);
    } else if (n == kMoveModeLine) {
      text += MoveModeNames.InBounds(v) ? MoveModeNames(v) : basic::CStr(v);
    } else if (n == kBombingLine && style == StatStyle::Purchase && EqpRec(EquipmentField::Class) == kClassCarrier) {
      // A carrier's line is replaced as a whole, caption included, so it carries no research note.
      text = "Air Capacity: " + basic::Str(static_cast<int>(EqpRec(EquipmentField::CarrierCapacity)));
    } else if (n == kCostLine) {
      text += basic::Str(v);
      // The cost note runs the other way from the rest, record minus value, because research
      // lowers the price: 100 in the record and 90 for the candidate give a note of 10.
      const int own = EqpRec(EquipmentField::Cost);
      const bool researched = notes && NationResearchLevel(PurchaseClass, k) != 0;
      // The purchase window notes only a real saving; the upgrade window every research.
      if (researched && (style == StatStyle::Upgrade || v < own)) text += line.opener + basic::Str(own - v) + ")";
    } else {
      text += basic::Str(v);
      const int level = NationResearchLevel(PurchaseClass, k);
      if (notes && level != 0) {
        // The ammunition line of the purchase window notes the research level itself; the other
        // lines, and the upgrade window, note the difference from the record.
        if (n == kMaxAmmoLine && style == StatStyle::Purchase)
          text += line.opener + basic::CStr(level) + ")";
        else
          text += line.opener + basic::Str(v - EqpRec(k)) + ")";
      }
    }
    lines[static_cast<size_t>(n)] = text;
  }
  return lines;
}

// A total equal to the funds is approved. The grey only shows the result: Label10_Click compares
// the funds again before it buys.
void ShowVerdict(ui::Label& verdict, ui::Label& action, int total, int32_t funds) {
  if (total <= funds) {
    verdict.SetCaption("APPROVED");
    action.SetForeColor(kScreenYellow);
  } else {
    verdict.SetCaption("DENIED");
    action.SetForeColor(kScreenDarkGrey);
  }
}

// Types 2 and 3 take a transport whatever their move mode, type 1 only when towed, and type 0
// never.
bool ChosenTypeTakesTransport() {
  const int passenger = ChosenPurchase(EquipmentField::PassengerType);
  return passenger == 2 || passenger == 3 || (passenger == 1 && ChosenPurchase(EquipmentField::MoveMode) == kMoveModeTowed);
}

// IsUnit comes first so that UnitData is not read for an invalid number. A ground transport counts
// only when it moves by rail.
bool CarriesPassengers(int unit) {
  if (!IsUnit(unit)) return false;
  const int cls = UnitData(unit, UnitField::Class);
  return cls == kClassAirTransport || cls == kClassNavalTransport ||
         (cls == kClassGroundTransport && UnitData(unit, UnitField::MoveMode) == kMoveModeRail);
}

}  // namespace game
