// Moving the selected unit hex by hex toward the clicked hex: the route, the move
// points and fuel of every step, engagements in enemy zones of control, steps refused
// by non-allied units, spotting after each step and the class rules after the move.
// The record of the move for the undo is kept in move_undo.cpp.

#include <utility>

#include "game/combat/attack.h"
#include "game/commands/command_services.h"
#include "game/commands/move_state.h"
#include "game/commands/move_undo.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/waiting_command.h"
#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/cost_map_steps.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/route_toward_hex.h"
#include "game/world/rule_tables.h"
#include "game/world/spotting.h"
#include "game/world/transports.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

int16_t& Field(int unit, UnitField field) { return UnitData(unit, field); }

int TopUnit(bool air, int col, int row) { return air ? HexAirUnit(col, row) : HexGroundUnit(col, row); }

// True when the unit may stay on (col, row): no stranger in its stack there, and for a
// carrier away from its start hex, none in the air stack there for the aircraft of the
// start hex that it takes along (those of nations allied with its own), and room there
// for them.
bool MayStay(int u, int col, int row, int startCol, int startRow) {
  const int nation = Field(u, UnitField::Nation);
  if (!StackAdmitsNation(Field(u, UnitField::StackLayer), col, row, nation)) return false;
  return CarrierAircraftMayFollow(u, startCol, startRow, col, row);
}

// Moves the unit from where it stands back onto (col, row), drawing both hexes.
void PutBack(int u, int col, int row) {
  const int oldCol = Field(u, UnitField::Col), oldRow = Field(u, UnitField::Row);
  RemoveUnitFromHex(u);
  Print_hex(oldCol, oldRow, 1);
  PutUnitInHex(col, row, u);
  Print_hex(col, row, 1);
  BlitPic1();
}

bool IsRiver(int terrain) { return terrain == kTerrainRiver || terrain == kTerrainLake || terrain == kTerrainCanal; }

// The cost of the step from (col, row) in direction d into (nc, nr).
int StepCost(int u, int col, int row, int d, int nc, int nr) {
  const int mode = Field(u, UnitField::MoveMode);
  if (mode == kMoveModeAir || mode == kMoveModeNaval) return 1;
  int back = d + 3;
  if (back > 6) back -= 6;
  const int here = HexLayers(col, row, 0);
  const bool road = (HexLayers(col, row, d) != 0 && HexLayers(nc, nr, back) != 0) ||
                    ((here == kTerrainCity || here == kTerrainPort) && HexLayers(nc, nr, back) != 0);
  int terrain = road ? kTerrainCity : HexLayers(nc, nr, 0);
  if (IsRiver(terrain)) {
    WalkStack(HexGroundUnit(nc, nr), [&](int w) -> bool {
      if (IsBridgingEng(w) == 1 && Field(w, UnitField::Side) == CurSide) {
        terrain = kTerrainClear;
        return false;
      }
      return Field(w, UnitField::Side) == CurSide;
    });
  }
  if (WeatherRules == 1) GroundCondition = static_cast<uint8_t>(WeatherMap(nc, nr) / 8);
  if (!MoveCostTable.InBounds(terrain, mode, GroundCondition)) return 255;
  const int cost = MoveCostTable(terrain, mode, GroundCondition);
  return cost == 254 ? Field(u, UnitField::MoveRate) : cost;
}

// The after-move rules by class, for a unit that left its start hex.
void CloseMove(int u, int startCol, int startRow) {
  Field(u, UnitField::Spotted) = 0;
  if (Field(u, UnitField::MovesUsed) > 1 && Field(u, UnitField::MoveMode) == kMoveModeTowed) Field(u, UnitField::Fired) = 1;
  Field(u, UnitField::Entrenchment) = 0;
  switch (Field(u, UnitField::Class)) {
    case kClassRecon:
      if (Field(u, UnitField::MovesUsed) == Field(u, UnitField::MoveRate)) Field(u, UnitField::Moved) = 1;
      break;
    case kClassArtillery:
    case kClassAirDefense:
      Field(u, UnitField::Moved) = 1;
      Field(u, UnitField::Fired) = 1;
      break;
    case kClassCarrier: {
      int next = HexAirUnit(startCol, startRow);
      while (next > 0 && next <= UnitCount) {
        const int a = next;
        next = Field(a, UnitField::NextInStack);
        const int n = Field(a, UnitField::Nation);
        if (!NationsAllied(n, Field(u, UnitField::Nation))) continue;
        RemoveUnitFromHex(a);
        PutUnitInHex(Field(u, UnitField::Col), Field(u, UnitField::Row), a);
      }
      Field(u, UnitField::Moved) = 1;
      break;
    }
    default:
      if (Field(u, UnitField::StackLayer) == 0 || NavalAirRules == 0) Field(u, UnitField::Moved) = 1;
      break;
  }
}

// The engagement when the unit ended its last step in an enemy zone and an enemy
// holds the next hex. Returns the new value of the used points; stayed tells that an
// enemy held the hex, so that the unit does not step this time.
int Engage(int u, int nc, int nr, int used, int allowance, bool& stayed) {
  stayed = false;
  const bool air = Field(u, UnitField::StackLayer) == kLayerAir;
  const int e = TopUnit(Field(u, UnitField::MoveMode) == kMoveModeAir, nc, nr);
  if (e > 0) {
    int kind = Field(e, UnitField::Spotted) == SpotStamp ? 2 : 0;
    if (Field(e, UnitField::Side) != CurSide) {
      stayed = true;
      int attacker = u, defender = e;
      if (Field(e, UnitField::StackLayer) == 0) {
        DoAttack(attacker, defender, kind);
      } else if (NavalAirRules == 0) {
        if (Field(e, UnitField::Ammo) > 0 && Field(e, UnitField::Class) == kClassFighter) DoAttack(attacker, defender, kind);
      } else if (Field(e, UnitField::Ammo) > 0 && Field(e, UnitField::Class) == kClassFighter && kind == 2) {
        DoAttack(attacker, defender, kind);
        Field(u, UnitField::Moved) = 0;
        ActionHexCol = Field(u, UnitField::Col);
        ActionHexRow = Field(u, UnitField::Row);
        used = allowance;
      }
      if (Field(u, UnitField::Strength) < 1) used = allowance;
    }
  }
  // Only an aircraft under the optional naval and air rules flies on from an enemy zone
  // (its caller then clears the zone); any other unit, under any other rule value, ends
  // its move here, so that the move loop always goes on or ends.
  if (!air || NavalAirRules != 1) used = allowance;
  if (Field(u, UnitField::Strength) < 1) used = allowance + 1;
  return used;
}

}  // namespace

void CloseLastPartialMove(int moving) {
  const int last = AttackState;
  if (!IsUnit(last) || Field(last, UnitField::Side) != CurSide) {
    AttackState = 0;
    return;
  }
  if (last != moving && Field(last, UnitField::MovesUsed) > 0) Field(last, UnitField::Moved) = 1;
}

void Putting_Unit_Down() {
  const int u = CurUnit;
  // Only a unit in play moves: one aboard a transport moves with it, one waiting for its
  // deployment is placed by the deployment list.
  if (!UnitInPlay(u)) return;
  ClearUndoBlock();
  StartMoveRecord(u);
  UndoFuel = Field(u, UnitField::Fuel);
  DrawIntoOverlayBuffer();
  SpotStamp = static_cast<int16_t>(u + 10 > 30000 ? 1 : u + 10);
  if (UndoState > UnitCount) UndoState = CurUnit;
  if (UndoState != CurUnit && UndoState > 0 && Field(UndoState, UnitField::Side) == Field(u, UnitField::Side) &&
      Field(UndoState, UnitField::MovesUsed) > 0)
    Field(UndoState, UnitField::Moved) = 1;

  // The undo goes back to the start of this move only (StartMoveRecord above): a unit
  // that moves again after an attack, a sighting or an earlier move must not undo those
  // with it. The selection's snapshot is renewed from the unit as it stands now.
  UndoFired = Field(u, UnitField::Fired);
  UndoEntrench = Field(u, UnitField::Entrenchment);
  UndoMovesUsed = Field(u, UnitField::MovesUsed);
  UndoRailPoints = RailPointsUsed.InBounds(CurNation) ? RailPointsUsed(CurNation) : 0;
  UndoSnapshotUnit = static_cast<int16_t>(u);
  const int startCol = Field(u, UnitField::Col), startRow = Field(u, UnitField::Row);
  const int f0 = Field(u, UnitField::Fuel), movesUsed0 = Field(u, UnitField::MovesUsed);

  const int mode = Field(u, UnitField::MoveMode);
  const bool air = Field(u, UnitField::StackLayer) == kLayerAir;
  int allowance = Field(u, UnitField::MoveRate) - Field(u, UnitField::MovesUsed);
  if (mode == kMoveModeAir && NavalAirRules == 1) allowance = f0;
  if (MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1 && f0 < allowance) allowance = f0;

  const int tc = ActionHexCol, tr = ActionHexRow;
  const int c = OnMap(tc, tr) ? std::as_const(MoveCostMap)(tc, tr) : -1;
  if (c == -1) ShowMessageBox("Unit can not get to that hex");
  if (c > allowance && c != -1) ShowMessageBox("Unit can not reach that hex this turn");
  if (c == -2) ShowMessageBox("Invalid Location");

  bool close = false;
  if (DisembarkPending == -1) {
    if (c == 1) {
      DisembarkPassenger(u, tc, tr);
      // A landing is not given back: a transport made for the voyage leaves play, and
      // the passenger has stepped ashore and looked around.
      BlockUndo();
      Field(u, UnitField::Moved) = 1;
      Print_hex(Field(u, UnitField::Col), Field(u, UnitField::Row), 1);
      FinishWaitingCommand(WaitingKind::Disembark);
    }
    close = true;
  } else if (c > allowance || c < 1) {
    close = false;
  } else if (tc == startCol && tr == startRow) {
    close = true;
  } else {
    close = true;
    if (RailMovementRule == 0 && PendingUnitAction == 0) PlayMoveSound(u);
    const int d = HexDistance(tc, tr, startCol, startRow);
    SelectedCol = static_cast<int16_t>(startCol);
    SelectedRow = static_cast<int16_t>(startRow);
    if ((NavalAirRules == 0 || !air) && d > 1) {
      int16_t uc = static_cast<int16_t>(startCol), ur = static_cast<int16_t>(startRow);
      int16_t dc = static_cast<int16_t>(tc), dr = static_cast<int16_t>(tr), mover = static_cast<int16_t>(u);
      int16_t cost = 0, step = 0;
      MoveCost(uc, ur, dc, dr, mover, cost, step);
    }

    int used = 0;
    bool zone = false;
    // The last hex where the unit may end its move.
    int lastFreeCol = startCol, lastFreeRow = startRow;
    while (used < allowance) {
      const int col = Field(u, UnitField::Col), row = Field(u, UnitField::Row);
      int dir = 0;
      if (NavalAirRules == 0 || !air) {
        if (d < 2) {
          dir = HexDirection(col, row, tc, tr);
        } else {
          int16_t pc = static_cast<int16_t>(col), pr = static_cast<int16_t>(row), best = 0, found = 0;
          PickLowestDirection(pc, pr, best, found);
          dir = found;
        }
      } else {
        dir = HexDirection(col, row, tc, tr);
      }
      // No route on from here: the move ends where the unit stands.
      if (dir == 0) break;
      if (dir == 6 || dir == 1) Field(u, UnitField::Facing) = 1;
      if (dir == 3 || dir == 4) Field(u, UnitField::Facing) = 0;
      int nc = col, nr = row;
      HexStep(nc, nr, dir);
      // The move ends before a hex that holds no hex of the world.
      if (!MapHexInPlay(nc, nr)) break;

      bool stayed = false;
      if (zone) used = Engage(u, nc, nr, used, allowance, stayed);
      if (air && NavalAirRules == 1) zone = false;
      if (zone || stayed) continue;

      const int cost = StepCost(u, col, row, dir, nc, nr);
      used += cost;

      const int e = TopUnit(mode == kMoveModeAir, nc, nr);
      const int stepLayer = mode == kMoveModeAir ? kLayerAir : kLayerSurface;
      if (e > 0 && !StackAdmitsNation(stepLayer, nc, nr, Field(u, UnitField::Nation))) {
        // Aircraft under the naval and air rules fly over non-allied units, but never
        // end their move in a hex of another nation's aircraft.
        const bool lastStep = (nc == tc && nr == tr) || used >= allowance;
        if (!(air && NavalAirRules == 1)) {
          used = Field(u, UnitField::MoveRate) + 1;
        } else if (lastStep) {
          used = allowance + 1;
        }
        Field(e, UnitField::Spotted) = 1;
        Print_hex(nc, nr, 1);
      }
      if (Field(u, UnitField::Strength) < 1) used = allowance + 1;

      if (used <= allowance) {
        Field(u, UnitField::Fuel) = static_cast<int16_t>(Field(u, UnitField::Fuel) - cost);
        Field(u, UnitField::MovesUsed) = static_cast<int16_t>(Field(u, UnitField::MovesUsed) + cost);
        RemoveUnitFromHex(u);
        Print_hex(col, row, 1);
        PutUnitInHex(nc, nr, u);
        Print_hex(nc, nr, 1);
        BlitPic1();
        if (!air) Pause(100);
        if (MayStay(u, nc, nr, startCol, startRow)) {
          lastFreeCol = nc;
          lastFreeRow = nr;
        }
      }
      if (Field(u, UnitField::Col) == tc && Field(u, UnitField::Row) == tr) used = allowance;
      UnitRecon(1, u);
      DrawIntoOverlayBuffer();
      const int layer = Field(u, UnitField::StackLayer);
      if (ZOCMap.InBounds(layer, Field(u, UnitField::Col), Field(u, UnitField::Row)) &&
          ZOCMap(layer, Field(u, UnitField::Col), Field(u, UnitField::Row)) == 1)
        zone = true;
    }
    // A move never ends in a stack that holds a stranger (an aircraft that flew over
    // one and was stopped there by a fight, a carrier whose aircraft would meet one):
    // the unit goes back to the last hex where it may stay, or to its start hex.
    if (Field(u, UnitField::Strength) > 0 && Field(u, UnitField::MapPresence) >= 0) {
      const auto at = [&](int col, int row) {
        return Field(u, UnitField::Col) == col && Field(u, UnitField::Row) == row;
      };
      const auto mayStayHere = [&] {
        return MayStay(u, Field(u, UnitField::Col), Field(u, UnitField::Row), startCol, startRow);
      };
      if (!mayStayHere() && !at(lastFreeCol, lastFreeRow)) PutBack(u, lastFreeCol, lastFreeRow);
      if (!mayStayHere() && !at(startCol, startRow)) PutBack(u, startCol, startRow);
    }
    if (mode == kMoveModeAir) {
      const int half = Field(u, UnitField::MoveRate) / 2;
      if (f0 - Field(u, UnitField::Fuel) < half) Field(u, UnitField::Fuel) = static_cast<int16_t>(f0 - half);
    }
  }

  if (close) {
    const bool left = Field(u, UnitField::Col) != startCol || Field(u, UnitField::Row) != startRow;
    const bool spent = Field(u, UnitField::MovesUsed) != movesUsed0;
    if (left) CloseMove(u, startCol, startRow);
    // Only an order that moved the unit or spent its points replaces the move to undo,
    // with the aircraft a carrier took along: a click on its own hex leaves it as it was.
    if (left || spent) KeepMoveRecord();
    const int cls = Field(u, UnitField::Class);
    if (cls == kClassFighter || cls == kClassTacticalBomber) OfferCarrierLanding(u);
    UndoState = CurUnit;
    CloseLastPartialMove(CurUnit);
    if (Field(u, UnitField::MovesUsed) > 0) AttackState = CurUnit;
    SetMapViewMode(0);
    RedrawBuffers();
  }

  if (NavalTransport == 1 && Field(u, UnitField::Class) == kClassNavalTransport && Field(u, UnitField::Passenger) > 0 &&
      Field(u, UnitField::Passenger) <= UnitCount) {
    Field(Field(u, UnitField::Passenger), UnitField::Col) = Field(u, UnitField::Col);
    Field(Field(u, UnitField::Passenger), UnitField::Row) = Field(u, UnitField::Row);
  }
  // An unloading click that landed nothing leaves the unloading waiting: its marks stay
  // for the next click, which would otherwise read the move range as landing hexes.
  if (Field(u, UnitField::Moved) == 0 && DisembarkPending != -1) ShowMoveRangeAgain();
  if (Field(u, UnitField::Moved) == 1) Field(u, UnitField::Spotted) = 0;
  if (Field(u, UnitField::Fuel) < 0) Field(u, UnitField::Fuel) = 0;
  if (Field(u, UnitField::Orders) >= kOrdersHold) Field(u, UnitField::Orders) = 0;
  Show_Stack(Field(u, UnitField::Col), Field(u, UnitField::Row));
  UnloadUnitActionMenu();
  SealMoveRecord();
}

}  // namespace game
