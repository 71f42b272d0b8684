// Builds the equipment file of the set "default" from the designs.
#include "sample/equipment_catalogue.h"

#include <stdexcept>
#include <string>

#include "sample/art/counter_catalogue.h"
#include "sample/nations_table.h"

namespace sample {
namespace {

struct NationTraits {
  std::string_view code;
  int navy;        // 0 none, 1 coastal, 2 large
  int landBonus;   // added to the attack values of tanks and assault guns
  int airBonus;    // added to the air attack of fighters
  int navalBonus;  // added to the naval attack of warships
};

// One entry per nation of nations_table.h, in nation order.
constexpr NationTraits kTraits[] = {
    {"GE", 2, 1, 1, 0},  // Germany
    {"IT", 2, 0, 0, 0},  // Italy
    {"HU", 0, 0, 0, 0},  // Hungary
    {"FR", 2, 0, 0, 0},  // France
    {"GB", 2, 0, 1, 1},  // Britain
    {"PL", 1, 0, 0, 0},  // Poland
    {"SU", 1, 1, 0, 0},  // USSR
    {"US", 2, 0, 1, 1},  // USA
    {"SE", 1, 0, 0, 0},  // Sweden
    {"ES", 1, 0, 0, 0},  // Spain
};
static_assert(std::size(kTraits) == kNations.size(), "one trait row per nation");

bool NationFields(const Design& d, int nation) {
  switch (d.scope) {
    case DesignScope::Generic:
      return nation == 0;
    case DesignScope::National:
      return nation > 0;
    case DesignScope::Navy:
      return nation > 0 && NationNavy(nation) >= 1;
    case DesignScope::BlueWater:
      return nation > 0 && NationNavy(nation) >= 2;
  }
  return false;
}

UnitType MakeType(const Design& d, int nation) {
  UnitType t;
  t.designKey = d.key;
  t.nation = nation;
  t.name = nation == 0 ? std::string(d.name)
                       : std::string(NationCode(nation)) + " " + std::string(d.name);
  if (t.name.size() > 20) throw std::logic_error("unit name longer than 20 characters: " + t.name);
  int bonusLand = 0, bonusAir = 0, bonusNaval = 0;
  if (nation > 0) {
    const NationTraits& tr = kTraits[nation - 1];
    if (d.cls == kTank || d.key == "assault_gun") bonusLand = tr.landBonus;
    if (d.cls == kFighter) bonusAir = tr.airBonus;
    if (d.cls >= kSubmarine && d.cls <= kHeavyCapitalShip) bonusNaval = tr.navalBonus;
  }
  auto& f = t.fields;
  auto put = [&f](int field, int value) { f[field] = static_cast<std::int16_t>(value); };
  put(1, d.cls);
  put(2, d.soft + (d.soft > 0 ? bonusLand : 0));
  put(3, d.hard + (d.hard > 0 ? bonusLand : 0));
  put(4, d.air + (d.air > 0 ? bonusAir : 0));
  put(5, d.naval + (d.naval > 0 ? bonusNaval : 0));
  put(6, d.groundDef);
  put(7, d.airDef);
  put(8, d.closeDef);
  put(9, d.targetType);
  put(10, d.bombLoad);
  put(11, d.suppression);
  put(12, d.initiative);
  put(13, d.range);
  put(14, d.spotting);
  put(15, d.moveMode == kAirMode ? 1 : 0);
  put(16, d.moveMode);
  put(17, d.move);
  put(18, d.fuel);
  put(19, d.ammo);
  put(20, d.antiSub);
  put(22, d.cost);
  put(23, art::CounterIcon(nation, d.symbol));
  put(27, d.month);
  put(28, d.year);
  put(29, d.lastYear);
  // Air units carry passenger type 1 at least: the equipment editor's check gives
  // it to every air unit without one.
  put(30, d.moveMode == kAirMode && d.passenger == 0 ? 1 : d.passenger);
  put(31, d.moveSound);
  put(32, d.groundSound);
  put(33, d.airSound);
  put(34, d.navalSound);
  put(35, d.bridging);
  put(36, d.engineer);
  put(37, d.seaMines);
  put(41, d.capacity);
  put(42, d.carrierBased);
  put(43, d.size);
  put(44, nation);
  put(45, nation);
  return t;
}

std::vector<UnitType> BuildSet() {
  std::vector<UnitType> set;
  UnitType blank;
  blank.name = "None";
  // A mode without fuel, so that the empty fuel field agrees with it.
  blank.fields[16] = kLeg;
  set.push_back(blank);
  for (const Design& d : Designs())
    if (d.scope == DesignScope::Generic) set.push_back(MakeType(d, 0));
  for (int n = 1; n <= kNationCount; ++n)
    for (const Design& d : Designs())
      if (d.scope != DesignScope::Generic && NationFields(d, n)) set.push_back(MakeType(d, n));
  return set;
}

const Design* FindDesign(std::string_view key) {
  for (const Design& d : Designs())
    if (d.key == key) return &d;
  return nullptr;
}

}  // namespace

const std::vector<UnitType>& EquipmentSet() {
  static const std::vector<UnitType> set = BuildSet();
  return set;
}

bool Fields(std::string_view designKey, int nation) {
  const Design* d = FindDesign(designKey);
  if (!d) return false;
  return d->scope == DesignScope::Generic || NationFields(*d, nation);
}

int EquipmentNumber(std::string_view designKey, int nation) {
  const Design* d = FindDesign(designKey);
  if (!d) throw std::out_of_range("no design named " + std::string(designKey));
  const int owner = d->scope == DesignScope::Generic ? 0 : nation;
  const auto& set = EquipmentSet();
  for (std::size_t i = 1; i < set.size(); ++i)
    if (set[i].designKey == designKey && set[i].nation == owner) return static_cast<int>(i);
  throw std::out_of_range("nation " + std::to_string(nation) + " does not field " +
                          std::string(designKey));
}

std::string_view NationCode(int nation) {
  if (nation < 1 || nation > kNationCount) return "";
  return kTraits[nation - 1].code;
}

int NationNavy(int nation) {
  if (nation < 1 || nation > kNationCount) return 0;
  return kTraits[nation - 1].navy;
}

const std::array<GenericEntry, 9>& GenericEntries() {
  // The game's names for the nine numbers, in file order: a supply unit, a factory,
  // the unit raised by uprisings, the generic train (its icon marks trains), the bridge
  // and the three other engineering works, and the harbour blockship.
  static const std::array<GenericEntry, 9> entries = {{
      {"Supply unit", "supply"},
      {"Factory unit", "factory"},
      {"Uprising unit", "partisans"},
      {"Generic train", "train"},
      {"Bridge", "bridge"},
      {"Build 2 bunker", "bunker"},
      {"Build 3 land mines", "landmines"},
      {"Build 4 sea mines", "seamines"},
      {"Blockship", "blockship"},
  }};
  return entries;
}

}  // namespace sample
