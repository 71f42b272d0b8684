#include "game/world/hex_stacks.h"

#include "game/view/map_view.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace {
basic::Array<int16_t>* StackOf(int layer) {
  if (layer == kLayerSurface) return &HexGroundUnit;
  if (layer == kLayerAir) return &HexAirUnit;
  return nullptr;
}
}  // namespace

void PutUnitInHex(int col, int row, int unit) {
  if (basic::Array<int16_t>* stack = StackOf(UnitData(unit, UnitField::StackLayer))) {
    UnitData(unit, UnitField::NextInStack) = (*stack)(col, row);
    (*stack)(col, row) = static_cast<int16_t>(unit);
  }
  UnitData(unit, UnitField::Col) = static_cast<int16_t>(col);
  UnitData(unit, UnitField::Row) = static_cast<int16_t>(row);
}

void RemoveUnitFromHex(int unit) {
  basic::Array<int16_t>* stack = StackOf(UnitData(unit, UnitField::StackLayer));
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  if (stack != nullptr && stack->InBounds(col, row)) {
    int first = (*stack)(col, row);
    if (first == unit) {
      (*stack)(col, row) = UnitData(unit, UnitField::NextInStack);
    } else {
      int guard = UnitCount + 1;
      for (int u = first; u > 0 && u <= UnitCount && guard-- > 0; u = UnitData(u, UnitField::NextInStack)) {
        if (UnitData(u, UnitField::NextInStack) == unit) {
          UnitData(u, UnitField::NextInStack) = UnitData(unit, UnitField::NextInStack);
          break;
        }
      }
    }
  }
  UnitData(unit, UnitField::NextInStack) = 0;
}

void HexStackStrength(int col, int row, int& total) {
  total = 0;
  WalkStack(FirstUnitInStack(AirLayerOn == -1 ? 1 : 0, col, row),
            [&](int u) { total += UnitData(u, UnitField::Strength); });
}

int FirstUnitInStack(int layer, int col, int row) {
  const basic::Array<int16_t>* stack = StackOf(layer);
  if (stack == nullptr || !stack->InBounds(col, row)) return 0;
  return (*stack)(col, row);
}

bool StackAdmitsNation(int layer, int col, int row, int nation, int aside) {
  bool admits = true;
  WalkStack(FirstUnitInStack(layer, col, row), [&](int k) {
    admits = k == aside || NationsAllied(UnitData(k, UnitField::Nation), nation);
    return admits;
  });
  return admits;
}

bool StackAdmitsUnit(int unit, int col, int row) {
  return StackAdmitsNation(UnitData(unit, UnitField::StackLayer), col, row, UnitData(unit, UnitField::Nation), unit);
}

bool StackHasRoomFor(int unit, int col, int row) {
  return StackHasRoomForStrength(UnitData(unit, UnitField::StackLayer), col, row, UnitData(unit, UnitField::Strength), unit);
}

bool StackHasRoomForStrength(int layer, int col, int row, int strength, int aside) {
  if (layer != kLayerSurface && NavalAirRules != 0) return true;
  int total = strength;
  WalkStack(FirstUnitInStack(layer, col, row), [&](int k) {
    if (k != aside) total += UnitData(k, UnitField::Strength);
  });
  return total <= StackLimit;
}

}  // namespace game
