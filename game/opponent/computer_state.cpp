#include "game/opponent/computer_state.h"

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

}  // namespace game
