// The end of a side's turn (unit upkeep, fired flags, reserve news), the campaign
// deployment of turn 0, the numbered autosave and the AI options and exit commands.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/campaign_deployment.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/force_windows.h"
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
#include "game/world/unit_entry.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"

namespace game {

namespace {

// The world sector that holds a living unit: from its window position when it stands
// on the loaded window, else from its world position.
std::pair<int, int> WorldSectorOf(int u) {
  const int x = UnitData(u, UnitField::Col), y = UnitData(u, UnitField::Row);
  if (UnitData(u, UnitField::MapPresence) >= 0) {
    return {(x / SectorWidth + SectorCol) % (SectorsAcross + 1), y / SectorHeight + SectorRow};
  }
  return {x / SectorWidth, y / SectorHeight};
}

// World of sectors: the side's units are served sector by sector, each sector through a
// window that holds it, and every unit exactly once, whichever sector row it is in.
void WorldUnitUpkeep() {
  if (SectorWidth <= 0 || SectorHeight <= 0 || SectorsAcross < 0 || SectorsDown < 2) return;
  std::vector<bool> served(static_cast<size_t>(UnitCount) + 1, false);
  for (int wc = 0; wc <= SectorsAcross; ++wc)
    for (int wr = 0; wr <= SectorsDown; ++wr) {
      auto inSector = [&](int u) {
        return !served[static_cast<size_t>(u)] && UnitData(u, UnitField::Side) == CurSide &&
               UnitData(u, UnitField::Strength) > 0 && WorldSectorOf(u) == std::pair<int, int>{wc, wr};
      };
      bool any = false;
      for (int u = 1; u <= UnitCount && !any; ++u) any = inSector(u);
      if (!any) continue;
      const int across = SectorsAcross + 1;
      const bool inWindow = ((wc - SectorCol) % across + across) % across <= 2 && wr - SectorRow >= 0 && wr - SectorRow <= 2;
      const int col = wc - 1 < 0 ? SectorsAcross : wc - 1;
      const int row = std::clamp(wr - 1, 0, SectorsDown - 2);
      if (!inWindow) {
        SectorCol = static_cast<int16_t>(col);
        SectorRow = static_cast<int16_t>(row);
        LoadMapSector();
      }
      for (int u = 1; u <= UnitCount; ++u) {
        if (!inSector(u) || UnitData(u, UnitField::MapPresence) < 0) continue;
        served[static_cast<size_t>(u)] = true;
        CurUnit = static_cast<int16_t>(u);
        EndTurnUnitUpkeep();
      }
    }
}

}  // namespace

void FinalPhase() {
  AITurnRunning = -1;
  const int16_t replacementRule = ReplacementRule;
  ReplacementRule = 0;
  try {
    SetPhaseCaption("Final Phase");
    ResetStrategicDisplay();
    if (ScenarioType == 2) {
      WorldUnitUpkeep();
    } else {
      BuildOwnAirfieldList();
      for (int u = 1; u <= UnitCount; ++u) {
        CurUnit = static_cast<int16_t>(u);
        // A unit yet to enter play keeps its marks for its entry.
        if (UnitYetToEnter(u)) continue;
        if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::MapPresence) >= 0 && UnitData(u, UnitField::Strength) > 0)
          EndTurnUnitUpkeep();
        UnitData(u, UnitField::Fired) = 0;
      }
    }
  } catch (...) {
    // The upkeep stops where the error stopped it; the game's rules are given back.
    AITurnRunning = 0;
    ReplacementRule = replacementRule;
    throw;
  }
  // The computer's pass over a person's side marks the side's unmoved units "left to the
  // player", and the mark lasts for that pass only. The upkeep above clears it on the
  // map; a unit off the map (due to arrive, aboard a transport, outside the window)
  // loses it here, so that it starts its next turn free to move and fire, as the
  // computer's units do.
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != CurSide || UnitYetToEnter(u)) continue;
    if (UnitData(u, UnitField::Moved) == kMovedLeftToPlayer)
      UnitData(u, UnitField::Moved) = kNotMoved;
    if (UnitData(u, UnitField::Fired) == kFiredLeftToPlayer)
      UnitData(u, UnitField::Fired) = kNotFired;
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
  // A single map: the sides deploy one after another from the side to move, each side
  // the computer plays placing its own; the chain stops where a person's list opens.
  GoOnWithCampaignDeployment(true);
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
  // A side handed to the computer at its campaign deployment leaves the list: what waits
  // is placed for it and the deployment goes on.
  if (SideIsComputer(CurSide) && TurnNumber == 0 && DeploymentWaitsForSide()) CloseDeploymentList();
  if (SideIsComputer(CurSide) && TurnNumber > 0) RunComputerNations();
}

void ExitButton() {
  DialogMode = kSaveWindowExit;
  ShowSaveWindow();
}

}  // namespace game
