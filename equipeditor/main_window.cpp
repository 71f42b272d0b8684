// The main window's start-up, keys, record buttons, lists and menus.

#include "equipeditor/main_window.h"

#include "equipeditor/class_filter_window.h"
#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/icon_sheet_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"
#include "platform/ui/message_box.h"
#include "platform/ui/program.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;
namespace files = platform::files;

// The window is built by the first call, which runs the Form1 constructor. Later calls return the
// same object, so callers may keep the reference but must not delete it.
Form1& MainWindow() {
  static Form1 window;
  return window;
}

// Text1 ends at 43, so the nation fields 44 and 45 have no box and must not be passed here.
void SetFieldBox(int field, int value) { MainWindow().Text1(field).SetText(NumText(value)); }

namespace {

// These buttons step, read, write, clear or add records. The filter buttons stay usable without a
// file, and the icon, export and Delete buttons check for an open file in their own handlers.
void SetRecordButtons(Form1& w, bool enabled) {
  for (ui::CommandButton* b : {&w.Command1, &w.Command2, &w.Command3, &w.Command4, &w.Command5,
                               &w.Command7})
    b->SetEnabled(enabled);
}

// The icon cell size from the game's hex_info.txt: the fourth and fifth of its five
// label and value pairs.
void ReadIconCellSize() {
  // The defaults come first so that a missing or unreadable file simply leaves them in force. The
  // pair is replaced only after both values have passed the check below.
  IconWidth = 60;
  IconHeight = 50;
  const std::string path = "\\data\\hex_info.txt";
  if (!files::Exists(path)) return;
  files::TextInput in;
  if (!in.Open(path)) return;
  try {
    double values[5] = {};
    for (double& v : values) {
      in.Skip();
      v = in.ReadDouble();
    }
    // The range is tested after rounding: 0.5 becomes 0 and is refused, while 1000.5 becomes 1000
    // and is accepted. Accepted values also fit int16_t.
    const double w = basic::RoundHalfEven(values[3]);
    const double h = basic::RoundHalfEven(values[4]);
    if (w < 1 || h < 1 || w > 1000 || h > 1000) throw files::FileFormatError(in.Name());
    IconWidth = static_cast<int16_t>(w);
    IconHeight = static_cast<int16_t>(h);
  } catch (const files::FileFormatError&) {
    ShowMessage(DisplayPath(path) + "\rdoes not hold a usable unit counter size; icons are " +
                "taken as 60 by 50 pixels.");
  }
}

void ReadClassNames(Form1& w) {
  // List, count and names are emptied before the file is looked for, so a failed read leaves no
  // class from an earlier load.
  w.List3.Clear();
  EqpLastClass = -1;
  EqpClassNames.Redim(0);
  const std::string path = "\\data\\classnames.txt";
  if (!files::Exists(path)) return;
  files::TextInput in;
  if (!in.Open(path)) return;
  std::vector<std::string> names;
  while (!in.Eof()) names.push_back(in.ReadItem());
  if (names.empty()) return;
  EqpClassNames.Redim(static_cast<int>(names.size()) - 1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Name i takes the same index in the array and in List3. List3_Click writes the list position
    // as the class number, so the order of the file is part of the data and the list must not be
    // sorted.
    EqpClassNames(static_cast<int>(i)) = names[i];
    w.List3.AddItem(names[i]);
  }
  // This is the highest class number, not the count: three names give 2.
  EqpLastClass = static_cast<int16_t>(names.size() - 1);
}

void ReadTooltips(Form1& w) {
  for (int i = 0; i <= 30; ++i) w.Text1(i).SetText(" ");
  files::TextInput in;
  if (!in.Open("\\trzarmory.txt")) return;
  // Item 0 belongs to the name and items 1 to 30 to the fields. A short file leaves the remaining
  // captions as they were.
  for (int i = 0; i <= 30 && !in.Eof(); ++i) w.Label1(i).SetToolTipText(in.ReadItem());
}

}  // namespace

void Form1::Form_Load() {
  EqpRec.Redim(kLastField);
  CopiedRec.Redim(kLastField);
  // With key preview the form sees keys before the focused control does, so the function keys work
  // while a text box has the focus.
  SetKeyPreview(true);
  EditorVersion = 1;
  SetCaption("New TRZ e-file editor v" + basic::CStr(EditorVersion));
  ReadIconCellSize();
  ReadClassNames(*this);
  files::ChDir(files::AppPath());
  ReadTooltips(*this);
  LoadList2();
  SetRecordButtons(*this, false);
  OpenExtension = ".eqp";
  // -1 stands for no filter; StepRecord then stops at the first record it reads.
  ClassFilter = -1;
  if (ExportFile.empty()) ExportFile = DefaultExportFile();
  Form3& sheet = IconSheetWindow();
  sheet.Show();
  // The sheet's left edge is set against the main window's right edge, with the tops level.
  sheet.Move(Left() + Width(), Top());
}

void Form1::LoadList2() {
  List2.Clear();
  // The flags are emptied together with the list, so a failed load cannot leave old flags beside
  // an empty list.
  EqpUsesFuel.Redim(-1);
  const std::string path = "\\data\\movemode.txt";
  files::TextInput in;
  if (!in.Open(path)) {
    ShowMessage(DisplayPath(path) + "\rwas not found: no move modes are listed.");
    return;
  }
  try {
    in.Skip();
    const int m = in.ReadInt();
    if (m < 0) throw files::FileFormatError(in.Name() + ": a negative number of move modes");
    // The flags are indexed from 0 to m - 1, the same numbers as the list positions. A count of 0
    // gives an empty array.
    Array<int16_t> fuel{basic::Dim(m - 1)};
    std::vector<std::string> names;
    for (int i = 0; i < m; ++i) {
      in.Skip();
      names.push_back(in.ReadItem());
      fuel(i) = in.ReadInt();
    }
    // Flags and names are handed over only after the whole file has been read. A format error
    // halfway jumps to the message and leaves both empty, not partly filled.
    EqpUsesFuel = fuel;
    for (const std::string& name : names) List2.AddItem(name);
  } catch (const files::FileFormatError& e) {
    ShowMessage(std::string("The move modes could not be read:\r") + e.what());
  }
}

void Form1::Form_Unload() {
  files::Kill("\\eqprec.tmp");
  ClassFilterWindow().Unload();
  IconSheetWindow().Unload();
  FileOpenWindow().Unload();
  UnitListWindow().Unload();
  CloseEquipmentFiles();
}

// The keys call the button handlers directly, so they work even while the buttons are disabled.
// The handlers for F1, F2 and F5 therefore test for an open file themselves.
void Form1::Form_KeyDown(int& KeyCode, int Shift) {
  (void)Shift;
  switch (KeyCode) {
    case ui::vbKeyF1:
      Command2_Click();
      break;
    case ui::vbKeyF2:
      Command1_Click();
      break;
    case ui::vbKeyF5:
      // KeyCode is passed by reference: 0 swallows the key so that the focused control does not
      // act on it too.
      KeyCode = 0;
      Command3.SetFocus();
      Command3_Click();
      break;
    case ui::vbKeyF10:
      // The icon-number pass of this key has no settled field to work on: the key is
      // taken and does nothing.
      KeyCode = 0;
      break;
    case ui::vbKeyF12:
      ScanAllRecords();
      break;
    default:
      break;
  }
}

// The pointer is over the bare form here, so it has left Surface and Air. This undoes the bold
// type that their own MouseMove handlers set.
void Form1::Form_MouseMove(int, int, float, float) {
  Label5.SetFontBold(false);
  Label6.SetFontBold(false);
  Label2.SetFontBold(false);
}

bool Form1::RequireOpenFile() {
  if (EquipmentFilesOpen()) return true;
  ShowMessage("Open an equipment file first (File, Open Equipment File).");
  return false;
}

void Form1::StepRecord(int direction) {
  if (!EquipmentFilesOpen() || LastRec < 0) return;
  // At most one full round: a filter that no record matches ends where it started.
  for (int step = 0; step <= LastRec; ++step) {
    // The sum is kept in an int because RecNum may already be 32767. It wraps before the cast:
    // with LastRec 9, stepping on from 9 gives 0 and stepping back from 0 gives 9.
    int next = RecNum + direction;
    if (next > LastRec) next = 0;
    if (next < 0) next = LastRec;
    RecNum = static_cast<int16_t>(next);
    // The class is tested in EqpRec, so each candidate has to be read first. A filtered step
    // therefore reads every record it passes over.
    read_unit(RecNum);
    if (ClassFilter == -1 || EqpRec(Field::Class) == ClassFilter) return;
  }
  ShowProgress("No record of the filtered class.");
}

void Form1::Command1_Click() { StepRecord(1); }
void Form1::Command2_Click() { StepRecord(-1); }

void Form1::Command3_Click() {
  if (!EquipmentFilesOpen()) return;
  int16_t n = 0;
  // Only the sign and the number range are tested here. A number above LastRec goes on to
  // write_unit, whereas Command5_Click ignores it.
  if (!BoxNumberInRange(Text33.Text(), n) || n < 0) {
    ShowMessage("The record number" + Text33.Text() + " has no place in the file.");
    return;
  }
  RecNum = n;
  write_unit(RecNum);
}

void Form1::Command4_Click() {
  // The loop stops at DesignLast, so the boxes of the "Extra Stuff" group keep their text. Nothing
  // is written to the file here.
  for (int k = 0; k <= FieldNumber(Field::DesignLast); ++k) Text1(k).SetText("");
}

void Form1::Command5_Click() {
  if (!EquipmentFilesOpen()) return;
  int16_t n = 0;
  if (!BoxNumberInRange(Text33.Text(), n) || n < 0 || n > LastRec) return;
  RecNum = n;
  read_unit(RecNum);
}

void Form1::Command6_Click() { ClassFilterWindow().Show(ui::vbModal); }

void Form1::Command7_Click() {
  if (!EquipmentFilesOpen()) return;
  // Record numbers are held in int16_t, and 32767 is the highest; one more would overflow.
  if (LastRec >= 32767) {
    ShowMessage("The file holds as many records as the editor can number.");
    return;
  }
  // LastRec is raised first and RecNum follows it, so the new record lands just after the old last
  // one. An empty file, with LastRec at -1, gets record 0.
  ++LastRec;
  RecNum = LastRec;
  Form4& list = UnitListWindow();
  // List position equals record number. A list of 10 items takes an insertion at 0 to 10, and the
  // test skips any position beyond that.
  if (list.IsLoaded() && RecNum <= list.List1.ListCount()) list.List1.AddItem(EqpName, RecNum);
  write_unit(RecNum);
}

void Form1::Command8_Click() {
  if (!RequireOpenFile()) return;
  IconPickMode = 1;
  Form3& sheet = IconSheetWindow();
  sheet.Show();
  sheet.ZOrder(ui::vbBringToFront);
}

void Form1::Command9_Click() {
  ClassFilter = -1;
  Label2.SetCaption("Showing All Classes");
}

void Form1::Command10_Click() {
  if (RequireOpenFile()) WriteRecordToExportFile();
}

void Form1::Command11_Click() {
  if (!RequireOpenFile()) return;
  // No record is removed: the current one is renamed and written back, so the numbers of the
  // others do not shift.
  Text1(0).SetText("Delete");
  write_unit(RecNum);
}

void Form1::Command12_Click() {
  if (RequireOpenFile()) AppendAllToExportFile();
}

void Form1::Command13_Click() {
  if (RequireOpenFile()) ExportIcon();
}

void Form1::Text1_GotFocus(int Index) {
  if (Index != 0) return;
  std::string name = Text1(0).Text();
  TrimUnitName(name);
  // The box is set only when trimming changed something, so an already trimmed name is left
  // untouched on focus.
  if (name != Text1(0).Text()) Text1(0).SetText(name);
}

void Form1::Label5_Click() {
  FieldBox(Field::SurfaceOrAir).SetText(NumText(0));
}
void Form1::Label6_Click() {
  FieldBox(Field::SurfaceOrAir).SetText(NumText(1));
}
void Form1::Label5_MouseMove(int, int, float, float) { Label5.SetFontBold(true); }
void Form1::Label6_MouseMove(int, int, float, float) { Label6.SetFontBold(true); }

void Form1::List2_Click() {
  const int mode = List2.ListIndex();
  if (mode < 0) return;
  FieldBox(Field::MoveMode).SetText(NumText(mode));
  // The bounds test comes first, so a mode without a flag counts as using no fuel.
  const bool fuel = EqpUsesFuel.InBounds(mode) && EqpUsesFuel(mode) != 0;
  Label9.SetCaption(fuel ? "Uses Fuel" : "Does not use Fuel.");
}

void Form1::List3_Click() {
  const int unitClass = List3.ListIndex();
  if (unitClass >= 0) FieldBox(Field::Class).SetText(NumText(unitClass));
}

void Form1::OpenFile_Click() {
  // All three file commands share one window and tell it the wanted kind through OpenExtension. It
  // must be set on each call, since the last command may have left ".csv" or ".kwf".
  OpenExtension = ".eqp";
  FileOpenWindow().Show();
}

void Form1::SaveText_Click() {
  if (RequireOpenFile()) SaveTextReport();
}

void Form1::MakeCSV_Click() {
  // The qualifier is needed: inside Form1 the plain name MakeCSV means the menu item, not the
  // command function.
  if (RequireOpenFile()) equipeditor::MakeCSV();
}

void Form1::CreateEqp_Click() {
  OpenExtension = ".csv";
  FileOpenWindow().Show();
}

void Form1::IconList_Click() {
  if (RequireOpenFile()) CreateIconList();
}

void Form1::mText_Click() {
  OpenExtension = ".kwf";
  FileOpenWindow().Show();
}

void Form1::file_exit_Click() {
  // The files are closed here before the program ends, so this path does not depend on
  // Form_Unload.
  CloseEquipmentFiles();
  ui::End();
}

void Form1::Edit_Copy_Click() {
  if (RequireOpenFile()) CopyUnitValues();
}

void Form1::Edit_Paste_Click() { PasteCopiedValues(); }

void Form1::mCheckStuff_Click() {
  if (RequireOpenFile()) CheckFuelSettings();
}

void Form1::mCreateEQS_Click() {
  if (RequireOpenFile()) CreateCountryEqsFiles();
}

void Form1::mFilter_Click() { ClassFilterWindow().Show(ui::vbModal); }

void Form1::mPack_Click() {
  if (RequireOpenFile()) PackFile();
}

void Form1::mNationUpdate_Click() {
  if (RequireOpenFile()) UpdateNationsFromEQS();
}

void Form1::mAverageFactors_Click() {
  if (RequireOpenFile()) FigureUnitCost();
}

void Form1::mListUnits_Click() {
  Form4& list = UnitListWindow();
  list.Show();
  list.SetWindowState(ui::vbNormal);
}

void Form1::mVnum_Click() { ShowMessage("trz_edit version " + basic::CStr(EditorVersion)); }

// Messages go through the platform's message box; the progress label is the main
// window's.
void ShowMessage(std::string_view text) { ui::MsgBox(text, ui::vbOKOnly); }

int AskQuestion(std::string_view text, int buttons) { return ui::MsgBox(text, buttons); }

void ShowProgress(std::string_view text) {
  Form1& w = MainWindow();
  // A blank text ends the progress: the label goes rather than stand empty.
  w.Label21.SetVisible(text.find_first_not_of(' ') != std::string_view::npos);
  w.Label21.SetCaption(text);
  // The label is redrawn at once, so the text can appear while a long command is still running.
  w.Label21.Refresh();
}

}  // namespace equipeditor
