#pragma once
// Fields of an equipment record (EqpRec, one unit type of the equipment file): 46
// signed 16-bit fields, 0 to 45, stored in this order. Fields 1 to 30 are copied into
// every unit of the type (unit fields 31 to 60, see UnitFieldOfEquipment).

#include "game/world/record_fields.h"

namespace game {

enum class EquipmentField : int {
  Unused0 = 0,  // written 0, read by nothing
  Class = 1,    // unit class (kClass... codes)
  SoftAttack = 2,
  HardAttack = 3,
  AirAttack = 4,
  NavalAttack = 5,
  GroundDefence = 6,
  AirDefence = 7,
  CloseDefence = 8,
  TargetType = 9,           // kTarget... codes
  BombLoad = 10,            // also the torpedo attack of ships
  SuppressesLongTerm = 11,  // 1 when its attacks suppress for the rest of the turn
  Initiative = 12,
  WeaponRange = 13,
  SpottingRange = 14,
  StackLayer = 15,  // kLayerSurface or kLayerAir; air types have MaxFuel divided by HexScale
  MoveMode = 16,    // kMoveMode... codes
  MoveRate = 17,
  MaxFuel = 18,
  MaxAmmo = 19,
  AntiSubAttack = 20,
  Reserved21 = 21,
  Cost = 22,  // price in production points
  Icon = 23,
  // Older layout: the high byte of the icon number, folded into Icon when read.
  IconHighByte = 24,
  Spare = 24,  // current layout: no meaning
  Animation = 25,
  Reserved26 = 26,
  FirstMonth = 27,
  FirstYear = 28,  // full years (1939)
  LastYear = 29,   // full years
  PassengerType = 30,
  MoveSound = 31,
  GroundAttackSound = 32,
  AirAttackSound = 33,
  NavalAttackSound = 34,
  EngineerValue = 35,    // above 1 an engineer, 4 to 7 a bridging engineer
  EngineerAbility = 36,  // copied into units, read by no rule
  SeaMines = 37,
  StrengthTileRow = 38,  // low byte: the row of the unit's strength figure
  StrengthTileRowEditor = 39,  // the editor's own strength-tile row, read by no rule
  BigIcon = 40,
  CarrierCapacity = 41,  // aircraft capacity of a carrier in strength points
  CarrierBased = 42,
  SizeRating = 43,
  UsedBy = 44,    // nation that uses the type, 0 any
  OriginOf = 45,  // nation the type comes from, 0 any

  // Fields 1 to 30, copied into unit fields 31 to 60 and into a transport record.
  CopyFirst = 1,
  CopyLast = 30,
  // Fields 31 to 45, held by the extension file of the older layout (elements 0 to 14).
  ExtensionFirst = 31,
  ExtensionLast = 45,
  Last = 45,
};

// Target type (equipment field 9, unit field 39).
constexpr int kTargetSoft = 0;
constexpr int kTargetHard = 1;
constexpr int kTargetAir = 2;
constexpr int kTargetNaval = 3;

// Stack layer (equipment field 15, unit field 45); also the layer of ZOCMap.
constexpr int kLayerSurface = 0;
constexpr int kLayerAir = 1;

// Move modes (equipment field 16, unit field 46) with a fixed meaning in the rules; the
// others are ground modes ruled by the move-cost table alone.
constexpr int kMoveModeLeg = 3;
constexpr int kMoveModeTowed = 4;
constexpr int kMoveModeAir = 5;
constexpr int kMoveModeNaval = 6;
// A land mode that never enters sea hexes, neutral territory or an enemy zone.
constexpr int kMoveModeGarrison = 8;
// Movement along hex-side links only, inside the own side's territory.
constexpr int kMoveModeRail = 9;

// Size of one stored record in bytes.
constexpr int kEquipmentRecordBytes = 2 * (FieldNumber(EquipmentField::Last) + 1);
static_assert(kEquipmentRecordBytes == 92);

}  // namespace game
