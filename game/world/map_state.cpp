#include "game/world/map_state.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "game/world/move_cost_rules.h"

namespace game {

int16_t MapMaxCol = -1;
int16_t MapMaxRow = -1;
int32_t HexColStep = 45;
int32_t HexRowStep = 50;
HexPixelTable HexPixel;

basic::Array<uint8_t> HexLayers;
basic::Array<uint8_t> HexOwner;
basic::Array<int16_t> HexTile;
basic::Array<int16_t> HexLandmass;
basic::Array<int16_t> HexGroundUnit;
basic::Array<int16_t> HexAirUnit;
basic::Array<int16_t> MoveCostMap;
int16_t MoveCostMapMode = 0;
int16_t OverlayKind = 0;
basic::Array<uint8_t> HexMoveData;
basic::Array<uint8_t> WeatherMap;
basic::Array<int16_t> SupplyMap;
basic::Array<uint8_t> SpotMap;
basic::Array<uint8_t> ZOCMap;

int16_t ObjectiveCount = 0;
basic::Array<int16_t> Objectives;
basic::Array<int16_t> OwnObjList;
int16_t OwnObjCount = 0;
basic::Array<int16_t> TargetObjList;
int16_t TargetObjCount = 0;

void RedimMapArrays() {
  const basic::Dim c(0, MapMaxCol), r(0, MapMaxRow);
  HexLayers.Redim(c, r, basic::Dim(0, 6));
  HexOwner.Redim(c, r, basic::Dim(0, 1));
  HexTile.Redim(c, r);
  HexLandmass.Redim(c, r);
  HexGroundUnit.Redim(c, r);
  HexAirUnit.Redim(c, r);
  // The solvers' scratch tables, all 0 over the map, are made so by their clears: the
  // clears then know that nothing has been written yet, and the first pick of the game
  // writes 0 over what it reached rather than over the whole map again.
  movement::ClearCostMap();
  movement::ClearMoveData();
  WeatherMap.Redim(c, r);
  SupplyMap.Redim(c, r);
  SpotMap.Redim(basic::Dim(0, 1), c, r);
  ZOCMap.Redim(basic::Dim(0, 1), c, r);
  HexPixel.SizeToMap();
}

bool HexPixelTable::InBounds(int col, int row, int xy) const {
  return col >= 0 && col < cols_ && row >= 0 && row < rows_ && (xy == 0 || xy == 1);
}

int32_t HexPixelTable::operator()(int col, int row, int xy) const {
  if (!InBounds(col, row, xy)) throw basic::SubscriptOutOfRange();
  if (xy == 0) return col * colStep_;
  // Even columns stand half a row lower.
  return row * rowStep_ + ((col & 1) == 0 ? rowStep_ / 2 : 0);
}

int HexPixelTable::LBound(int dim) const {
  if (!IsAllocated() || dim < 1 || dim > 3) throw basic::SubscriptOutOfRange();
  return 0;
}

int HexPixelTable::UBound(int dim) const {
  if (!IsAllocated() || dim < 1 || dim > 3) throw basic::SubscriptOutOfRange();
  return dim == 1 ? cols_ - 1 : dim == 2 ? rows_ - 1 : 1;
}

void HexPixelTable::SizeToMap() {
  cols_ = std::max(MapMaxCol + 1, 0);
  rows_ = std::max(MapMaxRow + 1, 0);
  colStep_ = HexColStep;
  rowStep_ = HexRowStep;
}

void HexPixelTable::Erase() {
  cols_ = rows_ = -1;
}

namespace {
constexpr uint64_t kEvenBytes = 0x00FF00FF00FF00FFull;
static_assert(std::endian::native == std::endian::little,
              "the spot layers' words are read little-endian");
}  // namespace

void CopySpotLayer(int from, int to) {
  const basic::Array<uint8_t>& spot = SpotMap;
  if (!spot.InBounds(from, MapMaxCol, MapMaxRow)) return;
  if (from == to) return;
  if (!spot.InBounds(from, 0, 0) || !spot.InBounds(to, 0, 0) ||
      !spot.InBounds(to, MapMaxCol, MapMaxRow)) {
    // A spot map that starts beyond the map's first hex or lacks the layer: element by
    // element, which fails where the copy reaches outside it.
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int c = 0; c <= MapMaxCol; ++c) SpotMap(to, c, r) = spot(from, c, r);
    return;
  }
  // Storage order is (layer, col, row), the layer running fastest.
  const int layerLo = spot.LBound(1), colLo = spot.LBound(2), rowLo = spot.LBound(3);
  const std::size_t layers = static_cast<std::size_t>(spot.UBound(1) - layerLo + 1);
  const std::size_t cols = static_cast<std::size_t>(spot.UBound(2) - colLo + 1);
  const int low = std::min(from, to);
  const std::size_t src = static_cast<std::size_t>(from - low),
                    dst = static_cast<std::size_t>(to - low);
  const std::size_t width = static_cast<std::size_t>(MapMaxCol) + 1;
  // Cells from the lower layer of column 0 to the higher layer of the last column.
  const std::size_t span = (width - 1) * layers + static_cast<std::size_t>(std::abs(from - to)) + 1;
  const uint8_t* cells = spot.data();
  for (int r = 0; r <= MapMaxRow; ++r) {
    const std::size_t first =
        static_cast<std::size_t>(low - layerLo) +
        layers * (static_cast<std::size_t>(-colLo) + cols * static_cast<std::size_t>(r - rowLo));
    const uint8_t* line = cells + first;
    std::size_t k = 0;
    if (layers == 2) {
      // Two layers side by side: eight bytes hold four cells of both, the lower layer in
      // the even bytes; the row's first difference is found a word at a time.
      for (; k + 4 <= width; k += 4) {
        uint64_t word = 0;
        std::memcpy(&word, line + 2 * k, sizeof word);
        if (((word ^ (word >> 8)) & kEvenBytes) != 0) break;
      }
    }
    while (k < width && line[k * layers + dst] == line[k * layers + src]) ++k;
    if (k == width) continue;
    const std::span<uint8_t> out = SpotMap.Elements(first, span);
    if (layers == 2) {
      for (; k + 4 <= width; k += 4) {
        uint64_t word = 0;
        std::memcpy(&word, out.data() + 2 * k, sizeof word);
        word = src > dst ? (word & ~kEvenBytes) | ((word >> 8) & kEvenBytes)
                         : (word & kEvenBytes) | ((word << 8) & ~kEvenBytes);
        std::memcpy(out.data() + 2 * k, &word, sizeof word);
      }
    }
    for (; k < width; ++k) out[k * layers + dst] = out[k * layers + src];
  }
}

}  // namespace game
