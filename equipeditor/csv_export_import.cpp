// The equipment file as comma-separated text (trzeqp.csv), and a new equipment file
// pair (neweqp.eqp / neweqp.txt) built from such a text.

#include <vector>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "equipeditor/value_limits.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/strings.h"
#include "platform/files/paths.h"
#include "platform/files/text_output.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

constexpr const char* kCsvHeader =
    "rec, name,class,soft_attack,hard_attack,air_attack,naval_attack,ground_def,air_def,"
    "close_def,target_type,bomb_load,LT_Supp,initiative,weapon_range,spotting,surface_or_air,"
    "move_mode,move_rate,max_fuel,max_ammo,ASW_value,Reserved01,cost,img1,spare,animation,"
    "reserved02,rel_Month,rel_Year,last_Year,passenger_type,mv_snd,ga_snd,aa_snd,na_snd,"
    "bridging,eng,sea_mines, xAD, xTile,BigIcon,cap,nav_air,size_mod,N1,N2,Nation1,Nation2,"
    "LG_Count";

// Record number, name, fields 1 to 45 and two nation names: 1 + 1 + 45 + 2 = 49. Field 0 has no
// column.
constexpr int kItemsPerLine = 49;

// The name item: as trimmed, in double quotes when it holds a comma or begins with a
// blank (which a reader would otherwise split or drop). A name with a double quote
// cannot be quoted and is written as it is.
std::string NameItem(const std::string& trimmed) {
  // Only trailing characters were trimmed, so a leading blank can still be here. SplitCsvLine
  // skips blanks before an item, and the quotes keep this one.
  const bool needsQuotes = trimmed.find(',') != std::string::npos ||
                           (!trimmed.empty() && (trimmed[0] == ' ' || trimmed[0] == '\t'));
  if (needsQuotes && trimmed.find('"') == std::string::npos) return '"' + trimmed + '"';
  return trimmed;
}

// The items of one line: split at commas; leading blanks skipped; an item beginning
// with a double quote runs to the closing quote; unquoted items lose trailing blanks.
std::vector<std::string> SplitCsvLine(const std::string& line) {
  std::vector<std::string> items;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string item;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      // Without a closing quote the item takes the rest of the line, commas included, so the line
      // usually fails the item count in ParseCsv.
      const std::size_t stop = close == std::string::npos ? line.size() : close;
      item = line.substr(i + 1, stop - i - 1);
      // Whatever stands between the closing quote and the next comma is dropped.
      i = line.find(',', stop);
      if (i == std::string::npos) i = line.size();
    } else {
      const std::size_t comma = line.find(',', i);
      const std::size_t stop = comma == std::string::npos ? line.size() : comma;
      item = basic::RTrim(line.substr(i, stop - i));
      i = stop;
    }
    items.push_back(item);
    if (i >= line.size()) break;
    ++i;  // the comma
  }
  return items;
}

// Reads every record of a CSV text; "" when all is well, else the message.
std::string ParseCsv(const std::string& path, const std::string& text,
                     std::vector<NamedRecord>& out) {
  const std::vector<std::string> lines = basic::SplitLines(text);
  const std::string where = DisplayPath(path);
  // The first line that isn't blank counts as the header, whatever it says; its column names are
  // not compared with kCsvHeader.
  bool header = true;
  int lineNumber = 0;
  for (const std::string& line : lines) {
    // Blank lines are counted too, so the number in a message is the line's place in the text.
    ++lineNumber;
    if (basic::Trim(line).empty()) continue;
    if (header) {
      header = false;
      continue;
    }
    const std::vector<std::string> items = SplitCsvLine(line);
    // This must come before the indexing below, which reaches items[46]. Item 0 and the last two
    // items are not read: records are numbered by their order in the text, and nations come from
    // fields 44 and 45.
    if (static_cast<int>(items.size()) != kItemsPerLine)
      return where + "\rline " + basic::CStr(lineNumber) + " holds " +
             basic::CStr(static_cast<int>(items.size())) + " items; a record line holds " +
             basic::CStr(kItemsPerLine) + ".\rNo file was written.";
    NamedRecord rec;
    rec.name = PadName(items[1]);
    for (int k = 1; k <= kLastField; ++k) {
      // Field k is item k + 1, which is column k + 2 when counted from 1: the class, field 1, is
      // items[2] and column 3.
      const std::string& item = items[k + 1];
      int16_t value = 0;
      // BoxNumberInRange reads text without a number as 0 and accepts it, so the first test is
      // what rejects an empty or wordy item. Fractions are rounded to even: 2.5 is stored as 2.
      if (!basic::StartsWithNumber(item) || !BoxNumberInRange(item, value))
        return where + "\rline " + basic::CStr(lineNumber) + ", column " +
               basic::CStr(k + 2) + ": '" + item + "' is not a number from -32768 to 32767." +
               "\rNo file was written.";
      rec.fields(k) = value;
    }
    // Limits are checked once all fields are in, so an item that is no number is reported before a
    // limit broken in an earlier column.
    for (const FieldLimit& limit : kFieldLimits) {
      const int k = FieldNumber(limit.field);
      if (!WithinLimit(limit, rec.fields(k)))
        return where + "\rline " + basic::CStr(lineNumber) + ", column " + basic::CStr(k + 2) +
               ": " + FieldCaption(k) + NumText(rec.fields(k)) + " is outside " +
               basic::CStr(limit.low) + " to " + basic::CStr(limit.high) +
               ", the values the game takes.\rNo file was written.";
    }
    out.push_back(std::move(rec));
  }
  // Still true only when every line was blank. A header without records passes and gives an empty
  // list.
  if (header) return where + "\rholds no header line.\rNo file was written.";
  // The same limit as in CheckEquipmentPair: record numbers are 16-bit.
  if (out.size() > 32767u) return where + "\rholds too many records.\rNo file was written.";
  return "";
}

}  // namespace

void MakeCSV() {
  const std::string path = ProgramFile("\\trzeqp.csv");
  files::TextOutput out;
  if (!CreateTextFile(out, path)) return;
  out.PrintLine(kCsvHeader, files::LineEnd::CR);
  for (int n = 0; n <= LastRec; ++n) {
    // Fills EqpName and EqpRec, which the rest of the loop uses. It also changes the main window,
    // which is left on the last record.
    read_unit(static_cast<int16_t>(n));
    const std::string trimmed = TrimmedUnitName(EqpName);
    if (trimmed.find('"') != std::string::npos)
      ShowMessage("Warning !\rDouble Quote (\") character in unit name.\rRecord # " +
                  basic::CStr(n) + ": '" + trimmed + "'.");
    // The filter is tested after the quote warning, so records left out of the export are still
    // warned about.
    if (ClassFilter != -1 && EqpRec(Field::Class) != ClassFilter) continue;
    // NumText puts a blank before values from 0 up, so a line starts like " 12,Name, 3,".
    // SplitCsvLine skips those blanks on import.
    std::string line = NumText(n) + "," + NameItem(trimmed) + ",";
    for (int k = 1; k <= kLastField; ++k) line += NumText(EqpRec(k)) + ",";
    line += NationNameForExport(EqpRec(Field::UsedBy)) + "," +
            NationNameForExport(EqpRec(Field::Origin));
    out.PrintLine(line, files::LineEnd::CRLF);
  }
  if (!out.Close()) {
    ShowMessage(DisplayPath(path) + "\rcould not be written completely.");
    return;
  }
  ShowMessage("file saved as " + DisplayPath(path));
}

void ImportCSVFile(const std::string& path) {
  std::string text;
  if (!files::ReadWholeFile(path, text)) {
    ShowMessage(DisplayPath(path) + "\rcould not be read.");
    return;
  }
  std::vector<NamedRecord> records;
  // The whole text is checked before anything is written, so one bad line leaves the open pair and
  // an earlier neweqp pair as they were.
  const std::string problem = ParseCsv(path, text, records);
  if (!problem.empty()) {
    ShowMessage(problem);
    return;
  }

  if (!WriteNewEquipmentPair(records)) return;
  // Nations are loaded before the new pair is opened: while EqpNationCount is 0, Just_Read turns
  // every positive nation number into 0.
  if (EqpNationCount == 0) {
    std::string nations = ProgramFile("\\default\\nations\\nations.txt");
    ShowMessage("Using " + DisplayPath(nations) + " nations file.");
    ReadNationsFile(nations);
  }
  open_eqp();
}

}  // namespace equipeditor
