// The end of a side's turn (unit upkeep, fired flags, reserve news), the campaign
// deployment of turn 0, the numbered autosave and the AI options and exit commands.

#include <string>

#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/screens.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"

namespace game {

void FinalPhase() {
  AITurnRunning = -1;
  const int16_t replacementRule = ReplacementRule;
  ReplacementRule = 0;
  SetPhaseCaption("Final Phase");
  ResetStrategicDisplay();
  if (ScenarioType != 2) {
    BuildOwnAirfieldList();
    for (int u = 1; u <= UnitCount; ++u) {
      CurUnit = static_cast<int16_t>(u);
      if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::MapPresence) >= 0 && UnitData(u, UnitField::Strength) > 0)
        EndTurnUnitUpkeep();
      UnitData(u, UnitField::Fired) = 0;
    }
  }
  if (PrestigeProduction == 0) {
    for (int s = 1; s <= SideCount; ++s)
      if (!SideIsComputer(s)) famsg(s);
  } else if (PrestigeProduction == 1) {
    if (!SideIsComputer(CurSide) && (SupplyRule == 2 || SupplyRule == 3))
      for (int n = 1; n <= NationCount; ++n)
        if (NationSide(n) == CurSide && NationProduction.InBounds(n) && NationProduction(n) > 0) famsg(n);
  }
  AITurnRunning = 0;
  ReplacementRule = replacementRule;
}

void famsg(int k) {
  if (!FuelReserve.InBounds(k) || !AmmoReserve.InBounds(k)) return;
  const std::string name = PrestigeProduction == 0 ? (SideName.InBounds(k) ? SideName(k) : std::string())
                                                   : (NationName.InBounds(k) ? NationName(k) : std::string());
  const int32_t fuel = FuelReserve(k), ammo = AmmoReserve(k);
  if (fuel > 0 && ammo < 1) NewsFlash(name + " ammo reserves empty.");
  if (ammo >= 1 && fuel < 1) NewsFlash(name + " fuel reserves empty.");
  if (ammo < 1 && fuel < 1) NewsFlash(name + " ammo and fuel reserves empty.");
}

void FinishDeployment() {
  if (SectorCount > 1) {
    // A world: the units on the loaded window join their hexes once; a unit already in
    // play is never pushed on its stack a second time.
    for (int u = 1; u <= UnitCount; ++u) {
      const int x = UnitData(u, UnitField::Col), y = UnitData(u, UnitField::Row);
      if (x < 1 || x > MapMaxCol || y < 1 || y > MapMaxRow || UnitData(u, UnitField::MapPresence) == 0) continue;
      PutUnitInHex(x, y, u);
      UnitData(u, UnitField::MapPresence) = 0;
    }
    return;
  }
  const int side = CurSide;
  bool listOpened = false;
  if (!SideIsComputer(side) && SideDeployed.InBounds(side) && SideDeployed(side) == 0) {
    MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    bool waiting = false;
    for (int u = 1; u <= UnitCount && !waiting; ++u)
      waiting = UnitData(u, UnitField::Side) == side && UnitData(u, UnitField::EntryTurn) == -1;
    if (waiting) {
      listOpened = true;
      deploy(side, -1);
    }
  }
  if (SideDeployed.InBounds(side)) SideDeployed(side) = 1;
  if (listOpened) return;
  CurSide = static_cast<int16_t>(CurSide + 1);
  if (CurSide > SideCount) {
    CurSide = 0;
    EndTurn();
  }
}

void AutoSaveGame() {
  SetMapPointer(11);
  const std::string name = "autosav" + std::to_string(CurSide) + ".sav";
  SetPhaseCaption("Saving game as " + name);
  Save_Game("\\sav\\" + name);
  SetMapPointer(1);
}

void AIoptions() {
  ShowAIOptionsWindow();
  if (SideIsComputer(CurSide) && TurnNumber > 0) RunComputerNations();
}

void ExitButton() {
  DialogMode = kSaveWindowExit;
  ShowSaveWindow();
}

}  // namespace game
