// Interception of an enemy air unit by the fighters and unarmed tactical bombers of the
// side to move, and the choice of the hex an air unit strikes a hex from.

#include <vector>

#include "game/commands/orders.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/air_naval_helpers.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/threat_tests.h"
#include "platform/basic/random.h"

namespace game {

using namespace phases;

namespace {

// The phase code while air units intercept or leave an enemy air zone.
constexpr int kInterceptionPhase = 13;

// A unit of the side that may intercept: a fighter, or a tactical bomber without bomb
// load, alive, on the map, with ammunition, unmoved and unfired.
bool Interceptor(int u) {
  const int cls = ClassOf(u);
  const bool kind =
      cls == kClassFighter || (cls == kClassTacticalBomber && U(u, UnitField::BombLoad) == 0);
  return kind && OfSide(u) && Alive(u) && OnTheMap(u) && U(u, UnitField::Ammo) > 0 && Unmoved(u) &&
         Unfired(u);
}
bool FivePoint(int u) {
  return U(u, UnitField::MaxStrength) == 5;
}

// The interceptions of one target, with the target's hex as it stood at the start.
class Interception {
 public:
  explicit Interception(int target)
      : target_(target),
        col_(ColOf(target)),
        row_(RowOf(target)),
        strength_(U(target, UnitField::Strength)),
        ammo_(U(target, UnitField::Ammo)),
        counted_(UnitCount + 1, 0),
        last_(UnitCount) {}

  void Run() {
    if (!EstimateFlies()) return;
    FirstWave();
    if (TargetDown()) return;
    SecondWave();
    if (TargetDown()) return;
    ThirdWave();
  }

 private:
  int Distance(int u) const { return DistanceTo(u, col_, row_); }
  bool InReach(int u) const { return Distance(u) - 1 <= U(u, UnitField::Fuel); }
  bool WithinFuel(int u) const { return Distance(u) <= U(u, UnitField::Fuel); }
  bool RangeTest(int u) const { return AirRangeCheck(col_, row_, u) == 1; }
  bool TargetDown() const { return U(target_, UnitField::Strength) < 1; }

  // The target's expected loss to one more interceptor, taken off its strength and
  // ammunition in the table until the estimates end.
  void Count(int u, bool limitByOwnLoss) {
    const Losses l = Estimate(u, target_, kEstimateAdjacent);
    if (limitByOwnLoss && l.attacker >= U(u, UnitField::Strength)) return;
    if (U(target_, UnitField::Ammo) > 0) --U(target_, UnitField::Ammo);
    expected_ += l.defender;
    U(target_, UnitField::Strength) = Narrow(U(target_, UnitField::Strength) - l.defender);
    if (limitByOwnLoss) counted_[u] = 1;
  }

  // Whether the interceptors in reach can be expected to destroy the target.
  bool EstimateFlies() {
    for (int u = 1; u <= last_; ++u) {
      CurUnit = Narrow(u);
      if (!Interceptor(u) || !FivePoint(u) || !InReach(u) || !(WithinFuel(u) || RangeTest(u)))
        continue;
      Count(u, true);
      // A target expected to be destroyed already needs no further estimate.
      if (U(target_, UnitField::Ammo) == 0 || TargetDown()) break;
    }
    if (expected_ < U(target_, UnitField::Strength)) {
      for (int u = 1; u <= last_ && !TargetDown(); ++u) {
        CurUnit = Narrow(u);
        if (!Interceptor(u) || counted_[u] != 0 || !InReach(u)) continue;
        if (!((FivePoint(u) && WithinFuel(u)) || RangeTest(u))) continue;
        Count(u, false);
      }
    }
    U(target_, UnitField::Strength) = strength_;
    U(target_, UnitField::Ammo) = ammo_;
    if (expected_ > 0) expected_ += static_cast<int>(platform::basic::Rnd() * 3 + 1);
    return expected_ >= strength_;
  }

  // Fires on the target when the interceptor is unfired and beside it.
  void FireWhenBeside(int u) {
    if (Unfired(u) && DistanceBetween(u, target_) <= 1) Attack(u, target_);
  }

  void FirstWave() {
    for (int u = 1; u <= last_; ++u) {
      CurUnit = Narrow(u);
      if (!Interceptor(u) || !FivePoint(u) || !InReach(u)) continue;
      int16_t c = 0, r = 0, value = 0;
      AIAirSortieHex(col_, row_, c, r, value);
      if (value == 0 && c >= 0) {
        CurUnit = Narrow(u);
        AIMoveUnitTo(u, c, r);
        FireWhenBeside(u);
      }
      if (TargetDown()) return;
    }
  }

  void SecondWave() {
    for (int u = 1; u <= last_; ++u) {
      CurUnit = Narrow(u);
      if (!Interceptor(u) || !InReach(u) || !RangeTest(u)) continue;
      int16_t c = 0, r = 0, value = 0;
      AIAirSortieHex(col_, row_, c, r, value);
      if (c >= 0) {
        CurUnit = Narrow(u);
        if (!StandsOn(u, c, r)) AIMoveUnitTo(u, c, r);
        FireWhenBeside(u);
      }
      if (TargetDown()) return;
    }
  }

  void ThirdWave() {
    for (int u = 1; u <= last_; ++u) {
      CurUnit = Narrow(u);
      if (!Interceptor(u) || !InReach(u)) continue;
      int c = col_, r = row_, aux = 0, found = 0;
      SearchHexRings(c, r, 1, 60, aux, found);
      if (found == 1) {
        CurUnit = Narrow(u);
        AIMoveUnitTo(u, c, r);
        FireWhenBeside(u);
      }
      if (TargetDown()) return;
    }
  }

  int target_;
  int col_, row_;
  int16_t strength_, ammo_;
  std::vector<char> counted_;
  int last_;
  int expected_ = 0;
};

// The sortie hex's passes over the neighbours of (x, y) that lie in columns and rows 1
// and up: pass 1 a free hex out of enemy air reach beside exactly one enemy air stack,
// pass 2 the first one examined. A neighbour is examined when the unit can fly back
// from it, or whatever its range during an interception.
bool SortieNeighbourPasses(int x, int y, int16_t& col, int16_t& row) {
  const int unit = CurUnit;
  for (int pass = 1; pass <= 2; ++pass) {
    for (int d = 1; d <= 6; ++d) {
      int nc = x, nr = y;
      HexStep(nc, nr, d);
      if (nc < 1 || nc > MapMaxCol || nr < 1 || nr > MapMaxRow) continue;
      if (AirRangeCheck(nc, nr, unit) != 1 && AIPhaseCode != kInterceptionPhase) continue;
      bool take = pass == 2;
      if (pass == 1 && AirStackTop(nc, nr) == 0 && TestUnitAtHex(nc, nr, unit, -1) == 0) {
        int c = nc, r = nr, aux = 0, found = 0;
        SearchHexRings(c, r, 1, 1, aux, found);
        take = found == 1;
      }
      if (take) {
        col = Narrow(nc);
        row = Narrow(nr);
        return true;
      }
    }
  }
  return false;
}

// The sortie hex proper; returns with (col, row) and value set.
void ChooseSortieHex(int x, int y, int16_t& col, int16_t& row, int16_t& value, int savedCode) {
  const int unit = CurUnit;
  if (TestUnitAtHex(x, y, unit, -1) <= TestUnitAtHex(ColOf(unit), RowOf(unit), unit, -1)) {
    col = Narrow(x);
    row = Narrow(y);
  }
  const int cls = ClassOf(unit);
  int nc = 0, nr = 0, entry = 0;
  // A unit already beside the target, near a base and out of enemy air reach stays.
  for (int d = 1; d <= 6; ++d) {
    if (!NeighbourOnMap(x, y, d, nc, nr) || !StandsOn(unit, nc, nr)) continue;
    if (AirRangeCheck(nc, nr, unit) != 1) continue;
    int carrier = 0;
    const bool base = NearestOwnAirfield(nc, nr, entry) < 2 ||
                      ((cls == kClassFighter || cls == kClassTacticalBomber) &&
                       NearestCarrierWithRoom(CurSide, nc, nr, carrier) < 2);
    if (!base || TestUnitAtHex(nc, nr, unit, -1) != 0) continue;
    col = Narrow(nc);
    row = Narrow(nr);
    value = 0;
    return;
  }
  // The least engaged neighbour, preferring one without an air unit.
  int best = TestUnitAtHex(x, y, unit, 6), last = 0;
  for (int d = 1; d <= 6; ++d) {
    if (!NeighbourOnMap(x, y, d, nc, nr)) continue;
    const int t = TestUnitAtHex(nc, nr, unit, 6);
    last = t;
    if (t == 0 && NearestOwnAirfield(nc, nr, entry) < 2) {
      col = Narrow(nc);
      row = Narrow(nr);
      value = 0;
      return;
    }
    if (t < best) {
      best = t;
      col = Narrow(nc);
      row = Narrow(nr);
    } else if (t == best && col >= 0 && AirStackTop(col, row) > 0 && AirStackTop(nc, nr) == 0) {
      col = Narrow(nc);
      row = Narrow(nr);
    }
  }
  if (col >= 0) {
    value = Narrow(last);
    return;
  }
  value = Narrow(TestUnitAtHex(x, y, unit, -1));
  AIPhaseCode = 0;
  if (SortieNeighbourPasses(x, y, col, row)) return;
  // During an interception every neighbour is examined once more, whatever its range.
  if (savedCode == kInterceptionPhase) {
    AIPhaseCode = kInterceptionPhase;
    SortieNeighbourPasses(x, y, col, row);
  }
}

}  // namespace

void AIAirUnitStrike(int target) {
  const int16_t saved = AIPhaseCode;
  AIPhaseCode = kInterceptionPhase;
  if (IsUnit(target)) Interception(target).Run();
  DebugLevel = 0;
  AIPhaseCode = saved;
}

void AIAirSortieHex(int x, int y, int16_t& col, int16_t& row, int16_t& value) {
  const int16_t saved = AIPhaseCode;
  AirLayerOn = -1;
  col = row = -1;
  value = 0;
  if (IsUnit(CurUnit)) ChooseSortieHex(x, y, col, row, value, saved);
  AIPhaseCode = saved;
}

}  // namespace game
