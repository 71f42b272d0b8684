#pragma once
// Equipment records as the game reads them: one record (46 signed 16-bit fields, 0 to
// 45) and its 20-character name at a time, into the shared buffers EqpRec and
// EquipmentName; the next read overwrites them. Files lie in the folder "equipment"
// of the equipment set DataSetFolder. Reads past the end of a file, or of a missing
// file, give zeros and blanks.

#include <cstdint>
#include <string>

#include "game/world/equipment_fields.h"
#include "platform/basic/array.h"

namespace game {

// The record read last (fields 0..45); field 1 the class, 15 surface/air, 18 maximum
// fuel, 22 the cost.
extern platform::basic::Array<int16_t> EqpRec;
// The name read last, 20 characters as stored (blank-padded, not trimmed).
extern std::string EquipmentName;
// The extension record of the older layout read last (0..14): equipment fields
// EquipmentField::ExtensionFirst to ExtensionLast in order.
extern platform::basic::Array<int16_t> TankgearExt;
constexpr int kTankgearExtLast =
    FieldNumber(EquipmentField::ExtensionLast) - FieldNumber(EquipmentField::ExtensionFirst);

// Program path of the equipment folder of the current set, ending in a backslash
// ("\default\equipment\"). The set name goes through files::SafeName.
std::string EquipmentFolderPath();

// Reads record n and its name; the maximum fuel of air records (field 15 = 1) is
// divided by HexScale (truncating toward zero). The values of kEquipmentValueLimits are
// then clamped into their limits.
void ReadEquipmentRecord(int n);

// While one lives, ReadEquipmentRecord reads from the record and name files of the
// current set opened once when the first was made, instead of finding and opening both
// files per record (a purchase list reads a record per entry). Nothing may write the
// equipment files while one lives.
class EquipmentFilesKeptOpen {
 public:
  EquipmentFilesKeptOpen();
  ~EquipmentFilesKeptOpen();
  EquipmentFilesKeptOpen(const EquipmentFilesKeptOpen&) = delete;
  EquipmentFilesKeptOpen& operator=(const EquipmentFilesKeptOpen&) = delete;
};
// Reads name n into name (20 characters); touches neither EqpRec nor the record file.
void ReadEquipmentName(int n, std::string& name);
// Reads record n of the older layout into EquipmentName and fields 1 to 30 of EqpRec.
void ReadTankgearRecord(int n);
// Reads extension record n of the older layout into TankgearExt.
void ReadTankgearExt(int n);
// Number of records of the equipment file (its length / 92), 0 when it is missing.
int EquipmentRecordCount();

}  // namespace game
