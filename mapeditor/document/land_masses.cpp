#include "mapeditor/document/land_masses.h"

#include <stdexcept>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_sides.h"

namespace mapeditor {

namespace {

bool IsSea(int c, int r) {
  return HexLayers(c, r, 0) == kTerrainSea;
}

void Relabel(int from, int to) {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (HexLandmass(c, r) == from) HexLandmass(c, r) = static_cast<int16_t>(to);
}

int16_t Next(int value) {
  if (value >= 32767) throw std::overflow_error("too many land masses and sea areas");
  return static_cast<int16_t>(value + 1);
}

// Labels every hex of one kind (land or sea) with the number of a neighbour of the
// same kind met earlier, merging numbers where two pieces meet; new pieces count up
// from num.
void LabelKind(bool sea, int num, const std::function<void(int)>& afterColumn) {
  for (int c = 0; c <= MapMaxCol; ++c) {
    int current = 0;
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (IsSea(c, r) != sea) {
        current = 0;
        continue;
      }
      if (HexLandmass(c, r) != 0) continue;
      int found = 0;
      int nc = c, nr = r - 1;
      for (int dir = 1; dir <= 6 && found == 0; ++dir) {
        AdjacentHex(nc, nr, dir);
        if (OnMap(nc, nr) && IsSea(nc, nr) == sea && HexLandmass(nc, nr) > 0)
          found = HexLandmass(nc, nr);
      }
      if (found == 0) {
        num = Next(num);
        current = num;
      } else if (current == 0) {
        current = found;
      } else if (current > found) {
        Relabel(current, found);
        current = found;
      } else if (found > current) {
        Relabel(found, current);
      }
      HexLandmass(c, r) = static_cast<int16_t>(current);
    }
    if (afterColumn) afterColumn(c);
  }
}

// Renumbers the pieces of one kind 1, 2, ... (from first + 1) without gaps, in scan
// order; returns the last number given.
int Compact(bool sea, int k, const std::function<void(int)>& afterColumn) {
  for (int c = 0; c <= MapMaxCol; ++c) {
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (IsSea(c, r) != sea) continue;
      const int l = HexLandmass(c, r);
      if (l > k && l > 1) {
        k = Next(k);
        Relabel(l, k);
      }
    }
    if (afterColumn) afterColumn(c);
  }
  return k;
}

}  // namespace

void NumberLandMasses(const std::function<void(int column)>& afterColumn) {
  HexLandmass.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  LabelKind(false, 0, afterColumn);
  const int k = Compact(false, 1, afterColumn);
  LabelKind(true, k + 1, afterColumn);
  Compact(true, k + 1, afterColumn);
}

}  // namespace mapeditor
