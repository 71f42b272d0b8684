/*
 * Defines the scenario's shared globals once for the whole program, with the values they hold
 * before anything is loaded. The arrays get no bounds here and must be sized before they are
 * indexed; the scalar defaults mean clear, dry, moderate weather and one sector.
 */
#include "game/setup/scenario_state.h"

namespace game {

std::string MapFileName;
std::string StrategicMapFile;
std::string OobFile;
std::string ScenarioDescription;
std::string CampaignFile;
std::string HistoryLogPath;

uint8_t CurWeather = 0;
uint8_t GroundCondition = 0;
uint8_t WeatherZone = 1;
int16_t PoliticsOn = 0;

int16_t MapVersion = 0;
int16_t SectorCount = 1;
int16_t OobLoadedFlag = 0;

platform::basic::Array<uint8_t> ScenarioBytes;
platform::basic::Array<uint8_t> ObjectiveSupplied;
platform::basic::Array<uint8_t> ObjectiveSupplyFlag;
platform::basic::Array<uint8_t> SideNationsAvailable;
platform::basic::Array<uint8_t> UnitOrd;
platform::basic::Array<int32_t> ReplacementPool;
platform::basic::Array<int32_t> ReplacementExp;
platform::basic::Array<int16_t> NationExtraA;
platform::basic::Array<int16_t> NationExtraB;
platform::basic::Array<int16_t> NationExtraC;

}  // namespace game
