// Which command-bar buttons act for the selected unit, and their pictures.

#include "game/commands/main_window_services.h"

#include <algorithm>
#include <exception>

#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/carriers.h"
#include "game/world/cost_map_steps.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "game/world/transports.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"

namespace game {

namespace {

constexpr int16_t kOn = -1;
constexpr int16_t kOff = 0;

int16_t OnIf(bool condition) { return condition ? kOn : kOff; }

// True when any neighbour of the hex that lies on the map (or the hex itself when
// withOwn) is not sea; with a passenger, land that its move table lets it enter (not a
// river, lake or canal it may not stand on).
bool LandAround(int col, int row, bool withOwn, int passenger = 0) {
  const auto land_at = [passenger](int c, int r) {
    return OnMap(c, r) && HexLayers(c, r, 0) != kTerrainSea &&
           (passenger == 0 || MoveTableAdmits(passenger, c, r));
  };
  if (withOwn && land_at(col, row)) return true;
  bool land = false;
  WalkRing(col, row, 1, [&](int c, int r) {
    if (land_at(c, r)) land = true;
  });
  return land;
}

bool UsableAirfield(int col, int row) {
  if (HexLayers(col, row, 0) != kTerrainAirfield) return false;
  ReadBombDamage(col, row);
  return BombDamage < 200;
}

bool EmbarkAllowed(int u, int x, int y) {
  if (UnitData(u, UnitField::Moved) != 0 || UnitData(u, UnitField::MovesUsed) != 0 || x < 0) return false;
  const int cls = UnitData(u, UnitField::Class), nation = UnitData(u, UnitField::Nation), side = CurSide;
  const int passenger = UnitData(u, UnitField::Passenger);
  // A transport's button lands its passenger: one that carries nobody has nothing to
  // land, and its landing would only take the transport out of play.
  if ((cls == kClassAirTransport || cls == kClassNavalTransport) &&
      (!IsUnit(passenger) || passenger == u))
    return false;
  if (cls == kClassAirTransport) {
    if (UnitData(passenger, UnitField::PassengerType) == kPassengerParachute)
      return LandAround(x, y, true, passenger);
    if (!UsableAirfield(x, y)) return false;
    const int owner = HexOwner(x, y, 0);
    return IsAllied(owner, nation) ||
           (HexGroundUnit(x, y) == 0 && (AITurnRunning == 0 || IsAtWar(nation, owner)));
  }
  if (cls == kClassNavalTransport) return LandAround(x, y, false);
  bool allowed = false;
  const int ptype = UnitData(u, UnitField::PassengerType);
  if (ptype > 0) {
    int c = x, r = y, result = 0;
    if (NavalTransport == 0) {
      if (NavalTransportInUse.InBounds(side) && NavalTransportInUse(side) < NavalTransportAvailable(side)) {
        int aux = 0;
        SearchHexRings(c, r, 1, 40, aux, result);
        allowed = result == 1;
      }
    } else {
      int aux = 0;
      SearchHexRings(c, r, 1, 6, aux, result);
      allowed = result > 0;
    }
  }
  // A unit that may fly boards an air transport made on its airfield only under the
  // standard rule, and only where the airfield's air stack takes the new transport (its
  // take-off test); under the stay-on-map rule it boards a standing air transport only
  // through the choice that a naval transport beside it offers, lit by the test above.
  if (NavalTransport == 0 && AirTransportInUse.InBounds(side) &&
      AirTransportInUse(side) < AirTransportAvailable(side) && UsableAirfield(x, y) &&
      SideAirTransport.InBounds(side, 1) && SideAirTransport(side, 1) == 16 && ptype > 1 &&
      AirLiftAdmitsUnit(u))
    allowed = true;
  return allowed;
}

void DecidePurchaseAndRail(int u);

void DecideForUnit(int u) {
  const int x = UnitData(u, UnitField::Col), y = UnitData(u, UnitField::Row);
  const int nation = UnitData(u, UnitField::Nation), cls = UnitData(u, UnitField::Class);
  const int moved = UnitData(u, UnitField::Moved), fired = UnitData(u, UnitField::Fired), used = UnitData(u, UnitField::MovesUsed);
  const bool onMap = OnMap(x, y);

  // Undo is offered only where it gives back the selected unit's last move.
  ButtonEnabled[1] = OnIf((moved == 1 || used > 0) && UndoOfferedFor(u));
  ButtonEnabled[2] = OnIf(cls != kClassAirTransport && cls != kClassNavalTransport &&
                          UnitData(u, UnitField::OrganicTransport) > 0 && moved == 0);
  ButtonEnabled[3] = OnIf(onMap && EmbarkAllowed(u, x, y));

  ButtonEnabled[4] = kOff;
  bool withinAHex = false;
  const int distance = AircraftBaseDistance(u, withinAHex);
  if (onMap && fired == 0 && moved == 0) {
    const int mode = UnitData(u, UnitField::MoveMode);
    if (mode == kMoveModeAir) {
      ButtonEnabled[4] = OnIf(withinAHex);
    } else if (mode == kMoveModeNaval) {
      ButtonEnabled[4] = OnIf(HexLayers(x, y, 0) == kTerrainPort);
    } else {
      const int t = HexLayers(x, y, 0);
      ButtonEnabled[4] = OnIf(ZOCMap(UnitData(u, UnitField::StackLayer), x, y) == 0 && (t == kTerrainPort || t == kTerrainCity) &&
                              UnitData(u, UnitField::SupplyState) >= 0);
    }
  }

  ButtonEnabled[7] = kOn;
  ButtonEnabled[8] = kOn;
  ButtonEnabled[9] = ButtonEnabled[10] = ButtonEnabled[11] = kOff;

  // A unit that may no longer take supply or replacements this turn still has its
  // purchase and rail buttons decided: the bar is the unit's, never one left from the
  // unit selected before it.
  if (!MayTakeSupplyThisTurn(u) || !onMap) {
    DecidePurchaseAndRail(u);
    return;
  }

  bool source = false;
  const bool airUnit = UnitData(u, UnitField::StackLayer) == kLayerAir;
  switch (SupplyRule) {
    case 0:
      UnitData(u, UnitField::SupplyState) = 1;
      source = true;
      break;
    case 1: {
      int c = x, r = y, enemies = 0;
      int aux = 0;
      SearchHexRings(c, r, 1, 1, aux, enemies);
      if (enemies < 3) UnitData(u, UnitField::SupplyState) = 1;
      source = UnitData(u, UnitField::SupplyState) > 0;
      break;
    }
    case 2:
    case 3:
      source = UnitData(u, UnitField::SupplyState) >= 0 && (!airUnit || distance < 2);
      break;
    case 4:
      source = PrestigeProduction == 2 ? Prestige.InBounds(nation) && Prestige(nation) > 0
                                       : UnitData(u, UnitField::SupplyState) >= 0;
      break;
    default:
      break;
  }

  // The resupply button is the order's own answer: lit exactly where a press gives the
  // unit fuel or ammunition now.
  ButtonEnabled[10] = OnIf(SupplyOrderRefusal(u).empty());

  if (UnitData(u, UnitField::Strength) < UnitData(u, UnitField::MaxStrength)) {
    // In factor production the funds are the stock of the factory that supplies the
    // unit; without such a factory the nation keeps its funds.
    if (PrestigeProduction == 2 && TurnNumber > 1 && PurchasedUnit > 0 && PurchasedUnit <= UnitCount &&
        Prestige.InBounds(nation))
      Prestige(nation) = UnitData(PurchasedUnit, UnitField::Cost);
    if (source && Prestige.InBounds(nation)) {
      int points = 0, cost = 0;
      MaxReplacementsAllowed(points, 2, cost);
      ButtonEnabled[9] = OnIf(points > 0 && cost <= Prestige(nation));
      MaxReplacementsAllowed(points, 1, cost);
      ButtonEnabled[11] = OnIf(points > 0 && cost <= Prestige(nation));
    }
  }

  DecidePurchaseAndRail(u);
}

// The purchase button's second pass and the rail button, for the unit alone.
void DecidePurchaseAndRail(int u) {
  const int x = UnitData(u, UnitField::Col), y = UnitData(u, UnitField::Row);
  const int nation = UnitData(u, UnitField::Nation), cls = UnitData(u, UnitField::Class);
  const int moved = UnitData(u, UnitField::Moved);
  ButtonEnabled[31] = kOff;
  if (!OnMap(x, y)) return;
  if (TurnNumber < 2) {
    ButtonEnabled[20] = kOn;
  } else if (cls == kClassFactory && UnitData(u, UnitField::Cost) > 0 &&
             (HexLayers(x, y, 0) == kTerrainPort || HexLayers(x, y, 0) == kTerrainCity)) {
    ButtonEnabled[20] = NewUnitPlacement == 1 ? ButtonEnabled[4] : kOn;
  }

  if (RailMovementRule == 0) {
    const int owner = HexOwner(x, y, 0);
    bool linked = false;
    for (int k = 1; k <= 6; ++k) linked = linked || HexLayers(x, y, k) != 0;
    const int mode = UnitData(u, UnitField::MoveMode);
    ButtonEnabled[31] = OnIf(ZOCMap(0, x, y) == 0 && RailPoints.InBounds(owner) && RailPointsUsed(owner) < RailPoints(owner) &&
                             IsAllied(owner, nation) && mode != kMoveModeAir && mode != kMoveModeNaval && cls != kClassFortification &&
                             PendingUnitAction == 0 && linked && moved == 0);
  } else if (RailMovementRule == 1) {
    int c = x, r = y, found = 0;
    int aux = 0;
    SearchHexRings(c, r, 1, 47, aux, found);
    ButtonEnabled[31] = OnIf(found > 0);
  }
}

}  // namespace

void ButtonStatus() {
  try {
    ButtonEnabled[20] = OnIf(PrestigeProduction != 2 || TurnNumber == 1);
    // A unit off the map aboard or outside the window is no selection; one chosen in the
    // deployment list stays chosen for its placement (and takes no command below).
    if (CurUnit >= 1 && CurUnit <= UnitCount && UnitData(CurUnit, UnitField::MapPresence) < -1 &&
        !UnitWaitsForDeployment(CurUnit))
      CurUnit = 0;
    // The bar is worked out where every act of a person passes: the acting nation is
    // one of the side to move there.
    KeepActingNationOfSideToMove();
    if (CurUnit >= 1 && CurUnit <= UnitCount && CurrentUnitMayAct()) {
      DecideForUnit(CurUnit);
    } else {
      for (int i = 1; i <= 13; ++i) ButtonEnabled[i] = kOff;
      for (int i : {5, 6, 8, 12, 13, 16, 17, 18}) ButtonEnabled[i] = kOn;
      ButtonEnabled[19] = ButtonEnabled[31] = kOff;
      if (CurUnit >= 1 && CurUnit <= UnitCount && UnitData(CurUnit, UnitField::Side) == CurSide && PersonsPhase()) {
        // A unit not in play (aboard a transport, or waiting for its deployment) takes no
        // command; only the undo of its last move (its boarding) stays as its test says.
        // Another side's unit takes none at all.
        const int u = CurUnit;
        ButtonEnabled[1] = OnIf((UnitData(u, UnitField::Moved) == 1 || UnitData(u, UnitField::MovesUsed) > 0) &&
                                UndoOfferedFor(u));
        ButtonEnabled[8] = kOff;
      }
    }
    for (int i = 1; i <= 32; ++i) PaintCommandButton(i, ButtonEnabled[i] == kOn);
    ButtonEnabled[25] = kOn;
    RefreshMainWindow();
  } catch (const std::exception&) {
    CurUnit = 0;
  }
}

}  // namespace game
