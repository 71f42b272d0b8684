// Regrouping of the computer's ground units: beside its own artillery near the enemy,
// a unit of the side for a hex that must be held, and the census of a division.

#include <algorithm>

#include "game/combat/combat_records.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/funds_in_use.h"
#include "game/opponent/move_decision_helpers.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/game_state.h"
#include "game/world/map_predicates.h"
#include "game/world/move_range.h"
#include "game/world/threat_tests.h"
#include "game/world/zones_of_control.h"

namespace game {

using namespace movedecide;

namespace {

// The first two constants are the radius and kind that EnemyRingDistance passes on; kFixedReach
// replaces the members' own reach in AIGroupMembers when it is called with pick at 0.
constexpr int kEnemyDistanceRadius = 25;
constexpr int kEnemyDistanceKind = 2;
constexpr int kFixedReach = 12;

// Own artillery (of CurSide) within the distance of the hex.
bool ArtilleryNear(int col, int row, int distance) {
  int count = 0, last = 0;
  CountFriendlyUnitsNear(col, row, distance, kClassArtillery, count, last);
  return count > 0;
}

// The ring distance from the hex to the nearest enemy on CurUnit's land mass, -1 none.
int EnemyRingDistance(int col, int row) {
  // The search works on copies of the hex, as only the ring it comes back with is wanted here.
  int c = col, r = row, ring = 0;
  FindLandingHex(c, r, ring, kEnemyDistanceRadius, kEnemyDistanceKind);
  return ring;
}

bool ArtilleryUnit(int u) {
  return OfClassEitherForm(u, kClassArtillery);
}

// An artillery unit of CurSide that has moved stands in a neighbouring ground stack.
bool MovedArtilleryBeside(int col, int row) {
  for (int d = 1; d <= 6; ++d) {
    int c = col, r = row;
    HexStep(c, r, d);
    if (!OnMap(c, r)) continue;
    bool found = false;
    WalkStack(HexGroundUnit(c, r), [&](int k) {
      if (F(k, UnitField::Side) == CurSide && ArtilleryUnit(k) && Moved(k) != 0) found = true;
      return !found;
    });
    if (found) return true;
  }
  return false;
}

// Neighbours off the map do not count, so a hex at the edge has fewer than six to offer.
// FindRegroupHex uses the count to see whether there is room beside an artillery unit.
int EmptyNeighbours(int col, int row) {
  int n = 0;
  for (int d = 1; d <= 6; ++d) {
    int c = col, r = row;
    HexStep(c, r, d);
    if (c >= 1 && c <= MapMaxCol && r >= 0 && r <= MapMaxRow && HexGroundUnit(c, r) == 0) ++n;
  }
  return n;
}

// A reach of the unit's form, lowered to its fuel when the form's mode uses fuel.
int FormReach(int rate, int mode, int fuel) {
  // With rate 6 and fuel 4 the reach is 4 for a mode that uses fuel and 6 for one that does not.
  return UsesFuel(mode) && fuel < rate ? fuel : rate;
}

// MoveCostMap of the hex puts it in this turn's reach: a cost of 1 to the allowance,
// or the unit's own hex (cost 0). A cost of 0 elsewhere is a hex the range never
// reached.
bool InReach(int unit, int col, int row) {
  // The answer holds only straight after BuildMoveRange has run with this unit as CurUnit:
  // MoveCostMap and OverlayKind, the allowance, are shared, and the next range replaces them.
  if (!MoveCostMap.InBounds(col, row)) return false;
  const int cost = MoveCostMap(col, row);
  if (col == Col(unit) && row == Row(unit)) return cost >= 0;
  return cost >= 1 && cost <= OverlayKind;
}

// The unit must also be CurUnit, since the orders and the attack take no unit and work on the
// current one. FindRegroupHex calls this when the best hex is the one the unit already stands on.
void RefitInPlace(int u) {
  const int nation = F(u, UnitField::Nation);
  if (F(u, UnitField::Strength) < F(u, UnitField::MaxStrength) && Reserves.InBounds(nation) &&
      Reserves(nation) > 0 && Prestige.InBounds(nation)) {
    // The refit spends the reserves first; what is not spent of them goes back.
    const ReservesAddedToFunds reserves(nation);
    AIUnitOrders();
  }
  // The reserves have left the funds by now, because their scope closed above, so the attack is
  // not paid from them. Orders may have moved the unit, hence the fresh test.
  if (Moved(u) == kNotMoved) {
    if (F(u, UnitField::Fired) != kFiredThisTurn) AIAttackTarget();
    // A delay that is set spares the unit from being held this once and is then cleared, so that
    // it does not carry over to the next unit.
    if (AIDelay == 0)
      HoldUnmovedUnit(u, kMovedNoGoal);
    else
      AIDelay = 0;
  }
}

}  // namespace

// Works on CurUnit in two stages: first a hex within this turn's reach beside artillery, then a
// rail move to a distant one. It carries out the move itself as well as reporting the hex. A unit
// that is not valid or has no move rate leaves col and row as the caller set them; otherwise -1
// means that no hex was chosen.
void FindRegroupHex(int16_t& col, int16_t& row) {
  const int u = CurUnit;
  if (!IsUnit(u) || F(u, UnitField::MoveRate) == 0) return;
  col = row = -1;
  const int uc = Col(u), ur = Row(u);
  const int reach =
      FormReach(F(u, UnitField::MoveRate), F(u, UnitField::MoveMode), F(u, UnitField::Fuel));
  // Already in place beside artillery that has moved.
  for (int d = 1; d <= 6; ++d) {
    int c = uc, r = ur;
    HexStep(c, r, d);
    if (c < 1 || r < 1 || c > MapMaxCol || r > MapMaxRow) continue;
    const int top = HexGroundUnit(c, r);
    // Only the top unit of the neighbouring stack is looked at here, and its side is not tested.
    if (IsUnit(top) && ArtilleryUnit(top) && Moved(top) != 0) {
      HoldUnmovedUnit(u, kMovedNoGoal);
      return;
    }
  }
  // The artillery anchor.
  int limit = reach + 2, anchor = 0;
  for (int a = 1; a <= UnitCount; ++a) {
    // An anchor must belong to CurNation, be on the map, alive and arrived, and have its Moved
    // mark set already: a gun still to move could leave the hex again.
    if (F(a, UnitField::Nation) != CurNation || !ArtilleryUnit(a) ||
        F(a, UnitField::MapPresence) < kOnMap || F(a, UnitField::Strength) <= 0 ||
        F(a, UnitField::EntryTurn) > TurnNumber || Moved(a) <= 0)
      continue;
    const int d = DistUnits(a, u);
    // Two empty neighbours are asked for so that there is room beside the gun. The limit is not
    // lowered here, so a later match replaces an earlier one whatever its distance, until one at
    // distance 1 or less ends the search.
    if (d > limit || EmptyNeighbours(Col(a), Row(a)) < 2) continue;
    anchor = a;
    if (d <= 1) break;
  }
  if (anchor > 0) {
    // Air defence goes to the anchor whether or not an enemy is near. For other classes an anchor
    // with no enemy around it ends the whole method, the rail stage included.
    if (F(u, UnitField::Class) != kClassAirDefense) {
      platform::basic::Array<int32_t> enemy, own;
      int c = Col(anchor), r = Row(anchor), enemyCount = 0, enemyPower = 0, ownCount = 0,
          ownPower = 0;
      CountForcesNear(c, r, enemy, own, enemyCount, enemyPower, ownCount, ownPower, 12, 0);
      if (enemyCount == 0) return;
    }
    BuildMoveRange(0);
    const int allowance = OverlayKind;
    // The allowance bounds the box of hexes to try, since each step costs at least 1 in the map;
    // the box is clipped to the map's edges.
    const int c0 = std::max(0, uc - allowance), c1 = std::min<int>(MapMaxCol, uc + allowance);
    const int r0 = std::max(0, ur - allowance), r1 = std::min<int>(MapMaxRow, ur + allowance);
    int chosenCol = -1, chosenRow = -1;
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) {
        if (c == chosenCol && r == chosenRow) continue;
        const int top = HexGroundUnit(c, r);
        if (IsUnit(top) && F(top, UnitField::Side) == CurSide && !(c == uc && r == ur)) {
          // A hex held by the side gets a cost one above the allowance, which InReach then
          // refuses. The unit's own hex is exempt, so staying put remains a choice.
          MoveCostMap(c, r) = static_cast<int16_t>(allowance + 1);
          continue;
        }
        // Artillery of CurSide within one hex will do, not just the anchor.
        if (!InReach(u, c, r) || !ArtilleryNear(c, r, 1)) continue;
        const int d = EnemyRingDistance(c, r);
        if (d < 0 || d > limit) continue;
        // From here the limit is the ring distance of the best hex so far. With a reach of 5 it
        // starts at 7; a first hex at 6 is taken and lowers it to 6, a later one at 5 wins, and
        // another at 5 wins only with a higher Feature value.
        if (chosenCol < 0 || d < limit ||
            (d == limit && Feature(c, r) > Feature(chosenCol, chosenRow))) {
          chosenCol = c;
          chosenRow = r;
          limit = d;
        }
      }
    if (chosenCol >= 0) {
      col = static_cast<int16_t>(chosenCol);
      row = static_cast<int16_t>(chosenRow);
      if (chosenCol == uc && chosenRow == ur) {
        RefitInPlace(u);
      } else {
        MoveCostMapMode = 0;
        AIMoveUnitTo(u, chosenCol, chosenRow);
      }
    }
  }
  // Rail regroup beside distant artillery.
  const int nc = Col(u), nr = Row(u);
  // The position was read again because the first stage may have moved the unit. The rail stage
  // needs an unspent rail point, road access, a hex with no entry in layer 0 of ZOCMap, and
  // artillery within 30.
  if (At(RailPointsUsed, CurNation) < At(RailPoints, CurNation) && HexRoadAccess(nc, nr) == 1 &&
      !(ZOCMap.InBounds(0, nc, nr) && ZOCMap(0, nc, nr) != 0) && ArtilleryNear(nc, nr, 30)) {
    BuildUnitDistanceMap(30);
    int best = 20;
    const int c0 = std::max(0, nc - 30), c1 = std::min<int>(MapMaxCol, nc + 30);
    const int r0 = std::max(0, nr - 30), r1 = std::min<int>(MapMaxRow, nr + 30);
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) {
        const int cost = MoveCostMap(c, r);
        // Wanted are empty hexes that the distance map reached at a cost of 1 to 59, with
        // artillery that has moved next to them.
        if (cost <= 0 || cost >= 60 || HexGroundUnit(c, r) != 0 || !MovedArtilleryBeside(c, r))
          continue;
        int x = c, y = r, d = -1;
        FindNearestEnemySoftTarget(x, y, d, 12);
        // The hex nearest to a soft enemy target wins; on a tie the first one found stays.
        if (d > 0 && d < best) {
          col = static_cast<int16_t>(c);
          row = static_cast<int16_t>(r);
          best = d;
        }
      }
    if (col > 0) MoveUnitTo(u, col, row);
  }
}

// Finds a unit of CurSide that can reach the hex this turn and returns it in unit, 0 for none. The
// unit is not sent there, but it may have mounted or dismounted on the way to the answer. A
// targetType of 0 accepts soft and hard units.
void AIRegroupUnits(int col, int row, int16_t& unit, int targetType) {
  unit = 0;
  if (!OnMap(col, row)) return;
  const int16_t caller = CurUnit;
  auto candidate = [&](int u) {
    const int tt = F(u, UnitField::TargetType);
    const bool typeOk =
        targetType == 0 ? (tt == kTargetSoft || tt == kTargetHard) : tt == targetType;
    return F(u, UnitField::Side) == CurSide && typeOk && Moved(u) == kNotMoved &&
           F(u, UnitField::Strength) > 0 && F(u, UnitField::MapPresence) >= kOnMap;
  };
  // The later passes are stricter: strength above 7, already arrived, on the surface layer, no
  // artillery or air movement, and not the caller's own unit.
  auto filtered = [&](int u) {
    return candidate(u) && F(u, UnitField::Strength) > 7 &&
           F(u, UnitField::EntryTurn) <= TurnNumber && F(u, UnitField::Class) != kClassArtillery &&
           F(u, UnitField::StackLayer) == kLayerSurface &&
           F(u, UnitField::MoveMode) != kMoveModeAir && u != caller;
  };
  // Units that need their whole move, then one point less, and so on.
  for (int k = 0; k <= 9 && unit == 0; ++k)
    for (int u = 1; u <= UnitCount; ++u) {
      // A unit with rate 5 at distance 3 is tried at k = 2, after those with less to spare. Rate
      // above k keeps the distance at 1 or more, and a unit with over 9 points to spare is not
      // tried in this pass.
      if (!candidate(u) || F(u, UnitField::MoveRate) <= k ||
          DistTo(u, col, row) != F(u, UnitField::MoveRate) - k)
        continue;
      // BuildMoveRange takes no unit, so CurUnit has to be set before it.
      CurUnit = static_cast<int16_t>(u);
      BuildMoveRange(1);
      if (InReach(u, col, row) && !(col == Col(u) && row == Row(u))) {
        unit = static_cast<int16_t>(u);
        break;
      }
    }
  const bool zoc = ZOCMap.InBounds(0, col, row) && ZOCMap(0, col, row) != 0;
  if (unit == 0 && !zoc && targetType == 0) {
    // Ride or walk, whichever form reaches the hex.
    for (int u = 1; u <= UnitCount && unit == 0; ++u) {
      if (!filtered(u)) continue;
      const bool mounted = F(u, UnitField::Mounted) == 1;
      const int fuel = F(u, UnitField::Fuel);
      int foot = F(u, UnitField::MoveRate), ride = 0;
      // While a unit rides, its own fields hold the transport's values and the transport record
      // holds its values on foot, so the two reaches change places. Without a transport ride stays
      // 0.
      if (F(u, UnitField::OrganicTransport) > 0) {
        const int rateHere = FormReach(F(u, UnitField::MoveRate), F(u, UnitField::MoveMode), fuel);
        const int rateOther =
            FormReach(T(u, TransportField::MoveRate), T(u, TransportField::MoveMode), fuel);
        foot = mounted ? rateOther : rateHere;
        ride = mounted ? rateHere : rateOther;
      }
      const int d = DistTo(u, col, row);
      if (d > std::max(foot, ride)) continue;
      int16_t mover = static_cast<int16_t>(u);
      // The form is changed before the range is built, so that the range fits it. With foot 3 and
      // ride 8 a hex at distance 5 needs the transport, while one at 3 is walked.
      if (d > foot && ride > foot) {
        if (!mounted) MountDismount(mover);
      } else if (d <= foot && mounted) {
        MountDismount(mover);
      }
      CurUnit = static_cast<int16_t>(u);
      BuildMoveRange(1);
      if (InReach(u, col, row)) unit = static_cast<int16_t>(u);
    }
  } else if (unit == 0) {
    // This pass serves a hex with an entry in ZOCMap or a call for one target type. Hard units are
    // all tried before soft ones.
    for (const int wanted : {kTargetHard, kTargetSoft}) {
      for (int u = 1; u <= UnitCount && unit == 0; ++u) {
        if (!filtered(u) || F(u, UnitField::TargetType) != wanted) continue;
        // The unit changes form when the other one defends at least as well on the ground.
        const bool toSwitch = F(u, UnitField::OrganicTransport) > 0 &&
                              T(u, TransportField::GroundDefence) >= F(u, UnitField::GroundDefence);
        int reach = toSwitch ? T(u, TransportField::MoveRate) : F(u, UnitField::MoveRate);
        reach = FormReach(reach, F(u, UnitField::MoveMode), F(u, UnitField::Fuel));
        if (DistTo(u, col, row) > reach) continue;
        CurUnit = static_cast<int16_t>(u);
        // A unit already within one hex of the side's artillery stays with it.
        if (ArtilleryNear(Col(u), Row(u), 1)) continue;
        BuildMoveRange(1);
        if (!InReach(u, col, row)) continue;
        unit = static_cast<int16_t>(u);
        if (toSwitch) MountDismount(unit);
      }
      if (unit != 0) break;
    }
  }
  // The passes above leave CurUnit on whichever unit they tried last.
  CurUnit = caller;
}

// Takes the census of the unit's division. On entry pick is a switch: 0 gives members a fixed
// reach. On return it is the member best suited to act, or 0. LastAnswer is a further result, the
// number of members in reach that have not moved.
void AIGroupMembers(int16_t unit, int16_t& inReach, int16_t& meanCol, int16_t& meanRow,
                    int16_t& members, int16_t& pick) {
  members = inReach = 0;
  LastAnswer = 0;
  const bool fixedReach = pick == 0;
  pick = 0;
  if (!IsUnit(unit)) {
    meanCol = meanRow = 0;
    return;
  }
  // A unit without a leader becomes its own, and that is written to its record, so the comparison
  // below never matches on a leader of 0.
  if (F(unit, UnitField::DivisionLeader) == 0) F(unit, UnitField::DivisionLeader) = unit;
  const int leader = F(unit, UnitField::DivisionLeader);
  const int nation = IsUnit(CurUnit) ? F(CurUnit, UnitField::Nation) : F(unit, UnitField::Nation);
  // The sums start with the unit itself, so count is at least 1 and the division at the end cannot
  // fail.
  int sumCol = Col(unit), sumRow = Row(unit), count = 1;
  for (int m = 1; m <= UnitCount; ++m) {
    if (F(m, UnitField::Nation) != nation || F(m, UnitField::Strength) <= 1 ||
        F(m, UnitField::DivisionLeader) != leader ||
        F(m, UnitField::MapPresence) <= kOffMapAboard || m == CurUnit ||
        F(m, UnitField::StackLayer) != kLayerSurface ||
        F(m, UnitField::Class) == kClassFortification)
      continue;
    ++members;
    const int d = DistUnits(unit, m);
    int reach = 0;
    if (F(m, UnitField::MapPresence) == kCarried) {
      const int carrier = F(m, UnitField::CarriedBy);
      // A carried member takes over its carrier's coordinates, which the mean then uses, and the
      // carrier's move rate as its reach. Without a valid carrier its reach stays 0.
      if (IsUnit(carrier)) {
        F(m, UnitField::Col) = F(carrier, UnitField::Col);
        F(m, UnitField::Row) = F(carrier, UnitField::Row);
        reach = F(carrier, UnitField::MoveRate);
      }
    } else if (fixedReach) {
      reach = kFixedReach;
    } else if (Moved(m) == kNotMoved) {
      // The faster form counts, plus one hex: rates of 3 and 7 give a reach of 8.
      reach = std::max<int>(F(m, UnitField::MoveRate), T(m, TransportField::MoveRate)) + 1;
    } else {
      reach = AIPosture == 4 ? 1 : 2;
    }
    ++count;
    sumCol += Col(m);
    sumRow += Row(m);
    // Members out of reach have already been counted in members and in the mean; they are left out
    // of inReach and the pick only.
    if (d > reach) continue;
    if (Moved(m) == kNotMoved) ++LastAnswer;
    ++inReach;
    if (Moved(m) != kNotMoved) continue;
    bool better = pick == 0;
    if (!better) {
      const int pc = F(pick, UnitField::Class), mc = F(m, UnitField::Class);
      const int pt = F(pick, UnitField::TargetType), mt = F(m, UnitField::TargetType);
      // One matching rule is enough to replace the pick, so unit order matters: a recon unit
      // always takes over, yet a soft one gives way to a later hard unit.
      better = mc == kClassRecon ||
               (pc == kClassTank && mc == kClassTank &&
                F(m, UnitField::SpottingRange) > F(pick, UnitField::SpottingRange)) ||
               (pt == kTargetSoft && mt == kTargetHard) ||
               (pt == kTargetSoft && mt == kTargetSoft &&
                F(m, UnitField::MoveRate) > F(pick, UnitField::MoveRate)) ||
               (pc == kClassAirDefense && mc == kClassAntiTank) ||
               (ZOCMap.InBounds(0, Col(m), Row(m)) && ZOCMap(0, Col(m), Row(m)) == 1 &&
                d <= F(unit, UnitField::MoveRate) + 1);
    }
    if (better) pick = static_cast<int16_t>(m);
  }
  // Whole-number division drops the fraction: columns 10, 13 and 14 give 37 / 3 = 12.
  meanCol = static_cast<int16_t>(sumCol / count);
  meanRow = static_cast<int16_t>(sumRow / count);
}

// The short form passes pick as 0 and so uses the fixed reach; the member count and the pick are
// dropped.
void AIGroupMembers(int16_t leader, int16_t& inFormation, int16_t& meanCol, int16_t& meanRow) {
  int16_t members = 0, pick = 0;
  AIGroupMembers(leader, inFormation, meanCol, meanRow, members, pick);
}

}  // namespace game
