#include "game/world/equipment_records.h"

#include "game/world/equipment_value_limits.h"
#include "game/world/game_state.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

basic::Array<int16_t> EqpRec(basic::Dim(0, FieldNumber(EquipmentField::Last)));
std::string EquipmentName(20, ' ');
basic::Array<int16_t> TankgearExt(basic::Dim(0, kTankgearExtLast));

namespace {

// Reads len bytes at a 1-based position of an existing file; a missing file or bytes
// past its end read as blanks.
std::string ReadName(const std::string& path, int64_t position, int len) {
  files::BinaryFile f;
  if (!f.OpenReadOnly(path)) return std::string(len, ' ');
  return f.GetFixedString(position, len);
}

// The files kept open by the living EquipmentFilesKeptOpen (see the header).
struct KeptFiles {
  int holders = 0;
  std::string folder;
  files::BinaryFile names, records;
  bool namesOpen = false, recordsOpen = false;
};
KeptFiles& Kept() {
  static KeptFiles kept;
  return kept;
}

}  // namespace

EquipmentFilesKeptOpen::EquipmentFilesKeptOpen() {
  KeptFiles& k = Kept();
  if (k.holders++ > 0) return;
  k.folder = EquipmentFolderPath();
  k.namesOpen = k.names.OpenReadOnly(k.folder + "trzeqp.txt");
  k.recordsOpen = k.records.OpenReadOnly(k.folder + "trzeqp.eqp");
}

EquipmentFilesKeptOpen::~EquipmentFilesKeptOpen() {
  KeptFiles& k = Kept();
  if (--k.holders > 0) return;
  k.names.Close();
  k.records.Close();
  k.namesOpen = k.recordsOpen = false;
  k.folder.clear();
}

std::string EquipmentFolderPath() {
  const std::string set = DataSetFolder.empty() ? std::string("default") : DataSetFolder;
  std::string path = "\\";
  path += files::SafeName(set);
  path += "\\equipment\\";
  return path;
}

void ReadEquipmentRecord(int n) {
  EqpRec.Redim(basic::Dim(0, FieldNumber(EquipmentField::Last)));
  if (n < 0) {
    // No record lies before the file's start: a blank type with no values.
    EquipmentName = std::string(20, ' ');
    return;
  }
  const std::string folder = EquipmentFolderPath();
  if (KeptFiles& k = Kept(); k.holders > 0 && k.folder == folder) {
    EquipmentName = k.namesOpen ? k.names.GetFixedString(static_cast<int64_t>(n) * 20 + 1, 20) : std::string(20, ' ');
    if (k.recordsOpen) k.records.GetArray(static_cast<int64_t>(n) * 92 + 1, EqpRec);
  } else {
    EquipmentName = ReadName(folder + "trzeqp.txt", static_cast<int64_t>(n) * 20 + 1, 20);
    files::BinaryFile f;
    if (f.OpenReadOnly(folder + "trzeqp.eqp")) {
      f.GetArray(static_cast<int64_t>(n) * 92 + 1, EqpRec);
    }
  }
  if (EqpRec(EquipmentField::StackLayer) == kLayerAir) {
    const int scale = HexScale != 0 ? HexScale : 1;
    EqpRec(EquipmentField::MaxFuel) = static_cast<int16_t>(EqpRec(EquipmentField::MaxFuel) / scale);
  }
  // A value a walk over the map counts in hexes enters the game within its limits, so
  // that no unit of this type holds one that its saved game would refuse; beyond the
  // largest map's reach a value means no more than the reach itself.
  for (const EquipmentValueLimit& limit : kEquipmentValueLimits)
    EqpRec(limit.field) = static_cast<int16_t>(WithinLimit(limit, EqpRec(limit.field)));
}

void ReadEquipmentName(int n, std::string& name) {
  if (n < 0) {
    name = std::string(20, ' ');
    return;
  }
  name = ReadName(EquipmentFolderPath() + "trzeqp.txt", static_cast<int64_t>(n) * 20 + 1, 20);
}

void ReadTankgearRecord(int n) {
  if (!EqpRec.InBounds(EquipmentField::Last)) EqpRec.Redim(basic::Dim(0, FieldNumber(EquipmentField::Last)));
  const std::string path = EquipmentFolderPath() + "tankgear.eqp";
  files::BinaryFile f;
  const bool open = n >= 0 && f.OpenReadOnly(path);
  const int64_t base = static_cast<int64_t>(n) * 50;
  EquipmentName = open ? f.GetFixedString(base + 3, 20) : std::string(20, ' ');
  for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k) EqpRec(k) = open ? f.GetByte(base + 22 + k) : 0;
  // The older layout splits the icon number into two bytes joined with 255, as the
  // files of that layout were written.
  EqpRec(EquipmentField::Icon) = static_cast<int16_t>(EqpRec(EquipmentField::Icon) + 255 * EqpRec(EquipmentField::IconHighByte));
  EqpRec(EquipmentField::Animation) = 0;
  EqpRec(EquipmentField::FirstYear) = static_cast<int16_t>(EqpRec(EquipmentField::FirstYear) + 1900);
  EqpRec(EquipmentField::LastYear) = static_cast<int16_t>(EqpRec(EquipmentField::LastYear) + 1900);
}

void ReadTankgearExt(int n) {
  TankgearExt.Redim(basic::Dim(0, kTankgearExtLast));
  files::BinaryFile f;
  if (n >= 0 && f.OpenReadOnly(EquipmentFolderPath() + "tankgear.ext")) {
    f.GetArray(static_cast<int64_t>(n) * 30 + 1, TankgearExt);
  }
}

int EquipmentRecordCount() {
  const int64_t len = files::FileLen(EquipmentFolderPath() + "trzeqp.eqp");
  return len > 0 ? static_cast<int>(len / 92) : 0;
}

}  // namespace game
