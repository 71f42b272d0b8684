/*
 * Carries objectives between the per-hex layers and the objective table, in both directions.
 * InstallMap leaves the original-owner layer empty. After a load BuildOriginalOwnerMap must
 * therefore run before BuildObjectiveList, which copies that layer into the new table.
 */
#include "mapeditor/document/objective_list.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"

namespace mapeditor {

namespace {

int16_t& Field(int row, ObjectiveField f) {
  return Objectives(row, static_cast<int>(f));
}

}  // namespace

void BuildObjectiveList() {
  // The first pass clears features without an owner and counts the rest, so the table is sized
  // once and the second pass need test only the feature.
  int count = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (HexOwner(c, r, 1) == 0) continue;
      if (HexOwner(c, r, 0) > 0)
        ++count;
      else
        HexOwner(c, r, 1) = 0;
    }
  // The count is kept in 16 bits; features beyond 32767 get no row.
  NumObjectives = static_cast<int16_t>(std::min(count, 32767));
  Objectives.Redim(basic::Dim(0, NumObjectives), basic::Dim(0, kObjectiveFieldCount - 1));
  int k = 0;
  for (int c = 0; c <= MapMaxCol && k < NumObjectives; ++c)
    for (int r = 0; r <= MapMaxRow && k < NumObjectives; ++r) {
      if (HexOwner(c, r, 1) == 0) continue;
      ++k;
      Field(k, ObjectiveField::Col) = static_cast<int16_t>(c);
      Field(k, ObjectiveField::Row) = static_cast<int16_t>(r);
      Field(k, ObjectiveField::Owner) = HexOwner(c, r, 0);
      Field(k, ObjectiveField::OriginalOwner) = HexOriginalOwner(c, r);
      Field(k, ObjectiveField::Kind) = kObjectiveKindValue;
    }
}

void BuildOriginalOwnerMap() {
  // Sized before the early return, so the layer fits the map even without a table.
  HexOriginalOwner.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  if (!Objectives.IsAllocated()) return;
  const int last = std::min<int>(NumObjectives, Objectives.UBound(1));
  for (int i = 1; i <= last; ++i) {
    const int c = Field(i, ObjectiveField::Col), r = Field(i, ObjectiveField::Row);
    if (OnMap(c, r))
      HexOriginalOwner(c, r) = static_cast<uint8_t>(Field(i, ObjectiveField::OriginalOwner));
  }
}

}  // namespace mapeditor
