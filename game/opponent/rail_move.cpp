// The rail move of a unit to a distant hex: under the rail-points rule the unit rides
// as a train for the move (and the computer pays one rail point when it moved); under
// the rail-units rule it simply moves. A unit next to an empty target steps there.

#include "game/commands/main_window_services.h"
#include "game/commands/move_undo.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

// The reach and the fuel of a unit riding as a train.
constexpr int kTrainReach = 60;

int16_t& F(int unit, UnitField f) { return UnitData(unit, f); }

}  // namespace

void MoveUnitTo(int unit, int col, int row) {
  if (!UnitInPlay(unit)) return;
  const int16_t saved = CurUnit;
  CurUnit = static_cast<int16_t>(unit);
  PendingUnitAction = -1;
  const int uc = F(unit, UnitField::Col), ur = F(unit, UnitField::Row);
  if (F(unit, UnitField::Class) != kClassFortification && F(unit, UnitField::MoveRate) >= 0 && OnMap(uc, ur)) {
    if (HexDistance(uc, ur, col, row) == 1 && OnMap(col, row) && HexGroundUnit(col, row) == 0) {
      // A person's step is kept for the undo as a ride is, with the unit's own fields;
      // the caller seals the record once the rail point is spent.
      const bool person = AITurnRunning != -1;
      if (person) {
        ClearUndoBlock();
        MoveWithStandIns(unit);
        StartMoveRecord(unit);
      }
      StepTowardTarget(unit, col, row);
      if (person && (F(unit, UnitField::Col) != uc || F(unit, UnitField::Row) != ur)) KeepMoveRecord();
    } else if (HexOwner(uc, ur, 0) != 0 && (RailMovementRule == 0 || RailMovementRule == 1)) {
      if (RailMovementRule == 0) {
        MoveCostMapMode = 0;
        // A person's rail move is undone to the unit's own fields, never the stand-ins.
        if (AITurnRunning != -1) MoveWithStandIns(unit);
        const int16_t fuel = F(unit, UnitField::Fuel), mode = F(unit, UnitField::MoveMode);
        const int16_t rate = F(unit, UnitField::MoveRate), icon = F(unit, UnitField::Icon);
        F(unit, UnitField::MoveMode) = kMoveModeRail;
        F(unit, UnitField::MoveRate) = kTrainReach;
        F(unit, UnitField::Fuel) = kTrainReach;
        F(unit, UnitField::Icon) = GenericIcon;
        // The unit gets its own fields back however the ride ends, an error included.
        const auto giveBack = [&] {
          F(unit, UnitField::Fuel) = fuel;
          F(unit, UnitField::MoveMode) = mode;
          F(unit, UnitField::MoveRate) = rate;
          F(unit, UnitField::Icon) = icon;
        };
        try {
          if (AITurnRunning == -1) {
            AIMoveUnitTo(unit, col, row);
            if (F(unit, UnitField::Class) != kClassSupply && F(unit, UnitField::Moved) == 1 &&
                RailPointsUsed.InBounds(CurNation))
              ++RailPointsUsed(CurNation);
          } else {
            ActionHexCol = static_cast<int16_t>(col);
            ActionHexRow = static_cast<int16_t>(row);
            Putting_Unit_Down();
          }
        } catch (...) {
          giveBack();
          CurUnit = saved;
          PendingUnitAction = 0;
          throw;
        }
        giveBack();
      } else {
        AIMoveUnitTo(unit, col, row);
      }
      // A unit moved by rail may not fire this turn.
      if (F(unit, UnitField::Moved) == 1) F(unit, UnitField::Fired) = 1;
    }
  }
  // A person's ride goes by the map's own move, not the executor's walk: it ends through
  // the same watch, so that T leaves the unit in view wherever the rails took it.
  ShowWhereAMoveEnded(unit, uc, ur);
  CurUnit = saved;
  PendingUnitAction = 0;
}

}  // namespace game
