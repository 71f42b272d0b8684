#pragma once
// The current selection, the scenario in play and the calendar of the game. Most game
// procedures act on CurNation, CurSide and CurUnit; the turn and computer-opponent
// loops use them as their loop variables.

#include <cstdint>
#include <string>

namespace game {

// Current selection.
extern int16_t CurNation;
extern int16_t CurSide;
extern int16_t CurUnit;
extern int16_t TurnNumber;

// Scenario in play. ScenarioType: 0 converted older rules, 1 normal, 2 world of sectors.
extern int16_t ScenarioType;
extern std::string ScenarioFolder;   // "\scenario\" or "\scenario\kwlq\"
extern std::string ScenarioFile;     // the .scn file name
extern std::string DataSetFolder;    // equipment-set folder, "default" by default
extern int16_t HexScale;             // hexes per scale unit; never 0 (1 until a scenario sets it)
extern int16_t CampaignMode;         // -1 in a campaign game
extern int16_t GameOver;             // -1 once the last turn is over

// Calendar: the current date, the start date and the length of the scenario.
extern int16_t GameYear;
extern uint8_t GameMonth;
extern uint8_t GameDay;
extern int16_t StartYear;            // the last year that the scenario reaches
extern int16_t StartYearBase;        // the year the scenario starts in
extern uint8_t StartMonth;
extern uint8_t StartDay;
extern int16_t ScenarioTurns;
extern double DaysPerTurn;

// World of sectors: the loaded window's top-left sector and the sector size.
extern int16_t SectorCol;
extern int16_t SectorRow;
extern int16_t SectorWidth;
extern int16_t SectorHeight;
extern int16_t SectorsAcross;
extern int16_t SectorsDown;
extern int16_t SectorColSaved;
extern int16_t SectorRowSaved;

}  // namespace game
