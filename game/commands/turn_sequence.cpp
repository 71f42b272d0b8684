// The End command and the side loop. Consecutive computer-controlled sides are played
// one after the other inside a single EndTurn: when the computer opponent, at the end of
// a computer side, asks for EndTurn, the request is noted and the running loop goes on
// with the next side, in the order the nested calls would have taken. A long game
// between computer sides so never deepens the call stack, and nothing runs on after the
// game has ended.

#include "game/commands/question_codes.h"
#include "game/commands/turn_sequence.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "game/commands/campaign_deployment.h"
#include "game/commands/command_services.h"
#include "game/commands/objectives.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/side_start_view.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/force_windows.h"
#include "game/screens/screens.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/spotting.h"
#include "game/world/unit_entry.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "game/world/zones_of_control.h"
#include "game/world/hex_stacks.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"

namespace game {

namespace {

int depth = 0;
int depthPeak = 0;
// True while a pass hands a side to the computer opponent; an EndTurn asked for then
// is noted in nextSideAsked instead of nesting.
bool handingToComputer = false;
bool nextSideAsked = false;

enum class PassEnd { SidePrepared, NextSideAsked, GameEnded };

bool HumanSide(int side) { return !SideIsComputer(side); }

void SaveSideAutosave(int side) {
  SetMapPointer(11);
  SetPhaseCaption("Saving Game: " + (SideName.InBounds(side) ? SideName(side) : std::string()) + "auto.sav");
  Save_Game(SideAutoSavePath(side));
  SetMapPointer(1);
}

// Runs one pass of the side loop that is not a computer nation's turn (the end of a
// side, the new turn and its phases). An error that escapes it is reported as one that
// escapes a computer nation's turn (ReportComputerTurnError: in a box where a person
// plays, else in the error log) and the side loop goes on, so that a game nobody plays
// never stops at it.
void RunTurnPass(std::string_view name, const std::function<void()>& pass) {
  try {
    pass();
  } catch (const std::exception& e) {
    ReportComputerTurnError(name, e.what());
  }
}

// Runs the computer-controlled nations of CurSide; a request for EndTurn made meanwhile
// is returned instead of being carried out inside.
bool RunComputerNationsOnce() {
  handingToComputer = true;
  nextSideAsked = false;
  try {
    RunComputerNations();
  } catch (...) {
    // The program's end (the computer's turn reports its own errors and goes on): the
    // End command must still end turns afterwards.
    handingToComputer = false;
    nextSideAsked = false;
    throw;
  }
  handingToComputer = false;
  const bool asked = nextSideAsked;
  nextSideAsked = false;
  return asked;
}

// The date of the new turn: months of 30 days; a turn longer than a month carries as
// many months as it spans.
void AdvanceCalendar() {
  int day = GameDay + static_cast<int>(platform::basic::RoundHalfEven(DaysPerTurn));
  int month = GameMonth;
  while (day > 30) {
    day -= 30;
    ++month;
    if (month == 13) {
      ++GameYear;
      month = 1;
    }
  }
  GameDay = static_cast<uint8_t>(std::max(day, 1));
  GameMonth = static_cast<uint8_t>(month);
}

// The news names only the nations that take part in the scenario (side above 0); the
// others keep a status of 0 that would otherwise be the lowest every turn.
void PoliticalNews() {
  if (!PoliticalStatus.InBounds(NationCount)) return;
  const auto takes_part = [](int n) { return NationSide.InBounds(n) && NationSide(n) != 0; };
  int high = 0, low = 0;
  for (int n = 1; n <= NationCount; ++n) {
    if (!takes_part(n)) continue;
    high = std::max<int>(high, PoliticalStatus(n));
    low = std::min<int>(low, PoliticalStatus(n));
  }
  if (high > 0)
    for (int n = 1; n <= NationCount; ++n)
      if (takes_part(n) && PoliticalStatus(n) == high) {
        DialogText = NationName(n) + " has the highest Political Status with " + std::to_string(high);
        NewsFlash(DialogText);
      }
  if (low > -100)
    for (int n = 1; n <= NationCount; ++n)
      if (takes_part(n) && PoliticalStatus(n) == low) {
        DialogText = NationName(n) + " has the lowest Political Status with " + std::to_string(low);
        NewsFlash(DialogText);
      }
}

void PoliticalDecay() {
  if (!PoliticalStatus.InBounds(NationCount)) return;
  for (int n = 1; n <= NationCount; ++n) {
    int v = PoliticalStatus(n);
    if (v < 0) v += std::max(std::abs(v / 10), 1);
    if (v > 0) v -= std::max(v / 10, 1);
    PoliticalStatus(n) = static_cast<int16_t>(std::clamp(v, -100, 100));
  }
}

}  // namespace

void StandingOrderAlarm() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != CurSide || UnitData(u, UnitField::Strength) <= 0 || UnitYetToEnter(u))
      continue;
    if (UnitData(u, UnitField::Spotted) < 0) UnitData(u, UnitField::Spotted) = 0;
    if (UnitData(u, UnitField::Orders) < kOrdersHold) continue;
    // In a world game a unit off the map may stand outside the loaded window, its hex
    // in world coordinates: its orders are judged once it stands in the window.
    if (ScenarioType == 2 && UnitData(u, UnitField::MapPresence) < kOnMap) continue;
    const int x = UnitData(u, UnitField::Col), y = UnitData(u, UnitField::Row), recon = UnitData(u, UnitField::SpottingRange);
    const int nation = UnitData(u, UnitField::Nation);
    bool stopped = false;
    for (int c = std::max(0, x - recon); c <= std::min<int>(MapMaxCol, x + recon) && !stopped; ++c)
      for (int r = std::max(0, y - recon); r <= std::min<int>(MapMaxRow, y + recon) && !stopped; ++r) {
        if (!SpotMap.InBounds(1, c, r) || SpotMap(1, c, r) == 0) continue;
        const int g = HexGroundUnit(c, r), a = HexAirUnit(c, r);
        if (g > 0 && IsAtWar(UnitData(g, UnitField::Nation), nation)) {
          ShowActionHex(x, y);
          ShowActionHex(c, r);
          UnitData(u, UnitField::Orders) = 0;
          stopped = true;
        } else if (a > 0 && IsAtWar(UnitData(a, UnitField::Nation), nation)) {
          ShowActionHex(x, y);
          UnitData(u, UnitField::Orders) = 0;
          stopped = true;
        }
      }
  }
}

namespace {

// The labels of a side that people play, from the first thing its start shows: the
// economy line with its own figures (not those of the side before, nor an attack
// preview the computer left) and the date line with its turn. Shown again once its
// figures are settled, before its reinforcements arrive.
void ShowTheSideItsOwnLabels() {
  if (CurSide < 1 || CurSide > SideCount || !HumanSide(CurSide)) return;
  const int nation = ActingNation(CurSide);
  if (nation != 0) ShowSideStartLabels(nation);
}

// The new turn. Whatever error stops one of its passes, the turn is counted and the
// first side is to move, so that a game always goes on toward its last turn.
void NewTurn() {
  RunTurnPass("NewTurn", [] {
    if (!PersonPlaysASide()) {
      if (AutoSave == 1) AutoSaveGame();
      ShowAIOptionsWindow();
    }
  });
  SetSideToMove(0);
  RunTurnPass("NewTurn", [] {
    for (int n = 1; n <= NationCount; ++n) {
      if (RailPointsUsed.InBounds(n)) RailPointsUsed(n) = 0;
      if (ScenarioBytes.InBounds(n) && ScenarioBytes(n) > 0) --ScenarioBytes(n);
    }
    if (ScenarioType != 2)
      for (int i = 1; i <= ObjectiveCount; ++i) ++Objectives(i, ObjectiveField::TurnsHeld);
  });
  ++TurnNumber;
  SetSideToMove(1);
  RunTurnPass("NewTurn", [] {
    AdvanceCalendar();
    // A side that people play sees its own start from the moment it is the side to move:
    // what its start shows (the new turn's news, events and questions, the reinforcements
    // that arrive, the alarms of its units) is shown on its own map, panel and labels,
    // not on those of the side before, the computer's or another person's. Its spotting
    // is built again once its reinforcements have arrived, so that their sight counts.
    ShowSideStart();
    WeatherPhase();
    PoliticalNews();
    ProductionPhase();
    PayReparations();
    OccupationUprisings();
    if (PoliticsOn == -1)
      for (int n = 1; n <= NationCount; ++n)
        if (PoliticalAI.InBounds(n) && PoliticalAI(n) > 0) {
          CurNation = static_cast<int16_t>(n);
          DeclareFreeState();
        }
    PoliticalDecay();
  });
  // A factory phase stopped by an error, or a free state declared, may have left
  // another side or nation current.
  SetSideToMove(1);
}

// Every nation of the side receives the units due this turn, the acting nation first.
void ReinforceSide() {
  const int16_t acting = CurNation;
  ArriveReinforcements();
  for (int n = 1; n <= NationCount; ++n) {
    if (n == acting || NationSide(n) != CurSide) continue;
    CurNation = static_cast<int16_t>(n);
    ArriveReinforcements();
  }
  CurNation = acting;
}

bool SuddenVictory() {
  int enemies = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != CurSide && UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::TargetType) != kTargetAir) {
      ++enemies;
      // A unit yet to enter play (waiting for its deployment, or a reinforcement not yet
      // due) counts, but takes no part in the turn.
      if (UnitYetToEnter(u)) continue;
      UnitData(u, UnitField::Moved) = 0;
      UnitData(u, UnitField::Fired) = 0;
    }
  }
  if (enemies > 0) return false;
  for (int i = 1; i <= ObjectiveCount; ++i)
    if (Objectives(i, ObjectiveField::OwnerSide) != CurSide) return false;
  return true;
}

// Steps 1 to 36 of one EndTurn: ends the side to move and prepares the next side.
PassEnd EndTurnPass() {
  // The side ends: a command that waited for one of its clicks ends here and gives back
  // what it charged.
  EndWaitingCommand(WaitingEnd::SideChange);
  AITurnRunning = 0;
  // A game that is over has told its results once; nothing more happens until the
  // command bar returns to the title screen.
  if (GameOver != 0) return PassEnd::GameEnded;
  bool gameEnds = false;
  if (TurnNumber == ScenarioTurns + 1) gameEnds = true;
  if (!gameEnds) {
    FreeSetupMode = 0;
    UndoState = 0;
    ForgetLastMove();
    if (CurSide > 0 && HumanSide(CurSide)) {
      const std::string log = "\\" + std::to_string(CurSide) + " .log";
      if (platform::files::Exists(log)) platform::files::Kill(log);
    }
    UnloadDivisionsWindow();

    for (;;) {
      platform::basic::Randomize();
      if (TurnNumber == 0) {
        // No unit a campaign carried in waits past turn 0, whichever way turn 0 ended.
        if (CampaignMode == -1)
          for (int s = 1; s <= SideCount; ++s) PlaceWaitingUnitsOnDeploymentHexes(s);
        RunTurnPass("ProductionPhase", ProductionPhase);
        TurnNumber = 1;
        PlaceUnitsOfLoadedWindow();
      }
      if (EmailGame != -1 && CurSide > 0 && HumanSide(CurSide)) {
        if (AutoSave == 1) SaveSideAutosave(CurSide);
        RunComputerNationsOnce();
      }
      if (CurSide > 0) RunTurnPass("FinalPhase", FinalPhase);
      if (SideAirTransport.InBounds(CurSide, 21)) SideAirTransport(CurSide, 21) = 0;
      if (SuddenVictory()) {
        gameEnds = true;
        break;
      }
      if (HumanSide(CurSide)) CopySpotLayer(1, 0);
      SetSideToMove(CurSide + 1);
      ShowSideStart();
      if (CurSide == 1 && TurnNumber == 1) ScenarioTurnEvents();
      if (CurSide > SideCount) NewTurn();
      if (TurnNumber > ScenarioTurns) {
        gameEnds = true;
        break;
      }
      FocusMapPicture();
      // The side's turn starts with its acting nation, whatever the new turn's phases
      // or the side's events left acting.
      SetSideToMove(CurSide);
      if (ScenarioType == 0 && CurNation > 0) Prestige(CurNation) = SidePrestige(CurSide);
      if (CurNation == 0) continue;

      int wars = 0;
      for (int n = 1; n <= NationCount; ++n)
        if (NationSide(n) == CurSide)
          for (int m = 1; m <= NationCount; ++m)
            if (AtWar(n, m) == 1) ++wars;
      ShowTheSideItsOwnLabels();
      ReinforceSide();
      Check_Bonus_Prestige();
      if (CurSide > SideCount - NationCount) {
        DiplomacyPhase();
      } else {
        const int16_t acting = CurNation;
        for (int n = 1; n <= NationCount; ++n)
          if (NationSide(n) == CurSide) {
            CurNation = static_cast<int16_t>(n);
            DiplomacyPhase();
          }
        CurNation = acting;
      }
      const bool human = HumanSide(CurSide);
      if (human || wars > 0) UpdateSpotting(1);
      ReleaseCarrierAircraft();
      for (int u = 1; u <= UnitCount; ++u)
        if (UnitData(u, UnitField::Side) == CurSide && !UnitYetToEnter(u)) UnitData(u, UnitField::MovesUsed) = 0;
      if (human) StandingOrderAlarm();
      ValidateUnits();
      if (human || wars > 0) {
        BuildSpottedZOC();
        if (SupplyRule > 1) {
          SupplyPhase();
          // The supply traces block supply in the zones of every enemy, seen or not, and
          // leave those zones behind; the side moves in the zones of the enemies it sees,
          // the ones a window load marks, so that its moves do not depend on whether
          // the person has paged the world since.
          BuildSpottedZOC();
        }
      }
      // The side's phase starts with its acting nation's objective lists, whatever the
      // supply rule (the supply phase has built them under the rules that trace supply;
      // without it the lists would be those of the side before), as a load of the game
      // saved now builds them.
      BuildObjectiveLists();
      BuildOwnAirfieldList();
      BuildAlliedCarrierList();
      CurUnit = 0;
      if (human) ShowSideStartScreen();
      AnnounceSideTurn();
      if (human && AutoSave == 1) SaveSideAutosave(CurSide);
      if (!human) {
        if (RunComputerNationsOnce()) return PassEnd::NextSideAsked;
        if (SideIsComputer(CurSide)) continue;
      }
      CurUnit = 0;
      break;
    }
  }
  if (gameEnds) {
    // The game is over from here on: the next command-bar press returns to the title
    // screen without asking again or showing the results a second time.
    GameOver = -1;
    VictoryStep();
    // A campaign that moved on to its next scenario (at turn 0) goes on playing.
    if (CampaignMode == -1 && TurnNumber == 0) GameOver = 0;
    return PassEnd::GameEnded;
  }
  return PassEnd::SidePrepared;
}

}  // namespace

std::string SideAutoSavePath(int side) {
  const std::string name = SideName.InBounds(side) ? SideName(side) : std::string();
  return "\\sav\\" + platform::files::SafeName(name + "auto.sav");
}

void EndTurn() {
  if (handingToComputer) {
    nextSideAsked = true;
    return;
  }
  ++depth;
  depthPeak = std::max(depthPeak, depth);
  try {
    // Where the last error stopped the loop: one that comes back there, before the side
    // changed, ends the loop, so that it never turns without end.
    int failedTurn = -1, failedSide = -1;
    for (;;) {
      PassEnd end = PassEnd::SidePrepared;
      try {
        end = EndTurnPass();
      } catch (const std::exception& e) {
        // An error in the start of a side: reported, and a computer side's turn ends
        // there as its nations' turns end at an error, the loop going on with the next
        // side; a side that people play is theirs to play from where the error left it.
        ReportComputerTurnError("EndTurn", e.what());
        const bool moved = TurnNumber != failedTurn || CurSide != failedSide;
        failedTurn = TurnNumber;
        failedSide = CurSide;
        if (moved && GameOver == 0 && CurSide >= 1 && CurSide <= SideCount && !HumanSide(CurSide)) continue;
      }
      if (end != PassEnd::NextSideAsked) break;
    }
  } catch (...) {
    --depth;
    throw;
  }
  --depth;
}

int EndTurnDepthPeak() { return depthPeak; }

void EndButton() {
  if (HexChoosingMode == -1 && HexesToChoose > 0) {
    DialogMode = kQuestionHomeObjective;
    ShowQuestionWindow();
    return;
  }
  LastAnswer = 0;
  DialogMode = kQuestionEndTurn;
  ShowQuestionWindow();
  if (LastAnswer == 1) {
    UnitInfoOn = 0;
    HideUnitInformation();
  }
  if (StrategicViewOn == -1) ShowStrategicViewWindow();
  if (LastAnswer != 1) return;
  if (CampaignMode == -1 && TurnNumber == 0) {
    // At a campaign's turn 0 the end of the side is the end of its deployment: its list
    // closes as its own close does (what waits is placed on the side's deployment hexes)
    // and the deployment goes on in the turn's order to the first turn.
    if (DeploymentWaitsForSide()) {
      CloseDeploymentList();
      return;
    }
    if (SideDeployed.InBounds(CurSide) && SideDeployed(CurSide) == 0) {
      FinishDeployment();
      return;
    }
  }
  // The side's turn ends: a command that waited for a click ends before anything of the
  // end is done, and gives back what it charged.
  EndWaitingCommand(WaitingEnd::SideChange);
  StandingOrdersMove();
  if (LastAnswer != 1) return;
  if (EmailGame != -1) {
    EndTurn();
    return;
  }
  if (HumanSide(CurSide)) RunComputerNations();
  LastAnswer = 0;
  ShowSaveWindow();
  if (LastAnswer == 1) GameOver = -1;
}

}  // namespace game
