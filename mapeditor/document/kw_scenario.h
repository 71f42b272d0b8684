#pragma once
// The scenario of a KW set ("game0NN.scn"): its nations, limits, calendar and prestige,
// its victory and deployment hexes and its starting units, and its conversion into an
// order of battle (".oob") that the game reads. KW columns are one less than the
// editor's: every x taken from the scenario is moved one column right.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mapeditor {

struct KWUnit {
  int16_t type = 0;
  int16_t trans1 = 0;
  uint8_t nation = 0;
  int16_t trans2 = 0;
  int16_t x = 0;
  int16_t y = 0;
  uint8_t strength = 0;
  uint8_t entrenchment = 0;
  uint8_t experience = 0;
};

struct KWScenario {
  // Bytes 0 to 36: the nation pairs, limits, calendar, prestige pools and the bytes
  // copied as they are.
  std::array<uint8_t, 37> head{};
  int16_t prestigePool1 = 0;
  int16_t prestigePool2 = 0;
  std::vector<std::pair<int, int>> victoryHexes;     // KW (x, y)
  std::vector<std::pair<int, int>> deploymentHexes;  // KW (x, y)
  int16_t prestige1 = 0;
  int16_t prestige2 = 0;
  std::array<uint8_t, 4> transports{};  // air 1, air 2, naval 1, naval 2
  std::array<uint8_t, 8> tail{};
  std::vector<KWUnit> units;

  // Nation i (1 to 6) of side s (1 or 2); 0 = none.
  int Nation(int side, int i) const { return head[2 * (i - 1) + side - 1]; }
  // The side a nation belongs to: 2 when it is one of the second side's nations, 1 when
  // one of the first's, 0 when neither lists it.
  int SideOf(int nation) const;
};

// Reads a KW scenario file. False, with a message naming the file, when it ends
// before its fixed part or its deployment list. The victory list is read only inside
// its 80 bytes; a trailing piece of a unit record is left out.
bool ParseKWScenario(std::string_view bytes, std::string_view name, KWScenario& out,
                     std::string& error);

// The name of a unit type in the older equipment file (record k at byte 2 + 50 k,
// 20 characters): trailing NULs and blanks dropped, then padded with blanks to 20.
// False when the file holds no such record.
bool OlderEquipmentName(std::string_view equipment, int type, std::string& name);

// What the order of battle needs from the nation set.
struct OobNation {
  std::string name;
  int tileRow = 0;
};

// The order of battle for the scenario: nations[n] is nation n of the nation set (n =
// 1 to NationCount), unitNames[k] and unitSides[k] the name (20 characters) and side
// of unit k.
std::string OrderOfBattleText(const KWScenario& scn, const std::vector<OobNation>& nations,
                              const std::vector<std::string>& unitNames,
                              const std::vector<int>& unitSides);

// The side of every unit: a nation listed for the second side plays side 2, one
// listed for the first side 1; a nation neither lists keeps the side of the unit
// before it (side 1 before any).
std::vector<int> UnitSides(const KWScenario& scn);

}  // namespace mapeditor
