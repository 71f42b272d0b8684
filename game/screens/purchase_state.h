#pragma once
// State that the purchase and upgrade windows share and keep while the game runs, and
// the helpers both windows draw and price their candidates with.

#include <array>
#include <cstdint>
#include <string>

#include "platform/basic/array.h"
#include "platform/gdi/surface.h"

#include "platform/ui/control_array.h"

namespace platform::ui {
class Form;
class Label;
}

namespace game {

// The class whose purchase-list entries the unit page lists (class list position).
extern int16_t PurchaseClass;
// The class last chosen in the purchase window's class list (0 when the game starts).
extern int16_t LastPurchaseClass;
// Row of ClassEntries shown in the first unit cell (1, 7, 13, ...).
extern int16_t PurchaseFirstRow;
// Row of a window's transport entries shown in the first transport cell (1, 5, 9, ...).
extern int16_t TransportFirstRow;
// (element 0..31, row 0..n): the purchase-list entries of PurchaseClass in list order,
// rows from 1 (row 0 stays empty); elements 0..30 as the entry holds them, element 31
// the entry's index in EquipAvail.
extern platform::basic::Array<int16_t> ClassEntries;
extern platform::basic::Array<std::string> ClassEntryNames;

// Fills rows 1.. of entries and names with the purchase-list entries of a class.
void BuildClassRows(int unitClass, platform::basic::Array<int16_t>& entries,
                    platform::basic::Array<std::string>& names);
// ClassPermission(CurNation, class): how many rows a list of the class holds (0 when
// the nation or class lies outside the table).
int ClassRowCount(int unitClass);
// The research level of CurNation for a class and field (0 outside the table).
int NationResearchLevel(int unitClass, int field);

// Draws counter picture `icon` of the unit icon sheet into the window with its top-left
// corner at (x, y): the cell first gets the window's ground again, then the counter
// goes over it through its mask, so it stands on the window as it stands on the map.
// Nothing when the sheet is missing.
void DrawCounterCell(platform::ui::Form& window, int x, int y, int icon);

// The colours of the force screens' texts.
inline constexpr uint32_t kScreenGreen = 0x00FF00;
inline constexpr uint32_t kScreenDarkGreen = 0x00C000;
inline constexpr uint32_t kScreenYellow = 0x00FFFF;
inline constexpr uint32_t kScreenDarkYellow = 0x00C0C0;
inline constexpr uint32_t kScreenWhite = 0xFFFFFF;
inline constexpr uint32_t kScreenDarkGrey = 0x404040;
inline constexpr uint32_t kScreenGreyText = 0x808080;

// A transparent label with its caption sized to it, in the given colour.
void StyleScreenLabel(platform::ui::Label& label, int x, int y, const std::string& caption,
                      uint32_t colour);

// The statistics column's stored captions and the titles both windows write into it.
extern const char* const kStatColumnCaptions[18];
extern const char* const kStatColumnTitles[18];
// Stacks a column of labels from a top: each element directly below the one before.
void StackColumn(platform::ui::ControlArray<platform::ui::Label>& column, int top);

// "Soft", "Hard", "Air" or "Naval" for a target type, "" for another code.
std::string TargetTypeName(int code);

// The three ways a candidate's statistics are written: a type in the purchase window,
// a type in the upgrade window, and a transport in either window (no research notes).
enum class StatStyle { Purchase, Upgrade, Transport };

// Lines 1..17 of the statistics of one candidate: values[k] is element k of its entry
// (equipment field k as listed). Research notes compare with EqpRec, the type's own
// record, for the class PurchaseClass of CurNation. Element 0 of the result is unused.
std::array<std::string, 18> CandidateStatLines(const std::array<int, 32>& values, StatStyle style);

// The verdict of a total against the funds: "APPROVED" and a yellow action label when
// the total is at most the funds, else "DENIED" and dark grey.
void ShowVerdict(platform::ui::Label& verdict, platform::ui::Label& action, int total, int32_t funds);

// True when the type in ChosenPurchase may take a ground transport: airborne or
// air/naval passengers, and naval passengers that are towed.
bool ChosenTypeTakesTransport();

// True for units whose field 30 names the unit they carry rather than an organic
// transport: air and naval transports, and ground transports of the rail mode.
bool CarriesPassengers(int unit);

}  // namespace game
