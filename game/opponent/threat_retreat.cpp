// Keeping computer units out of harm: the hex a threatened unit should go to, the
// withdrawal of a unit by sea, air, rail or road, and the partisans' check at the
// start of a computer nation's turn.

#include <algorithm>
#include <string>

#include "game/combat/attack.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/decision_helpers.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/move_range.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/road_net_distances.h"
#include "game/world/threat_tests.h"
#include "game/world/transports.h"

namespace game {

using namespace decide;

namespace {

// The phase code of a retreat by rail (and of the other run-away moves).
constexpr int kPhaseRunAway = 99;
// How far the retreat looks for enemy soft targets.
constexpr int kSoftTargetRadius = 12;
// How far a naval unit looks for the enemy.
constexpr int kNavalEnemyRadius = 150;
// The road-net radius of a rail retreat.
constexpr int kRailRadius = 60;
// How many withdrawals may wait on each other through the clearing of hexes.
constexpr int kMaxNesting = 4;
// A partisan is safe with three times the enemy's ground units near it.
constexpr int kPartisanOdds = 3;
constexpr int kPartisanRadius = 8;
// The ring-search selector counting the hexes a unit could land or move into.
constexpr int kSelectorLandingCount = 64;
// The own-objective kind of a safe own airfield within the unit's fuel.
constexpr int kObjectiveSafeAirfield = 8;

int Threat(int col, int row, int u) {
  return TestUnitAtHex(col, row, u, -1);
}

int ArtilleryBeside(int col, int row) {
  int count = 0, last = 0;
  CountFriendlyUnitsNear(col, row, 1, kClassArtillery, count, last);
  return last;
}

int SoftTargetDistance(int col, int row) {
  int c = col, r = row, dist = -1;
  FindNearestEnemySoftTarget(c, r, dist, kSoftTargetRadius);
  return dist;
}

int EnemyDistance(int col, int row) {
  int dist = -1, unit = 0;
  FindNearestEnemyUnit(col, row, dist, kNavalEnemyRadius, unit);
  return dist;
}

void RefreshCaption() {
  if (MainWindowLoaded()) MainWindow().Label3.Refresh();
}

}  // namespace

void AIThreatResponse(int16_t& col, int16_t& row, int16_t& code) {
  const int u = CurUnit;
  if (!IsUnit(u)) {
    code = 0;
    return;
  }
  const int x = Col(u), y = Row(u);
  const int t0 = Threat(x, y, u);
  col = static_cast<int16_t>(x);
  row = static_cast<int16_t>(y);
  int resCol = 0, resRow = 0, resCode = 0;
  auto finish = [&] {
    if (resCol < 0) {
      code = 0;
      return;
    }
    col = static_cast<int16_t>(resCol);
    row = static_cast<int16_t>(resRow);
    code = static_cast<int16_t>(resCode);
  };
  const int targetType = F(u, UnitField::TargetType);
  if (targetType == kTargetAir) return finish();
  if (targetType != kTargetNaval) {
    const int artillery = ArtilleryBeside(x, y);
    if (artillery > 0) {
      for (int pass = 1; pass <= 2; ++pass)
        for (int d = 1; d <= 6; ++d) {
          int c = x, r = y;
          HexStep(c, r, d);
          if (!OnMap(c, r)) continue;
          const int head = GroundHead(c, r);
          const bool free = head == 0 || (F(head, UnitField::Side) == CurSide &&
                                          Strength(u) + GroundStrength(c, r) <= StackLimit);
          if (!free || ArtilleryBeside(c, r) == 0) continue;
          const int t = Threat(c, r, u);
          if ((pass == 1 && t == 0) || (pass == 2 && t < t0)) {
            resCol = c;
            resRow = r;
            resCode = 2;
            return finish();
          }
        }
      bool partnered = false;
      for (int d = 1; d <= 6 && !partnered; ++d) {
        int c = Col(artillery), r = Row(artillery);
        HexStep(c, r, d);
        const int head = GroundHead(c, r);
        partnered =
            head != 0 && F(head, UnitField::Side) == CurSide && Class(head) == kClassArtillery;
      }
      if (!partnered) {
        resCode = -1;
        return finish();
      }
    }
    if (F(u, UnitField::MoveRate) == 1) {
      int best = t0;
      for (int d = 1; d <= 6; ++d) {
        int c = x, r = y;
        HexStep(c, r, d);
        if (!OnMap(c, r)) continue;
        const int t = Threat(c, r, u);
        if (t <= best && GroundHead(c, r) == 0) {
          resCol = c;
          resRow = r;
          best = t;
          if (t == 0) {
            resCode = 2;
            return finish();
          }
        }
      }
    }
    // Ground retreat: the reachable hex farthest from the enemy's soft targets.
    BuildMoveRange(1);
    MoveCostMap(x, y) = 1;
    int reach = F(u, UnitField::MoveRate);
    if (F(u, UnitField::MaxFuel) > 0 && F(u, UnitField::Fuel) < reach)
      reach = F(u, UnitField::Fuel);
    resCode = -1;
    resCol = -1;
    int best = SoftTargetDistance(x, y);
    if (best < 0) best = kSoftTargetRadius;
    for (int c = std::max(1, x - reach); c <= std::min<int>(MapMaxCol, x + reach); ++c)
      for (int r = std::max(1, y - reach); r <= std::min<int>(MapMaxRow, y + reach); ++r) {
        const int cost = MoveCostMap(c, r);
        if (cost < 1 || cost > reach) continue;
        const int d = SoftTargetDistance(c, r);
        if (d > best) {
          resCol = c;
          resRow = r;
          best = d;
        }
      }
    resCode = best;
    return finish();
  }
  // Naval units: a reachable hex of lower threat, else one farther from the enemy.
  resCol = -1;
  int best = t0;
  int dd = EnemyDistance(x, y);
  if (dd < 0) dd = kNavalEnemyRadius;
  BuildMoveRange(1);
  const int rate = F(u, UnitField::MoveRate);
  const int c0 = std::max(0, x - rate), c1 = std::min<int>(MapMaxCol, x + rate);
  const int r0 = std::max(0, y - rate), r1 = std::min<int>(MapMaxRow, y + rate);
  auto candidate = [&](int c, int r) {
    const int cost = MoveCostMap(c, r);
    return cost > 0 && cost <= rate && GroundHead(c, r) == 0;
  };
  bool done = false;
  int c = c0, r = r0;
  for (c = c0; c <= c1 && !done; ++c)
    for (r = r0; r <= r1; ++r) {
      if (!candidate(c, r)) continue;
      const int t = Threat(c, r, u);
      if (t < best) {
        resCol = c;
        resRow = r;
        resCode = 255;
        best = t;
        if (t == 0) {
          done = true;
          break;
        }
      }
    }
  if (resCol < 0) {
    for (c = c0; c <= c1; ++c)
      for (r = r0; r <= r1; ++r) {
        if (!candidate(c, r)) continue;
        const int d = EnemyDistance(c, r);
        if (d > dd) {
          dd = d;
          resCol = c;
          resRow = r;
        }
      }
  }
  // Nothing proposed: the hex the scan ended on, as the callers have always seen it.
  col = static_cast<int16_t>(c);
  row = static_cast<int16_t>(r);
  finish();
}

void RunAway() {
  const int u = CurUnit;
  static int depth = 0;
  const NestingGuard nesting(depth, kMaxNesting);
  if (!IsUnit(u) || !nesting.Allowed()) return;
  DialogText = PhaseCaption();
  SetPhaseCaption("Run Away !");
  RefreshCaption();
  const int x = Col(u), y = Row(u);
  const int t0 = Threat(x, y, u);
  bool settled = false;  // the withdrawal is over: straight to the caption
  if (Class(u) == kClassNavalTransport) {
    BuildMoveRange(0);
    const int allowance = OverlayKind;
    int best = 0, tb = t0, resCol = -1, resRow = -1;
    for (int c = std::max(1, x - allowance); c <= std::min<int>(MapMaxCol, x + allowance); ++c)
      for (int r = std::max(1, y - allowance); r <= std::min<int>(MapMaxRow, y + allowance); ++r) {
        const int cost = MoveCostMap(c, r);
        if (cost < 1 || cost > allowance) continue;
        int score = 6;
        if (Feature(c, r) == 0) {
          int hc = c, hr = r, aux = 0;
          SearchHexRings(hc, hr, 1, kSelectorLandingCount, aux, score);
        }
        const int t = Threat(c, r, u);
        if (score > best && t <= tb) {
          best = score;
          tb = t;
          resCol = c;
          resRow = r;
        }
      }
    if (resCol >= 0 && tb < Strength(u)) {
      AIMoveUnitTo(u, resCol, resRow);
      settled = true;
    } else if (resCol >= 0) {
      if (Terrain(x, y) == kTerrainPort) {
        // In port the passenger goes ashore where the port's stack takes it.
        if (LandingAdmitsPassenger(u, x, y)) DisembarkPassenger(u, x, y);
      } else if (const int p = F(u, UnitField::Passenger); IsUnit(p) && p != u) {
        // The passenger goes ashore only where its own move mode may stand: a towed or
        // wheeled unit is not put on terrain that only men on foot cross.
        const int mode = F(p, UnitField::MoveMode);
        int landCol = -1, landRow = -1;
        for (int d = 1; d <= 6; ++d) {
          int c = x, r = y;
          HexStep(c, r, d);
          if (!OnMap(c, r) || GroundHead(c, r) != 0) continue;
          const int t = Terrain(c, r);
          if (!MoveCostTable.InBounds(t, mode, 0) || MoveCostTable(t, mode, 0) >= 254) continue;
          if (landCol < 0 || Feature(c, r) >= Feature(landCol, landRow)) {
            landCol = c;
            landRow = r;
          }
        }
        if (landCol >= 0) DisembarkPassenger(u, landCol, landRow);
      }
    }
  }
  if (!settled && IsUnit(u) && Strength(u) > 0) {
    if (IsAirUnit(u)) {
      int obj = 0;
      FindNearestOwnObjective(Col(u), Row(u), kObjectiveSafeAirfield, obj);
      if (obj > 0)
        AIMoveUnitTo(u, Objectives(obj, ObjectiveField::Col), Objectives(obj, ObjectiveField::Row));
    } else {
      const int ux = Col(u), uy = Row(u);
      const int owner = HexNation(ux, uy);
      const int targetType = F(u, UnitField::TargetType);
      if (RailMovementRule == 0 && targetType < kTargetAir && F(u, UnitField::PassengerType) > 0 &&
          ZOCMap.InBounds(0, ux, uy) && ZOCMap(0, ux, uy) == 0 && !Fired(u) &&
          HexRoadAccess(ux, uy) == 1 && RailPointsUsed.InBounds(owner) &&
          RailPoints.InBounds(owner) && RailPointsUsed(owner) < RailPoints(owner)) {
        BuildRoadNetDistances(static_cast<int16_t>(ux), static_cast<int16_t>(uy), kRailRadius);
        // The rail moves below rebuild the cost map; the road distances are read from a copy.
        const basic::Array<int16_t> roads = MoveCostMap;
        auto road = [&](int c, int r) { return roads.InBounds(c, r) ? roads(c, r) : 0; };
        for (int pass = 1; pass <= 2 && !settled; ++pass)
          for (int v = 1; v <= UnitCount && !settled; ++v) {
            if (v == u || Class(v) != kClassArtillery || Strength(v) < 1 ||
                F(v, UnitField::MapPresence) < kOnMap || road(Col(v), Row(v)) <= 0)
              continue;
            if (pass == 1 ? Nation(v) != Nation(u) : F(v, UnitField::Side) != F(u, UnitField::Side))
              continue;
            for (int d = 1; d <= 6; ++d) {
              int c = Col(v), r = Row(v);
              HexStep(c, r, d);
              if (!OnMap(c, r) || road(c, r) < 1 || GroundHead(c, r) != 0 || Threat(c, r, u) != 0)
                continue;
              AIPhaseCode = kPhaseRunAway;
              MoveUnitTo(u, c, r);
              if (F(u, UnitField::Moved) > 0) {
                settled = true;
                break;
              }
            }
          }
      }
      if (!settled) {
        int16_t unit = static_cast<int16_t>(u);
        if (F(u, UnitField::Mounted) == 0 && F(u, UnitField::OrganicTransport) > 0 &&
            targetType < kTargetAir &&
            UnitTransport(u, FieldNumber(EquipmentField::TargetType)) == kTargetHard)
          MountDismount(unit);
        int16_t flag = 0, c = F(u, UnitField::Col), r = F(u, UnitField::Row);
        AIThreatResponse(c, r, flag);
        // Nothing proposed: an unmoved unit is held for the rest of the phase. A unit
        // that has moved keeps its mark, so that no later release of the held units
        // frees it for a second move.
        if (flag == 0) HoldUnmovedUnit(u, kMovedCannotMove);
        if (F(u, UnitField::Moved) < 1) {
          if (flag < 2) {
            if (F(u, UnitField::Mounted) == 1 && F(u, UnitField::OrganicTransport) > 0 &&
                F(u, UnitField::GroundDefence) <
                    UnitTransport(u, FieldNumber(EquipmentField::GroundDefence)))
              MountDismount(unit);
          } else {
            if (GroundHead(c, r) != 0 && Strength(u) + GroundStrength(c, r) > StackLimit) {
              int remaining = 0;
              MoveTowardHex(c, r, 0, 0, remaining);
            }
            if (F(u, UnitField::Mounted) == 0 && !Fired(u) && F(u, UnitField::Ammo) > 0) {
              double value = 0;
              int16_t own = 0, enemy = 0, hc = F(u, UnitField::Col), hr = F(u, UnitField::Row);
              AIAttackOdds(AITargetUnit, value, own, enemy, hc, hr);
              if (AITargetUnit > 0) ComputerAttack(u, AITargetUnit);
            }
            if (F(u, UnitField::Mounted) == 1 && OwnClass(u) == kClassArtillery) {
              int16_t a = 0, b = 0;
              AISendFighterCover(Col(u), Row(u), a, b);
              if (a == 0 && b == 0) MountDismount(unit);
            }
            MoveCostMapMode = 0;
            if (Strength(u) > 0) AIMoveUnitTo(u, c, r);
          }
        }
      }
    }
  }
  SetPhaseCaption(DialogText);
  DialogText.clear();
  RefreshCaption();
}

void AIThreatCheck() {
  if (UprisingEqp < 1) return;  // no partisan equipment in this game
  for (int u = 1; u <= UnitCount; ++u) {
    if (Nation(u) != CurNation || Strength(u) < 1 || F(u, UnitField::MapPresence) < kOnMap ||
        F(u, UnitField::Equipment) != UprisingEqp || F(u, UnitField::Moved) != kNotMoved)
      continue;
    platform::basic::Array<int32_t> enemy, own;
    int c = Col(u), r = Row(u), enemyCount = 0, enemyStrength = 0, ownCount = 0, ownStrength = 0;
    CountForcesNear(c, r, enemy, own, enemyCount, enemyStrength, ownCount, ownStrength,
                    kPartisanRadius, 0);
    if (ownCount >= kPartisanOdds * enemyCount) continue;
    if (ZOCMap.InBounds(0, Col(u), Row(u)) && ZOCMap(0, Col(u), Row(u)) > 0) {
      CurUnit = static_cast<int16_t>(u);
      RunAway();
    }
    if (F(u, UnitField::Moved) != kNotMoved || Strength(u) < 1) continue;
    int best = 0, nearest = MapMaxCol;
    for (int v = 1; v <= UnitCount; ++v) {
      if (v == u || Nation(v) != CurNation || Strength(v) < 1 ||
          F(v, UnitField::TargetType) >= kTargetAir || F(v, UnitField::MapPresence) < kOnMap)
        continue;
      const int d = HexDistance(Col(u), Row(u), Col(v), Row(v));
      if (d > 3 && d < nearest) {
        nearest = d;
        best = v;
      }
    }
    if (best == 0) continue;
    CurUnit = static_cast<int16_t>(u);
    MoveCostMapMode = 0;
    AIMoveUnitTo(u, Col(best), Row(best));
  }
}

}  // namespace game
