/*
 * Converts an equipment set from the older layout into a names file and a records file. Each
 * 50-byte record of tankgear.eqp passes through the shared buffers EquipmentName, EqpRec and
 * TankgearExt, is gathered in one array and is written under the same record number to both files,
 * so a name and its values stay paired by position.
 */
#include "game/setup/equipment_file_build.h"

#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/platform_services.h"
#include "platform/basic/strings.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

void Create_New_Efile() {
  const std::string folder = EquipmentFolderPath();
  const std::string older = folder + "tankgear.eqp";
  const std::string eqp = folder + "trzeqp.eqp";
  const std::string txt = folder + "trzeqp.txt";
  // Without the older file there is nothing to convert; empty new files would hide the
  // missing equipment and never be rebuilt.
  if (!files::Exists(older)) {
    ShowMessageBox(eqp + " not found.");
    return;
  }
  // Whole records only: a cut-off tail of fewer than 50 bytes is dropped by the integer division.
  const int64_t count = files::FileLen(older) / 50;
  files::Kill(txt);
  files::Kill(eqp);
  files::BinaryFile names, records;
  if (!names.Open(txt) || !records.Open(eqp)) {
    ShowMessageBox("The equipment file " + eqp + " cannot be written.");
    return;
  }
  basic::Array<int16_t> record(basic::Dim(0, FieldNumber(EquipmentField::Last)));
  for (int64_t n = 0; n < count; ++n) {
    // Cleared for each record, so a field neither loop below fills is zero instead of the previous
    // record's value.
    record.Fill(0);
    ReadTankgearRecord(static_cast<int>(n));
    std::string name = EquipmentName;
    if (!name.empty() && name.back() == '\0') name = basic::FixName(TrimRecordString(std::string_view(name)), 20);
    // Positions count from 1: record 2 starts at byte 41 here and at byte 185 in the 92-byte
    // records.
    names.PutFixedString(n * 20 + 1, name, 20);
    EqpRec(EquipmentField::Spare) = 0;
    for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k) record(k) = EqpRec(k);
    ReadTankgearExt(static_cast<int>(n));
    for (int k = 0; k <= kTankgearExtLast; ++k) record(FieldNumber(EquipmentField::ExtensionFirst) + k) = TankgearExt(k);
    records.PutArray(n * 92 + 1, record);
  }
}

}  // namespace game
