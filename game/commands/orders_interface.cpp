// The unit orders with only the behaviour that the world model needs of them so far;
// replaced when the command interface is built. PutNewUnitDown and MountDismount do
// their whole record work already, since unit creation and embarkation rely on it.

#include "game/commands/orders.h"

#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/world/carriers.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"

namespace game {

int16_t UndoBlocked = 0;
int16_t UndoState = 0;
int16_t DebugLevel = 0;
int16_t KamikazeMode = 0;

void PutNewUnitDown(int col, int row) {
  int unit = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, 3) < 1) {
      unit = u;
      break;
    }
  }
  if (unit == 0) unit = AppendUnitRow();
  for (int f = 0; f <= UnitFieldMax; ++f) UnitData(unit, f) = NewUnit(f);
  for (int k = 0; k <= 30; ++k) UnitTransport(unit, k) = NewTransport.InBounds(30 + k) ? NewTransport(30 + k) : 0;
  UnitData(unit, 0) = 0;
  WriteUnitName(unit, NewUnitName);
  PutUnitInHex(col, row, unit);
  if (ScenarioType == 1) UnitData(unit, 26) = AITurnRunning == 0 ? 1 : 0;
  if (FreeSetupMode != -1) {
    UnitData(unit, 5) = 1;
    UnitData(unit, 6) = 1;
    UnitData(unit, 14) = UnitData(unit, 47);
  }
  InitUnitFromEquipment(unit);
  if (UnitData(unit, 31) == kClassCarrier) {
    ReadEquipmentRecord(UnitData(unit, 9));
    AllocHangarSlot(unit);
  }
  NewUnitPending = 0;
  CurUnit = static_cast<int16_t>(unit);
}

void PickUpStuff() {}
void SupplyUnit(int) {}

void MountDismount(int16_t& unit) {
  for (int k = 1; k <= 30; ++k) {
    const int16_t own = UnitData(unit, 30 + k);
    UnitData(unit, 30 + k) = UnitTransport(unit, k);
    UnitTransport(unit, k) = own;
  }
  UnitData(unit, 13) = UnitData(unit, 13) == 0 ? 1 : 0;
}

void UnitRecon(int, int) {}
void DropBombs(float&, int) {}
void Show_Stack(int, int) {}

}  // namespace game
