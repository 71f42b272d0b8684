#pragma once
// The command that waits for its map click, held in one record: what waits (its
// kind), for which unit, side, nation and turn, what it has charged and to whom, and
// the marks its own rule built for it (noted in the click map when they were built).
// The deployment list, which waits for many clicks while it is open, is held beside it
// in the same record. The flags the rest of the game reads (EmbarkPending,
// DisembarkPending, PendingUnitAction, NewUnitPending, UnitListMode, HexChoosingMode,
// TargetHexMode, DepotPlacementMode) are set and cleared here only, from the record,
// so that they never say something else than the record.
//
// A click completes only what the record holds, for the record's unit, side and turn,
// on a hex its marks hold. Every act that changes the current unit, the side to move or
// the game ends the waiting command first, through EndWaitingCommand, which gives back
// what the command charged.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/world/click_range.h"

namespace game {

enum class WaitingKind {
  None,
  Embark,     // a boarding waits for the hex or transport to board (EmbarkPending)
  Disembark,  // an unloading waits for the hex to land on (DisembarkPending)
  RailMove,   // a rail move or rail boarding waits for its hex (PendingUnitAction)
  Purchase,   // a bought unit waits for its placement (NewUnitPending)
  HexChoice,  // a choice of ceded territory (HexChoosingMode)
  TargetHex,  // a Go To waits for its destination (TargetHexMode)
  Depot,      // a supply depot waits for its hex (DepotPlacementMode 1)
  RailLink,   // a rail link waits for its direction (DepotPlacementMode 2)
};

// Why a waiting command ends before its click.
enum class WaitingEnd {
  UnitChange,    // another unit is picked or the current one acts otherwise
  SideChange,    // the side's turn ends, or a computer turn begins
  Save,          // the game is saved
  GameReplaced,  // another game is loaded or started
};

struct WaitingCommand {
  WaitingKind kind = WaitingKind::None;
  int unit = 0;    // the unit the command was given for; 0 for none
  int side = 0;    // the side to move when it was given
  int nation = 0;  // the unit's nation, or the buying nation of a purchase
  int turn = 0;
  int marksNoted = 0;  // 1 when its marks were built and noted for it
  ClickMap marks = ClickMap::MoveRange;
  int32_t charged = 0;    // what a purchase charged...
  int chargedNation = 0;  // ...and to whom
  int ordersBefore = 0;   // the unit's orders before a Go To made them 12
};

// The command that waits now, as the game holds it (read it through
// CurrentWaitingCommand; only this module writes it).
extern WaitingCommand CommandWaiting;

// The deployment list's part of the record: open (1) for a side, on marks noted for it.
struct DeploymentWait {
  int open = 0;
  int side = 0;
};
extern DeploymentWait DeploymentWaiting;

// The command that waits now (kind None when nothing waits).
const WaitingCommand& CurrentWaitingCommand();

// Starts a waiting command for the unit (0 for none) and the side to move, after its
// marks are built: a command that waited before is ended first and gives back what it
// charged. A boarding, an unloading and a rail move note MoveCostMap as the marks built
// for the unit; a purchase records its price and the buying nation; a Go To records
// the orders it replaces and sets the Go To.
void StartWaitingCommand(WaitingKind kind, int unit);

// Ends the waiting command without its click and gives back what it charged: a
// purchase's price to the nation that paid it (as a right click does), a Go To's
// orders. The deployment list is closed only when the side or the game changes: it
// waits through the picks and saves of its side.
void EndWaitingCommand(WaitingEnd why);

// The command of that kind is done (its click completed it, or its owner ended it):
// the record is cleared without giving anything back. Nothing happens when another
// kind waits.
void FinishWaitingCommand(WaitingKind kind);

// True when a command of that kind waits for the side to move, in the turn it was
// given, for a unit that is still the side's and alive, and its marks (when it has
// any) still hold as they were built for it.
bool WaitingCommandHolds(WaitingKind kind);

// A purchase that waits for its placement, if any, is dropped and refunded.
void GiveBackWaitingPurchase();

// The deployment list: opened for the side to move on the marks MoveCostMap now holds
// (noted for it), closed by the list's own unload, and closed without its closing steps
// when the side or the game changes.
void StartDeploymentWait();
void FinishDeploymentWait();
// True while the deployment list is open for the side to move.
bool DeploymentWaitsForSide();
// True while its marks still hold as they were built.
bool DeploymentMarksHold();
// Notes MoveCostMap as the deployment's marks, built again by its rule.
void NoteDeploymentMarks();

// Forgets every waiting command and the deployment list, giving nothing back: for a
// table of units that is thrown away.
void ForgetWaitingCommands();

// The menus and windows that act for one unit are commands of that unit as a waiting
// command is: each is noted for the unit, side and turn it opened for, its commands act
// only while that note holds, and the same ends (another unit picked or the current one
// acting otherwise, the side's turn ending, a save, another game) close it.
enum class UnitWindow {
  ActionMenu,     // the unit menu: engineers, a level bomber's mission, a submarine's mines
  HangarDeck,     // the hangar deck of a carrier
  WeaponChoice,   // the bombs or torpedoes labels of the unit panel
  DivisionsPick,  // the unit picked in the divisions window (the window stays open)
  DeploymentPick, // the waiting unit chosen in the deployment list (the list stays open)
  Count
};

// The note of a menu or window that acts for one unit: open (1), and the unit, side and
// turn it was opened for. One note per window, as the game holds them.
struct UnitWindowNote {
  int open = 0;
  int unit = 0;
  int side = 0;
  int turn = 0;
};
extern std::array<UnitWindowNote, static_cast<std::size_t>(UnitWindow::Count)> UnitWindowNotes;

// Notes the window as opened for the unit, the side to move and the turn. A unit not in
// play, or not of the side to move, or a computer turn, opens nothing: false, and the
// caller does not show the window. The deployment list's choice is noted instead for a
// unit that waits for its deployment, while the list is open for the unit's side.
bool OpenUnitWindow(UnitWindow window, int unit);
// True while the window's note holds: the unit it opened for is the current unit, still
// in play and of the side to move, in the turn it opened, and no computer turn runs. The
// deployment list's choice holds while its unit is current and still waits for its
// deployment, with the list open for the side to move.
bool UnitWindowHolds(UnitWindow window);
// The unit the window was opened for, 0 when none is noted.
int UnitWindowUnit(UnitWindow window);
// The window closed by its own act or button: its note goes, nothing else is closed.
void FinishUnitWindow(UnitWindow window);
// True when the current unit may take a person's act: it is in play, of the side to
// move, and it is a person's phase (a person plays that side, no computer turn runs and
// the game is not over). Every act of a person on a unit (a key, a button of the command
// bar, a menu, a list row) asks this one question.
bool CurrentUnitMayAct();
// True when the current unit may be re-equipped by a person: one that may act, or the
// unit chosen in the deployment list open for its side, in a person's phase.
bool CurrentUnitMayBeReequipped();

}  // namespace game
