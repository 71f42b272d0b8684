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

}  // namespace game
