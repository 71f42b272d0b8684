#include "game/world/spotting.h"

#include <algorithm>
#include <cstddef>

#include "game/opponent/computer_turn.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"

namespace game {

int16_t SpotStamp = 0;
int16_t SpottedCount = 0;

namespace {

// A nation whose units see for CurNation, and whose stacks CurNation does not spot: an
// ally on CurNation's side. A nation that has left the side sees for its new side only,
// whatever alliance the tables still hold for it.
bool SeesForCurNation(int nation) {
  return IsAllied(nation, CurNation) && SideOfNation(nation) == SideOfNation(CurNation);
}

bool InPlayOnMap(int u) { return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= TurnNumber && UnitData(u, UnitField::MapPresence) >= kOnMap; }

// Marks every unit of a stack with value when its first unit is not allied with
// CurNation. A submarine on a sea hex escapes (field 8 = -1) unless the roll allows.
void SpotStack(int first, int col, int row, int16_t value, bool roll_for_submarines) {
  if (first <= 0 || SeesForCurNation(UnitData(first, UnitField::Nation))) return;
  const bool sea = HexLayers(col, row, 0) == kTerrainSea;
  WalkStack(first, [&](int u) {
    if (roll_for_submarines && sea && UnitData(u, UnitField::Class) == kClassSubmarine && platform::basic::Roll(6) <= 3) {
      UnitData(u, UnitField::Spotted) = kSubmarineUndetected;
    } else {
      UnitData(u, UnitField::Spotted) = value;
    }
  });
}

// SpotMap as laid out for the map (0..1, columns, rows): hex i's cell of a layer is at
// layer + 2 * i. nullptr when the array has another shape; the callers then use the
// checked accessors.
uint8_t* SpotCells() {
  const basic::Array<uint8_t>& a = SpotMap;
  if (a.Dims() != 3 || a.LBound(1) != 0 || a.UBound(1) != 1 || a.LBound(2) != 0 || a.UBound(2) != MapMaxCol ||
      a.LBound(3) != 0 || a.UBound(3) != MapMaxRow)
    return nullptr;
  return SpotMap.data();
}

// The same cells, read only.
const uint8_t* ReadOnlySpotCells() {
  const basic::Array<uint8_t>& a = SpotMap;
  return a.Dims() == 3 && a.LBound(1) == 0 && a.UBound(1) == 1 && a.LBound(2) == 0 && a.UBound(2) == MapMaxCol &&
                 a.LBound(3) == 0 && a.UBound(3) == MapMaxRow
             ? a.data()
             : nullptr;
}

// Layer 0 of HexOwner for the map (hex i at i), or nullptr for another shape.
const uint8_t* OwnerCells() {
  const basic::Array<uint8_t>& a = HexOwner;
  if (a.Dims() != 3 || a.LBound(1) != 0 || a.UBound(1) != MapMaxCol || a.LBound(2) != 0 || a.UBound(2) != MapMaxRow ||
      a.LBound(3) != 0)
    return nullptr;
  return a.data();
}

// A per-hex table of the map (columns, rows), or nullptr for another shape.
const int16_t* HeadCells(const basic::Array<int16_t>& a) {
  if (a.Dims() != 2 || a.LBound(1) != 0 || a.UBound(1) != MapMaxCol || a.LBound(2) != 0 || a.UBound(2) != MapMaxRow)
    return nullptr;
  return a.data();
}

void ResetLayer(int layer, uint8_t value) {
  uint8_t* cells = SpotCells();
  if (cells != nullptr && (layer == 0 || layer == 1)) {
    const std::size_t plane = static_cast<std::size_t>(MapMaxCol + 1) * static_cast<std::size_t>(MapMaxRow + 1);
    for (std::size_t i = 0; i < plane; ++i) cells[static_cast<std::size_t>(layer) + 2 * i] = value;
    return;
  }
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(layer, c, r) = value;
}

// A human side's own territory that no unit sees: 0 becomes 2.
void MarkOwnTerritory(int layer, int side) {
  uint8_t* cells = SpotCells();
  const uint8_t* owner = OwnerCells();
  if (cells != nullptr && owner != nullptr && (layer == 0 || layer == 1)) {
    uint8_t ownSide[256];
    for (int n = 0; n < 256; ++n) ownSide[n] = n != 0 && SideOfNation(n) == side ? 2 : 0;
    const std::size_t plane = static_cast<std::size_t>(MapMaxCol + 1) * static_cast<std::size_t>(MapMaxRow + 1);
    uint8_t* cell = cells + layer;
    for (std::size_t i = 0; i < plane; ++i, cell += 2) {
      const uint8_t v = *cell;
      *cell = static_cast<uint8_t>(v == 0 ? ownSide[owner[i]] : v);
    }
    return;
  }
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (SpotMap(layer, c, r) == 0 && SideOfNation(HexOwner(c, r, 0)) == side && HexOwner(c, r, 0) != 0)
        SpotMap(layer, c, r) = 2;
}

void RebuildSpotting(int layer) {
  SpotStamp = 0;
  const uint8_t reset = ShowUnspotted != 0 ? 1 : 0;
  if (ScenarioType == 2) {
    SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    ResetLayer(0, reset);
    if (layer != 0) ResetLayer(layer, reset);
  } else {
    if (!SpotMap.InBounds(layer, MapMaxCol, MapMaxRow))
      SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    ResetLayer(layer, reset);
  }
  auto mark_unit_hex = [](int u) {
    const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
    UnitData(u, UnitField::Spotted) = kSpotted;
    if (OnMap(c, r)) SpotMap(1, c, r) = 1;
  };
  if (ShowUnspotted == 1) {
    for (int u = 1; u <= UnitCount; ++u) mark_unit_hex(u);
    return;
  }
  if (ScenarioType == 0 && TurnNumber == 1 && CurSide == 1) {
    for (int u = 1; u <= UnitCount; ++u) mark_unit_hex(u);
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (InPlayOnMap(u) && SeesForCurNation(UnitData(u, UnitField::Nation))) SpotFromUnit(layer, u);
  }
  const bool computer = SideIsComputer(CurSide);
  if (computer) {
    for (int u = 1; u <= UnitCount; ++u) {
      const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
      if (UnitData(u, UnitField::MapPresence) >= kOnMap && IsAtWar(UnitData(u, UnitField::Nation), CurNation) && UnitData(u, UnitField::Spotted) == kSpotted && OnMap(c, r))
        SpotMap(layer, c, r) = 1;
    }
    if (ScenarioType == 2) {
      for (int u = 1; u <= UnitCount; ++u) {
        if (InPlayOnMap(u) && !SideIsComputer(UnitData(u, UnitField::Side))) SpotFromUnit(0, u);
      }
    }
    return;
  }
  MarkOwnTerritory(layer, CurSide);
}

}  // namespace

void UpdateSpotting(int layer) {
  RebuildSpotting(layer);
  // Layer 0, the people's view, was built anew (in a world of sectors at every window
  // load): a person watching a game that nobody plays keeps the whole map.
  if (layer == 0 || ScenarioType == 2) ShowWholeMapToTheWatcher();
}

void MarkSideSight(int layer, int side) {
  if ((layer != 0 && layer != 1) || !SpotMap.InBounds(layer, MapMaxCol, MapMaxRow)) return;
  ResetLayer(layer, ShowUnspotted != 0 ? 1 : 0);
  for (int u = 1; u <= UnitCount; ++u)
    if (InPlayOnMap(u) && UnitData(u, UnitField::Side) == side) MarkUnitSight(layer, u);
  MarkOwnTerritory(layer, side);
}

void MarkUnitSight(int layer, int unit) {
  const int c0 = UnitData(unit, UnitField::Col), r0 = UnitData(unit, UnitField::Row);
  if (!SpotMap.InBounds(layer, c0, r0) || !OnMap(c0, r0)) return;
  SpotMap(layer, c0, r0) = 1;
  const int range = UnitData(unit, UnitField::SpottingRange);
  // Rings beyond the map's reach pass no hex of it, whatever range the unit holds.
  const int rings = RingsReachingMap(c0, r0, range);
  for (int d = 1; d <= rings; ++d)
    WalkRing(c0, r0, d, [&](int c, int r) {
      if (!OnMap(c, r) || SpotMap(layer, c, r) == 1) return;
      SpotMap(layer, c, r) = range >= 7 && d >= 3 ? 2 : 1;
    });
}

void SpotFromUnit(int layer, int unit) {
  SpottedCount = 0;
  const int c0 = UnitData(unit, UnitField::Col), r0 = UnitData(unit, UnitField::Row);
  if (!OnMap(c0, r0)) return;
  const int range = UnitData(unit, UnitField::SpottingRange);
  SpotMap(layer, c0, r0) = 1;
  SpotStack(HexAirUnit(c0, r0), c0, r0, 1, false);
  SpotStack(HexGroundUnit(c0, r0), c0, r0, 1, true);
  const bool human = !SideIsComputer(CurSide);
  // The sight is read through the read-only view and each cell written through the
  // table's range access, so that a watch of the table (the undo's journal) is told of
  // the cells the ring reaches, not of the whole map.
  const uint8_t* cells = layer == 0 || layer == 1 ? ReadOnlySpotCells() : nullptr;
  const int w = MapMaxCol + 1;
  const int16_t* air = HeadCells(HexAirUnit);
  const int16_t* ground = HeadCells(HexGroundUnit);
  // Rings beyond the map's reach pass no hex of it, whatever range the unit holds.
  const int rings = RingsReachingMap(c0, r0, range);
  for (int d = 1; d <= rings; ++d) {
    RingHexesWalked += 6 * static_cast<uint64_t>(d);
    // The ring walk of WalkRing (start d rows north, d steps in each direction 1 to 6,
    // each hex visited after the step that reaches it) with the step inlined.
    int c = c0, r = r0 - d;
    for (int dir = 1; dir <= 6; ++dir) {
      for (int k = 0; k < d; ++k) {
        movement::StepHex(c, r, dir);
        if (!OnMap(c, r)) continue;
        const std::size_t at = static_cast<std::size_t>(layer) + 2 * static_cast<std::size_t>(c + w * r);
        if ((cells != nullptr ? cells[at] : SpotMap(layer, c, r)) == 1) continue;
        SpottedCount = -1;
        uint8_t cell = 1;
        if (range >= 7 && d >= 3) cell = 2;
        if (cells != nullptr) {
          SpotMap.Elements(at, 1)[0] = cell;
        } else {
          SpotMap(layer, c, r) = cell;
        }
        const int16_t value = SpotStamp != 0 ? SpotStamp : cell;
        const int i = c + w * r;
        const int airHead = air != nullptr ? air[i] : HexAirUnit(c, r);
        const int groundHead = ground != nullptr ? ground[i] : HexGroundUnit(c, r);
        if (airHead > 0) SpotStack(airHead, c, r, value, false);
        if (groundHead > 0) SpotStack(groundHead, c, r, value, d >= 2);
        if (human && unit > 0) Print_hex(c, r, 0);
      }
    }
  }
}

}  // namespace game
