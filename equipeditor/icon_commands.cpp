// The record's icon in the main window, its export as a picture, and the list of which
// records use which icon.

#include <vector>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/icon_sheet_window.h"
#include "equipeditor/main_window.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/files/text_output.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/picture_io.h"
#include "platform/ui/constants.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;
namespace files = platform::files;
namespace gdi = platform::gdi;

void displayicon() {
  Form1& w = MainWindow();
  // The number comes from the record buffer, not from the text box, so an edit must reach EqpRec
  // before this is called.
  ShownIcon = EqpRec(Field::Icon);
  const int n = ShownIcon;
  w.Picture1.Cls();
  // IconsPerRow is 0 when the icon width is not known, and would then be a divisor; the box stays
  // cleared in that case and for a negative icon number. With 16 icons per row, icon 18 is copied
  // from x = 2 * 60 = 120, y = 1 * 50 = 50.
  if (IconsPerRow > 0 && n >= 0) {
    const gdi::Surface& sheet = IconSheetWindow().Picture2.Picture();
    gdi::BitBlt(w.Picture1.hDC(), 0, 0, 60, 50, sheet, (n % IconsPerRow) * 60,
                (n / IconsPerRow) * 50, gdi::SRCCOPY);
  }
  w.Picture1.Refresh();
  w.Label22.SetCaption(basic::CStr(n));
}

std::string FileSafeName(std::string text) {
  TrimUnitName(text);
  // Dots and slashes become dashes before SafeName sees them: "Sd.Kfz 7/1" turns into "Sd-Kfz
  // 7-1".
  for (char& c : text)
    if (c == '.' || c == '/') c = '-';
  // Whatever else could leave the folder (a backslash, a colon) is made harmless too.
  return files::SafeName(text);
}

void ExportIcon() {
  Form1& w = MainWindow();
  const std::string name = FileSafeName(EqpName);
  std::string path = ProgramFile("\\") + name + ".bmp";
  if (files::Exists(path)) {
    // No is the default button, so pressing Enter by habit keeps the existing file.
    const int answer = AskQuestion("Overwrite " + DisplayPath(path) + " ?",
                                   platform::ui::vbYesNo + platform::ui::vbDefaultButton2);
    if (answer != platform::ui::vbYes) return;
    files::Kill(path);
  }
  // What is saved is the main window's icon box as drawn, not a fresh cut from the sheet. If the
  // save fails, a second attempt goes to the fixed name temp.bmp.
  if (!gdi::SaveBmp(w.Picture1.Image(), files::Resolve(path))) {
    path = ProgramFile("\\temp.bmp");
    ShowMessage("An error occured trying to save this file.\rProbable naming convention error.\r"
                "Bitmap saved as " + DisplayPath(path));
    gdi::SaveBmp(w.Picture1.Image(), files::Resolve(path));
  }
}

void CreateIconList() {
  const std::string path = ProgramFile("\\iconlist.txt");
  files::TextOutput out;
  if (!CreateTextFile(out, path)) return;
  const gdi::Surface& sheet = IconSheetWindow().Picture2.Picture();
  // Number of the last whole cell: a 960 by 50 sheet of 60 by 50 icons gives 16 * 1 - 1 = 15.
  // Unknown icon sizes give -1, which skips the listing loop instead of dividing by zero.
  const int last = (IconWidth > 0 && IconHeight > 0)
                       ? (sheet.Width() / IconWidth) * (sheet.Height() / IconHeight) - 1
                       : -1;
  std::vector<std::pair<int, std::string>> records;
  {
    // Just_Read puts each record into the shared EqpRec and EqpName, so the guard must span the
    // whole loop. Reading everything once here also spares a pass over the file for each icon.
    KeepRecordBuffer keep;
    // Starts at 1, so record 0 is not listed. The int counter can pass LastRec even at 32767,
    // where an int16_t could not.
    for (int r = 1; r <= LastRec; ++r) {
      Just_Read(static_cast<int16_t>(r));
      records.emplace_back(EqpRec(Field::Icon), EqpName);
    }
  }
  for (int k = 0; k <= last; ++k) {
    ShowProgress("checking Icon # " + basic::CStr(k) + " of " + basic::CStr(last));
    out.PrintLine("Units using icon #" + NumText(k));
    for (const auto& [icon, name] : records)
      if (icon == k) out.PrintLine(name);
  }
  const bool written = out.Close();
  ShowProgress(" ");
  if (!written) {
    ShowMessage(DisplayPath(path) + "\rcould not be written completely.");
    return;
  }
  ShowMessage("'" + DisplayPath(path) + "' created.");
}

}  // namespace equipeditor
