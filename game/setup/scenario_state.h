#pragma once
// The scenario in play as the settings file, the map and the order of battle leave
// it, and the per-game values that saved games keep with it.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"

namespace game {

// The layout version that saved games are written with.
constexpr int16_t GameVersion = 807;

// Files named by the scenario settings file.
extern std::string MapFileName;
extern std::string StrategicMapFile;
extern std::string OobFile;
// First item of the scenario's description file.
extern std::string ScenarioDescription;
// The campaign file of a campaign game ("Scenario" after loading a single game).
extern std::string CampaignFile;
// The history log chosen for the game ("" none).
extern std::string HistoryLogPath;

// Opening weather of the scenario: 0 clear, 1 overcast, 2 rain, 3 snow.
extern uint8_t CurWeather;
// 0 dry, 1 muddy, 2 frozen.
extern uint8_t GroundCondition;
// 0 desert, 1 moderate, 2 arctic, 3 tropical.
extern uint8_t WeatherZone;
// -1 when diplomacy decides wars and alliances, 0 when the sides do.
extern int16_t PoliticsOn;

// Version of the loaded map file (545 on: the objectives come with the map).
extern int16_t MapVersion;
// Sectors of the world loaded (1 in every map scenario).
extern int16_t SectorCount;
// -1 once an order of battle has been read.
extern int16_t OobLoadedFlag;

// Per-nation counters of the scenario, 0..NationCount.
extern platform::basic::Array<uint8_t> ScenarioBytes;
// Per objective 0..ObjectiveCount: supplied this turn, and the supply rules' marks.
extern platform::basic::Array<uint8_t> ObjectiveSupplied;
extern platform::basic::Array<uint8_t> ObjectiveSupplyFlag;
// (side 0..SideCount, 1..6): nations offered to sides 1 and 2 by the order of battle.
extern platform::basic::Array<uint8_t> SideNationsAvailable;
// (unit 0..UnitCount): the standing order of each unit.
extern platform::basic::Array<uint8_t> UnitOrd;
// Per nation, scenario types 1 and 2: replacement strength points and their experience.
extern platform::basic::Array<int32_t> ReplacementPool;
extern platform::basic::Array<int32_t> ReplacementExp;
// Per nation: two values saved with the game, and a third sized with them.
extern platform::basic::Array<int16_t> NationExtraA;
extern platform::basic::Array<int16_t> NationExtraB;
extern platform::basic::Array<int16_t> NationExtraC;

}  // namespace game
