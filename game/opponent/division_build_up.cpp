// The build-up of a division: a template of what the division should hold, less what
// it holds, filled first by free computer units nearby and then by purchases at the
// nearest fit own objective.

#include <vector>

#include "game/opponent/ai_searches.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/turn_internal.h"
#include "game/world/airfields.h"
#include "game/world/equipment_records.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/rule_tables.h"

namespace game {

namespace {

using turn::MayBuy;
using turn::U;
using turn::W;

// Kept above 20 so that the t < 20 block, which adds an anti-aircraft or air-defence unit, passes
// a carrier division by.
constexpr int kTemplateCarrier = 21;

// A result of 0 matches no template: such a leader gets at most the one anti-aircraft or
// air-defence unit, unless cheap tanks turn its template into 2.
int ChooseTemplate(int leader) {
  const int cls = U(leader, UnitField::Class);
  if (cls == kClassCarrier) return kTemplateCarrier;
  if (cls != kClassArtillery && UnitTransport(leader, TransportField::Class) != kClassArtillery) return 0;
  switch (AIPosture) {
    case 1: return 5;
    case 2: return 2;
    case 5: case 6: case 7: case 8: case 9: return 7;
    default: return MayBuy(kClassTank) > 0 ? 4 : 1;
  }
}

int CheapestAllowedCost(int unitClass) {
  int16_t cls = static_cast<int16_t>(unitClass), index = 0, cost = 0;
  CheapestAllowedEquipment(cls, index, cost);
  return cost;
}

// Puts the purchase state back on every way out of BuildUpDivision, which has several early
// returns. CurUnit must be restored because purchases leave their new unit in it.
struct Restore {
  int16_t phase, mode, unit;
  ~Restore() {
    AIPhaseCode = phase;
    PurchaseMode = mode;
    CurUnit = unit;
  }
};

}  // namespace

// Works on one count per class: the template adds, the members held subtract, and the situation
// rules set classes to zero. What remains is filled from free units first, and only the rest is
// bought.
void BuildUpDivision(int16_t templateNumber) {
  const Restore restore{AIPhaseCode, PurchaseMode, CurUnit};
  const int leader = CurUnit;
  if (!IsUnit(leader)) return;
  AIPhaseCode = kPhaseDivisionBuildUp;
  const int division = U(leader, UnitField::DivisionLeader);
  if (!Prestige.InBounds(CurNation) || Prestige(CurNation) < 12) return;

  int t = templateNumber == 0 ? ChooseTemplate(leader) : templateNumber;
  // An artillery leader with move rate -1 gets template 7 even when the caller asked for another.
  if (U(leader, UnitField::Class) == kClassArtillery && U(leader, UnitField::MoveRate) == -1) t = 7;
  // Sized for the larger of the two limits, so that indexing by a class constant stays in range
  // when the rule table holds fewer classes.
  std::vector<int> need(ClassMax + 1 > kHighestUnitClass + 1 ? ClassMax + 1 : kHighestUnitClass + 1, 0);
  auto add = [&](int cls, int n) {
    if (cls < static_cast<int>(need.size())) need[cls] += n;
  };
  if (t < 20) {
    // Tanks cheaper than infantry override every ground template, including one passed in and the
    // 7 set above.
    if (MayBuy(kClassTank) > 0 && CheapestAllowedCost(kClassTank) < CheapestAllowedCost(kClassInfantry)) t = 2;
    if (MayBuy(kClassAntiAircraft) > 0) {
      add(kClassAntiAircraft, 1);
    } else if (MayBuy(kClassAirDefense) > 0) {
      add(kClassAirDefense, 1);
    }
  }
  switch (t) {
    case 1: add(kClassInfantry, 3); add(kClassAntiTank, 1); TransportChoice = 0; break;
    case 2: add(kClassInfantry, 1); add(kClassTank, 2); add(kClassRecon, 1); TransportChoice = 1; break;
    case 3: add(kClassInfantry, 3); add(kClassRecon, 1); add(kClassAntiTank, 1); TransportChoice = 1; break;
    case 4: add(kClassTank, 2); break;
    case 5:
      add(kClassTank, 1);
      add(kClassFighter, 1);
      add(kClassTacticalBomber, 1);
      add(kClassLevelBomber, 1);
      break;
    case 7: add(kClassInfantry, 1); add(kClassTank, 1); TransportChoice = -1; break;
    case kTemplateCarrier: {
      ReadEquipmentRecord(U(leader, UnitField::Equipment));
      // One fighter and one tactical bomber for each full 10 of capacity: 45 gives 4 of each.
      // EqpRec holds the leader's record only after the read above.
      const int capacity = EqpRec(FieldNumber(EquipmentField::CarrierCapacity)) / 10;
      add(kClassFighter, capacity);
      add(kClassTacticalBomber, capacity);
      add(kClassSubmarine, 3);
      add(kClassLtCapitalShip, 3);
      add(kClassHvCapitalShip, 1);
      PurchaseMode = kPurchaseRandom;
      break;
    }
    default: break;
  }

  bool hasEngineer = false;
  const int nation = U(leader, UnitField::Nation);
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != nation || U(u, UnitField::Strength) <= 0 || U(u, UnitField::MapPresence) < kCarried ||
        U(u, UnitField::DivisionLeader) != division)
      continue;
    const int cls = turn::CountedClass(u);
    if (cls == kClassInfantry) {
      // Infantry with a maximum strength below 10 stays in the division but fills no place in the
      // template.
      if (U(u, UnitField::MaxStrength) >= 10) {
        --need[kClassInfantry];
        // Surplus infantry is set free: with three wanted, the fourth brings the count to -1 and
        // loses its link. Other classes may go below zero without losing members, and the clamp
        // further down evens that out.
        if (need[kClassInfantry] < 0) W(u, UnitField::DivisionLeader) = 0;
      }
    } else if (cls >= 0 && cls < static_cast<int>(need.size())) {
      --need[cls];
    }
    if (U(u, UnitField::EngineerValue) > 0) hasEngineer = true;
  }

  if (TurnNumber > 1) {
    const int enemyInfantry = turn::At32(AIClassTotals2, kClassInfantry);
    // With 3 tanks to 40 infantry the ratio is 0.075 and no anti-tank unit is wanted. A count of
    // no infantry skips the rule and avoids dividing by zero.
    if (enemyInfantry > 0 &&
        static_cast<double>(turn::At32(AIClassTotals2, kClassTank)) / enemyInfantry < 0.1)
      need[kClassAntiTank] = 0;
    // The margin must be more than tenfold: 21 fighters against 2 drop the need, 20 against 2 keep
    // it.
    if (turn::At32(AIClassTotals3, kClassFighter) > 10 * turn::At32(AIClassTotals2, kClassFighter))
      need[kClassAntiAircraft] = need[kClassAirDefense] = 0;
  }
  if (AIPosture == kPostureDefensive) need[kClassFighter] = need[kClassTacticalBomber] = need[kClassLevelBomber] = 0;
  // A class the nation may not buy is not gathered from free units here either.
  for (size_t c = 0; c < need.size(); ++c)
    if (MayBuy(static_cast<int>(c)) == 0) need[c] = 0;
  if ((need[kClassTacticalBomber] > 0 || need[kClassLevelBomber] > 0) && turn::At(AirBudget, CurNation) < 200)
    need[kClassTacticalBomber] = need[kClassLevelBomber] = 0;
  if (AirfieldCount == 0)
    for (int c : {kClassFighter, kClassTacticalBomber, kClassLevelBomber, kClassAntiAircraft, kClassAirDefense})
      need[c] = 0;
  bool any = false;
  for (int& n : need) {
    if (n < 0) n = 0;
    if (n > 0) any = true;
  }
  if (!any) return;

  const int kind = t == kTemplateCarrier ? 10 : TurnNumber == 1 ? 6 : 18;
  const int lc = U(leader, UnitField::Col), lr = U(leader, UnitField::Row);
  int obj = 0;
  FindNearestOwnObjective(lc, lr, kind, obj);
  // Without a fit objective nothing happens at all: free units are not gathered, since their
  // search radius is the distance to it.
  if (obj < 1 || obj > ObjectiveCount) return;
  const int radius = HexDistance(lc, lr, Objectives(obj, ObjectiveField::Col), Objectives(obj, ObjectiveField::Row));

  for (size_t c = 0; c < need.size(); ++c) {
    // The count is copied because need[c] shrinks inside the loop; testing i against it directly
    // would stop after two of four units.
    const int attempts = need[c];
    for (int i = 0; i < attempts; ++i) {
      int found = -1;
      FindNearestAIUnitSameLand(leader, static_cast<int>(c), found, radius);
      if (!IsUnit(found)) continue;
      W(found, UnitField::DivisionLeader) = static_cast<int16_t>(division);
      --need[c];
    }
  }

  // Relies on a purchase that returns 1 leaving the new unit in CurUnit.
  auto join = [&](int16_t result) {
    if (result == 1 && IsUnit(CurUnit)) W(CurUnit, UnitField::DivisionLeader) = static_cast<int16_t>(division);
  };
  int16_t hc = Objectives(obj, ObjectiveField::Col), hr = Objectives(obj, ObjectiveField::Row);
  // These classes are bought first, one unit each at most. Clearing the need afterwards, even when
  // the purchase failed, keeps the general loop from trying them again.
  for (int c : {kClassAntiAircraft, kClassAirDefense, kClassAntiTank}) {
    if (need[c] <= 0) continue;
    AIBuyClass = static_cast<int16_t>(c);
    int16_t result = 0;
    AIBuyUnitAt(hc, hr, result);
    join(result);
    need[c] = 0;
  }
  int16_t lastCol = hc, lastRow = hr;
  for (size_t c = 0; c < need.size(); ++c) {
    bool classDone = false;
    for (int i = 0; i < need[c] && !classDone; ++i) {
      AIBuyClass = static_cast<int16_t>(c);
      int o = 0;
      FindNearestOwnObjective(lc, lr, kind, o);
      // Leaves the whole build-up, the engineer purchase below included.
      if (o < 1 || o > ObjectiveCount) return;
      int16_t bc = Objectives(o, ObjectiveField::Col), br = Objectives(o, ObjectiveField::Row), result = 0;
      lastCol = bc;
      lastRow = br;
      AIBuyUnitAt(bc, br, result);
      join(result);
      // Results 0 and -2 give up on this class; after another result the next attempt follows.
      if (result == 0 || result == -2) classDone = true;
    }
  }
  // Looks at the members held when the function began, not at units that joined since. The
  // engineer is bought where the last purchase was tried, or at the first objective if there was
  // none.
  if ((t == 2 || t == 3) && !hasEngineer) {
    PurchaseMode = kPurchaseEngineer;
    AIBuyClass = kClassInfantry;
    BuyEngineer = 1;
    int16_t result = 0;
    AIBuyUnitAt(lastCol, lastRow, result);
    join(result);
  }
}

}  // namespace game
