// Import of KW unit-type lists (.kwf): 33 items per unit type, converted into a new
// equipment file pair neweqp.eqp / neweqp.txt in the layout the editor and the game
// read, which is then opened.
//
// The lists follow the older layout's conventions (two-digit years, icon numbers split
// into field 23 + 255 x field 24, price in twelfths); the pair gets what a reader of
// the older layout makes of them: full years, the whole icon number in field 23 with
// field 24 at 0, and the cost as the price divided by 12.

#include <algorithm>
#include <vector>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/kwf_import.h"
#include "equipeditor/value_limits.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/files/errors.h"
#include "platform/files/text_input.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

constexpr int kItemsPerUnit = 33;

int Value(const std::string& item) {
  const double v = basic::RoundHalfEven(basic::Val(item));
  return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

int16_t FullYear(int year) { return static_cast<int16_t>(year < 1900 ? year + 1900 : year); }

}  // namespace

KwfUnit ConvertKwfGroup(const std::vector<std::string>& items) {
  KwfUnit unit;
  unit.name = PadName(items[1]);
  Array<int16_t>& f = unit.fields;
  // Class to close defence, in field order.
  for (int k = FieldNumber(Field::Class); k <= FieldNumber(Field::CloseDefence); ++k)
    f(k) = static_cast<int16_t>(Value(items[k + 1]));
  f(Field::MoveMode) = static_cast<int16_t>(Value(items[10]));
  f(Field::Initiative) = static_cast<int16_t>(Value(items[11]));
  f(Field::WeaponRange) = static_cast<int16_t>(Value(items[12]));
  f(Field::Spotting) = static_cast<int16_t>(Value(items[13]));
  f(Field::TargetType) = static_cast<int16_t>(Value(items[14]));
  f(Field::MoveRate) = static_cast<int16_t>(Value(items[15]));
  f(Field::MaxFuel) = static_cast<int16_t>(std::min(Value(items[16]), 255));
  f(Field::MaxAmmo) = static_cast<int16_t>(Value(items[17]));
  f(Field::Cost) = static_cast<int16_t>(Value(items[18]) / 12);
  f(Field::Icon) = static_cast<int16_t>(Value(items[19]));
  f(Field::IconHighByte) = 0;
  f(Field::Animation) = static_cast<int16_t>(std::min(Value(items[20]), 255));
  f(Field::ReleaseMonth) = static_cast<int16_t>(Value(items[21]));
  f(Field::ReleaseYear) = FullYear(Value(items[22]));
  f(Field::LastYear) = FullYear(Value(items[23]));
  f(Field::BombLoad) = static_cast<int16_t>(Value(items[24]));
  // The values the game counts in hexes come within the limits it holds them to.
  for (const FieldLimit& limit : kFieldLimits)
    f(limit.field) = static_cast<int16_t>(ClampedToLimit(limit, f(limit.field)));
  f(Field::PassengerType) = 0;
  return unit;
}

void ImportKwfFile(const std::string& path) {
  files::TextInput in;
  if (!in.Open(path)) {
    ShowMessage(DisplayPath(path) + "\rcould not be read.");
    return;
  }
  std::vector<KwfUnit> units;
  try {
    while (!in.Eof()) {
      std::vector<std::string> items;
      for (int i = 0; i < kItemsPerUnit; ++i) {
        if (in.Eof()) {
          ShowMessage(DisplayPath(path) + "\rends inside the unit type " +
                      basic::CStr(static_cast<int>(units.size()) + 1) + ": a unit type has " +
                      basic::CStr(kItemsPerUnit) + " items.\rNo file was written.");
          return;
        }
        items.push_back(in.ReadItem());
      }
      units.push_back(ConvertKwfGroup(items));
    }
  } catch (const files::FileFormatError& e) {
    ShowMessage(std::string(e.what()) + "\rNo file was written.");
    return;
  }
  if (units.size() > 32767u) {
    ShowMessage(DisplayPath(path) + "\rholds too many unit types.\rNo file was written.");
    return;
  }

  if (!WriteNewEquipmentPair(units)) return;
  open_eqp();
}

}  // namespace equipeditor
