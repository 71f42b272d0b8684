#pragma once
// Record fields by name. Every record of the game (a unit row, an equipment record, an
// objective, ...) is a row of 16-bit numbers addressed by field number, as the saved
// games and data files lay them out. Each record's fields are a scoped enumeration
// with the number in every declaration (UnitField, EquipmentField, TransportField,
// ObjectiveField, AirfieldField, HangarField). The tables take a field name directly
// as an index: UnitData(unit, UnitField::Fuel). FieldNumber gives the number where code
// computes with it, which it does only when it walks a range of fields as data between
// named ends (UnitField::EquipmentCopyFirst to UnitField::EquipmentCopyLast).

#include <type_traits>

namespace game {

template <typename Field>
  requires std::is_enum_v<Field>
constexpr int FieldNumber(Field field) {
  return static_cast<int>(field);
}

}  // namespace game
