#pragma once
// Small drawn maps for the supply tests: terrain as text, owners as text, supply maps
// printed as grids so that a failing test shows the whole map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/rules/calendar.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/supply.h"
#include "game/setup/scenario_state.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/map_predicates.h"
#include "game/world/purchase_lists.h"
#include "game/world/tests/movement_fixture.h"
#include "game/world/zones_of_control.h"
#include "platform/headless/session.h"

namespace game::testing {

// Owner letters: '.' nobody, '1' to '4' that nation.
inline void DrawOwners(const std::vector<std::string>& rows) {
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
      HexOwner(c, r, 0) = static_cast<uint8_t>(rows[r][c] == '.' ? 0 : rows[r][c] - '0');
}

// An objective row on a hex, with the hex's feature (1 secondary, 2 primary, 3 oil).
inline int AddObjective(int col, int row, int nation, int feature, int turnsHeld = 5) {
  const int i = ObjectiveCount + 1;
  Objectives.RedimPreserve(basic::Dim(0, i), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  ObjectiveCount = static_cast<int16_t>(i);
  Objectives(i, ObjectiveField::Col) = static_cast<int16_t>(col);
  Objectives(i, ObjectiveField::Row) = static_cast<int16_t>(row);
  Objectives(i, ObjectiveField::OwnerNation) = static_cast<int16_t>(nation);
  Objectives(i, ObjectiveField::OwnerSide) = static_cast<int16_t>(NationSide(nation));
  Objectives(i, ObjectiveField::HomeNation) = static_cast<int16_t>(nation);
  Objectives(i, ObjectiveField::TurnsHeld) = static_cast<int16_t>(turnsHeld);
  HexOwner(col, row, 0) = static_cast<uint8_t>(nation);
  HexOwner(col, row, 1) = static_cast<uint8_t>(feature);
  return i;
}

// A map ready for the supply rules: drawn terrain, every hex owned by nation 1 unless
// owners are drawn, no objectives, rule tables, a fresh installation folder.
inline void SupplyMapFixture(const std::vector<std::string>& terrain, const std::vector<std::string>& owners = {}) {
  FreshInstallFolder();
  MakeDrawnMap(terrain);
  if (owners.empty())
    OwnAll(1);
  else
    DrawOwners(owners);
  ObjectiveCount = 0;
  Objectives.Redim(basic::Dim(0, 0), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  ObjectiveSupplied.Redim(basic::Dim(0, 0));
  ObjectiveSupplyFlag.Redim(basic::Dim(0, 0));
  SupplyMap.Erase();
  ZOCMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  NationAI.Redim(basic::Dim(0, NationCount));
  SideIsAI.Redim(basic::Dim(0, SideCount));
  TruceTurn.Redim(basic::Dim(0, NationCount), basic::Dim(0, NationCount));
  TerrainEntrenchment.Redim(basic::Dim(0, 18), basic::Dim(0, 1));
  MonthNames.Redim(basic::Dim(1, 12));
  OwnAirfieldList.Redim(basic::Dim(0, 0));
  AlliedCarrierList.Redim(basic::Dim(0, 0));
  AirfieldTable.Redim(basic::Dim(0, 0), basic::Dim(0, 3));
  AirfieldCount = 0;
  UnitSupplyTurns.Redim(basic::Dim(0, 0));
  ScenarioType = 1;
  SupplyRule = 2;
  PrestigeProduction = 0;
  CombatSystem = 0;
  NavalTransport = 0;
  TurnNumber = 2;
  DebugLevel = 0;
  DialogMode = 0;
  LastAnswer = 0;
  UprisingEqp = BuildEqp3 = BuildEqp4 = GenericEqp1 = -1;
  SupplySourceUnit = 0;
  PurchasedUnit = 0;
  CurNation = 1;
  CurSide = 1;
  CurUnit = 0;
}

// A ground unit of the nation that needs supply: leg mode, soft target.
inline int AddGround(int nation, int col, int row, int unitClass = kClassInfantry) {
  const int u = AddMover(nation, col, row, kMoveModeLeg, 3);
  UnitData(u, UnitField::Class) = static_cast<int16_t>(unitClass);
  return u;
}

inline int AddSupplyUnit(int nation, int col, int row, int points = 0, int ammo = 0) {
  const int u = AddGround(nation, col, row, kClassSupply);
  UnitData(u, UnitField::Fuel) = static_cast<int16_t>(points);
  UnitData(u, UnitField::Ammo) = static_cast<int16_t>(ammo);
  UnitData(u, UnitField::MaxFuel) = 500;
  UnitData(u, UnitField::MaxAmmo) = 100;
  UnitData(u, UnitField::Strength) = 1;
  UnitData(u, UnitField::MaxStrength) = 1;
  return u;
}

inline std::string SupplyText() { return MapText(SupplyMap); }

inline int16_t Supply(int u) { return UnitData(u, UnitField::SupplyState); }

}  // namespace game::testing
