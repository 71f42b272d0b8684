// Force tallies and unit marks at the start of a computer nation's turn: the forces by
// class and the stance, units that need no decision, attack reach, exposure, and
// where a ship resupplies.

#include <array>

#include "game/opponent/ai_searches.h"
#include "game/opponent/search_helpers.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/threat_tests.h"
#include "game/world/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"

namespace game {

namespace basic = platform::basic;
using namespace search;

// The first table counts the current nation's units, the second those of nations at war with it,
// and the third those of its whole side.
basic::Array<int32_t> AIClassTotals;
basic::Array<int32_t> AIClassTotals2;
basic::Array<int32_t> AIClassTotals3;
// Set to 2 when the enemy is clearly stronger on the ground and to 1 when clearly weaker. In
// between it keeps its earlier value.
int16_t AIStance = 0;

namespace {

// A move mode outside the table counts as needing no fuel.
bool UsesFuel(int u) {
  const int mode = F(u, UnitField::MoveMode);
  return MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1;
}
void CountClass(basic::Array<int32_t>& table, int cls) {
  if (table.InBounds(cls)) table(cls) += 1;
}

// Soft, hard, air and naval attack sums of one side of the tally.
struct AttackSums {
  std::array<double, 4> v{};
  void Add(int u) {
    v[0] = basic::RoundHalfEven(v[0] + UnitAttackStrength(u, UnitField::SoftAttack));
    v[1] = basic::RoundHalfEven(v[1] + UnitAttackStrength(u, UnitField::HardAttack));
    const int cls = F(u, UnitField::Class);
    // Only fighters, and tactical bombers without bombs, add to the air sum.
    if (cls == kClassFighter || (cls == kClassTacticalBomber && F(u, UnitField::BombLoad) == 0))
      v[2] = basic::RoundHalfEven(v[2] + UnitAttackStrength(u, UnitField::AirAttack));
    const int target = F(u, UnitField::TargetType);
    if (target == kTargetAir || target == kTargetNaval)
      v[3] = basic::RoundHalfEven(v[3] + UnitAttackStrength(u, UnitField::NavalAttack));
  }
  double Ground() const { return v[0] + v[1]; }
};

}  // namespace

// Experience adds one point per hundred, rounded half to even. With attack 8, experience 250,
// initiative 4, a transport value of 6 and strength 10, the base is 10.5 rounded to 10, and (10 +
// 4 + 6) / 10 * 10 gives 20.
int16_t UnitAttackStrength(int unit, UnitField field) {
  const double base = basic::RoundHalfEven(F(unit, field) + F(unit, UnitField::Experience) / 100.0);
  // A mounted unit fights with the initiative of its transport.
  const int initiative = F(unit, UnitField::Mounted) != 0 ? UnitTransport(unit, TransportField::Initiative)
                                                          : F(unit, UnitField::Initiative);
  // The offset turns the unit's field number into the matching field of the transport record. This
  // value is added whether or not the unit is mounted.
  const int transport = UnitTransport(unit, FieldNumber(field) - kEquipmentCopyOffset);
  return basic::ToInt16(basic::RoundHalfEven((base + initiative + transport) / 10.0 * F(unit, UnitField::Strength)));
}

// CurNation and CurSide must be set first, since they decide who is enemy and who is own. With no
// enemy counted the means are 0 and the bounding box stays inverted, its minimum at the far map
// edge and its maximum at 0, so callers should check enemyCount first.
void TallyForcesByClass(int& enemyCount, int& zero, int32_t& meanCol, int32_t& meanRow, int& minCol, int& minRow,
                        int& maxCol, int& maxRow) {
  for (auto* table : {&AIClassTotals, &AIClassTotals2, &AIClassTotals3}) table->Redim(basic::Dim(0, ClassMax));
  AttackSums enemy, own;
  enemyCount = 0;
  zero = 0;
  minCol = MapMaxCol;
  minRow = MapMaxRow;
  maxCol = maxRow = 0;
  long long sumCol = 0, sumRow = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    // Units that are dead, not yet arrived, off the map or aboard another are left out, as are
    // those with a maximum strength of 1 or less.
    if (F(u, UnitField::Strength) <= 0 || F(u, UnitField::Side) <= 0 || !Arrived(u) ||
        F(u, UnitField::MapPresence) <= kOffMapAboard || F(u, UnitField::MaxStrength) <= 1)
      continue;
    const int nation = F(u, UnitField::Nation);
    // A unit riding its ground transport counts as what it is on foot.
    const int cls = F(u, UnitField::Mounted) != 0 && F(u, UnitField::Class) == kClassGroundTransport
                        ? UnitTransport(u, TransportField::Class)
                        : F(u, UnitField::Class);
    if (IsAtWar(CurNation, nation)) {
      ++enemyCount;
      const int c = F(u, UnitField::Col), r = F(u, UnitField::Row);
      sumCol += c;
      sumRow += r;
      minCol = std::min(minCol, c);
      minRow = std::min(minRow, r);
      maxCol = std::max(maxCol, c);
      maxRow = std::max(maxRow, r);
      CountClass(AIClassTotals2, cls);
      enemy.Add(u);
    }
    // The three tests are independent, so a unit of the current nation normally enters both the
    // side's table and its own nation's.
    if (SideOfNation(nation) == CurSide) {
      CountClass(AIClassTotals3, cls);
      own.Add(u);
    }
    if (nation == CurNation) CountClass(AIClassTotals, cls);
  }
  meanCol = meanRow = 0;
  if (enemyCount > 0) {
    // Halves round to the even number: enemies in columns 4 and 5 give a mean of 4.
    meanCol = static_cast<int32_t>(basic::RoundHalfEven(static_cast<double>(sumCol) / enemyCount));
    meanRow = static_cast<int32_t>(basic::RoundHalfEven(static_cast<double>(sumRow) / enemyCount));
  }
  // On the first turn, or with no own ground strength to divide by, the stance is left alone.
  // Enemy 320 against own 200 gives 1.6 and stance 2, 100 against 200 gives 0.5 and stance 1, and
  // exactly 1.5 changes nothing.
  if (TurnNumber >= 2 && own.Ground() != 0) {
    const float ratio = static_cast<float>(enemy.Ground() / own.Ground());
    if (ratio > 1.5f) AIStance = 2;
    else if (ratio < 0.6f) AIStance = 1;
  }
}

void MarkImmobileUnits() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Nation) != CurNation || F(u, UnitField::Moved) != kNotMoved || F(u, UnitField::Strength) <= 0 ||
        !Arrived(u) || !OnTheMap(u))
      continue;
    const int c = F(u, UnitField::Col), r = F(u, UnitField::Row);
    if (!OnMap(c, r)) continue;
    const int mode = F(u, UnitField::MoveMode);
    const int terrain = HexLayers(c, r, 0);
    // Aircraft are held here whatever their state, and ships too unless they are naval transports
    // with a passenger. Units below full strength are held only when ScenarioType is above 0.
    const bool immobile =
        F(u, UnitField::MoveRate) == 0 || (UsesFuel(u) && F(u, UnitField::Fuel) == 0) || mode == kMoveModeAir ||
        (mode == kMoveModeNaval && !(F(u, UnitField::Class) == kClassNavalTransport && F(u, UnitField::Passenger) != 0)) ||
        ZOCMap(0, c, r) == 1 || F(u, UnitField::DivisionLeader) > 0 ||
        (F(u, UnitField::Strength) < F(u, UnitField::MaxStrength) && ScenarioType > 0) ||
        (terrain == kTerrainAirfield && F(u, UnitField::MaxStrength) == 5);
    if (immobile) {
      HoldUnmovedUnit(u, kMovedCannotMove);
      continue;
    }
    // Units elsewhere stay free to move, and only those on such a hex go through the holding rules
    // below.
    if (HexOwner(c, r, 1) <= 0) continue;
    // On an objective: partisans hold conquered ones, guards stay on airfields, and a
    // unit with the enemy near stays to defend it.
    const int obj = ObjectiveAtHex(c, r);
    const int home = NationHome.InBounds(CurNation) ? NationHome(CurNation) : 0;
    if (Partisans > 0 && obj > 0 && Objectives(obj, ObjectiveField::HomeNation) != home) {
      HoldUnmovedUnit(u, kMovedCannotMove);
      continue;
    }
    const int cls = F(u, UnitField::Class);
    bool holds = terrain == kTerrainAirfield && (cls == kClassInfantry || cls == kClassAntiAircraft || cls == kClassAirDefense);
    if (!holds) {
      // The search overwrites its position with the enemy's, so it works on copies. The distance
      // remains negative when no enemy lies within 12 hexes.
      int ec = c, er = r, dist = kNothing, enemy = 0;
      FindEnemyNearHex(ec, er, dist, 12, enemy);
      holds = dist >= 0;
    }
    if (holds) HoldUnmovedUnit(u, kMovedCannotMove);
  }
}

void AIMarkFuelUnitsDone() {
  // The global CurUnit is the loop counter and ends at UnitCount + 1, so it must be set again
  // before anything relies on it.
  for (CurUnit = 1; CurUnit <= UnitCount; ++CurUnit) {
    const int u = CurUnit;
    // Only aircraft that burn fuel are considered, although ground vehicles can use fuel too.
    if (F(u, UnitField::Nation) != CurNation || !OnTheMap(u) || F(u, UnitField::Strength) <= 0 ||
        F(u, UnitField::Moved) != kNotMoved || !UsesFuel(u) || F(u, UnitField::TargetType) != kTargetAir)
      continue;
    int entry = 0;
    // A distance of 0 or 1 means the aircraft is already at a base or beside one, so it is marked
    // as having no goal.
    if (NearestOwnAirfield(F(u, UnitField::Col), F(u, UnitField::Row), entry) < 2)
      HoldUnmovedUnit(u, kMovedNoGoal);
  }
}

// The result is a flag, 1 as soon as one hostile hex is in reach, and not a count or a range.
void AttackRangeByClass(int unit, int& found) {
  found = 0;
  if (!IsUnit(unit)) return;
  int reach = 0;
  switch (F(unit, UnitField::Class)) {
    case kClassArtillery:
    case kClassAirDefense:
    case kClassFortification:
      reach = F(unit, UnitField::WeaponRange);
      break;
    case kClassFighter:
    case kClassTacticalBomber:
    case kClassLevelBomber:
      // The reach of aircraft depends on the air rules: a move plus one hex under 0, the remaining
      // fuel under 1, and otherwise 0, which leaves only the unit's own hex.
      reach = NavalAirRules == 0 ? F(unit, UnitField::MoveRate) + 1 : NavalAirRules == 1 ? F(unit, UnitField::Fuel) : 0;
      break;
    default:
      // The extra hex is the one attacked from the last hex of the move.
      reach = F(unit, UnitField::MoveRate) + 1;
      break;
  }
  const int nation = F(unit, UnitField::Nation);
  const int uc = F(unit, UnitField::Col), ur = F(unit, UnitField::Row);
  const auto enemyTop = [&](int top) { return top > 0 && IsAtWar(F(top, UnitField::Nation), nation); };
  // This is a block of columns and rows clipped to the map, not a circle of hexes. A reach of 2
  // reads up to 25 hexes, against 19 within two hex steps, so corners can count as reachable.
  for (int c = std::max(0, uc - reach); c <= std::min<int>(MapMaxCol, uc + reach); ++c)
    for (int r = std::max(0, ur - reach); r <= std::min<int>(MapMaxRow, ur + reach); ++r) {
      // An enemy unit counts only where the hex is spotted, while a hex owned by an enemy counts
      // without being spotted.
      const bool seenEnemy = SpotMap(1, c, r) == 1 && (enemyTop(HexGroundUnit(c, r)) || enemyTop(HexAirUnit(c, r)));
      if (seenEnemy || IsAtWar(HexOwner(c, r, 0), nation)) {
        found = 1;
        return;
      }
    }
}

// The result stays 6 with no valid current unit, and in five of six cases when enemy warships are
// near. Otherwise it is the outcome of the test at the unit's hex, or 0 off the map.
void UnitExposureRoll(int& value) {
  value = 6;
  if (!IsUnit(CurUnit)) return;
  int c = F(CurUnit, UnitField::Col), r = F(CurUnit, UnitField::Row);
  basic::Array<int32_t> enemyByClass, ownByClass;
  int enemyCount = 0, enemyStrength = 0, ownCount = 0, ownStrength = 0;
  CountForcesNear(c, r, enemyByClass, ownByClass, enemyCount, enemyStrength, ownCount, ownStrength, 12, 6);
  int warships = 0;
  // This relies on the warship classes being numbered in one unbroken run.
  for (int cls = kClassSubmarine; cls <= kClassHvCapitalShip; ++cls)
    if (enemyByClass.InBounds(cls)) warships += enemyByClass(cls);
  // The die is rolled only when warships are near.
  if (warships == 0 || basic::Roll(6) == 1) value = 0;
  if (value == 0) value = OnMap(c, r) ? TestUnitAtHex(c, r, CurUnit, -2) : 0;
}

// Mode 1 sets only the objective, leaving col and row alone. Mode 2 also sets the position, to a
// supply ship or a port. With another mode or no valid current unit, nothing changes.
void AIFindSupplyUnit(int& col, int& row, int& objective, int mode) {
  if ((mode != 1 && mode != 2) || !IsUnit(CurUnit)) return;
  const int uc = F(CurUnit, UnitField::Col), ur = F(CurUnit, UnitField::Row);
  const auto supplied = [](int c, int r) { return OnMap(c, r) && SupplyMap.InBounds(c, r) && SupplyMap(c, r) > 0; };
  // The nearest own-side port objective passing the test, strictly nearest first.
  const auto nearestPort = [&](auto&& test) {
    // Ties keep the lower objective number. If no port passes, taken is 0 and best keeps its
    // starting value, so a ship found below still compares as nearer.
    int best = MapMaxCol + MapMaxRow, taken = 0;
    for (int o = 1; o <= ObjectiveCount; ++o) {
      const int c = ObjCol(o), r = ObjRow(o);
      if (Objectives(o, ObjectiveField::OwnerSide) != CurSide || !OnMap(c, r) || HexLayers(c, r, 0) != kTerrainPort ||
          !test(c, r))
        continue;
      const int d = HexDistance(uc, ur, c, r);
      if (d < best) {
        best = d;
        taken = o;
      }
    }
    return std::pair{taken, best};
  };
  if (mode == 1) {
    // A port whose aircraft leave room under the stacking limit.
    const auto [port, dist] = nearestPort([](int c, int r) {
      // The room is measured in strength points, not in aircraft: under a limit of 30, units of 15
      // and 10 leave room, and a further 5 fills the port.
      int aircraft = 0;
      WalkStack(HexGroundUnit(c, r), [&](int u) {
        if (F(u, UnitField::TargetType) == kTargetAir) aircraft += F(u, UnitField::Strength);
      });
      return aircraft < StackLimit;
    });
    if (port > 0) objective = port;
    return;
  }
  int shipBest = MapMaxCol + MapMaxRow, ship = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    // A supply ship counts only while its own hex is in supply.
    if (F(u, UnitField::Class) != kClassSupply || F(u, UnitField::TargetType) != kTargetNaval || !OnTheMap(u) ||
        F(u, UnitField::Side) != CurSide || F(u, UnitField::Strength) <= 0 ||
        !supplied(F(u, UnitField::Col), F(u, UnitField::Row)))
      continue;
    const int d = HexDistance(uc, ur, F(u, UnitField::Col), F(u, UnitField::Row));
    if (d < shipBest) {
      shipBest = d;
      ship = u;
    }
  }
  const auto [port, portBest] = nearestPort(supplied);
  // The port is reported even when a nearer ship provides the position.
  if (port > 0) objective = port;
  // The ship must be strictly nearer, so at 5 hexes each the port is taken. With neither ship nor
  // port found, a valid objective passed in by the caller provides the position.
  if (ship > 0 && shipBest < portBest) {
    col = F(ship, UnitField::Col);
    row = F(ship, UnitField::Row);
  } else if (objective >= 1 && objective <= ObjectiveCount) {
    col = ObjCol(objective);
    row = ObjRow(objective);
  }
}

}  // namespace game
