#include "game/commands/waiting_command.h"

#include <array>
#include <cstddef>

#include "game/commands/main_window_services.h"
#include "game/commands/move_state.h"
#include "game/commands/map_clicks.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/side_windows.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/opponent.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/click_range.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game {

WaitingCommand CommandWaiting;
DeploymentWait DeploymentWaiting;
std::array<UnitWindowNote, static_cast<std::size_t>(UnitWindow::Count)> UnitWindowNotes;

namespace {

bool UnitRow(int u) {
  return u >= 1 && u <= UnitCount;
}

UnitWindowNote& NoteOf(UnitWindow window) {
  return UnitWindowNotes[static_cast<std::size_t>(window)];
}

// Every menu and window noted for a unit closes and its note goes. The divisions window
// lists the units of the nation that acted when it opened: a pick only drops its unit,
// and the window itself closes, with every other window of the side or the game, when
// the side or the game changes.
void CloseUnitWindows(WaitingEnd why) {
  for (std::size_t k = 0; k < UnitWindowNotes.size(); ++k) {
    if (!UnitWindowNotes[k].open) continue;
    // The deployment list's choice lasts, as the list does, through its unit's own acts
    // (an upgrade) and the side's saves: its note holds only while that unit stays the
    // current one, and a pick of another unit ends it so.
    if (static_cast<UnitWindow>(k) == UnitWindow::DeploymentPick && why != WaitingEnd::SideChange &&
        why != WaitingEnd::GameReplaced)
      continue;
    UnitWindowNotes[k] = UnitWindowNote{};
    switch (static_cast<UnitWindow>(k)) {
      case UnitWindow::ActionMenu: UnloadUnitActionMenu(); break;
      case UnitWindow::HangarDeck: CloseHangarDeck(); break;
      case UnitWindow::WeaponChoice: HideWeaponChoice(); break;
      default: break;
    }
  }
  CloseSideWindows(why);
}

// The flags the rest of the game reads, as the record says.
void ShowCommandInFlags() {
  const WaitingKind k = CommandWaiting.kind;
  EmbarkPending = k == WaitingKind::Embark ? -1 : 0;
  DisembarkPending = k == WaitingKind::Disembark ? -1 : 0;
  PendingUnitAction = k == WaitingKind::RailMove ? -1 : 0;
  NewUnitPending = k == WaitingKind::Purchase ? -1 : 0;
  HexChoosingMode = k == WaitingKind::HexChoice ? -1 : 0;
  TargetHexMode = k == WaitingKind::TargetHex ? -1 : 0;
  DepotPlacementMode = k == WaitingKind::Depot ? 1 : (k == WaitingKind::RailLink ? 2 : 0);
}

void ShowDeploymentInFlag() {
  UnitListMode = DeploymentWaiting.open ? -1 : 0;
}

// The marks a kind's click is judged by, built for its unit before the command starts;
// false for the kinds whose click takes its marks afresh or needs none.
bool KindHasUnitMarks(WaitingKind kind, ClickMap& purpose) {
  switch (kind) {
    case WaitingKind::Embark:
      purpose = ClickMap::Embark;
      return true;
    case WaitingKind::Disembark:
      purpose = ClickMap::Landing;
      return true;
    case WaitingKind::RailMove:
      purpose = ClickMap::RailRange;
      return true;
    default:
      return false;
  }
}

// A dropped purchase gives back what the right click gives back: the prices of its
// type and transport (half for a 5 Point Unit), never more than it charged, to the
// nation that paid; under factory production the funds go back into the factory that
// paid.
void GiveBackPurchase(const WaitingCommand& w) {
  int n = w.chargedNation;
  // In a game of type 0 a side's nations share one purse, held in the funds of the
  // nation that acts now (the others hold stale copies): the refund goes there while
  // a nation of the buyer's side acts.
  if (ScenarioType == 0 && PrestigeProduction != 2 && CurNation > 0 && NationSide.InBounds(n) &&
      NationSide.InBounds(CurNation) && NationSide(CurNation) == NationSide(n) && Prestige.InBounds(CurNation))
    n = CurNation;
  int32_t refund = PendingPurchaseRefund();
  if (refund > w.charged) refund = w.charged;
  if (refund < 0) refund = 0;
  if (Prestige.InBounds(n)) Prestige(n) += refund;
  if (PrestigeProduction == 2) {
    if (AITurnRunning == 0 && UnitRow(PurchasedUnit) && Prestige.InBounds(n))
      UnitData(PurchasedUnit, UnitField::Cost) = static_cast<int16_t>(Prestige(n));
    PurchasedUnit = 0;
  }
}

void GiveBack(const WaitingCommand& w) {
  switch (w.kind) {
    case WaitingKind::Purchase:
      GiveBackPurchase(w);
      break;
    case WaitingKind::TargetHex:
      // The Go To never got its destination: the unit keeps the orders it had.
      if (UnitRow(w.unit) && UnitData(w.unit, UnitField::Orders) == kOrdersGoTo)
        UnitData(w.unit, UnitField::Orders) = w.ordersBefore;
      break;
    default:
      break;
  }
}

// Ends what waits, giving back what it charged, and leaves the map as it is: the
// caller draws what follows (a new command's marks are already on it).
void EndLeavingTheMap() {
  if (CommandWaiting.kind == WaitingKind::None) return;
  const WaitingCommand w = CommandWaiting;
  CommandWaiting = WaitingCommand{};
  ShowCommandInFlags();
  GiveBack(w);
}

// True while a person looks at the game's main window (no computer turn runs).
bool PersonWatches() {
  return AITurnRunning == 0 && MainWindowLoaded();
}

}  // namespace

const WaitingCommand& CurrentWaitingCommand() {
  return CommandWaiting;
}

void StartWaitingCommand(WaitingKind kind, int unit) {
  // What waited before ends; the map keeps the new command's marks, built before it.
  const bool refunded = CommandWaiting.kind == WaitingKind::Purchase;
  EndLeavingTheMap();
  if (refunded && PersonWatches()) uLabel2();
  if (kind == WaitingKind::None) return;
  WaitingCommand w;
  w.kind = kind;
  w.unit = UnitRow(unit) ? unit : 0;
  w.side = CurSide;
  w.nation = w.unit > 0 ? UnitData(w.unit, UnitField::Nation) : CurNation;
  w.turn = TurnNumber;
  if (KindHasUnitMarks(kind, w.marks) && w.unit > 0) {
    NoteClickMap(w.marks, w.unit);
    w.marksNoted = 1;
  }
  if (kind == WaitingKind::HexChoice) w.marks = ClickMap::HexChoice;
  if (kind == WaitingKind::Purchase) {
    w.chargedNation = NewUnit(UnitField::Nation);
    w.nation = w.chargedNation;
    w.charged = PurchasePricePaid;
  }
  if (kind == WaitingKind::TargetHex && w.unit > 0) {
    w.ordersBefore = UnitData(w.unit, UnitField::Orders);
    UnitData(w.unit, UnitField::Orders) = kOrdersGoTo;
  }
  CommandWaiting = w;
  ShowCommandInFlags();
  // The funds line shows what the purchase charged.
  if (kind == WaitingKind::Purchase && PersonWatches()) uLabel2();
}

void EndWaitingCommand(WaitingEnd why) {
  CloseUnitWindows(why);
  if (why == WaitingEnd::SideChange) {
    // What the side's person did to its own view and moves ends with the side, before
    // any computer nation or the next side moves: "View ALL Units" gives the side's own
    // sight back (the spotting map and the units' spotted marks), and the unit it moved
    // last without using its whole allowance is no longer one whose move a later pick
    // or right click closes.
    ResetStrategicDisplay();
    AttackState = 0;
  }
  if (why == WaitingEnd::SideChange || why == WaitingEnd::GameReplaced) {
    if (DeploymentWaiting.open) {
      DeploymentWaiting = DeploymentWait{};
      ShowDeploymentInFlag();
      CloseDeploymentListQuietly();
    }
  }
  if (CommandWaiting.kind == WaitingKind::None) return;
  const WaitingKind kind = CommandWaiting.kind;
  EndLeavingTheMap();
  // Its marks go from the map: none is left lit for a click that would do nothing. A
  // new side or game draws its own map.
  SetMapViewMode(0);
  if (why == WaitingEnd::UnitChange || why == WaitingEnd::Save) {
    if (PersonWatches()) {
      RedrawBuffers();
      if (kind == WaitingKind::Purchase) uLabel2();
    }
  }
}

void FinishWaitingCommand(WaitingKind kind) {
  if (CommandWaiting.kind != kind || kind == WaitingKind::None) return;
  CommandWaiting = WaitingCommand{};
  ShowCommandInFlags();
}

bool WaitingCommandHolds(WaitingKind kind) {
  const WaitingCommand& w = CommandWaiting;
  if (kind == WaitingKind::None || w.kind != kind) return false;
  if (w.side != CurSide || w.turn != TurnNumber) return false;
  if (w.unit > 0) {
    if (!UnitRow(w.unit) || UnitData(w.unit, UnitField::Side) != w.side ||
        UnitData(w.unit, UnitField::Strength) <= 0)
      return false;
  }
  if (kind == WaitingKind::Purchase)
    return CurNation == w.nation && NewUnit(UnitField::Nation) == w.chargedNation;
  if (kind == WaitingKind::HexChoice) return ClickMarksHeld(ClickMap::HexChoice);
  if (kind == WaitingKind::Depot) return ClickMarksHeld(ClickMap::Depot);
  ClickMap purpose;
  if (KindHasUnitMarks(kind, purpose)) return w.marksNoted && ClickMapHolds(purpose, w.unit);
  return true;
}

void GiveBackWaitingPurchase() {
  if (CommandWaiting.kind == WaitingKind::Purchase) EndWaitingCommand(WaitingEnd::UnitChange);
}

void StartDeploymentWait() {
  // The list's marks are on the map already.
  const bool refunded = CommandWaiting.kind == WaitingKind::Purchase;
  EndLeavingTheMap();
  if (refunded && PersonWatches()) uLabel2();
  DeploymentWaiting.open = 1;
  DeploymentWaiting.side = CurSide;
  NoteClickMarks(ClickMap::Deployment);
  ShowDeploymentInFlag();
}

void FinishDeploymentWait() {
  DeploymentWaiting = DeploymentWait{};
  ShowDeploymentInFlag();
}

bool DeploymentWaitsForSide() {
  return DeploymentWaiting.open && DeploymentWaiting.side == CurSide && CurSide > 0;
}

bool DeploymentMarksHold() {
  // The marks cover the whole map (a game loaded with the list open may have none).
  return DeploymentWaitsForSide() && MoveCostMap.IsAllocated() && MoveCostMap.InBounds(0, 0) &&
         MoveCostMap.InBounds(MapMaxCol, MapMaxRow) && ClickMarksHeld(ClickMap::Deployment);
}

void NoteDeploymentMarks() {
  if (DeploymentWaiting.open) NoteClickMarks(ClickMap::Deployment);
}

void ForgetWaitingCommands() {
  CloseUnitWindows(WaitingEnd::GameReplaced);
  CommandWaiting = WaitingCommand{};
  DeploymentWaiting = DeploymentWait{};
  ShowCommandInFlags();
  ShowDeploymentInFlag();
}

namespace {

// The deployment list's choice: a unit of the side to move, a side a person plays, that
// waits for its deployment, in the list open for its side, while no computer turn runs.
bool ChosenUnitMayDeploy(int unit) {
  return PersonsPhase() && UnitWaitsForDeployment(unit) &&
         UnitData(unit, UnitField::Side) == CurSide && DeploymentWaitsForSide();
}

}  // namespace

bool CurrentUnitMayAct() {
  return PersonsPhase() && UnitInPlay(CurUnit) && UnitData(CurUnit, UnitField::Side) == CurSide;
}

bool CurrentUnitMayBeReequipped() {
  return IsUnit(CurUnit) && (CurrentUnitMayAct() || UnitWindowHolds(UnitWindow::DeploymentPick));
}

bool OpenUnitWindow(UnitWindow window, int unit) {
  if (window == UnitWindow::Count) return false;
  UnitWindowNote& note = NoteOf(window);
  note = UnitWindowNote{};
  if (window == UnitWindow::DeploymentPick) {
    if (!ChosenUnitMayDeploy(unit)) return false;
  } else if (!PersonsPhase() || !UnitInPlay(unit) || UnitData(unit, UnitField::Side) != CurSide) {
    return false;
  }
  note.open = 1;
  note.unit = unit;
  note.side = CurSide;
  note.turn = TurnNumber;
  return true;
}

bool UnitWindowHolds(UnitWindow window) {
  if (window == UnitWindow::Count) return false;
  const UnitWindowNote& note = NoteOf(window);
  return note.open && note.unit == CurUnit && note.side == CurSide && note.turn == TurnNumber &&
         (window == UnitWindow::DeploymentPick ? ChosenUnitMayDeploy(CurUnit) : CurrentUnitMayAct());
}

int UnitWindowUnit(UnitWindow window) {
  if (window == UnitWindow::Count) return 0;
  const UnitWindowNote& note = NoteOf(window);
  return note.open ? note.unit : 0;
}

void FinishUnitWindow(UnitWindow window) {
  if (window != UnitWindow::Count) NoteOf(window) = UnitWindowNote{};
}

}  // namespace game
