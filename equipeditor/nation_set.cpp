// The nation set of the open equipment set: the nations file, its alphabetical order
// and the two nation lists of the main window with which fields 44 and 45 are chosen.

#include <algorithm>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "platform/basic/format.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace equipeditor {

using Field = EquipmentField;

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
    if (count < 0 || count > kMostNations)
      throw files::FileFormatError(in.Name() + ": the number of nations (" + basic::CStr(count) +
                                   ") is not from 0 to " + basic::CStr(kMostNations));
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
  // The list takes, position by position, the smallest name of the nations not placed
  // yet (by character code, the lower number of equal names first). An empty name sorts
  // before every other but gives way to whichever unplaced nation follows it in the
  // scan: so the pick is the smallest name after the last unplaced unnamed nation, or
  // that unnamed nation itself when no unplaced nation follows it. A tree of minimums
  // over the nation numbers finds each pick in logarithmic time.
  const int n = EqpNationCount;
  EqpNationOrder.Redim(n);
  if (n <= 0) return;
  std::vector<int> rank(n + 1, 0);  // order of the names, equal names equal
  {
    std::vector<int> byName;
    for (int k = 1; k <= n; ++k) byName.push_back(k);
    std::stable_sort(byName.begin(), byName.end(),
                     [](int a, int b) { return EqpNationNames(a) < EqpNationNames(b); });
    for (std::size_t i = 1; i < byName.size(); ++i)
      rank[byName[i]] = rank[byName[i - 1]] +
                        (EqpNationNames(byName[i - 1]) < EqpNationNames(byName[i]) ? 1 : 0);
  }
  constexpr int kNone = std::numeric_limits<int>::max();
  int size = 1;
  while (size < n + 1) size *= 2;
  // Leaf k holds (rank, k) of a named unplaced nation k; inner nodes the smaller child.
  std::vector<std::pair<int, int>> tree(2 * static_cast<std::size_t>(size), {kNone, kNone});
  std::set<int> unplaced;
  std::set<int> unnamed;
  auto update = [&](int k, std::pair<int, int> v) {
    std::size_t i = static_cast<std::size_t>(size + k);
    tree[i] = v;
    for (i /= 2; i >= 1; i /= 2) tree[i] = std::min(tree[2 * i], tree[2 * i + 1]);
  };
  auto smallestFrom = [&](int first) {
    std::pair<int, int> best{kNone, kNone};
    for (std::size_t lo = static_cast<std::size_t>(size + first),
                     hi = static_cast<std::size_t>(2 * size - 1) + 1;
         lo < hi; lo /= 2, hi /= 2) {
      if (lo & 1) best = std::min(best, tree[lo++]);
      if (hi & 1) best = std::min(best, tree[--hi]);
    }
    return best.second;
  };
  for (int k = 1; k <= n; ++k) {
    unplaced.insert(k);
    if (EqpNationNames(k).empty())
      unnamed.insert(k);
    else
      update(k, {rank[k], k});
  }
  for (int p = 1; p <= n; ++p) {
    int chosen;
    const int lastUnnamed = unnamed.empty() ? 0 : *unnamed.rbegin();
    if (lastUnnamed != 0 && lastUnnamed == *unplaced.rbegin()) {
      chosen = lastUnnamed;
      unnamed.erase(chosen);
    } else {
      chosen = smallestFrom(lastUnnamed + 1);
      update(chosen, {kNone, kNone});
    }
    unplaced.erase(chosen);
    EqpNationOrder(p) = static_cast<int16_t>(chosen);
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
  NationUsedBy = EqpRec(Field::UsedBy);
  NationOfOrigin = EqpRec(Field::Origin);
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
  EqpRec(Field::UsedBy) = NationUsedBy;
  if (NationOfOrigin == 0 && p < List4.ListCount()) List4.SetListIndex(p);
  // The user choosing "Any" clears the origin and saves the record at once. Showing a
  // record never writes it.
  if (!ShowingRecordNations && EqpRec(Field::UsedBy) == 0 && EqpRec(Field::Origin) != 0 &&
      EquipmentFilesOpen()) {
    EqpRec(Field::Origin) = 0;
    write_record(ShownRecord);
    read_unit(ShownRecord);
  }
}

void Form1::List4_Click() {
  const int p = List4.ListIndex();
  if (p < 0 || !EqpNationOrder.InBounds(p)) return;
  NationOfOrigin = EqpNationOrder(p);
  EqpRec(Field::Origin) = NationOfOrigin;
}

std::string NationNameForExport(int k) {
  if (k == 0) return "any";
  if (k > 0 && k <= EqpNationCount) return EqpNationNames(k);
  return basic::CStr(k);
}

}  // namespace equipeditor
