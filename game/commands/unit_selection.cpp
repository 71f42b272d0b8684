// Selecting a unit: the unit becomes CurUnit, its supply state and funds are settled,
// its move range is shown in the overlay, the undo snapshot is taken and its menus,
// combine hint and weapon choice are offered. A person's pick (PickUnit) shows the
// unit, takes it up this way and decides the command bar for it.

#include <algorithm>

#include "game/commands/main_window_services.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/stopwatch.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_menu.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/screens/force_tables.h"
#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/view/world_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/click_range.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/move_range.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"

namespace game {

void Picking_Unit_Up() {
  UndoState = CurUnit;
  const int u = FirstUnitInStack(AirLayerOn == 0 ? 0 : 1, ActionHexCol, ActionHexRow);
  if (IsUnit(u)) {
    PickUnit(u, PickShown::InView);
    return;
  }
  CurUnit = 0;
  PickUpStuff();
}

void PickUnit(int u, PickShown shown) {
  if (!IsUnit(u)) return;
  int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (!PersonsPhase()) {
    if (shown == PickShown::Centred) ShowPickedUnit(u, col, row);
    return;
  }
  EndWaitingCommand(WaitingEnd::UnitChange);
  const int nation = CurNation;
  CurUnit = static_cast<int16_t>(u);
  AirLayerOn = static_cast<int16_t>(UnitData(u, UnitField::StackLayer) != 0 ? -1 : 0);
  if (shown == PickShown::Centred) {
    // A load of the window that holds the unit may pick the current unit up again: the
    // unit is made current after it.
    ShowPickedUnit(u, col, row);
    CurUnit = static_cast<int16_t>(u);
  }
  PickUpStuff();
  if (UnitData(u, UnitField::Moved) != 0) {
    // A unit that has moved is taken up without a range: the map shows its plain view.
    Show_Stack(col, row);
    Show_Passengers(u);
    ViewMode = 0;
    SetMapViewMode(0);
    RedrawBuffers();
  }
  uLabel4(u);
  if (CurNation != nation) uLabel2();
  ButtonStatus();
}

namespace {

// Under supply rule 4: the unit's supply source, its supply state and the reserves of
// its nation as the source holds them.
void SettleRuleFourSupply(int u) {
  const int nation = UnitData(u, UnitField::Nation);
  const int source = SearchDepotFor(u);
  if (UnitHexInPlay(source)) {
    // The source is shown in passing: the view then goes back to where it stood, so
    // that a pick leaves its unit in view under this rule as under every other.
    const ViewPlace view = TheViewsPlace();
    ShowActionHex(UnitData(source, UnitField::Col), UnitData(source, UnitField::Row));
    ReturnViewTo(view);
  }
  if (UnitData(u, UnitField::Fired) == 0) {
    const bool needs = UnitData(u, UnitField::Fuel) < UnitData(u, UnitField::MaxFuel) ||
                       UnitData(u, UnitField::Fuel) < UnitTransport(u, TransportField::MaxFuel) ||
                       UnitData(u, UnitField::Ammo) < UnitData(u, UnitField::MaxAmmo) ||
                       UnitData(u, UnitField::Ammo) < UnitTransport(u, TransportField::MaxAmmo) ||
                       UnitData(u, UnitField::Strength) < UnitData(u, UnitField::MaxStrength) ||
                       UnitData(u, UnitField::SupplyState) < 1;
    if (needs) {
      int16_t result = 0;
      CheckUnitSupply(result);
    } else {
      UnitData(u, UnitField::SupplyState) = 1;
    }
    if (SupplySourceServes(SupplySourceUnit, u) && FuelReserve.InBounds(nation)) {
      FuelReserve(nation) = UnitData(SupplySourceUnit, UnitField::Fuel);
      AmmoReserve(nation) = UnitData(SupplySourceUnit, UnitField::Ammo);
    }
  } else {
    UnitData(u, UnitField::SupplyState) = -1;
  }
  if (PrestigeProduction == 2 && TurnNumber > 1 && UnitData(u, UnitField::Class) == kClassFactory && Prestige.InBounds(nation))
    Prestige(nation) = UnitData(u, UnitField::Cost);
}

// The move range of the unit drawn over the visible part of the map.
void ShowMoveRange(int u) {
  AirLayerOn = UnitData(u, UnitField::StackLayer) == kLayerAir ? -1 : 0;
  if (SupplyRule == 4) SettleRuleFourSupply(u);
  SetMapViewMode(-1);
  BuildMoveRange(0);
  MoveCostMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) = 1;
  NoteClickMap(ClickMap::MoveRange, u);
  DrawIntoOverlayBuffer();
  for (int c = std::max(0, ScrollCol - 1); c <= std::min<int>(MapMaxCol, ScrollCol + ViewCols + 1); ++c)
    for (int r = std::max(0, ScrollRow - 1); r <= std::min<int>(MapMaxRow, ScrollRow + ViewRows + 1); ++r)
      PrintReachableHex(c, r);
  HaltTimer();
  ShowOverlayOnMapPicture();
}

// The unit action menu of an unmoved, unfired unit, by class.
void OfferUnitMenu(int u) {
  DialogMode = kMenuEngineer;
  switch (UnitData(u, UnitField::Class)) {
    case kClassInfantry: {
      const bool transportFree = UnitData(u, UnitField::OrganicTransport) == 0 ||
                                 (UnitData(u, UnitField::Mounted) == 0 && UnitData(u, UnitField::OrganicTransport) > 0);
      if (transportFree && UnitData(u, UnitField::EngineerValue) > 0 && UnitData(u, UnitField::MaxStrength) > 1)
        ShowUnitMenuFor(u);
      break;
    }
    case kClassLevelBomber:
      DialogMode = kMenuAltitude;
      ShowUnitMenuFor(u);
      break;
    case kClassSubmarine:
      if (UnitData(u, UnitField::Ammo) != UnitData(u, UnitField::MaxAmmo)) break;
      if (UnitData(u, UnitField::MoveRate) == 0) {
        UnitData(u, UnitField::MaxStrength) = 1;
        KeepStrengthWithinMaximum(u);
      }
      if (UnitData(u, UnitField::MaxStrength) > 1) {
        DialogMode = kMenuMines;
        ShowUnitMenuFor(u);
      }
      break;
    default:
      break;
  }
}

// Battalions (maximum strength 5) of the same class, nation and transport in the
// stack may be combined with the C key; the last one in the stack is the partner.
void OfferCombineHint(int u) {
  if (UnitData(u, UnitField::MaxStrength) != 5) return;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  WalkStack(FirstUnitInStack(0, col, row), [&](int v) {
    if (v == u || UnitData(v, UnitField::Class) != UnitData(u, UnitField::Class) || UnitData(v, UnitField::Nation) != UnitData(u, UnitField::Nation) ||
        UnitData(v, UnitField::OrganicTransport) != UnitData(u, UnitField::OrganicTransport) || UnitData(v, UnitField::MaxStrength) != 5)
      return;
    ShowActionHex(col, row);
    EquipAvailCount = static_cast<int16_t>(v);
    NewsKind = 12;
    SetOrdersLineCaption("Enter 'C' to Combine Bn.s");
  });
}

// Aircraft with a naval attack above 9 may choose bombs or torpedoes near an airfield
// or (fighters and tactical bombers) a carrier with room.
void OfferWeaponChoice(int u) {
  if (UnitData(u, UnitField::StackLayer) != kLayerAir || UnitData(u, UnitField::NavalAttack) <= 9) return;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  bool offer = NextToAirfield(col, row) == 1;
  const int cls = UnitData(u, UnitField::Class);
  if (!offer && (cls == kClassFighter || cls == kClassTacticalBomber)) {
    int carrier = 0;
    offer = NearestCarrierWithRoom(CurSide, col, row, carrier) < 2;
  }
  if (offer && OpenUnitWindow(UnitWindow::WeaponChoice, u))
    ShowWeaponChoice(UnitData(u, UnitField::Mission) == kMissionTorpedoes);
}

}  // namespace

void RebuildMoveRange() {
  const int u = CurUnit;
  if (u < 1 || u > UnitCount) return;
  BuildMoveRange(0);
  if (MoveCostMap.InBounds(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)))
    MoveCostMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) = 1;
  NoteClickMap(ClickMap::MoveRange, u);
  ShowMoveRangeAgain();
}

void PickUpStuff() {
  StartTimer();
  NewsKind = 0;
  HideWeaponChoice();
  if (ScenarioType == 0 && SidePrestige.InBounds(CurSide) && Prestige.InBounds(CurNation))
    SidePrestige(CurSide) = Prestige(CurNation);
  const int u = CurUnit;
  const bool unit = u > 0 && u <= UnitCount;
  // The pick makes the unit's nation the acting one only when it is a nation of the side
  // to move; another side's unit leaves the acting nation (and its funds) as they are.
  if (unit) ChooseActingNation(UnitData(u, UnitField::Nation));
  if (ScenarioType == 0 && SidePrestige.InBounds(CurSide) && Prestige.InBounds(CurNation))
    Prestige(CurNation) = SidePrestige(CurSide);
  // A pick ends an unloading that waited: its marks are the transport's, not the pick's.
  if (CurrentWaitingCommand().kind == WaitingKind::Disembark)
    EndWaitingCommand(WaitingEnd::UnitChange);
  // A unit not in play (aboard a transport, or waiting for its deployment) has no move
  // range, no menu and no offer: nothing is prepared for an act it may not take.
  if (!unit || !UnitInPlay(u)) {
    ClearCoreOrAuxMark();
    HaltTimer();
    return;
  }
  // Under the depot rule with incremental supply a unit that has moved may still draw
  // supply: its supply unit is looked for where it stands now. The search writes the
  // move-cost map, which then holds no range: nothing waits for a click on it.
  const bool searchMoved = UnitData(u, UnitField::Moved) != 0 && SupplyRule == 4 && ReplacementRule == 1 &&
                           CurrentWaitingCommand().kind == WaitingKind::None && UnitListMode == 0;
  const bool rangeHeld = ClickMapHeld(ClickMap::MoveRange);
  if (searchMoved) SearchDepotFor(u);
  if (UnitData(u, UnitField::Moved) == 0) {
    ShowMoveRange(u);
  } else if (rangeHeld || searchMoved) {
    // No range for a unit that has moved: the one an earlier selection left goes, so
    // that neither a click nor the overlay reads it for this unit.
    movement::ClearCostMap();
    ForgetClickMap();
    if (MapViewMode() == -1) {
      SetMapViewMode(0);
      RedrawBuffers();
    }
  }

  UndoFired = UnitData(u, UnitField::Fired);
  if (UnitData(u, UnitField::Moved) == 0 && UnitData(u, UnitField::Fired) == 0) ClearUndoBlock();
  UndoEntrench = UnitData(u, UnitField::Entrenchment);
  UndoMovesUsed = UnitData(u, UnitField::MovesUsed);
  UndoFuel = UnitData(u, UnitField::Fuel);
  UndoRailPoints = RailPointsUsed.InBounds(CurNation) ? RailPointsUsed(CurNation) : 0;
  UndoSnapshotUnit = static_cast<int16_t>(u);

  uLabelBrief(u);
  ActionHexCol = UnitData(u, UnitField::Col);
  ActionHexRow = UnitData(u, UnitField::Row);
  Show_Stack(ActionHexCol, ActionHexRow);

  if (UnitData(u, UnitField::Moved) == 0 && UnitData(u, UnitField::Fired) == 0) {
    OfferUnitMenu(u);
    OfferCombineHint(u);
    OfferWeaponChoice(u);
  }
  const int nation = UnitData(u, UnitField::Nation);
  // The core or auxiliary mark is the picked unit's; a unit that shows none leaves
  // neither label bold, never the mark of the unit picked before it.
  if (NationAI.InBounds(nation) && NationAI(nation) > 0 && SideIsAI.InBounds(CurSide) && SideIsAI(CurSide) == 0)
    MarkCoreOrAux(UnitData(u, UnitField::Core) != 0);
  else
    ClearCoreOrAuxMark();
  HaltTimer();
}

}  // namespace game
