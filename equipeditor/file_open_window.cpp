/*
 * Lists the files of one extension in a chosen folder and routes the picked one by that extension:
 * an equipment file goes through OpenEquipmentSet, a CSV or .kwf file to its importer.
 * OpenExtension must be set before the window lists anything, since both the listing and the Load
 * handler read it. OpenEquipmentSet also serves start-up, where StartEditor calls it without this
 * window. LastOpenFolder carries the folder from one Load to the next showing.
 */
#include "equipeditor/file_open_window.h"

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_state.h"
#include "equipeditor/icon_sheet_window.h"
#include "equipeditor/main_window.h"
#include "platform/files/dir.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"

namespace equipeditor {

namespace files = platform::files;

Form5& FileOpenWindow() {
  static Form5 window;
  return window;
}

std::string GameRootOf(const std::string& folder) {
  // The first match of either spelling wins. npos is the largest size_t, so std::min still picks
  // the real match when only one spelling occurs: "games/default/equipment" matches at 13 and
  // gives "games/default/".
  const std::size_t back = folder.find("\\equipment");
  const std::size_t slash = folder.find("/equipment");
  const std::size_t at = std::min(back, slash);
  if (at == std::string::npos) return "";
  return folder.substr(0, at + 1);
}

bool OpenEquipmentSet(const std::string& folder, const std::string& name) {
  GameRoot = GameRootOf(folder);
  std::string nations = GameRoot + "nations\\nations.txt";
  ReadNationsFile(nations);
  // open_eqp takes no path, so EqpFile must be set before the call. When it fails, the icon sheet
  // is left as it was.
  EqpFile = folder + "/" + name;
  if (!open_eqp()) return false;
  std::string sheet = folder + "/icons.bmp";
  // A set without its own sheet gets the program's. LoadNewBmp takes the path by reference and may
  // replace it, hence the named string.
  if (!files::Exists(sheet)) sheet = ProgramFile("\\bmp\\icons.bmp");
  IconSheetWindow().LoadNewBmp(sheet);
  // Must follow LoadNewBmp, which works out the IconsPerRow that the drawing uses.
  displayicon();
  return true;
}

void StartEditor() {
  MainWindow().Show();
  const std::string folder = files::AppPath() + "/default/equipment";
  if (files::Exists(folder + "/trzeqp.eqp")) OpenEquipmentSet(folder, "trzeqp.eqp");
}

Form5::Form5() : ui::Form("Form5") {
  UI_HANDLE(Drive1, Change, Drive1_Change);
  UI_HANDLE(Dir1, Change, Dir1_Change);
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command3, Click, Command3_Click);
}

void Form5::InitializeComponent() {
  constexpr int T = ui::kTwipsPerPixel;
  SetCaption("File Open");
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(480, 330);
  Drive1.Move(10 * T, 10 * T, 220 * T, 22 * T);
  Dir1.Move(10 * T, 40 * T, 220 * T, 280 * T);
  List1.Move(245 * T, 10 * T, 225 * T, 230 * T);
  Label1.SetCaption("File name");
  Label1.Move(245 * T, 248 * T, 225 * T, 16 * T);
  Text1.Move(245 * T, 264 * T, 225 * T, 22 * T);
  Command1.SetCaption("Load");
  Command1.Move(245 * T, 294 * T, 100 * T, 28 * T);
  Command3.SetCaption("Cancel");
  Command3.Move(370 * T, 294 * T, 100 * T, 28 * T);
}

void Form5::Form_Load() {
  // The folder list starts at the current folder, or where the last Load was made.
  if (!LastOpenFolder.empty() && files::FolderExists(LastOpenFolder))
    Dir1.SetPathSilently(LastOpenFolder);
  else
    Dir1.SetPathSilently(files::CurDir());
  ListFiles();
}

void Form5::ListFiles() {
  List1.Clear();
  const std::string folder = Dir1.Path();
  // For equipment files only the fixed name trzeqp.eqp is offered, even if the folder holds other
  // .eqp files.
  if (OpenExtension == ".eqp") {
    if (files::Exists(folder + "/trzeqp.eqp")) List1.AddItem("trzeqp.eqp");
    return;
  }
  for (const std::string& name : files::Dir(folder + "/*" + OpenExtension)) List1.AddItem(name);
}

void Form5::Drive1_Change() { Dir1.SetPath(Drive1.Drive()); }

void Form5::Dir1_Change() { ListFiles(); }

void Form5::List1_Click() {
  const int i = List1.ListIndex();
  if (i >= 0) Text1.SetText(List1.List(i));
}

void Form5::Command1_Click() {
  const std::string name = Text1.Text();
  if (name.empty()) {
    ShowMessage("Choose a file in the list first.");
    return;
  }
  const std::string folder = Dir1.Path();
  const std::string path = folder + "/" + name;
  if (!files::Exists(path)) {
    ShowMessage(DisplayPath(path) + "\rwas not found.");
    return;
  }
  Hide();
  if (OpenExtension == ".eqp") {
    OpenEquipmentSet(folder, name);
  } else if (OpenExtension == ".csv") {
    ImportCSVFile(path);
  } else if (OpenExtension == ".kwf") {
    ImportKwfFile(path);
  }
  // Set whatever the outcome above, so a failed open or import still brings the user back to this
  // folder.
  LastOpenFolder = folder;
  Unload();
}

void Form5::Command3_Click() { Unload(); }

}  // namespace equipeditor
