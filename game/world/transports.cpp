#include "game/world/transports.h"

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/setup/transport_types.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"

namespace game {

namespace {

bool ComputerTurn() { return AITurnRunning != 0; }
bool IsPort(int col, int row) { return OnMap(col, row) && HexLayers(col, row, 0) == kTerrainPort; }

int16_t& SideCounter(basic::Array<int16_t>& table, int side) {
  static int16_t spare = 0;
  return table.InBounds(side) ? table(side) : spare;
}

// Creates a transport of equipment type e at the hex for the unit's nation and returns
// it when it is an empty transport of the expected class standing there; otherwise
// the created row is given up again and 0 is returned.
int CreateTransportAt(int e, int expected_class, int col, int row) {
  if (e < 1) return 0;
  CreateNewUnit(e, 0, col, row);
  const int t = CurUnit;
  if (t >= 1 && t <= UnitCount && UnitData(t, 31) == expected_class && UnitData(t, 30) == 0 &&
      UnitData(t, 1) == col && UnitData(t, 2) == row) {
    return t;
  }
  if (t >= 1 && t <= UnitCount) {
    RemoveUnitFromHex(t);
    UnitData(t, 3) = 0;
  }
  return 0;
}

// Selects the new transport when it can still move, else redraws the map.
void OfferTransport(int transport) {
  if (TurnNumber == 0 || ComputerTurn()) return;
  if (UnitData(transport, 5) == 0) {
    CurUnit = static_cast<int16_t>(transport);
    PickUpStuff();
  } else {
    RedrawBuffers();
  }
}

void LeaveOrganicVehicle(int unit) {
  if (UnitData(unit, 13) == 1 && UnitData(unit, 30) > 0) {
    int16_t u = static_cast<int16_t>(unit);
    MountDismount(u);
  }
}

// Seats the unit aboard transport t (equipment type e) at the hex: it stands there,
// has moved, is carried and remembers both the transport and its type.
void SeatAboard(int unit, int col, int row, int e, int t) {
  UnitData(unit, 1) = static_cast<int16_t>(col);
  UnitData(unit, 2) = static_cast<int16_t>(row);
  UnitData(unit, 5) = 1;
  UnitData(unit, 13) = 1;
  UnitData(unit, 27) = -1;
  UnitData(unit, 55) = static_cast<int16_t>(e);
  UnitData(unit, 56) = static_cast<int16_t>(t);
}

}  // namespace

void ClearPassengerSlots(int unit) {
  const int price = UnitTransport(unit, 22);
  UnitData(unit, 30) = 0;
  for (int k = 0; k <= 30; ++k) UnitTransport(unit, k) = 0;
  if (UnitData(unit, 63) >= 0) {
    const int nation = UnitData(unit, 7);
    if (Prestige.InBounds(nation)) Prestige(nation) += price;
    if (FuelReserve.InBounds(nation)) FuelReserve(nation) += UnitData(unit, 24);
    UnitData(unit, 24) = 0;
  }
}

void MountAirTransport(int unit, int transport) {
  if (UnitData(unit, 30) > 0) {
    if (ComputerTurn()) {
      ClearPassengerSlots(unit);
    } else {
      DialogMode = 0;
      DialogText = "This unit must abandon it's organic \rtransport to mount air transport !";
      LastAnswer = 0;
      ShowQuestionWindow();
      // A unit whose owner keeps its organic transport stays where it is.
      if (LastAnswer != 1) return;
      ClearPassengerSlots(unit);
    }
  }
  if (NavalTransport == 0) {
    const int col = UnitData(unit, 1), row = UnitData(unit, 2);
    const int side = UnitData(unit, 4);
    const int e = SideAirTransport.InBounds(side, 0) ? SideAirTransport(side, 0) : 0;
    const int t = CreateTransportAt(e, kClassAirTransport, col, row);
    // Without a transport the unit stays on the map instead of being lost.
    if (t == 0) return;
    UnitData(t, 3) = UnitData(unit, 3);
    UnitData(t, 15) = UnitData(unit, 15);
    UnitData(t, 30) = static_cast<int16_t>(unit);
    UnitData(t, 5) = 0;
    if (!SideIsComputer(side)) ShowActionHex(col, row);
    RemoveUnitFromHex(unit);
    SeatAboard(unit, col, row, e, t);
    SideCounter(AirTransportInUse, side) += 1;
    OfferTransport(t);
  } else if (NavalTransport == 1) {
    if (CurUnit >= 1 && CurUnit <= UnitCount && UnitData(CurUnit, 46) == kMoveModeNaval) return;
    if (transport < 1 || transport > UnitCount) return;
    LeaveOrganicVehicle(unit);
    RemoveUnitFromHex(unit);
    UnitData(unit, 1) = UnitData(transport, 1);
    UnitData(unit, 2) = UnitData(transport, 2);
    UnitData(unit, 27) = -1;
    UnitData(unit, 5) = 1;
    Print_hex(UnitData(transport, 1), UnitData(transport, 2), 0);
    RedrawBuffers();
    BlitPic1();
    UnitData(transport, 30) = static_cast<int16_t>(unit);
    UnitData(unit, 56) = static_cast<int16_t>(transport);
  }
  if (CurUnit >= 1 && CurUnit <= UnitCount) ShowActionHex(UnitData(CurUnit, 1), UnitData(CurUnit, 2));
}

void AirTransportUnit(int unit, int col, int row) {
  const int16_t entry_unit = CurUnit;
  int new_transport = 0;
  if (NavalTransport == 0) {
    if (UnitData(unit, 13) == 1 && UnitData(unit, 30) > 0 && UnitData(unit, 31) == kClassGroundTransport)
      LeaveOrganicVehicle(unit);
    if (UnitData(unit, 46) != kMoveModeNaval) {
      LeaveOrganicVehicle(unit);
      const int side = UnitData(unit, 4);
      const int e = SideNavalTransport.InBounds(side, 0) ? SideNavalTransport(side, 0) : 0;
      const int t = CreateTransportAt(e, kClassNavalTransport, col, row);
      if (t != 0) {
        new_transport = t;
        UnitData(t, 3) = UnitData(unit, 3);
        UnitData(t, 15) = UnitData(unit, 15);
        WriteUnitName(t, ReadUnitName(unit));
        UnitData(t, 30) = static_cast<int16_t>(unit);
        const int old_col = UnitData(unit, 1), old_row = UnitData(unit, 2);
        const bool from_port = IsPort(old_col, old_row);
        RemoveUnitFromHex(unit);
        if (!SideIsComputer(side) && OnMap(old_col, old_row)) Print_hex(old_col, old_row, 0);
        SeatAboard(unit, col, row, e, t);
        SideCounter(NavalTransportInUse, side) += 1;
        bool fresh = from_port || TurnNumber == 0;
        if (IsPort(col, row)) {
          ReadBombDamage(col, row);
          if (BombDamage < 200) fresh = true;
        }
        if (fresh) {
          UnitData(t, 5) = 0;
          UnitData(t, 14) = 0;
        } else {
          UnitData(t, 14) = static_cast<int16_t>(UnitData(t, 47) - 1);
        }
        OfferTransport(t);
      }
    }
  } else if (NavalTransport == 1) {
    const int passenger = CurUnit;
    if (passenger >= 1 && passenger <= UnitCount && UnitData(passenger, 46) != kMoveModeNaval) {
      LeaveOrganicVehicle(passenger);
      if (!IsPort(UnitData(passenger, 1), UnitData(passenger, 2)) && !IsPort(UnitData(unit, 1), UnitData(unit, 2)))
        UnitData(unit, 5) = 1;
      RemoveUnitFromHex(passenger);
      UnitData(passenger, 1) = UnitData(unit, 1);
      UnitData(passenger, 2) = UnitData(unit, 2);
      UnitData(passenger, 27) = -1;
      UnitData(passenger, 5) = 1;
      if (OnMap(col, row)) Print_hex(col, row, 0);
      RedrawBuffers();
      BlitPic1();
      UnitData(unit, 30) = static_cast<int16_t>(passenger);
      UnitData(passenger, 56) = static_cast<int16_t>(unit);
    }
  }
  ValidateUnits();
  if (ComputerTurn()) UndoState = CurUnit;
  const bool keep_transport = AIPhaseCode == 7 && new_transport != 0 && UnitData(new_transport, 5) == 0;
  CurUnit = keep_transport ? static_cast<int16_t>(new_transport) : entry_unit;
}

void DisembarkPassenger(int transport, int col, int row) {
  int p = UnitData(transport, 30);
  if (p < 0 || p > UnitCount) p = 0;
  if (NavalTransport == 0) {
    RemoveUnitFromHex(transport);
    UnitData(transport, 3) = 0;
    UnitData(transport, 5) = 1;
    UnitData(transport, 6) = 1;
    if (p > 0) {
      const int side = UnitData(transport, 4);
      const int cls = UnitData(transport, 31);
      if (cls == kClassAirTransport) {
        SideCounter(AirTransportInUse, side) -= 1;
      } else if (cls == kClassNavalTransport) {
        SideCounter(NavalTransportInUse, side) -= 1;
      } else {
        ShowMessageBox("Debug");
      }
      if (UnitData(p, 31) != kClassGroundTransport) UnitData(p, 13) = 0;
      PutUnitInHex(col, row, p);
      if (UnitData(p, 31) == kClassArtillery) UnitData(p, 6) = 1;
    }
  } else {
    UnitData(transport, 30) = 0;
    UnitData(transport, 13) = 0;
    if (p > 0) {
      PutUnitInHex(col, row, p);
      if (UnitData(p, 31) == kClassArtillery || UnitData(p, 31) == kClassAirDefense) UnitData(p, 6) = 1;
    }
    UnitData(transport, 5) = 1;
    std::string name;
    ReadEquipmentName(UnitData(transport, 9), name);
    WriteUnitName(transport, name);
  }
  if (p > 0) {
    UnitData(p, 5) = 1;
    for (int f : {23, 27, 29, 55, 56}) UnitData(p, f) = 0;
    UnitData(p, 63) = 1;
    UnitRecon(1, p);
    if (ComputerTurn() && UnitData(p, 6) == 0 && UnitData(p, 31) != kClassArtillery &&
        UnitData(p, 31) != kClassAirDefense) {
      const int16_t saved = CurUnit;
      CurUnit = static_cast<int16_t>(p);
      AIAttackTarget();
      CurUnit = saved;
    }
  }
  ShowActionHex(col, row);
  ValidateUnits();
}

void ReloadPassengers() {
  const int16_t saved_side = CurSide, saved_nation = CurNation;
  const uint8_t saved_rule = NavalTransport;
  NavalTransport = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    CurSide = UnitData(u, 4);
    const int air = SideAirTransport.InBounds(CurSide, 0) ? SideAirTransport(CurSide, 0) : 0;
    const int naval = SideNavalTransport.InBounds(CurSide, 0) ? SideNavalTransport(CurSide, 0) : 0;
    const int c = UnitData(u, 1), r = UnitData(u, 2);
    if (UnitData(u, 56) == 0 && OnMap(c, r) && HexLayers(c, r, 0) == kTerrainSea && UnitData(u, 39) < 2)
      UnitData(u, 55) = static_cast<int16_t>(UnitData(u, 60) == 3 ? air : naval);
    if (naval > 0 && naval == UnitData(u, 55)) {
      CurNation = UnitData(u, 7);
      AirTransportUnit(u, UnitData(u, 1), UnitData(u, 2));
      UnitData(u, 5) = 0;
      UnitData(u, 14) = 0;
    }
    if (air > 0 && air == UnitData(u, 55)) {
      MountAirTransport(u, 0);
      int16_t& available = SideCounter(AirTransportAvailable, CurSide);
      const int16_t in_use = SideCounter(AirTransportInUse, CurSide);
      if (available < in_use) available = in_use;
    }
  }
  CurSide = saved_side;
  CurNation = saved_nation;
  NavalTransport = saved_rule;
}

void RebuildTransportArrays() {
  BuildAirNavTranArrays();
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, 46) != kMoveModeNaval) continue;
    if (UnitData(u, 31) == kClassNavalTransport) {
      const int side = UnitData(u, 4);
      if (SideNavalTransport.InBounds(side, 17)) UnitData(u, 47) = SideNavalTransport(side, 17);
    } else {
      ReadEquipmentRecord(UnitData(u, 9));
      UnitData(u, 47) = EqpRec(17);
    }
  }
}

}  // namespace game
