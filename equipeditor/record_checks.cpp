// Maintenance commands: the fuel check, packing out the records marked "Delete", and
// the scan over every record.

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "equipeditor/value_limits.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

bool UsesFuel(int moveMode) {
  // A mode outside the table counts as one without fuel.
  return EqpUsesFuel.InBounds(moveMode) && EqpUsesFuel(moveMode) != 0;
}

}  // namespace

// Goes through the records from 0 and stops at the first problem it reports, leaving that record
// on screen because read_unit has just shown it. The passenger type of an air unit is corrected
// without a message, and the run goes on.
void CheckFuelSettings() {
  for (int r = 0; r <= LastRec; ++r) {
    RecNum = static_cast<int16_t>(r);
    read_unit(RecNum);
    for (const FieldLimit& limit : kFieldLimits) {
      const int value = EqpRec(limit.field);
      if (WithinLimit(limit, value)) continue;
      ShowMessage("Unit " + NumText(r) + ": \"" + FieldCaption(FieldNumber(limit.field)) +
                  "\" holds" + NumText(value) + "; the game takes " + basic::CStr(limit.low) +
                  " to " + basic::CStr(limit.high) + ".");
      return;
    }
    const bool fuel = UsesFuel(EqpRec(Field::MoveMode));
    if (fuel && EqpRec(Field::MaxFuel) < 1) {
      ShowMessage("Unit " + NumText(r) + " uses fuel but has no max fuel setting.");
      return;
    }
    if (!fuel && EqpRec(Field::MaxFuel) > 0) {
      ShowMessage("Unit " + NumText(r) + " does not use fuel but has max fuel set ?");
      return;
    }
    if (EqpRec(Field::SurfaceOrAir) == kAirUnit && EqpRec(Field::PassengerType) == 0) {
      // Only the passenger type changes: the stored record keeps every other field
      // (its nations included) as it is on disk.
      Array<int16_t> stored;
      ReadStoredFields(RecNum, stored);
      stored(Field::PassengerType) = 1;
      WriteStoredFields(RecNum, stored);
      // The buffer and the box follow the file, so that saving from the window keeps the 1.
      EqpRec(Field::PassengerType) = 1;
      SetFieldBox(Field::PassengerType, 1);
    }
  }
}

// Writes the kept records to a new pair, new.eqp and new.txt, and leaves the open pair as it is.
void PackFile() {
  const std::string eqpPath = ProgramFile("\\new.eqp");
  const std::string namesPath = ProgramFile("\\new.txt");
  files::Kill(eqpPath);
  files::Kill(namesPath);
  {
    KeepRecordBuffer keep;
    files::BinaryFile eqp;
    files::BinaryFile names;
    if (!eqp.Open(eqpPath) || !names.Open(namesPath)) {
      ShowMessage(DisplayPath(eqpPath) + "\rcould not be written.");
      return;
    }
    int64_t n = 0;
    for (int r = 0; r <= LastRec; ++r) {
      Just_Read(static_cast<int16_t>(r));
      // Matches the first six characters in exactly this case, so "Deleted" counts too. n does not
      // advance, which closes the gap: with only record 3 left out, record 4 is written as number
      // 3.
      if (basic::Left(EqpName, 6) == "Delete") continue;
      names.PutFixedString(n * kNameBytes + 1, EqpName, kNameBytes);
      eqp.PutArray(n * RecLength + 1, EqpRec);
      ++n;
    }
  }
  ShowMessage(DisplayPath(eqpPath) + "\r created.");
}

// Reads each record from 1 on and uses none of the values; nothing is written or reported here.
void ScanAllRecords() {
  KeepRecordBuffer keep;
  for (int r = 1; r <= LastRec; ++r) ReadRawRecord(static_cast<int16_t>(r));
}

}  // namespace equipeditor
