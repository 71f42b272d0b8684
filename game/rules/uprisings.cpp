// Occupation uprisings: nations whose home objectives enemies hold raise partisans near
// them; partisans are kept in ammunition, and disband once their nation is at peace.

#include <vector>

#include "game/combat/losses.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/turn_rules.h"
#include "game/world/equipment_fields.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"

namespace game {

namespace {

namespace basic = platform::basic;

// The computer order of a raised partisan unit: make for its target objective.
constexpr int16_t kPartisanOrder = 3;

// With Rnd() at 0 or above and below 1, the result runs from 1 to n, each equally likely.
int RollOf(int n) { return static_cast<int>(basic::Rnd() * n) + 1; }

// The test for UprisingEqp above 0 matters: with no partisan equipment set, records whose
// equipment is 0 would otherwise count as partisans.
bool IsPartisan(int u) { return UprisingEqp > 0 && UnitData(u, UnitField::Equipment) == UprisingEqp; }

bool AtWarWithAnyone(int nation) {
  for (int m = 1; m <= NationCount; ++m)
    if (m != nation && IsAtWar(nation, m)) return true;
  return false;
}

bool HomeObjectiveOf(int obj, int nation) {
  return NationHome.InBounds(nation) && Objectives(obj, ObjectiveField::HomeNation) == NationHome(nation);
}

// One pass over the loaded map.
void UprisingPass() {
  // Both tallies are indexed by nation number, so slot 0 stays unused.
  std::vector<int> partisans(static_cast<std::size_t>(NationCount) + 1, 0), occupied(partisans);
  for (int u = 1; u <= UnitCount; ++u) {
    const int n = UnitData(u, UnitField::Nation);
    if (IsPartisan(u) && UnitData(u, UnitField::Strength) > 0 && n >= 1 && n <= NationCount) ++partisans[static_cast<std::size_t>(n)];
  }
  for (int n = 1; n <= NationCount; ++n)
    for (int k = 1; k <= ObjectiveCount; ++k) {
      const int owner = Objectives(k, ObjectiveField::OwnerNation);
      if (HomeObjectiveOf(k, n) && owner != n && IsAtWar(n, owner)) ++occupied[static_cast<std::size_t>(n)];
    }
  for (int n = 1; n <= NationCount; ++n) {
    int& raised = partisans[static_cast<std::size_t>(n)];
    const int held = occupied[static_cast<std::size_t>(n)];
    // The division is in floating point, so a nation with a single occupied home objective still
    // qualifies (0 < 0.33). With 3 occupied, one living partisan is enough to stop it (1 < 1.0
    // fails); with 4 it is not (1 < 1.33).
    if (!(raised < held / 3.0)) continue;
    for (int k = 1; k <= ObjectiveCount; ++k) {
      if (!HomeObjectiveOf(k, n) || !IsAtWar(n, Objectives(k, ObjectiveField::OwnerNation))) continue;
      if (RollOf(10) != 1) continue;
      SpawnUprisingUnit(static_cast<int16_t>(k), static_cast<int16_t>(n));
      // The tally goes up for each call, whether or not a unit appeared, so a nation gets at most
      // held minus its living partisans tries in one pass.
      if (++raised >= held) break;
    }
  }
  // Read after the raising loop, so partisans raised just now also go through the steps below.
  const int count = UnitCount;
  for (int u = 1; u <= count; ++u) {
    if (!IsPartisan(u) || UnitData(u, UnitField::MapPresence) <= -1) continue;
    CurUnit = static_cast<int16_t>(u);
    const int nation = UnitData(u, UnitField::Nation);
    if (!AtWarWithAnyone(nation)) {
      // EliminateUnit runs with CurNation at the partisans' own nation; the acting nation is put
      // back afterwards. CurUnit is not restored.
      const int16_t acting = CurNation;
      CurNation = static_cast<int16_t>(nation);
      EliminateUnit(u);
      CurNation = acting;
    }
    // An empty partisan unit has an even chance of new ammunition; a MaxAmmo of 8 gives 1 to 8.
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::Ammo) == 0 && RollOf(6) < 4)
      SetAmmoWithinEquipment(u, static_cast<int>(basic::Rnd() * UnitData(u, UnitField::MaxAmmo)) + 1);
  }
}

// World scenarios: one pass per window around each occupied world objective whose
// sector no earlier window covered. Sector columns wrap over all SectorsAcross + 1
// columns; the records are not changed.
void WorldUprisings() {
  if (SectorsAcross < 0 || SectorsDown < 0 || !WorldObjectives.IsAllocated()) return;
  const int16_t keptCol = SectorCol, keptRow = SectorRow;
  const int columns = SectorsAcross + 1;
  basic::Array<uint8_t> handled(basic::Dim(0, SectorsAcross), basic::Dim(0, SectorsDown));
  // Each round marks at least one objective's sector as handled, so one round per objective and a
  // last one that finds nothing are enough.
  for (int round = 0; round <= WorldObjectiveCount; ++round) {
    int sc = -1, sr = -1;
    for (int k = 1; k <= WorldObjectiveCount && sc < 0; ++k) {
      const int home = WorldObjectives(kWorldObjHome, k), owner = WorldObjectives(kWorldObjOwner, k);
      if (home == owner || !IsAtWar(home, owner)) continue;
      const int c = WorldObjectives(kWorldObjSectorCol, k) % columns, r = WorldObjectives(kWorldObjSectorRow, k);
      if (r > SectorsDown || handled(c, r) != 0) continue;
      sc = c;
      sr = r;
    }
    if (sc < 0) break;
    // The window that holds the sector, as near its middle as the world allows.
    int top = sr - 1;
    // A window spans three sectors each way. With SectorsDown 5, an objective in row 5 gives top
    // 4, pulled back to 3, so rows 3 to 5 are loaded; one in row 0 gives -1, raised to 0.
    if (top > SectorsDown - 2) top = SectorsDown - 2;
    if (top < 0) top = 0;
    // Adding columns keeps the remainder from going negative: with 8 columns, sector column 0
    // gives left 7, and the window covers columns 7, 0 and 1.
    const int left = (sc - 1 + columns) % columns;
    bool loaded = true;
    if (left != SectorCol || top != SectorRow) {
      SectorCol = static_cast<int16_t>(left);
      SectorRow = static_cast<int16_t>(top);
      loaded = LoadMapSector();
    }
    // Marked before the load result is looked at, or a window that fails to load would be picked
    // again in every later round.
    handled(sc, sr) = 1;
    // A window that cannot be loaded has no uprisings this turn.
    if (!loaded) continue;
    for (int c = SectorCol; c <= SectorCol + 2; ++c)
      for (int r = SectorRow; r <= SectorRow + 2 && r <= SectorsDown; ++r) handled(c % columns, r) = 1;
    UprisingPass();
  }
  // The caller gets back the window it had loaded.
  if (SectorCol != keptCol || SectorRow != keptRow) {
    SectorCol = keptCol;
    SectorRow = keptRow;
    LoadMapSector();
  }
}

}  // namespace

void SpawnUprisingUnit(int16_t obj, int16_t nation) {
  // Still set on every return from here; OccupationUprisings clears it once its passes are over.
  AITurnRunning = -1;
  if (obj < 1 || obj > ObjectiveCount || nation < 1 || nation > NationCount) return;
  const int owner = Objectives(obj, ObjectiveField::OwnerNation);
  const int p = RollOf(100);
  int m = NationalMod.InBounds(owner, nation) ? NationalMod(owner, nation) : 0;
  if (m < -5) m = -5;
  if (m > 0) m = 0;
  // The attitude only helps when negative, and by 5 points at most: at 0 or above a throw of 1 or
  // 2 succeeds (2 in 100), at -5 or below a throw of up to 7 does.
  if (p + m >= 3) return;
  int col = Objectives(obj, ObjectiveField::Col), row = Objectives(obj, ObjectiveField::Row);
  const int d = RollOf(6), k = RollOf(6);
  // The steps all go in one direction, 1 to 6 hexes from the objective; a hex beyond the map edge
  // is then pulled back to it.
  for (int s = 0; s < k; ++s) HexStep(col, row, d);
  col = col < 0 ? 0 : (col > MapMaxCol ? MapMaxCol : col);
  row = row < 0 ? 0 : (row > MapMaxRow ? MapMaxRow : row);
  // In a world game the window's column 0 and row 0 hold no hex of the world.
  if (!MapHexInPlay(col, row)) return;
  if (HexGroundUnit(col, row) != 0 || HexLayers(col, row, 0) == kTerrainSea) return;
  const int hexOwner = HexOwner(col, row, 0);
  // Land of a nation that is neither enemy nor ally is left alone; unowned hexes and the nation's
  // own are allowed.
  if (hexOwner != 0 && hexOwner != nation && !IsAtWar(nation, hexOwner) && !IsAllied(nation, hexOwner)) return;
  if (UprisingEqp <= 0) return;
  // The partisans rise only where a unit of their kind may be placed.
  ReadEquipmentRecord(UprisingEqp);
  if (!MoveModeMayBePlacedOn(EqpRec(EquipmentField::MoveMode), col, row)) return;
  CurNation = nation;
  const int before = UnitCount;
  CreateNewUnit(UprisingEqp, 0, col, row);
  const int u = CurUnit;
  // Success is judged from CurUnit: a number above the earlier count is a new record, while a
  // lower one is accepted only if that record holds partisan equipment.
  if (u < 1 || u > UnitCount || (u <= before && UnitData(u, UnitField::Equipment) != UprisingEqp)) return;
  SetAmmoWithinEquipment(u, static_cast<int>(basic::Rnd() * UnitData(u, UnitField::MaxAmmo)) + 1);
  // Strength starts at 6 to 10, subject to the unit's maximum.
  SetStrengthWithinMaximum(u, RollOf(5) + 5);
  UnitData(u, UnitField::TargetObjective) = obj;
  UnitData(u, UnitField::Orders) = kPartisanOrder;
  if (IsAtWar(nation, hexOwner)) CaptureObjectiveHex(static_cast<int16_t>(u));
}

void OccupationUprisings() {
  if (Partisans == 0 || ScenarioType == 0) return;
  AITurnRunning = -1;
  if (ScenarioType == 2) {
    WorldUprisings();
  } else {
    UprisingPass();
  }
  AITurnRunning = 0;
}

}  // namespace game
