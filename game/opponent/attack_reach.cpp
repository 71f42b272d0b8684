// The one test every real attack of the computer passes: the two units stand on the map
// in play and the target lies within the reach that a person's click allows.

#include "game/combat/attack.h"
#include "game/commands/map_clicks.h"
#include "game/opponent/opponent.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

// Alive, on the map and on a hex of the loaded map: a unit off the map keeps the hex
// it last stood on, or in a world game world coordinates outside the window.
bool PlacedOnTheMap(int u) {
  return IsUnit(u) && UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= kOnMap &&
         OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
}

}  // namespace

bool AttackWithinReach(int attacker, int target) {
  if (attacker == target || !PlacedOnTheMap(attacker) || !PlacedOnTheMap(target)) return false;
  const int d = HexDistance(UnitData(attacker, UnitField::Col), UnitData(attacker, UnitField::Row),
                            UnitData(target, UnitField::Col), UnitData(target, UnitField::Row));
  return d <= ClickAttackReach(attacker, target);
}

bool ComputerAttack(int attacker, int target) {
  if (!AttackWithinReach(attacker, target)) return false;
  int a = attacker, d = target, kind = kAttackNormal;
  DoAttack(a, d, kind);
  return true;
}

}  // namespace game
