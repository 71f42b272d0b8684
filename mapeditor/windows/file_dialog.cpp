/*
 * Runs the editor's file window: the mode and extension that ShowFileDialog stores decide what is
 * listed and what the Load button does. A drive change sets the folder, a folder change refills
 * the file list, and a click there fills the text box that both buttons read. The map, import and
 * nation set loaders take no arguments, so the shared paths and names are switched before the call
 * and put back if it fails. Saving writes the map first and then takes its companion files along.
 */
#include "mapeditor/windows/file_dialog.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/map_format.h"
#include "mapeditor/document/nation_set.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/control_window.h"
#include "mapeditor/windows/kw_import.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/map_file.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"
#include "platform/ui/message_box.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace files = platform::files;
namespace b = platform::basic;

LoadSave& FileDialog() {
  static LoadSave window;
  return window;
}

// The mode and extension must be set before Show, since the form's events read them. Unloading
// first makes the form load afresh, so that activated_ is cleared and the buttons are set for the
// new mode even if the window was already open.
void ShowFileDialog(int mode, std::string_view extension) {
  LoadSaveExtension = std::string(extension);
  LoadSaveMode = static_cast<int16_t>(mode);
  FileDialog().Unload();
  FileDialog().Show();
}

std::string ScenarioSettingsText(std::string_view baseName) {
  const std::string base(baseName);
  std::string text;
  // A base name of "europe" gives europe.map, europe.bmp and europe.oob, followed by five fixed
  // settings.
  for (const std::string& line :
       {base + ".map", base + ".bmp", base + ".oob", std::string("Weather,clear"),
        std::string("Ground Conditions,dry"), std::string("Weather Zone,moderate"),
        std::string("Politics,False"), std::string("Scenario Type,0")})
    text += line + "\r";
  return text;
}

// For "c:/g/default/nations/" the slashes are turned and the last one dropped; last is then 12 and
// before is 4, so the result is the 7 characters from position 5, "default".
std::string NationSetOfFolder(std::string_view folder) {
  std::string f(folder);
  for (char& c : f)
    if (c == '/') c = '\\';
  while (f.size() > 1 && f.back() == '\\') f.pop_back();
  const std::size_t last = f.rfind('\\');
  // With the only separator at position 0, last - 1 would wrap round and the search would cover
  // the whole string again.
  if (last == std::string::npos || last == 0) return "";
  const std::size_t before = f.rfind('\\', last - 1);
  if (before == std::string::npos) return "";
  return f.substr(before + 1, last - before - 1);
}

LoadSave::LoadSave() : ui::Form("LoadSave") {
  UI_HANDLE(Drive1, Change, Drive1_Change);
  UI_HANDLE(Dir1, Change, Dir1_Change);
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command2, Click, Command2_Click);
  UI_HANDLE(Command3, Click, Command3_Click);
}

void LoadSave::InitializeComponent() {
  constexpr int T = ui::kTwipsPerPixel;
  SetCaption("File Open");
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(500, 340);
  Move((ui::ScreenPixelWidth() - 500) / 2 * T, (ui::ScreenPixelHeight() - 340) / 2 * T);
  Drive1.Move(10 * T, 10 * T, 230 * T, 22 * T);
  Dir1.Move(10 * T, 40 * T, 230 * T, 290 * T);
  List1.Move(255 * T, 10 * T, 235 * T, 230 * T);
  Label1.SetCaption("File Name");
  Label1.Move(255 * T, 246 * T, 235 * T, 16 * T);
  Text1.SetText("Text1");
  Text1.Move(255 * T, 264 * T, 235 * T, 22 * T);
  Command1.SetCaption("Load");
  Command1.Move(255 * T, 300 * T, 72 * T, 28 * T);
  Command2.SetCaption("Save");
  Command2.Move(336 * T, 300 * T, 72 * T, 28 * T);
  Command3.SetCaption("Cancel");
  Command3.Move(418 * T, 300 * T, 72 * T, 28 * T);
}

void LoadSave::Form_Load() {
  activated_ = false;
}

// Can run many times while the window is open. The folder and file list are refreshed each time,
// but the part below the activated_ test runs once per load, so a name the user has typed is not
// overwritten when the window becomes active again.
void LoadSave::Form_Activate() {
  if (LoadSaveFolder.empty() || !files::FolderExists(LoadSaveFolder)) LoadSaveFolder = Dir1.Path();
  Dir1.SetPathSilently(LoadSaveFolder);
  ListFiles();
  if (activated_) return;
  activated_ = true;
  Command2.SetEnabled(LoadSaveMode == 3);
  if (LoadSaveMode == 3) Text1.SetText(MapFileName);
}

void LoadSave::ListFiles() {
  List1.Clear();
  const std::string folder = Dir1.Path();
  // Picking a nation set offers this one file name instead of everything with the extension,
  // because ChooseNationSet accepts no other.
  if (LoadSaveMode == 5) {
    if (files::Exists(folder + "\\nations.txt")) List1.AddItem("nations.txt");
    return;
  }
  for (const std::string& name : files::Dir(folder + "\\*" + LoadSaveExtension))
    List1.AddItem(name);
}

void LoadSave::Drive1_Change() {
  Dir1.SetPath(Drive1.Drive());
}

void LoadSave::Dir1_Change() {
  LoadSaveFolder = Dir1.Path();
  ListFiles();
}

void LoadSave::List1_Click() {
  const int i = List1.ListIndex();
  if (i >= 0) Text1.SetText(List1.List(i));
}

void LoadSave::Command3_Click() {
  Unload();
}

// Switches the map's name, caption and hex-name paths together, then loads. The old values are
// kept in locals so that a failed load can put all five back.
void LoadSave::OpenMap(const std::string& folder, std::string name) {
  const std::string ext = b::Right(name, 3);
  if (ext != "MAP" && ext != "map") name += ".map";
  // The map in hand stays named as it is when the chosen file cannot be opened.
  const std::string oldName = MapFileName, oldPath = MapFilePath, oldIndex = HexNameIndexPath,
                    oldStrings = HexNameStringPath, oldCaption = MainWindow().Caption();
  MapFileName = name;
  MainWindow().SetCaption(EditingCaption(name));
  MapFilePath = folder + "\\" + name;
  HexNameStringPath = folder + "\\" + WithExtension(name, "str");
  HexNameIndexPath = folder + "\\" + WithExtension(name, "ndx");
  LoadSaveFolder = folder;
  if (!LoadMap()) {
    MapFileName = oldName;
    MapFilePath = oldPath;
    HexNameIndexPath = oldIndex;
    HexNameStringPath = oldStrings;
    MainWindow().SetCaption(oldCaption);
    return;
  }
  if (!files::Exists(HexNameStringPath)) OpenHexNameFiles();
  ReopenHexNameFiles();
}

// Checks the choice, asks, loads the set and only then clears the map's ownership, so a refusal or
// a failed load returns before HexOwner is touched.
void LoadSave::ChooseNationSet(const std::string& folder, const std::string& name) {
  // Only a set's own nations file names a set; anything else changes nothing.
  const std::string set = NationSetOfFolder(folder);
  if (name != "nations.txt" || set.empty() || !files::Exists(NationsFilePath(set))) {
    ui::MsgBox(
        "Choose the file nations.txt in the nations folder of a nation set; the nation set was not "
        "changed.",
        ui::vbExclamation);
    return;
  }
  // The second button is the default, so pressing Enter at once answers No and keeps the map's
  // flags.
  if (ui::MsgBox("This will erase all control flags, objectives and oil resources. Continue ?",
                 ui::vbYesNo + ui::vbDefaultButton2) != ui::vbYes)
    return;
  const std::string previous = NationSetName;
  NationSetName = set;
  if (!LoadNationSet()) {
    NationSetName = previous;
    return;
  }
  // Redim without keeping the contents is what erases the data: layer 0 of HexOwner holds the
  // nation and layer 1 the objective feature.
  HexOwner.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow), basic::Dim(0, 1));
  HexOriginalOwner.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  // The objective list, the control window's nation lists and the flag strips all depend on the
  // set or the cleared arrays, so they are renewed before the redraw.
  BuildObjectiveList();
  ControlWindow().Unload();
  LoadFlagBitmaps();
  RedrawBuffers();
}

// The window is hidden at once but unloaded last, because the text and folder are still read from
// its controls and the nation set case uses Dir1 at the end.
void LoadSave::Command1_Click() {
  Hide();
  const std::string name = Text1.Text();
  const std::string folder = Dir1.Path();
  ChosenFilePath = folder + "\\" + name;
  switch (LoadSaveMode) {
    case 1:
      OpenMap(folder, name);
      break;
    case 2: {
      const std::string ext = b::Right(name, 3);
      // Only a KW set is imported; any other file leaves the map as it is.
      if (ext != "set" && ext != "SET") {
        ui::MsgBox("Choose a KW set file (.set); nothing was imported.", ui::vbExclamation);
        break;
      }
      // The import prepares empty hex-name files in the program folder; the map in
      // hand keeps its file, names and caption until the import has succeeded.
      const std::string oldKWSet = KWSetPath, oldIndex = HexNameIndexPath,
                        oldStrings = HexNameStringPath;
      // KWSetPath stays set after a successful import. Command2_Click takes it as the sign that an
      // order of battle still has to be placed beside the map.
      KWSetPath = ChosenFilePath;
      HexNameStringPath = ProgramPath("\\newmap.str");
      HexNameIndexPath = ProgramPath("\\newmap.ndx");
      LoadSaveFolder = folder;
      if (!ImportKWSet()) {
        KWSetPath = oldKWSet;
        HexNameIndexPath = oldIndex;
        HexNameStringPath = oldStrings;
        break;
      }
      // The imported map has no name, but it does have a path, so menu_file_save_click writes
      // newmap.map in the program folder without asking for a name.
      MapFileName.clear();
      MainWindow().SetCaption(EditingCaption(name));
      MapFilePath = ProgramPath("\\newmap.map");
      if (!files::Exists(HexNameStringPath)) OpenHexNameFiles();
      ReopenHexNameFiles();
      break;
    }
    case 4: {
      const std::string ext = b::Right(name, 3);
      if (ext == "BMP" || ext == "bmp") {
        SetBitmapUtilityPicture(name, name);
      } else {
        // A name without the ending gets it both here and in ChosenFilePath, so the two agree:
        // "sea" becomes "sea.bmp" in both, while the second argument stays "sea".
        SetBitmapUtilityPicture(name + ".bmp", name);
        ChosenFilePath += ".bmp";
      }
      break;
    }
    case 5:
      ChooseNationSet(folder, name);
      // Takes the folder list back to the program folder, so the next use of the window does not
      // start inside the nation set's folder.
      Dir1.SetPath(files::AppPath());
      break;
    default:
      break;
  }
  Unload();
}

// Saves in a fixed order: the map, the hex-name pair, then the files of an import. Each early
// return unloads the window and leaves the later files alone.
void LoadSave::Command2_Click() {
  std::string name = Text1.Text();
  if (name.empty()) {
    Unload();
    return;
  }
  // Four characters are compared, dot included, so "mymap" becomes "mymap.map". The name now
  // surely ends in a four-character extension, which lets base be cut by length.
  const std::string ext = b::Right(name, 4);
  if (ext != ".MAP" && ext != ".map") name += ".map";
  const std::string folder = Dir1.Path();
  const std::string base = b::Left(name, b::Len(name) - 4);
  const std::string path = folder + "\\" + name;
  if (files::Exists(path) && ui::MsgBox(MessagePath(path) + " already exists.\rDo you want to replace it ?",
                                        ui::vbOKCancel) != ui::vbOK) {
    Unload();
    return;
  }
  MapFileName = name;
  MapFilePath = path;
  MainWindow().SetCaption(EditingCaption(name));
  if (!SaveMap()) {
    Unload();
    return;
  }
  // The names move with the map: the pair is copied to the new name and edited there.
  const std::string index = folder + "\\" + base + ".ndx";
  const std::string strings = folder + "\\" + base + ".str";
  // Copies one hex-name file to its new place and makes that the current one. An empty path just
  // takes the target, and a path that resolves to the same file is left alone, so a file is never
  // copied onto itself. The file number is closed before the copy; ReopenHexNameFiles below opens
  // the pair again.
  auto move = [](std::string& current, const std::string& target, int number) {
    if (current.empty()) current = target;
    if (files::Resolve(current) == files::Resolve(target)) return;
    files::Close(number);
    files::FileCopy(current, target);
    current = target;
  };
  move(HexNameIndexPath, index, kHexNameIndexFile);
  move(HexNameStringPath, strings, kHexNameStringFile);
  ReopenHexNameFiles();

  if (!KWSetPath.empty()) {
    const std::string oob = folder + "\\" + base + ".oob";
    // Starts as OK so that the copy goes ahead without a question when no .oob file is there yet.
    // The imported file is deleted only after the copy has succeeded.
    int answer = ui::vbOK;
    if (files::Exists(oob))
      answer = ui::MsgBox(MessagePath(oob) + "already exists.\rDo you want to replace it ?", ui::vbOKCancel);
    // The imported order of battle is kept when the user keeps the old one.
    if (answer == ui::vbOK && files::FileCopy(ImportedOOBPath, oob) &&
        files::Exists(ImportedOOBPath))
      files::Kill(ImportedOOBPath);
    // Cleared whatever the answer was, so later saves do not place the order of battle again. The
    // .scn file is replaced without asking.
    KWSetPath.clear();
    const std::string scn = folder + "\\" + base + ".scn";
    if (files::Exists(scn)) files::Kill(scn);
    WriteWholeFile(scn, ScenarioSettingsText(base));
  }
  Unload();
}

void Form1::menu_file_open_Click() {
  ShowFileDialog(1, ".map");
}

void Form1::menu_file_save_as_Click() {
  ShowFileDialog(3, ".map");
}

void Form1::menu_file_save_click() {
  // A map that has no file yet is saved under a name.
  if (MapFilePath.empty())
    menu_file_save_as_Click();
  else
    SaveMap();
}

void Form1::mNewNations_Click() {
  ShowFileDialog(5, ".txt");
}

void Form1::mUndo_Click() {
  LoadAutosaveMap();
}

void Form1::Command4_Click() {
  WriteHexName(CurrentHexCol, CurrentHexRow, Text2.Text());
}

// Clearing a name is writing an empty one; the text box is emptied as well so that it matches the
// hex.
void Form1::Command7_Click() {
  WriteHexName(CurrentHexCol, CurrentHexRow, "");
  Text2.SetText("");
}

// While the user types a name, the form must not see the keys first, or letters such as A, B, N
// and R would act as the main window's commands. Text2_LostFocus turns the preview on again.
void Form1::Text2_GotFocus() {
  SetKeyPreview(false);
}

void Form1::Text2_LostFocus() {
  SetKeyPreview(true);
}

}  // namespace mapeditor
