// Retreat, surrender and capture of a unit that lost an attack.

#include "game/combat/retreat.h"

#include <string>

#include "game/combat/capture_rule.h"
#include "game/combat/combat_helpers.h"
#include "game/combat/losses.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_state.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/format.h"

namespace game {

namespace {

using namespace combat;

constexpr int kCaptureScore = 19;

bool CandidateIsSafe(int unit, int col, int row, int ref_col, int ref_row, int safety) {
  if (col == ref_col || row == ref_row) return false;
  const int16_t kept_nation = CurNation;
  CurNation = U(unit, UnitField::Nation);
  int c = col, r = row, dist = -1, found = 0;
  FindEnemyNearHex(c, r, dist, safety, found);
  CurNation = kept_nation;
  if (dist >= 0 && dist < safety) return false;
  if (TerrainAt(col, row) == kTerrainSea) return false;
  const int head = HexGroundUnit(col, row);
  if (head == 0) return true;
  if (!StackAdmitsUnit(unit, col, row)) return false;
  int stack = 0;
  HexStackStrength(col, row, stack);
  return U(unit, UnitField::Strength) + stack <= StackLimit;
}

// Two passes of six directions, away from the enemy first; the first safe hex found.
bool FindRetreatHex(int unit, int enemy, int ref_col, int ref_row, int& to_col, int& to_row) {
  const int col = U(unit, UnitField::Col), row = U(unit, UnitField::Row);
  for (int safety = 2; safety >= 1; --safety) {
    if (U(unit, UnitField::MoveRate) <= 0) continue;
    int d = HexDirection(col, row, U(enemy, UnitField::Col), U(enemy, UnitField::Row)) + 3;
    if (d > 6) d -= 6;
    for (int attempt = 0; attempt < 6; ++attempt) {
      int c = col, r = row;
      HexStep(c, r, d);
      // A neighbour off the map (or, in a world game, off the world) is skipped like any
      // refused candidate, so that a unit at the map edge still tries its other sides.
      d = d % 6 + 1;
      if (!MapHexInPlay(c, r)) continue;
      if (CandidateIsSafe(unit, c, r, ref_col, ref_row, safety)) {
        to_col = c;
        to_row = r;
        return true;
      }
    }
  }
  return false;
}

void MoveUnit(int unit, int to_col, int to_row) {
  const int col = U(unit, UnitField::Col), row = U(unit, UnitField::Row);
  RemoveUnitFromHex(unit);
  RecomputeZOCAround(0, col, row);
  BuildLocalZOC(col, row);
  RedrawHexInView(col, row);
  PutUnitInHex(to_col, to_row, unit);
  BuildLocalZOC(to_col, to_row);
  RedrawHexInView(to_col, to_row);
}

}  // namespace

void UnitAfterCombat(int unit, int enemy) {
  const std::string message = U(unit, UnitField::Equipment) == BuildEqp3
                                  ? "Mines Cleared"
                                  : "Unit # " + platform::basic::Str(unit) + " Surrenders !";
  const bool enemy_lives = U(enemy, UnitField::Strength) > 0;
  const int ref_col = enemy_lives ? U(enemy, UnitField::Col) : U(unit, UnitField::Col);
  const int ref_row = enemy_lives ? U(enemy, UnitField::Row) : U(unit, UnitField::Row);
  int to_col = 0, to_row = 0;
  if (FindRetreatHex(unit, enemy, ref_col, ref_row, to_col, to_row)) {
    MoveUnit(unit, to_col, to_row);
    return;
  }
  const int cls = ClassOf(unit);
  if (IsNaval(unit) || cls == kClassFortification || cls == kClassSupply) {
    int score = Roll(20);
    if (U(enemy, UnitField::PassengerType) == 3) score += 3;
    if (cls == kClassSupply) score += 5;
    // Taken only where the stack stays one side's; otherwise the unit surrenders.
    if (score >= kCaptureScore && CaptureKeepsStackWhole(unit, enemy)) {
      if (cls == kClassSupply) {
        const int r = Roll(10);
        if (r < 10) {
          Set(unit, UnitField::Fuel, (U(unit, UnitField::Fuel) / 10) * r);
          Set(unit, UnitField::Ammo, (U(unit, UnitField::Ammo) / 10) * r);
        }
      }
      U(unit, UnitField::Nation) = U(enemy, UnitField::Nation);
      U(unit, UnitField::Side) = U(enemy, UnitField::Side);
      if (UnitStrengthTile.InBounds(0, unit) && UnitStrengthTile.InBounds(0, enemy))
        UnitStrengthTile(0, unit) = UnitStrengthTile(0, enemy);
      return;
    }
  }
  // The line names the unit only where the person in front of the map sees its hex.
  if (MapShowsHexToThePerson(U(unit, UnitField::Col), U(unit, UnitField::Row))) {
    SetMessageLine(message);
    Pause(100);
  }
  EliminateUnit(unit);
}

}  // namespace game
