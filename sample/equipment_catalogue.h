// The equipment set "default" of the sample installation: every unit type with its
// 46 record fields and its 20-character name, in record order.
//
// The set is made of designs (designs_table.cpp). A national design becomes one unit
// type per nation that fields it (its name carries the nation's two-letter code, its
// counter is drawn in the nation's colours and it is listed in that nation's purchase
// list); a generic design is one unit type open to every nation (transports, supply,
// factories, the engineering works). Record 0 is a blank record that nothing uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sample {

// Unit classes (record field 1).
enum UnitClass : int {
  kInfantry = 0,
  kTank = 1,
  kRecon = 2,
  kAntiTank = 3,
  kArtillery = 4,
  kAntiAircraft = 5,
  kAirDefense = 6,
  kFortification = 7,
  kFighter = 8,
  kTacticalBomber = 9,
  kLevelBomber = 10,
  kSubmarine = 11,
  kLightCapitalShip = 12,
  kHeavyCapitalShip = 13,
  kAircraftCarrier = 14,
  kGroundTransport = 15,
  kAirTransport = 16,
  kNavalTransport = 17,
  kSupplyUnit = 18,
  kFactoryUnit = 19,
};
inline constexpr int kClassMax = 19;

// Movement modes (record field 16), as data\movemode.txt lists them.
enum MoveMode : int {
  kTracked = 0,
  kHalfTracked = 1,
  kWheeled = 2,
  kLeg = 3,
  kTowed = 4,
  kAirMode = 5,
  kNavalMode = 6,
  kMountain = 7,
  kGarrison = 8,  // a land mode that never enters sea, neutral ground or an enemy zone
  kRail = 9,
};
inline constexpr int kMoveModeCount = 10;

// Which nations field a design.
enum class DesignScope : std::uint8_t {
  Generic,    // one unit type, nation fields 0, open to every nation
  National,   // one unit type per nation
  Navy,       // per nation with a navy
  BlueWater,  // per nation with a large navy (battleships, carriers, naval aircraft)
};

struct Design {
  std::string_view key;   // name the orders of battle use
  std::string_view name;  // designation (at most 17 characters: the nation code is put before it)
  int cls;
  int symbol;  // counter symbol (sample/art/counter_catalogue.h)
  int soft, hard, air, naval;
  int groundDef, airDef, closeDef;
  int targetType;   // 0 soft, 1 hard, 2 air, 3 naval
  int bombLoad;     // bombs, or torpedo attack
  int suppression;  // long-term suppression 0 / 1
  int initiative, range, spotting;
  int moveMode, move, fuel, ammo, antiSub, cost;
  int month, year, lastYear;
  int passenger;  // 0 none, 1 naval, 2 air or naval, 3 airborne
  int moveSound, groundSound, airSound, navalSound;
  int bridging, engineer, seaMines;
  int capacity;      // carrier capacity in strength points
  int carrierBased;  // aircraft that may fly from a carrier
  int size;          // size rating
  DesignScope scope;
};

// The designs, generic ones first.
const std::vector<Design>& Designs();

// Record fields of one unit type.
using EquipmentFields = std::array<std::int16_t, 46>;

struct UnitType {
  std::string name;  // at most 20 characters
  EquipmentFields fields{};
  std::string_view designKey;
  int nation = 0;  // 0 for generic types
};

// The whole equipment file, record 0 first.
const std::vector<UnitType>& EquipmentSet();

// Record number of a design as fielded by a nation (generic designs: any nation).
// Throws std::out_of_range when the nation does not field it.
int EquipmentNumber(std::string_view designKey, int nation = 0);
// True when the nation fields the design.
bool Fields(std::string_view designKey, int nation);

// The two-letter code that prefixes a nation's unit names.
std::string_view NationCode(int nation);
// Navy of a nation: 0 none, 1 coastal (destroyers, submarines), 2 large.
int NationNavy(int nation);

// The nine special numbers of generic.eqs, in file order, with their labels.
struct GenericEntry {
  std::string_view label;
  std::string_view designKey;
};
const std::array<GenericEntry, 9>& GenericEntries();

}  // namespace sample
