// The production of a world of sectors: the world objective tables are built at turn
// 0, then every sector's objectives produce, visited window by window.

#include <string>

#include "game/commands/stopwatch.h"
#include "game/rules/calendar.h"
#include "game/rules/production_steps.h"
#include "game/rules/turn_rules.h"
#include "game/view/map_view.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"

namespace game {

namespace {

namespace basic = platform::basic;

// Fuel an oil objective yields each phase in a world of sectors.
constexpr int kWorldOilFuel = 50;

// Adds the production of the loaded window's objectives whose sectors no earlier
// window counted.
void CountWindow(std::vector<double>& totals, const basic::Array<uint8_t>& counted) {
  for (int k = 1; k <= ObjectiveCount; ++k) {
    const int c = Objectives(k, ObjectiveField::Col), r = Objectives(k, ObjectiveField::Row);
    if (!OnMap(c, r) || SectorWidth <= 0 || SectorHeight <= 0) continue;
    const int sc = c / SectorWidth + SectorCol, sr = r / SectorHeight + SectorRow;
    if (sc > SectorsAcross || sr > SectorsDown || counted(sc, sr) != 0) continue;
    if (HexLayers(c, r, 0) == kTerrainAirfield) continue;
    // Bomb damage counts from the first turn on.
    int damage = 0;
    if (TurnNumber >= 1) {
      ReadBombDamage(c, r);
      damage = BombDamage;
    }
    const int feature = HexOwner(c, r, 1);
    int value = feature - damage / 100;
    if (value < 0) value = 0;
    const int owner = HexOwner(c, r, 0);
    if (owner >= 1 && owner <= NationCount)
      totals[static_cast<std::size_t>(owner)] += ObjectiveProduction(owner, Objectives(k, ObjectiveField::HomeNation), value);
    if (feature == 3 && FuelReserve.InBounds(owner)) FuelReserve(owner) += kWorldOilFuel;
  }
}

}  // namespace

void WorldProductionPass() {
  StartTimer();
  const int16_t keptCol = SectorCol, keptRow = SectorRow;
  if (TurnNumber == 0) {
    std::string error;
    if (!PrepareWorldMapTables(0, error)) ReportGameError(error);
  }
  ResearchRoll();
  for (int k = 1; k <= WorldObjectiveCount; ++k)
    if (WorldObjectives(kWorldObjTurnsHeld, k) < 255) ++WorldObjectives(kWorldObjTurnsHeld, k);
  std::vector<double> totals = NationTotals();
  // A sector in no window that can be read produces nothing; its windows' loads have
  // reported why.
  VisitWorldWindows([&totals](const basic::Array<uint8_t>& counted) {
    CountWindow(totals, counted);
    if (TurnNumber >= 2) RepairBombDamage();
  });
  PayProduction(totals, 3, false);
  FinishProduction();
  AllocateAIBudget();
  HaltTimer();
  AverageProduction();
  SectorCol = keptCol;
  SectorRow = keptRow;
  LoadMapSector();
  SetMapPointer(1);
}

}  // namespace game
