#pragma once
// The movement cost rules shared by every cost map: raw views of the per-hex tables
// for the solvers' inner loops, the moving unit's figures, the cost of one step in
// each of the four step variants and the blocked-hex marking of the move range and of
// the route toward a hex.
//
// Cost maps hold -2 for a blocked hex, -1 for an unreached one (in the maps that start
// from -1) and costs otherwise. The step variants differ in which hex is charged, how
// links and bridges count, and how zones of control are charged:
//   range step  (move range)       : hex entered H charged, links both non-zero,
//                                    zone entered charged, rate lowered to fuel;
//   route step  (route toward hex) : neighbour N charged, links both non-zero, 255
//                                    impossible, 254 = rate + 1, zone left charged;
//   path step   (first step)       : H charged (N's water when N is water), links both 1;
//   AI step     (computer reach)   : H charged, links both 1, zone by adjacency.

#include <cstddef>
#include <cstdint>

#include "game/world/equipment_fields.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"

namespace game::movement {

constexpr int16_t kBlocked = -2;
constexpr int16_t kUnreached = -1;

// Neighbour directions in the walk order of every relaxation: north-east, south-east,
// south, south-west, north-west, north.
constexpr int kWalkDirections[6] = {6, 1, 2, 3, 4, 5};

inline int Opposite(int dir) { return dir > 3 ? dir - 3 : dir + 3; }

// The neighbour of (col, row) in a direction: even columns lie half a row lower.
inline void StepHex(int& col, int& row, int dir) {
  const bool even = (col & 1) == 0;
  switch (dir) {
    case 1: col += 1; row += even ? 1 : 0; break;
    case 2: row += 1; break;
    case 3: col -= 1; row += even ? 1 : 0; break;
    case 4: col -= 1; row -= even ? 0 : 1; break;
    case 5: row -= 1; break;
    case 6: col += 1; row -= even ? 0 : 1; break;
    default: break;
  }
}

// The ring of radius k around (col, row), from the hex k rows north of it along six
// legs in the directions 1 to 6, k steps each. "Before": each hex is visited before
// the step that leaves it (the start hex first). "After": each hex is visited after the
// step that reaches it (the start hex last). Hexes off the map are visited too.
template <typename Visit>
inline void RingVisitBefore(int col, int row, int k, Visit&& visit) {
  if (k > 0) RingHexesWalked += 6 * static_cast<uint64_t>(k);
  int c = col, r = row - k;
  for (int dir = 1; dir <= 6; ++dir) {
    for (int i = 0; i < k; ++i) {
      visit(c, r);
      StepHex(c, r, dir);
    }
  }
}
template <typename Visit>
inline void RingVisitAfter(int col, int row, int k, Visit&& visit) {
  if (k > 0) RingHexesWalked += 6 * static_cast<uint64_t>(k);
  int c = col, r = row - k;
  for (int dir = 1; dir <= 6; ++dir) {
    for (int i = 0; i < k; ++i) {
      StepHex(c, r, dir);
      visit(c, r);
    }
  }
}

// A rectangle of hexes, bounds inclusive.
struct Box {
  int c0 = 0, c1 = -1, r0 = 0, r1 = -1;
  bool Holds(int col, int row) const { return col >= c0 && col <= c1 && row >= r0 && row <= r1; }
};
// The rectangle col0..col1 x row0..row1 clamped to the map.
Box ClampedBox(int col0, int col1, int row0, int row1);

inline bool IsInlandWater(int terrain) {
  return terrain == kTerrainRiver || terrain == kTerrainLake || terrain == kTerrainCanal;
}

// Raw, contiguous views of the map tables, taken at the start of a solver call (the
// tables keep their shape while it runs). A table that is not sized to the map reads as
// all 0.
struct Grid {
  int w = 0, h = 0;            // MapMaxCol + 1, MapMaxRow + 1
  std::size_t plane = 0;       // w * h
  const uint8_t* layers = nullptr;   // HexLayers (col, row, layer)
  const uint8_t* owner = nullptr;    // HexOwner layer 0
  const int16_t* ground = nullptr;   // HexGroundUnit
  const int16_t* air = nullptr;      // HexAirUnit
  const int16_t* landmass = nullptr; // HexLandmass
  const uint8_t* zoc = nullptr;      // ZOCMap (layer, col, row)
  const uint8_t* spot = nullptr;     // SpotMap (layer, col, row)
  const uint8_t* weather = nullptr;  // WeatherMap
  int16_t* cost = nullptr;           // MoveCostMap
  uint8_t* moveData = nullptr;       // HexMoveData (col, row, layer)
  const uint8_t* table = nullptr;    // MoveCostTable (terrain, mode, ground)
  int tableTerrains = 0, tableModes = 0, tableGrounds = 0;
  bool hexWeather = false;

  int Index(int col, int row) const { return col + w * row; }
  bool On(int col, int row) const {
    return static_cast<unsigned>(col) < static_cast<unsigned>(w) && static_cast<unsigned>(row) < static_cast<unsigned>(h);
  }
  int Terrain(int i) const { return layers ? layers[i] : 0; }
  int Link(int i, int dir) const { return layers ? layers[i + plane * static_cast<std::size_t>(dir)] : 0; }
  int Owner(int i) const { return owner ? owner[i] : 0; }
  int GroundHead(int i) const { return ground ? ground[i] : 0; }
  int AirHead(int i) const { return air ? air[i] : 0; }
  int Head(int layer, int i) const { return layer == kLayerSurface ? GroundHead(i) : AirHead(i); }
  int Landmass(int i) const { return landmass ? landmass[i] : 0; }
  int Zoc(int layer, int i) const { return zoc ? zoc[layer + 2 * i] : 0; }
  int Spot(int i) const { return spot ? spot[1 + 2 * i] : 0; }
  uint8_t& Moves(int i, int layer) { return moveData[i + plane * static_cast<std::size_t>(layer)]; }
  bool AnyLink(int i) const {
    for (int d = 1; d <= 6; ++d)
      if (Link(i, d) != 0) return true;
    return false;
  }
  bool AnyLinkOne(int i) const {
    for (int d = 1; d <= 6; ++d)
      if (Link(i, d) == 1) return true;
    return false;
  }
  // Ground condition of a hex: its own under per-hex weather, else the global one.
  int GroundAt(int i) const { return hexWeather && weather ? GroundOfWeather(weather[i]) : GroundCondition; }
  // MoveCostTable; indexes outside the table read as impassable.
  int TableCost(int terrain, int mode, int groundCond) const {
    if (table == nullptr || terrain < 0 || terrain >= tableTerrains || mode < 0 || mode >= tableModes ||
        groundCond < 0 || groundCond >= tableGrounds)
      return 255;
    return table[terrain + tableTerrains * (mode + tableModes * groundCond)];
  }
};

// Views of the current tables. MoveCostMap and HexMoveData are viewed as they are
// (re-create them before binding when a solver starts from an empty map).
Grid BindGrid();
// The same views for a solver that writes MoveCostMap and HexMoveData inside box alone,
// so that the next clear of each writes 0 over what was written, not over the map.
Grid BindGridWithin(const Box& box);
// True, with the box, when MoveCostMap is known to hold only 0 outside that box (every
// change since its last clear came through a solver that named its box, or through a
// few single elements).
bool CostMapExtentKnown(Box& box);
// The same for HexMoveData (the box holds for each of its layers).
bool MoveDataExtentKnown(Box& box);
// Learns where MoveCostMap holds values other than 0 from the table itself (after a
// file was read into it whole), so that its next clear writes 0 over that box alone.
void LearnCostMapExtent();
// The smallest cost above 0 among the hex's neighbours on the map; 0 when none.
int SmallestPositiveNeighbour(const Grid& g, int col, int row);
// Makes MoveCostMap span the whole map, all 0 (its storage is kept between calls; where
// only a known box may hold other values, only the box is written).
void ClearCostMap();
// Makes HexMoveData span the whole map, all 0, likewise.
void ClearMoveData();

// The moving unit's figures that the rules read.
struct Mover {
  int unit = 0;
  int col = 0, row = 0;
  int strength = 0;   // 3
  int side = 0;       // 4
  int nation = 0;     // 7
  int used = 0;       // 14 movement points used
  int fuel = 0;       // 24
  int targetType = 0; // 39
  int layer = 0;      // 45
  int mode = 0;       // 46
  int rate = 0;       // 47
  // Filled by the solver for its variant.
  int zoneRate = 0;   // R of the zone rule
  int zocLayer = 0;   // ZOCMap layer read
  int refNation = 0;  // reference nation of the bridging test
  bool costOne = false;
  // MoveCostTable for this unit's mode, by ground condition and terrain code, cached
  // so the inner loops index one contiguous row.
  uint8_t costs[3][256] = {};

  int Cost(int terrain, int groundCond) const {
    return static_cast<unsigned>(groundCond) < 3u ? costs[groundCond][terrain & 255] : 255;
  }
};
// The unit's figures, with the cost rows of its move mode from the bound tables.
Mover ReadMover(int unit);

// 1 when the move mode is limited by fuel (MoveModeUsesFuel).
bool ModeUsesFuel(int mode);

// The terrain row after the bridging test: water of the hex entered becomes row 1
// when the first unit of its surface stack that is allied with the reference nation
// and is a bridging engineer comes before any unit not allied with it.
int BridgedRowOfStack(const Grid& g, int hexIndex, int row, int refNation);
inline int BridgedRow(const Grid& g, int hexIndex, int row, int refNation) {
  return g.GroundHead(hexIndex) == 0 ? row : BridgedRowOfStack(g, hexIndex, row, refNation);
}

// Marks the hexes of the box by the move range's blocking
// rules for the unit (-1 open, -2 blocked). Mode 9 is marked by its own rules. In a
// world game a hex that holds no hex of the world (MapHexInPlay) is blocked.
void MarkRangeBlocked(Grid& g, const Mover& m, const Box& box);
// Marks the box by the blocking rules of the route toward a hex, hexes off the world
// blocked as above.
void MarkRouteBlocked(Grid& g, const Mover& m, const Box& box);
// Sets every hex of the box to a value.
void FillBox(Grid& g, const Box& box, int16_t value);

}  // namespace game::movement
