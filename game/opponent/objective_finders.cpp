// The objective finders: the nearest target or own objective passing the test of a
// kind, the value of an objective hex, ports for naval moves, and calling a free sea
// transport to a port.

#include <utility>

#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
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
#include "game/world/threat_tests.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"

namespace game {

using namespace search;

namespace {

// Wraps listed objectives in a Candidate and keeps the one with the smallest distance plus penalty
// that passes a test. A numbered kind selects the test, the starting bound and the penalty; the
// target finder and the own finder share one loop over different lists, except that own kind 8
// walks the airfield table. Many tests read CurUnit, CurNation, CurSide or NewUnitPlacement, so
// these must be set before a call. Both finders clear obj first and leave 0 when nothing fits, and
// the own finder also stores its distance in LastAnswer. The port search and the transport call
// build on the own finder.
struct Candidate {
  int obj, col, row;
  int Feature() const { return HexOwner(col, row, 1); }
  int Terrain() const { return HexLayers(col, row, 0); }
  bool CityOrPort() const { return Terrain() == kTerrainCity || Terrain() == kTerrainPort; }
  int Owner() const { return Objectives(obj, ObjectiveField::OwnerNation); }
  int OwnerSide() const { return Objectives(obj, ObjectiveField::OwnerSide); }
  int Home() const { return Objectives(obj, ObjectiveField::HomeNation); }
  int Held() const { return Objectives(obj, ObjectiveField::TurnsHeld); }
  int Top() const { return HexGroundUnit(col, row); }
  int Landmass() const { return search::Landmass(col, row); }
  int BombDamage() const {
    // The damage figure is picked up from the global straight after the read, so nothing may come
    // between the two lines. The game:: prefix is needed because the method hides the global of
    // the same name.
    ReadBombDamage(col, row);
    return game::BombDamage;
  }
};

int CurNationHome() { return NationHome.InBounds(CurNation) ? NationHome(CurNation) : 0; }
// The range serves as the starting bound of target kind 13. A side without an entry gets 0, and
// since a distance must be strictly below the bound, no airfield qualifies then.
int AirTransportRange() {
  return SideAirTransport.InBounds(CurSide, FieldNumber(TransportField::MaxFuel))
             ? SideAirTransport(CurSide, FieldNumber(TransportField::MaxFuel))
             : 0;
}

// The finder loop over one objective list: test(candidate, best) decides, penalty adds
// to the distance; a strict comparison unless acceptEqual. Returns the best distance.
template <typename Test, typename Penalty>
int NearestListed(const platform::basic::Array<int16_t>& list, int count, int x, int y, int best, bool acceptEqual,
                  int& obj, Test&& test, Penalty&& penalty) {
  // When nothing qualifies, obj keeps the value it came in with and the starting bound is
  // returned, so callers clear obj or rely on what it holds. With the strict comparison the first
  // listed of two equal candidates wins; with acceptEqual the last one does, and a candidate
  // exactly at the bound also counts.
  for (int i = 1; i <= count; ++i) {
    const int o = ListedObjective(list, i);
    if (o == 0) continue;
    const Candidate k{o, ObjCol(o), ObjRow(o)};
    if (!OnMap(k.col, k.row)) continue;
    const int d = HexDistance(x, y, k.col, k.row) + penalty(k);
    // The distance is compared before the test is called, so a test runs only for a candidate that
    // would win at that moment. Costly searches inside the tests depend on this order, and so does
    // the test of own kind 1, which changes state when it accepts.
    if (!(d < best || (acceptEqual && d == best)) || !test(k, d)) continue;
    best = d;
    obj = o;
  }
  return best;
}

int NoPenalty(const Candidate&) { return 0; }

// Kind 8 of the own finder: the own airfield within the current unit's fuel that lies
// farthest from the enemy's fighters.
int SafestAirfield(int& obj) {
  // Here a larger figure is better, so the search starts at 0 and climbs, the reverse of
  // NearestListed. Distances are measured from the current unit's hex; the x and y given to the
  // finder play no part.
  int best = 0;
  if (!IsUnit(CurUnit)) return best;
  const int uc = std::as_const(UnitData)(CurUnit, UnitField::Col), ur = std::as_const(UnitData)(CurUnit, UnitField::Row);
  const int n = OwnAirfieldList.InBounds(0) ? OwnAirfieldList(0) : 0;
  for (int i = 1; i <= n && OwnAirfieldList.InBounds(i); ++i) {
    const int a = OwnAirfieldList(i);
    if (!AirfieldTable.InBounds(a, AirfieldField::Row)) continue;
    const int c = AirfieldTable(a, AirfieldField::Col), r = AirfieldTable(a, AirfieldField::Row);
    if (HexDistance(uc, ur, c, r) > std::as_const(UnitData)(CurUnit, UnitField::Fuel)) continue;
    // The threat search gets copies of the hex, because c and r are still needed below to look up
    // the objective.
    int tc = c, tr = r, t = kNothing;
    FindNearestEnemyAirThreat(tc, tr, t, 100);
    if (t > best) {
      best = t;
      obj = ObjectiveAtHex(c, r);
    }
  }
  return best;
}

// Kind 14: room in a port for the current unit.
bool PortHasRoom(const Candidate& k) {
  const int top = k.Top();
  // Only a naval unit on top of the stack can make a port full; an empty hex or a unit with
  // another move mode passes at once.
  if (top == 0 || std::as_const(UnitData)(top, UnitField::MoveMode) != kMoveModeNaval) return true;
  const int nation = std::as_const(UnitData)(top, UnitField::Nation);
  // A full-strength ship on top that belongs to a friendly nation with TacticalAI set does not
  // block the port, whatever the stack adds up to.
  if (SideOfNation(nation) == SideOfNation(CurNation) && TacticalAI.InBounds(nation) && TacticalAI(nation) > 0 &&
      std::as_const(UnitData)(top, UnitField::Strength) == std::as_const(UnitData)(top, UnitField::MaxStrength))
    return true;
  int stack = 0;
  HexStackStrength(k.col, k.row, stack);
  const int own = IsUnit(CurUnit) ? std::as_const(UnitData)(CurUnit, UnitField::Strength) : 0;
  // The sum must stay below the limit, not reach it: a unit of strength 4 joining a stack of 6
  // needs a StackLimit of at least 11. Without a current unit only the stack counts.
  return own + stack < StackLimit;
}

// The nearest enemy airfield (of another side, on land of a nation at war) is near.
bool EnemyAirfieldNear(int col, int row) {
  int best = 1000;
  for (int a = 1; a <= AirfieldCount && AirfieldTable.InBounds(a, AirfieldField::Row); ++a) {
    const int c = AirfieldTable(a, AirfieldField::Col), r = AirfieldTable(a, AirfieldField::Row);
    if (AirfieldTable(a, AirfieldField::Side) == CurSide || !OnMap(c, r) || !IsAtWar(HexOwner(c, r, 0), CurNation)) continue;
    best = std::min(best, HexDistance(col, row, c, r));
  }
  // An airfield 49 hexes away counts as near and one at 50 does not. With no enemy airfield the
  // starting 1000 remains and the answer is false.
  return best < 50;
}

}  // namespace

void FindNearestTargetObjective(int x, int y, int kind, int& obj) {
  obj = 0;
  const int land = Landmass(x, y);
  const bool xyOnMap = OnMap(x, y);
  const auto run = [&](int best, auto&& test) {
    // The best distance is dropped here, so unlike the own finder this one does not report it
    // through LastAnswer.
    NearestListed(TargetObjList, TargetObjCount, x, y, best, false, obj, test, NoPenalty);
  };
  // The bound is wider than a plain distance on the map needs: on a map of 60 by 40 it is 100.
  // Penalties count against it as well.
  const int bound = MapMaxCol + MapMaxRow;
  switch (kind) {
    case 1:
      run(bound, [](const Candidate& k, int) { return k.Feature() != 0; });
      break;
    case 7:
      run(bound, [&](const Candidate& k, int) { return k.Landmass() == land && k.Feature() > 1; });
      break;
    case 9:
      run(bound, [](const Candidate& k, int) { return k.Terrain() == kTerrainPort; });
      break;
    case 10:
      run(bound, [](const Candidate& k, int) {
        if (k.Feature() == 0) return false;
        // gun stays 0 when the class search finds no artillery for this objective, and only such
        // objectives are accepted.
        int d = kNothing, gun = 0;
        FindNearestUnitOfClass(k.col, k.row, d, 12, kClassArtillery, gun);
        return gun == 0;
      });
      break;
    case 12:
      run(bound, [](const Candidate& k, int) { return k.Terrain() == kTerrainAirfield; });
      break;
    case 13:
      // Only airfields within the side's air-transport range; the costly danger test
      // runs for a candidate that would win.
      run(AirTransportRange(), [](const Candidate& k, int) {
        if (k.Terrain() != kTerrainAirfield || k.Top() != 0 || HexAirUnit(k.col, k.row) != 0) return false;
        int danger = 0;
        FindEnemyReachingHex(k.col, k.row, danger);
        return danger == 0;
      });
      break;
    case 18:
      run(bound, [](const Candidate& k, int) {
        return k.Feature() >= 2 && (k.Top() == 0 || std::as_const(UnitData)(k.Top(), UnitField::Side) != CurSide);
      });
      break;
    case 19:
      if (!xyOnMap) break;
      run(bound, [&](const Candidate& k, int) {
        if (k.Terrain() != kTerrainPort || HexesLinkedBySea(k.col, k.row, x, y) != 1) return false;
        // A port is passed over when a living naval unit of the side already has it as its target
        // objective, which keeps two ships from being sent to the same port.
        for (int u = 1; u <= UnitCount; ++u)
          if (std::as_const(UnitData)(u, UnitField::Side) == CurSide && std::as_const(UnitData)(u, UnitField::Strength) > 0 &&
              std::as_const(UnitData)(u, UnitField::MoveMode) == kMoveModeNaval && std::as_const(UnitData)(u, UnitField::TargetObjective) == k.obj)
            return false;
        return true;
      });
      break;
    default:
      break;
  }
}

void FindNearestOwnObjective(int x, int y, int kind, int& obj) {
  obj = 0;
  const int land = Landmass(x, y);
  const bool xyOnMap = OnMap(x, y);
  const auto linked = [&](const Candidate& k) { return xyOnMap && HexesLinkedBySea(k.col, k.row, x, y) == 1; };
  const auto sameLand = [&](const Candidate& k) { return k.Landmass() == land; };
  const auto run = [&](int best, auto&& test) {
    return NearestListed(OwnObjList, OwnObjCount, x, y, best, false, obj, test, NoPenalty);
  };
  int best = MapMaxCol + MapMaxRow;
  const int bound = best;
  switch (kind) {
    case 0:
      best = run(bound, [](const Candidate& k, int) { return k.CityOrPort(); });
      break;
    case 1: {
      // An empty own objective on the current unit's land mass; one beside it ends the
      // search at once.
      const int unitLand = IsUnit(CurUnit) ? Landmass(std::as_const(UnitData)(CurUnit, UnitField::Col), std::as_const(UnitData)(CurUnit, UnitField::Row)) : -2;
      // After a hit at distance 1 only an objective at distance 0 could still win, and done turns
      // away even that one. Setting it inside the test works because an accepted candidate is
      // taken without further conditions.
      bool done = false;
      best = run(bound, [&](const Candidate& k, int d) {
        if (done || k.Landmass() != unitLand || k.Top() != 0) return false;
        done = d <= 1;
        return true;
      });
      break;
    }
    case 2:
      best = run(bound, [](const Candidate& k, int) {
        // Placement rule 0 accepts an objective of any home nation and rule 1 only the nation's
        // own home objectives; under any other value this kind finds nothing.
        if (NewUnitPlacement != 0 && NewUnitPlacement != 1) return false;
        return k.Owner() == CurNation && k.Held() > 2 && k.CityOrPort() && (NewUnitPlacement == 0 || k.Home() == CurNation);
      });
      break;
    case 3:
      best = run(bound, [&](const Candidate& k, int) {
        // A city stands in for a port only when its feature is exactly 2. Objectives on another
        // land mass are considered only while NavalTransport is 0.
        return (k.Terrain() == kTerrainPort || (k.Terrain() == kTerrainCity && k.Feature() == 2)) &&
               ZOCMap(0, k.col, k.row) == 0 && (sameLand(k) || NavalTransport == 0);
      });
      break;
    case 4:
      best = run(bound, [&](const Candidate& k, int) { return sameLand(k); });
      break;
    case 5:
      best = run(bound, [&](const Candidate& k, int) { return k.Terrain() == kTerrainPort && linked(k); });
      break;
    case 6:
      best = run(bound, [&](const Candidate& k, int) {
        return k.Owner() == CurNation && k.Held() > 2 && sameLand(k) && k.CityOrPort();
      });
      break;
    case 7:
      best = run(bound, [&](const Candidate& k, int) {
        // Bomb damage comes last in the chain, so it is read only for objectives that pass the
        // cheaper conditions.
        return sameLand(k) && k.Owner() == CurNation && k.Home() == CurNation && k.CityOrPort() && k.BombDamage() < 200;
      });
      break;
    case 8:
      // The result is a distance from the threat rather than from x and y, and it is 0 when no
      // airfield is in reach, where the other kinds leave their bound.
      best = SafestAirfield(obj);
      break;
    case 10:
      best = run(bound, [&](const Candidate& k, int) {
        if (k.Owner() != CurNation || k.Held() <= 2 || (k.Home() != CurNationHome() && NewUnitPlacement != 0) ||
            k.Terrain() != kTerrainPort || !linked(k))
          return false;
        // An empty port is accepted directly; an occupied one must have a hit in the ring search
        // around it. That search works on copies, since its arguments are variables it may change.
        if (k.Top() == 0) return true;
        int c = k.col, r = k.row, aux = 0, found = 0;
        SearchHexRings(c, r, 1, 45, aux, found);
        return found > 0;
      });
      break;
    case 11:
      best = run(bound, [](const Candidate& k, int) {
        if (k.Terrain() != kTerrainAirfield) return false;
        int count = 0, last = 0;
        CountFriendlyUnitsNear(k.col, k.row, 1, kClassAirDefense, count, last);
        // Qualifies an airfield that has no air defence unit counted beside it while an enemy
        // airfield lies within 50 hexes. The enemy airfields are walked only when the count is 0.
        return count == 0 && EnemyAirfieldNear(k.col, k.row);
      });
      break;
    case 12:
      best = run(bound, [&](const Candidate& k, int) { return k.Top() == 0 && sameLand(k); });
      break;
    case 13:
      best = run(bound, [&](const Candidate& k, int) {
        return k.OwnerSide() == CurSide && k.Held() > 2 && k.Terrain() == kTerrainPort && linked(k);
      });
      break;
    case 14:
      best = run(bound, [&](const Candidate& k, int) {
        if (k.Held() < 3 || k.Terrain() != kTerrainPort || !linked(k)) return false;
        int guards = 0, last = 0;
        CountFriendlyUnitsNear(k.col, k.row, 1, kClassAirDefense, guards, last);
        // The unit test at the hex matters only for a port without air defence; one counted guard
        // is enough to skip it.
        if (guards == 0 && TestUnitAtHex(k.col, k.row, 0, -2) != 0) return false;
        return PortHasRoom(k);
      });
      break;
    case 15:
      best = NearestListed(
          OwnObjList, OwnObjCount, x, y, bound, false, obj,
          [&](const Candidate& k, int) {
            if (k.Terrain() != kTerrainAirfield || !(sameLand(k) || NavalTransport == 0)) return false;
            int top = k.Top();
            // The current unit must not rule out the airfield it stands on, so when it heads the
            // stack the unit beneath it is examined instead.
            if (top == CurUnit && top > 0) top = std::as_const(UnitData)(top, UnitField::NextInStack);
            return top == 0 || std::as_const(UnitData)(top, UnitField::PassengerType) != 3;
          },
          [&](const Candidate& k) { return sameLand(k) ? 0 : 10; });
      break;
    case 17:
      // The bound is only MapMaxCol, but a distance equal to it is accepted. Each possible winner
      // starts a nested target search of kind 7 from its own hex, so it needs a target of feature
      // 2 or more on its own land mass.
      best = NearestListed(
          OwnObjList, OwnObjCount, x, y, MapMaxCol, true, obj,
          [](const Candidate& k, int) {
            if (k.Feature() < 2) return false;
            int target = 0;
            FindNearestTargetObjective(k.col, k.row, 7, target);
            return target > 0;
          },
          NoPenalty);
      break;
    case 18: {
      // The fire count and the free-hex search need no current unit.
      const int16_t keptUnit = CurUnit;
      CurUnit = 0;
      best = NearestListed(
          OwnObjList, OwnObjCount, x, y, bound, false, obj,
          [](const Candidate& k, int) {
            // Turn 1 lifts the home nation condition just as placement rule 0 does, but the
            // holding time, terrain and damage limits still apply.
            if (k.Owner() != CurNation || !(k.Home() == CurNation || NewUnitPlacement == 0 || TurnNumber == 1) ||
                k.Held() <= 2 || !k.CityOrPort() || k.BombDamage() >= 200)
              return false;
            int guns = 0;
            CountEnemyFireOnHex(k.col, k.row, 6, guns);
            if (guns != 0) return false;
            int c = k.col, r = k.row, aux = 0, found = 0;
            SearchHexRings(c, r, 1, 69, aux, found);
            return found > 0;
          },
          [&](const Candidate& k) { return sameLand(k) ? 0 : 25; });
      // Every path through this case must reach this line, or the caller would go on with no
      // current unit. A penalty of 25 applies to other land masses: an objective 10 hexes away
      // there counts as 35 and loses to one at 34 on the same land.
      CurUnit = keptUnit;
      break;
    }
    case 19:
      best = run(bound, [](const Candidate& k, int) { return k.Feature() >= 2 && k.CityOrPort(); });
      break;
    case 21:
      best = run(bound, [](const Candidate& k, int) {
        // A hex headed by the current unit counts as free, so the unit can be given the objective
        // it already stands on.
        return k.Home() != CurNationHome() && (k.Top() == 0 || k.Top() == CurUnit);
      });
      break;
    case 22:
      best = run(bound, [](const Candidate& k, int) {
        return k.Terrain() == kTerrainAirfield && (k.Home() == CurNationHome() || NewUnitPlacement == 0) &&
               k.BombDamage() < 200;
      });
      break;
    default:
      break;
  }
  // Holds the distance including any penalty. When nothing qualified it holds the starting bound,
  // so callers tell failure by obj being 0 and not by this figure.
  LastAnswer = static_cast<int16_t>(best);
}

void ObjectiveHexValue(int x, int y, double& value, int radius) {
  value = 0;
  if (!OnMap(x, y)) return;
  // The feature times the production rate of the objective's home nation, halved for
  // another nation's home objective; hexes without an objective are worth nothing.
  const auto worth = [](int c, int r) -> float {
    const int feature = HexOwner(c, r, 1);
    if (feature <= 0 || HexLayers(c, r, 0) == kTerrainAirfield) return 0.0f;
    const int o = ObjectiveAtHex(c, r);
    if (o == 0) return 0.0f;
    const int home = Objectives(o, ObjectiveField::HomeNation);
    float w = static_cast<float>(feature) * (ProductionRate.InBounds(home) && home > 0 ? ProductionRate(home) : 0.0f);
    if (home != CurNation) w /= 2;
    return w;
  };
  const float v = worth(x, y);
  // A coastal centre gets half its own worth and nothing from the surrounding hexes, because the
  // function returns before the rings are walked.
  if (HexIsCoastal(x, y) == 1) {
    value = v / 2;
    return;
  }
  value = v;
  // Neighbours on the coast are halved on top of the halving for a foreign home. An inland centre
  // of feature 4 at rate 1.5 gives 6; a coastal foreign neighbour of the same figures gives 6,
  // then 3, then 1.5, for a total of 7.5.
  WalkRings(x, y, radius, [&](int c, int r, int, int) {
    float w = worth(c, r);
    if (HexIsCoastal(c, r) == 1) w /= 2;
    value += w;
    return true;
  });
}

void FindReachablePortObjective(int x, int y, int& obj) {
  // obj needs to be 0 on entry: it is not cleared here, and a value left in it would suppress the
  // fallback.
  if (OnMap(x, y))
    NearestListed(
        OwnObjList, OwnObjCount, x, y, MapMaxCol + MapMaxRow, false, obj,
        [&](const Candidate& k, int) {
          return k.Owner() == CurNation && k.Terrain() == kTerrainPort && HexesLinkedBySea(k.col, k.row, x, y) == 1;
        },
        NoPenalty);
  // The fallback widens the choice from the nation's ports to those of its whole side, but asks
  // that they were held for more than 2 turns. For a hex off the map it yields 0.
  if (obj == 0) FindNearestOwnObjective(x, y, 13, obj);
}

void SendTransportToPort(int x, int y) {
  const int16_t keptUnit = CurUnit;
  int best = MapMaxCol + MapMaxRow, transport = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    const int nation = F(u, UnitField::Nation);
    // A usable transport is empty, alive, arrived, present on the map, not yet moved and of a
    // nation the computer plays. One failed condition drops it.
    if (F(u, UnitField::Side) != CurSide || F(u, UnitField::Class) != kClassNavalTransport ||
        F(u, UnitField::Passenger) != 0 || !Arrived(u) || F(u, UnitField::MapPresence) <= kOffMapAboard ||
        F(u, UnitField::Strength) <= 0 || !NationAI.InBounds(nation) || NationAI(nation) <= 0 ||
        F(u, UnitField::Moved) != kNotMoved)
      continue;
    const int d = HexDistance(x, y, F(u, UnitField::Col), F(u, UnitField::Row));
    if (d < best) {
      best = d;
      transport = u;
    }
  }
  if (transport > 0) {
    int port = 0;
    // Kind 5 picks the own port nearest to the requested hex and linked to it by sea. With no such
    // port the transport stays where it is.
    FindNearestOwnObjective(x, y, 5, port);
    if (port > 0) {
      // The transport becomes the current unit for the duration of the move, and the caller's unit
      // is put back at the end whether or not a move was made.
      CurUnit = static_cast<int16_t>(transport);
      MoveCostMapMode = 0;
      AIMoveUnitTo(transport, ObjCol(port), ObjRow(port));
    }
  }
  CurUnit = keptUnit;
}

}  // namespace game
