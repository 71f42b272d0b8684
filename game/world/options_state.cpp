/*
 * Defines the storage of the game options and puts it back to its starting values on request. The
 * variables are plain globals without locking or change notices, so a reset takes effect for
 * readers the next time they look.
 */
#include "game/world/options_state.h"

namespace game {

uint8_t ShowUnspotted = 0;
int16_t SupplyRule = 0;
int16_t PrestigeProduction = 0;
int16_t AutoSave = 0;
uint8_t NavalTransport = 0;
int16_t CombatOverruns = 0;
uint8_t WeatherRules = 0;
int16_t DisbandOption = 0;
int16_t AiWar = 0;
int16_t NavalAirRules = 0;
int16_t NavalSpeedMultiplier = 0;
int16_t FuelPercentage = 0;
int16_t SoundEffects = 0;
float AiSetting = 0.0f;
int16_t NavalEmbarkation = 0;
int16_t AlliedEquipmentPurchase = 0;
int16_t Partisans = 0;
int16_t ReplacementRule = 0;
int16_t CombatSystem = 0;
int16_t NewUnitPlacement = 0;
int16_t RailMovementRule = 0;
int16_t TrainingPenalty = 0;
int16_t CriticalHitNumber = 0;
int16_t LendLease = 0;
int16_t ResearchOption = 0;

int16_t HalfSizeUnits = 0;
int32_t AiExperienceBonus = 0;
uint8_t WeatherRulesAtOpen = 0;

// Repeats the initialisers above one by one. An option added there needs a line here as well, or
// its value from one game would carry over into the next game of the same run.
void ResetOptionsToDefaults() {
  ShowUnspotted = 0;
  SupplyRule = 0;
  PrestigeProduction = 0;
  AutoSave = 0;
  NavalTransport = 0;
  CombatOverruns = 0;
  WeatherRules = 0;
  DisbandOption = 0;
  AiWar = 0;
  NavalAirRules = 0;
  NavalSpeedMultiplier = 0;
  FuelPercentage = 0;
  SoundEffects = 0;
  AiSetting = 0.0f;
  NavalEmbarkation = 0;
  AlliedEquipmentPurchase = 0;
  Partisans = 0;
  ReplacementRule = 0;
  CombatSystem = 0;
  NewUnitPlacement = 0;
  RailMovementRule = 0;
  TrainingPenalty = 0;
  CriticalHitNumber = 0;
  LendLease = 0;
  ResearchOption = 0;
  HalfSizeUnits = 0;
  AiExperienceBonus = 0;
  WeatherRulesAtOpen = 0;
}

}  // namespace game
