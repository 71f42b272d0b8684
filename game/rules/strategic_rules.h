#pragma once
// What the rest of the game uses of the strategic turn rules.

#include <cstdint>
#include <string_view>

namespace game {

// The supply unit that FindSupplySource found last.
extern int16_t SupplySourceUnit;
// The two parties of the alliance or peace offer being asked about (nations, or the
// receiving side of a military alliance offer).
extern int16_t PeaceNation1;
extern int16_t PeaceNation2;

// Finds the unit that supplies the given unit; also kept in SupplySourceUnit. 0 none.
int FindSupplySource(int unit, int& source);
// True when the source may give the unit fuel and ammunition: the unit itself, or a unit
// of the unit's side with strength that stands in play or rides a ship in play as its
// carried supply unit. A unit waiting for its deployment, a dead one or another side's
// serves nobody.
bool SupplySourceServes(int source, int unit);
// The supply bases near a hex, by kind: 0 kind := the AirfieldTable row of the nearest
// airfield of the own-airfield list (0 none); 1 the nearest usable, unbombed airfield of
// CurNation; 2 the allied airfield within CurUnit's fuel that the fewest enemy aircraft
// can reach. Kinds 1 and 2 give 65535 when none, else move col and row to it. For a
// CurUnit of class 8 or 9, carrier := an allied carrier nearer than the airfield's
// distance (kind 2: than the fuel), else it keeps its value.
void NearestSupplyHexDistance(int& col, int& row, int& kind, int& carrier);
// Decides the supply state of CurUnit under SupplyRule; result 1 when a source exists.
void CheckUnitSupply(int16_t& result);
// The weather phase: fills WeatherMap for the current month, or empties it.
void WeatherPhase();

// Nation a declares war on nation b, with all its consequences.
void DeclareWar(int& a, int& b);
// True while a running truce binds nation a against b or against a nation of b's side,
// all of whom a declaration on b would bring a to war with. A declaration that the game
// makes by itself (the computer's politics, a computer move, an automatic pass) is not
// made then; only a person's own act for a may break a truce.
bool TruceBarsWar(int a, int b);
// The diplomacy phase of CurNation.
void DiplomacyPhase();
// Shows the Politics and Diplomacy window modally (key F11 of the map window).
void ShowPoliticsWindow();
// The free-state event for CurNation.
void DeclareFreeState();
// The production phase of all nations (turn 0 and every new turn).
void ProductionPhase();
// The reparations and the occupation uprisings of the new turn.
void PayReparations();
void OccupationUprisings();
// The scenario's scripted events of the current turn.
void ScenarioTurnEvents();
// Brings onto the map the units of CurNation whose entry turn is TurnNumber.
void ArriveReinforcements();
// The straight step in the grid (not a hex direction) that a walk of arriving units
// keeps from one unit to the next; None before the first step.
enum class ArrivalWalk { None, East, South, West, North };
// The arrival hex of a unit due at (col, row), past the hexes that do not take it
// (held by an enemy, a stack holding a nation it is not allied with, a stack without
// room for it) and, once it walks, past those of a terrain its move table refuses:
// along the map border, or to the nearest free hex of the same kind (inland water or
// not) when the walk finds no direction or goes round the border. False when no hex
// of the map takes it.
bool ArrivalHex(int& col, int& row, int unit, ArrivalWalk& dir);
// The supply phase of the side to move.
void SupplyPhase();
// The end-of-turn upkeep of CurUnit (out-of-supply losses, improvements, fuel).
void EndTurnUnitUpkeep();
// Gives the hex back the road links of HexMoveData layers 1 to 6 (as the map file
// defines them once LoadWorldDirData has reloaded them) on every side that has none
// now; count receives the number of sides restored. Only the hex's own sides change.
void CountFlaggedNeighbours(int16_t col, int16_t row, int16_t& count);
// Appends one line (in double quotes) to the history log named by HistoryLogPath
// ("\history\<name>.log"); nothing when the game keeps no log. A missing history
// folder or a log that cannot be written is reported once.
void AppendHistoryLog(std::string_view text);
// The unit takes the hex it stands on: ownership of the hex and of its objective (with
// political status and the history log), war on a neutral owner (a computer nation
// declares it, a person is asked), the airfield and the world map. A running truce
// with the owner stops it.
void CaptureObjectiveHex(int16_t unit);
// Asks the player of unit u, which stands on land of nation t (neither allied nor at
// war), to declare war on t; on no the unit is interned (eliminated).
void NeutralTerritory(int16_t& u, int16_t& t);

}  // namespace game
