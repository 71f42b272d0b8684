// The strategic rules with only the behaviour that the rest of the game needs of them
// so far; replaced when the strategic turn rules are built. The weather phase gives
// every hex clear weather, which is what it does whenever hex weather is off. A war
// declaration sets war both ways and ends the alliance; reinforcements arrive on their
// hex (or the nearest free neighbour when an enemy holds it). Production, diplomacy,
// reparations, uprisings, scripted events, supply and upkeep change nothing yet.

#include "game/rules/strategic_rules.h"

#include <string>

#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "platform/files/paths.h"
#include "platform/files/text_output.h"

namespace game {

int16_t PeaceNation1 = 0;
int16_t PeaceNation2 = 0;

void WeatherPhase() {
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
}

void DeclareWar(int& a, int& b) {
  if (!AtWar.InBounds(a, b) || a == b) return;
  AtWar(a, b) = AtWar(b, a) = 1;
  Allied(a, b) = Allied(b, a) = 0;
}

void DiplomacyPhase() {}
void DeclareFreeState() {}
void ProductionPhase() {}
void PayReparations() {}
void OccupationUprisings() {}
void ScenarioTurnEvents() {}

namespace {

bool EnemyHolds(int col, int row) {
  const int first = FirstUnitInStack(0, col, row);
  return first > 0 && IsAtWar(UnitData(first, UnitField::Nation), CurNation);
}

}  // namespace

void ArriveReinforcements() {
  bool any = false;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Nation) != CurNation || UnitData(u, UnitField::EntryTurn) <= 0 || UnitData(u, UnitField::EntryTurn) != TurnNumber) continue;
    if (UnitData(u, UnitField::Strength) < 1 || UnitData(u, UnitField::MapPresence) == 0) continue;
    int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (!OnMap(col, row)) continue;
    if (EnemyHolds(col, row)) {
      bool found = false;
      WalkRing(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 1, [&](int c, int r) {
        if (found || !OnMap(c, r) || EnemyHolds(c, r) || HexLayers(c, r, 0) == kTerrainSea) return;
        col = c;
        row = r;
        found = true;
      });
      if (!found) continue;
    }
    UnitData(u, UnitField::MapPresence) = 0;
    PutUnitInHex(col, row, u);
    RedrawBuffers();
    ShowActionHex(col, row);
    any = true;
  }
  if (any) ShowMessageBox("Re-inforcements have arrived.");
}

void AppendHistoryLog(std::string_view text) {
  if (HistoryLogPath.empty()) return;
  const std::string path = "\\history\\" + platform::files::SafeName(HistoryLogPath) + ".log";
  platform::files::AppendQuotedLine(path, text);
}

}  // namespace game
