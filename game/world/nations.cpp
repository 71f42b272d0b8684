/*
 * Loads the nations of an equipment set and derives the name-ordered lists and home nations from
 * them. LoadNations comes first: it sets NationCount, which sizes the tables and bounds the loops
 * of the other nation procedures. SortNationNames then supplies the order that ListActiveNations
 * filters by side, so sides must be assigned before that list is built. File errors are shown in a
 * message box and not passed on to the caller.
 */
#include "game/world/nations.h"

#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "platform/basic/strings.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

// ClassMax and ClassTableMax() are read at this moment, so they fix the class dimensions until the
// next call. NationSide and the war and alliance matrices are sized separately, by
// RedimRelationTables.
void RedimNationTables(int n) {
  const basic::Dim d(0, n), classes(0, ClassMax), pair(0, 1);
  NationName.Redim(d);
  NationTileRow.Redim(d);
  NationMedals.Redim(d);
  Prestige.Redim(d);
  PoliticalStatus.Redim(d);
  ResearchPurchases.Redim(d);
  Reserves.Redim(d);
  AirBudget.Redim(d);
  NavalBudget.Redim(d);
  NationAI.Redim(d);
  PoliticalAI.Redim(d);
  StrategicAI.Redim(d);
  TacticalAI.Redim(d);
  NationHome.Redim(d);
  NationAggrieved.Redim(d);
  NationRefund.Redim(d, pair);
  ClassPermission.Redim(d, basic::Dim(0, ClassTableMax()));
  ResearchLevel.Redim(d, classes, basic::Dim(0, 30));
  TruceTurn.Redim(d, d);
  ReparationsTable.Redim(d, d, pair);
}

}  // namespace

void LoadNations(std::string& folder) {
  if (folder.empty()) folder = "default";
  std::string dir = "\\";
  dir += files::SafeName(folder);
  dir += "\\nations\\";
  const std::string path = dir + "nations.txt";
  files::TextInput in;
  if (!in.Open(path)) {
    ShowMessageBox(path + " not found.");
    return;
  }
  // Entries are collected here first, so an error halfway through the file leaves NationCount and
  // the tables untouched.
  std::vector<std::string> names;
  std::vector<int16_t> rows;
  try {
    const int n = in.ReadInt();
    // NationCount is a byte, so 255 is the largest count it can hold.
    if (n < 0 || n > 255) throw files::FileFormatError(path + ": nation count " + std::to_string(n) + " out of range");
    for (int k = 1; k <= n; ++k) {
      names.push_back(in.ReadItem());
      // The file counts rows from 1, the table from 0: a 3 in the file is stored as 2.
      rows.push_back(static_cast<int16_t>(in.ReadInt() - 1));
    }
  } catch (const files::FileFormatError& e) {
    ShowMessageBox(std::string("Error reading ") + path + ": " + e.what());
    return;
  }
  in.Close();
  NationCount = static_cast<uint8_t>(names.size());
  RedimNationTables(NationCount);
  for (int k = 1; k <= NationCount; ++k) {
    NationName(k) = names[k - 1];
    NationTileRow(k) = rows[k - 1];
  }
  // Needs the names just stored, and must be repeated whenever they change.
  SortNationNames();
  LoadNationFlags();
  LoadEquipmentIcons();
  LoadEquipmentBasics();

  // Medals come last, so a missing medal file costs nothing but the medal rows; an error partway
  // keeps those already read.
  const std::string medals = dir + "medals.txt";
  files::TextInput m;
  if (!m.Open(medals)) {
    ShowMessageBox(medals + " not found.");
    return;
  }
  try {
    m.Skip();
    for (int k = 1; k <= NationCount; ++k) {
      m.Skip();
      NationMedals(k) = m.ReadInt();
    }
  } catch (const files::FileFormatError& e) {
    ShowMessageBox(std::string("Error reading ") + medals + ": " + e.what());
  }
}

void LoadColors() {
  const std::string path = "\\graphics\\colors.txt";
  files::TextInput in;
  if (!in.Open(path)) return;
  try {
    while (!in.Eof()) {
      // Items are passed over until the keyword turns up; a later "listbox" entry replaces an
      // earlier one.
      if (in.ReadItem() != "listbox") continue;
      int v[8];
      for (int& x : v) x = in.ReadInt();
      // Red goes in the low byte: 255, 128, 0 gives 255 + 256 * 128 = 33023. The mask keeps each
      // part within its byte. v[0] and v[4] are read only to keep the position in the file.
      ListBackColor = (v[1] & 0xFF) + 256 * (v[2] & 0xFF) + 65536 * (v[3] & 0xFF);
      ListForeColor = (v[5] & 0xFF) + 256 * (v[6] & 0xFF) + 65536 * (v[7] & 0xFF);
    }
  } catch (const files::FileFormatError& e) {
    ShowMessageBox(std::string("Error reading ") + path + ": " + e.what());
  }
}

// Selection sort over nation numbers; the names themselves stay in place because other tables
// share their index.
void SortNationNames() {
  const int n = NationCount;
  NationSorted.Redim(basic::Dim(0, n));
  std::vector<bool> remaining(n + 1, true);
  for (int k = 1; k <= n; ++k) {
    int best = 0;
    for (int j = 1; j <= n; ++j) {
      if (!remaining[j]) continue;
      // The strict comparison leaves equal names in order of nation number.
      if (best == 0 || NationName(j) < NationName(best)) best = j;
    }
    NationSorted(k) = static_cast<int16_t>(best);
    remaining[best] = false;
  }
}

std::vector<std::string> ListActiveNations() {
  std::vector<std::string> items;
  std::vector<int16_t> list;
  for (int k = 1; k <= NationCount && NationSorted.InBounds(k); ++k) {
    const int n = NationSorted(k);
    // A nation without a side is not in play.
    if (n < 1 || n > NationCount || SideOfNation(n) == 0) continue;
    list.push_back(static_cast<int16_t>(n));
    std::string text = NationName(n);
    const int side = SideOfNation(n);
    const std::string side_name = SideName.InBounds(side) ? SideName(side) : std::string();
    // A side named like its nation would only repeat the name, so it is left out.
    if (side_name != NationName(n)) text += " (" + side_name + ")";
    items.push_back(text);
  }
  // Sized to the nations found, with element 0 unused: item 0 of the returned list belongs to
  // entry 1.
  ActiveNationList.Redim(basic::Dim(0, static_cast<int>(list.size())));
  for (std::size_t i = 0; i < list.size(); ++i) ActiveNationList(static_cast<int>(i) + 1) = list[i];
  return items;
}

void LoadScenarioHcd() {
  NationHome.Redim(basic::Dim(0, NationCount));
  // Set before any early return, so without a usable override file each nation is its own home.
  for (int n = 1; n <= NationCount; ++n) NationHome(n) = static_cast<int16_t>(n);
  if (ScenarioFile.size() < 3) return;
  // Swaps the last three characters for the new extension: "east.scn" becomes "east.hcd".
  const std::string name = files::SafeName(basic::Left(ScenarioFile, basic::Len(ScenarioFile) - 3) + "hcd");
  const std::string path = ScenarioFolder + name;
  files::TextInput in;
  if (!files::Exists(path) || !in.Open(path)) return;
  try {
    const int count = in.ReadInt();
    in.Skip();
    for (int k = 1; k <= count; ++k) {
      // A file shorter than its count ends the loop quietly, keeping the overrides read so far.
      if (in.Eof()) break;
      const int nation = in.ReadInt();
      in.Skip();
      const int home = in.ReadInt();
      // Home 0 is accepted and means none; a pair with a number out of range is ignored.
      if (nation >= 1 && nation <= NationCount && home >= 0 && home <= NationCount)
        NationHome(nation) = static_cast<int16_t>(home);
    }
  } catch (const files::FileFormatError& e) {
    ShowMessageBox(std::string("Error reading ") + path + ": " + e.what());
  }
}

}  // namespace game
