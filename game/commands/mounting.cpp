// Mounting and dismounting the organic transport, preparing a boarding or an unloading
// of a naval or air transport, and switching the stack drawn on top.

#include <algorithm>

#include "game/commands/command_services.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/click_range.h"
#include "game/world/cost_map_steps.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/transports.h"
#include "game/world/unit_state.h"

namespace game {

void MountDismount(int16_t& unit) {
  const int u = unit;
  if (u < 0 || u > UnitCount) return;
  // A unit aboard a transport, a carrier or a train keeps its mount: its fields 31 to 60
  // (the transport that carries it among them) stay its own until it is unloaded.
  if (UnitAboard(u)) return;
  const int cls = UnitData(u, UnitField::Class);
  if (cls == kClassAirTransport || cls == kClassNavalTransport) return;
  if (cls == kClassGroundTransport && UnitData(u, UnitField::MoveMode) == kMoveModeRail && UnitData(u, UnitField::Mounted) == 0) {
    if (UnitData(u, UnitField::Passenger) > 0) UnloadTransport(u);
    SetMapViewMode(0);
    RedrawBuffers();
    return;
  }
  UnitData(u, UnitField::Mounted) = UnitData(u, UnitField::Mounted) == 0 ? 1 : 0;
  if (UnitData(u, UnitField::OrganicTransport) > 0) {
    for (int k = 1; k <= 30; ++k) {
      const int16_t own = UnitData(u, FieldNumber(UnitField::EquipmentCopyFirst) - 1 + k);
      UnitData(u, FieldNumber(UnitField::EquipmentCopyFirst) - 1 + k) = UnitTransport(u, k);
      UnitTransport(u, k) = own;
    }
    UnitRecon(1, u);
  }
}

namespace {

void ClearMoveCostMap(int16_t value) {
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  if (value == 0) return;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) MoveCostMap(c, r) = value;
}

// The visible hexes drawn into the overlay buffer with their marks.
void PaintOverlayWindow() {
  DrawIntoOverlayBuffer();
  for (int c = std::max(0, ScrollCol - 1); c <= std::min<int>(MapMaxCol, ScrollCol + ViewCols + 1); ++c)
    for (int r = std::max(0, ScrollRow - 1); r <= std::min<int>(MapMaxRow, ScrollRow + ViewRows + 1); ++r)
      Print_hex(c, r, 1);
}

bool OnAirfield(int u) { return HexLayers(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 0) == kTerrainAirfield; }

bool AirTransportToSpare(int u) {
  const int side = UnitData(u, UnitField::Side);
  return AirTransportInUse.InBounds(side) && AirTransportInUse(side) < AirTransportAvailable(side);
}

// Asks for air or naval transport when both are possible (LastAnswer 1 air, 2 naval).
void OfferTransportChoice(int u) {
  LastAnswer = 2;
  if (AITurnRunning == 0 && OnAirfield(u) && AirTransportToSpare(u) && UnitData(u, UnitField::PassengerType) > 1) {
    DialogMode = kMenuEmbarkChoice;
    ShowUnitActionMenu(true);
  }
}

void AirTransportUnloading(int u) {
  // The transport keeps a fuel point to land on, whether or not it carries anyone.
  if (UnitData(u, UnitField::Fuel) < 1) UnitData(u, UnitField::Fuel) = 1;
  const int p = UnitData(u, UnitField::Passenger);
  if (p < 1 || p > UnitCount) return;
  const int kind = UnitData(p, UnitField::PassengerType);
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (kind == kPassengerParachute) {
    StartWaitingCommand(WaitingKind::Disembark, u);
    SetMapViewMode(0);
    RedrawBuffers();
    ClearMoveCostMap(-1);
    // The passenger jumps onto an empty hex it may stand on: the transport's own hex or
    // one beside it, never the sea nor a river, lake or canal its move table refuses.
    const auto mayJump = [p](int c, int r) {
      return MapHexInPlay(c, r) && HexLayers(c, r, 0) != kTerrainSea && MoveTableAdmits(p, c, r) &&
             HexGroundUnit(c, r) == 0;
    };
    if (mayJump(col, row)) MoveCostMap(col, row) = 1;
    WalkRing(col, row, 1, [&](int c, int r) {
      if (mayJump(c, r)) MoveCostMap(c, r) = 1;
    });
    OverlayKind = 1;
    PaintOverlayWindow();
    if (AITurnRunning == 0) SetMapViewMode(-1);
    BlitPic1();
    NoteClickMap(ClickMap::Landing, u);
  } else if (kind == kPassengerAirLanding) {
    StartWaitingCommand(WaitingKind::Disembark, u);
    SetMapViewMode(0);
    ClearMoveCostMap(0);
    // The passenger lands on the transport's airfield when the stack there admits it:
    // every unit of it of its own nation or an allied one, and room for its strength.
    if (HexLayers(col, row, 0) == kTerrainAirfield && StackAdmitsUnit(p, col, row) &&
        StackHasRoomFor(p, col, row))
      MoveCostMap(col, row) = 1;
    SetMapViewMode(-1);
    RedrawBuffers();
    NoteClickMap(ClickMap::Landing, u);
  }
}

void NavalTransportUnloading(int u) {
  StartWaitingCommand(WaitingKind::Disembark, u);
  ClearMoveCostMap(-1);
  int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row), found = 0;
  int aux = 0;
  SearchHexRings(col, row, 1, 55, aux, found);
  // The transport's own hex takes the passenger only as a ring hex would (a port, not
  // the sea, with room); a click there otherwise lands nothing.
  if (TransportMayLandOnItsHex()) MoveCostMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) = 1;
  PaintOverlayWindow();
  BlitPic1();
  NoteClickMap(ClickMap::Landing, u);
}

// Standard naval transport rule: the unit boards a transport made for the voyage at a
// neighbouring port or sea hex, or an air transport on its airfield.
void LoadWithVoyageTransports(int u) {
  int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row), found = 0;
  int aux = 0;
  SearchHexRings(col, row, 1, 40, aux, found);
  if (found > 0) OfferTransportChoice(u);
  if (LastAnswer == 2) {
    SetMapViewMode(-1);
    ClearMoveCostMap(0);
    int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row), marked = 0;
    SearchHexRings(c, r, 1, 45, aux, marked);
    if (HexLayers(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 0) == kTerrainPort)
      MoveCostMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) = 1;
    // Only where the boarding rule makes a transport for this unit: its own port or a
    // sea or port hex beside it whose stack takes the new transport.
    const auto refuse = [u](int cc, int rr) {
      if (OnMap(cc, rr) && MoveCostMap(cc, rr) == 1 && !NavalTransportMayBeMadeAt(u, cc, rr))
        MoveCostMap(cc, rr) = 0;
    };
    refuse(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
    WalkRing(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 1, refuse);
    OverlayKind = 1;
    RedrawBuffers();
    StartWaitingCommand(WaitingKind::Embark, u);
  } else if ((LastAnswer == 0 || LastAnswer == 1) && OnAirfield(u)) {
    MountAirTransport(CurUnit, 0);
  }
}

// Transports that stay on the map: the first empty, unmoved transport of the side on
// the unit's hex or beside it that the boarding rule lets the unit take.
int FindEmptyTransport(int u, int unitClass, bool air) {
  int found = 0;
  auto look = [&](int c, int r) {
    if (found > 0 || !OnMap(c, r)) return;
    WalkStack(air ? HexAirUnit(c, r) : HexGroundUnit(c, r), [&](int w) -> bool {
      if (UnitData(w, UnitField::Class) == unitClass && UnitData(w, UnitField::Side) == CurSide &&
          BoardingAllowed(u, w)) {
        found = w;
        return false;
      }
      return true;
    });
  };
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  look(col, row);
  for (int d = 1; d <= 6; ++d) {
    int c = col, r = row;
    HexStep(c, r, d);
    look(c, r);
  }
  return found;
}

void LoadWithStandingTransports(int u) {
  ClearMoveCostMap(0);
  int ship = FindEmptyTransport(u, kClassNavalTransport, false);
  int plane = FindEmptyTransport(u, kClassAirTransport, true);
  if (ship > 0 && plane > 0) {
    LastAnswer = 2;
    if (OnAirfield(u) && AirTransportToSpare(u) && UnitData(u, UnitField::PassengerType) > 1) {
      DialogMode = kMenuEmbarkChoice;
      ShowUnitActionMenu(true);
    }
    if (LastAnswer == 1) ship = 0;
    if (LastAnswer == 2) plane = 0;
  }
  if (ship > 0) {
    SetMapViewMode(-1);
    MoveCostMap(UnitData(ship, UnitField::Col), UnitData(ship, UnitField::Row)) = 1;
    RedrawBuffers();
    StartWaitingCommand(WaitingKind::Embark, u);
  }
  if (plane > 0 && OnAirfield(u) && LastAnswer == 1) {
    SetMapViewMode(-1);
    MoveCostMap(UnitData(plane, UnitField::Col), UnitData(plane, UnitField::Row)) = 1;
    RedrawBuffers();
    StartWaitingCommand(WaitingKind::Embark, u);
    AirLayerOn = -1;
    // The unit stays selected: the click on the marked hex boards it. The map is drawn
    // again with the air layer on top, where the transport stands.
    if (AITurnRunning == 0) RedrawBuffers();
  }
}

}  // namespace

void EmbarkDisembark() {
  const int u = CurUnit;
  // Only a unit in play boards, and only a transport in play unloads: a unit aboard is
  // unloaded by its transport, a unit waiting for its deployment is placed by the list.
  if (!UnitInPlay(u)) return;
  LastAnswer = 0;
  UnloadUnitActionMenu();
  UnitData(u, UnitField::Orders) = 0;
  const int cls = UnitData(u, UnitField::Class);
  if (cls == kClassAirTransport) {
    AirTransportUnloading(u);
  } else if (cls == kClassNavalTransport) {
    NavalTransportUnloading(u);
  } else if (NavalTransport == 0) {
    LoadWithVoyageTransports(u);
  } else {
    LoadWithStandingTransports(u);
  }
}

void AirGroundMode() {
  AirLayerOn = AirLayerOn == 0 ? -1 : 0;
  const int mode = MapViewMode();
  for (int c = std::max(0, ScrollCol - 1); c <= std::min<int>(MapMaxCol, ScrollCol + ViewCols + 1); ++c)
    for (int r = std::max(0, ScrollRow - 2); r <= std::min<int>(MapMaxRow, ScrollRow + ViewRows + 1); ++r) {
      if (mode == -1) {
        DrawIntoOverlayBuffer();
        Print_hex(c, r, 1);
      } else if (mode == 0) {
        DrawIntoMapBuffer();
        Print_hex(c, r, 0);
      }
    }
  BlitPic1();
}

}  // namespace game
