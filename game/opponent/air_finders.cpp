// The finders of the air war: enemy air threats around a hex, the danger to an air
// transport, escort fighters and carriers to land on.

#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/search_helpers.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"

namespace game {

using namespace search;

namespace {

// Finds threats and helpers for air and sea movement: the nearest enemy danger to a hex, an enemy
// able to reach it, an escort fighter, and a carrier with room. The finders read CurUnit,
// CurNation and CurSide, so these must be set beforehand, and they answer through reference
// parameters. Some change shared state on the way: one can reset CurUnit, one disguises a unit for
// a range test and restores it, and the escort search can free a held fighter.
bool IsEnemy(int u) { return IsAtWar(CurNation, F(u, UnitField::Nation)); }
bool Alive(int u) { return F(u, UnitField::Strength) > 0; }
bool EnemyTop(int top) { return top > 0 && IsEnemy(top); }
// A fighter, or a tactical bomber carrying no bombs: the aircraft that hunt aircraft.
bool Interceptor(int u) {
  const int cls = F(u, UnitField::Class);
  return cls == kClassFighter || (cls == kClassTacticalBomber && F(u, UnitField::BombLoad) == 0);
}

// A unit's class, maximum fuel and fuel, written back when the scope ends.
class KeptClassAndFuel {
 public:
  explicit KeptClassAndFuel(int u)
      : u_(u),
        class_(UnitData(u, UnitField::Class)),
        maxFuel_(UnitData(u, UnitField::MaxFuel)),
        fuel_(UnitData(u, UnitField::Fuel)) {}
  ~KeptClassAndFuel() {
    // The bounds test keeps the write-back inside the unit table should the row no longer exist
    // when the scope ends.
    if (!UnitData.InBounds(u_, FieldNumber(UnitField::MaxFuel))) return;
    UnitData(u_, UnitField::Class) = class_;
    UnitData(u_, UnitField::MaxFuel) = maxFuel_;
    UnitData(u_, UnitField::Fuel) = fuel_;
  }
  // A copy would write the saved values back a second time when it was destroyed, perhaps over
  // newer ones.
  KeptClassAndFuel(const KeptClassAndFuel&) = delete;
  KeptClassAndFuel& operator=(const KeptClassAndFuel&) = delete;

 private:
  int u_;
  int16_t class_, maxFuel_, fuel_;
};

}  // namespace

void FindNearestEnemyAirThreat(int& x, int& y, int& dist, int limit) {
  dist = kNothing;
  if (IsUnit(CurUnit) && F(CurUnit, UnitField::MoveMode) == kMoveModeAir) {
    // A flying CurUnit gets the distance from x, y to the nearest hunting aircraft anywhere on the
    // map. The limit is ignored, x and y stay put, and 32000 means there was none.
    int best = 32000;
    for (int u = 1; u <= UnitCount; ++u)
      if (IsEnemy(u) && F(u, UnitField::StackLayer) == kLayerAir && OnTheMap(u) && Alive(u) && Interceptor(u))
        best = std::min(best, HexDistance(x, y, F(u, UnitField::Col), F(u, UnitField::Row)));
    dist = best;
    return;
  }
  // An out-of-range CurUnit is reset for all later code too, not just for this search. The class
  // then becomes -1, which matches none of the ship classes tested below.
  if (CurUnit > UnitCount) CurUnit = 0;
  const int cls = IsUnit(CurUnit) ? F(CurUnit, UnitField::Class) : -1;
  if (OnMap(x, y)) {
    const int ground = HexGroundUnit(x, y);
    // A naval transport disregards an enemy ground stack unless its top unit moves by sea.
    const bool groundCounts =
        EnemyTop(ground) && (cls != kClassNavalTransport || F(ground, UnitField::MoveMode) == kMoveModeNaval);
    if (groundCounts || EnemyTop(HexAirUnit(x, y))) {
      dist = 0;
      return;
    }
  }
  // Ships and naval transports look out only for warships and heavy bombers.
  const bool seaUnit = cls == kClassLtCapitalShip || cls == kClassCarrier || cls == kClassNavalTransport;
  int foundCol = x, foundRow = y;
  // Rings 1 to limit + 1: the walk ends after the ring that passes the limit.
  WalkRings(x, y, limit + 1, [&](int c, int r, int ring, int) {
    bool counts = false;
    if (SpotMap(1, c, r) == 1) {
      const int ground = HexGroundUnit(c, r);
      // An enemy on top of the air stack counts for every searcher; the sea-unit restriction
      // applies only to the ground stack.
      counts = EnemyTop(HexAirUnit(c, r)) ||
               (EnemyTop(ground) && (!seaUnit || F(ground, UnitField::Class) == kClassLevelBomber ||
                                     F(ground, UnitField::MoveMode) == kMoveModeNaval));
    } else {
      // An unspotted hex is judged by its owner instead of its units, and a naval transport
      // ignores it altogether.
      counts = HexOwner(c, r, 1) != 0 && IsAtWar(HexOwner(c, r, 0), CurNation) && cls != kClassNavalTransport;
    }
    if (!counts) return true;
    foundCol = c;
    foundRow = r;
    dist = ring;
    return false;
  });
  x = foundCol;
  y = foundRow;
}

void FindEnemyReachingHex(int x, int y, int& result) {
  // Callers can rely only on a positive result meaning danger, because its content depends on the
  // stage that set it: a distance, a unit number, or the value from CountEnemyFireOnHex.
  result = 0;
  if (IsUnit(CurUnit) && F(CurUnit, UnitField::Class) != kClassAirTransport) {
    const int u = CurUnit;
    const int d = HexDistance(x, y, F(u, UnitField::Col), F(u, UnitField::Row));
    // Tried as an air transport of its side for one range test; it gets its own class
    // and fuel back however the test ends, an error included.
    const KeptClassAndFuel kept(u);
    const int16_t range = SideAirTransport.InBounds(CurSide, FieldNumber(TransportField::MaxFuel))
                              ? SideAirTransport(CurSide, FieldNumber(TransportField::MaxFuel))
                              : 0;
    UnitData(u, UnitField::Class) = kClassAirTransport;
    UnitData(u, UnitField::MaxFuel) = range;
    UnitData(u, UnitField::Fuel) = range;
    // A distance of 0 leaves result below 1, so the later stages still run.
    if (AirRangeCheck(x, y, u) == 0) result = d;
  }
  if (result < 1)
    for (int u = 1; u <= UnitCount; ++u) {
      const int cls = F(u, UnitField::Class);
      // An attack table entry of 255 rules the class out against air transports; the bounds test
      // guards the lookup.
      if (!ClassAttackTable.InBounds(cls, kClassAirTransport) || ClassAttackTable(cls, kClassAirTransport) == 255 ||
          !Alive(u) || !OnTheMap(u) || !IsEnemy(u))
        continue;
      const int d = HexDistance(x, y, F(u, UnitField::Col), F(u, UnitField::Row));
      // Either range must exceed the distance: at distance 5, a fuel of 6 is enough, but fuel and
      // weapon range both at 5 are not.
      if (d < F(u, UnitField::Fuel) || d < F(u, UnitField::WeaponRange)) {
        result = u;
        break;
      }
    }
  if (result < 1) CountEnemyFireOnHex(x, y, 6, result);
}

void FindFriendlyAirNear(int x, int y, int escorted, int& fighter) {
  // The stages run from most to least preferred, each only while fighter is still 0: air stacks at
  // and around the hex, fighters of the escorted unit's carrier, fighters already assigned, then
  // any fit fighter of the side.
  fighter = 0;
  // A fighter of an allied nation in the air stack of the hex that can fly from there.
  const auto inAirStack = [](int c, int r) {
    int taken = 0;
    WalkStack(HexAirUnit(c, r), [&](int u) {
      if (!IsAllied(F(u, UnitField::Nation), CurNation) || F(u, UnitField::Class) != kClassFighter || u == CurUnit ||
          AirRangeCheck(F(u, UnitField::Col), F(u, UnitField::Row), u) < 1)
        return true;
      taken = u;
      return false;
    });
    return taken;
  };
  if (OnMap(x, y)) fighter = inAirStack(x, y);
  // The six neighbours from the north clockwise, each brought into the map.
  int c = x, r = y - 1;
  for (int d = 1; d <= 6 && fighter == 0; ++d) {
    c = std::clamp<int>(c, 0, MapMaxCol);
    r = std::clamp<int>(r, 0, MapMaxRow);
    fighter = inAirStack(c, r);
    HexStep(c, r, d);
  }
  const auto firstUnit = [](auto&& test) {
    for (int u = 1; u <= UnitCount; ++u)
      if (test(u)) return u;
    return 0;
  };
  if (fighter == 0 && IsUnit(escorted)) {
    const int base = F(escorted, UnitField::DivisionLeader);
    if (IsUnit(base) && F(base, UnitField::Class) == kClassCarrier)
      fighter = firstUnit([&](int u) {
        const int nation = F(u, UnitField::Nation);
        if (F(u, UnitField::DivisionLeader) != base || F(u, UnitField::Class) != kClassFighter ||
            F(u, UnitField::Side) != CurSide || !NationAI.InBounds(nation) || NationAI(nation) <= 0 ||
            F(u, UnitField::Moved) != kNotMoved || !OnTheMap(u) || !Alive(u))
          return false;
        // The answer comes back in LastAnswer, so it must be read before another call overwrites
        // it.
        CanReturnToCarrier(u, x, y);
        return LastAnswer == 1;
      });
  }
  if (fighter == 0 && escorted > 0)
    fighter = firstUnit([&](int u) {
      // The Moved field doubles as an assignment: a fighter holding 1037 is reserved for unit 37.
      return F(u, UnitField::Moved) == 1000 + escorted && AirRangeCheck(x, y, u) > 0 &&
             F(u, UnitField::Class) == kClassFighter && Alive(u) && OnTheMap(u);
    });
  if (fighter == 0)
    fighter = firstUnit([&](int u) {
      const int moved = F(u, UnitField::Moved);
      if (F(u, UnitField::Class) != kClassFighter || F(u, UnitField::Side) != CurSide || F(u, UnitField::Strength) <= 9 ||
          (moved != kNotMoved && moved != kMovedNoGoal) || F(u, UnitField::Ammo) <= 0)
        return false;
      // A NavalAirRules value other than 0 or 1 gives -1, which rejects every fighter. Otherwise
      // one extra hex is allowed, so a reach of 6 accepts a distance of 7, provided AirRangeCheck
      // agrees.
      const int reach = NavalAirRules == 0 ? F(u, UnitField::MoveRate) : NavalAirRules == 1 ? F(u, UnitField::Fuel) : -1;
      const int d = HexDistance(x, y, F(u, UnitField::Col), F(u, UnitField::Row));
      return reach >= 0 && d - 1 <= reach && AirRangeCheck(x, y, u) == 1;
    });
  if (fighter > 0 && ScenarioType == 0) FreeHeldUnit(fighter, kMovedNoGoal);
}

void FindNearestCarrierWithRoom(int x, int y, int& carrier) {
  if (!IsUnit(CurUnit)) return;
  const int u = CurUnit;
  const int uc = F(u, UnitField::Col), ur = F(u, UnitField::Row);
  // Starting from the unit's own distance means a carrier must lie strictly nearer to x, y than
  // the unit does. If none qualifies, carrier keeps the caller's value.
  int best = HexDistance(uc, ur, x, y);
  const int slots = HangarTable.InBounds(FieldNumber(HangarField::SlotCount), 0) ? HangarTable(HangarField::SlotCount, 0) : 0;
  for (int s = 1; s <= slots && HangarTable.InBounds(FieldNumber(HangarField::Carrier), s); ++s) {
    const int k = HangarTable(HangarField::Carrier, s);
    // The strength a carrier needs is capped at 10: a unit with maximum strength 6 asks for 6, one
    // with 15 asks for 10.
    if (!IsUnit(k) || F(k, UnitField::Side) != CurSide ||
        F(k, UnitField::Strength) < std::min<int>(10, F(u, UnitField::MaxStrength)))
      continue;
    const int kc = F(k, UnitField::Col), kr = F(k, UnitField::Row);
    if (HexDistance(uc, ur, kc, kr) > F(u, UnitField::Fuel)) continue;
    int capacity = 0, used = 0, room = 0;
    CarrierCapacity(k, capacity, used, room);
    // Room must exceed the unit's strength, so a unit of 10 needs at least 11.
    if (room <= F(u, UnitField::Strength)) continue;
    const int d = HexDistance(kc, kr, x, y);
    if (d < best) {
      best = d;
      carrier = k;
    }
  }
}

void FindRecoveryCarrier() {}

}  // namespace game
