#include "game/world/move_cost_rules.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "game/combat/attack.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/zeroed_storage.h"

namespace game::movement {

namespace {

bool SpansMap(const basic::Array<uint8_t>& a, int first) {
  return a.UBound(first) == MapMaxCol && a.LBound(first) == 0 && a.UBound(first + 1) == MapMaxRow &&
         a.LBound(first + 1) == 0;
}

template <typename T>
const T* MapView2(const basic::Array<T>& a) {
  if (a.Dims() != 2 || a.LBound(1) != 0 || a.UBound(1) != MapMaxCol || a.LBound(2) != 0 || a.UBound(2) != MapMaxRow)
    return nullptr;
  return a.data();
}

// (col, row, layers...) arrays: the first two dimensions span the map.
const uint8_t* MapViewLayers(const basic::Array<uint8_t>& a, int minLayer) {
  if (a.Dims() != 3 || !SpansMap(a, 1) || a.LBound(3) != 0 || a.UBound(3) < minLayer) return nullptr;
  return a.data();
}

// (0..1, col, row) arrays.
const uint8_t* MapViewTwoLayerFirst(const basic::Array<uint8_t>& a) {
  if (a.Dims() != 3 || a.LBound(1) != 0 || a.UBound(1) != 1 || a.LBound(2) != 0 || a.UBound(2) != MapMaxCol ||
      a.LBound(3) != 0 || a.UBound(3) != MapMaxRow)
    return nullptr;
  return a.data();
}

int Field(int unit, UnitField field) { return std::as_const(UnitData)(unit, field); }

// Where a scratch table of the solvers (MoveCostMap, HexMoveData) may hold values other
// than 0 since it was last cleared: a box of hexes, known while every change since the
// clear came through a solver that named its box or through a few single elements;
// else the whole table. A clear then writes 0 over the box alone, so that a pick on the
// largest map clears what its move range reached, not the map.
//
// The extent watches its table from the clear: a non-const access (which may write)
// widens the box by its hex, and a raw view of the whole table, a new shape or too many
// single accesses make the extent unknown and end the watch, so that the table's other
// users pay nothing past the first few accesses.
//
// A table of a large map is written a few rows at a time: a clear of an unknown extent
// gives it fresh storage rather than zeros written over every page, and the solvers
// write it in small pages, so that a pick touches for the first time a few KiB per row
// it reaches, not 2 MiB.
template <typename T>
class ScratchExtent final : private basic::ArrayWatch {
 public:
  explicit ScratchExtent(basic::Array<T>& table) : table_(table) {}
  ScratchExtent(const ScratchExtent&) = delete;
  ScratchExtent& operator=(const ScratchExtent&) = delete;

  // The table made all 0 over the map (col, row) or (col, row, 0..layers - 1).
  void Clear(int layers) {
    const int w = MapMaxCol + 1, h = MapMaxRow + 1;
    if (known_ && watching_ && Shaped(layers) && w == w_ && h == h_) {
      clearing_ = true;
      const std::size_t plane = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
      for (int k = 0; k < std::max(layers, 1); ++k)
        for (int r = box_.r0; r <= box_.r1; ++r) {
          const std::size_t first = plane * static_cast<std::size_t>(k) + static_cast<std::size_t>(w) * static_cast<std::size_t>(r) +
                                    static_cast<std::size_t>(box_.c0);
          const std::span<T> row = table_.Elements(first, static_cast<std::size_t>(box_.c1 - box_.c0 + 1));
          std::fill(row.begin(), row.end(), T{});
        }
      clearing_ = false;
    } else {
      if (std::as_const(table_).Bytes().size() >= basic::zeroed::kLargePage) {
        table_ = basic::Array<T>();
        advised_ = nullptr;
      }
      if (layers > 0)
        table_.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow), basic::Dim(0, layers - 1));
      else
        table_.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    }
    w_ = w;
    h_ = h;
    box_ = Box{};
    notes_ = 0;
    known_ = w > 0 && h > 0;
    if (known_ && !watching_) {
      table_.AddWatch(this);
      watching_ = true;
    }
  }

  // The extent learnt from what the table holds over the map (col, row) or (col, row,
  // 0..layers - 1): the smallest box outside which every layer holds only 0. For a
  // table that a file was read into whole, so that the next clear writes over what the
  // file put there, not over the map. A table not of the map's shape is left unknown.
  void Learn(int layers) {
    const int w = MapMaxCol + 1, h = MapMaxRow + 1;
    if (w <= 0 || h <= 0 || !Shaped(layers)) return;
    const T* elements = std::as_const(table_).data();
    const std::size_t width = static_cast<std::size_t>(w);
    const std::size_t plane = width * static_cast<std::size_t>(h);
    Box found;
    for (int k = 0; k < std::max(layers, 1); ++k)
      for (int r = 0; r < h; ++r) {
        const T* row = elements + plane * static_cast<std::size_t>(k) + width * static_cast<std::size_t>(r);
        T any{};
        for (std::size_t c = 0; c < width; ++c) any |= row[c];
        if (any == T{}) continue;
        int c0 = 0, c1 = w - 1;
        while (row[c0] == T{}) ++c0;
        while (row[c1] == T{}) --c1;
        const Box b{c0, c1, r, r};
        if (found.c1 < found.c0) {
          found = b;
        } else {
          found.c0 = std::min(found.c0, b.c0);
          found.c1 = std::max(found.c1, b.c1);
          found.r0 = std::min(found.r0, b.r0);
          found.r1 = std::max(found.r1, b.r1);
        }
      }
    w_ = w;
    h_ = h;
    box_ = found;
    notes_ = 0;
    known_ = true;
    if (!watching_) {
      table_.AddWatch(this);
      watching_ = true;
    }
  }

  // The table's elements for a solver that writes inside box alone: the box joins the
  // extent.
  T* Within(const Box& box) {
    PreferSmallPages();
    if (!known_ || !watching_) return table_.data();
    Widen(box);
    table_.RemoveWatch(this);
    T* elements = table_.data();
    table_.AddWatch(this);
    return elements;
  }

  // The table's storage, once for each allocation, faulted in small pages from now on.
  void PreferSmallPages() {
    const T* storage = std::as_const(table_).data();
    if (storage == advised_) return;
    table_.PreferSmallPages();
    advised_ = storage;
  }

  // The box outside which the table holds only 0, when it is known.
  bool Known(Box& box) const {
    if (!known_ || !watching_ || MapMaxCol + 1 != w_ || MapMaxRow + 1 != h_) return false;
    box = box_;
    return true;
  }

 private:
  // Single accesses watched after a clear before the extent is given up.
  static constexpr int kMostNotes = 64;

  bool Shaped(int layers) const {
    const basic::Array<T>& t = table_;
    if (layers > 0) {
      return t.Dims() == 3 && t.LBound(1) == 0 && t.UBound(1) == MapMaxCol && t.LBound(2) == 0 &&
             t.UBound(2) == MapMaxRow && t.LBound(3) == 0 && t.UBound(3) == layers - 1;
    }
    return t.Dims() == 2 && t.LBound(1) == 0 && t.UBound(1) == MapMaxCol && t.LBound(2) == 0 && t.UBound(2) == MapMaxRow;
  }

  void Widen(const Box& b) {
    if (b.c1 < b.c0 || b.r1 < b.r0) return;
    if (box_.c1 < box_.c0 || box_.r1 < box_.r0) {
      box_ = b;
      return;
    }
    box_.c0 = std::min(box_.c0, b.c0);
    box_.c1 = std::max(box_.c1, b.c1);
    box_.r0 = std::min(box_.r0, b.r0);
    box_.r1 = std::max(box_.r1, b.r1);
  }

  void Forget() {
    known_ = false;
    if (watching_) table_.RemoveWatch(this);
    watching_ = false;
  }

  void BeforeChange(std::size_t first, std::size_t count) override {
    if (clearing_) return;
    if (++notes_ > kMostNotes || w_ <= 0 || h_ <= 0) {
      Forget();
      return;
    }
    const std::size_t w = static_cast<std::size_t>(w_), plane = w * static_cast<std::size_t>(h_);
    const std::size_t last = first + count - 1;
    if (first / plane != last / plane) {
      Widen(Box{0, w_ - 1, 0, h_ - 1});
      return;
    }
    const std::size_t a = first % plane, b = last % plane;
    const int r0 = static_cast<int>(a / w), r1 = static_cast<int>(b / w);
    if (r0 == r1)
      Widen(Box{static_cast<int>(a % w), static_cast<int>(b % w), r0, r1});
    else
      Widen(Box{0, w_ - 1, r0, r1});
  }
  void BeforeWholeChange() override {
    if (!clearing_) Forget();
  }

  basic::Array<T>& table_;
  // The storage last asked for small pages.
  const T* advised_ = nullptr;
  bool known_ = false, watching_ = false, clearing_ = false;
  int w_ = 0, h_ = 0, notes_ = 0;
  Box box_;
};

ScratchExtent<int16_t>& CostMapExtent() {
  // Never destroyed: it may watch the table until the program ends.
  static auto* extent = new ScratchExtent<int16_t>(MoveCostMap);
  return *extent;
}

ScratchExtent<uint8_t>& MoveDataExtent() {
  static auto* extent = new ScratchExtent<uint8_t>(HexMoveData);
  return *extent;
}

}  // namespace

int SmallestPositiveNeighbour(const Grid& g, int col, int row) {
  int best = 0;
  for (int dir : kWalkDirections) {
    int nc = col, nr = row;
    StepHex(nc, nr, dir);
    if (!g.On(nc, nr)) continue;
    const int v = g.cost[g.Index(nc, nr)];
    if (v > 0 && (best == 0 || v < best)) best = v;
  }
  return best;
}

namespace {

// Every view but those of MoveCostMap and HexMoveData, which are made sure to span the
// map.
Grid BindGridViews() {
  Grid g;
  g.w = MapMaxCol + 1;
  g.h = MapMaxRow + 1;
  if (g.w < 1 || g.h < 1) {
    g.w = g.h = 0;
    return g;
  }
  g.plane = static_cast<std::size_t>(g.w) * static_cast<std::size_t>(g.h);
  g.layers = MapViewLayers(HexLayers, 6);
  g.owner = MapViewLayers(HexOwner, 0);
  g.ground = MapView2(HexGroundUnit);
  g.air = MapView2(HexAirUnit);
  g.landmass = MapView2(HexLandmass);
  g.zoc = MapViewTwoLayerFirst(ZOCMap);
  g.spot = MapViewTwoLayerFirst(SpotMap);
  g.weather = MapView2(WeatherMap);
  if (MapView2(MoveCostMap) == nullptr) ClearCostMap();
  if (MapViewLayers(HexMoveData, 6) == nullptr) ClearMoveData();
  if (MoveCostTable.Dims() == 3 && MoveCostTable.LBound(1) == 0 && MoveCostTable.LBound(2) == 0 &&
      MoveCostTable.LBound(3) == 0) {
    g.table = MoveCostTable.data();
    g.tableTerrains = MoveCostTable.UBound(1) + 1;
    g.tableModes = MoveCostTable.UBound(2) + 1;
    g.tableGrounds = MoveCostTable.UBound(3) + 1;
  }
  g.hexWeather = WeatherRules == 1;
  return g;
}

}  // namespace

Grid BindGrid() {
  Grid g = BindGridViews();
  if (g.w == 0) return g;
  CostMapExtent().PreferSmallPages();
  MoveDataExtent().PreferSmallPages();
  g.cost = MoveCostMap.data();
  g.moveData = HexMoveData.data();
  return g;
}

Grid BindGridWithin(const Box& box) {
  Grid g = BindGridViews();
  if (g.w == 0) return g;
  g.cost = CostMapExtent().Within(box);
  g.moveData = MoveDataExtent().Within(box);
  return g;
}

void ClearCostMap() { CostMapExtent().Clear(0); }

void ClearMoveData() { MoveDataExtent().Clear(7); }

void LearnCostMapExtent() { CostMapExtent().Learn(0); }

bool CostMapExtentKnown(Box& box) { return CostMapExtent().Known(box); }

bool MoveDataExtentKnown(Box& box) { return MoveDataExtent().Known(box); }

Mover ReadMover(int unit) {
  Mover m;
  m.unit = unit;
  m.col = Field(unit, UnitField::Col);
  m.row = Field(unit, UnitField::Row);
  m.strength = Field(unit, UnitField::Strength);
  m.side = Field(unit, UnitField::Side);
  m.nation = Field(unit, UnitField::Nation);
  m.used = Field(unit, UnitField::MovesUsed);
  m.fuel = Field(unit, UnitField::Fuel);
  m.targetType = Field(unit, UnitField::TargetType);
  m.layer = Field(unit, UnitField::StackLayer);
  m.mode = Field(unit, UnitField::MoveMode);
  m.rate = Field(unit, UnitField::MoveRate);
  m.refNation = m.nation;
  std::memset(m.costs, 255, sizeof m.costs);
  const basic::Array<uint8_t>& table = MoveCostTable;
  if (table.Dims() == 3 && table.LBound(1) == 0 && table.LBound(2) == 0 && table.LBound(3) == 0 && m.mode >= 0 &&
      m.mode <= table.UBound(2)) {
    const int terrains = std::min(table.UBound(1) + 1, 256), modes = table.UBound(2) + 1;
    const int grounds = std::min(table.UBound(3) + 1, 3);
    const std::size_t stride = static_cast<std::size_t>(table.UBound(1) + 1);
    for (int gc = 0; gc < grounds; ++gc) {
      const uint8_t* row = table.data() + stride * static_cast<std::size_t>(m.mode + modes * gc);
      std::memcpy(m.costs[gc], row, static_cast<std::size_t>(terrains));
    }
  }
  return m;
}

bool ModeUsesFuel(int mode) { return MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1; }

int BridgedRowOfStack(const Grid& g, int hexIndex, int row, int refNation) {
  int result = row;
  WalkStack(g.GroundHead(hexIndex), [&](int u) {
    if (!IsAllied(Field(u, UnitField::Nation), refNation)) return false;
    if (IsBridgingEng(u) != 0) {
      result = 1;
      return false;
    }
    return true;
  });
  return result;
}

namespace {

bool Neutral(int owner, int nation) { return owner > 0 && !IsAllied(owner, nation) && !IsAtWar(owner, nation); }

bool HostileHead(int head, int nation) { return head > 0 && !IsAllied(Field(head, UnitField::Nation), nation); }

// A spotted (field 8 above 0) unit of the surface stack that is not allied.
bool SpottedStranger(const Grid& g, int i, int nation) {
  bool found = false;
  WalkStack(g.GroundHead(i), [&](int u) {
    if (Field(u, UnitField::Spotted) > kNotSpotted && !IsAllied(Field(u, UnitField::Nation), nation)) found = true;
    return !found;
  });
  return found;
}

bool RangeBlocked(const Grid& g, const Mover& m, int i) {
  const int n = m.nation;
  const int t = g.Terrain(i);
  const bool spotted = g.Spot(i) == 1;
  switch (m.mode) {
    case kMoveModeAir:
      return spotted && HostileHead(g.AirHead(i), n);
    case kMoveModeNaval:
      return g.TableCost(t, kMoveModeNaval, 0) == 255 || (spotted && SpottedStranger(g, i, n));
    case kMoveModeGarrison:
      return t == kTerrainSea || (spotted && HostileHead(g.GroundHead(i), n)) || Neutral(g.Owner(i), n) ||
             g.Zoc(0, i) == 1;
    case kMoveModeRail: {
      if (g.Zoc(0, i) != 0) return true;
      if (SideOfNation(g.Owner(i)) != m.side) return true;
      int col = i % g.w, row = i / g.w;
      ReadBombDamage(col, row);
      return BombDamage > 200;
    }
    default:
      break;
  }
  if (g.TableCost(t, m.mode, 0) == 255) return true;
  if (spotted && HostileHead(g.GroundHead(i), n)) return true;
  if (AITurnRunning == -1) {
    const int head = g.GroundHead(i);
    if (g.Spot(i) == 0 && head > 0 && IsAtWar(Field(head, UnitField::Nation), CurNation)) return true;
    if (Neutral(g.Owner(i), n)) return true;
  }
  return false;
}

bool RouteBlocked(const Grid& g, const Mover& m, int i, int curNation, bool airLayer) {
  const int n = m.nation;
  const int t = g.Terrain(i);
  if (m.mode == kMoveModeNaval) {
    if (g.TableCost(t, kMoveModeNaval, 0) == 255) return true;
  } else if (m.mode == kMoveModeRail) {
    if (!IsAllied(g.Owner(i), n) || g.Zoc(0, i) == 1) return true;
  } else if (m.mode != kMoveModeAir) {
    if (g.TableCost(t, m.mode, g.GroundAt(i)) == 255) return true;
  }
  if (g.Spot(i) == 1) {
    int head = 0;
    if (airLayer) {
      head = g.AirHead(i);
    } else if (m.mode == kMoveModeNaval) {
      WalkStack(g.GroundHead(i), [&](int u) {
        if (Field(u, UnitField::Spotted) == kSpotted) head = u;
        return head == 0;
      });
    } else {
      head = g.GroundHead(i);
    }
    if (HostileHead(head, curNation)) return true;
  }
  return m.layer == kLayerSurface && AITurnRunning == -1 && Neutral(g.Owner(i), n);
}

}  // namespace

Box ClampedBox(int col0, int col1, int row0, int row1) {
  Box b;
  b.c0 = std::max(col0, 0);
  b.c1 = std::min<int>(col1, MapMaxCol);
  b.r0 = std::max(row0, 0);
  b.r1 = std::min<int>(row1, MapMaxRow);
  return b;
}

void FillBox(Grid& g, const Box& box, int16_t value) {
  for (int r = box.r0; r <= box.r1; ++r)
    for (int c = box.c0; c <= box.c1; ++c) g.cost[g.Index(c, r)] = value;
}

// In a world game the window's column 0 and row 0 show no hex of the world: a unit
// neither ends a move there nor passes through, so both maps block them.
void MarkRangeBlocked(Grid& g, const Mover& m, const Box& box) {
  for (int r = box.r0; r <= box.r1; ++r) {
    for (int c = box.c0; c <= box.c1; ++c) {
      const int i = g.Index(c, r);
      g.cost[i] = !MapHexInPlay(c, r) || RangeBlocked(g, m, i) ? kBlocked : kUnreached;
    }
  }
}

void MarkRouteBlocked(Grid& g, const Mover& m, const Box& box) {
  const int curNation = UnitData.InBounds(CurUnit, UnitField::Nation) ? UnitData(CurUnit, UnitField::Nation) : 0;
  const bool airLayer = AirLayerOn == -1;
  for (int r = box.r0; r <= box.r1; ++r) {
    for (int c = box.c0; c <= box.c1; ++c) {
      const int i = g.Index(c, r);
      g.cost[i] =
          !MapHexInPlay(c, r) || RouteBlocked(g, m, i, curNation, airLayer) ? kBlocked : kUnreached;
    }
  }
}

}  // namespace game::movement
