#pragma once
// The fields of an equipment record by name. A record is 46 signed 16-bit fields,
// numbered 0 to 45 and stored in that order; each name carries its number, so the file
// layout can be checked against it. Code writes EqpRec(EquipmentField::MoveMode), never
// a bare field number; a number appears only where code walks a range of fields as data, and
// then between named ends (EquipmentField::BoxFirst to EquipmentField::BoxLast). The
// main window's box Text1(k) shows field k: FieldBox(EquipmentField::MaxFuel).

namespace equipeditor {

enum class EquipmentField : int {
  Unused0 = 0,  // not shown or edited; imports write 0
  Class = 1,    // index into the class names
  SoftAttack = 2,
  HardAttack = 3,
  AirAttack = 4,
  NavalAttack = 5,
  GroundDefence = 6,
  AirDefence = 7,
  CloseDefence = 8,
  TargetType = 9,
  BombLoad = 10,             // also the torpedo attack; 0 for anti-aircraft units
  LongTermSuppression = 11,  // 0 no, 1 yes
  Initiative = 12,
  WeaponRange = 13,
  Spotting = 14,
  SurfaceOrAir = 15,  // kSurfaceUnit or kAirUnit
  MoveMode = 16,      // index into the move modes
  MoveRate = 17,      // move allowance
  MaxFuel = 18,
  MaxAmmo = 19,
  AntiSubAttack = 20,
  Reserved21 = 21,
  Cost = 22,  // purchase price
  Icon = 23,  // cell of the icon sheet, row by row from 0
  // The older layout's high byte of the icon number (icon = field 23 + 255 x field 24);
  // the current layout leaves the field spare.
  IconHighByte = 24,
  Animation = 25,
  Reserved26 = 26,
  ReleaseMonth = 27,
  ReleaseYear = 28,  // full year (1939)
  LastYear = 29,     // full year
  PassengerType = 30,
  MoveSound = 31,
  GroundAttackSound = 32,
  AirAttackSound = 33,
  NavalAttackSound = 34,
  Bridging = 35,
  Engineer = 36,
  SeaMines = 37,
  AdValue = 38,  // the game takes its low byte as the strength-tile row
  StrengthTileRow = 39,
  BigIcon = 40,
  CarrierCapacity = 41,
  CarrierBased = 42,
  SizeRating = 43,
  UsedBy = 44,  // nation that uses the type, 0 any
  Origin = 45,  // nation the type comes from, 0 any

  // Ranges walked as data.
  BoxFirst = 1,  // fields shown in the boxes Text1(1) to Text1(43)
  BoxLast = 43,
  DesignLast = 30,  // boxes 1 to 30: the main grid, emptied by Clear
  ExtraFirst = 31,  // boxes 31 to 43: the group "Extra Stuff"
  ExtraLast = 43,
  OlderLayoutLast = 30,  // the older layout stores fields 1 to 30 as single bytes
  ExtensionFirst = 31,   // its extension file holds fields 31 to 45
  ExtensionLast = 45,
  SoundFirst = 31,  // the four sound numbers
  SoundLast = 34,
  Last = 45,
};

constexpr int FieldNumber(EquipmentField field) {
  return static_cast<int>(field);
}

// Element of the older layout's extension record (0 to 14) that holds a field.
constexpr int ExtensionIndex(EquipmentField field) {
  return FieldNumber(field) - FieldNumber(EquipmentField::ExtensionFirst);
}

// Values of SurfaceOrAir.
inline constexpr int kSurfaceUnit = 0;
inline constexpr int kAirUnit = 1;

// Values of TargetType.
inline constexpr int kTargetSoft = 0;
inline constexpr int kTargetHard = 1;
inline constexpr int kTargetAir = 2;
inline constexpr int kTargetNaval = 3;

// Classes and move modes that the editor's rules single out.
inline constexpr int kNavalBomberClass = 10;
inline constexpr int kCarrierClass = 14;
inline constexpr int kAirMoveMode = 5;

}  // namespace equipeditor
