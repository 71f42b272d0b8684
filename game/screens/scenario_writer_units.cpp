// Where the scenario writer puts each unit, and what it writes of its transports.

#include "game/screens/scenario_writer_units.h"

#include <map>
#include <tuple>

#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/movement_globals.h"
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

// The strength and side of the units that will stand in one stack of a hex.
struct Stack {
  int strength = 0;
  int side = 0;
  bool mixed = false;
};
using StackKey = std::tuple<int, int, int>;  // column, row, layer

class Ground {
 public:
  void Add(int col, int row, int layer, int side, int strength) {
    Stack& s = stacks_[{col, row, layer}];
    if (s.side != 0 && s.side != side) s.mixed = true;
    s.side = side;
    s.strength += strength;
  }
  // A unit of the side, layer, move mode and strength can be written at the hex.
  bool Holds(int col, int row, int layer, int mode, int side, int strength) const {
    if (!OnMap(col, row)) return false;
    if (layer != kLayerAir && !Standable(HexLayers(col, row, 0), mode)) return false;
    const auto it = stacks_.find({col, row, layer});
    if (it == stacks_.end()) return true;
    const Stack& s = it->second;
    return !s.mixed && s.side == side && s.strength + strength <= StackLimit;
  }

 private:
  static bool Standable(int terrain, int mode) {
    if (terrain == kTerrainSea) return false;
    if (MoveCostTable.InBounds(terrain, mode, kGroundDry)) return MoveCostTable(terrain, mode, kGroundDry) != 255;
    return !movement::IsInlandWater(terrain);
  }
  std::map<StackKey, Stack> stacks_;
};

// The hex nearest to (col, row), that hex first, where the unit can stand; false when
// the whole map holds none.
bool NearestHexFor(const Ground& ground, int u, int& col, int& row) {
  const int layer = Own(u, UnitField::StackLayer) == kLayerAir ? kLayerAir : kLayerSurface;
  const int mode = Own(u, UnitField::MoveMode), side = UnitData(u, UnitField::Side);
  const int strength = UnitData(u, UnitField::Strength);
  if (ground.Holds(col, row, layer, mode, side, strength)) return true;
  const int reach = MapMaxCol + MapMaxRow + 2;
  for (int d = 1; d <= reach; ++d) {
    bool found = false;
    int fc = 0, fr = 0;
    WalkRing(col, row, d, [&](int c, int r) -> bool {
      if (!ground.Holds(c, r, layer, mode, side, strength)) return true;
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
    const int layer = Own(u, UnitField::StackLayer) == kLayerAir ? kLayerAir : kLayerSurface;
    ground.Add(w.col, w.row, layer, UnitData(u, UnitField::Side), w.strength);
  }
  for (int u = 1; u <= count; ++u) {
    const int t = carrier[static_cast<size_t>(u)];
    if (t == 0) continue;
    WrittenUnit& w = units[static_cast<size_t>(u)];
    int col = UnitData(t, UnitField::Col), row = UnitData(t, UnitField::Row);
    if (!NearestHexFor(ground, u, col, row)) {
      error = "Unit # " + std::to_string(u) + " (" + basic::Trim(ReadUnitName(u)) +
              ") is aboard unit # " + std::to_string(t) +
              " and there is no hex on the map where it could stand.";
      return false;
    }
    w.col = col;
    w.row = row;
    w.carriedByType = 0;
    const int layer = Own(u, UnitField::StackLayer) == kLayerAir ? kLayerAir : kLayerSurface;
    ground.Add(col, row, layer, UnitData(u, UnitField::Side), w.strength);
  }
  return true;
}

}  // namespace game
