#pragma once
// The game options: the 25 values of the options file, in file order, and the two
// values that only the Game Options dialog and saved games keep. Every game
// subsystem reads them directly.

#include <cstdint>

namespace game {

extern uint8_t ShowUnspotted;            // 1: every unit visible
extern int16_t SupplyRule;               // 0 none, 1 standard, 2 city hexes, 3 advanced, 4
extern int16_t PrestigeProduction;       // 0 prestige, 1 production, 2 factories
extern int16_t AutoSave;
extern uint8_t NavalTransport;           // 0 standard, 1 stay on map
extern int16_t CombatOverruns;
extern uint8_t WeatherRules;             // 0 none, 1 hex weather, 2 campaign weather
extern int16_t DisbandOption;            // 1 recover full, 2 half with delay
extern int16_t AiWar;
extern int16_t NavalAirRules;            // 0 standard, 1 optional
extern int16_t NavalSpeedMultiplier;
extern int16_t FuelPercentage;
extern int16_t SoundEffects;             // 1 on
extern float AiSetting;                  // computer nations' bonus factor
extern int16_t NavalEmbarkation;         // the "Simple AI" switch
extern int16_t AlliedEquipmentPurchase;  // 0 none, 1 limited, 2 full
extern int16_t Partisans;
extern int16_t ReplacementRule;
extern int16_t CombatSystem;             // 0 standard, 1 optional, 2 stack combat
extern int16_t NewUnitPlacement;
extern int16_t RailMovementRule;
extern int16_t TrainingPenalty;
extern int16_t CriticalHitNumber;
extern int16_t LendLease;
extern int16_t ResearchOption;

extern int16_t HalfSizeUnits;
extern int32_t AiExperienceBonus;

// WeatherRules as it was when the Game Options dialog opened.
extern uint8_t WeatherRulesAtOpen;

// Every option back to its value before any options file was read: a new game in the
// same run starts from there.
void ResetOptionsToDefaults();

}  // namespace game
