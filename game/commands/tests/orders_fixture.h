#pragma once
// A small drawn map with movers for the order tests, and the globals the orders read
// set to a known state.

#include "game/commands/order_display.h"
#include "game/world/platform_services.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/setup/scenario_state.h"
#include "game/world/click_range.h"
#include "game/world/spotting.h"
#include "game/world/tests/movement_fixture.h"

namespace game::testing {

// Resets the globals of the orders and the options they read.
inline void ResetOrders() {
  UndoBlocked = 0;
  UndoState = 0;
  UndoSnapshotUnit = 0;
  ForgetLastMove();
  ForgetClickMap();
  ForgetWaitingCommands();
  SpotStamp = 0;
  AITurnRunning = 0;
  GameOver = 0;  // a game over takes no person's acts; an earlier case may have ended one
  AIPhaseCode = 0;
  FreeSetupMode = 0;
  DebugLevel = 0;
  NavalAirRules = 0;
  NavalTransport = 0;
  RailMovementRule = 0;
  SupplyRule = 0;
  PrestigeProduction = 0;
  ReplacementRule = 0;
  TrainingPenalty = 0;
  NewUnitPlacement = 0;
  WeatherRules = 0;
  PoliticsOn = 0;  // a case that plays the diplomacy turns it on itself
  AutoSave = 0;
  AiExperienceBonus = 0;
  CurWeather = 0;
  ScenarioType = 1;
  TurnNumber = 1;
  LastAnswer = 0;
  DialogMode = 0;
  ScrollCol = ScrollRow = 0;
  ViewCols = 20;
  ViewRows = 20;
  SetMapViewMode(0);
  ResetCommandBar();
}

// A drawn map with the order globals reset; nations 1, 2 side 1, 3 side 2, 4 neutral.
inline void OrdersMap(const std::vector<std::string>& rows) {
  MakeDrawnMap(rows);
  ResetOrders();
  SideIsAI.Redim(basic::Dim(0, SideCount));
  NationAI.Redim(basic::Dim(0, NationCount));
  RailPointsUsed.Redim(basic::Dim(0, NationCount));
  CurSide = 1;  // side 1 moves, played by a person: a pick is a person's, in their phase
}

}  // namespace game::testing
