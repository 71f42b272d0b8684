#include "game/world/transports.h"

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/setup/transport_types.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/error_log.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/transport_pool.h"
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
  if (t >= 1 && t <= UnitCount && UnitData(t, UnitField::Class) == expected_class && UnitData(t, UnitField::Passenger) == 0 &&
      UnitData(t, UnitField::Col) == col && UnitData(t, UnitField::Row) == row) {
    // The transport is one of the side's pool: what it holds paid is its share of the
    // pool's, given as it is drawn.
    if (PaidTableFitsUnits()) UnitPaid(t) = 0;
    return t;
  }
  if (t >= 1 && t <= UnitCount) {
    RemoveUnitFromHex(t);
    UnitData(t, UnitField::Strength) = 0;
  }
  return 0;
}

// Selects the new transport when it can still move, else redraws the map.
void OfferTransport(int transport) {
  if (TurnNumber == 0 || ComputerTurn()) return;
  if (UnitData(transport, UnitField::Moved) == kNotMoved) {
    CurUnit = static_cast<int16_t>(transport);
    PickUpStuff();
  } else {
    RedrawBuffers();
  }
}

void LeaveOrganicVehicle(int unit) {
  if (UnitData(unit, UnitField::Mounted) == 1 && UnitData(unit, UnitField::OrganicTransport) > 0) {
    int16_t u = static_cast<int16_t>(unit);
    MountDismount(u);
  }
}

// Seats the unit aboard transport t (equipment type e) at the hex: it stands there,
// has moved, is carried and remembers both the transport and its type.
void SeatAboard(int unit, int col, int row, int e, int t) {
  UnitData(unit, UnitField::Col) = static_cast<int16_t>(col);
  UnitData(unit, UnitField::Row) = static_cast<int16_t>(row);
  UnitData(unit, UnitField::Moved) = kMovedThisTurn;
  UnitData(unit, UnitField::Mounted) = 1;
  UnitData(unit, UnitField::MapPresence) = kCarried;
  UnitData(unit, UnitField::CarriedByType) = static_cast<int16_t>(e);
  UnitData(unit, UnitField::CarriedBy) = static_cast<int16_t>(t);
}

}  // namespace

void ClearPassengerSlots(int unit) {
  // A mounted unit gets off first, so that its own record is the one it keeps.
  LeaveOrganicVehicle(unit);
  // The vehicle is worth what it adds to the price of the unit's strength, by the
  // purchase's own price rule: never more than the unit's purchase charged for it, nor
  // than the funds paid into the unit and not yet given back.
  const int32_t price = OrganicTransportRefundValue(unit);
  UnitData(unit, UnitField::OrganicTransport) = 0;
  for (int k = 0; k <= FieldNumber(TransportField::Last); ++k) UnitTransport(unit, k) = 0;
  if (UnitData(unit, UnitField::SupplyState) >= 0) {
    const int nation = UnitData(unit, UnitField::Nation);
    const int32_t given = TakeGiveBackFromUnit(unit, price);
    if (Prestige.InBounds(nation)) Prestige(nation) += given;
    if (FuelReserve.InBounds(nation)) FuelReserve(nation) += UnitData(unit, UnitField::Fuel);
    UnitData(unit, UnitField::Fuel) = 0;
  }
  // Out of supply the vehicle's fuel is lost with it: the unit keeps what its own tanks
  // hold.
  KeepSuppliesWithinEquipment(unit);
}

bool AirLiftAdmitsUnit(int unit) {
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  return StackAdmitsNation(kLayerAir, col, row, CurNation) &&
         StackAdmitsNation(kLayerAir, col, row, UnitData(unit, UnitField::Nation)) &&
         StackHasRoomForStrength(kLayerAir, col, row, UnitData(unit, UnitField::Strength));
}

bool NavalEmbarkAdmits(int unit, int col, int row) {
  return StackAdmitsNation(kLayerSurface, col, row, CurNation, unit) &&
         StackAdmitsNation(kLayerSurface, col, row, UnitData(unit, UnitField::Nation), unit) &&
         StackHasRoomForStrength(kLayerSurface, col, row, UnitData(unit, UnitField::Strength), unit);
}

bool LandingAdmitsPassenger(int transport, int col, int row) {
  const int p = UnitData(transport, UnitField::Passenger);
  if (p < 1 || p > UnitCount || p == transport) return false;
  const int layer = UnitData(p, UnitField::StackLayer);
  const bool leaves = NavalTransport == 0 && UnitData(transport, UnitField::Col) == col &&
                      UnitData(transport, UnitField::Row) == row;
  const int aside = leaves ? transport : p;
  return StackAdmitsNation(layer, col, row, UnitData(p, UnitField::Nation), aside) &&
         StackHasRoomForStrength(layer, col, row, UnitData(p, UnitField::Strength), aside);
}

namespace {

bool IsUnitRow(int u) {
  return u >= 1 && u <= UnitCount;
}

// A unit with strength on a hex of the map, standing in its stack, in no transport.
bool InPlayOnTheMap(int u) {
  return IsUnitRow(u) && UnitData(u, UnitField::Strength) >= 1 &&
         UnitData(u, UnitField::MapPresence) == kOnMap && UnitData(u, UnitField::CarriedBy) == 0 &&
         UnitInPlay(u);
}

// The side's transport type of the class (air or naval) that a transport made for a
// boarding takes: its equipment number when the side has one whose record is of that
// class, else 0, and no transport can be made. The shared record buffer is left as it
// was, since the tests of the rule are asked in the middle of other work.
int SideTransportType(int side, int cls) {
  const basic::Array<int16_t>& table = cls == kClassAirTransport ? SideAirTransport : SideNavalTransport;
  const int e = table.InBounds(side, FieldNumber(TransportField::Equipment))
                    ? table(side, FieldNumber(TransportField::Equipment))
                    : 0;
  if (e < 1) return 0;
  const basic::Array<int16_t> record = EqpRec;
  const std::string name = EquipmentName;
  ReadEquipmentRecord(e);
  const bool ofClass = EqpRec.InBounds(FieldNumber(EquipmentField::Class)) &&
                       EqpRec(EquipmentField::Class) == cls;
  EqpRec = record;
  EquipmentName = name;
  return ofClass ? e : 0;
}

bool IsRailTransport(int u) {
  return UnitData(u, UnitField::Class) == kClassGroundTransport &&
         UnitData(u, UnitField::MoveMode) == kMoveModeRail && UnitData(u, UnitField::Mounted) == 0;
}

int HexesApart(int a, int b) {
  return HexDistance(UnitData(a, UnitField::Col), UnitData(a, UnitField::Row),
                     UnitData(b, UnitField::Col), UnitData(b, UnitField::Row));
}

int TerrainUnder(int u) {
  return HexLayers(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 0);
}

// A transport made under the standard rule belongs to the nation to move: it must be of
// the passenger's side and allied with its nation.
bool NationToMoveMayCarry(int unit) {
  const int nation = UnitData(unit, UnitField::Nation);
  return SideOfNation(CurNation) == UnitData(unit, UnitField::Side) &&
         NationsAllied(CurNation, nation);
}

// The passenger's part of an air boarding: a surface unit that may fly, on an airfield.
bool MayFlyFromItsAirfield(int unit) {
  return UnitData(unit, UnitField::PassengerType) > 1 &&
         UnitData(unit, UnitField::StackLayer) == kLayerSurface &&
         TerrainUnder(unit) == kTerrainAirfield;
}

}  // namespace

bool UnitMayBoard(int unit) {
  if (!InPlayOnTheMap(unit)) return false;
  const int cls = UnitData(unit, UnitField::Class);
  if (cls == kClassAirTransport || cls == kClassNavalTransport || IsRailTransport(unit) ||
      UnitData(unit, UnitField::MoveMode) == kMoveModeNaval)
    return false;
  return UnitData(unit, UnitField::Moved) == kNotMoved && UnitData(unit, UnitField::MovesUsed) == 0;
}

bool NavalTransportMayBeMadeAt(int unit, int col, int row) {
  if (!UnitMayBoard(unit) || !OnMap(col, row) || !NationToMoveMayCarry(unit)) return false;
  const int apart =
      HexDistance(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row), col, row);
  const int terrain = HexLayers(col, row, 0);
  const bool hexTaken = (apart == 0 && terrain == kTerrainPort) ||
                        (apart == 1 && (terrain == kTerrainSea || terrain == kTerrainPort));
  return hexTaken && NavalEmbarkAdmits(unit, col, row) &&
         SideTransportType(UnitData(unit, UnitField::Side), kClassNavalTransport) > 0;
}

bool AirTransportMayBeMadeFor(int unit) {
  return UnitMayBoard(unit) && MayFlyFromItsAirfield(unit) && NationToMoveMayCarry(unit) &&
         AirLiftAdmitsUnit(unit) &&
         SideTransportType(UnitData(unit, UnitField::Side), kClassAirTransport) > 0;
}

bool BoardingAllowed(int unit, int transport) {
  if (!UnitMayBoard(unit) || transport == unit || !InPlayOnTheMap(transport)) return false;
  const int cls = UnitData(transport, UnitField::Class);
  if (cls != kClassAirTransport && cls != kClassNavalTransport) return false;
  if (UnitData(transport, UnitField::Passenger) != 0 ||
      UnitData(transport, UnitField::Mounted) != 0 ||
      UnitData(transport, UnitField::Moved) != kNotMoved)
    return false;
  if (UnitData(transport, UnitField::Side) != UnitData(unit, UnitField::Side) ||
      !NationsAllied(UnitData(transport, UnitField::Nation), UnitData(unit, UnitField::Nation)))
    return false;
  if (HexesApart(unit, transport) > 1) return false;
  return cls == kClassNavalTransport || MayFlyFromItsAirfield(unit);
}

bool RailBoardingAllowed(int transport, int passenger) {
  if (!UnitMayBoard(passenger) || transport == passenger || !InPlayOnTheMap(transport))
    return false;
  if (UnitData(passenger, UnitField::StackLayer) != kLayerSurface) return false;
  return IsRailTransport(transport) && UnitData(transport, UnitField::Passenger) == 0 &&
         UnitData(transport, UnitField::Side) == UnitData(passenger, UnitField::Side) &&
         HexesApart(passenger, transport) <= 1;
}

namespace {

// Tests the boarding rule before anything changes: a refused boarding asks nothing,
// refunds nothing and moves nobody.
bool AirBoardingAllowed(int unit, int transport) {
  if (NavalTransport == 0) {
    // A side without an air transport type makes no transport: the unit stays as it is,
    // its vehicle kept.
    if (!UnitMayBoard(unit) || !MayFlyFromItsAirfield(unit) || !NationToMoveMayCarry(unit) ||
        SideTransportType(UnitData(unit, UnitField::Side), kClassAirTransport) == 0)
      return false;
    if (!AirLiftAdmitsUnit(unit)) {
      // An aircraft of a nation not allied with the transport or its passenger flies
      // over the hex, or the air stack is full: the unit stays on its airfield.
      if (!ComputerTurn() && !SideIsComputer(UnitData(unit, UnitField::Side)))
        ShowMessageBox("Unit can not take off from that hex");
      return false;
    }
    return true;
  }
  if (NavalTransport == 1) {
    if (IsUnitRow(CurUnit) && UnitData(CurUnit, UnitField::MoveMode) == kMoveModeNaval)
      return false;
    return BoardingAllowed(unit, transport) &&
           UnitData(transport, UnitField::Class) == kClassAirTransport;
  }
  return false;
}

bool BoardAirTransport(int unit, int transport, bool tested) {
  if (tested && !AirBoardingAllowed(unit, transport)) return false;
  // What refuses the boarding is tested before anything changes: the unit keeps its
  // vehicle when no transport takes it.
  if (NavalTransport == 1 && (!IsUnitRow(transport) ||
                              (IsUnitRow(CurUnit) && UnitData(CurUnit, UnitField::MoveMode) == kMoveModeNaval)))
    return false;
  if (NavalTransport != 0 && NavalTransport != 1) return false;
  if (UnitData(unit, UnitField::OrganicTransport) > 0) {
    if (ComputerTurn()) {
      ClearPassengerSlots(unit);
    } else {
      DialogMode = kQuestionPlain;
      DialogText = "This unit must abandon it's organic \rtransport to mount air transport !";
      LastAnswer = 0;
      ShowQuestionWindow();
      // A unit whose owner keeps its organic transport stays where it is.
      if (LastAnswer != 1) return false;
      ClearPassengerSlots(unit);
    }
  }
  bool aboard = false;
  if (NavalTransport == 0) {
    const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
    const int side = UnitData(unit, UnitField::Side);
    const int e = SideAirTransport.InBounds(side, TransportField::Equipment) ? SideAirTransport(side, TransportField::Equipment) : 0;
    const int t = CreateTransportAt(e, kClassAirTransport, col, row);
    // Without a transport the unit stays on the map instead of being lost.
    if (t == 0) return false;
    // The transport carries the passenger's strength, up to what the transport itself
    // may hold (a veteran's points above the cap are its own experience's).
    UnitData(t, UnitField::MaxStrength) = UnitData(unit, UnitField::MaxStrength);
    SetStrengthWithinMaximum(t, UnitData(unit, UnitField::Strength));
    UnitData(t, UnitField::Passenger) = static_cast<int16_t>(unit);
    // A transport made at the airfield is fresh: it may fly its whole move this turn
    // (a unit placed during the game otherwise starts with its points spent).
    UnitData(t, UnitField::Moved) = kNotMoved;
    UnitData(t, UnitField::MovesUsed) = 0;
    if (!SideIsComputer(side)) ShowActionHex(col, row);
    RemoveUnitFromHex(unit);
    SeatAboard(unit, col, row, e, t);
    TransportDrawnFromPool(t, side);
    aboard = true;
    OfferTransport(t);
  } else if (NavalTransport == 1) {
    if (CurUnit >= 1 && CurUnit <= UnitCount &&
        UnitData(CurUnit, UnitField::MoveMode) == kMoveModeNaval)
      return false;
    if (transport < 1 || transport > UnitCount) return false;
    LeaveOrganicVehicle(unit);
    RemoveUnitFromHex(unit);
    UnitData(unit, UnitField::Col) = UnitData(transport, UnitField::Col);
    UnitData(unit, UnitField::Row) = UnitData(transport, UnitField::Row);
    UnitData(unit, UnitField::MapPresence) = kCarried;
    UnitData(unit, UnitField::Moved) = kMovedThisTurn;
    Print_hex(UnitData(transport, UnitField::Col), UnitData(transport, UnitField::Row), 0);
    RedrawBuffers();
    BlitPic1();
    UnitData(transport, UnitField::Passenger) = static_cast<int16_t>(unit);
    UnitData(unit, UnitField::CarriedBy) = static_cast<int16_t>(transport);
    aboard = true;
  }
  if (CurUnit >= 1 && CurUnit <= UnitCount) ShowActionHex(UnitData(CurUnit, UnitField::Col), UnitData(CurUnit, UnitField::Row));
  return aboard;
}

// Standard rule: the unit boards a new naval transport made at (col, row). Returns the
// transport, 0 when none could be made (the unit then stays where it was).
int EmbarkOnNewNavalTransport(int unit, int col, int row) {
  // The transport is made first: a unit for which none can be made keeps its vehicle.
  const int side = UnitData(unit, UnitField::Side);
  const int e = SideTransportType(side, kClassNavalTransport);
  if (e == 0) return 0;
  const int t = CreateTransportAt(e, kClassNavalTransport, col, row);
  if (t == 0) return 0;
  LeaveOrganicVehicle(unit);
  UnitData(t, UnitField::MaxStrength) = UnitData(unit, UnitField::MaxStrength);
  SetStrengthWithinMaximum(t, UnitData(unit, UnitField::Strength));
  WriteUnitName(t, ReadUnitName(unit));
  UnitData(t, UnitField::Passenger) = static_cast<int16_t>(unit);
  const int old_col = UnitData(unit, UnitField::Col), old_row = UnitData(unit, UnitField::Row);
  const bool from_port = IsPort(old_col, old_row);
  RemoveUnitFromHex(unit);
  if (!SideIsComputer(side) && OnMap(old_col, old_row)) Print_hex(old_col, old_row, 0);
  SeatAboard(unit, col, row, e, t);
  TransportDrawnFromPool(t, side);
  bool fresh = from_port || TurnNumber == 0;
  if (IsPort(col, row)) {
    ReadBombDamage(col, row);
    if (BombDamage < 200) fresh = true;
  }
  if (fresh) {
    UnitData(t, UnitField::Moved) = kNotMoved;
    UnitData(t, UnitField::MovesUsed) = 0;
  } else {
    UnitData(t, UnitField::MovesUsed) = static_cast<int16_t>(UnitData(t, UnitField::MoveRate) - 1);
  }
  OfferTransport(t);
  return t;
}

// What every naval embarkation ends with: the unit check, and the current unit as the
// computer's transport phase or the caller expects it.
void CloseNavalEmbarkation(int16_t entry_unit, int new_transport) {
  ValidateUnits();
  if (ComputerTurn()) UndoState = CurUnit;
  const bool keep_transport = AIPhaseCode == 7 && new_transport != 0 &&
                              UnitData(new_transport, UnitField::Moved) == kNotMoved;
  CurUnit = keep_transport ? static_cast<int16_t>(new_transport) : entry_unit;
}

}  // namespace

bool MountAirTransport(int unit, int transport) {
  return BoardAirTransport(unit, transport, true);
}

void RestoreAirPassenger(int unit) {
  if (!IsUnitRow(unit)) return;
  // A unit already aboard a transport that names it back is where its file holds it: a
  // second transport would leave the first carrying a unit that is not aboard.
  const int carrier = UnitData(unit, UnitField::CarriedBy);
  if (IsUnitRow(carrier) && carrier != unit && UnitData(carrier, UnitField::Passenger) == unit)
    return;
  BoardAirTransport(unit, 0, false);
}

bool AirTransportUnit(int unit, int col, int row) {
  const int16_t entry_unit = CurUnit;
  int new_transport = 0;
  bool aboard = false;
  if (NavalTransport == 0) {
    if (!NavalTransportMayBeMadeAt(unit, col, row)) return false;
    new_transport = EmbarkOnNewNavalTransport(unit, col, row);
    aboard = new_transport != 0;
  } else if (NavalTransport == 1) {
    // The passenger is CurUnit and the unit given is its transport: another unit, a
    // naval transport beside it that carries nobody yet. A unit never carries itself,
    // and a second passenger would orphan the first.
    const int passenger = CurUnit;
    if (!IsUnitRow(passenger) || !BoardingAllowed(passenger, unit) ||
        UnitData(unit, UnitField::Class) != kClassNavalTransport)
      return false;
    LeaveOrganicVehicle(passenger);
    if (!IsPort(UnitData(passenger, UnitField::Col), UnitData(passenger, UnitField::Row)) &&
        !IsPort(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row)))
      UnitData(unit, UnitField::Moved) = kMovedThisTurn;
    RemoveUnitFromHex(passenger);
    UnitData(passenger, UnitField::Col) = UnitData(unit, UnitField::Col);
    UnitData(passenger, UnitField::Row) = UnitData(unit, UnitField::Row);
    UnitData(passenger, UnitField::MapPresence) = kCarried;
    UnitData(passenger, UnitField::Moved) = kMovedThisTurn;
    if (OnMap(col, row)) Print_hex(col, row, 0);
    RedrawBuffers();
    BlitPic1();
    UnitData(unit, UnitField::Passenger) = static_cast<int16_t>(passenger);
    UnitData(passenger, UnitField::CarriedBy) = static_cast<int16_t>(unit);
    aboard = true;
  } else {
    return false;
  }
  CloseNavalEmbarkation(entry_unit, new_transport);
  return aboard;
}

bool RestoreNavalPassenger(int unit) {
  if (!IsUnitRow(unit) || UnitData(unit, UnitField::Strength) < 1) return false;
  // A unit already aboard a transport that names it back is where its file holds it.
  const int carrier = UnitData(unit, UnitField::CarriedBy);
  if (IsUnitRow(carrier) && carrier != unit && UnitData(carrier, UnitField::Passenger) == unit)
    return false;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  if (!OnMap(col, row) ||
      (HexLayers(col, row, 0) != kTerrainSea && HexLayers(col, row, 0) != kTerrainPort))
    return false;
  const int16_t entry_unit = CurUnit;
  if (UnitData(unit, UnitField::Mounted) == 1 && UnitData(unit, UnitField::OrganicTransport) > 0 &&
      UnitData(unit, UnitField::Class) == kClassGroundTransport)
    LeaveOrganicVehicle(unit);
  if (UnitData(unit, UnitField::MoveMode) == kMoveModeNaval || !NavalEmbarkAdmits(unit, col, row))
    return false;
  const int t = EmbarkOnNewNavalTransport(unit, col, row);
  CloseNavalEmbarkation(entry_unit, t);
  return t != 0;
}

void DisembarkPassenger(int transport, int col, int row) {
  int p = UnitData(transport, UnitField::Passenger);
  if (p < 0 || p > UnitCount || p == transport) p = 0;
  // Under the standard rule a landing takes the transport out of play with its
  // passenger; a transport that carries nobody lands nothing and stays.
  if (NavalTransport == 0 && p == 0) return;
  if (NavalTransport == 0) {
    const int cls = UnitData(transport, UnitField::Class);
    // The transport goes back to its side's pool while it still stands in its stack.
    if (cls == kClassAirTransport || cls == kClassNavalTransport) TransportBackToPool(transport);
    RemoveUnitFromHex(transport);
    UnitData(transport, UnitField::Strength) = 0;
    UnitData(transport, UnitField::Moved) = kMovedThisTurn;
    UnitData(transport, UnitField::Fired) = kFiredThisTurn;
    if (p > 0) {
      // A passenger landed by a unit that is no transport is a fault of the tables: a
      // person is told, a game the computer plays alone logs it and goes on.
      if (cls != kClassAirTransport && cls != kClassNavalTransport) ReportGameError("Debug");
      if (UnitData(p, UnitField::Class) != kClassGroundTransport) UnitData(p, UnitField::Mounted) = 0;
      PutUnitInHex(col, row, p);
      if (UnitData(p, UnitField::Class) == kClassArtillery) UnitData(p, UnitField::Fired) = kFiredThisTurn;
    }
  } else {
    UnitData(transport, UnitField::Passenger) = 0;
    UnitData(transport, UnitField::Mounted) = 0;
    if (p > 0) {
      PutUnitInHex(col, row, p);
      if (UnitData(p, UnitField::Class) == kClassArtillery || UnitData(p, UnitField::Class) == kClassAirDefense) UnitData(p, UnitField::Fired) = kFiredThisTurn;
    }
    UnitData(transport, UnitField::Moved) = kMovedThisTurn;
    std::string name;
    ReadEquipmentName(UnitData(transport, UnitField::Equipment), name);
    WriteUnitName(transport, name);
  }
  if (p > 0) {
    UnitData(p, UnitField::Moved) = kMovedThisTurn;
    for (UnitField f : {UnitField::TargetObjective, UnitField::MapPresence, UnitField::Orders, UnitField::CarriedByType, UnitField::CarriedBy}) UnitData(p, f) = 0;
    UnitData(p, UnitField::SupplyState) = kSupplied;
    UnitRecon(1, p);
    if (ComputerTurn() && UnitData(p, UnitField::Fired) == kNotFired && UnitData(p, UnitField::Class) != kClassArtillery &&
        UnitData(p, UnitField::Class) != kClassAirDefense) {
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
    CurSide = UnitData(u, UnitField::Side);
    const int air = SideAirTransport.InBounds(CurSide, TransportField::Equipment) ? SideAirTransport(CurSide, TransportField::Equipment) : 0;
    const int naval = SideNavalTransport.InBounds(CurSide, TransportField::Equipment) ? SideNavalTransport(CurSide, TransportField::Equipment) : 0;
    const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
    if (UnitData(u, UnitField::CarriedBy) == 0 && OnMap(c, r) && HexLayers(c, r, 0) == kTerrainSea && UnitData(u, UnitField::TargetType) < kTargetAir)
      UnitData(u, UnitField::CarriedByType) = static_cast<int16_t>(UnitData(u, UnitField::PassengerType) == 3 ? air : naval);
    if (naval > 0 && naval == UnitData(u, UnitField::CarriedByType)) {
      CurNation = UnitData(u, UnitField::Nation);
      RestoreNavalPassenger(u);
      UnitData(u, UnitField::Moved) = kNotMoved;
      UnitData(u, UnitField::MovesUsed) = 0;
    }
    if (air > 0 && air == UnitData(u, UnitField::CarriedByType)) {
      RestoreAirPassenger(u);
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
    if (UnitData(u, UnitField::MoveMode) != kMoveModeNaval) continue;
    if (UnitData(u, UnitField::Class) == kClassNavalTransport) {
      const int side = UnitData(u, UnitField::Side);
      if (SideNavalTransport.InBounds(side, TransportField::MoveRate)) UnitData(u, UnitField::MoveRate) = SideNavalTransport(side, TransportField::MoveRate);
    } else {
      ReadEquipmentRecord(UnitData(u, UnitField::Equipment));
      UnitData(u, UnitField::MoveRate) = EqpRec(EquipmentField::MoveRate);
    }
  }
}

}  // namespace game
