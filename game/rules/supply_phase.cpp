// The supply phase of the side about to move: the status captions, the preparation of
// the side's units (supply state count-down, supply units dismounted, units that never
// need supply), the rule step (none, the city-hexes trace, the advanced rule, supply
// units, or the world pass) and the supply map dump.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "game/commands/orders.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/supply.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_entry.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"

namespace game {

namespace {

constexpr int16_t kUnreached = -1;  // 65535
constexpr int16_t kBlocked = -2;    // 65534
constexpr int kCityHexRange = 25;

std::string NameOf(const platform::basic::Array<std::string>& names, int k) {
  return names.InBounds(k) ? names(k) : std::string();
}

// Label7: the scenario, the date, who moves and the turn.
void ShowPhaseStatus() {
  namespace basic = platform::basic;
  const std::string side = NameOf(SideName, CurSide), nation = NameOf(NationName, CurNation);
  const std::string who = side == nation ? nation : side + ": " + nation;
  const std::string text = ScenarioDescription + "\r" + NameOf(MonthNames, GameMonth) + " " +
                           basic::Str(static_cast<int>(GameDay)) + ", " + basic::Str(static_cast<int>(GameYear)) +
                           "\r" + who + "\r" + " Turn # " + basic::Str(static_cast<int>(TurnNumber));
  Form1& f = MainWindow();
  f.Label7.SetCaption(text);
  f.Label7.Refresh();
}

bool NeverNeedsSupply(int u) {
  const int eqp = UnitData(u, UnitField::Equipment);
  return UnitData(u, UnitField::MoveMode) == kMoveModeAir || eqp == UprisingEqp || eqp == BuildEqp4 ||
         eqp == BuildEqp3;
}

// A unit that has not entered play (waiting for its deployment, or a reinforcement not
// yet due) is not in play: no phase counts it or marks it.
bool WaitsOffTheMap(int u) { return UnitYetToEnter(u); }

// The preparation pass over CurSide's rows; the number of rows of the side. A carried
// unit counts its phases out of supply as it rides; a unit yet to enter play is passed
// over.
int PrepareSideUnits() {
  int rows = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != CurSide || WaitsOffTheMap(u)) continue;
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) > -1 && IsSupplyUnit(u)) {
      // Free to act as a depot, unless it moved this turn (the X key runs the phase in
      // the middle of a turn): a unit that moved keeps its moved mark.
      if (!SpentMovePoints(u)) UnitData(u, UnitField::Moved) = kNotMoved;
      if (UnitData(u, UnitField::Mounted) == 1) {
        int16_t unit = static_cast<int16_t>(u);
        MountDismount(unit);
      }
    }
    ++rows;
    int16_t& state = UnitData(u, UnitField::SupplyState);
    state = state >= 0 ? -1 : static_cast<int16_t>(state - 1);
    if (NeverNeedsSupply(u)) state = kSupplied;
  }
  return rows;
}

bool AnySupplyFlag() {
  for (int i = 1; i <= ObjectiveCount; ++i)
    if (ObjectiveSupplyFlag.InBounds(i) && ObjectiveSupplyFlag(i) != 0) return true;
  return false;
}

bool ImpassableForSupply(int terrain) {
  if (terrain == kTerrainSea) return true;
  constexpr int kSupplyMoveMode = 2;
  return !MoveCostTable.InBounds(terrain, kSupplyMoveMode, 0) || MoveCostTable(terrain, kSupplyMoveMode, 0) == 255;
}

// The city-hexes rule's blocked map: impassable ground, hexes held by a unit not
// allied with CurNation, enemy zones of control without an allied unit, and land
// of neutral or enemy nations where no unit of the side stands.
void MarkCityHexBlocks() {
  // What a terrain code and an owner code give, worked out once for the pass (both are
  // bytes) rather than at each hex.
  std::array<bool, 256> impassable{}, foreignLand{};
  for (int k = 0; k < 256; ++k) {
    impassable[k] = ImpassableForSupply(k);
    foreignLand[k] = k != 0 && !IsAllied(k, CurNation);
  }
  const auto& heads = std::as_const(HexGroundUnit);
  const auto& layers = std::as_const(HexLayers);
  const auto& owners = std::as_const(HexOwner);
  const auto& zoc = std::as_const(ZOCMap);
  const bool zocSpansMap = zoc.InBounds(0, MapMaxCol, MapMaxRow) && zoc.InBounds(0, 0, 0);
  // The mark of a hex from its head of stack, terrain, owner and enemy zone of control.
  auto blockOf = [&](int head, int terrain, int owner, int zone) {
    int16_t value = kUnreached;
    const bool alliedHead =
        head > 0 && IsAllied(std::as_const(UnitData)(head, UnitField::Nation), CurNation);
    if (impassable[terrain]) value = kBlocked;
    if (head > 0 && !alliedHead) value = kBlocked;
    if (zone == 1 && !alliedHead) value = kBlocked;
    if (value == kUnreached && foreignLand[owner] &&
        !(head > 0 && std::as_const(UnitData)(head, UnitField::Side) == CurSide))
      value = kBlocked;
    return value;
  };
  auto mark = [&](int c, int r) {
    const int head = heads(c, r);
    const int terrain = layers(c, r, 0);
    const int zone = (zocSpansMap || zoc.InBounds(0, c, r)) ? zoc(0, c, r) : 0;
    SupplyMap(c, r) = blockOf(head, terrain, owners(c, r, 0), zone);
  };
  // Every table of the pass starts at its first index 0 and reaches the map's last hex:
  // each is read through its rows in memory, and the supply map, written on every hex,
  // is reached for writing at once.
  auto fromZero = [](const auto& table, int dims) {
    if (table.Dims() != dims) return false;
    for (int d = 1; d <= dims; ++d)
      if (table.LBound(d) != 0) return false;
    return true;
  };
  if (fromZero(SupplyMap, 2) && SupplyMap.InBounds(MapMaxCol, MapMaxRow) && fromZero(heads, 2) &&
      heads.InBounds(MapMaxCol, MapMaxRow) && fromZero(layers, 3) && layers.InBounds(MapMaxCol, MapMaxRow, 0) &&
      fromZero(owners, 3) && owners.InBounds(MapMaxCol, MapMaxRow, 0) && fromZero(zoc, 3) && zocSpansMap) {
    const std::size_t supplyWidth = static_cast<std::size_t>(SupplyMap.UBound(1)) + 1;
    const std::size_t headWidth = static_cast<std::size_t>(heads.UBound(1)) + 1;
    const std::size_t layerWidth = static_cast<std::size_t>(layers.UBound(1)) + 1;
    const std::size_t ownerWidth = static_cast<std::size_t>(owners.UBound(1)) + 1;
    const std::size_t zoneLayers = static_cast<std::size_t>(zoc.UBound(1)) + 1;
    const std::size_t zoneWidth = static_cast<std::size_t>(zoc.UBound(2)) + 1;
    int16_t* const supply = SupplyMap.Elements(0, SupplyMap.Count()).data();
    for (int r = 0; r <= MapMaxRow; ++r) {
      const std::size_t row = static_cast<std::size_t>(r);
      int16_t* const out = supply + supplyWidth * row;
      const int16_t* const headRow = heads.data() + headWidth * row;
      const uint8_t* const terrainRow = layers.data() + layerWidth * row;
      const uint8_t* const ownerRow = owners.data() + ownerWidth * row;
      const uint8_t* const zoneRow = zoc.data() + zoneLayers * zoneWidth * row;
      for (int c = 0; c <= MapMaxCol; ++c)
        out[c] = blockOf(headRow[c], terrainRow[c], ownerRow[c], zoneRow[zoneLayers * static_cast<std::size_t>(c)]);
    }
    return;
  }
  // Each hex is marked from its own cells alone: where every table spans the map, the
  // hexes go row by row, the order the tables lie in memory.
  if (SupplyMap.InBounds(MapMaxCol, MapMaxRow) && heads.InBounds(MapMaxCol, MapMaxRow) &&
      layers.InBounds(MapMaxCol, MapMaxRow, 0) && owners.InBounds(MapMaxCol, MapMaxRow, 0)) {
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int c = 0; c <= MapMaxCol; ++c) mark(c, r);
    return;
  }
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) mark(c, r);
}

// The city-hexes rule: each unit out of supply floods from its nearest own port or
// primary city (once per objective), and the flood's hexes up to 24 steps hand their
// distance to the side's units still out of supply.
void TraceCityHexes() {
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::TargetType) > kTargetHard &&
        !WaitsOffTheMap(u))
      UnitData(u, UnitField::SupplyState) = kSupplied;
  MarkCityHexBlocks();
  platform::basic::Array<int16_t> flooded;
  flooded.Redim(basic::Dim(0, ObjectiveCount));
  for (CurUnit = 1; CurUnit <= UnitCount; ++CurUnit) {
    const int u = CurUnit;
    if (UnitData(u, UnitField::Side) != CurSide || UnitData(u, UnitField::SupplyState) >= 0 ||
        UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) <= -1)
      continue;
    int obj = 0;
    FindNearestOwnObjective(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 3, obj);
    if (obj < 1 || obj > ObjectiveCount || flooded(obj) != 0) continue;
    flooded(obj) = 1;
    int16_t oc = Objectives(obj, ObjectiveField::Col), orow = Objectives(obj, ObjectiveField::Row);
    SpreadSupply(oc, orow, kCityHexRange);
    const int c0 = std::max(0, oc - kCityHexRange), c1 = std::min<int>(MapMaxCol, oc + kCityHexRange);
    const int r0 = std::max(0, orow - kCityHexRange), r1 = std::min<int>(MapMaxRow, orow + kCityHexRange);
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) {
        const int value = SupplyMap(c, r);
        if (value < 1 || value >= kCityHexRange) continue;
        WalkStack(HexGroundUnit(c, r), [&](int k) {
          if (UnitData(k, UnitField::Side) == CurSide && UnitData(k, UnitField::SupplyState) < 0)
            UnitData(k, UnitField::SupplyState) = static_cast<int16_t>(value);
        });
      }
  }
}

void EndPhase() {
  SetMapPointer(1);
  AITurnRunning = 0;
}

}  // namespace

bool IsSupplyUnit(int unit) {
  if (!UnitData.InBounds(unit, FieldNumber(UnitField::Class))) return false;
  if (UnitData(unit, UnitField::Class) == kClassSupply) return true;
  return UnitTransport.InBounds(unit, FieldNumber(TransportField::Class)) &&
         UnitTransport(unit, FieldNumber(TransportField::Class)) == kClassSupply;
}

void WriteSupplyMapDump() {
  namespace files = platform::files;
  if (!SupplyMap.IsAllocated()) return;
  // The folder belongs to the installation; a copy without it still gets its dump.
  files::MkDir("\\ai");
  files::Kill(kSupplyMapFile);
  files::BinaryFile f;
  if (!f.Open(kSupplyMapFile)) return;
  f.PutArray(SupplyMap);
}

namespace {

void RunSupplyPhase() {
  ShowPhaseStatus();
  AITurnRunning = -1;
  if (SupplyRule > 1 && MapMaxCol >= 0 && MapMaxRow >= 0)
    SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  SetPhaseCaption("Supply Phase: " + (CurSide > 0 ? NameOf(SideName, CurSide) : NameOf(NationName, CurNation)));
  SetMapPointer(11);

  if (PrepareSideUnits() == 0) return EndPhase();
  if (ScenarioType == 2) {
    SetUnitSupply();
    return EndPhase();
  }
  BuildObjectiveLists();
  ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
  switch (SupplyRule) {
    case 0:
    case 1:
      for (int u = 1; u <= UnitCount; ++u)
        if (!WaitsOffTheMap(u)) UnitData(u, UnitField::SupplyState) = kSupplied;
      break;
    case 2:
      TraceCityHexes();
      break;
    case 3:
      if (!AnySupplyFlag()) InitSupplySources();
      SupplyPhaseSources();
      break;
    case 4:
      SupplyUnitsRule();
      break;
    default:
      break;
  }
  WriteSupplyMapDump();
  EndPhase();
}

}  // namespace

void SupplyPhase() {
  try {
    RunSupplyPhase();
  } catch (const std::exception& e) {
    // The phase ends where the error stopped it; the side's units keep the supply
    // states set so far and the side plays on. The error is reported as one in a
    // computer turn is, in the error log where nobody plays.
    EndPhase();
    ReportComputerTurnError("SupplyPhase", e.what());
  }
}

}  // namespace game
