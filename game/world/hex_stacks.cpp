#include "game/world/hex_stacks.h"

#include "game/view/map_view.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace {
basic::Array<int16_t>* StackOf(int layer) {
  if (layer == 0) return &HexGroundUnit;
  if (layer == 1) return &HexAirUnit;
  return nullptr;
}
}  // namespace

void PutUnitInHex(int col, int row, int unit) {
  if (basic::Array<int16_t>* stack = StackOf(UnitData(unit, 45))) {
    UnitData(unit, 0) = (*stack)(col, row);
    (*stack)(col, row) = static_cast<int16_t>(unit);
  }
  UnitData(unit, 1) = static_cast<int16_t>(col);
  UnitData(unit, 2) = static_cast<int16_t>(row);
}

void RemoveUnitFromHex(int unit) {
  basic::Array<int16_t>* stack = StackOf(UnitData(unit, 45));
  const int col = UnitData(unit, 1), row = UnitData(unit, 2);
  if (stack != nullptr && stack->InBounds(col, row)) {
    int first = (*stack)(col, row);
    if (first == unit) {
      (*stack)(col, row) = UnitData(unit, 0);
    } else {
      int guard = UnitCount + 1;
      for (int u = first; u > 0 && u <= UnitCount && guard-- > 0; u = UnitData(u, 0)) {
        if (UnitData(u, 0) == unit) {
          UnitData(u, 0) = UnitData(unit, 0);
          break;
        }
      }
    }
  }
  UnitData(unit, 0) = 0;
}

void HexStackStrength(int col, int row, int& total) {
  total = 0;
  WalkStack(FirstUnitInStack(AirLayerOn == -1 ? 1 : 0, col, row),
            [&](int u) { total += UnitData(u, 3); });
}

int FirstUnitInStack(int layer, int col, int row) {
  const basic::Array<int16_t>* stack = StackOf(layer);
  if (stack == nullptr || !stack->InBounds(col, row)) return 0;
  return (*stack)(col, row);
}

}  // namespace game
