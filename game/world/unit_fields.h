#pragma once
// Fields of a unit row (UnitData, NewUnit, NewTransport): 68 signed 16-bit fields, 0 to
// 67, stored in this order in saved games. Fields 31 to 60 are a copy of the unit
// type's equipment fields 1 to 30 (unit field = equipment field + 30, see
// UnitFieldOfEquipment); the copy is refreshed whenever the unit is refitted.
// Below the fields: the codes that the fields hold.

#include "game/world/equipment_fields.h"
#include "game/world/record_fields.h"
#include "game/world/transport_fields.h"

namespace game {

enum class UnitField : int {
  // Next unit of the same hex stack, 0 the last. Aircraft aboard a carrier: the next
  // aircraft of the hangar chain.
  NextInStack = 0,
  NextInHangar = 0,
  // The unit's hex. Off the map (MapPresence negative): the last hex it stood on; in
  // world scenarios, world coordinates.
  Col = 1,
  Row = 2,
  Strength = 3,  // 0 or less: destroyed, the row free for reuse
  Side = 4,
  Moved = 5,  // kMoved... codes
  Fired = 6,  // kFired... codes
  Nation = 7,
  Spotted = 8,     // kSpotted... codes
  Equipment = 9,   // equipment record number of the unit's type
  Experience = 10,  // every full 100 is one star
  EntryTurn = 11,   // turn from which the unit is in play
  Entrenchment = 12,
  Mounted = 13,     // 1 while the unit rides its organic transport or a transport
  MovesUsed = 14,   // movement points spent this turn
  MaxStrength = 15,
  // Attack tally by direction d (1 to 6), field 15 + d (AttackTallyField): the
  // attackers' strength that came from direction d this turn.
  AttackTallyFirst = 16,
  AttackTallyLast = 21,
  Suppressed = 22,        // strength points suppressed for the rest of the turn
  TargetObjective = 23,   // the computer opponent's target (an Objectives row)
  Fuel = 24,
  Ammo = 25,
  Core = 26,         // kCoreUnit or kAuxiliaryUnit
  MapPresence = 27,  // kOnMap, kCarried, kOffMapAboard, kWaitingForDeployment
  Facing = 28,       // 0 or 1: which way the unit's picture faces
  Orders = 29,       // kOrders... codes
  // Any unit but a transport: equipment number of its organic transport, 0 none.
  OrganicTransport = 30,
  // Air and naval transport units: the unit they carry, 0 none.
  Passenger = 30,
  // Aircraft aboard a carrier's hangar: the carrier.
  AboardCarrier = 30,

  // Copy of the equipment fields 1 to 30.
  EquipmentCopyFirst = 31,
  Class = 31,  // kClass... codes
  SoftAttack = 32,
  HardAttack = 33,
  AirAttack = 34,
  NavalAttack = 35,
  GroundDefence = 36,
  AirDefence = 37,
  CloseDefence = 38,
  TargetType = 39,  // kTarget... codes
  // Bomb load (also the torpedo attack). Carriers placed by the order of battle: the
  // carrier capacity (equipment field 41).
  BombLoad = 40,
  SuppressesLongTerm = 41,  // 1 when its attacks suppress for the rest of the turn
  Initiative = 42,
  WeaponRange = 43,
  SpottingRange = 44,
  StackLayer = 45,  // kLayerSurface or kLayerAir
  MoveMode = 46,    // kMoveMode... codes
  MoveRate = 47,
  MaxFuel = 48,
  MaxAmmo = 49,
  AntiSubAttack = 50,  // read by no rule
  // Equipment field 21 until the computer opponent's turn, which clears it and uses
  // it as its per-turn mark of the units it dealt with.
  OpponentMark = 51,
  Cost = 52,
  Icon = 53,
  // Equipment field 24 (spare) until set: the mission or altitude (1 to 5) chosen
  // in the unit command dialog.
  Mission = 54,
  // Equipment fields 25 and 26 until set: a passenger's transport, as its equipment
  // number and as the transport unit. Aircraft aboard a carrier: CarriedBy is the
  // carrier.
  CarriedByType = 55,
  CarriedBy = 56,
  FirstMonth = 57,
  FirstYear = 58,
  LastYear = 59,
  PassengerType = 60,
  EquipmentCopyLast = 60,

  EngineerValue = 61,    // equipment field 35: above 1 an engineer, 4 to 7 bridging
  EngineerAbility = 62,  // equipment field 36, read by no rule
  SupplyState = 63,      // kSupplied; negative values: out of supply
  DestCol = 64,          // destination of kOrdersGoTo
  DestRow = 65,
  // Leader unit of the unit's division, 0 none. Aircraft: the unit they are based on.
  DivisionLeader = 66,
  // Scenario type 0: the unit's own nation, kept while the computer opponent plays the
  // side's units as the current nation; 0 otherwise.
  OwnNation = 67,
  Last = 67,
};

// Direction d (1 to 6) of the attack tally is field AttackTallyFirst + d - 1.
constexpr UnitField AttackTallyField(int direction) {
  return static_cast<UnitField>(FieldNumber(UnitField::AttackTallyFirst) + direction - 1);
}

// The unit field that holds a copy of an equipment field (1 to 30).
constexpr int kEquipmentCopyOffset =
    FieldNumber(UnitField::EquipmentCopyFirst) - FieldNumber(EquipmentField::CopyFirst);
constexpr UnitField UnitFieldOfEquipment(EquipmentField field) {
  return static_cast<UnitField>(FieldNumber(field) + kEquipmentCopyOffset);
}

static_assert(kEquipmentCopyOffset == 30);
static_assert(UnitFieldOfEquipment(EquipmentField::CopyLast) == UnitField::EquipmentCopyLast);
static_assert(UnitFieldOfEquipment(EquipmentField::Class) == UnitField::Class);
static_assert(UnitFieldOfEquipment(EquipmentField::SoftAttack) == UnitField::SoftAttack);
static_assert(UnitFieldOfEquipment(EquipmentField::HardAttack) == UnitField::HardAttack);
static_assert(UnitFieldOfEquipment(EquipmentField::AirAttack) == UnitField::AirAttack);
static_assert(UnitFieldOfEquipment(EquipmentField::NavalAttack) == UnitField::NavalAttack);
static_assert(UnitFieldOfEquipment(EquipmentField::GroundDefence) == UnitField::GroundDefence);
static_assert(UnitFieldOfEquipment(EquipmentField::AirDefence) == UnitField::AirDefence);
static_assert(UnitFieldOfEquipment(EquipmentField::CloseDefence) == UnitField::CloseDefence);
static_assert(UnitFieldOfEquipment(EquipmentField::TargetType) == UnitField::TargetType);
static_assert(UnitFieldOfEquipment(EquipmentField::BombLoad) == UnitField::BombLoad);
static_assert(UnitFieldOfEquipment(EquipmentField::SuppressesLongTerm) ==
              UnitField::SuppressesLongTerm);
static_assert(UnitFieldOfEquipment(EquipmentField::Initiative) == UnitField::Initiative);
static_assert(UnitFieldOfEquipment(EquipmentField::WeaponRange) == UnitField::WeaponRange);
static_assert(UnitFieldOfEquipment(EquipmentField::SpottingRange) == UnitField::SpottingRange);
static_assert(UnitFieldOfEquipment(EquipmentField::StackLayer) == UnitField::StackLayer);
static_assert(UnitFieldOfEquipment(EquipmentField::MoveMode) == UnitField::MoveMode);
static_assert(UnitFieldOfEquipment(EquipmentField::MoveRate) == UnitField::MoveRate);
static_assert(UnitFieldOfEquipment(EquipmentField::MaxFuel) == UnitField::MaxFuel);
static_assert(UnitFieldOfEquipment(EquipmentField::MaxAmmo) == UnitField::MaxAmmo);
static_assert(UnitFieldOfEquipment(EquipmentField::AntiSubAttack) == UnitField::AntiSubAttack);
static_assert(UnitFieldOfEquipment(EquipmentField::Reserved21) == UnitField::OpponentMark);
static_assert(UnitFieldOfEquipment(EquipmentField::Cost) == UnitField::Cost);
static_assert(UnitFieldOfEquipment(EquipmentField::Icon) == UnitField::Icon);
static_assert(UnitFieldOfEquipment(EquipmentField::Spare) == UnitField::Mission);
static_assert(UnitFieldOfEquipment(EquipmentField::Animation) == UnitField::CarriedByType);
static_assert(UnitFieldOfEquipment(EquipmentField::Reserved26) == UnitField::CarriedBy);
static_assert(UnitFieldOfEquipment(EquipmentField::FirstMonth) == UnitField::FirstMonth);
static_assert(UnitFieldOfEquipment(EquipmentField::FirstYear) == UnitField::FirstYear);
static_assert(UnitFieldOfEquipment(EquipmentField::LastYear) == UnitField::LastYear);
static_assert(UnitFieldOfEquipment(EquipmentField::PassengerType) == UnitField::PassengerType);

// A transport record kept in a unit row (NewTransport) lies in unit fields 30 to 60:
// transport field k in unit field k + 30.
constexpr UnitField UnitFieldOfTransport(TransportField field) {
  return static_cast<UnitField>(FieldNumber(field) + kEquipmentCopyOffset);
}
static_assert(UnitFieldOfTransport(TransportField::Equipment) == UnitField::OrganicTransport);
static_assert(UnitFieldOfTransport(TransportField::Last) == UnitField::EquipmentCopyLast);

// Moved (field 5). The computer opponent writes the codes above 1.
constexpr int kNotMoved = 0;
constexpr int kMovedThisTurn = 1;
constexpr int kMovedNoGoal = 3;           // done, no goal found
constexpr int kMovedCannotMove = 7;
constexpr int kMovedSpecialAttack = 8;    // held by the special-attack phase
constexpr int kMovedLeftToPlayer = 9;     // left for a human player
constexpr int kMovedHeldAtCarrier = 77;  // aircraft held with its carrier out of supply
constexpr int kMovedBomberHeld = 99;      // bomber held back
constexpr int kMovedAirTransport = 107;   // handled by the air-transport phase

// Fired (field 6).
constexpr int kNotFired = 0;
constexpr int kFiredThisTurn = 1;
constexpr int kReplacedThisTurn = 2;  // received replacements this turn
constexpr int kFiredLeftToPlayer = 9;  // kept out of the computer opponent's hands

// Spotted (field 8), as the side to move sees the unit.
constexpr int kNotSpotted = 0;
constexpr int kSpotted = 1;
constexpr int kSpottedFar = 2;
constexpr int kSubmarineUndetected = -1;

// Core (field 26).
constexpr int kAuxiliaryUnit = 0;
constexpr int kCoreUnit = 1;

// MapPresence (field 27).
constexpr int kOnMap = 0;
constexpr int kCarried = -1;  // carried off the map by a transport or a carrier
// Off the map aboard a boarded transport; in world scenarios, outside the loaded
// sector window.
constexpr int kOffMapAboard = -2;
// Off the map waiting for its player to deploy it (entry turn -1, in no stack). Below
// every other code, so that each test that takes a unit for one on the map (0 or above),
// aboard (-1) or outside the window or boarded (-2) passes it over.
constexpr int kWaitingForDeployment = -3;

// Orders (field 29): the computer opponent's orders (below 10) and the player's
// standing orders (above 10).
constexpr int kOrdersNone = 0;
constexpr int kOrdersDefend = 1;
constexpr int kOrdersAttack = 2;
constexpr int kOrdersTransport = 3;
constexpr int kOrdersGuard = 5;
constexpr int kOrdersInf = 7;  // shown "Inf:"
constexpr int kOrdersHold = 11;
constexpr int kOrdersGoTo = 12;  // go to (DestCol, DestRow)
constexpr int kOrdersDone = 13;  // done this turn

// SupplyState (field 63); negative values: out of supply.
constexpr int kSupplied = 1;

}  // namespace game
