// The force review's statistics of the unit under the pointer: its own type's values
// in the unit block and, for a unit with a transport, the transport's values below,
// each read from wherever it lies while the unit rides its vehicle.

#include <array>
#include <string>

#include "game/screens/force_review_window.h"
#include "game/world/equipment_fields.h"
#include "game/world/equipment_records.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"

namespace game {

using platform::basic::Str;

namespace {

constexpr int kLines = 18;

struct StatLine {
  const char* caption;
  UnitField field;
};
// Lines 1 to 17 of a block; the transport record holds the same value at the unit
// field's number less 30.
const std::array<StatLine, 17> kStatLines{{
    {"Soft Attack: ", UnitField::SoftAttack},
    {"Hard Attack: ", UnitField::HardAttack},
    {"Air Attack: ", UnitField::AirAttack},
    {"Naval Attack: ", UnitField::NavalAttack},
    {"Ground Def: ", UnitField::GroundDefence},
    {"Air Def: ", UnitField::AirDefence},
    {"Close Def: ", UnitField::CloseDefence},
    {"Target Type: ", UnitField::TargetType},
    {"Bombing Value: ", UnitField::BombLoad},
    {"Initiative: ", UnitField::Initiative},
    {"Weapon Range: ", UnitField::WeaponRange},
    {"Recon Value: ", UnitField::SpottingRange},
    {"Move Mode: ", UnitField::MoveMode},
    {"Movement: ", UnitField::MoveRate},
    {"Max Fuel: ", UnitField::MaxFuel},
    {"Max Ammo: ", UnitField::MaxAmmo},
    {"Cost: ", UnitField::Cost},
}};

std::string TargetName(int v) {
  switch (v) {
    case kTargetSoft: return "Soft";
    case kTargetHard: return "Hard";
    case kTargetAir: return "Air";
    case kTargetNaval: return "Naval";
    default: return "";
  }
}

// The move mode's name from the data folder's list; the usual names where the list
// has none.
std::string MoveModeName(int v) {
  if (MoveModeNames.InBounds(v) && !MoveModeNames(v).empty()) return MoveModeNames(v);
  static const char* const kUsual[] = {"Tracked", "Half-Track", "Wheeled", "Leg",
                                       "Towed",   "Air",        "Naval",   "All-Terrain"};
  if (v >= 0 && v <= 7) return kUsual[v];
  return Str(v);
}

std::string TypeName(int n) {
  std::string name;
  ReadEquipmentName(n, name);
  return name;
}

// Lines 1 to 17 of a block from a value source.
template <typename Value>
void FillLines(std::vector<std::string>& lines, Value value) {
  for (size_t i = 0; i < kStatLines.size(); ++i) {
    const StatLine& s = kStatLines[i];
    const int v = value(s.field);
    std::string text = s.caption;
    if (s.field == UnitField::TargetType) text += TargetName(v);
    else if (s.field == UnitField::MoveMode) text += MoveModeName(v);
    else text += Str(v);
    lines[i + 1] = text;
  }
}

}  // namespace

UnitStatistics StatisticsOf(int u) {
  UnitStatistics s;
  auto F = [u](UnitField f) { return static_cast<int>(UnitData(u, f)); };
  auto T = [u](UnitField f) { return static_cast<int>(UnitTransport(u, FieldNumber(f) - kEquipmentCopyOffset)); };
  const int nation = F(UnitField::Nation);
  s.nation = NationName.InBounds(nation) ? NationName(nation) : std::string();
  const std::string title = Str(u) + " " + ReadUnitName(u);
  const int cls = F(UnitField::Class);
  const int link = F(UnitField::OrganicTransport);
  // A naval transport, or a rail transport, names the unit it carries.
  const bool carrier = cls == kClassNavalTransport || (cls == kClassGroundTransport && F(UnitField::MoveMode) == kMoveModeRail);
  s.unitLines.assign(kLines, std::string());
  if (cls != kClassAirTransport && link > 0 && !carrier && F(UnitField::Mounted) != 0) {
    s.title = title;
    s.transportLines.assign(kLines, std::string());
    s.transportLines[0] = TypeName(link);
    FillLines(s.transportLines, F);
    s.unitLines[0] = TypeName(F(UnitField::Equipment));
    FillLines(s.unitLines, T);
    return s;
  }
  s.title = TypeName(F(UnitField::Equipment));
  s.unitLines[0] = title;
  FillLines(s.unitLines, F);
  s.unitLines[15] = "Fuel: " + Str(F(UnitField::Fuel)) + " / " + Str(F(UnitField::MaxFuel));
  s.unitLines[16] = "Ammo: " + Str(F(UnitField::Ammo)) + " / " + Str(F(UnitField::MaxAmmo));
  s.unitLines[17] = (cls == kClassFactory ? "Prod Value: " : "Cost: ") + Str(F(UnitField::Cost));
  if (cls == kClassAirTransport || link <= 0) return s;
  s.transportLines.assign(kLines, std::string());
  if (carrier) {
    // The carried unit's type heads the block with the values it has now.
    if (!IsUnit(link)) {
      s.transportLines.clear();
      return s;
    }
    s.transportLines[0] = TypeName(UnitData(link, UnitField::Equipment));
    FillLines(s.transportLines, [link](UnitField f) { return static_cast<int>(UnitData(link, f)); });
  } else {
    s.transportLines[0] = TypeName(link);
    FillLines(s.transportLines, T);
  }
  return s;
}

void review::Label5_MouseMove(int, int, float, float Y) {
  const int i = RowUnderPointer(Y);
  if (i < 1) return;
  const UnitStatistics s = StatisticsOf(ReviewRowUnits(i));
  Label17.SetCaption(s.nation);
  Label9.SetCaption(s.title);
  for (int k = 0; k < kLines; ++k) Label3(k).SetCaption(s.unitLines[static_cast<size_t>(k)]);
  const bool transport = !s.transportLines.empty();
  for (int k = 0; k < kLines; ++k) {
    Label20(k).SetVisible(transport);
    if (transport) Label20(k).SetCaption(s.transportLines[static_cast<size_t>(k)]);
  }
}

}  // namespace game
