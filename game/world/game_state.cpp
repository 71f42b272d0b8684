/*
 * Holds the selection, scenario, calendar and sector variables that the game's procedures share,
 * with their values at program start.
 */
#include "game/world/game_state.h"

namespace game {

int16_t CurNation = 0;
int16_t CurSide = 0;
int16_t CurUnit = 0;
int16_t TurnNumber = 0;

int16_t ScenarioType = 1;
std::string ScenarioFolder = "\\scenario\\";
std::string ScenarioFile;
std::string DataSetFolder = "default";
// Starts at 1 because ReadEquipmentRecord divides the maximum fuel of air records by it.
int16_t HexScale = 1;
int16_t CampaignMode = 0;
int16_t GameOver = 0;

int16_t GameYear = 0;
uint8_t GameMonth = 0;
uint8_t GameDay = 0;
int16_t StartYear = 0;
int16_t StartYearBase = 0;
uint8_t StartMonth = 0;
uint8_t StartDay = 0;
int16_t ScenarioTurns = 0;
double DaysPerTurn = 0;

int16_t SectorCol = 0;
int16_t SectorRow = 0;
int16_t SectorWidth = 0;
int16_t SectorHeight = 0;
int16_t SectorsAcross = 0;
int16_t SectorsDown = 0;
int16_t SectorColSaved = 0;
int16_t SectorRowSaved = 0;

}  // namespace game
