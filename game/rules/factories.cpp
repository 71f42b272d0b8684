// Factory production: each factory of the side collects the production of the own
// objectives its roads reach, and a factory opens at every objective no factory serves
// that has road links around it.

#include <vector>

#include "game/combat/losses.h"
#include "game/commands/stopwatch.h"
#include "game/opponent/opponent.h"
#include "game/rules/production_steps.h"
#include "game/rules/turn_rules.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/road_net_distances.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

// Road steps a factory's reach spans.
constexpr int16_t kFactoryReach = 48;

enum Mark : int { kFree = 0, kExcluded = -1, kServed = 1 };

bool InEnemyZone(int c, int r) { return ZOCMap.InBounds(0, c, r) && ZOCMap(0, c, r) == 1; }

// Some neighbour carries a link on its side facing away from the hex.
bool LinkedAround(int c, int r) {
  for (int d = 1; d <= 6; ++d) {
    int nc = c, nr = r;
    HexStep(nc, nr, d);
    if (OnMap(nc, nr) && HexLayers(nc, nr, d) != 0) return true;
  }
  return false;
}

// Serves the free objectives of the factory's nation that the road distances (just
// built from the factory's hex) reach; returns their production.
double Serve(std::vector<int>& marks, int nation) {
  double total = 0;
  for (int k = 1; k <= ObjectiveCount; ++k) {
    int& mark = marks[static_cast<std::size_t>(k)];
    const int c = Objectives(k, ObjectiveField::Col), r = Objectives(k, ObjectiveField::Row);
    if (!OnMap(c, r)) continue;
    if (Objectives(k, ObjectiveField::OwnerSide) != CurSide || HexLayers(c, r, 0) == kTerrainAirfield || InEnemyZone(c, r)) {
      mark = kExcluded;
      continue;
    }
    if (mark != kFree || MoveCostMap(c, r) <= 0 || Objectives(k, ObjectiveField::OwnerNation) != nation) continue;
    const int home = Objectives(k, ObjectiveField::HomeNation);
    const double value = HexOwner(c, r, 1) * (ProductionRate.InBounds(home) ? ProductionRate(home) : 0.0f);
    total += home == nation ? value : value / 2;
    mark = kServed;
  }
  return total;
}

// Books a factory's production; a factory left without points closes.
void Book(int u, double total) {
  const int nation = UnitData(u, UnitField::Nation);
  if (NationProduction.InBounds(nation)) NationProduction(nation) = RoundToLong(static_cast<double>(NationProduction(nation)) + total);
  const int32_t points = RoundToLong(UnitData(u, UnitField::Cost) + total);
  UnitData(u, UnitField::Cost) = static_cast<int16_t>(points > 32767 ? 32767 : points);
  if (points < 1) EliminateUnit(u);
}

}  // namespace

void RunFactoryUnits() {
  if (MapMaxCol < 0 || !MoveCostMap.IsAllocated()) return;
  StartTimer();
  AITurnRunning = -1;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) == CurSide && NationProduction.InBounds(n)) NationProduction(n) = 0;
  std::vector<int> marks(static_cast<std::size_t>(ObjectiveCount) + 1, kFree);
  const int count = UnitCount;
  for (int u = 1; u <= count; ++u) {
    if (UnitData(u, UnitField::Class) != kClassFactory || UnitData(u, UnitField::Side) != CurSide) continue;
    if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) != kOnMap) continue;
    CurNation = UnitData(u, UnitField::Nation);
    BuildRoadNetDistances(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), kFactoryReach);
    Book(u, Serve(marks, CurNation));
  }
  for (int k = 1; k <= ObjectiveCount && GenericEqp2 > 0; ++k) {
    int& mark = marks[static_cast<std::size_t>(k)];
    const int c = Objectives(k, ObjectiveField::Col), r = Objectives(k, ObjectiveField::Row);
    if (mark != kFree || Objectives(k, ObjectiveField::OwnerSide) != CurSide || !OnMap(c, r)) continue;
    if (InEnemyZone(c, r) || HexLayers(c, r, 0) == kTerrainAirfield || !LinkedAround(c, r)) {
      mark = kExcluded;
      continue;
    }
    CurNation = Objectives(k, ObjectiveField::OwnerNation);
    if (CurNation < 1 || CurNation > NationCount) continue;
    // The new factory joins the stack on the objective: only one whose every unit is of
    // the owner's nation or an allied one.
    if (!StackAdmitsNation(kLayerSurface, c, r, CurNation)) continue;
    CreateNewUnit(GenericEqp2, 0, c, r);
    const int u = CurUnit;
    if (u < 1 || u > UnitCount || UnitData(u, UnitField::Equipment) != GenericEqp2) continue;
    UnitData(u, UnitField::Cost) = 0;
    BuildRoadNetDistances(static_cast<int16_t>(c), static_cast<int16_t>(r), kFactoryReach);
    Book(u, Serve(marks, CurNation));
  }
  AITurnRunning = 0;
  HaltTimer();
}

}  // namespace game
