#pragma once
// FIELD: the unit-record field names used by the orders, as plain constants that index
// UnitData directly. They carry the same names and numbers as the shared UnitField
// enumeration; when that header is in the tree, UF:: becomes UnitField:: and this file
// goes.

namespace game {

struct UF {
  enum : int {
    NextInStack = 0,
    Col = 1,
    Row = 2,
    Strength = 3,
    Side = 4,
    Moved = 5,
    Fired = 6,
    Nation = 7,
    Spotted = 8,
    Equipment = 9,
    Experience = 10,
    EntryTurn = 11,
    Entrenchment = 12,
    Mounted = 13,
    MovesUsed = 14,
    MaxStrength = 15,
    Suppressed = 22,
    Fuel = 24,
    Ammo = 25,
    Core = 26,
    MapPresence = 27,
    Facing = 28,
    Orders = 29,
    OrganicTransport = 30,
    Passenger = 30,
    EquipmentCopyFirst = 31,
    Class = 31,
    NavalAttack = 35,
    TargetType = 39,
    BombLoad = 40,
    Initiative = 42,
    SpottingRange = 44,
    StackLayer = 45,
    MoveMode = 46,
    MoveRate = 47,
    MaxFuel = 48,
    MaxAmmo = 49,
    Cost = 52,
    Mission = 54,
    CarriedByType = 55,
    CarriedBy = 56,
    PassengerType = 60,
    EquipmentCopyLast = 60,
    EngineerValue = 61,
    SupplyState = 63,
    DivisionLeader = 66,
  };
};

// Organic transport record (UnitTransport row): maximum fuel and ammunition.
constexpr int kTransportMaxFuel = 18;
constexpr int kTransportMaxAmmo = 19;

}  // namespace game
