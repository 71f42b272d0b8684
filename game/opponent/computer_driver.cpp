// The driver of the computer-run nations of the side to move, and the reset of the
// per-turn unit orders at the start of a wartime turn.

#include <exception>
#include <string>
#include <string_view>

#include "game/commands/turn_sequence.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/rules/turn_rules.h"
#include "game/screens/screens.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_entry.h"
#include "game/world/unit_state.h"
#include "game/world/zones_of_control.h"
#include "game/world/hex_stacks.h"
#include "platform/basic/format.h"

namespace game {

namespace {

std::string lastCaption;

int Level(const basic::Array<uint8_t>& levels, int nation) {
  return levels.InBounds(nation) ? levels(nation) : 0;
}

bool NationAtWar(int nation) {
  for (int n = 1; n <= NationCount; ++n)
    if (AtWar.InBounds(nation, n) && AtWar(nation, n) == 1) return true;
  return false;
}

// The units that people command are left alone: fields moved and fired become 9 where
// they are 0.
void KeepPeoplesUnits() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != CurSide || UnitYetToEnter(u)) continue;
    const int tactical = Level(TacticalAI, UnitData(u, UnitField::Nation));
    const bool people = tactical == 0 || (tactical == 2 && UnitData(u, UnitField::Core) == kCoreUnit);
    if (!people) continue;
    HoldUnmovedUnit(u, kMovedLeftToPlayer);
    if (UnitData(u, UnitField::Fired) == kNotFired) UnitData(u, UnitField::Fired) = kFiredLeftToPlayer;
  }
}

void ShowTurnCaption() {
  lastCaption = ComputerTurnCaption();
  if (!MainWindowLoaded()) return;
  MainWindow().Label7.SetCaption(lastCaption);
  MainWindow().Label7.Refresh();
}

}  // namespace

std::string ComputerTurnCaption() {
  namespace b = platform::basic;
  const std::string nation = NationName.InBounds(CurNation) ? NationName(CurNation) : std::string();
  const std::string side = SideName.InBounds(CurSide) ? SideName(CurSide) : std::string();
  const std::string month = MonthNames.InBounds(GameMonth) ? MonthNames(GameMonth) : std::string();
  const std::string who = nation == side ? nation : side + ": " + nation;
  return ScenarioDescription + "\r" + month + " " + b::Str(static_cast<int>(GameDay)) + ", " +
         b::Str(static_cast<int>(GameYear)) + "\r" + who + "\r" + " Turn # " + b::Str(static_cast<int>(TurnNumber));
}

const std::string& LastComputerTurnCaption() { return lastCaption; }

bool PersonWatches() { return MapWatchedByAPerson(); }

void RunComputerNations() {
  // The computer's turn begins: a person's command that waited for a click ends first.
  EndWaitingCommand(WaitingEnd::SideChange);
  SetMapPointer(11);
  // Nobody watches: the map is drawn once after the side's nations, not per step.
  const bool unwatched = !PersonWatches();
  bool held = false;
  try {
    BuildSpottedZOC();
    if (MainWindowLoaded())
      SetPhaseCaptionColour(static_cast<int32_t>(MainWindow().Label1.ForeColor()));
    // Allies exchange fuel before the computer's nations move.
    if (PrestigeProduction == 1 && LendLease == 1) LendLeaseFuel();
    if (!SideIsComputer(CurSide)) KeepPeoplesUnits();
    SideAIPhasesDone = 0;
    if (unwatched) {
      HoldMapRedraws();
      held = true;
    }
    ShowWholeMapToTheWatcher();
    // The bound is fixed here; each nation's turn hands CurNation back as it found it,
    // and the loop's own counter keeps it finite whatever a turn leaves behind.
    const int last = NationCount;
    for (int n = 1; n <= last; ++n) {
      if (!NationSide.InBounds(n) || NationSide(n) != CurSide) continue;
      CurNation = static_cast<int16_t>(n);
      if (NationAI.InBounds(n) && NationAI(n) > 0) {
        const bool atWar = NationAtWar(n);
        try {
          ShowTurnCaption();
          AITurnRunning = -1;
          if (atWar) {
            AITurn();
          } else if (NationProduction.InBounds(n) && NationProduction(n) > 0) {
            AIPeaceTurn();
          }
        } catch (const std::exception& e) {
          // The nation's turn ends where the error stopped it; the next nation plays.
          ReportComputerTurnError(atWar ? "AITurn" : "AIPeaceTurn", e.what());
        }
        CurNation = static_cast<int16_t>(n);
      }
      AITurnRunning = 0;
      ValidateUnits();
    }
  } catch (const std::exception& e) {
    ReportComputerTurnError("RunComputerNations", e.what());
  }
  AITurnRunning = 0;
  if (held) ReleaseMapRedraws();
  SetMapPointer(1);
  if (SideIsComputer(CurSide)) EndTurn();
}

void ReportComputerTurnError(std::string_view procedure, std::string_view error) {
  // The turn's state is given back first: a box waits for its answer with the map and
  // the commands working, and the game goes on from a turn that has ended.
  AITurnRunning = 0;
  AIPhaseCode = 0;
  CurUnit = 0;
  SetMapPointer(1);
  const std::string text = std::string(procedure) + ": " + std::string(error);
  ReportGameError(text);
  if (PersonPlaysASide()) return;
  // Whoever watches a game nobody plays learns from the status line that the error log
  // has a new line.
  SetAIStatusLine("Error logged in errors.log:\r" + text);
}

void ResetUnitTurnFlags() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Nation) != CurNation || UnitData(u, UnitField::Moved) != kNotMoved ||
        UnitYetToEnter(u))
      continue;
    if (UnitData(u, UnitField::MaxStrength) > 1) {
      if (UnitData(u, UnitField::Orders) != kOrdersGuard) {
        UnitData(u, UnitField::TargetObjective) = 0;
        UnitData(u, UnitField::Orders) = kOrdersNone;
      } else {
        const int o = UnitData(u, UnitField::TargetObjective);
        if (o >= 1 && o <= ObjectiveCount) {
          const int oc = Objectives(o, ObjectiveField::Col), orow = Objectives(o, ObjectiveField::Row);
          const bool onIt = UnitData(u, UnitField::Col) == oc && UnitData(u, UnitField::Row) == orow;
          const int head = HexGroundUnit.InBounds(oc, orow) ? HexGroundUnit(oc, orow) : 0;
          if (!onIt && IsUnit(head) && UnitData(head, UnitField::TargetObjective) == o &&
              UnitData(head, UnitField::Orders) == kOrdersGuard) {
            UnitData(u, UnitField::TargetObjective) = 0;
            UnitData(u, UnitField::Orders) = kOrdersNone;
          }
        }
        if (UnitData(u, UnitField::TargetObjective) < 1) UnitData(u, UnitField::Orders) = kOrdersNone;
      }
    }
    const int e = UnitData(u, UnitField::Equipment);
    if (e != 0 && (e == BridgeEqp || e == BuildEqp2 || e == BuildEqp3 || e == BuildEqp4))
      UnitData(u, UnitField::Moved) = kMovedThisTurn;
  }
}

}  // namespace game
