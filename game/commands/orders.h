#pragma once
// The main window's unit orders: selecting a unit, moving it and undoing the move,
// mounting and embarking, the air layer, spotting around a unit, strategic bombing and
// the placement of new units.

#include <cstdint>
#include <string>

namespace game {

// Not 0 once the last move can no longer be undone (a new sighting, an attack, a
// carrier landing, a move of the computer's decision chain); the start of a move
// clears it.
extern int16_t UndoBlocked;
// The unit whose last move the undo command puts back.
extern int16_t UndoState;
// The game's debug level: 0 off, 13 debug mode, 11 the hover debug tables.
extern int16_t DebugLevel;
// 1 while the D key places a supply depot.
extern int16_t DepotPlacementMode;
// -1 while kamikaze mode is on (a key command toggles it), else 0.
extern int16_t KamikazeMode;

// Selection. Picking_Unit_Up picks the top unit of the stack of (ActionHexCol,
// ActionHexRow) chosen by AirLayerOn, where the person clicked it (PickUnit, the view
// as it stands); PickUpStuff prepares CurUnit:
// funds, supply under rule 4, the move range overlay, the undo snapshot, the panels,
// the unit menus, the combine hint and the weapon choice.
// A selection that builds no range (the unit has moved) takes the range an earlier
// selection left off the map. RebuildMoveRange builds CurUnit's range again as the
// selection does, without the selection's other steps, and shows it.
void Picking_Unit_Up();
void PickUpStuff();
void RebuildMoveRange();

// How a person's pick shows its unit: Centred brings the view to it as every pick from a
// list or a key does (ShowPickedUnit: a carried unit at its carrier's hex, one outside a
// world's loaded window by loading the window that holds it); InView leaves the view as
// it stands, for a unit picked where the person sees it (the map, the stack panel) or
// already shown by its window.
enum class PickShown { Centred, InView };
// A person's pick of unit u, the one way every pick goes: a command that waited ends,
// the unit is shown, made current on its layer, taken up (PickUpStuff; a unit that has
// moved shows its stack, passengers and readouts on the plain map) and the command bar
// decided for it (ButtonStatus), the unit panel's lines rewritten when the pick changed
// the acting nation. Only a person in their phase picks: outside it a centred pick only
// moves the view (the world's window stays).
void PickUnit(int u, PickShown shown = PickShown::Centred);

// Moves CurUnit to (ActionHexCol, ActionHexRow) hex by hex, or completes a pending
// unloading there. UndoMove gives back the last move of the selected unit, else of
// UndoState, and leaves that unit selected: the whole game as it stood before the move
// (every unit, the stacks, the funds, reserves and pools, the objectives and owners,
// the rail points and the side's sight); it does nothing, and the selection stays,
// unless the move is offered (UndoOfferedFor).
void Putting_Unit_Down();
void UndoMove();
// True when UndoMove would give back the last move of the unit exactly: it was that
// unit's, no step since blocked it (UndoBlocked), and nothing in the game has changed
// since the move but what looking at units writes (a selection's supply state, the
// cycling keys' "done" mark).
bool UndoOfferedFor(int unit);
// UndoOfferedFor(UndoState).
bool UndoOffered();
// Forgets the move that the undo would put back (a new turn).
void ForgetLastMove();
// A step that the undo cannot give back (a landing, a launch from a hangar): the last
// move is forgotten and UndoBlocked set.
void BlockUndo();
// Clears UndoBlocked as a new selection or move starts; a move it blocked is forgotten,
// so that nothing clicked afterwards makes it undoable again.
void ClearUndoBlock();
// The next move order of the unit runs with stand-in fields (the rail move rides as a
// train): the undo gives back the unit's fields as they are now, and the caller takes
// the state the move left by SealLastMove once its own fields are back.
void MoveWithStandIns(int unit);
void SealLastMove();

// Mounts or dismounts the unit's organic transport (exchanging fields 31 to 60 with its
// UnitTransport row); a ground transport of move mode 9 unloads its passenger instead.
void MountDismount(int16_t& unit);
// Prepares a boarding or an unloading of CurUnit: marks the hexes that the next map
// click may choose.
void EmbarkDisembark();
// Swaps the stack drawn on top and picked by clicks: surface or air.
void AirGroundMode();

// Spotting around a unit: its own hex and the rings of its recon range.
void UnitRecon(int layer, int unit);

// The raid of the bomber CurUnit on its hex (mode 0), or its estimate (mode 10): unit
// receives the expected bomber losses and estimate the expected damage.
void StrategicBombing(int16_t& mode, int16_t& unit, int16_t& estimate);
// The bombs of CurUnit on its hex, its strength less the suppressions, with the
// bombing modifier.
void DropBombs(float& suppressions, int modifier);

// Places the unit described by NewUnit, NewTransport and NewUnitName on the hex: the
// first unit row whose strength is below 1 is reused, else a row is appended. The new
// unit becomes CurUnit.
void PutNewUnitDown(int col, int row);
// True when the unit described by NewUnit may stand on the hex: a hex of the map (in a
// world game, of the world: MapHexInPlay) whose terrain its own move table takes under
// the hex's ground condition now.
bool NewUnitMayStandOn(int col, int row);
// The same terrain test for a unit of the table (a deployed unit) and for a move mode.
bool UnitMayBePlacedOn(int unit, int col, int row);
bool MoveModeMayBePlacedOn(int mode, int col, int row);
// Places a bought unit, a person's or the computer's, through PutNewUnitDown: only on a
// hex its own move table takes (NewUnitMayStandOn); false, nothing placed, elsewhere.
// The new unit is noted as bought this turn at the price its purchase charged.
bool PlaceBoughtUnit(int col, int row);
// Marks in MoveCostMap (1 usable, 65535 not) the hexes where the unit of NewUnit (or a
// supply depot) may be placed, and shows them in the overlay for a human side.
// MarkNewUnitPlacementHexes only marks them.
void NewUnitPlacementHexes();
// Starts the placement of a supply depot for the side to move: its marks (the nation's
// own territory where a supply column may stand) are built, shown and noted for it, and
// its click places only on them.
void StartDepotPlacement();
// True where a supply depot of the nation to move may stand: a hex the supply column's
// move table takes, whose stack is empty or topped by a supply column and holds only
// units of that nation or its allies. The depot marks and the depot click both ask it.
bool DepotMayStandOn(int col, int row);
void MarkNewUnitPlacementHexes();

// Panels of the main window.
// Refuels and rearms CurUnit from its owner's reserves; mode 1 is the refit call.
void SupplyUnit(int mode);
// Under the depot rule: looks for the supply unit that serves the unit where it stands
// (FindSupplySource) and remembers the answer for the unit, its hex, the turn and the
// side; the supply unit found, 0 when none.
int SearchDepotFor(int unit);
// The last depot search made: the unit, where it stood, the turn and the side to move
// then, and the supply unit found (0 when none). The resupply button and order judge by
// it.
struct DepotSearch {
  int unit = 0, col = -1, row = -1, turn = -1, side = -1, source = 0;
};
extern DepotSearch LastDepotSearch;
// Under the depot rule: why the resupply of the unit would give it nothing, judged by
// the last depot search made for it where it stands this turn; empty when it would
// receive fuel or ammunition. The command bar lights its resupply button by it and the
// resupply order refuses by it.
std::string DepotSupplyRefusal(int unit);
// Why a person's resupply order would give the unit nothing now: the unit is not the
// selected one of the side to move, may no longer take supply this turn, is out of
// supply, is an aircraft with no airfield or carrier at hand, or the supply rule in force
// gives it nothing (the depot rule's answer under it); empty when it would receive fuel
// or ammunition. The command bar lights its resupply button by it, so a press never
// marks a unit moved and fired for nothing.
std::string SupplyOrderRefusal(int unit);
// True while the unit may still take supply and replacements this turn: under standard
// replacements before it moves or fires; under incremental ones while it has moves left
// and has not fought.
bool MayTakeSupplyThisTurn(int unit);
// The distance from an aircraft that has not moved or fired to its nearest own airfield
// (0 on a carrier of its own in port, 255 for an airfield within a hex bombed beyond
// use; withinAHex tells an airfield within a hex, bombed or not); 0 for any other unit.
int AircraftBaseDistance(int unit, bool& withinAHex);
// Shows the units of the hex in the stack panel.
void Show_Stack(int col, int row);
// The short status lines of the unit in the unit panel.
void uLabelBrief(int unit);
// The replacement points CurUnit may receive (kind 1 ordinary, 2 elite) and their cost.
void MaxReplacementsAllowed(int& points, int kind, int& cost);

}  // namespace game
