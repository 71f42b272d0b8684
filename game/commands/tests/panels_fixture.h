#pragma once
// A loaded main window over a small drawn map, for the unit panel, stack panel and
// hover readout tests: unit names and equipment names in a scratch installation,
// terrain names, every hex in sight and a class table in which every class reaches
// one hex.

#include <string>
#include <vector>

#include "game/commands/tests/orders_fixture.h"
#include "game/commands/unit_panels.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/work_files.h"
#include "platform/headless/session.h"

namespace game::testing {

inline void PanelsMap(const std::vector<std::string>& rows) {
  // The window is laid out over this test's map: one an earlier test left loaded is
  // unloaded first (its unload frees the game's tables), and the window is loaded once
  // the map and the tables it reads stand, so the stack strip and the panel are whole.
  if (MainWindow().IsLoaded()) MainWindow().Unload();
  OrdersMap(rows);
  const auto install = FreshInstallFolder();
  DataSetFolder = "default";
  WriteEquipment(install, {{"Rifle Bn", {}}, {"Panzer IV", {}}, {"Hurricane", {}}});
  TerrainNames.Redim(basic::Dim(0, 18));
  const char* names[] = {"Sea",   "Clear",  "River", "Forest", "Mountain", "City", "Airfield",
                         "Rough", "T8",     "T9",    "T10",    "Lake",     "T12",  "Desert",
                         "Port",  "Closed", "T16",   "T17",    "T18"};
  for (int t = 0; t <= 18; ++t) TerrainNames(t) = names[t];
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  ClassAttackTable.Redim(basic::Dim(0, kHighestUnitClass), basic::Dim(0, kHighestUnitClass));
  for (int a = 0; a <= kHighestUnitClass; ++a)
    for (int t = 0; t <= kHighestUnitClass; ++t) ClassAttackTable(a, t) = 1;
  SectorCount = 0;
  ClassMax = kHighestUnitClass;
  for (int k = 1; k <= SideCount; ++k) SideName(k) = "Side" + std::to_string(k);
  // Special types the units of the tests are not.
  BridgeEqp = 90;
  BuildEqp2 = 91;
  BuildEqp3 = 92;
  BuildEqp4 = 93;
  GenericEqp9 = 94;
  UnitInfoOn = 0;
  LastHoverUnit = 0;
  CurUnit = 0;
  CurSide = 1;
  CurNation = 1;
  SideCount = 2;
  CampaignMode = 0;
  PoliticsOn = 0;
  MainWindow().Load();
}

// A unit able to fight: ammunition, fuel, attack values and a name.
inline int Fighter(int nation, int col, int row, const std::string& name, int cls = 0) {
  const int u = AddMover(nation, col, row, 3, 3);
  UnitData(u, UnitField::Class) = static_cast<int16_t>(cls);
  UnitData(u, UnitField::Ammo) = 5;
  UnitData(u, UnitField::MaxAmmo) = 5;
  UnitData(u, UnitField::SoftAttack) = 6;
  UnitData(u, UnitField::HardAttack) = 4;
  UnitData(u, UnitField::GroundDefence) = 5;
  UnitData(u, UnitField::CloseDefence) = 5;
  WriteUnitName(u, name);
  return u;
}

}  // namespace game::testing
