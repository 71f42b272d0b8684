/*
 * Repairs impossible hex values, searches the map for road and ownership problems, and counts road
 * hexes. The search first rebuilds the links of the whole map from its tiles, then visits hexes
 * column by column, dropping one-sided links before it judges each one. Searching therefore
 * changes HexLayers, even when no problem is found.
 */
#include "mapeditor/document/data_checks.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_sides.h"
#include "mapeditor/document/tile_metadata.h"

namespace mapeditor {

namespace {

constexpr int kFirstSide = 1;
constexpr int kLastSide = 6;

bool IsRoadHex(int col, int row) {
  return RoadMarkOfTile(HexTile(col, row)) == 1;
}

// Ownership is required by the tile's road mark or by the terrain code; either is enough.
bool CarriesControl(int col, int row) {
  const int t = HexLayers(col, row, 0);
  return IsRoadHex(col, row) || t == kTerrainCity || t == kTerrainAirfield || t == kTerrainPort;
}

// Sides are numbered round the hex, so opposite ones differ by three: 2 faces 5, and 6 faces 3.
int FacingSide(int d) {
  return d <= 3 ? d + 3 : d - 3;
}

// Removes the links of (col, row) whose neighbour on the map has no link back.
void DropOneSidedLinks(int col, int row) {
  for (int d = kFirstSide; d <= kLastSide; ++d) {
    if (HexLayers(col, row, d) != kRoadLink) continue;
    int nc = col, nr = row;
    AdjacentHex(nc, nr, d);
    // A link leading off the map is kept. Any value other than 0 on the facing side counts as a
    // link back.
    if (OnMap(nc, nr) && HexLayers(nc, nr, FacingSide(d)) == 0) HexLayers(col, row, d) = 0;
  }
}

bool ProblemAt(int col, int row) {
  // Links are dropped first so that the dead-end test counts only those that remain.
  DropOneSidedLinks(col, row);
  return IsDeadEnd(col, row) || HasControlProblem(col, row);
}

}  // namespace

bool HasControlProblem(int col, int row) {
  return CarriesControl(col, row) ? HexOwner(col, row, 0) == 0 : HexOwner(col, row, 0) > 0;
}

bool IsDeadEnd(int col, int row) {
  // Rows and columns 0, 1 and the last are passed over, as a road may end there.
  if (!IsRoadHex(col, row) || col < 2 || col > MapMaxCol - 1 || row < 2 || row > MapMaxRow - 1)
    return false;
  int links = 0;
  for (int d = kFirstSide; d <= kLastSide; ++d)
    if (HexLayers(col, row, d) == kRoadLink) ++links;
  return links < 2;
}

int32_t RepairHexData() {
  int32_t errors = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (HexTile(c, r) < 0 || HexTile(c, r) > TileCount) {
        HexTile(c, r) = 0;
        ++errors;
      }
      if (HexLayers(c, r, 0) > MaxTerrainCode) {
        HexLayers(c, r, 0) = 0;
        ++errors;
      }
      // The feature goes when the hex has no owner, but it does not add to the count.
      if (HexOwner(c, r, 1) != 0 && HexOwner(c, r, 0) == 0) HexOwner(c, r, 1) = 0;
    }
  return errors;
}

bool FindNextProblem(int& col, int& row) {
  // All links are set before the search because the one-sided test reads the neighbours' links
  // too.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      ConnectRoadsKeepingRails(static_cast<int16_t>(c), static_cast<int16_t>(r));
  // The search starts at the view's left column and, past the right edge, goes on
  // from column 0, so that no problem is missed because it lies left of the view.
  const int start = std::clamp<int>(ViewTopLeftCol, 0, MapMaxCol);
  for (int k = 0; k <= MapMaxCol; ++k) {
    // With columns 0 to 9 and a start of 5, the order is 5 to 9, then 0 to 4.
    const int c = (start + k) % (MapMaxCol + 1);
    for (int r = 0; r <= MapMaxRow; ++r)
      if (ProblemAt(c, r)) {
        col = c;
        row = r;
        return true;
      }
  }
  // Here col and row keep the values the caller gave them.
  return false;
}

int32_t CountRoadHexes() {
  int32_t count = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (IsRoadHex(c, r)) ++count;
  return count;
}

}  // namespace mapeditor
