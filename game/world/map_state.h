#pragma once
// The loaded map as the game keeps it: per-hex arrays indexed (column, row), 0 to
// MapMaxCol and 0 to MapMaxRow, the objective table and the objective lists of the
// current nation, and the scratch maps of the movement and route procedures.

#include <cstdint>

#include "game/world/objective_fields.h"
#include "game/world/terrain_codes.h"
#include "game/world/weather_codes.h"
#include "platform/basic/array.h"

namespace game {

namespace basic = platform::basic;

extern int16_t MapMaxCol;
extern int16_t MapMaxRow;

// Pixel geometry of the hex grid (set at start-up from the tile geometry).
extern int32_t HexColStep;
extern int32_t HexRowStep;
// Pixel origin of every hex: (col, row, 0) x, (col, row, 1) y, for columns 0 to
// MapMaxCol and rows 0 to MapMaxRow as BuildHexPixelTable last sized it. The origin
// follows from the hex and the steps of the grid, so it is worked out at each read
// rather than kept: a map's load then makes no table of eight bytes a hex. An index
// outside the bounds throws basic::SubscriptOutOfRange, as a kept table's would.
class HexPixelTable {
 public:
  int32_t operator()(int col, int row, int xy) const;
  bool InBounds(int col, int row, int xy) const;
  bool IsAllocated() const { return cols_ >= 0; }
  // Bounds of a dimension numbered from 1: columns, rows, then 0 (x) to 1 (y).
  int LBound(int dim = 1) const;
  int UBound(int dim = 1) const;
  // The bounds of the map in MapMaxCol and MapMaxRow, with the grid's steps now.
  void SizeToMap();
  // No hex.
  void Erase();

 private:
  // -1 columns and rows: no hex.
  int32_t cols_ = -1, rows_ = -1;
  int32_t colStep_ = 0, rowStep_ = 0;
};
extern HexPixelTable HexPixel;

// (col, row, 0..6): layer 0 terrain code, layer d the link through the side facing d.
extern basic::Array<uint8_t> HexLayers;
// (col, row, 0..1): layer 0 owning nation, layer 1 feature (1 secondary, 2 primary
// objective, 3 oil).
extern basic::Array<uint8_t> HexOwner;
extern basic::Array<int16_t> HexTile;
extern basic::Array<int16_t> HexLandmass;
// First unit of the surface and air stacks of each hex (0 when empty).
extern basic::Array<int16_t> HexGroundUnit;
extern basic::Array<int16_t> HexAirUnit;
// Scratch distance map of all route work: -1 (65535) unreached, -2 (65534) blocked.
extern basic::Array<int16_t> MoveCostMap;
// Which map MoveCostMap holds: 0 none, 1 no map, 2 route toward a hex, 3 computer
// cost-to-target, 4 computer move cost, 5 ring distances.
extern int16_t MoveCostMapMode;
// Movement allowance: the view marks hexes of MoveCostMap up to this value reachable.
extern int16_t OverlayKind;
// (col, row, 0..6): scratch of the movement solvers.
extern basic::Array<uint8_t> HexMoveData;
// (col, row): ground condition x 8 + sky.
extern basic::Array<uint8_t> WeatherMap;
extern basic::Array<int16_t> SupplyMap;
// (layer 0..1, col, row): 0 unseen, 1 seen, 2 seen from afar.
extern basic::Array<uint8_t> SpotMap;
// (layer 0..1, col, row): enemy zones of control, layer 0 surface, layer 1 air.
extern basic::Array<uint8_t> ZOCMap;

// Objectives: rows 1 to ObjectiveCount (row 0 empty), fields 0 column, 1 row, 2 owner
// nation, 3 owner side, 4 home nation, 5 turns held.
extern int16_t ObjectiveCount;
extern basic::Array<int16_t> Objectives;
// Objective lists of the current nation: Objectives rows in elements 1 to the count.
extern basic::Array<int16_t> OwnObjList;
extern int16_t OwnObjCount;
extern basic::Array<int16_t> TargetObjList;
extern int16_t TargetObjCount;

// True when (col, row) lies on the loaded map.
inline bool OnMap(int col, int row) {
  return col >= 0 && row >= 0 && col <= MapMaxCol && row <= MapMaxRow;
}

// Re-dimensions every per-hex array to the map size in MapMaxCol and MapMaxRow, empty
// (MoveCostMap 0). Map loading and the tests use it.
void RedimMapArrays();

// Layer `to` of SpotMap takes what layer `from` holds on every hex of the map (columns
// 0 to MapMaxCol, rows 0 to MapMaxRow), as a side's spotting is kept for the view when
// its turn ends. Nothing changes when the spot map does not reach the map's last hex
// in layer `from`. Each row is copied as one block, and only a row that differs is
// reached for writing, so the array's watches are told of exactly the rows it changes.
void CopySpotLayer(int from, int to);

}  // namespace game
