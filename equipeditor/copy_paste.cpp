// Copy and paste of one record's values through the copy file eqprec.tmp, so that
// values can be carried to another record, also in a later run.

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "platform/files/binary_file.h"
#include "platform/files/paths.h"

namespace equipeditor {

using Field = EquipmentField;

namespace files = platform::files;

void CopyUnitValues() {
  CopiedName = EqpName;
  CopiedRec.Redim(kLastField);
  for (int k = 1; k <= kLastField; ++k) CopiedRec(k) = EqpRec(k);
  files::BinaryFile copy;
  if (!copy.Open("\\eqprec.tmp")) {
    ShowMessage(DisplayPath("\\eqprec.tmp") + "\rcould not be written.");
    return;
  }
  copy.PutFixedString(1, CopiedName, kNameBytes);
  copy.PutArray(kNameBytes + 1, CopiedRec);
}

void PasteCopiedValues() {
  if (files::Exists("\\eqprec.tmp")) {
    files::BinaryFile copy;
    if (copy.Open("\\eqprec.tmp")) {
      CopiedName = copy.GetFixedString(1, kNameBytes);
      CopiedRec.Redim(kLastField);
      copy.GetArray(kNameBytes + 1, CopiedRec);
    }
  }
  if (!CopiedRec.InBounds(kLastField)) CopiedRec.Redim(kLastField);
  Form1& w = MainWindow();
  w.Text1(0).SetText(CopiedName);
  for (int k = FieldNumber(Field::BoxFirst); k <= FieldNumber(Field::BoxLast); ++k)
    w.Text1(k).SetText(NumText(CopiedRec(k)));
  UpdateNationsBoxes();
}

}  // namespace equipeditor
