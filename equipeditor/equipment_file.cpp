/*
 * Holds the open equipment file pair and turns record numbers into file positions, which count
 * from 1: record n starts at n * 92 + 1 in the records file and at n * 20 + 1 in the names file.
 * Opening the pair sets LastRec from the records file's length. The raw reads and writes check the
 * number and the open state themselves, and the record functions built on them move data between
 * the files and the shared buffers EqpRec and EqpName.
 */
#include "equipeditor/equipment_file.h"

#include <cmath>

#include "equipeditor/editor_commands.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

// OpenEquipmentFiles leaves both of these open or both closed.
files::BinaryFile RecordsFile;
files::BinaryFile NamesFile;

}  // namespace

bool WriteNewEquipmentPair(const std::vector<NamedRecord>& records) {
  // The open pair may be the very one that is replaced, so it is closed before the files are
  // deleted.
  CloseEquipmentFiles();
  const std::string eqpPath = ProgramFile("\\neweqp.eqp");
  const std::string namesPath = ProgramFile("\\neweqp.txt");
  // Open keeps what a file already holds, so without the deletion a shorter import would leave old
  // records at the end.
  files::Kill(eqpPath);
  files::Kill(namesPath);
  {
    // Both file objects end with this block, before EqpFile names the new pair for the caller to
    // open.
    files::BinaryFile eqp;
    files::BinaryFile names;
    if (!eqp.Open(eqpPath) || !names.Open(namesPath)) {
      ShowMessage(DisplayPath(eqpPath) + "\rcould not be written.");
      return false;
    }
    int64_t n = 0;
    for (const NamedRecord& rec : records) {
      names.PutFixedString(n * kNameBytes + 1, rec.name, kNameBytes);
      eqp.PutArray(n * kRecordBytes + 1, rec.fields);
      ++n;
    }
  }
  ShowMessage("new file created as " + DisplayPath(eqpPath));
  EqpFile = eqpPath;
  return true;
}

std::string NumText(int value) { return basic::Str(value); }

int16_t BoxNumber(std::string_view text) {
  int16_t value = 0;
  // The result is ignored on purpose of the return value: a number out of range has already been
  // set to 0.
  BoxNumberInRange(text, value);
  return value;
}

bool BoxNumberInRange(std::string_view text, int16_t& value) {
  const double rounded = basic::RoundHalfEven(basic::Val(text));
  // The rounded value is tested, so 32767.4 passes and 32767.5 fails. The test must precede the
  // cast, which is undefined for a double that does not fit.
  if (!std::isfinite(rounded) || rounded < -32768 || rounded > 32767) {
    value = 0;
    return false;
  }
  value = static_cast<int16_t>(rounded);
  return true;
}

std::string& TrimUnitName(std::string& text) {
  // NULs go first so that blanks in front of them become the end of the text and are removed next.
  std::size_t end = text.find_last_not_of('\0');
  if (end != std::string::npos) text.resize(end + 1);
  end = text.find_last_not_of(' ');
  if (end != std::string::npos) text.resize(end + 1);
  return text;
}

std::string TrimmedUnitName(std::string text) { return TrimUnitName(text); }

std::string PadName(std::string_view name) {
  std::string out(name.substr(0, kNameBytes));
  out.resize(kNameBytes, ' ');
  return out;
}

std::string NamesFileOf(std::string_view eqpPath) {
  // A path shorter than three characters gives just "txt".
  std::string base(eqpPath.substr(0, eqpPath.size() >= 3 ? eqpPath.size() - 3 : 0));
  return base + "txt";
}

std::string CheckEquipmentPair(std::string_view eqpPath) {
  const int64_t length = files::FileLen(eqpPath);
  if (length < 0) return DisplayPath(eqpPath) + "\rwas not found.";
  // An empty file passes: it holds 0 records, and opening it sets LastRec to -1.
  if (length % kRecordBytes != 0)
    return DisplayPath(eqpPath) + "\ris not an equipment file: its length (" +
           basic::CStr(static_cast<long long>(length)) + " bytes) is not a whole number of " +
           basic::CStr(kRecordBytes) + "-byte records.\rThe file was not opened.";
  const int64_t records = length / kRecordBytes;
  if (records > 32767)
    return DisplayPath(eqpPath) + "\rholds more records than the editor can number (" +
           basic::CStr(static_cast<long long>(records)) + ").\rThe file was not opened.";
  return "";
}

bool OpenEquipmentFiles() {
  CloseEquipmentFiles();
  if (!NamesFile.Open(EqpNamesFile)) return false;
  if (!RecordsFile.Open(EqpFile)) {
    NamesFile.Close();
    return false;
  }
  RecLength = kRecordBytes;
  // 9200 bytes give 9200 / 92 - 1 = 99. The cast relies on the record limit in CheckEquipmentPair,
  // which is not repeated here.
  LastRec = static_cast<int16_t>(RecordsFile.Lof() / RecLength - 1);
  return true;
}

void CloseEquipmentFiles() {
  RecordsFile.Close();
  NamesFile.Close();
}

bool EquipmentFilesOpen() { return RecordsFile.IsOpen() && NamesFile.IsOpen(); }

std::string ReadStoredName(int n) {
  if (n < 0 || !NamesFile.IsOpen()) return std::string(kNameBytes, ' ');
  const int64_t start = static_cast<int64_t>(n) * kNameBytes;
  // Bytes of this name that the file really holds. With a 50-byte file and n = 2, start is 40 and
  // stored is 10, so the last 10 characters become blanks below.
  const int64_t stored = NamesFile.Lof() - start;
  if (stored <= 0) return std::string(kNameBytes, ' ');
  std::string name = NamesFile.GetFixedString(start + 1, kNameBytes);
  // A names file shorter than its records file: the missing characters are blanks.
  if (stored < kNameBytes) name.replace(static_cast<std::size_t>(stored), std::string::npos,
                                        static_cast<std::size_t>(kNameBytes - stored), ' ');
  return name;
}

void WriteStoredName(int n, std::string_view name) {
  if (n < 0 || !NamesFile.IsOpen()) return;
  NamesFile.PutFixedString(static_cast<int64_t>(n) * kNameBytes + 1, name, kNameBytes);
  NamesFile.Flush();
}

void ReadStoredFields(int n, Array<int16_t>& rec) {
  // Done before the early return, so a refused read leaves zeros and not the previous record.
  rec.Redim(kLastField);
  if (n < 0 || !RecordsFile.IsOpen()) return;
  RecordsFile.GetArray(static_cast<int64_t>(n) * RecLength + 1, rec);
}

void WriteStoredFields(int n, const Array<int16_t>& rec) {
  if (n < 0 || !RecordsFile.IsOpen()) return;
  RecordsFile.PutArray(static_cast<int64_t>(n) * RecLength + 1, rec);
  RecordsFile.Flush();
}

void Just_Read(int16_t n) {
  EqpName = ReadStoredName(n);
  ReadStoredFields(n, EqpRec);
  // Only the buffer changes here, but a write_record that follows stores the 0. ReadRawRecord
  // keeps the stored number.
  if (EqpRec(Field::UsedBy) > EqpNationCount) EqpRec(Field::UsedBy) = 0;
  if (EqpRec(Field::Origin) > EqpNationCount) EqpRec(Field::Origin) = 0;
  NationUsedBy = EqpRec(Field::UsedBy);
  NationOfOrigin = EqpRec(Field::Origin);
}

void write_record(int16_t n) {
  WriteStoredName(n, EqpName);
  WriteStoredFields(n, EqpRec);
}

void ReadRawRecord(int16_t n) {
  // NationUsedBy and NationOfOrigin are not updated here, unlike in Just_Read.
  EqpName = ReadStoredName(n);
  ReadStoredFields(n, EqpRec);
}

KeepRecordBuffer::KeepRecordBuffer()
    : rec_(EqpRec), name_(EqpName), usedBy_(NationUsedBy), origin_(NationOfOrigin) {}

// Runs on every way out of the scope, early returns included, so a command needs only a local
// object made before its first read.
KeepRecordBuffer::~KeepRecordBuffer() {
  EqpRec = rec_;
  EqpName = name_;
  NationUsedBy = usedBy_;
  NationOfOrigin = origin_;
}

}  // namespace equipeditor
