// The older equipment layout (tankgear.eqp: a 2-byte header, then 50-byte records of
// a 20-character name and fields 1 to 30 as single bytes) with its extension file
// (tankgear.ext: fields 31 to 45 as 16-bit values), and the default sound tables.

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "platform/basic/format.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace equipeditor {

using Field = EquipmentField;

namespace files = platform::files;

namespace {

constexpr int kExtraValues = ExtensionIndex(Field::ExtensionLast) + 1;

// The older layout counts years from 1900 and splits icon numbers into field 23 +
// 255 x field 24; the record holds full years and the whole icon number in field 23.
uint8_t OlderLayoutByte(const Array<int16_t>& rec, int field) {
  // Field 24 never comes from its own value: both icon bytes are worked out from the whole number
  // in field 23. Icon 600 gives 90 for field 23 and 2 for field 24, since 2 x 255 + 90 = 600.
  int value = rec(field);
  const auto named = static_cast<EquipmentField>(field);
  if (named == Field::Icon) value = rec(Field::Icon) % 255;
  if (named == Field::IconHighByte) value = rec(Field::Icon) / 255;
  // 1939 becomes 39, while a value below 1900, such as an unset year of 0, passes unchanged.
  if ((named == Field::ReleaseYear || named == Field::LastYear) && value >= 1900) value -= 1900;
  // Keeps the low byte only: 300 is stored as 44 and -1 as 255.
  return static_cast<uint8_t>(value & 0xFF);
}

// Appends the buffer's record to the export file and its extra record to the
// companion; a missing export file is created with an empty header.
bool AppendToExportFile() {
  if (ExportFile.empty()) ExportFile = DefaultExportFile();
  files::BinaryFile eqp;
  if (!eqp.Open(ExportFile)) return false;
  if (eqp.Lof() == 0) {
    eqp.PutByte(1, 0);
    eqp.PutByte(2, 0);
  }
  // Positions count from 1. With only the 2-byte header in the file p is 3: the name fills 3 to
  // 22, field 1 goes to 23 and field 30 to 52.
  const int64_t p = eqp.Lof() + 1;
  eqp.PutFixedString(p, EqpName, kNameBytes);
  for (int k = 1; k <= FieldNumber(Field::OlderLayoutLast); ++k)
    eqp.PutByte(p + 19 + k, OlderLayoutByte(EqpRec, k));
  eqp.Close();

  for (int k = 0; k < kExtraValues; ++k)
    ExtraRec(k) = EqpRec(FieldNumber(Field::ExtensionFirst) + k);
  files::BinaryFile ext;
  // Swaps the last three characters for "ext", so the export path must end in a three-letter
  // extension.
  const std::string extPath =
      ExportFile.substr(0, ExportFile.size() >= 3 ? ExportFile.size() - 3 : 0) + "ext";
  if (!ext.Open(extPath)) return false;
  // No header here, unlike the .eqp: the records of the two files match by position alone, so both
  // have to grow together.
  ext.PutArray(ext.Lof() + 1, ExtraRec);
  return true;
}

}  // namespace

std::string DefaultExportFile() { return ProgramFile("\\tankgear.eqp"); }

void WriteRecordToExportFile() {
  if (AppendToExportFile())
    ShowProgress("Record" + NumText(ShownRecord) + " appended to " + DisplayPath(ExportFile));
  else
    ShowMessage(DisplayPath(ExportFile) + "\rcould not be written.");
}

void AppendAllToExportFile() {
  for (int r = 0; r <= LastRec; ++r) {
    // Fills EqpName and EqpRec, which AppendToExportFile writes out. A failed append ends the run,
    // and the records appended before it stay in the file.
    read_unit(static_cast<int16_t>(r));
    if (!AppendToExportFile()) {
      ShowMessage(DisplayPath(ExportFile) + "\rcould not be written.");
      return;
    }
    MainWindow().Command1_Click();
  }
  ShowProgress(NumText(LastRec + 1) + " records appended to " + DisplayPath(ExportFile));
}

// Gives the default movement sound, or 0 when the mode and class have none. In mode 3 an allowance
// of 3 gives 1001 and one of 4 gives 1002, but class 15 gives 1002 whatever its allowance.
int MoveSoundFor(int moveMode, int unitClass, int moveAllowance) {
  switch (moveMode) {
    case 0: return 1004;
    case 1: return 1005;
    case 2: return 1003;
    case 3: return (unitClass == 15 || moveAllowance >= 4) ? 1002 : 1001;
    case 4: return 1054;
    case 5:
      switch (unitClass) {
        case 8: return 1030;
        case 9: return 1032;
        case 10: return 1022;
        case 16: return 1047;
        default: return 0;
      }
    case 6:
      if (unitClass >= 11 && unitClass <= 14) return 1262;
      return unitClass == 17 ? 1219 : 0;
    case 7: return 1034;
    case 9: return 1218;
    default: return 0;
  }
}

void AttackSoundsFor(int unitClass, int& ground, int& air, int& naval) {
  static const int table[18][3] = {
      {2002, 2072, 2002}, {2011, 2072, 2011}, {2012, 2072, 2012}, {2051, 2072, 2051},
      {2015, 2072, 2015}, {2046, 2046, 2046}, {2030, 2030, 2030}, {2004, 2046, 2004},
      {2018, 2018, 2018}, {2018, 2072, 2018}, {2026, 2072, 2026}, {2072, 2072, 2041},
      {2029, 2076, 2029}, {2028, 2076, 2028}, {2076, 2076, 2076}, {2072, 2072, 2072},
      {2072, 2072, 2072}, {2076, 2076, 2076}};
  if (unitClass < 0 || unitClass > 17) {
    ground = air = naval = 0;
    return;
  }
  ground = table[unitClass][0];
  air = table[unitClass][1];
  naval = table[unitClass][2];
}

// Fills in missing sounds in the buffer, not in the file. The ground sound decides for all three
// attack sounds: when it is 0 the air and naval values are replaced too, and when it is set they
// stay, even at 0.
void xDefaults() {
  if (EqpRec(Field::MoveSound) == 0)
    EqpRec(Field::MoveSound) = static_cast<int16_t>(
        MoveSoundFor(EqpRec(Field::MoveMode), EqpRec(Field::Class), EqpRec(Field::MoveRate)));
  if (EqpRec(Field::GroundAttackSound) == 0) {
    int g = 0, a = 0, n = 0;
    AttackSoundsFor(EqpRec(Field::Class), g, a, n);
    EqpRec(Field::GroundAttackSound) = static_cast<int16_t>(g);
    EqpRec(Field::AirAttackSound) = static_cast<int16_t>(a);
    EqpRec(Field::NavalAttackSound) = static_cast<int16_t>(n);
  }
  for (int k = FieldNumber(Field::SoundFirst); k <= FieldNumber(Field::SoundLast); ++k)
    SetFieldBox(k, EqpRec(k));
}

void ReadSpecialAttributes(int16_t record) {
  // Cleared first, so a missing list or a record not named in it leaves both at 0.
  ExtraRec(ExtensionIndex(Field::Bridging)) = 0;
  ExtraRec(ExtensionIndex(Field::Engineer)) = 0;
  files::TextInput in;
  if (!in.Open("\\data\\specattr.txt")) return;
  try {
    in.Skip();
    while (!in.Eof()) {
      const int r = in.ReadInt();
      if (r == -1) break;
      // Both values are read before the number is compared, so the next pass starts at the
      // following record's number.
      const int16_t bridging = in.ReadInt();
      const int16_t engineer = in.ReadInt();
      if (r == record) {
        ExtraRec(ExtensionIndex(Field::Bridging)) = bridging;
        ExtraRec(ExtensionIndex(Field::Engineer)) = engineer;
        break;
      }
    }
  } catch (const files::FileFormatError&) {
    // A short or malformed list names no further record.
  }
}

void CreateExtra(const std::string& path) {
  files::Kill(path);
  files::BinaryFile ext;
  if (!ext.Open(path)) return;
  KeepRecordBuffer keep;
  int16_t moveSound = 0;
  for (int r = 0; r <= LastRec; ++r) {
    ReadRawRecord(static_cast<int16_t>(r));
    const int sound =
        MoveSoundFor(EqpRec(Field::MoveMode), EqpRec(Field::Class), EqpRec(Field::MoveRate));
    // moveSound lives outside the loop: a record without a default sound repeats the last one
    // found, or gets 0 when none came before it.
    if (sound != 0) moveSound = static_cast<int16_t>(sound);
    ExtraRec(ExtensionIndex(Field::MoveSound)) = moveSound;
    int g = 0, a = 0, n = 0;
    AttackSoundsFor(EqpRec(Field::Class), g, a, n);
    ExtraRec(ExtensionIndex(Field::GroundAttackSound)) = static_cast<int16_t>(g);
    ExtraRec(ExtensionIndex(Field::AirAttackSound)) = static_cast<int16_t>(a);
    ExtraRec(ExtensionIndex(Field::NavalAttackSound)) = static_cast<int16_t>(n);
    ReadSpecialAttributes(static_cast<int16_t>(r));
    const int unitClass = EqpRec(Field::Class);
    ExtraRec(ExtensionIndex(Field::SeaMines)) = (unitClass == 10 || unitClass == 11) ? 1 : 0;
    // Integer division drops the half: an air defence of 7 gives 3 for classes 5 and 13, but the
    // full 7 for class 6.
    ExtraRec(ExtensionIndex(Field::AdValue)) =
        unitClass == 5 || unitClass == 13 ? static_cast<int16_t>(EqpRec(Field::AirDefence) / 2)
        : unitClass == 6                  ? EqpRec(Field::AirDefence)
                                          : int16_t{0};
    // ExtraRec is shared and keeps what earlier work left in it, so these slots are cleared for
    // each record.
    for (int k = ExtensionIndex(Field::StrengthTileRow); k <= ExtensionIndex(Field::SizeRating);
         ++k)
      ExtraRec(k) = 0;
    // Fifteen values of 2 bytes make 30: record 0 starts at byte 1, record 2 at byte 61.
    ext.PutArray(static_cast<int64_t>(r) * 30 + 1, ExtraRec);
  }
}

void BiggerExtra(const std::string& path) {
  const int64_t records = LastRec + 1;
  const int64_t oldLength = files::FileLen(path);
  if (records <= 0 || oldLength <= 0) return;
  // The old record size follows from the file length, so LastRec must belong to the same set: 2000
  // bytes for 100 records mean 20 bytes, or 10 values, each. Those are copied, and the other 5
  // keep the new array's initial values.
  const int64_t recordBytes = oldLength / records;
  const std::string newPath = ProgramFile("\\newextra.ext");
  files::Kill(newPath);
  {
    // The inner block closes both files before the old one is deleted and the new one copied into
    // its place.
    files::BinaryFile oldFile;
    files::BinaryFile newFile;
    if (!oldFile.Open(path) || !newFile.Open(newPath)) return;
    for (int64_t r = 0; r < records; ++r) {
      Array<int16_t> values{platform::basic::Dim(kExtraValues - 1)};
      for (int64_t v = 0; v < recordBytes / 2 && v < kExtraValues; ++v)
        values(static_cast<int>(v)) = oldFile.GetInt16(r * recordBytes + 1 + 2 * v);
      newFile.PutArray(r * 30 + 1, values);
    }
  }
  files::Kill(path);
  files::FileCopy(newPath, path);
}

}  // namespace equipeditor
