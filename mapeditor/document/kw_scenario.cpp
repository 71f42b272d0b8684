/*
 * Turns the bytes of a scenario file into a KWScenario and writes that out again as the text of an
 * order of battle. Parsing checks the length before it reads each part, because the list of
 * deployment hexes moves everything behind it. The caller looks up a name and a side for each unit
 * and passes them in the order of the units, since the text matches them by index. Nothing here
 * reads files or touches the open map.
 */
#include "mapeditor/document/kw_scenario.h"

#include <algorithm>

#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/little_endian.h"
#include "platform/basic/format.h"

namespace mapeditor {

namespace {

namespace b = platform::basic;

// The fixed parts follow one another without gaps: 37 head bytes, then 40 values of 2 bytes up to
// 117, then the 2-byte count, then the deployment entries of 4 bytes each from 119.
constexpr std::size_t kVictoryStart = 37;
constexpr std::size_t kVictoryValues = 40;  // 80 bytes of 16-bit values
constexpr std::size_t kDeploymentCount = 117;
constexpr std::size_t kDeploymentStart = 119;
constexpr std::size_t kFieldsAfterDeployment = 20;
constexpr std::size_t kUnitRecordBytes = 14;
constexpr std::size_t kOlderEquipmentHeader = 2;
constexpr std::size_t kOlderEquipmentRecord = 50;
constexpr std::size_t kOlderEquipmentName = 20;

uint8_t ByteAt(std::string_view bytes, std::size_t at) {
  return static_cast<uint8_t>(bytes[at]);
}

// Numbers as the order of battle writes them: plain, or led by a blank when 0 or more.
std::string Plain(int v) {
  return b::CStr(v);
}
std::string Led(int v) {
  return b::Str(v);
}

constexpr std::string_view CR = "\r";
constexpr std::string_view CRLF = "\r\n";

}  // namespace

// The second side is searched first, so a nation listed for both sides counts as side 2. Nation 0
// is kept out because it would match the empty places in the lists.
int KWScenario::SideOf(int nation) const {
  for (int i = 1; i <= 6; ++i)
    if (nation != 0 && Nation(2, i) == nation) return 2;
  for (int i = 1; i <= 6; ++i)
    if (nation != 0 && Nation(1, i) == nation) return 1;
  return 0;
}

bool ParseKWScenario(std::string_view bytes, std::string_view name, KWScenario& out,
                     std::string& error) {
  const std::string file(name);
  // At least 119 + 20 = 139 bytes are needed, which covers the reads up to the deployment count,
  // so those need no checks of their own.
  if (bytes.size() < kDeploymentStart + kFieldsAfterDeployment) {
    error = "The KW scenario " + file + " is too short to be a scenario.";
    return false;
  }
  out = KWScenario();
  for (std::size_t i = 0; i < out.head.size(); ++i) out.head[i] = ByteAt(bytes, i);
  // These two pools lie inside the 37 head bytes, so head holds their raw bytes as well.
  out.prestigePool1 = Int16At(bytes, 27);
  out.prestigePool2 = Int16At(bytes, 29);
  // The victory list ends at a -1, and never reaches past its 80 bytes.
  std::size_t values = 0;
  while (values < kVictoryValues && Int16At(bytes, kVictoryStart + 2 * values) != -1) ++values;
  // Values are taken in pairs, and a last one without a partner is dropped: 5 values before the -1
  // give 2 hexes.
  for (std::size_t k = 0; k + 1 < values; k += 2)
    out.victoryHexes.emplace_back(Int16At(bytes, kVictoryStart + 2 * k),
                                  Int16At(bytes, kVictoryStart + 2 * k + 2));
  // The stored count is one more than the number of entries; 1, 0 or a negative count means none.
  // A count of 5 gives 4 entries, so d = 119 + 16 = 135 and the units start at 155.
  const int n = Int16At(bytes, kDeploymentCount);
  const std::size_t entries = n > 1 ? static_cast<std::size_t>(n - 1) : 0;
  const std::size_t d = kDeploymentStart + 4 * entries;
  // The length is tested again because d depends on the count just read. On this failure out is
  // already partly filled and must not be used.
  if (bytes.size() < d + kFieldsAfterDeployment) {
    error = "The KW scenario " + file + " ends inside its list of deployment hexes.";
    return false;
  }
  for (std::size_t k = 0; k < entries; ++k)
    out.deploymentHexes.emplace_back(Int16At(bytes, kDeploymentStart + 4 * k),
                                     Int16At(bytes, kDeploymentStart + 4 * k + 2));
  // The 4 bytes at d are passed over; the fields used start behind them.
  out.prestige1 = Int16At(bytes, d + 4);
  out.prestige2 = Int16At(bytes, d + 6);
  for (std::size_t k = 0; k < 4; ++k) out.transports[k] = ByteAt(bytes, d + 8 + k);
  for (std::size_t k = 0; k < 8; ++k) out.tail[k] = ByteAt(bytes, d + 12 + k);
  for (std::size_t at = d + kFieldsAfterDeployment; at + kUnitRecordBytes <= bytes.size();
       at += kUnitRecordBytes) {
    KWUnit u;
    u.type = Int16At(bytes, at);
    u.trans1 = Int16At(bytes, at + 2);
    u.nation = ByteAt(bytes, at + 4);
    u.trans2 = Int16At(bytes, at + 5);
    u.x = Int16At(bytes, at + 7);
    u.y = Int16At(bytes, at + 9);
    u.strength = ByteAt(bytes, at + 11);
    u.entrenchment = ByteAt(bytes, at + 12);
    u.experience = ByteAt(bytes, at + 13);
    out.units.push_back(u);
  }
  return true;
}

bool OlderEquipmentName(std::string_view equipment, int type, std::string& name) {
  if (type < 0) return false;
  // Type 3 has its record at 2 + 50 * 3 = 152, and only its first 20 bytes are needed here.
  const std::size_t at = kOlderEquipmentHeader + kOlderEquipmentRecord * static_cast<std::size_t>(type);
  if (at + kOlderEquipmentName > equipment.size()) return false;
  name = std::string(equipment.substr(at, kOlderEquipmentName));
  // Trimming comes before the replacements, so that only NULs inside the name turn into blanks;
  // the padding is put back at the end.
  TrimName(name);
  std::replace(name.begin(), name.end(), '\0', ' ');
  // A comma or quote would split the name's item in the order of battle.
  std::replace(name.begin(), name.end(), ',', ' ');
  std::replace(name.begin(), name.end(), '"', ' ');
  name.resize(kOlderEquipmentName, ' ');
  return true;
}

// The result has one entry per unit in the same order. An unlisted nation takes over the side
// before it, so leaving units out of the list can change the sides of those that follow.
std::vector<int> UnitSides(const KWScenario& scn) {
  std::vector<int> sides;
  int current = 1;
  for (const KWUnit& u : scn.units) {
    const int side = scn.SideOf(u.nation);
    if (side != 0) current = side;
    sides.push_back(current);
  }
  return sides;
}

std::string OrderOfBattleText(const KWScenario& scn, const std::vector<OobNation>& nations,
                              const std::vector<std::string>& unitNames,
                              const std::vector<int>& unitSides) {
  // A nation number outside the table gives an empty name instead of reading past its end.
  auto nationName = [&](int n) {
    return n >= 0 && n < static_cast<int>(nations.size()) ? nations[n].name : std::string();
  };
  auto byte = [&](int at) { return static_cast<int>(scn.head[at]); };
  std::string o;
  // The ending is passed for each line because the text mixes a bare CR with CRLF.
  auto line = [&](std::string_view text, std::string_view end) {
    o += text;
    o += end;
  };
  auto list = [&](int from, int to) {
    std::string s;
    for (int k = from; k <= to; ++k) s += (k > from ? "," : "") + Led(byte(k));
    return s;
  };
  line("* number of sequences or sides", CR);
  line("2", CRLF);
  line("* sequence/side names", CR);
  line(nationName(scn.Nation(1, 1)), CRLF);
  line(nationName(scn.Nation(2, 1)), CRLF);
  line("* Total number of nations in the scenario", CR);
  // The first 12 bytes are the same places the nation lines below go through, so the count matches
  // the number of lines, even when a nation is listed twice.
  int inPlay = 0;
  for (int k = 0; k < 12; ++k)
    if (byte(k) != 0) ++inPlay;
  line(Plain(inPlay), CR);
  line("* Nation Number-Nation name-production-move sequence-strength tile-id number", CR);
  for (int side = 1; side <= 2; ++side)
    for (int i = 1; i <= 6; ++i) {
      const int n = scn.Nation(side, i);
      if (n == 0) continue;
      // Rows count from 0 in the table and from 1 in the text; a nation outside the table is
      // written with row 1.
      const int row = n < static_cast<int>(nations.size()) ? nations[n].tileRow : 0;
      line(Plain(n) + "," + nationName(n) + ",0," + Plain(side) + "," + Plain(row + 1), CR);
    }
  line("* number of starting units in scenario", CR);
  line(Plain(static_cast<int>(scn.units.size())), CRLF);
  line("* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of "
       "entry-trans1-trans2",
       CR);
  for (std::size_t k = 0; k < scn.units.size(); ++k) {
    const KWUnit& u = scn.units[k];
    // A missing name becomes 20 blanks and a missing side becomes 1, so the line keeps its number
    // of items.
    std::string name = k < unitNames.size() ? unitNames[k] : std::string();
    name.resize(20, ' ');
    const int side = k < unitSides.size() ? unitSides[k] : 1;
    // A unit at x 4 with entrenchment 3 and experience 2 is written with column 5, entrenchment 30
    // and experience 200; y is not shifted.
    line(name + "," + Plain(u.x + 1) + "," + Plain(u.y) + "," + Plain(u.strength) + "," +
             Plain(u.entrenchment * 10) + "," + Plain(side) + "," + Plain(u.nation) + "," +
             Plain(u.type) + "," + Plain(u.experience * 100) + ",0," + Plain(u.trans1) + "," +
             Plain(u.trans2),
         CRLF);
  }
  line("* Side 1 Nations Available", CRLF);
  std::string s1, s2;
  for (int i = 1; i <= 6; ++i) {
    s1 += (i > 1 ? "," : "") + Led(scn.Nation(1, i));
    s2 += (i > 1 ? "," : "") + Led(scn.Nation(2, i));
  }
  line(s1, CRLF);
  line("* Side 2 Nations Available", CRLF);
  line(s2, CRLF);
  line("* 6 unknown bytes", CRLF);
  line(list(12, 17), CRLF);
  line("* Side 1 max Core units", CRLF);
  line(Led(byte(18)), CRLF);
  line("* Side 1 max Aux units", CRLF);
  line(Led(byte(19)), CRLF);
  line("* Side 2 Max Core units", CRLF);
  line(Led(byte(18)), CRLF);
  line("* Side 2 max Aux units", CRLF);
  // A second side can have no fewer than no auxiliary units.
  line(Led(std::max(byte(20) - byte(18), 0)), CRLF);
  line("* Scenario Turns", CRLF);
  line(Led(byte(21)), CRLF);
  line("* Day Month Year", CRLF);
  // The year is written without a leading blank because it is joined to the 19 before it: 50 gives
  // 1950.
  line(Led(byte(22)) + "," + Led(byte(23)) + ",19" + Plain(byte(24)), CRLF);
  line("* unknown byte", CRLF);
  line(Led(byte(25)), CRLF);
  line("* Days per turn", CRLF);
  line(Led(byte(26)), CRLF);
  line("* Side 1 prestige pool", CRLF);
  line(Led(scn.prestigePool1), CRLF);
  line("* Side 2 prestige pool", CRLF);
  line(Led(scn.prestigePool2), CRLF);
  line("* Side 1 prestige interval", CRLF);
  line(Led(byte(31)), CRLF);
  line("* Side 2 prestige interval", CRLF);
  line(Led(byte(32)), CRLF);
  line("* 4 unknown bytes", CRLF);
  line(list(33, 36), CRLF);
  line("* Side 1 prestige", CRLF);
  line(Led(scn.prestige1), CRLF);
  line("* Side 2 prestige", CRLF);
  line(Led(scn.prestige2), CRLF);
  line("* Side 1 Air transport available", CRLF);
  line(Led(scn.transports[0]), CRLF);
  line("* Side 2 Air transport available", CRLF);
  line(Led(scn.transports[1]), CRLF);
  line("* Side 1 Naval transport available", CRLF);
  line(Led(scn.transports[2]), CRLF);
  line("* Side 2 Naval transport available", CRLF);
  line(Led(scn.transports[3]), CRLF);
  line("* 8 unknown bytes", CRLF);
  std::string tail;
  for (int k = 0; k < 8; ++k) tail += (k > 0 ? "," : "") + Led(scn.tail[k]);
  line(tail, CRLF);
  line("* first turn multiplier", CR);
  // The last value is written without a line end.
  o += "1";
  return o;
}

}  // namespace mapeditor
