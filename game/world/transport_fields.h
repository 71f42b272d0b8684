#pragma once
// Fields of a transport record, 0 to 30: a unit's organic transport (UnitTransport,
// per unit) and the air and naval transport types of each side (SideAirTransport,
// SideNavalTransport, per side). Elements 1 to 30 are the transport type's equipment
// fields 1 to 30 under the same numbers.

#include "game/world/equipment_fields.h"
#include "game/world/record_fields.h"

namespace game {

enum class TransportField : int {
  // UnitTransport: 0 (a unit row's organic-transport field, which a transport lacks).
  // SideAirTransport, SideNavalTransport: the equipment number of the side's type.
  Equipment = 0,
  Class = 1,
  SoftAttack = 2,
  HardAttack = 3,
  AirAttack = 4,
  NavalAttack = 5,
  GroundDefence = 6,
  AirDefence = 7,
  CloseDefence = 8,
  TargetType = 9,
  BombLoad = 10,
  SuppressesLongTerm = 11,
  Initiative = 12,
  WeaponRange = 13,
  SpottingRange = 14,
  StackLayer = 15,
  MoveMode = 16,
  MoveRate = 17,
  MaxFuel = 18,
  MaxAmmo = 19,
  AntiSubAttack = 20,
  Reserved21 = 21,
  Cost = 22,
  Icon = 23,
  Spare = 24,
  Animation = 25,
  Reserved26 = 26,
  FirstMonth = 27,
  FirstYear = 28,
  LastYear = 29,
  PassengerType = 30,

  // The copied equipment fields 1 to 30, and the whole record 0 to 30.
  CopyFirst = 1,
  CopyLast = 30,
  Last = 30,
};

// The transport field that holds an equipment field (1 to 30: the same number).
constexpr TransportField TransportFieldOfEquipment(EquipmentField field) {
  return static_cast<TransportField>(FieldNumber(field));
}

static_assert(FieldNumber(TransportField::CopyFirst) == FieldNumber(EquipmentField::CopyFirst));
static_assert(FieldNumber(TransportField::CopyLast) == FieldNumber(EquipmentField::CopyLast));
static_assert(TransportFieldOfEquipment(EquipmentField::Class) == TransportField::Class);
static_assert(TransportFieldOfEquipment(EquipmentField::WeaponRange) == TransportField::WeaponRange);
static_assert(TransportFieldOfEquipment(EquipmentField::MoveMode) == TransportField::MoveMode);
static_assert(TransportFieldOfEquipment(EquipmentField::MoveRate) == TransportField::MoveRate);
static_assert(TransportFieldOfEquipment(EquipmentField::MaxFuel) == TransportField::MaxFuel);
static_assert(TransportFieldOfEquipment(EquipmentField::Cost) == TransportField::Cost);
static_assert(TransportFieldOfEquipment(EquipmentField::PassengerType) == TransportField::PassengerType);

}  // namespace game
