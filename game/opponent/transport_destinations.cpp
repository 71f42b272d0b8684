// Intermediate destinations for far targets, the ring search for landing and front
// hexes, and the warship pickets around a port.

#include "game/commands/orders.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/move_decision_helpers.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/nation_state.h"
#include "platform/ui/message_box.h"

namespace game {

using namespace movedecide;

// Works in up to three passes chosen by movement mode, class and target type; a later pass may
// overwrite objective, which stays 0 when the unit is invalid or no stopover qualifies. Candidates
// are measured against d0, the distance from the unit to (col, row).
void TransportDestination(int16_t& col, int16_t& row, int16_t& objective, int unit) {
  objective = 0;
  if (!IsUnit(unit)) return;
  const int uc = Col(unit), ur = Row(unit);
  const int d0 = HexDistance(uc, ur, col, row);
  const int mode = F(unit, UnitField::MoveMode);
  const int cls = F(unit, UnitField::Class);
  if (mode == kMoveModeAir) {
    int best = d0;
    const int n = At(OwnAirfieldList, 0);
    for (int i = 1; i <= n; ++i) {
      const int a = At(OwnAirfieldList, i);
      if (!AirfieldTable.InBounds(a, AirfieldField::Row)) continue;
      const int ac = AirfieldTable(a, AirfieldField::Col),
                ar = AirfieldTable(a, AirfieldField::Row);
      const int d = HexDistance(ac, ar, col, row);
      // Among the airfields within the unit's fuel the one nearest the target wins: best shrinks
      // with the distance left to the target, not with the length of the flight.
      if (HexDistance(uc, ur, ac, ar) <= F(unit, UnitField::Fuel) && d < best) {
        objective = static_cast<int16_t>(ObjectiveAtHex(ac, ar));
        best = d;
      }
    }
  }
  bool warshipRan = false;
  int limit = d0;
  if (mode == kMoveModeNaval && cls != kClassNavalTransport) {
    warshipRan = true;
    int best = d0;
    // A port must lie more than 50 hexes nearer the target than the ship does, and the qualifying
    // port nearest the ship is taken. With d0 at 120, a port 69 from the target qualifies and one
    // at 70 does not.
    limit = d0 - 50;
    const int t = Terrain(uc, ur);
    // A warship on land is a fault of the game state: reported to a person in debug
    // mode only, the search goes on either way.
    if (t != kTerrainPort && t != kTerrainSea && DebugLevel == 13 && !SideIsComputer(CurSide))
      platform::ui::MsgBox("tell the developers you found a bug.");
    for (int o = 1; o <= ObjectiveCount; ++o) {
      if (!IsObjective(o)) continue;
      const int oc = ObjCol(o), orow = ObjRow(o);
      if (Terrain(oc, orow) != kTerrainPort || HexesLinkedBySea(oc, orow, col, row) != 1) continue;
      const int dt = HexDistance(oc, orow, col, row), du = HexDistance(uc, ur, oc, orow);
      if (dt < limit && du < best) {
        objective = static_cast<int16_t>(o);
        best = du;
      }
    }
  }
  const int tt = F(unit, UnitField::TargetType);
  if (cls == kClassNavalTransport || tt == kTargetSoft || tt == kTargetHard) {
    // best bounds the way to the stopover, limit2 the way left from there. With d0 at 60 an
    // objective must be under 35 from the target and under 60 from the unit; with d0 at 25 or less
    // none can qualify. After the warship pass the figures are d0 - 75 and d0 - 50.
    int best = warshipRan ? limit : d0;
    const int limit2 = best - 25;
    for (int i = 1; i <= OwnObjCount; ++i) {
      const int o = At(OwnObjList, i);
      if (!IsObjective(o)) continue;
      const int oc = ObjCol(o), orow = ObjRow(o);
      const int dt = HexDistance(oc, orow, col, row), du = HexDistance(uc, ur, oc, orow);
      if (dt < limit2 && du < best) {
        objective = static_cast<int16_t>(o);
        best = du;
      }
    }
  }
}

// The search starts at ring 1, so the centre itself is not tested, and the first match ends it.
// With no match, or a kind other than 0 to 2, col and row keep the centre and ring comes back as
// -1.
void FindLandingHex(int& col, int& row, int& ring, int radius, int kind) {
  constexpr int kNone = 32000;
  ring = kNone;
  const int ownLand = IsUnit(CurUnit) ? LandOf(Col(CurUnit), Row(CurUnit)) : -2;
  const int rings = RingsReachingMap(col, row, radius);
  for (int r = 1; r <= rings && ring == kNone; ++r) {
    WalkRing(col, row, r, [&](int c, int rr) -> bool {
      if (!OnMap(c, rr)) return true;
      const int t = HexLayers(c, rr, 0);
      bool match = false;
      if (kind == 0) {
        match = t != kTerrainSea && !IsWaterTerrain(t) && HexOwner(c, rr, 0) == CurNation &&
                HexGroundUnit(c, rr) == 0;
      } else if (kind == 1) {
        match = t != kTerrainSea && HexRoadAccess(c, rr) == 1 &&
                ((ZOCMap.InBounds(0, c, rr) && ZOCMap(0, c, rr) > 0) ||
                 !IsAllied(CurNation, HexOwner(c, rr, 0)));
      } else if (kind == 2) {
        const int top = HexGroundUnit(c, rr);
        match = IsUnit(top) && IsAtWar(F(top, UnitField::Nation), CurNation) &&
                HexLandmass(c, rr) == ownLand;
      }
      if (!match) return true;
      col = c;
      row = rr;
      ring = r;
      return false;
    });
  }
  if (ring == kNone) ring = -1;
}

void AIMoveRefitCandidates(int col, int row, int radius) {
  if (radius < 1) return;
  int c = col, r = row - radius;
  for (int d = 1; d <= 6; ++d)
    for (int i = 1; i <= radius; ++i) {
      // Each side starts on a corner at i = 1, so the even steps skip the corners: radius 3 tests
      // one hex a side, radius 4 two, radius 1 none.
      if (i % 2 == 0 && OnMap(c, r)) {
        const int top = HexGroundUnit(c, r);
        if (top != 0) {
          if (IsUnit(top) && F(top, UnitField::Nation) == CurNation)
            F(top, UnitField::Moved) = kMovedThisTurn;
        } else if (HexLayers(c, r, 0) == kTerrainSea) {
          int u = 0;
          for (const int cls : {kClassSubmarine, kClassLtCapitalShip, kClassHvCapitalShip}) {
            // The limit is set anew for each class because FindRefitCandidate overwrites it while
            // scanning. Its comparison is strict, so ships up to 23 hexes away qualify.
            int limit = 24;
            FindRefitCandidate(c, r, limit, cls, u);
            if (u > 0) break;
          }
          if (IsUnit(u)) {
            int16_t mover = static_cast<int16_t>(u);
            MoveUnitToTarget(mover, static_cast<int16_t>(c), static_cast<int16_t>(r));
          }
        }
      }
      HexStep(c, r, d);
    }
}

}  // namespace game
