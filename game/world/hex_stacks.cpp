#include "game/world/hex_stacks.h"

#include "game/world/unit_entry.h"

#include "game/view/map_view.h"
#include "game/world/game_state.h"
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

// Unlinks the unit from the stack's chain at (col, row); false when it is not in it.
bool UnlinkFromStack(basic::Array<int16_t>* stack, int col, int row, int unit) {
  if (stack == nullptr || !stack->InBounds(col, row)) return false;
  int16_t& first = (*stack)(col, row);
  if (first == unit) {
    first = UnitData(unit, UnitField::NextInStack);
    return true;
  }
  int guard = UnitCount + 1;
  for (int u = first; u > 0 && u <= UnitCount && guard-- > 0;
       u = UnitData(u, UnitField::NextInStack)) {
    if (UnitData(u, UnitField::NextInStack) == unit) {
      UnitData(u, UnitField::NextInStack) = UnitData(unit, UnitField::NextInStack);
      return true;
    }
  }
  return false;
}
}  // namespace

void PutUnitInHex(int col, int row, int unit) {
  basic::Array<int16_t>* stack = StackOf(UnitData(unit, UnitField::StackLayer));
  // The head is taken before anything changes: a hex off the map throws with the unit
  // still where it stood.
  int16_t* head = stack != nullptr ? &(*stack)(col, row) : nullptr;
  // A unit stands in one stack at a time: it leaves the stack it stands in before it
  // joins the new one, so that it is never listed twice and a unit put on its own hex
  // again is not linked to itself.
  RemoveUnitFromHex(unit);
  if (head != nullptr) {
    UnitData(unit, UnitField::NextInStack) = *head;
    *head = static_cast<int16_t>(unit);
  }
  UnitData(unit, UnitField::Col) = static_cast<int16_t>(col);
  UnitData(unit, UnitField::Row) = static_cast<int16_t>(row);
  // A unit listed in a stack is in play: whatever kept it off the map (its deployment
  // to come, a transport it rode, a window of the world it lay outside of), it stands on
  // the map from now on, so that no stack ever lists a unit that is not in play.
  const int presence = UnitData(unit, UnitField::MapPresence);
  if ((head != nullptr && presence < kOnMap) || presence == kWaitingForDeployment)
    UnitData(unit, UnitField::MapPresence) = kOnMap;
}

void RemoveUnitFromHex(int unit) {
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  // The stack of the unit's layer first; a unit whose layer field changed while it stood
  // (a new equipment, a vehicle mounted) is looked for in the other stack of its hex.
  const bool air = UnitData(unit, UnitField::StackLayer) == kLayerAir;
  for (const int layer : {air ? kLayerAir : kLayerSurface, air ? kLayerSurface : kLayerAir})
    if (UnlinkFromStack(StackOf(layer), col, row, unit)) break;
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

bool UnitInPlay(int unit) {
  if (!IsUnit(unit) || UnitData(unit, UnitField::Strength) < 1 ||
      UnitData(unit, UnitField::MapPresence) < kOnMap)
    return false;
  return UnitListedInItsStack(unit);
}

bool UnitListedInItsStack(int unit) {
  if (!IsUnit(unit)) return false;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  if (!OnMap(col, row)) return false;
  // Either stack of its hex: a unit's layer field changes with its mount while it stands.
  bool found = false;
  for (int layer : {kLayerSurface, kLayerAir})
    WalkStack(FirstUnitInStack(layer, col, row), [&](int v) {
      found = found || v == unit;
      return !found;
    });
  return found;
}

bool UnitWaitsForDeployment(int unit) {
  return IsUnit(unit) && UnitData(unit, UnitField::EntryTurn) == -1 &&
         UnitData(unit, UnitField::Strength) > 0 &&
         UnitData(unit, UnitField::MapPresence) == kWaitingForDeployment;
}

bool UnitYetToEnter(int unit) {
  if (!IsUnit(unit)) return false;
  return UnitWaitsForDeployment(unit) ||
         (UnitData(unit, UnitField::EntryTurn) > TurnNumber && UnitData(unit, UnitField::MapPresence) < kOnMap);
}

void SendUnitToWaitForDeployment(int unit) {
  if (!IsUnit(unit)) return;
  RemoveUnitFromHex(unit);
  UnitData(unit, UnitField::EntryTurn) = -1;
  UnitData(unit, UnitField::MapPresence) = kWaitingForDeployment;
}

void SettleWaitingUnits() {
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::EntryTurn) == -1 && UnitData(u, UnitField::Strength) > 0 &&
        UnitData(u, UnitField::MapPresence) >= kOnMap && !UnitInPlay(u))
      UnitData(u, UnitField::MapPresence) = kWaitingForDeployment;
}

bool UnitAboard(int unit) {
  if (!IsUnit(unit)) return false;
  const int presence = UnitData(unit, UnitField::MapPresence);
  return presence == kCarried || (presence == kOffMapAboard && ScenarioType != 2);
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
