// Supply in world-of-sectors scenarios. Only a window of 3 x 3 sectors is loaded at a
// time, so the side's units are traced window by window: for each unit still out of
// supply the window centred on its sector is loaded (once per pass), and floods from
// the nearest suitable own objectives are started one at a time until the unit is
// reached; every unit of the side in the window then reads its distance.

#include <algorithm>
#include <vector>

#include "game/rules/supply.h"
#include "game/setup/scenario_state.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "game/world/zones_of_control.h"

namespace game {

namespace {

constexpr int16_t kUnreached = -1;
constexpr int16_t kBlocked = -2;
constexpr int kSecondaryRange = 25;
constexpr int kSupplyMoveMode = 2;
constexpr int kSuppliedOutright = 50;  // a supply state up to this needs no flood
constexpr int kReadBackDone = 99;

bool Zoc(int c, int r) { return ZOCMap.InBounds(0, c, r) && ZOCMap(0, c, r) == 1; }

bool ImpassableForSupply(int terrain) {
  if (terrain == kTerrainSea) return true;
  return !MoveCostTable.InBounds(terrain, kSupplyMoveMode, 0) || MoveCostTable(terrain, kSupplyMoveMode, 0) == 255;
}

// The sector of a unit: from world coordinates outside the window, else from its
// window coordinates and the window loaded. Sector columns wrap around the world.
void UnitSector(int u, int& sc, int& sr) {
  const int width = std::max<int>(SectorWidth, 1), height = std::max<int>(SectorHeight, 1);
  if (UnitData(u, UnitField::MapPresence) == kOffMapAboard) {
    sc = UnitData(u, UnitField::Col) / width;
    sr = UnitData(u, UnitField::Row) / height;
  } else {
    sc = UnitData(u, UnitField::Col) / width + SectorCol;
    sr = UnitData(u, UnitField::Row) / height + SectorRow;
  }
  if (sc > SectorsAcross) sc -= SectorsAcross + 1;
  if (sr > SectorsDown) sr = SectorsDown;
}

// The window with the sector in its middle: columns wrap, rows stop at the edges.
void WindowAround(int sc, int sr, int& wc, int& wr) {
  wc = sc - 1;
  wr = sr - 1;
  if (wc < 0) wc = SectorsAcross;
  if (wr > SectorsDown - 2) wr = SectorsDown - 2;
  if (wr < 0) wr = 0;
}

void MarkWorldBlocks() {
  // The map of the window, whatever the rule left in it before.
  SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      int16_t value = kUnreached;
      const int head = HexGroundUnit(c, r);
      const bool alliedHead = head > 0 && IsAllied(UnitData(head, UnitField::Nation), CurNation);
      if (ImpassableForSupply(HexLayers(c, r, 0))) value = kBlocked;
      if (head > 0 && !alliedHead) value = kBlocked;
      if (Zoc(c, r) && !alliedHead) value = kBlocked;
      const int owner = HexOwner(c, r, 0);
      if (value == kUnreached && owner > 0 && !IsAllied(owner, CurNation) && !IsAtWar(owner, CurNation))
        value = kBlocked;
      SupplyMap(c, r) = value;
    }
}

// False, with nothing prepared, when the window cannot be loaded.
bool PrepareWindow(int wc, int wr) {
  SectorCol = static_cast<int16_t>(wc);
  SectorRow = static_cast<int16_t>(wr);
  if (!LoadMapSector()) return false;
  BuildObjectiveLists();
  BuildEnemyZOC();
  ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
  for (int i = 1; i <= ObjectiveCount; ++i) {
    const int c = Objectives(i, ObjectiveField::Col), r = Objectives(i, ObjectiveField::Row);
    if (!OnMap(c, r)) continue;
    if (SideOfNation(HexOwner(c, r, 0)) == CurSide && !Zoc(c, r) && HexOwner(c, r, 1) > 1) ObjectiveSupplied(i) = 1;
  }
  MarkWorldBlocks();
  return true;
}

// Every unit of the side in the window takes the distance of its hex when that is
// better than what it has; those now supplied need no trace of their own.
void ReadBack(std::vector<uint8_t>& done) {
  for (int k = 1; k <= UnitCount; ++k) {
    if (UnitData(k, UnitField::Side) != CurSide || UnitData(k, UnitField::Strength) <= 0 || UnitData(k, UnitField::MapPresence) <= -1)
      continue;
    const int c = UnitData(k, UnitField::Col), r = UnitData(k, UnitField::Row);
    if (!OnMap(c, r)) continue;
    const int z = SupplyMap(c, r);
    if (z <= 0) continue;
    int16_t& state = UnitData(k, UnitField::SupplyState);
    if (state < 0 || state > z) state = static_cast<int16_t>(z);
    if (state >= 1 && state <= kReadBackDone) done[static_cast<size_t>(k)] = 1;
  }
}

void TraceWindow(std::vector<uint8_t>& done) {
  for (CurUnit = 1; CurUnit <= UnitCount; ++CurUnit) {
    const int u = CurUnit;
    if (UnitData(u, UnitField::Side) != CurSide || UnitData(u, UnitField::MapPresence) <= -1 || UnitData(u, UnitField::Strength) <= 0)
      continue;
    const int mode = UnitData(u, UnitField::MoveMode);
    if (mode == kMoveModeAir || mode == kMoveModeNaval) {
      UnitData(u, UnitField::SupplyState) = kSupplied;
      continue;
    }
    if (done[static_cast<size_t>(u)] != 0) continue;
    ExtendSupplySecondary();
    ReadBack(done);
  }
}

}  // namespace

void SetUnitSupply() {
  if (SectorsAcross < 0 || SectorsDown < 0) return;
  std::vector<uint8_t> visited(static_cast<size_t>((SectorsAcross + 1) * (SectorsDown + 1)), 0);
  std::vector<uint8_t> done(static_cast<size_t>(UnitCount) + 1, 0);
  for (int u = 1; u <= UnitCount; ++u) {
    const int state = UnitData(u, UnitField::SupplyState);
    if (UnitData(u, UnitField::MaxStrength) == 1 || (state >= 0 && state <= 49)) done[static_cast<size_t>(u)] = 1;
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != CurSide || done[static_cast<size_t>(u)] != 0 ||
        UnitData(u, UnitField::EntryTurn) > TurnNumber || UnitData(u, UnitField::Strength) <= 0 ||
        UnitData(u, UnitField::SupplyState) >= 0 || UnitData(u, UnitField::MapPresence) == kCarried)
      continue;
    int sc = 0, sr = 0, wc = 0, wr = 0;
    UnitSector(u, sc, sr);
    WindowAround(sc, sr, wc, wr);
    const size_t key = static_cast<size_t>(std::clamp(wr, 0, static_cast<int>(SectorsDown)) * (SectorsAcross + 1) +
                                           std::clamp(wc, 0, static_cast<int>(SectorsAcross)));
    if (visited[key] != 0) {
      done[static_cast<size_t>(u)] = 1;
      continue;
    }
    visited[key] = 1;
    // The units of a window that cannot be loaded keep their supply state this turn.
    if (PrepareWindow(wc, wr)) TraceWindow(done);
  }
}

void ExtendSupplySecondary() {
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (!OnMap(col, row)) return;
  if (HexOwner(col, row, 1) > 1) {
    const int obj = ObjectiveAtHex(col, row);
    if (ObjectiveSupplied.InBounds(obj) && ObjectiveSupplied(obj) != 0) UnitData(u, UnitField::SupplyState) = kSupplied;
  }
  const int state = UnitData(u, UnitField::SupplyState);
  if (state >= 0 && state <= kSuppliedOutright) return;
  if (!SupplyMap.InBounds(MapMaxCol, MapMaxRow)) MarkWorldBlocks();

  std::vector<uint8_t> tried(static_cast<size_t>(std::max<int>(OwnObjCount, 0)) + 1, 0);
  for (;;) {
    int chosen = 0, best = kSecondaryRange;
    for (int j = 1; j <= OwnObjCount && OwnObjList.InBounds(j); ++j) {
      if (tried[static_cast<size_t>(j)] != 0) continue;
      const int k = OwnObjList(j);
      if (!Objectives.InBounds(k, 1)) {
        tried[static_cast<size_t>(j)] = 1;
        continue;
      }
      const int c = Objectives(k, ObjectiveField::Col), r = Objectives(k, ObjectiveField::Row);
      if (!OnMap(c, r) || Zoc(c, r) || HexLayers(c, r, 0) == kTerrainAirfield ||
          Objectives(k, ObjectiveField::TurnsHeld) < 3 || !ObjectiveSupplied.InBounds(k) || ObjectiveSupplied(k) == 0) {
        tried[static_cast<size_t>(j)] = 1;
        continue;
      }
      if (HexLandmass(c, r) != HexLandmass(col, row)) continue;
      const int d = HexDistance(col, row, c, r);
      if (d < best) {
        best = d;
        chosen = j;
        if (d <= 1) break;
      }
    }
    if (chosen == 0) return;
    tried[static_cast<size_t>(chosen)] = 1;
    const int k = OwnObjList(chosen);
    int16_t oc = Objectives(k, ObjectiveField::Col), orow = Objectives(k, ObjectiveField::Row);
    SpreadSupply(oc, orow, kSecondaryRange);
    const int value = SupplyMap(col, row);
    if (value >= 1 && value <= 24) return;
  }
}

}  // namespace game
