/*
 * Picks one air and one naval transport type for each side. The side's first nation supplies the
 * equipment list, and the first entry in each section that is in service at the game date is
 * copied from the shared EqpRec buffer into the side's row. Both sections are read from one open
 * stream, so their order in the list matters.
 */
#include "game/setup/transport_types.h"

#include <vector>

#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "platform/basic/numbers.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

namespace {

// Reads items up to and including the heading, then the equipment numbers up to the
// item "-1". A list without the heading or without its end runs to the end of the
// file and gives what it found.
std::vector<int> ReadSection(files::TextInput& in, std::string_view heading) {
  std::vector<int> numbers;
  try {
    while (!in.Eof())
      if (in.ReadItem() == heading) break;
    while (!in.Eof()) {
      const std::string item = in.ReadItem();
      const double value = basic::Val(item);
      if (value == -1) break;
      // A value that is no record number (beyond 16 bits) names no type.
      const double number = basic::RoundHalfEven(value);
      if (number >= -32768 && number <= 32767) numbers.push_back(static_cast<int>(number));
    }
  } catch (const files::FileFormatError&) {
  }
  // A format error ends the reading but keeps the numbers gathered before it.
  return numbers;
}

// EqpRec must still hold the record of this number, so the caller reads it just before. Copied
// fields keep their field numbers in the side's row.
void TakeRecord(basic::Array<int16_t>& table, int side, int number) {
  table(side, TransportField::Equipment) = static_cast<int16_t>(number);
  for (int k = FieldNumber(TransportField::CopyFirst); k <= FieldNumber(TransportField::CopyLast); ++k) table(side, k) = EqpRec(k);
}

}  // namespace

void BuildAirNavTranArrays() {
  const basic::Dim sides(0, SideCount), fields(0, FieldNumber(TransportField::Last));
  SideAirTransport.Redim(sides, fields);
  SideNavalTransport.Redim(sides, fields);
  for (int s = 1; s <= SideCount; ++s) {
    for (int n = 1; n <= NationCount; ++n) {
      // The lowest-numbered nation of the side speaks for it; CurNation stays changed after the
      // call.
      if (NationSide.InBounds(n) && NationSide(n) == s) {
        CurNation = static_cast<int16_t>(n);
        break;
      }
    }
    if (CurNation <= 0 || CurNation > NationCount) continue;
    const std::string folder = EquipmentFolderPath();
    std::string path = folder + files::SafeName(NationName(CurNation)) + ".eqs";
    if (!files::Exists(path)) path = folder + "basic.eqs";
    FileMustExist(path);
    files::TextInput in;
    if (!in.Open(path)) continue;
    for (int number : ReadSection(in, "Air Transport")) {
      ReadEquipmentRecord(number);
      const int first_month = EqpRec(EquipmentField::FirstMonth), first_year = EqpRec(EquipmentField::FirstYear), last_year = EqpRec(EquipmentField::LastYear);
      // The month counts only in the first year: with a start of 6/1941 and an end of 1943, May
      // 1941 fails, while June 1941 and January 1942 pass.
      if ((GameYear == first_year && GameMonth >= first_month) || (first_year < GameYear && GameYear <= last_year)) {
        TakeRecord(SideAirTransport, s, number);
        break;
      }
    }
    // Reading goes on from where the air section stopped, without rewinding, so this heading must
    // come later in the file.
    for (int number : ReadSection(in, "Naval Transport")) {
      ReadEquipmentRecord(number);
      // Two-digit years become full ones before the comparison with GameYear: 41 gives 1941.
      if (EqpRec(EquipmentField::FirstYear) < 100) EqpRec(EquipmentField::FirstYear) = static_cast<int16_t>(EqpRec(EquipmentField::FirstYear) + 1900);
      if (EqpRec(EquipmentField::LastYear) < 100) EqpRec(EquipmentField::LastYear) = static_cast<int16_t>(EqpRec(EquipmentField::LastYear) + 1900);
      if (EqpRec(EquipmentField::FirstYear) <= GameYear && GameYear <= EqpRec(EquipmentField::LastYear)) {
        TakeRecord(SideNavalTransport, s, number);
        break;
      }
    }
  }
}

}  // namespace game
