#pragma once
// The equipment file pair: the records file (92-byte records of 46 little-endian
// 16-bit fields) and its names file (20 bytes a name, blank-padded), the raw record
// reads and writes, and the text forms of names and numbers the editor uses.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "equipeditor/equipment_state.h"

namespace equipeditor {

// A number in the editor's box form: one blank before a value >= 0 (" 12", "-5").
std::string NumText(int value);
// The number a box holds: its leading number, halves to even; 0 without one. Values
// outside the 16-bit range make the second form return false.
int16_t BoxNumber(std::string_view text);
bool BoxNumberInRange(std::string_view text, int16_t& value);

// Removes trailing NUL characters, then trailing blanks, from text and returns it. A
// text of NULs only (or blanks only) is left as it is at that step.
std::string& TrimUnitName(std::string& text);
std::string TrimmedUnitName(std::string text);
// A stored name: the first 20 characters of name, blank-padded to 20.
std::string PadName(std::string_view name);

// The names file that belongs to a records file: its last three characters become
// "txt".
std::string NamesFileOf(std::string_view eqpPath);

// One record with its name, as an import builds it.
struct NamedRecord {
  std::string name;
  Array<int16_t> fields{platform::basic::Dim(kLastField)};
};

// Closes the open pair, replaces neweqp.eqp / neweqp.txt of the program's folder with
// records and makes them EqpFile, saying so. False (after a message saying why) when
// the files could not be written.
bool WriteNewEquipmentPair(const std::vector<NamedRecord>& records);

// Checks an equipment records file before it is opened: it must be a whole number of
// records. Returns "" when it can be opened, else the message to show. The names file
// is not checked: a missing one is created empty, and names it lacks read as blanks.
std::string CheckEquipmentPair(std::string_view eqpPath);

// Opens EqpFile with EqpNamesFile (set by the caller) for reading and writing and sets
// LastRec; closes a pair that was open before. False when a file cannot be opened.
bool OpenEquipmentFiles();
void CloseEquipmentFiles();
bool EquipmentFilesOpen();

// Raw access to the open pair. Positions beyond the end read as blanks and zeros;
// negative record numbers read as blanks and zeros and are never written.
std::string ReadStoredName(int n);
void WriteStoredName(int n, std::string_view name);
void ReadStoredFields(int n, Array<int16_t>& rec);
void WriteStoredFields(int n, const Array<int16_t>& rec);

// Record n into EqpRec and EqpName; fields 44 and 45 above EqpNationCount read as 0;
// NationUsedBy and NationOfOrigin follow. The window is not touched.
void Just_Read(int16_t n);
// EqpName and EqpRec written as record n, unchanged.
void write_record(int16_t n);
// Record n into the buffers exactly as stored.
void ReadRawRecord(int16_t n);

// Keeps the record buffers of the shown record while a command walks other records,
// and puts them back when it ends, so that the buffers, the boxes and the name the
// window shows stay one record.
class KeepRecordBuffer {
 public:
  KeepRecordBuffer();
  ~KeepRecordBuffer();
  KeepRecordBuffer(const KeepRecordBuffer&) = delete;
  KeepRecordBuffer& operator=(const KeepRecordBuffer&) = delete;

 private:
  Array<int16_t> rec_;
  std::string name_;
  int16_t usedBy_;
  int16_t origin_;
};

}  // namespace equipeditor
