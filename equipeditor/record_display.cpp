// The record operations that exchange a record with the main window: showing one,
// saving the window into one, opening a file pair and listing its names.

#include <algorithm>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/value_limits.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;

namespace {

// Set while a command shows a record again after its work: the record's warnings were
// given when it was first shown.
bool QuietDisplay = false;

bool UsesFuel(int moveMode) {
  return EqpUsesFuel.InBounds(moveMode) && EqpUsesFuel(moveMode) != 0;
}

// Selects an entry of a list by program (its click handler runs), or clears the
// selection silently when the list has no such entry.
void SelectEntry(ui::ListBox& list, int index) {
  if (index >= 0 && index < list.ListCount())
    list.SetListIndex(index);
  else
    list.SetListIndexSilently(-1);
}

// A name as the editor shows and saves it: one ending in NULs gets blanks instead (a
// name of NULs only stays as it is).
std::string RepairedName(const std::string& stored) {
  if (stored.empty() || stored.back() != '\0') return stored;
  return PadName(TrimmedUnitName(stored));
}

// Fills the unit list (when given) with every name. The names appear repaired, but
// nothing is written: opening a file leaves it as it is on disk. The repairs reach the
// file with the record the user writes.
void RepairAndList(ui::ListBox* list) {
  const int16_t kept = RecNum;
  if (list) list->Clear();
  for (int n = 0; n <= LastRec; ++n) {
    if (list) list->AddItem(RepairedName(ReadStoredName(n)));
  }
  RecNum = kept;
}

std::string OpenedFile;  // the records file open now ("" when none)

}  // namespace

void FillUnitList(ui::ListBox& list) { RepairAndList(&list); }

void Load_list1() {
  Form4& units = UnitListWindow();
  RepairAndList(units.IsLoaded() ? &units.List1 : nullptr);
}

void read_unit(int16_t n) {
  Form1& w = MainWindow();
  ShownRecord = n;
  w.Text33.SetText(NumText(n));
  EqpName = ReadStoredName(n);
  w.Text1(0).SetText(EqpName);
  ReadStoredFields(n, EqpRec);
  // A record with a user nation and no origin shows the user nation as its origin; the
  // file changes when the record is written.
  if (EqpRec(Field::Origin) == 0 && EqpRec(Field::UsedBy) > 0)
    EqpRec(Field::Origin) = EqpRec(Field::UsedBy);
  for (int k = FieldNumber(Field::BoxFirst); k <= FieldNumber(Field::BoxLast); ++k)
    w.Text1(k).SetText(NumText(EqpRec(k)));
  UpdateNationsBoxes();
  if (!QuietDisplay && EqpRec(Field::SurfaceOrAir) == kAirUnit &&
      EqpRec(Field::MoveMode) != kAirMoveMode)
    ShowMessage("Record number " + NumText(n) + "\rAir Unit with non-Air movemode ?");
  SelectEntry(w.List2, EqpRec(Field::MoveMode));
  w.Label9.SetCaption(UsesFuel(EqpRec(Field::MoveMode)) ? "Uses Fuel" : "Does not use Fuel.");
  if (!QuietDisplay && EqpRec(Field::Class) == kCarrierClass && EqpRec(Field::CarrierCapacity) == 0)
    ShowMessage("CV with Zero aircraft capacity ?");
  SelectEntry(w.List3, EqpRec(Field::Class));
  Form4& units = UnitListWindow();
  if (units.IsLoaded() && units.WindowState() == ui::vbNormal && units.List1.ListIndex() >= 0 &&
      n < units.List1.ListCount()) {
    SyncingUnitList = true;
    units.List1.SetListIndex(n);
    SyncingUnitList = false;
  }
  displayicon();
}

void ReshowRecord() {
  if (!EquipmentFilesOpen()) return;
  QuietDisplay = true;
  try {
    read_unit(ShownRecord);
  } catch (...) {
    QuietDisplay = false;
    throw;
  }
  QuietDisplay = false;
}

void write_unit(int16_t n) {
  Form1& w = MainWindow();
  if (n < 0) {
    ShowMessage("The record number" + NumText(n) + " has no place in the file.");
    return;
  }
  // Every box must hold a 16-bit value before anything is written.
  Array<int16_t> values{basic::Dim(43)};
  for (int k = 1; k <= 43; ++k) {
    if (!BoxNumberInRange(w.Text1(k).Text(), values(k))) {
      ShowMessage(std::string("The box \"") + FieldCaption(k) +
                  "\" must hold a number from -32768 to 32767.\rThe record was not saved.");
      return;
    }
  }
  // The values the game counts in hexes keep within the limits it holds them to.
  for (const FieldLimit& limit : kFieldLimits) {
    const int k = FieldNumber(limit.field);
    if (WithinLimit(limit, values(k))) continue;
    ShowMessage(std::string("The box \"") + FieldCaption(k) + "\" must hold a number from " +
                basic::CStr(limit.low) + " to " + basic::CStr(limit.high) +
                ".\rThe record was not saved.");
    return;
  }
  const std::string box = w.Text1(0).Text();
  if (!box.empty()) {
    EqpName = PadName(TrimmedUnitName(box));
    WriteStoredName(n, EqpName);
    Form4& units = UnitListWindow();
    if (units.IsLoaded() && n < units.List1.ListCount()) {
      units.List1.RemoveItem(n);
      units.List1.AddItem(EqpName, n);
    }
  }
  for (int k = 1; k <= 43; ++k) EqpRec(k) = values(k);
  // A list without a selection (no nation set loaded) keeps the record's nation.
  const int usedBy = w.List1.ListIndex();
  if (usedBy >= 0 && EqpNationOrder.InBounds(usedBy))
    EqpRec(Field::UsedBy) = EqpNationOrder(usedBy);
  const int origin = w.List4.ListIndex();
  if (origin >= 0 && EqpNationOrder.InBounds(origin))
    EqpRec(Field::Origin) = EqpNationOrder(origin);
  if (EqpRec(Field::MaxFuel) == 0 && UsesFuel(EqpRec(Field::MoveMode)) &&
      EqpUsesFuel(EqpRec(Field::MoveMode)) == 1) {
    const int fuel = std::clamp(EqpRec(Field::MoveRate) * 3, -32768, 32767);
    EqpRec(Field::MaxFuel) = static_cast<int16_t>(fuel);
    w.FieldBox(Field::MaxFuel).SetText(NumText(EqpRec(Field::MaxFuel)));
  }
  WriteStoredFields(n, EqpRec);
  w.Label21.SetCaption("Record Saved");
  read_unit(n);
}

bool open_eqp() {
  Form1& w = MainWindow();
  const std::string problem = CheckEquipmentPair(EqpFile);
  if (!problem.empty()) {
    ShowMessage(problem);
    EqpFile = OpenedFile;
    return false;
  }
  CloseEquipmentFiles();
  OpenedFile.clear();
  w.SetCaption(DisplayPath(EqpFile));
  EqpNamesFile = NamesFileOf(EqpFile);
  RecLength = kRecordBytes;
  EqpRec.Redim(kLastField);
  if (!OpenEquipmentFiles()) {
    ShowMessage(DisplayPath(EqpFile) + "\rcould not be opened for reading and writing.");
    w.SetCaption("New TRZ e-file editor v" + basic::CStr(EditorVersion));
    EqpFile.clear();
    return false;
  }
  OpenedFile = EqpFile;
  Load_list1();
  RecNum = 0;
  read_unit(0);
  for (ui::CommandButton* b : {&w.Command1, &w.Command2, &w.Command3, &w.Command4, &w.Command5,
                               &w.Command7})
    b->SetEnabled(true);
  return true;
}

}  // namespace equipeditor
