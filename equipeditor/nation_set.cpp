// The nation set of the open equipment set: the nations file, its alphabetical order
// and the two nation lists of the main window with which fields 44 and 45 are chosen.

#include <vector>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "platform/basic/format.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace equipeditor {

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

// Set while the lists show the nations of a record being displayed: the selections
// then only show what the record holds and never write it.
bool ShowingRecordNations = false;

}  // namespace

bool ReadNationsFile(std::string& path) {
  if (!files::Exists(path)) path = ProgramFile("\\default\\nations\\nations.txt");
  files::TextInput in;
  if (!in.Open(path)) {
    ShowMessage("No nations file was found:\r" + DisplayPath(path));
    return false;
  }
  std::vector<std::string> names;
  try {
    const int count = in.ReadInt();
    if (count < 0) throw files::FileFormatError(in.Name() + ": a negative number of nations");
    for (int k = 1; k <= count; ++k) {
      names.push_back(in.ReadItem());
      in.Skip();
    }
  } catch (const files::FileFormatError& e) {
    ShowMessage(std::string("The nations file could not be read:\r") + e.what());
    return false;
  }
  EqpNationCount = static_cast<int16_t>(names.size());
  EqpNationNames.Redim(EqpNationCount);
  for (int k = 1; k <= EqpNationCount; ++k) EqpNationNames(k) = names[k - 1];
  SortNationList();

  Form1& w = MainWindow();
  w.List1.Clear();
  w.List1.AddItem("Any");
  for (int p = 1; p <= EqpNationCount; ++p) w.List1.AddItem(EqpNationNames(EqpNationOrder(p)));
  w.List4.Clear();
  for (int i = 0; i < w.List1.ListCount(); ++i) w.List4.AddItem(w.List1.List(i));
  return true;
}

void SortNationList() {
  EqpNationOrder.Redim(EqpNationCount);
  std::vector<bool> placed(EqpNationCount + 1, false);
  for (int p = 1; p <= EqpNationCount; ++p) {
    int chosen = 0;
    std::string chosenName;
    for (int k = 1; k <= EqpNationCount; ++k) {
      if (placed[k]) continue;
      if (chosenName.empty() || EqpNationNames(k) < chosenName) {
        chosen = k;
        chosenName = EqpNationNames(k);
      }
    }
    EqpNationOrder(p) = static_cast<int16_t>(chosen);
    placed[chosen] = true;
  }
}

namespace {

int ListPositionOf(int nation) {
  if (nation <= 0) return 0;
  for (int p = 1; p <= EqpNationCount; ++p)
    if (EqpNationOrder(p) == nation) return p;
  return 0;
}

}  // namespace

void UpdateNationsBoxes() {
  NationUsedBy = EqpRec(44);
  NationOfOrigin = EqpRec(45);
  if (NationUsedBy > EqpNationCount || NationUsedBy < 0) NationUsedBy = 0;
  if (NationOfOrigin > EqpNationCount || NationOfOrigin < 0) NationOfOrigin = 0;
  Form1& w = MainWindow();
  if (w.List1.ListCount() < EqpNationCount + 1 || w.List4.ListCount() < EqpNationCount + 1) return;
  ShowingRecordNations = true;
  try {
    w.List1.SetListIndex(ListPositionOf(NationUsedBy));
    w.List4.SetListIndex(ListPositionOf(NationOfOrigin));
  } catch (...) {
    ShowingRecordNations = false;
    throw;
  }
  ShowingRecordNations = false;
}

void Form1::List1_Click() {
  const int p = List1.ListIndex();
  if (p < 0 || !EqpNationOrder.InBounds(p)) return;
  NationUsedBy = EqpNationOrder(p);
  EqpRec(44) = NationUsedBy;
  if (NationOfOrigin == 0 && p < List4.ListCount()) List4.SetListIndex(p);
  // The user choosing "Any" clears the origin and saves the record at once. Showing a
  // record never writes it.
  if (!ShowingRecordNations && EqpRec(44) == 0 && EqpRec(45) != 0 && EquipmentFilesOpen()) {
    EqpRec(45) = 0;
    write_record(ShownRecord);
    read_unit(ShownRecord);
  }
}

void Form1::List4_Click() {
  const int p = List4.ListIndex();
  if (p < 0 || !EqpNationOrder.InBounds(p)) return;
  NationOfOrigin = EqpNationOrder(p);
  EqpRec(45) = NationOfOrigin;
}

std::string NationNameForExport(int k) {
  if (k == 0) return "any";
  if (k > 0 && k <= EqpNationCount) return EqpNationNames(k);
  return basic::CStr(k);
}

}  // namespace equipeditor
