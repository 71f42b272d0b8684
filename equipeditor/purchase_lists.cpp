// Per-country purchase lists (.eqs): written from the records' nation fields into the
// program's temp folder, and read back from a set's equipment folder to set those
// fields.

#include <vector>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"
#include "platform/files/text_output.h"
#include "platform/ui/constants.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;
namespace files = platform::files;
namespace ui = platform::ui;

namespace {

// A snapshot of the fields the lists need, so the records are read once instead of once for each
// nation.
struct ListedRecord {
  int16_t number;
  int16_t unitClass;
  int16_t cost;
  int16_t usedBy;
};

// Every record from 1 on as the lists see it (read with the nation-field rule).
std::vector<ListedRecord> ReadListedRecords() {
  std::vector<ListedRecord> out;
  KeepRecordBuffer keep;
  for (int r = 1; r <= LastRec; ++r) {
    Just_Read(static_cast<int16_t>(r));
    out.push_back({static_cast<int16_t>(r), EqpRec(Field::Class), EqpRec(Field::Cost),
                   EqpRec(Field::UsedBy)});
  }
  return out;
}

// Writes one list; true when it names a record of the nation's own.
bool WriteList(const std::string& path, const std::string& title, int nation,
               const std::vector<ListedRecord>& records, bool& written) {
  files::Kill(path);
  files::TextOutput out;
  // Tells whether the list reached the disk, apart from the return value; it is set again from
  // Close, which can fail too.
  written = out.Open(path);
  if (!written) return false;
  bool ownUnit = false;
  out.PrintLine(title);
  // Every class gets a block, even an empty one: its name, the record numbers, then -1.
  for (int c = 0; c <= EqpLastClass; ++c) {
    out.PrintLine(EqpClassNames(c));
    for (const ListedRecord& rec : records) {
      if (rec.unitClass != c || rec.cost <= 0) continue;
      // Records of nation 0 are listed for every nation, but only a match with the list's own
      // nation sets ownUnit.
      if (rec.usedBy != nation && rec.usedBy != 0) continue;
      out.PrintLine(basic::CStr(rec.number));
      if (rec.usedBy == nation) ownUnit = true;
    }
    out.PrintLine("-1");
  }
  written = out.Close();
  return ownUnit;
}

}  // namespace

void CreateCountryEqsFiles() {
  const std::string folder = ProgramFile("\\temp");
  if (!files::FolderExists(folder)) files::MkDir(folder);
  const std::vector<ListedRecord> records = ReadListedRecords();
  std::string failed;
  for (int i = 0; i <= EqpNationCount; ++i) {
    const int k = EqpNationOrder(i);
    // A nation's name becomes a file name: it must stay one name inside the folder.
    const std::string path =
        k == 0 ? ProgramFile("\\temp\\basic.eqs")
               : ProgramFile("\\temp\\") + files::SafeName(EqpNationNames(k)) + ".eqs";
    ShowProgress("creating " + DisplayPath(path));
    bool written = false;
    const bool ownUnit = WriteList(path, k == 0 ? "Any" : EqpNationNames(k), k, records, written);
    if (!written) failed += "\r" + DisplayPath(path);
    // A country whose list holds only records open to any nation keeps no file; the list at
    // position 0 stays in any case.
    if (written && !ownUnit && i > 0) files::Kill(path);
  }
  ShowProgress(" ");
  if (!failed.empty()) ShowMessage("These purchase lists could not be written:" + failed);
}

void UpdateNationsFromEQS() {
  const std::string folder = GameRoot + "equipment\\";
  const std::vector<std::string> lists = files::Dir(folder + "*.eqs");
  bool changed = false;
  for (const std::string& name : lists) {
    files::TextInput in;
    if (!in.Open(folder + name) || in.Eof()) continue;
    try {
      // The first item names the nation. Without a match among nations 1 to EqpNationCount, upper
      // and lower case aside, k stays 0 and the list is passed over.
      const std::string nationName = basic::UCase(in.ReadItem());
      int k = 0;
      for (int n = 1; n <= EqpNationCount; ++n) {
        if (basic::UCase(EqpNationNames(n)) == nationName) {
          k = n;
          break;
        }
      }
      if (k == 0) continue;
      while (!in.Eof()) {
        // Held as a double until the range is checked, so a number such as 99999 is dropped rather
        // than wrapped into some other record's number.
        const double value = basic::RoundHalfEven(basic::Val(in.ReadItem()));
        // Class names and the "-1" ends read as 0 or less; numbers outside the file
        // name no record and are passed over.
        if (value <= 0 || value > LastRec) continue;
        const auto r = static_cast<int16_t>(value);
        Just_Read(r);
        // An unassigned record goes to the list's nation without a question. A later list of
        // another nation that names it then finds it taken and reaches the question below.
        if (EqpRec(Field::UsedBy) == 0) {
          EqpRec(Field::UsedBy) = static_cast<int16_t>(k);
          EqpRec(Field::Origin) = static_cast<int16_t>(k);
          write_record(r);
          changed = true;
        } else if (EqpRec(Field::UsedBy) == k) {
          if (EqpRec(Field::Origin) != EqpRec(Field::UsedBy)) {
            EqpRec(Field::Origin) = EqpRec(Field::UsedBy);
            write_record(r);
            changed = true;
          }
        } else {
          // The present nation is kept in m before the record is loaded again. read_unit puts the
          // record on screen for the user to judge, and Just_Read refills the buffer for the
          // write.
          const int m = EqpRec(Field::UsedBy);
          read_unit(r);
          Just_Read(r);
          // Cancel is the third button and so the default. It is an answer here, not a way out:
          // both nation fields become 0 and the next item follows. No keeps the nation and only
          // brings a differing origin into line with it.
          const int answer = AskQuestion(
              TrimmedUnitName(EqpName) + "\rCurrently assigned to " + EqpNationNames(m) +
                  "\rchange to " + EqpNationNames(k) + "\rCancel = Change to any nation (0)",
              ui::vbYesNoCancel + ui::vbDefaultButton3);
          if (answer == ui::vbYes) {
            EqpRec(Field::UsedBy) = EqpRec(Field::Origin) = static_cast<int16_t>(k);
            write_record(r);
          } else if (answer == ui::vbCancel) {
            EqpRec(Field::UsedBy) = EqpRec(Field::Origin) = 0;
            write_record(r);
          } else if (EqpRec(Field::Origin) != EqpRec(Field::UsedBy)) {
            EqpRec(Field::Origin) = EqpRec(Field::UsedBy);
            write_record(r);
          }
          changed = true;
        }
      }
    } catch (const files::FileFormatError& e) {
      // Only this list ends: records it already changed stay written, and the next list follows.
      ShowMessage(std::string("The purchase list could not be read:\r") + e.what());
    }
  }
  // The loop reused the shared record buffer, so the shown record is loaded again, without its
  // warnings.
  if (changed || !lists.empty()) ReshowRecord();
}

}  // namespace equipeditor
