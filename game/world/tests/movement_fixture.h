#pragma once
// Small hand-made maps for the movement and route tests: terrain drawn as text, a
// movement cost table with round figures, movers, links, and cost maps printed as text
// grids so a failing test shows the whole map.

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/hex_geometry.h"
#include "game/world/movement_globals.h"
#include "game/world/options_state.h"
#include "game/opponent/opponent.h"
#include "world_fixture.h"

namespace game::testing {

// Terrain letters of the drawings.
inline uint8_t TerrainOf(char ch) {
  switch (ch) {
    case '~': return 0;   // sea
    case '.': return 1;   // clear
    case 'r': return 2;   // river
    case 'f': return 3;   // forest
    case 'm': return 4;   // mountain
    case 'c': return 5;   // city (the road row)
    case 'a': return 6;   // airfield
    case 'h': return 7;   // heavy terrain: a step takes the whole move
    case 'w': return 11;  // lake
    case 'p': return 14;  // port
    case 'z': return 15;  // closed terrain
    default: return 1;
  }
}

// Move modes of the tests.
constexpr int kLeg = 0;
constexpr int kTracked = 1;
constexpr int kFuelled = 2;  // a ground mode limited by fuel
constexpr int kAir = 5;
constexpr int kNaval = 6;

// Costs per terrain 0..16 for a mode and ground condition.
inline void SetCosts(int mode, int ground, const std::vector<int>& costs) {
  for (int t = 0; t <= 16; ++t) MoveCostTable(t, mode, ground) = static_cast<uint8_t>(costs[t]);
}

inline void MakeMoveTables() {
  MoveCostTable.Redim(basic::Dim(0, 16), basic::Dim(0, 9), basic::Dim(0, 2));
  MoveModeUsesFuel.Redim(basic::Dim(0, 9));
  MoveModeNames.Redim(basic::Dim(0, 9));
  //                    sea  .  r  f  m  c  a  x  8  9 10  w 12 13  p  z 16
  const std::vector<int> leg{255, 1, 3, 2, 3, 1, 1, 254, 2, 2, 2, 3, 3, 2, 1, 255, 255};
  const std::vector<int> legMud{255, 2, 4, 3, 255, 1, 2, 254, 2, 2, 2, 4, 4, 2, 1, 255, 255};
  const std::vector<int> tracked{255, 1, 4, 3, 255, 1, 1, 254, 2, 2, 2, 4, 4, 2, 1, 255, 255};
  const std::vector<int> naval{1, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 1, 255, 255};
  const std::vector<int> air(17, 1);
  for (int g = 0; g <= 2; ++g) {
    for (int m = 0; m <= 9; ++m) SetCosts(m, g, g == 1 ? legMud : leg);
    SetCosts(kTracked, g, tracked);
    SetCosts(kAir, g, air);
    SetCosts(kNaval, g, naval);
  }
  MoveModeUsesFuel(kFuelled) = 1;
  MoveModeUsesFuel(kAir) = 1;
}

// A map drawn row by row (one character per column), nations 1 and 2 allied on side 1,
// nation 3 on side 2 at war with them, nation 4 neutral to everybody.
inline void MakeDrawnMap(const std::vector<std::string>& rows) {
  const int maxRow = static_cast<int>(rows.size()) - 1;
  const int maxCol = static_cast<int>(rows[0].size()) - 1;
  MakeMap(maxCol, maxRow);
  for (int r = 0; r <= maxRow; ++r)
    for (int c = 0; c <= maxCol; ++c) HexLayers(c, r, 0) = TerrainOf(rows[r][c]);
  MakeNations({1, 1, 2, 3});
  for (int n = 1; n <= 3; ++n) {
    AtWar(4, n) = AtWar(n, 4) = 0;
  }
  RedimUnitTables(0);
  MakeMoveTables();
  StackLimit = 15;
  AITurnRunning = 0;
  GroundCondition = 0;
  WeatherRules = 0;
  AirLayerOn = 0;
  MoveCostMapMode = 0;
  CostMapTargetCol = CostMapTargetRow = -1;
  AITurnRunning = 0;
  // A single map: every hex of it is in play (a world window's column 0 and row 0 are not).
  ScenarioType = 1;
}

// Every hex owned by a nation.
inline void OwnAll(int nation) {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexOwner(c, r, 0) = static_cast<uint8_t>(nation);
}

// A unit that moves: mode (46), rate (47), target type (39), fuel 99, in play.
inline int AddMover(int nation, int col, int row, int mode, int rate, int targetType = 0, int stack = 0,
                    int strength = 10) {
  const int u = AddUnit(nation, 0, col, row, strength, stack);
  UnitData(u, UnitField::MoveMode) = static_cast<int16_t>(mode);
  UnitData(u, UnitField::MoveRate) = static_cast<int16_t>(rate);
  UnitData(u, UnitField::TargetType) = static_cast<int16_t>(targetType);
  UnitData(u, UnitField::Fuel) = 99;
  UnitData(u, UnitField::EntryTurn) = 0;
  return u;
}

// A link across the side of (col, row) facing dir, on both hexes (or on one only).
inline void Link(int col, int row, int dir, int value = 1, bool bothSides = true) {
  HexLayers(col, row, dir) = static_cast<uint8_t>(value);
  if (!bothSides) return;
  int nc = col, nr = row;
  HexStep(nc, nr, dir);
  HexLayers(nc, nr, OppositeDirection(dir)) = static_cast<uint8_t>(value);
}

// A road along a list of hexes, each linked to the next.
inline void Road(const std::vector<std::pair<int, int>>& hexes, int value = 1) {
  for (size_t k = 0; k + 1 < hexes.size(); ++k) {
    const auto [c, r] = hexes[k];
    const auto [nc, nr] = hexes[k + 1];
    Link(c, r, HexDirection(c, r, nc, nr), value);
  }
}

// A cost map as text: one line per row, four characters per hex; "#" blocked (-2),
// "." unreached (-1).
inline std::string MapText(const basic::Array<int16_t>& map) {
  std::ostringstream out;
  for (int r = map.LBound(2); r <= map.UBound(2); ++r) {
    for (int c = map.LBound(1); c <= map.UBound(1); ++c) {
      const int v = map(c, r);
      out << std::setw(4);
      if (v == -2)
        out << "#";
      else if (v == -1)
        out << ".";
      else
        out << v;
    }
    out << "\n";
  }
  return out.str();
}

inline std::string CostMapText() { return MapText(MoveCostMap); }

// Expected grids are written with the same layout.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Follows a map downhill from a hex: each step goes to the neighbour with the lowest
// value that is at least `floor`; the walk must end on the goal. Every hex passed must
// be a neighbour of the one before, valued (not blocked or unreached) and strictly
// cheaper. Returns the hexes walked, or fails the test.
inline std::vector<std::pair<int, int>> WalkDownhill(const basic::Array<int16_t>& map, int col, int row, int goalCol,
                                                     int goalRow, int floor) {
  std::vector<std::pair<int, int>> path{{col, row}};
  int guard = (MapMaxCol + 1) * (MapMaxRow + 1);
  while ((col != goalCol || row != goalRow) && guard-- > 0) {
    int best = 1 << 30, bc = -1, br = -1;
    for (int dir = 1; dir <= 6; ++dir) {
      int nc = col, nr = row;
      HexStep(nc, nr, dir);
      if (!OnMap(nc, nr) || map(nc, nr) < floor) continue;
      if (map(nc, nr) < best) {
        best = map(nc, nr);
        bc = nc;
        br = nr;
      }
    }
    EXPECT_GE(bc, 0) << "no valued neighbour at (" << col << "," << row << ")\n" << MapText(map);
    if (bc < 0) break;
    EXPECT_LT(best, map(col, row)) << "not downhill at (" << col << "," << row << ")\n" << MapText(map);
    if (best >= map(col, row)) break;
    EXPECT_EQ(HexDistance(col, row, bc, br), 1);
    col = bc;
    row = br;
    path.emplace_back(col, row);
  }
  EXPECT_EQ(col, goalCol);
  EXPECT_EQ(row, goalRow);
  return path;
}

}  // namespace game::testing
