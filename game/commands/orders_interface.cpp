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
    if (UnitData(u, UnitField::Strength) < 1) {
      unit = u;
      break;
    }
  }
  if (unit == 0) unit = AppendUnitRow();
  for (int f = 0; f <= UnitFieldMax; ++f) UnitData(unit, f) = NewUnit(f);
  for (int k = 0; k <= FieldNumber(TransportField::Last); ++k)
    UnitTransport(unit, k) = NewTransport.InBounds(k + kEquipmentCopyOffset) ? NewTransport(k + kEquipmentCopyOffset) : 0;
  UnitData(unit, UnitField::NextInStack) = 0;
  WriteUnitName(unit, NewUnitName);
  PutUnitInHex(col, row, unit);
  if (ScenarioType == 1) UnitData(unit, UnitField::Core) = AITurnRunning == 0 ? 1 : 0;
  if (FreeSetupMode != -1) {
    UnitData(unit, UnitField::Moved) = kMovedThisTurn;
    UnitData(unit, UnitField::Fired) = kFiredThisTurn;
    UnitData(unit, UnitField::MovesUsed) = UnitData(unit, UnitField::MoveRate);
  }
  InitUnitFromEquipment(unit);
  if (UnitData(unit, UnitField::Class) == kClassCarrier) {
    ReadEquipmentRecord(UnitData(unit, UnitField::Equipment));
    AllocHangarSlot(unit);
  }
  NewUnitPending = 0;
  CurUnit = static_cast<int16_t>(unit);
}

void PickUpStuff() {}
void SupplyUnit(int) {}

void MountDismount(int16_t& unit) {
  for (int k = FieldNumber(TransportField::CopyFirst); k <= FieldNumber(TransportField::CopyLast); ++k) {
    const int16_t own = UnitData(unit, k + kEquipmentCopyOffset);
    UnitData(unit, k + kEquipmentCopyOffset) = UnitTransport(unit, k);
    UnitTransport(unit, k) = own;
  }
  UnitData(unit, UnitField::Mounted) = UnitData(unit, UnitField::Mounted) == 0 ? 1 : 0;
}

void UnitRecon(int, int) {}
void DropBombs(float&, int) {}
void Show_Stack(int, int) {}

}  // namespace game
