// Where the scenario writer puts each unit, and what it writes of its transports.

#include "game/screens/scenario_writer_units.h"

#include <map>
#include <tuple>

#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"
#include "game/world/weather_codes.h"
#include "game/world/work_files.h"
#include "platform/basic/strings.h"

namespace game {

namespace basic = platform::basic;

namespace {

constexpr size_t kNameLength = 20;  // the unit-name file's names, blank-padded

bool IsRow(int u) { return u >= 1 && u <= UnitCount; }
bool Alive(int u) { return IsRow(u) && UnitData(u, UnitField::Strength) > 0; }

// A unit riding its organic transport has swapped its own figures into its transport
// record; a carried unit never rides it.
bool RidesOrganicTransport(int u) {
  return UnitData(u, UnitField::Mounted) == 1 && UnitData(u, UnitField::OrganicTransport) > 0 &&
         UnitData(u, UnitField::MapPresence) >= kOnMap && UnitTransport.InBounds(u, 1);
}

// One of the unit's own copied equipment fields (class, layer, move mode).
int Own(int u, UnitField f) {
  if (RidesOrganicTransport(u))
    return UnitTransport(u, FieldNumber(f) - kEquipmentCopyOffset);
  return UnitData(u, f);
}

bool IsTrain(int u) {
  return Own(u, UnitField::Class) == kClassGroundTransport &&
         Own(u, UnitField::MoveMode) == kMoveModeRail;
}
bool IsAirOrNavalTransport(int u) {
  const int cls = Own(u, UnitField::Class);
  return cls == kClassAirTransport || cls == kClassNavalTransport;
}

// The live unit that carries u (an air or naval transport or a train naming u as its
// passenger, or the carrier in whose hangar an aircraft is), 0 when u is not aboard
// one.
int CarrierOf(int u) {
  if (!Alive(u) || UnitData(u, UnitField::MapPresence) >= kOnMap) return 0;
  int t = UnitData(u, UnitField::CarriedBy);
  if (t == 0 && Own(u, UnitField::StackLayer) == kLayerAir) t = UnitData(u, UnitField::AboardCarrier);
  if (t == u || !Alive(t)) return 0;
  if (Own(t, UnitField::Class) == kClassCarrier) return Own(u, UnitField::StackLayer) == kLayerAir ? t : 0;
  if ((IsAirOrNavalTransport(t) || IsTrain(t)) && UnitData(t, UnitField::Passenger) == u) return t;
  return 0;
}

// The transport item of a unit line: the equipment number of the unit's organic
// transport. Field 30 of an air or naval transport and of a train holds its
// passenger's unit number, and of an aircraft in a hangar its carrier: none is a
// type, and aircraft have no organic transport.
int TransportItem(int u) {
  if (Own(u, UnitField::StackLayer) == kLayerAir || IsAirOrNavalTransport(u) || IsTrain(u)) return 0;
  return UnitData(u, UnitField::OrganicTransport);
}

// What the new scenario adds to one stack of a hex: the strength of every unit that
// will stand in it, and the nations of the carried units put down there.
struct Stack {
  int strength = 0;
  std::vector<int> placedNations;
};
using StackKey = std::tuple<int, int, int>;  // column, row, layer

int LayerOf(int u) {
  return Own(u, UnitField::StackLayer) == kLayerAir ? kLayerAir : kLayerSurface;
}

// Air stacks have no strength limit under the naval and air rules.
bool LayerLimited(int layer) {
  return layer == kLayerSurface || NavalAirRules != 1;
}

class Ground {
 public:
  void AddStanding(int col, int row, int layer, int strength) {
    stacks_[{col, row, layer}].strength += strength;
  }
  void Place(int u, int col, int row, int strength) {
    Stack& s = stacks_[{col, row, LayerOf(u)}];
    s.strength += strength;
    s.placedNations.push_back(UnitData(u, UnitField::Nation));
  }
  // The unit, of the given strength, can be written at the hex: its kind of unit can
  // stand there, the stack the game holds there admits it and so do the carried units
  // already put down there, and, when limited, the stack keeps within the limit.
  bool Holds(int u, int col, int row, int strength, bool limited) const {
    if (!OnMap(col, row)) return false;
    const int layer = LayerOf(u), nation = UnitData(u, UnitField::Nation);
    if (layer != kLayerAir && !Standable(HexLayers(col, row, 0), Own(u, UnitField::MoveMode)))
      return false;
    if (!StackAdmitsNation(layer, col, row, nation, u)) return false;
    const auto it = stacks_.find({col, row, layer});
    if (it == stacks_.end()) return true;
    const Stack& s = it->second;
    for (int other : s.placedNations)
      if (!NationsAllied(other, nation)) return false;
    return !limited || s.strength + strength <= StackLimit;
  }

 private:
  static bool Standable(int terrain, int mode) {
    if (terrain == kTerrainSea) return false;
    if (MoveCostTable.InBounds(terrain, mode, kGroundDry)) return MoveCostTable(terrain, mode, kGroundDry) != 255;
    return !movement::IsInlandWater(terrain);
  }
  std::map<StackKey, Stack> stacks_;
};

// The hex nearest to (col, row), that hex first, where the unit can stand within the
// limit of its layer; false when the whole map holds none.
bool NearestHexFor(const Ground& ground, int u, int strength, int& col, int& row) {
  const bool limited = LayerLimited(LayerOf(u));
  if (ground.Holds(u, col, row, strength, limited)) return true;
  const int reach = MapMaxCol + MapMaxRow + 2;
  for (int d = 1; d <= reach; ++d) {
    bool found = false;
    int fc = 0, fr = 0;
    WalkRing(col, row, d, [&](int c, int r) -> bool {
      if (!ground.Holds(u, c, r, strength, limited)) return true;
      fc = c;
      fr = r;
      found = true;
      return false;
    });
    if (found) {
      col = fc;
      row = fr;
      return true;
    }
  }
  return false;
}

// Where the unit aboard carrier t is written. A carrier's release puts every aircraft
// of its hangar on its own hex, whatever strength the stack there holds; every other
// unit aboard is put down as it could be: at its carrier's hex when there is room,
// else the nearest hex that takes it.
bool HexForCarried(const Ground& ground, int u, int t, int strength, int& col, int& row) {
  col = UnitData(t, UnitField::Col);
  row = UnitData(t, UnitField::Row);
  if (Own(t, UnitField::Class) == kClassCarrier && ground.Holds(u, col, row, strength, false))
    return true;
  return NearestHexFor(ground, u, strength, col, row);
}

// The name item: the stored name, or for a blank one the equipment's name, which the
// loader gives it anyway; quoted when it begins with a blank, which an unquoted item
// loses.
std::string NameItem(int u) {
  std::string name = ItemText(ReadUnitName(u));
  if (basic::Trim(name).empty()) {
    std::string type;
    ReadEquipmentName(UnitData(u, UnitField::Equipment), type);
    name = ItemText(TrimRecordString(std::string_view(type)));
    name.resize(kNameLength, ' ');
  }
  if (!name.empty() && (name[0] == ' ' || name[0] == '\t')) return "\"" + name + "\"";
  return name;
}

}  // namespace

std::string ItemText(std::string s) {
  for (char& c : s) {
    if (c == ',')
      c = ';';
    else if (c == '"')
      c = '\'';
    else if (c == '\r' || c == '\n')
      c = ' ';
  }
  return s;
}

bool PlanWrittenUnits(std::vector<WrittenUnit>& units, std::string& error) {
  const int count = UnitCount;
  units.assign(static_cast<size_t>(count) + 1, WrittenUnit{});
  std::vector<int> carrier(static_cast<size_t>(count) + 1, 0);
  for (int u = 1; u <= count; ++u) carrier[static_cast<size_t>(u)] = CarrierOf(u);
  for (int u = 1; u <= count; ++u) {
    WrittenUnit& w = units[static_cast<size_t>(u)];
    w.name = NameItem(u);
    w.col = UnitData(u, UnitField::Col);
    w.row = UnitData(u, UnitField::Row);
    w.strength = UnitData(u, UnitField::Strength);
    w.transport = TransportItem(u);
    w.carriedByType = UnitData(u, UnitField::CarriedByType);
    // A transport made for its passenger is gone once the passenger stands.
    const int p = UnitData(u, UnitField::Passenger);
    if (NavalTransport == 0 && IsAirOrNavalTransport(u) && IsRow(p) && carrier[static_cast<size_t>(p)] == u)
      w.strength = 0;
  }
  // The stacks the units standing where they are will make.
  Ground ground;
  for (int u = 1; u <= count; ++u) {
    const WrittenUnit& w = units[static_cast<size_t>(u)];
    if (w.strength <= 0 || carrier[static_cast<size_t>(u)] != 0) continue;
    ground.AddStanding(w.col, w.row, LayerOf(u), w.strength);
  }
  for (int u = 1; u <= count; ++u) {
    const int t = carrier[static_cast<size_t>(u)];
    if (t == 0) continue;
    WrittenUnit& w = units[static_cast<size_t>(u)];
    int col = 0, row = 0;
    if (!HexForCarried(ground, u, t, w.strength, col, row)) {
      error = "Unit # " + std::to_string(u) + " (" + basic::Trim(ReadUnitName(u)) +
              ") is aboard unit # " + std::to_string(t) +
              " and there is no hex on the map where it could stand.";
      return false;
    }
    w.col = col;
    w.row = row;
    w.carriedByType = 0;
    ground.Place(u, col, row, w.strength);
  }
  return true;
}

}  // namespace game
