/*
 * Defines the scalars that the computer's turn shares and clears state in two separate steps, one
 * for single values and one for the tallies.
 */
#include "game/opponent/computer_state.h"

#include "game/opponent/ai_searches.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/turn_internal.h"

namespace game {

int16_t AITurnRunning = 0;
int16_t AIPhaseCode = 0;
int16_t PurchaseMode = 0;
int16_t BuyEngineer = 0;
int16_t UpgradePricing = 0;

int16_t AIPosture = 0;
int16_t AirThreat = 0;
int32_t FuelShortfall = 0;
int16_t AIBuyClass = -1;
int16_t PlannedBuyEntry = 0;
int16_t TransportChoice = 0;
int16_t GuardUnitsPrice = 0;
int16_t SideAIPhasesDone = 0;

// Each value set for a variable defined above repeats its initializer, so a changed default must
// be changed in both places.
void ResetComputerOpponentState() {
  AITurnRunning = 0;
  AIPhaseCode = 0;
  PurchaseMode = 0;
  BuyEngineer = 0;
  UpgradePricing = 0;
  AIPosture = 0;
  AirThreat = 0;
  FuelShortfall = 0;
  AIBuyClass = -1;
  PlannedBuyEntry = 0;
  TransportChoice = 0;
  GuardUnitsPrice = 0;
  SideAIPhasesDone = 0;
  // These last two are defined elsewhere, so their starting values must be kept in step with those
  // definitions.
  MoveBlockingUnit = 0;
  AIStance = kStanceNormal;
}

void ForgetComputerTallies() {
  turn::Figures = {};
  AIClassTotals.Erase();
  AIClassTotals2.Erase();
  AIClassTotals3.Erase();
  SectorAssets.Erase();
}

}  // namespace game
