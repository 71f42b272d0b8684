// The first-turn purchase plan of a computer nation: fortifications facing strong
// enemies and along threatened borders, the standard purchases, garrisons and city
// guards, then tank pushes (normal scenarios) or artillery divisions at the objectives
// that fell earliest in earlier games of the scenario (from its capture-turn file).

#include <algorithm>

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
#include "game/rules/calendar.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/options_state.h"
#include "game/world/world_objectives.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"

namespace game {

using namespace purchase;
namespace files = platform::files;

namespace {

constexpr int kCaptureTurnFileNumber = 18;

// A nation outside the table counts as producing nothing.
int32_t ProductionOf(int nation) {
  return NationProduction.InBounds(nation) ? NationProduction(nation) : 0;
}
int Landmass(int c, int r) {
  return HexLandmass.InBounds(c, r) ? HexLandmass(c, r) : -1;
}
// A hex outside the map table counts as unseen.
bool SeenBySideOne(int c, int r) {
  return SpotMap.InBounds(1, c, r) && SpotMap(1, c, r) == 1;
}
bool Conquered(int o) {
  return Obj(o, ObjectiveField::OwnerNation) == CurNation &&
         Obj(o, ObjectiveField::HomeNation) != CurNation;
}

// BuyAtHex is given only the hex, so the class travels in the global AIBuyClass, which stays set
// afterwards. PurchaseMode must be chosen by the caller first.
int BuyClass(int cls, int c, int r) {
  AIBuyClass = Wrap16(cls);
  return BuyAtHex(c, r);
}

// Fortifications on own free land within 2 hexes of the strong enemies' main objectives.
void FortifyFacingMainObjectives() {
  for (int j = 1; j <= TargetObjCount; ++j) {
    const int t = TargetObjective(j);
    const int c = Obj(t, ObjectiveField::Col), r = Obj(t, ObjectiveField::Row);
    // The half is an integer division and equality is enough: with own production 101, an enemy
    // with 50 qualifies.
    if (t != 0 && IsMainObjective(c, r) &&
        ProductionOf(HexNation(c, r)) >= ProductionOf(CurNation) / 2) {
      int x = c, y = r, ring = -1;
      // The search overwrites x and y with the hex it finds, and ring stays below 0 when there is
      // none.
      FindLandingHex(x, y, ring, 2, 0);
      if (ring >= 0 && OnMap(x, y)) {
        PurchaseMode = 2;
        BuyClass(kClassFortification, x, y);
      }
    }
    // The funds are checked after each target, including those that led to no purchase.
    if (Funds() < 12) break;
  }
}

// Fortifications on own road hexes within 2 hexes of a strong enemy.
void FortifyBorders() {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (HexNation(c, r) != CurNation || SurfaceHead(c, r) != 0 || HexRoadAccess(c, r) != 1 ||
          IsWaterTerrain(Terrain(c, r)))
        continue;
      // The position starts on the own hex and is replaced by that of the enemy found, so the
      // production test below looks at the enemy's hex. Here equality is not enough: against own
      // production 101 the enemy needs 51.
      int x = c, y = r, dist = -1, unit = 0;
      FindEnemyNearHex(x, y, dist, 2, unit);
      if (dist < 0 || !OnMap(x, y) || ProductionOf(HexNation(x, y)) <= ProductionOf(CurNation) / 2)
        continue;
      int last = 0;
      // Main objectives skip the spacing rule. Elsewhere a fortification on the hex or next to it
      // rules out another.
      if (!IsMainObjective(c, r) && FriendlyNear(c, r, 1, kClassFortification, last) > 0) continue;
      // A refusal ends the whole scan, while other results let it go on to the next hex.
      if (BuyClass(kClassFortification, c, r) == kBuyRefused) return;
    }
}

// Artillery divisions (or infantry) at the own main objectives whose recorded capture
// turn is the earliest; the capture-turn file is held open as file 18 meanwhile.
void DefendEarliestLosses() {
  files::MkDir("\\ai");
  const bool open = files::OpenBinary(kCaptureTurnFileNumber, CaptureTurnFilePath());
  auto servedHere = [](int o) {
    return o != 0 && Obj(o, ObjectiveField::OwnerNation) == CurNation &&
           IsMainObjective(Obj(o, ObjectiveField::Col), Obj(o, ObjectiveField::Row));
  };
  // Zero means no usable record. Turns of 0 or beyond the scenario's length are ignored: with 40
  // turns, the records 0, 7, 4 and 60 give 4.
  int earliest = 0;
  for (int i = 1; i <= OwnObjCount; ++i) {
    const int o = OwnObjective(i);
    if (!servedHere(o)) continue;
    const int turn = open ? ReadAIFileWord(o) : 0;
    if (turn > 0 && turn <= ScenarioTurns && (earliest == 0 || turn < earliest)) earliest = turn;
  }
  // The price of a division under each candidate mode: artillery, tank, two infantry,
  // air defence and anti-tank.
  int16_t price[3] = {0, 0, 0};
  // The mode is switched before each sum because the cost lookup is passed only the class.
  for (int m = 0; m <= 2; ++m) {
    PurchaseMode = static_cast<int16_t>(m);
    price[m] = Wrap16(PurchaseCostByMode(kClassArtillery) + PurchaseCostByMode(kClassTank) +
                      2 * PurchaseCostByMode(kClassInfantry) +
                      PurchaseCostByMode(kClassAirDefense) + PurchaseCostByMode(kClassAntiTank));
  }
  // An unopened file gives turn 0 throughout, so earliest stays 0 and this loop never reads from
  // it. Objectives that share the earliest turn are all served.
  for (int i = 1; earliest > 0 && i <= OwnObjCount; ++i) {
    const int o = OwnObjective(i);
    if (!servedHere(o) || ReadAIFileWord(o) != earliest) continue;
    const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
    int friendly = 0, last = 0, target = 0;
    if (EnemyCountNear(c, r, 20, 0, friendly) == 0) {
      // No enemy near: nothing needed here.
    } else if (FindNearestTargetObjective(c, r, 7, target), target == 0) {
      // With no target objective of the kind searched for, infantry is bought instead of a
      // division.
      PurchaseMode = 1;
      BuyClass(kClassInfantry, c, r);
    } else if (FriendlyNear(c, r, 1, kClassArtillery, last) > 0) {
      // Guns of the side already stand by.
    } else {
      const int32_t funds = Funds();
      // The mode steps down until the division fits the funds. With prices 60, 90 and 130 for
      // modes 0 to 2, funds of 100 settle on mode 1, and funds of 50 end in mode 0 with infantry
      // only.
      PurchaseMode = 2;
      if (funds < price[2]) PurchaseMode = 1;
      if (funds < price[1]) PurchaseMode = 0;
      if (funds < price[0]) {
        BuyClass(kClassInfantry, c, r);
      } else if (BuyClass(kClassArtillery, c, r) > 0 && IsUnit(CurUnit)) {
        // The division is built around the current unit, so the artillery must have been bought
        // and CurUnit must be valid.
        BuildUpDivision(0);
      }
    }
    if (Funds() < 100) break;
  }
  if (open) files::Close(kCaptureTurnFileNumber);
}

}  // namespace

// The order sets the priority for the funds: fortifications on about half the calls, then standard
// purchases, garrisons and city guards, and last the pushes or the defence of early losses. Steps
// that change PurchaseMode are followed by a reset to the entry mode where a later step relies on
// it.
void AIPurchasePlan() {
  const int16_t entryMode = PurchaseMode;
  if (Roll(6) <= 3) {
    FortifyFacingMainObjectives();
    PurchaseMode = entryMode;
    FortifyBorders();
  }
  BuyAndPlaceUnits(4);
  if (AIPosture != 7 && NewUnitPlacement == 1) {
    PurchaseMode = 0;
    AIGarrisonBuy(0);
  }
  PurchaseMode = entryMode;
  GuardCities();
  if (ScenarioType == 1) {
    // The push needs a roll of one in six and production above twice the average: with an average
    // of 40, 80 is too little and 81 will do.
    if (Roll(6) == 1 && Listed(kClassTank) && ProductionOf(CurNation) > 2 * AvgProduction)
      AIBuyNearObjectives();
    return;
  }
  DefendEarliestLosses();
}

// Three passes over the own objectives look at conquered ones: main objectives, then those with
// road access, then empty airfields. The purchase mode is restored at the end.
void AIGarrisonBuy(int) {
  const int16_t savedMode = PurchaseMode;
  platform::basic::Randomize();
  int16_t index = 0, cls = 0, equipment = 0, cost = 0;
  ChooseGarrisonPurchase(index, cls, equipment, cost);
  // The planned entry is chosen once but loaded again before use, since the artillery branch
  // changes the mode and the class.
  auto planned = [&] {
    PurchaseMode = 3;
    AIBuyClass = cls;
    PlannedBuyEntry = index;
  };
  for (int i = 1; i <= OwnObjCount; ++i) {
    const int o = OwnObjective(i);
    const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
    if (o == 0 || !Conquered(o) || !IsMainObjective(c, r) || SeenBySideOne(c, r)) continue;
    if (Roll(20) == 1) {
      NewsKind = 2;
      PurchaseMode = 0;
      if (BuyClass(kClassArtillery, c, r) == kBuyPlaced && IsUnit(CurUnit)) BuildUpDivision(0);
    } else {
      planned();
    }
    BuyAtHex(c, r);
  }
  for (int i = 1; i <= OwnObjCount; ++i) {
    const int o = OwnObjective(i);
    const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
    if (o == 0 || !Conquered(o) || SeenBySideOne(c, r) || HexRoadAccess(c, r) != 1) continue;
    NewsKind = 2;
    planned();
    // A refusal ends this pass, but the airfields below are still tried.
    if (BuyAtHex(c, r) == kBuyRefused) break;
  }
  for (int i = 1; i <= OwnObjCount; ++i) {
    const int o = OwnObjective(i);
    const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
    if (o == 0 || !Conquered(o) || Terrain(c, r) != kTerrainAirfield || SurfaceHead(c, r) != 0)
      continue;
    // Only an airfield with an own main objective on the same landmass less than 25 hexes away
    // gets infantry, so 24 counts and 25 does not. An airfield that is itself a main objective
    // passes at distance 0.
    bool covered = false;
    for (int k = 1; k <= OwnObjCount && !covered; ++k) {
      const int m = OwnObjective(k);
      const int mc = Obj(m, ObjectiveField::Col), mr = Obj(m, ObjectiveField::Row);
      covered = m != 0 && Landmass(mc, mr) == Landmass(c, r) && IsMainObjective(mc, mr) &&
                HexDistance(c, r, mc, mr) < 25;
    }
    if (!covered) continue;
    NewsKind = 2;
    if (BuyClass(kClassInfantry, c, r) < 1) break;
  }
  PurchaseMode = savedMode;
}

void AIBuyNearObjectives() {
  for (int j = 1; j <= TargetObjCount; ++j) {
    const int t = TargetObjective(j);
    if (t == 0) continue;
    const int c = Obj(t, ObjectiveField::Col), r = Obj(t, ObjectiveField::Row);
    // The radius of the later searches grows with the feature value but stays within 3 to 6: a
    // feature of 0 or 1 gives 3, and 2 or more gives 6.
    const int radius = std::clamp(3 * Feature(c, r), 3, 6);
    int x = c, y = r, ring = -1;
    // The first search reaches out to 25 hexes to find a foothold, and the narrower radius applies
    // after that.
    FindLandingHex(x, y, ring, 25, 0);
    // Each purchase fills the free hex it was made for, so the hexes bound the pushes.
    for (int k = 0; ring >= 0 && OnMap(x, y) && k <= (MapMaxCol + 1) * (MapMaxRow + 1); ++k) {
      AIBuyClass = Roll(2) == 1 ? kClassTank : -1;
      const int result = BuyAtHex(x, y);
      // The search moved x and y, so they go back to the target before the next one. Otherwise the
      // pushes would drift away from the objective.
      x = c;
      y = r;
      FindLandingHex(x, y, ring, radius, 0);
      // A failed purchase ends the push at this target only. The next target is tried while at
      // least 12 funds remain.
      if (result <= 0) break;
    }
    if (Funds() < 12) break;
  }
}

}  // namespace game
