// The ring search: the centre hex, then rings 1 to the radius around it, each hex on
// the map given the test of the selector.

#include <utility>

#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/search_helpers.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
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

namespace game {

using search::WalkRings;

namespace {

constexpr int kImpassable = 255;

// A field of the current unit; 0 when there is no current unit (the scratch row is
// never read as one).
int Cur(UnitField field) { return IsUnit(CurUnit) ? UnitData(CurUnit, field) : 0; }

int Terrain(int c, int r) { return HexLayers(c, r, 0); }
bool IsWater(int t) { return t == kTerrainRiver || t == kTerrainLake || t == kTerrainCanal; }
int Ground(int c, int r) { return HexGroundUnit(c, r); }
int Air(int c, int r) { return HexAirUnit(c, r); }
// The stack the map shows: the air stack while the air layer is on.
int LayerTop(int c, int r) { return AirLayerOn != 0 ? Air(c, r) : Ground(c, r); }
int Field(int u, UnitField f) { return std::as_const(UnitData)(u, f); }
int StackStrength(int c, int r) {
  int s = 0;
  HexStackStrength(c, r, s);
  return s;
}
int MoveCost(int terrain, int mode, int ground) {
  return MoveCostTable.InBounds(terrain, mode, ground) ? MoveCostTable(terrain, mode, ground) : kImpassable;
}
bool Free(int u) { return Field(u, UnitField::Moved) == kNotMoved && Field(u, UnitField::Passenger) == 0; }

// The first unit of a stack that passes the test, 0 when none.
template <typename Test>
int FirstInStack(int head, Test&& test) {
  int found = 0;
  WalkStack(head, [&](int u) {
    if (!test(u)) return true;
    found = u;
    return false;
  });
  return found;
}

bool FreeNavalTransport(int u, int nation) {
  return IsAllied(Field(u, UnitField::Nation), nation) && Field(u, UnitField::Class) == kClassNavalTransport && Free(u);
}
bool RailTransportOfSide(int u) {
  return Field(u, UnitField::MoveMode) == kMoveModeRail && Field(u, UnitField::Class) == kClassGroundTransport &&
         Field(u, UnitField::Side) == CurSide;
}

// The nation of the unit that would stand on a hex the current unit moves or lands
// into: a transport's passenger's, else the current unit's own; CurNation without one.
int ArrivingNation() {
  if (!IsUnit(CurUnit)) return CurNation;
  const int cls = Cur(UnitField::Class), passenger = Cur(UnitField::Passenger);
  if ((cls == kClassAirTransport || cls == kClassNavalTransport) && IsUnit(passenger))
    return Field(passenger, UnitField::Nation);
  return Cur(UnitField::Nation);
}

// The strength that would stand on the hex: a transport's passenger's, else the
// current unit's own.
int ArrivingStrength() {
  if (!IsUnit(CurUnit)) return 0;
  const int cls = Cur(UnitField::Class), passenger = Cur(UnitField::Passenger);
  if ((cls == kClassAirTransport || cls == kClassNavalTransport) && IsUnit(passenger))
    return Field(passenger, UnitField::Strength);
  return Cur(UnitField::Strength);
}

// Tests 1 to 4 of the move-or-land test (selectors 55 and 64): a hex the current unit
// may enter, not blocked by another side's stack, an over-full own one, a stack that
// holds a unit of a nation the arriving unit is not allied with or, in the computer's
// turn, a neutral owner. The arriving unit goes into the surface stack, whichever
// layer the map shows; `aside` is a unit of that stack that leaves the hex as the other
// arrives, and is not counted.
bool MayMoveOrLand(int c, int r, int aside = 0) {
  if (MoveCost(Terrain(c, r), 0, 0) == kImpassable) return false;
  int top = Ground(c, r);
  if (top == aside && top > 0) top = Field(top, UnitField::NextInStack);
  int stack = 0;
  WalkStack(Ground(c, r), [&](int k) {
    if (k != aside) stack += Field(k, UnitField::Strength);
  });
  if (top > 0 && !(Field(top, UnitField::Side) == CurSide && ArrivingStrength() + stack < StackLimit))
    return false;
  if (top > 0 && !StackAdmitsNation(kLayerSurface, c, r, ArrivingNation(), aside)) return false;
  if (AITurnRunning == -1) {
    const int owner = HexOwner(c, r, 0);
    if (owner != 0 && owner != CurNation && !IsAllied(owner, CurNation) && !IsAtWar(owner, CurNation)) return false;
  }
  return true;
}

}  // namespace

bool TransportMayLandOnItsHex() {
  if (!IsUnit(CurUnit)) return false;
  const int col = Cur(UnitField::Col), row = Cur(UnitField::Row);
  if (!OnMap(col, row)) return false;
  // Under the standard rule the transport leaves play as its passenger lands.
  return MayMoveOrLand(col, row, NavalTransport == 0 ? CurUnit : 0);
}

namespace {

// The direction code of a hex of the walk: on ring 1 the direction from the centre.
int DirectionCode(int d) { return d == 1 ? 6 : d - 1; }

struct Search {
  int& x;
  int& y;
  int& aux;
  int& found;
  void Record(int c, int r) {
    x = c;
    y = r;
  }
};

// Selector 51: the best empty land hex next to the enemy, locked on the first one with
// own artillery beside it.
void AdvanceHex(Search& s, int cx, int cy, int radius) {
  int bestCol = 0, bestRow = 0, bestDist = 0;
  bool lock = false;
  WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
    const int t = Terrain(c, r);
    if (t == kTerrainSea || IsWater(t) || t == kTerrainRough || t == kTerrainJungle || Ground(c, r) != 0) return true;
    int artDist = -1, artUnit = 0;
    FindNearestFriendlyOfClass(c, r, artDist, 1, kClassArtillery, artUnit);
    int ec = c, er = r, e = -1, eu = 0;
    FindEnemyNearHex(ec, er, e, 12, eu);
    if (e == -1) {
      bestCol = c, bestRow = r, bestDist = 12, s.found = 1;
    } else if (!lock) {
      if (bestDist == 0 || e < bestDist) bestCol = c, bestRow = r, bestDist = e, s.found = 1;
      if (artDist == 1) bestCol = c, bestRow = r, bestDist = e, s.found = 1, lock = true;
    }
    return true;
  });
  if (s.found > 0) s.Record(bestCol, bestRow);
}

// Selector 60: a hex for an air unit, near an own airfield and out of enemy air reach.
void AirHex(Search& s, int cx, int cy, int radius) {
  int entry = 0;
  const int centreAirfield = NearestOwnAirfield(cx, cy, entry);
  WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
    const int a = centreAirfield <= 2 ? NearestOwnAirfield(c, r, entry) : centreAirfield;
    const int threat = TestUnitAtHex(c, r, CurUnit, 5);
    s.found = 1;
    s.Record(c, r);
    return !(Air(c, r) == 0 && threat == 0 && a < 2);
  });
}

}  // namespace

void SearchHexRings(int& x, int& y, int radius, int selector, int& aux, int& found) {
  found = 0;
  Search s{x, y, aux, found};
  // Every ring is walked around the centre the caller gave, also after a selector has
  // recorded a hex and goes on.
  const int cx = x, cy = y;
  const bool centreOnMap = OnMap(cx, cy);
  const int curNation = Cur(UnitField::Nation);

  switch (selector) {
    case 0: {
      const int mode = Cur(UnitField::MoveMode);
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        if (LayerTop(c, r) != 0) return true;
        const int t = Terrain(c, r);
        const bool enters = mode == kMoveModeAir || (mode == kMoveModeNaval ? (t == kTerrainSea || t == kTerrainPort)
                                                                            : MoveCost(t, mode, 0) < kImpassable);
        if (!enters) return true;
        found = 1;
        s.Record(c, r);
        return false;
      });
      break;
    }
    case 1: {
      int counter = 0;
      if (centreOnMap && Cur(UnitField::StackLayer) == kLayerAir)
        WalkStack(Air(cx, cy), [&](int u) {
          if (IsAtWar(Field(u, UnitField::Nation), curNation)) ++counter;
        });
      WalkRings(cx, cy, radius, [&](int c, int r, int, int d) {
        const int top = LayerTop(c, r);
        if (top > 0 && IsAtWar(Field(top, UnitField::Nation), CurNation)) {
          ++counter;
          found = 1;
          s.Record(c, r);
          aux = DirectionCode(d);
        }
        return true;
      });
      found = counter;
      break;
    }
    case 4:
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        if (WeatherRules == 1) GroundCondition = static_cast<uint8_t>(WeatherMap(c, r) / 8);
        const int t = Terrain(c, r);
        if (MoveCost(t, Cur(UnitField::MoveMode), GroundCondition) == kImpassable || IsWater(t)) return true;
        const int top = Ground(c, r);
        const int stack = top == 0 ? 0 : Field(top, UnitField::Side) == CurSide ? StackStrength(c, r) : 255;
        if (Cur(UnitField::Strength) + stack > StackLimit) return true;
        found = 1;
        s.Record(c, r);
        return false;
      });
      break;
    case 5:
      WalkRings(cx, cy, radius, [&](int c, int r, int, int d) {
        const int t = Terrain(c, r);
        if (t == kTerrainSea || IsWater(t) || t >= kTerrainRough || ZOCMap(0, c, r) != 0 || HexIsCoastal(c, r) == 1)
          return true;
        const int top = Ground(c, r);
        const bool own = top > 0 && Field(top, UnitField::Side) == CurSide;
        int staying = 0;
        if (own)
          WalkStack(top, [&](int u) {
            if (Field(u, UnitField::Moved) == kMovedThisTurn) staying += Field(u, UnitField::Strength);
          });
        if (Cur(UnitField::Strength) + staying > StackLimit) return true;
        found = 1;
        s.Record(c, r);
        aux = DirectionCode(d);
        return !own;
      });
      break;
    case 6: {
      if (centreOnMap) {
        const int u = FirstInStack(Ground(cx, cy), [&](int v) {
          return FreeNavalTransport(v, curNation) && Field(v, UnitField::Mounted) == 0;
        });
        if (u > 0) {
          aux = u;
          found = 1;
          MoveCostMap(cx, cy) = 1;
        }
      }
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        int u = FirstInStack(Ground(c, r), [&](int v) { return FreeNavalTransport(v, curNation); });
        if (u == 0 && found == 0) u = FirstInStack(Air(c, r), [&](int v) { return FreeNavalTransport(v, CurNation); });
        if (u > 0) {
          aux = u;
          found = 1;
        }
        return true;
      });
      break;
    }
    case 7:
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        const int top = Ground(c, r);
        if (top > 0 && IsAllied(Field(top, UnitField::Nation), CurNation) && Field(top, UnitField::Class) != kClassSupply)
          ++found;
        return true;
      });
      break;
    case 40: {
      int best = 255;
      WalkRings(cx, cy, radius, [&](int c, int r, int, int d) {
        const int t = Terrain(c, r);
        if (t != kTerrainSea && t != kTerrainPort) return true;
        const int top = Ground(c, r);
        if (top == 0) {
          found = 1;
          s.Record(c, r);
          aux = DirectionCode(d);
          return false;
        }
        // Every unit of the stack is tested: an ally on top may lead a stranger.
        const int strength = StackStrength(c, r);
        if (StackAdmitsNation(kLayerSurface, c, r, CurNation) && strength < best) {
          best = strength;
          found = 1;
          s.Record(c, r);
          aux = DirectionCode(d);
        }
        return true;
      });
      break;
    }
    case 45:
      MoveCostMap.Redim(platform::basic::Dim(0, MapMaxCol), platform::basic::Dim(0, MapMaxRow));
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        bool mark = false;
        if (NavalTransport == 0) {
          const int t = Terrain(c, r);
          mark = t == kTerrainPort || (t == kTerrainSea && Ground(c, r) == 0);
        } else if (NavalTransport == 1) {
          int u = FirstInStack(Ground(c, r), [&](int v) { return FreeNavalTransport(v, CurNation); });
          if (u == 0) u = FirstInStack(Air(c, r), [&](int v) { return FreeNavalTransport(v, CurNation); });
          if (u > 0) aux = u;
          mark = u > 0;
        }
        if (mark) {
          MoveCostMap(c, r) = 1;
          found = 1;
        }
        return true;
      });
      break;
    case 47: {
      if (centreOnMap)
        WalkStack(Ground(cx, cy), [&](int u) {
          if (RailTransportOfSide(u) && Field(u, UnitField::Passenger) == 0) found = u;
        });
      if (found > 0) break;
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        WalkStack(Ground(c, r), [&](int u) {
          if (RailTransportOfSide(u)) found = u;
        });
        return found == 0;
      });
      break;
    }
    case 48: {
      const auto holdsFreeTrain = [](int c, int r) {
        return FirstInStack(Ground(c, r), [](int u) { return RailTransportOfSide(u) && Field(u, UnitField::Passenger) == 0; }) > 0;
      };
      if (centreOnMap && holdsFreeTrain(cx, cy)) MoveCostMap(cx, cy) = 1;
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        if (holdsFreeTrain(c, r)) MoveCostMap(c, r) = 1;
        return true;
      });
      break;
    }
    case 51:
      AdvanceHex(s, cx, cy, radius);
      break;
    case 54:
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        const int t = Terrain(c, r);
        const int cost = MoveCost(t, 0, 0);
        if (t == kTerrainSea || cost >= kImpassable) return true;
        found = 1;
        s.Record(c, r);
        return cost >= 254;
      });
      break;
    case 55:
      WalkRings(cx, cy, radius, [&](int c, int r, int ring, int) {
        if (!MayMoveOrLand(c, r)) return true;
        found = 1;
        s.Record(c, r);
        if (AITurnRunning == -1 && HexOwner(c, r, 1) > 0) return false;
        if (AITurnRunning == 0) MoveCostMap(c, r) = 1;
        return ring < 2;
      });
      break;
    case 57:
      if (centreOnMap && Terrain(cx, cy) == kTerrainAirfield) {
        found = 1;
        break;
      }
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        if (Terrain(c, r) != kTerrainAirfield) return true;
        found = 1;
        return false;
      });
      break;
    case 60:
      AirHex(s, cx, cy, radius);
      break;
    case 63:
      WalkRings(cx, cy, radius, [&](int c, int r, int, int d) {
        const int top = Ground(c, r);
        if (top > 0 && IsAtWar(Field(top, UnitField::Nation), CurNation)) {
          found = 1;
          s.Record(c, r);
          aux = DirectionCode(d);
        }
        return true;
      });
      break;
    case 64:
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        if (MayMoveOrLand(c, r)) ++found;
        return true;
      });
      break;
    case 67:
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        if (Terrain(c, r) != kTerrainSea) ++found;
        return true;
      });
      break;
    case 69:
      WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
        const int t = Terrain(c, r);
        if (t == kTerrainSea || IsWater(t) || t >= kTerrainRough || Ground(c, r) != 0) return true;
        found = 1;
        return false;
      });
      break;
    default:
      if (selector >= 20 && selector <= 37) {
        const int unitClass = selector - 20;
        WalkRings(cx, cy, radius, [&](int c, int r, int, int) {
          const int u = FirstInStack(Ground(c, r), [&](int v) {
            return Field(v, UnitField::Class) == unitClass && IsAllied(Field(v, UnitField::Nation), curNation);
          });
          if (u > 0) found = u;
          return true;
        });
      }
      break;
  }
}

}  // namespace game
