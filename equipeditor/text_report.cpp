// The fixed-width text report tankgear.txt: one quoted line per record with its name
// and fields 1 to 30.

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/text_report.h"
#include "platform/basic/format.h"
#include "platform/files/text_output.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

constexpr const char* kReportHeader =
    " rec: name                :clss:sa: ha: aa: na: gd: ad: cd: tt:bmb: x1:ini: wr:rcn:s/a:"
    "mvm:mva:mfl:mxa: x2: x3:cst:img1:img2: x5: rm: ry: ly:pass:";

// The colon follows the padding, so a value that fits takes width + 1 characters.
std::string Item(int value, int width) { return basic::RightAlign(NumText(value), width) + ":"; }

}  // namespace

std::string ReportLine(int record, const std::string& name, const Array<int16_t>& rec) {
  std::string line = Item(record, 5) + name + ":";
  for (int k = 1; k <= 22; ++k) line += Item(rec(k), 3);
  // The two icon fields are printed as one number, which is why the loops jump from 22 to 25. Icon
  // 10 with IconHighByte 2 shows 10 + 255 x 2 = 520.
  line += Item(rec(Field::Icon) + 255 * rec(Field::IconHighByte), 5);
  for (int k = 25; k <= 30; ++k) line += Item(rec(k), 3);
  return line;
}

void SaveTextReport() {
  const std::string path = ProgramFile("\\tankgear.txt");
  files::TextOutput out;
  if (!CreateTextFile(out, path)) return;
  out.PrintLine(std::string("\"") + kReportHeader + "\"");
  for (int r = 1; r <= LastRec; ++r) {
    // Loads the record into the shared EqpRec and EqpName, so it has to come before the class test
    // below. A ClassFilter of -1 lets every class through.
    read_unit(static_cast<int16_t>(r));
    if (ClassFilter != -1 && EqpRec(Field::Class) != ClassFilter) continue;
    out.PrintLine("\"" + ReportLine(r, EqpName, EqpRec) + "\"");
  }
  // Success is reported only after Close, whose result tells whether the whole text was written.
  if (!out.Close()) {
    ShowMessage(DisplayPath(path) + "\rcould not be written completely.");
    return;
  }
  ShowMessage("'" + DisplayPath(path) + "' created.");
}

}  // namespace equipeditor
