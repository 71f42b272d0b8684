// The fixed order of the wartime turn's steps: phases, purchases, budget moves and the
// turn's own unit sweeps, each under its condition and with the phase code it sets.

#include <algorithm>

#include "game/combat/combat_records.h"
#include "game/commands/orders.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchase_support.h"
#include "game/opponent/purchases.h"
#include "game/opponent/turn_internal.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/main_window.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/commands/question_window.h"
#include "platform/basic/format.h"

namespace game {

// Drives a computer nation's turn by running its steps one after another through Step, which
// records the name before it makes the call. The steps share CurNation, CurSide, AIPhaseCode,
// AIStance, AIPosture and the Figures record, so their order matters: several set values or spend
// money that a later condition reads. Money lies in four places, the funds, reserves, air budget
// and naval budget, and the helpers here pool it, split it again or move it between them. Steps
// that act for the whole side run only while SideAIPhasesDone is 0. The text of the status line is
// kept here as well, apart from the window that shows it.
std::string& AIStatusLineText();

namespace turn {

namespace {

// A reference into Prestige, so assigning to Funds() changes the purse itself. CurNation is read
// at each call, so the purse changes with it.
int32_t& Funds() { return Prestige(CurNation); }
// Holds only until the side's first nation has ended its turn, so that side-wide steps are not
// repeated for each ally.
bool SideWide() { return SideAIPhasesDone == 0; }

template <typename F>
void Step(std::string_view name, F&& f) {
  RecordStep(name);
  f();
}

// A number as the captions write it: a blank before it, or its minus sign.
std::string Num(long v) { return platform::basic::Str(static_cast<long long>(v)); }

void ShowStatusLine() {
  const auto& f = Figures;
  // Num puts a blank before a number that is not negative, so the second part reads, for example,
  // "P: 120/E: 40/A: 0/N:-5".
  const std::string text = "Cmdr:" + Num(AIPosture) + "(" + Num(PurchaseMode) + ")" + " AS:" + Num(AirThreat) +
                           " HC:" + Num(f.homeHeld) + "/" + Num(f.homeTotal) + "\r" + "P:" + Num(Funds()) + "/E:" +
                           Num(Reserves(CurNation)) + "/A:" + Num(AirBudget(CurNation)) + "/N:" +
                           Num(NavalBudget(CurNation));
  SetAIStatusLine(text);
}

// Pauses only while a person watches, so that an unwatched game never waits.
void VisiblePause(int ms) {
  if (PersonWatches()) Pause(ms);
}

// Lets the division purchases spend all four accounts as one sum, then refills reserves, air and
// naval budget in that order. With funds 50, reserves 30, air 40 and naval 20 the pool is 140. If
// 60 is spent, 80 is left: reserves get 30, air gets 40, and the last 10 cannot refill the naval
// 20, so they stay in the funds and the naval budget stays 0.
void PooledDivisionPurchases() {
  const int32_t p0 = Funds();
  const int16_t r = Reserves(CurNation), a = AirBudget(CurNation), n = NavalBudget(CurNation);
  Funds() = p0 + r + a + n;
  Reserves(CurNation) = AirBudget(CurNation) = NavalBudget(CurNation) = 0;
  if (Figures.enemyEconomy < Figures.sideEconomy) Step("ManageDivisions", ManageDivisions);
  Step("BuyAndPlaceUnits 4", [] { BuyAndPlaceUnits(4); });
  // When no more is left than the funds held at first, everything stays in the funds and the three
  // accounts remain 0.
  if (Funds() <= p0) return;
  // Each account is restored whole or not at all, and only when the funds exceed it; an equal
  // amount is not enough. A negative account restored here raises the funds again by the same sum.
  if (Funds() > r) {
    Reserves(CurNation) = r;
    Funds() -= r;
  }
  if (Funds() > a) {
    AirBudget(CurNation) = a;
    Funds() -= a;
  }
  if (Funds() > n) {
    NavalBudget(CurNation) = n;
    Funds() -= n;
  }
}

}  // namespace

// Buys only when the four accounts together exceed the fighter price and at least two home
// airfields are held. BuyAirUnit pays from AirBudget, so the money has to be gathered there first.
void FighterPurchase() {
  const int32_t p = Funds();
  const int r = Reserves(CurNation), a = AirBudget(CurNation), n = NavalBudget(CurNation);
  if (AIPosture == kPostureDefensive || MayBuy(kClassFighter) <= 0 || !(Figures.fighterPrice < n + a + r + p) ||
      Figures.homeAirfieldsHeld <= 1 || !(At32(AIClassTotals3, kClassFighter) < At32(AIClassTotals2, kClassFighter)))
    return;
  const int price = Figures.fighterPrice;
  // The funds, then the reserves, then the naval budget join the air budget, each only
  // as far as the 16-bit budget holds it: what does not fit stays where it was.
  if (a < price) Funds() -= purchase::MoveIntoAccount(AirBudget(CurNation), p);
  // Whole balances are moved, not just the shortfall, until the price is covered. With price 150,
  // air 40, funds 100, reserves 30 and naval 60, the funds bring the air budget to 140 and the
  // reserves to 170, so the naval budget is left alone.
  for (auto* account : {&Reserves, &NavalBudget}) {
    if (AirBudget(CurNation) >= price) break;
    int16_t& from = (*account)(CurNation);
    from = static_cast<int16_t>(from - purchase::MoveIntoAccount(AirBudget(CurNation), from));
  }
  Step("BuyAirUnit", BuyAirUnit);
}

namespace {

// Runs the bombing phase once for each computer-led nation of the side, then once more for the one
// with the most level bombers if it has more than 10. The phase acts for CurNation, which is
// therefore switched for each run.
void SideStrategicBombing() {
  if (ScenarioType == 0) return;
  const int16_t acting = CurNation;
  for (int n = 1; n <= NationCount; ++n) {
    if (SideOfNation(n) != CurSide || At(NationAI, n) <= 0) continue;
    CurNation = static_cast<int16_t>(n);
    Step("StrategicBombingPhase", StrategicBombingPhase);
  }
  // The acting nation must be put back, since Funds() and the later steps work on CurNation.
  CurNation = acting;
  int best = 0, bestNation = 0;
  for (int n = 1; n <= NationCount; ++n) {
    if (SideOfNation(n) != CurSide || At(NationAI, n) <= 0) continue;
    int bombers = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (U(u, UnitField::Nation) == n && U(u, UnitField::Class) == kClassLevelBomber) ++bombers;
    // Only a larger count replaces the best, so of two nations with equal numbers the
    // lower-numbered one gets the extra run.
    if (bombers > best) {
      best = bombers;
      bestNation = n;
    }
  }
  if (bestNation > 0 && best > 10) {
    CurNation = static_cast<int16_t>(bestNation);
    Step("StrategicBombingPhase", StrategicBombingPhase);
    CurNation = acting;
  }
}

// Each factory's Cost field is its own purse. It is loaded into the funds for one purchase and the
// rest is written back: a factory with 80 that buys for 30 keeps 50. The nation's funds are only
// the carrier and stand at 0 after each factory that was served.
void FactoryPurchases() {
  int16_t index = 0, cls = kClassInfantry, cost = 0;
  CheapestEquipment(index, cls, cost);
  Figures.infantryPrice = cost;
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || U(u, UnitField::Class) != kClassFactory ||
        U(u, UnitField::Cost) <= Figures.infantryPrice)
      continue;
    Funds() = U(u, UnitField::Cost);
    // Copies of the factory's hex, because AIBuyUnitAt may write another hex back into its
    // arguments.
    int16_t c = static_cast<int16_t>(U(u, UnitField::Col)), r = static_cast<int16_t>(U(u, UnitField::Row)), result = 0;
    Step("AIBuyUnitAt", [&] { AIBuyUnitAt(c, r, result); });
    W(u, UnitField::Cost) = Wrap16(Funds());
    Funds() = 0;
  }
}

// The side's most successful unit in a converted older scenario is bought again.
void BuyLikeTheBest() {
  int best = 0, bestTally = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Side) != CurSide) continue;
    if (U(u, UnitField::TargetType) == kTargetNaval && Figures.homePortsHeld == 0) continue;
    if (U(u, UnitField::TargetType) == kTargetAir && Figures.homeAirfieldsHeld == 0) continue;
    const int tally = At(UnitCombatTally, u);
    // The tally must exceed 0 to count at all, and of equal tallies the lowest unit number wins.
    if (tally > bestTally) {
      bestTally = tally;
      best = u;
    }
  }
  // Without such a unit the nation's first own objective is where the search starts.
  int fromCol = 0, fromRow = 0;
  if (best > 0) {
    fromCol = U(best, UnitField::Col);
    fromRow = U(best, UnitField::Row);
    ReadEquipmentRecord(U(best, UnitField::Equipment));
    // The best unit is sought across the whole side, so it may belong to an ally whose equipment
    // CurNation cannot use; a UsedBy of 0 is open to all. EqpRec holds the record just read, so
    // the read must come first.
    const int usedBy = EqpRec(FieldNumber(EquipmentField::UsedBy));
    const bool usable = usedBy == 0 || usedBy == CurNation;
    if (!usable || !(EqpRec(FieldNumber(EquipmentField::Cost)) < Funds())) return;
    AIBuyClass = static_cast<int16_t>(U(best, UnitField::Class));
  } else {
    const int o = At(OwnObjList, 1);
    if (o < 1 || o > ObjectiveCount) return;
    fromCol = Objectives(o, ObjectiveField::Col);
    fromRow = Objectives(o, ObjectiveField::Row);
    AIBuyClass = kClassTank;
  }
  // Only the class is taken over from the best unit; in this mode AIBuyUnitAt picks the best-value
  // entry of that class.
  PurchaseMode = kPurchaseBestValue;
  int obj = 0;
  FindNearestOwnObjective(fromCol, fromRow, 18, obj);
  if (obj < 1 || obj > ObjectiveCount) return;
  int16_t c = Objectives(obj, ObjectiveField::Col), r = Objectives(obj, ObjectiveField::Row), result = 0;
  Step("AIBuyUnitAt", [&] { AIBuyUnitAt(c, r, result); });
}

void Purchases() {
  // A strategic level of 0 means that a person decides the purchases, so nothing is bought here.
  if (StrategicAI.InBounds(CurNation) && StrategicAI(CurNation) == 0) return;
  if (PrestigeProduction == 2 && TurnNumber > 1) {
    FactoryPurchases();
    return;
  }
  Caption("Purchasing & Placing new units.");
  if (ScenarioType != 0) {
    if (AIPosture == kPostureEmbarkation) Step("BuyTanksAtFront", BuyTanksAtFront);
    if (TurnNumber == 1) Step("BuyAndPlaceUnits 1", [] { BuyAndPlaceUnits(1); });
    Step("BuyAndPlaceUnits 0", [] { BuyAndPlaceUnits(0); });
    // The funds are read afresh before each step, because the step before may have spent them.
    // With 50 left ManageDivisions runs, but the purchase of kind 4 does not.
    if (GetPrestige() > 12) {
      Step("ManageDivisions", ManageDivisions);
      if (GetPrestige() > 100) Step("BuyAndPlaceUnits 4", [] { BuyAndPlaceUnits(4); });
    }
    if (Funds() > 100 || NavalBudget(CurNation) > 100) Step("BuyNavalUnits", BuyNavalUnits);
    if (AirBudget(CurNation) > 150 || GetPrestige() > 24) Step("ManageDivisions", ManageDivisions);
    if (GetPrestige() > 100) Step("BuyAndPlaceUnits 4", [] { BuyAndPlaceUnits(4); });
    if (AirBudget(CurNation) + GetPrestige() + Reserves(CurNation) > 100) Step("AIAirDefenseBuy", AIAirDefenseBuy);
  } else {
    Step("BuyAndPlaceUnits 0", [] { BuyAndPlaceUnits(0); });
    BuyLikeTheBest();
    if (AIStance == kStanceAttack) Step("BuyAndPlaceUnits 4", [] { BuyAndPlaceUnits(4); });
  }
}

// A nation outside the StrategicAI table counts as computer-led here, unlike in StrategicComputer.
bool StrategicLevel() { return !StrategicAI.InBounds(CurNation) || StrategicAI(CurNation) != 0; }

}  // namespace

void PayOverdrawnAccounts() {
  // An account overdrawn is paid from the funds, so that the accounts the purchases
  // spend start at 0 or more; what is owed stays owed in the funds, never wiped out.
  for (auto* account : {&Reserves, &AirBudget, &NavalBudget})
    if (account->InBounds(CurNation) && (*account)(CurNation) < 0) {
      // The account is negative, so adding it lowers the funds: funds 50 and an air budget of -20
      // become 30 and 0. The funds may themselves fall below 0.
      Funds() += (*account)(CurNation);
      (*account)(CurNation) = 0;
    }
}

// With nothingToDo set, only the two closing attack steps run.
void PhaseSequence(bool nothingToDo) {
  if (!nothingToDo) {
    Step("AttackPhase", AttackPhase);
    if (AIPosture < 4 && MayBuy(kClassTank) > 0 && At32(AIClassTotals, kClassTank) < At32(AIClassTotals, kClassArtillery)) {
      // The code is set for this one purchase and cleared straight after, so that later steps do
      // not run under it.
      AIPhaseCode = kPhaseEarlyTanks;
      Step("BuyAndPlaceUnits 1", [] { BuyAndPlaceUnits(1); });
      AIPhaseCode = kPhaseNone;
    }
    PooledDivisionPurchases();
    if (SideWide() && SupplyRule == 3) Step("AISupplyUnits", AISupplyUnits);
    Step("Airfield survey", AirfieldSurvey);
    if (SideWide()) Step("AICarrierPhase", AICarrierPhase);
    Step("Air units home", AirUnitsHome);
    Step("BridgesPhase", BridgesPhase);
    if (AIPosture == kPostureEmbarkation) Step("AIRegroupArtilleryDivs", AIRegroupArtilleryDivs);
    {
      const int side = CurSide, nation = CurNation;
      // The same table is indexed by side when PrestigeProduction is 0 and by nation otherwise.
      const int32_t reserve = PrestigeProduction == 0 ? At32(FuelReserve, side) : At32(FuelReserve, nation);
      if (reserve < FuelShortfall) Step("AIMarkFuelUnitsDone", AIMarkFuelUnitsDone);
    }
    // Debts are settled before FighterPurchase, which adds up the accounts and moves whole
    // balances.
    PayOverdrawnAccounts();
    FighterPurchase();
    {
      int16_t index = 0, cls = kClassInfantry, equipment = 0, move = 0, cost = 0;
      BestEquipmentForClass(index, cls, equipment, move, cost);
      Figures.bestInfantryPrice = cost;
    }
    if (SideWide() && Figures.enemyEconomy < Figures.sideEconomy && Figures.enemyUnits < Figures.sideUnits)
      Step("AIAdvanceUnits", AIAdvanceUnits);
    if (AIPosture < 4) {
      Caption("Local Attacks");
      Step("Local attacks", LocalAttacks);
    }
    if (AIPosture < kPostureDefensive) Step("ManageDivisions", ManageDivisions);
    if (ScenarioType == 2) Step("HomeNationHexes", HomeNationHexes);
    Step("BuyArtillery", BuyArtillery);
    ShowStatusLine();
    VisiblePause(1000);
    Step("HomeNationHexes", HomeNationHexes);
    if (SideWide()) SideStrategicBombing();
    if (SideWide()) Step("AIReconPhase", AIReconPhase);
    if (SideWide()) Step("SpecialAttackPhase", SpecialAttackPhase);
    if (SideWide()) Step("AIAirAttackPhase", AIAirAttackPhase);
    AIPhaseCode = kPhaseNone;
    Step("AIEngineerActions", AIEngineerActions);
    Step("AttackPhase", AttackPhase);
    Step("StrategicBombingPhase", StrategicBombingPhase);
    Step("RefitPhase", RefitPhase);
    AIPhaseCode = kPhaseLastOrders;
    Step("SPPhase", SPPhase);
    AIPhaseCode = kPhaseNone;
    Step("Run-away sweeps", RunAwaySweeps);
    AIPhaseCode = kPhaseNone;
    Step("AINavalCombatPhase", AINavalCombatPhase);
    Step("AINavalLandingPhase", AINavalLandingPhase);
    Step("BlockadePhase", BlockadePhase);
    Step("AIMovingFleets", AIMovingFleets);
    Step("AIAmphibiousAssault", AIAmphibiousAssault);
    Step("AIAirTransportPhase", AIAirTransportPhase);
    Step("CheckGroups", CheckGroups);
    Step("AIArtilleryPhase", AIArtilleryPhase);
    Step("ReGroupPhase", ReGroupPhase);
    Step("BuyTanksAtFront", BuyTanksAtFront);
    if (ScenarioType != 0) Step("AIStrategicReserveBuy", AIStrategicReserveBuy);
    Caption("Moving");
    if (AIStance == kStanceAttack) Step("AIAdvanceUnits", AIAdvanceUnits);
    Caption("Grab objectives 1");
    Step("Destination moves", DestinationMoves);
    Step("GuardCities", GuardCities);
    if ((TargetObjCount == 0 || AIStance == kStanceNormal || AIStance == kStanceAttack) &&
        AIPosture != kPostureDefensive) {
      Step("MarkImmobileUnits", MarkImmobileUnits);
      Step("GarrisonConquered", GarrisonConquered);
      for (int u = 1; u <= UnitCount; ++u) FreeHeldUnit(u, kMovedCannotMove);
    }
    if (AirBudget(CurNation) > 100) Step("BuyAirUnit", BuyAirUnit);
    if (NavalBudget(CurNation) > 100) Step("BuyNavalUnits", BuyNavalUnits);
    // Fighters in AIClassTotals3 must exceed three times those in AIClassTotals2: with 10 in the
    // latter, 31 is enough and 30 is not.
    if (At32(AIClassTotals2, kClassFighter) * 3 < At32(AIClassTotals3, kClassFighter))
      Step("BuyLevelBombers", BuyLevelBombers);
    Step("BuyAndPlaceUnits 0", [] { BuyAndPlaceUnits(0); });
    if (AIStance == kStanceDefend && StrategicLevel()) Step("AIStrategicPurchase", [] {
      int16_t objective = 0;
      AIStrategicPurchase(objective);
    });
    Step("Regroup sweep", RegroupSweep);
    if (TargetObjCount > 0) Step("GrabObjectives", GrabObjectives);
    Caption("Finding Targets");
    Step("Target sweep", TargetSweep);
    Step("ResetUnitTurnFlags", ResetUnitTurnFlags);
    Step("AttackPhase2", AttackPhase2);
    Purchases();
    MoveCostMapMode = 0;
    Caption("CAP");
    Step("Air sweeps", AirSweeps);
    Step("AIRebaseAirUnit", AIRebaseAirUnit);
    if (NewUnitPlacement == 0 && StrategicLevel() && GetPrestige() + Reserves(CurNation) > 100)
      Step("AIPurchaseWithReserve", AIPurchaseWithReserve);
    // The sweeps leave CurUnit at some unit; 0 means that none is current.
    CurUnit = 0;
    if (DebugLevel == 13) Step("LabelAIOrders", LabelAIOrders);
  }
  // 38
  Step("Final attacks", FinalAttacks);
  // Stands outside the condition, so it runs a second time in a full turn and once when there was
  // nothing to do.
  Step("AttackPhase2", AttackPhase2);
}

}  // namespace turn

// The static is created on first use and handed out by reference, so what LastAIStatusLine returns
// changes with the next SetAIStatusLine.
std::string& AIStatusLineText() {
  static std::string text;
  return text;
}
const std::string& LastAIStatusLine() { return AIStatusLineText(); }

void SetAIStatusLine(std::string_view text) {
  // Stored before the window test, so LastAIStatusLine has the text even when no main window is
  // loaded.
  AIStatusLineText() = text;
  if (!MainWindowLoaded()) return;
  MainWindow().Label1.SetCaption(text);
  MainWindow().Label1.Refresh();
}

void HomeNationHexes() { turn::Caption("Home Nation Hexes"); }

}  // namespace game
