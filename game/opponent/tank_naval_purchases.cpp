// Tanks bought at the objectives nearest enemy land units, and the navy: orders for
// damaged ships, submarines for outgunned ports, warships for ports that reach enemy
// ports by sea, paid from the naval budget.

#include <vector>

#include "game/opponent/ai_searches.h"
#include "game/opponent/move_executor.h"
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
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/movement_globals.h"
#include "game/world/options_state.h"
#include "game/world/work_files.h"

namespace game {

using namespace purchase;

namespace {

// Spends a computer nation's money on tanks at its own objectives and on ships at its own ports.
// Both entry points work through globals: CurNation, CurSide and the OwnObjective and
// TargetObjective lists must be filled beforehand, and AIBuyClass must be set before each
// BuyAtHex. The tank pass takes objectives in list order until a purchase fails. The naval pass
// gives orders to damaged ships, puts the naval budget in place of the nation's funds, grades the
// ports once, and buys submarines and then warships until the money or the choice of ships runs
// out.
int Landmass(int c, int r) {
  return HexLandmass.InBounds(c, r) ? HexLandmass(c, r) : -1;
}

// A class outside the table counts as zero, so a class missing from both totals compares as equal
// and still qualifies for purchase.
int32_t Totals(const platform::basic::Array<int32_t>& t, int cls) {
  return t.InBounds(cls) ? t(cls) : 0;
}

// True rejects the objective. It must be held for 3 turns, have bomb damage below 200, not be an
// airfield, and have a surface stack that is empty or headed by a fortification. Under
// NewUnitPlacement 1 it must also be a home objective of the nation.
bool UnfitForTanks(int o) {
  const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
  if (NewUnitPlacement == 1 && Obj(o, ObjectiveField::HomeNation) != CurNation) return true;
  ReadBombDamage(c, r);
  if (BombDamage >= 200 || Obj(o, ObjectiveField::TurnsHeld) < 3 ||
      Terrain(c, r) == kTerrainAirfield)
    return true;
  const int head = SurfaceHead(c, r);
  if (head != 0 && UnitData(head, UnitField::Class) != kClassFortification) return true;
  // The distance starts at -1, so a search that leaves it unset fails the range test below. A
  // target at 1 to 12 hexes makes the objective fit.
  int x = c, y = r, dist = -1;
  FindNearestEnemySoftTarget(x, y, dist, 12);
  return dist < 1 || dist > 12;
}

// A sea hex beside the port in the water body.
bool PortOnWaterBody(int c, int r, int body) {
  for (int d = 1; d <= 6; ++d) {
    // HexStep changes its coordinates in place, so each direction starts again from a copy of the
    // port's hex.
    int nc = c, nr = r;
    HexStep(nc, nr, d);
    if (OnMap(nc, nr) && HexLayers(nc, nr, 0) == kTerrainSea && Landmass(nc, nr) == body)
      return true;
  }
  return false;
}

// 1 when the own port reaches an enemy port by sea, 0 a port without such a link, -1
// not a usable port.
int PortMark(int o) {
  const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
  if (Obj(o, ObjectiveField::HomeNation) != NationHome(CurNation) ||
      Obj(o, ObjectiveField::TurnsHeld) < 3 || Terrain(c, r) != kTerrainPort)
    return -1;
  int body = 0;
  for (int d = 1; d <= 6; ++d) {
    int nc = c, nr = r;
    HexStep(nc, nr, d);
    // Neighbouring sea hexes of the body just searched are skipped, so the target list is not
    // walked again for them. A port between two bodies gets a search for each, and a link through
    // either is enough.
    if (!OnMap(nc, nr) || HexLayers(nc, nr, 0) != kTerrainSea || Landmass(nc, nr) == body) continue;
    body = Landmass(nc, nr);
    for (int j = 1; j <= TargetObjCount; ++j) {
      const int t = TargetObjective(j);
      const int tc = Obj(t, ObjectiveField::Col), tr = Obj(t, ObjectiveField::Row);
      if (t != 0 && Terrain(tc, tr) == kTerrainPort && PortOnWaterBody(tc, tr, body)) return 1;
    }
  }
  return 0;
}

}  // namespace

void BuyTanksAtFront() {
  const int16_t savedMode = PurchaseMode;
  PurchaseMode = 1;
  if (OwnObjCount <= 0) {
    PurchaseMode = savedMode;
    return;
  }
  // Indexed by objective number, not by list position, hence the extra entry for the unused 0.
  std::vector<char> used(static_cast<size_t>(std::max<int>(ObjectiveCount, 0)) + 1, 0);
  int result = 1;
  // Each round takes the first objective in list order that is neither used nor unfit. Every round
  // marks its choice as used, so the loop ends even when all purchases succeed.
  while (result > 0) {
    int chosen = 0;
    for (int i = 1; i <= OwnObjCount && chosen == 0; ++i) {
      const int o = OwnObjective(i);
      if (o <= 0 || o >= static_cast<int>(used.size()) || used[o]) continue;
      if (UnfitForTanks(o)) {
        used[o] = 1;
        continue;
      }
      chosen = o;
    }
    if (chosen == 0) break;
    const int c = Obj(chosen, ObjectiveField::Col), r = Obj(chosen, ObjectiveField::Row);
    const int fire = EnemyFireOn(c, r);
    AIBuyClass = kClassTank;
    result = BuyAtHex(c, r);
    // Infantry replaces a refused tank only where no enemy fire was counted on the hex.
    if (result == kBuyRefused && fire == 0) {
      AIBuyClass = kClassInfantry;
      result = BuyAtHex(c, r);
    }
    used[chosen] = 1;
    // Lack of a free hex concerns this objective alone, so the loop goes on to the next one. Other
    // results below 1 end the buying.
    if (result == kBuyNoHex) result = 1;
  }
  PurchaseMode = savedMode;
}

void BuyNavalUnits() {
  if (OwnObjCount <= 0) return;
  for (int u = 1; u <= UnitCount; ++u) {
    // AIUnitOrders takes no argument and acts on the current unit, so CurUnit must be set before
    // it is called.
    CurUnit = Wrap16(u);
    // Only the nation's ships in play are given orders: one yet to enter, or aboard, has
    // none to take.
    if (UnitData(u, UnitField::Nation) != CurNation ||
        UnitData(u, UnitField::TargetType) != kTargetNaval || !UnitInPlay(u))
      continue;
    const int s = UnitData(u, UnitField::Strength);
    if (s > 0 && s < UnitData(u, UnitField::MaxStrength)) AIUnitOrders();
  }
  // Past the last unit, so that no ship handled above is still the current unit when buying
  // starts.
  CurUnit = Wrap16(UnitCount + 1);
  if (Account(NavalBudget) < 100) return;
  // The budget stands in for the nation's funds while ships are bought. With funds of 1200 and a
  // budget of 450, spending 300 leaves 150 for the account and the 1200 untouched. From here on
  // the function must leave its loops by break, not return, or the swap is not undone.
  const int32_t saved = Funds();
  SetFunds(Account(NavalBudget));
  SetAccount(NavalBudget, 0);

  // Indexed by position in the OwnObjective list. Empty slots keep -1 and so count as unusable
  // ports.
  std::vector<int> mark(static_cast<size_t>(OwnObjCount) + 1, -1);
  for (int i = 1; i <= OwnObjCount; ++i)
    if (OwnObjective(i) != 0) mark[i] = PortMark(OwnObjective(i));

  // Submarines for linked ports that the enemy's navy outguns.
  for (int i = 1; i <= OwnObjCount; ++i) {
    if (mark[i] != 1) continue;
    const int o = OwnObjective(i);
    const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
    // Strength is summed over ships up to 24 hexes away, without naval transports. Carriers count
    // for the enemy but not for the own side. Enemy ships of 10 and 8 against an own total of 12
    // give 18 to 12, so the port is outgunned; equal totals are not.
    int enemy = 0, own = 0;
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::TargetType) != kTargetNaval ||
          UnitData(u, UnitField::Class) == kClassNavalTransport)
        continue;
      if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) < kOnMap)
        continue;
      if (HexDistance(c, r, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) >= 25)
        continue;
      if (IsAtWar(UnitData(u, UnitField::Nation), CurNation)) {
        enemy += UnitData(u, UnitField::Strength);
      } else if (UnitData(u, UnitField::Side) == CurSide &&
                 UnitData(u, UnitField::Class) != kClassCarrier) {
        own += UnitData(u, UnitField::Strength);
      }
    }
    if (own >= enemy || SurfaceHead(c, r) == 0) continue;
    int remaining = 0;
    MoveTowardHex(c, r, -1, -1, remaining);
    if (SurfaceHead(c, r) != 0) continue;
    AIBuyClass = kClassSubmarine;
    if (BuyAtHex(c, r) < 1) break;
  }

  // Warships for the enemy's ports, from the nearest linked port with room.
  for (int j = 1; j <= TargetObjCount; ++j) {
    const int t = TargetObjective(j);
    const int tc = Obj(t, ObjectiveField::Col), tr = Obj(t, ObjectiveField::Row);
    if (t == 0 || Terrain(tc, tr) != kTerrainPort) continue;
    int port = 0, nearest = 32000;
    for (int i = 1; i <= OwnObjCount; ++i) {
      if (mark[i] != 1) continue;
      const int o = OwnObjective(i);
      const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
      int total = 0;
      HexStackStrength(c, r, total);
      if (total > StackLimit) continue;
      const int d = HexDistance(c, r, tc, tr);
      // At equal distances the later port in the list wins.
      if (d <= nearest) {
        nearest = d;
        port = o;
      }
    }
    if (port == 0) continue;
    int cls = 0;
    // The first listed class whose AIClassTotals3 figure does not exceed its AIClassTotals2 figure
    // is taken. With submarines at 4 against 3 and light capital ships at 2 against 2, the light
    // one is chosen; the purchase makes it 3 against 2, so the next target moves on to the heavy
    // class.
    for (int k : {kClassSubmarine, kClassLtCapitalShip, kClassHvCapitalShip})
      if (cls == 0 && Listed(k) && Totals(AIClassTotals3, k) <= Totals(AIClassTotals2, k)) cls = k;
    if (cls == 0 && Listed(kClassFighter) && Listed(kClassCarrier)) cls = kClassCarrier;
    AIBuyClass = Wrap16(cls);
    // With no class chosen the outcome stays 0, and the loop ends without a purchase.
    int outcome = cls;
    if (cls >= kClassSubmarine)
      outcome = BuyAtHex(Obj(port, ObjectiveField::Col), Obj(port, ObjectiveField::Row));
    if (outcome < 1) break;
    if (IsUnit(CurUnit)) {
      // The new ship is bound to the enemy port it was bought for.
      UnitData(CurUnit, UnitField::TargetObjective) = Wrap16(t);
      UnitData(CurUnit, UnitField::Orders) = kOrdersAttack;
    }
    // The side now has one more ship of the class bought.
    if (AIClassTotals3.InBounds(cls)) AIClassTotals3(cls) += 1;
    if (Funds() < 100) break;
  }
  // The remainder must be read before the nation's funds are put back, or the account would
  // receive the nation's money.
  SetAccount(NavalBudget, Funds());
  SetFunds(saved);
}

}  // namespace game
