// The carrier landing offer and the unloading of a ground transport.

#include "game/commands/question_codes.h"
#include "game/commands/command_services.h"

#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"

namespace game {

void OfferCarrierLanding(int unit) {
  if (unit < 1 || unit > UnitCount) return;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  if (!OnMap(col, row)) return;
  WalkStack(HexGroundUnit(col, row), [&](int carrier) -> bool {
    if (UnitData(unit, UnitField::MapPresence) < 0) return false;
    if (UnitData(carrier, UnitField::Class) != kClassCarrier || UnitData(carrier, UnitField::Side) != UnitData(unit, UnitField::Side))
      return true;
    int capacity = 0, aboard = 0, room = 0;
    CarrierCapacity(carrier, capacity, aboard, room);
    if (room < UnitData(unit, UnitField::Strength)) return true;
    LastAnswer = 0;
    if (AITurnRunning == 0) {
      DialogMode = kQuestionCarrierLanding;
      ShowQuestionWindow();
    } else {
      LastAnswer = 1;
    }
    if (LastAnswer == 1) {
      UnitData(unit, UnitField::Moved) = 1;
      LandAircraftOnCarrier(unit, carrier);
    }
    return true;
  });
}

void UnloadTransport(int transport) {
  const int p = UnitData(transport, UnitField::Passenger);
  if (p < 1 || p > UnitCount) return;
  const int col = UnitData(transport, UnitField::Col), row = UnitData(transport, UnitField::Row);
  // A train of the rider's side may be of another nation, and its stack admitted the
  // train's nation only: the rider stays aboard where a unit of a nation it is not
  // allied with stands.
  if (!StackAdmitsUnit(p, col, row)) {
    if (!SideIsComputer(CurSide)) ShowMessageBox("Unit can not unload in that hex");
    return;
  }
  PutUnitInHex(col, row, p);
  UnitData(p, UnitField::MapPresence) = 0;
  UnitData(p, UnitField::CarriedBy) = 0;
  UnitData(p, UnitField::Moved) = 1;
  UnitData(transport, UnitField::Passenger) = 0;
  UnitData(transport, UnitField::Moved) = 1;
}

}  // namespace game
