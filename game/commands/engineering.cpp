// Engineering works of the builder CurUnit on its own hex: Build, the airfield, the
// repair of bomb damage and the demolition of a hex's links.

#include "game/commands/engineering.h"

#include <algorithm>

#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"

namespace game {

namespace basic = platform::basic;

namespace {

int16_t& U(int unit, UnitField f) { return UnitData(unit, f); }

void MarkMovedAndFired(int u) {
  U(u, UnitField::Moved) = 1;
  U(u, UnitField::Fired) = 1;
}

int EquipmentForBuild(int type) {
  switch (type) {
    case kBuildBridge: return BridgeEqp;
    case kBuildObstacle: return BuildEqp2;
    case kBuildMines: return BuildEqp3;
    case kBuildSeaMines: return BuildEqp4;
    default: return 0;
  }
}

}  // namespace

void RestoreMapFileLinks(int col, int row, int16_t& count) {
  count = 0;
  if (!OnMap(col, row)) return;
  // HexMoveData is the movement solvers' scratch between reloads: the map file's
  // hex-side layers are read into it afresh, and a map file that cannot be read
  // restores nothing.
  if (!LoadWorldDirData()) return;
  CountFlaggedNeighbours(static_cast<int16_t>(col), static_cast<int16_t>(row), count);
}

void RepairDamage() {
  // Every work is done by a builder in play, standing on its hex.
  if (!UnitInPlay(CurUnit)) return;
  const int c = U(CurUnit, UnitField::Col), r = U(CurUnit, UnitField::Row);
  ReadBombDamage(c, r);
  const int damage = BombDamage;
  int repair = 0;
  for (int k = 0; k < 8; ++k) repair += static_cast<int>(6 * basic::Rnd() + 1);
  repair = std::min(repair, damage);
  WriteBombDamage(c, r, damage - repair);
  if (damage - repair < kLinksCutDamage) {
    int16_t count = 0;
    RestoreMapFileLinks(c, r, count);
  }
}

void BlowUpBridges() {
  if (!UnitInPlay(CurUnit)) return;
  const int c = U(CurUnit, UnitField::Col), r = U(CurUnit, UnitField::Row);
  if (!OnMap(c, r)) return;
  for (int d = 1; d <= 6; ++d) HexLayers(c, r, d) = 0;
  ShowExplosionAt(c, r);
}

void Build(int16_t type) {
  // The builder acts and a new unit is made: a command that waited ends first.
  EndWaitingCommand(WaitingEnd::UnitChange);
  if (type == kBuildAirfield) {
    BuildAirfield();
    return;
  }
  if (!UnitInPlay(CurUnit)) return;
  const int builder = CurUnit;
  const int c = U(builder, UnitField::Col), r = U(builder, UnitField::Row);
  if (!OnMap(c, r)) return;
  const int e = EquipmentForBuild(type);

  if (type == kBuildBridge) {
    int16_t count = 0;
    RestoreMapFileLinks(c, r, count);
    if (count > 0) HexOwner(c, r, 0) = static_cast<uint8_t>(U(builder, UnitField::Nation));
  }
  if (type == kBuildSeaMines)
    U(builder, UnitField::Ammo) = static_cast<int16_t>(std::max(0, U(builder, UnitField::Ammo) - kSeaMinesAmmo));
  if (type == kBuildMines)
    U(builder, UnitField::Ammo) = static_cast<int16_t>(std::max(0, U(builder, UnitField::Ammo) - kLandMinesAmmo));

  // The new unit's records take the place of a bought unit's that waits: it is given
  // back first.
  GiveBackWaitingPurchase();
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  for (int f = 0; f <= UnitFieldMax; ++f) NewUnit(f) = UnitData(builder, f);
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  auto set = [](UnitField f, int v) { NewUnit(FieldNumber(f)) = static_cast<int16_t>(v); };
  set(UnitField::Strength, 1);
  set(UnitField::Equipment, e);
  set(UnitField::Experience, 0);
  set(UnitField::MaxStrength, 1);
  set(UnitField::Orders, kOrdersHold);
  set(UnitField::OrganicTransport, 0);
  set(UnitField::StackLayer, kLayerSurface);
  set(UnitField::EngineerValue, type == kBuildBridge ? 1 : 0);
  set(UnitField::EngineerAbility, 0);
  set(UnitField::DivisionLeader, 0);
  NewUnitName = "Mine";
  // The engineers build without charge: nothing is paid into the work.
  NewUnitPaid = 0;
  PutNewUnitDown(c, r);

  const int object = CurUnit;
  if (object >= 1 && object <= UnitCount) {
    ApplyEquipmentToUnit(object, e);
    WriteUnitName(object, EquipmentName);
    if (type == kBuildBridge) U(object, UnitField::EngineerValue) = 1;
  }
  CurUnit = static_cast<int16_t>(builder);
  RemoveUnitFromHex(builder);
  PutUnitInHex(c, r, builder);
  SetMapViewMode(0);
  MarkMovedAndFired(builder);
  if (AITurnRunning == 0) {
    RedrawBuffers();
    Show_Stack(ActionHexCol, ActionHexRow);
  }
}

void BuildAirfield() {
  EndWaitingCommand(WaitingEnd::UnitChange);
  if (!UnitInPlay(CurUnit)) return;
  const int u = CurUnit;
  const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
  if (!OnMap(c, r)) return;
  LastAnswer = kTerrainAirfield;
  FindTileForTerrain();
  HexLayers(c, r, 0) = kTerrainAirfield;
  HexOwner(c, r, 0) = static_cast<uint8_t>(U(u, UnitField::Nation));
  if (HexOwner(c, r, 1) == 0) HexOwner(c, r, 1) = 1;
  // Without an airfield tile in the tile table the hex keeps its picture rather than
  // taking whatever tile bears the terrain's number.
  if (FirstTileOfTerrain(kTerrainAirfield) >= 0) HexTile(c, r) = LastAnswer;
  BuildAirfieldTable();
  BuildOwnAirfieldList();
  RedrawBuffers();
  MarkMovedAndFired(u);
}

}  // namespace game
