// Air purchases from the air budget: fighters and bombers in balance with the enemy's
// air force, best-value units of one class, and level bombers when the homeland is safe.
// Each purchase goes to an own airfield objective chosen afresh before it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/purchase_support.h"
#include "game/opponent/purchases.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/options_state.h"
#include "game/world/work_files.h"

namespace game {

using namespace purchase;

namespace {

// Selects the airfield tests for the two purchase routines: kAirUnit serves BuyAirUnit,
// kBestOfClass serves BuyBestOfClass.
enum class Buyer { kAirUnit, kBestOfClass };

// A class outside the table counts as zero, so callers can compare totals without checking bounds
// first.
int32_t Totals(const platform::basic::Array<int32_t>& t, int cls) {
  return t.InBounds(cls) ? t(cls) : 0;
}

// The flag passA matters only for kAirUnit: it then demands the home given by NationHome and bomb
// damage of at most 200. Otherwise the home nation is tested only when NewUnitPlacement is 1.
// Ownership, three turns held and airfield terrain are required in both passes.
bool PassesTests(int o, Buyer who, bool passA) {
  const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
  if (Obj(o, ObjectiveField::OwnerNation) != CurNation) return false;
  const int home = Obj(o, ObjectiveField::HomeNation);
  if (who == Buyer::kAirUnit && passA) {
    if (home != NationHome(CurNation)) return false;
  } else if (NewUnitPlacement == 1 && home != CurNation) {
    return false;
  }
  if (Obj(o, ObjectiveField::TurnsHeld) < 3 || Terrain(c, r) != kTerrainAirfield) return false;
  if (who == Buyer::kAirUnit && passA) {
    ReadBombDamage(c, r);
    if (BombDamage > 200) return false;
  }
  return true;
}

// The own-objective position of the airfield for the next purchase, 0 when none; used
// marks the positions out of the running for this call.
int ChooseAirfield(std::vector<char>& used, Buyer who) {
  int range = 0;
  const bool threat = who == Buyer::kAirUnit && AirThreat > 0;
  // The range is the longest MaxFuel of the fighters in the unit table, whatever their side or
  // strength.
  if (threat)
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Class) == kClassFighter && UnitData(u, UnitField::MaxFuel) > range)
        range = UnitData(u, UnitField::MaxFuel);
  int chosen = 0, best = 1000;
  for (int i = 1; i <= OwnObjCount; ++i) {
    if (used[i]) continue;
    const int o = OwnObjective(i);
    // A position that fails is marked in the caller's vector, so the second loop and later rounds
    // of the same purchase call skip it too.
    if (!PassesTests(o, who, true)) {
      used[i] = 1;
      continue;
    }
    int d = 0, unit = 0;
    FindNearestEnemyAirUnit(Obj(o, ObjectiveField::Col), Obj(o, ObjectiveField::Row), d, unit);
    // Under threat the first airfield nearer than 1000 is taken whatever its distance; a later one
    // must be nearer to enemy air yet beyond half the range. With range 20 and a first airfield at
    // 30, one at 12 replaces it and one at 6 does not.
    const bool take = threat ? ((d > range / 2 || chosen == 0) && d < best) : d < best;
    if (take) {
      best = d;
      chosen = i;
    }
  }
  if (chosen != 0) return chosen;
  best = 32000;
  for (int i = 1; i <= OwnObjCount; ++i) {
    if (used[i]) continue;
    const int o = OwnObjective(i);
    if (!PassesTests(o, who, false)) {
      used[i] = 1;
      continue;
    }
    const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
    const int t = NearestFeaturedTarget(c, r);
    int d = MapMaxCol + MapMaxRow;
    if (t > 0) {
      const int owner = Obj(t, ObjectiveField::OwnerNation);
      const int32_t production = NationProduction.InBounds(owner) ? NationProduction(owner) : 0;
      // The owner's production shortens the distance, so a richer target draws the purchase from
      // farther away: distance 12 and production 200 score 12 - 4 = 8. The score may go below
      // zero. Without a target the map-size default stands, and the airfield can still be chosen.
      d = HexDistance(c, r, Obj(t, ObjectiveField::Col), Obj(t, ObjectiveField::Row)) -
          static_cast<int>(std::nearbyint(production / 50.0));
    }
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  return chosen;
}

int HexOfPosition(int i, int& r) {
  const int o = OwnObjective(i);
  r = Obj(o, ObjectiveField::Row);
  return Obj(o, ObjectiveField::Col);
}

}  // namespace

// The air budget stands in for the nation's funds while the purchase code runs. Once they are
// swapped, each exit must go through finish, or the budget would stay in place of the real funds.
void BuyAirUnit() {
  const int32_t saved = Funds();
  SetFunds(Account(AirBudget));
  const int16_t savedMode = PurchaseMode;
  const int threatFactor = AirThreat == 1 ? 10 : 3;
  if (AirThreat == 1) NewsKind = 2;

  auto finish = [&] {
    PurchaseMode = savedMode;
    NewsKind = 0;
    // What is left must be stored in the air budget before the saved funds return, because both
    // pass through Funds.
    SetAccount(AirBudget, Funds());
    SetFunds(saved);
  };

  int own = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Class) == kClassFighter && UnitData(u, UnitField::Side) == CurSide &&
        UnitData(u, UnitField::Strength) > 0 &&
        (AirThreat == 1 || UnitData(u, UnitField::MaxStrength) >= 10))
      ++own;
  int32_t enemy = Totals(AIClassTotals2, kClassFighter);
  // Counting at least one enemy fighter keeps the limit below above zero: with none seen, fighters
  // are still chosen while the side has 3 or fewer, or 10 or fewer when AirThreat is 1.
  if (enemy == 0) enemy = 1;

  int cls;
  if (Listed(kClassFighter) && own <= threatFactor * enemy) {
    cls = kClassFighter;
  } else if (Totals(AIClassTotals3, kClassArtillery) <
                 Totals(AIClassTotals3, kClassTacticalBomber) &&
             Totals(AIClassTotals3, kClassArtillery) < Totals(AIClassTotals3, kClassLevelBomber)) {
    return finish();
  } else if (Listed(kClassTacticalBomber) && Listed(kClassLevelBomber)) {
    const int32_t tactical = Totals(AIClassTotals3, kClassTacticalBomber);
    const int32_t level = Totals(AIClassTotals3, kClassLevelBomber);
    if (tactical != level) {
      cls = tactical < level ? kClassTacticalBomber : kClassLevelBomber;
    } else {
      // The cast yields 1 or 2 with equal chance, which breaks a tie between the bomber classes.
      cls = static_cast<int>(2 * platform::basic::Rnd() + 1) == 1 ? kClassTacticalBomber
                                                                  : kClassLevelBomber;
    }
  } else if (Listed(kClassTacticalBomber)) {
    cls = kClassTacticalBomber;
  } else if (Listed(kClassLevelBomber)) {
    cls = kClassLevelBomber;
  } else {
    cls = kClassFighter;
  }
  if (AirThreat == 1) cls = kClassFighter;
  if (!Listed(cls)) return finish();

  int16_t entry = 0, equipment = 0, highest = 0, cost = 0;
  BestEquipmentForClass(entry, cls, equipment, highest, cost);
  if (PurchaseMode == 0 && Funds() < cost) CheapestAllowedEquipment(cls, entry, cost);
  if (AirThreat > 0 && Funds() < cost) {
    // The naval budget joins only as far as the air budget can hold the funds again at
    // the end; the rest stays in the naval budget.
    const int32_t moved =
        std::min<int32_t>(Account(NavalBudget), std::max<int32_t>(0, INT16_MAX - Funds()));
    // With funds of 30000 and a naval budget of 5000, 2767 moves and 2233 stays. Whatever is not
    // spent remains in the air budget, since finish writes all the funds there.
    SetFunds(Funds() + moved);
    SetAccount(NavalBudget, Account(NavalBudget) - moved);
  }
  if (entry == 0 || Funds() < cost) return finish();

  std::vector<char> used(static_cast<size_t>(OwnObjCount) + 1, 0);
  int result = 1, bought = 0;
  // Each round buys (and pays for) a unit or marks an airfield used: the funds and the
  // airfields bound the loop; the count of enemy fighters ends it sooner.
  for (int round = 0; result > 0 && round < 1000; ++round) {
    const int i = ChooseAirfield(used, Buyer::kAirUnit);
    if (i == 0) break;
    PurchaseMode = 3;
    PlannedBuyEntry = entry;
    AIBuyClass = Wrap16(cls);
    if (AirThreat == 1) NewsKind = 2;
    int r = 0;
    const int c = HexOfPosition(i, r);
    result = BuyAtHex(c, r);
    if (result > 0) ++bought;
    // An airfield without a free hex is dropped and the result reset, so the loop tries another.
    // Other results of zero or less end the buying. An airfield that took a unit stays available
    // for the next round.
    if (result == kBuyNoHex) {
      used[i] = 1;
      result = 1;
    }
    // This uses the unadjusted total: two enemy fighters allow six purchases, while none ends the
    // loop after its first round.
    if (bought >= 3 * Totals(AIClassTotals2, kClassFighter)) break;
  }
  finish();
}

// Unlike BuyAirUnit, this buys at most one unit per airfield in a call, as each position is marked
// after its attempt. PurchaseMode is restored on both exits.
void BuyBestOfClass(int cls) {
  const int16_t savedMode = PurchaseMode;
  PurchaseMode = 2;
  int16_t entry = 0, equipment = 0, highest = 0, cost = 0;
  BestEquipmentForClass(entry, cls, equipment, highest, cost);
  if (entry == 0 || Account(AirBudget) < cost) {
    PurchaseMode = savedMode;
    return;
  }
  // Only when PrestigeProduction is 1 does the air budget replace the funds and receive the
  // remainder; otherwise BuyAtHex works with the funds as they stand.
  const bool swapped = PrestigeProduction == 1;
  const int32_t saved = Funds();
  if (swapped) SetFunds(Account(AirBudget));
  std::vector<char> used(static_cast<size_t>(OwnObjCount) + 1, 0);
  int result = 1;
  while (result > 0) {
    const int i = ChooseAirfield(used, Buyer::kBestOfClass);
    if (i == 0) break;
    AIBuyClass = Wrap16(cls);
    int r = 0;
    const int c = HexOfPosition(i, r);
    result = BuyAtHex(c, r);
    used[i] = 1;
    if (result == kBuyNoHex) result = 1;
  }
  if (swapped) {
    SetAccount(AirBudget, Funds());
    SetFunds(saved);
  }
  PurchaseMode = savedMode;
}

void BuyLevelBombers() {
  if (!Listed(kClassLevelBomber)) return;
  int16_t entry = 0, equipment = 0, highest = 0, cost = 0;
  BestEquipmentForClass(entry, kClassLevelBomber, equipment, highest, cost);
  if (cost > Account(AirBudget) || TurnNumber == 1) return;
  for (int i = 1; i <= OwnObjCount; ++i) {
    const int o = OwnObjective(i);
    if (o == 0 || Obj(o, ObjectiveField::HomeNation) != CurNation) continue;
    int friendly = 0;
    const int enemy =
        EnemyCountNear(Obj(o, ObjectiveField::Col), Obj(o, ObjectiveField::Row), 50, 0, friendly);
    // One home objective with more enemies than friends within 50 hexes cancels the whole
    // purchase; equal numbers do not.
    if (enemy > friendly) return;
  }
  BuyBestOfClass(kClassLevelBomber);
}

}  // namespace game
