// The carrier landing offer and the unloading of a ground transport. The standing
// orders move nothing until the command interface is built.

#include "game/commands/command_services.h"

#include "game/commands/question_window.h"
#include "game/commands/unit_field_names.h"
#include "game/opponent/opponent.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"

namespace game {

void OfferCarrierLanding(int unit) {
  if (unit < 1 || unit > UnitCount) return;
  const int col = UnitData(unit, UF::Col), row = UnitData(unit, UF::Row);
  if (!OnMap(col, row)) return;
  WalkStack(HexGroundUnit(col, row), [&](int carrier) -> bool {
    if (UnitData(unit, UF::MapPresence) < 0) return false;
    if (UnitData(carrier, UF::Class) != kClassCarrier || UnitData(carrier, UF::Side) != UnitData(unit, UF::Side))
      return true;
    int capacity = 0, aboard = 0, room = 0;
    CarrierCapacity(carrier, capacity, aboard, room);
    if (room < UnitData(unit, UF::Strength)) return true;
    LastAnswer = 0;
    if (AITurnRunning == 0) {
      DialogMode = 21;
      ShowQuestionWindow();
    } else {
      LastAnswer = 1;
    }
    if (LastAnswer == 1) {
      UnitData(unit, UF::Moved) = 1;
      LandAircraftOnCarrier(unit, carrier);
    }
    return true;
  });
}

void UnloadTransport(int transport) {
  const int p = UnitData(transport, UF::Passenger);
  if (p < 1 || p > UnitCount) return;
  PutUnitInHex(UnitData(transport, UF::Col), UnitData(transport, UF::Row), p);
  UnitData(p, UF::MapPresence) = 0;
  UnitData(p, UF::CarriedBy) = 0;
  UnitData(p, UF::Moved) = 1;
  UnitData(transport, UF::Passenger) = 0;
  UnitData(transport, UF::Moved) = 1;
}

void StandingOrdersMove() {}

}  // namespace game
