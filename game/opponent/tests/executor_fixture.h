#pragma once
// Small drawn maps for the move executor tests, with the globals the executor reads set
// to a known state, and a check of the hex stacks against the unit table.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"
#include "game/world/zones_of_control.h"

namespace game::testing {

// A drawn map for the executor: every hex owned by nation 1 unless told, side 1 moves
// as people (nation 1), nothing blocks or has moved.
inline void ExecutorMap(const std::vector<std::string>& rows, int owner = 1) {
  OrdersMap(rows);
  OwnAll(owner);
  CurSide = 1;
  CurNation = 1;
  CurUnit = 0;
  MoveBlockingUnit = 0;
  AITargetUnit = 0;
  AIDelay = 0;
  NewsKind = 0;
  StrategicViewOn = 0;
  SelectedCol = SelectedRow = 0;
  NavalTransportAvailable.Redim(basic::Dim(0, SideCount));
  NavalTransportInUse.Redim(basic::Dim(0, SideCount));
  ZOCMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  // A fresh map has no carriers' hangars: none of an earlier case's may name its units.
  BuildHangarTable();
}

// A fresh installation whose equipment set holds one naval transport type, record 1:
// the type that boarding units get their transports from.
inline void InstallFreighterEquipment() {
  const std::filesystem::path dir = FreshInstallFolder();
  DataSetFolder = "default";
  HexScale = 1;
  WriteEquipment(dir, {{"", {}},
                       {"Freighter",
                        {{EquipmentField::Class, kClassNavalTransport},
                         {EquipmentField::MoveMode, kMoveModeNaval},
                         {EquipmentField::TargetType, kTargetNaval},
                         {EquipmentField::MoveRate, 6},
                         {EquipmentField::MaxFuel, 50}}}});
}

// Every on-map unit with strength stands in exactly one stack, the one of its layer at
// its own hex; no stack holds a unit off the map, a destroyed unit or units of nations
// that are not allied. Returns "" when all holds, else what is wrong.
inline std::string StackProblems() {
  std::ostringstream out;
  std::vector<int> seen(UnitCount + 1, 0);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int layer = 0; layer <= 1; ++layer) {
        const int head = layer == 0 ? HexGroundUnit(c, r) : HexAirUnit(c, r);
        int first = 0, steps = 0;
        for (int u = head; u > 0; u = UnitData(u, UnitField::NextInStack)) {
          if (u > UnitCount || ++steps > UnitCount) {
            out << "broken chain at (" << c << "," << r << ")\n";
            break;
          }
          ++seen[u];
          if (UnitData(u, UnitField::Col) != c || UnitData(u, UnitField::Row) != r)
            out << "unit " << u << " listed at (" << c << "," << r << ") but stands at (" << UnitData(u, UnitField::Col)
                << "," << UnitData(u, UnitField::Row) << ")\n";
          if (UnitData(u, UnitField::StackLayer) != layer) out << "unit " << u << " in the wrong layer\n";
          if (UnitData(u, UnitField::MapPresence) < 0 || UnitData(u, UnitField::Strength) < 1)
            out << "unit " << u << " off the map or destroyed but in a stack\n";
          if (first == 0) first = u;
          else if (!IsAllied(UnitData(u, UnitField::Nation), UnitData(first, UnitField::Nation)))
            out << "units " << first << " and " << u << " of nations not allied share (" << c << "," << r << ")\n";
        }
      }
  for (int u = 1; u <= UnitCount; ++u) {
    const bool placed = UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= 0;
    if (placed && seen[u] != 1) out << "unit " << u << " is in " << seen[u] << " stacks\n";
    if (!placed && seen[u] != 0) out << "unit " << u << " is not placed but in a stack\n";
    if (placed && !OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row))) out << "unit " << u << " off the map\n";
  }
  return out.str();
}

}  // namespace game::testing
