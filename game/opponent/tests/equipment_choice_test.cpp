// The computer's choice of equipment: the best-value score against hand-worked values,
// the cheapest selections, the builders at the edge of the funds, the garrison choice
// and the dry-run price.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/commands/question_window.h"
#include "game/opponent/funds_in_use.h"
#include "game/opponent/tests/purchase_fixture.h"
#include "game/screens/purchase_state.h"
#include "game/world/buying.h"

namespace game {
namespace {

using namespace testing;
using EF = EquipmentField;

class EquipmentChoice : public PurchaseTest {};

TEST_F(EquipmentChoice, BestValueScoresAgainstHandWorkedFigures) {
  // Score (soft + hard + defence + 2 x move + 5 x initiative + 3 x recon + ammo \ 3)
  // per point of cost:
  // a: (5 + 1 + 4 + 2) / 10 = 1.2; b: (10 + 4 + 6 + 6 + 10) / 20 = 1.8; c ties with a.
  const int a = AddOffer(
      {0, 10, 1, kLeg, {{EF::SoftAttack, 5}, {EF::HardAttack, 1}, {EF::GroundDefence, 4}}});
  const int b = AddOffer(
      {0,
       20,
       3,
       kLeg,
       {{EF::SoftAttack, 10}, {EF::HardAttack, 4}, {EF::GroundDefence, 6}, {EF::Initiative, 2}}});
  const int c = AddOffer(
      {0, 10, 1, kLeg, {{EF::SoftAttack, 5}, {EF::HardAttack, 1}, {EF::GroundDefence, 4}}});
  AddOffer({0, 0, 9, kLeg, {{EF::SoftAttack, 50}}});           // no price: never wins, no crash
  AddOffer({0, 5, 9, kMoveModeRail, {{EF::SoftAttack, 90}}});  // rail types are never chosen
  int16_t index = 0, equipment = 0, highest = 0, cost = 0;
  NewsKind = 2;
  BestEquipmentForClass(index, 0, equipment, highest, cost);
  EXPECT_EQ(index, b);
  EXPECT_EQ(equipment, 100 + b);
  EXPECT_EQ(cost, 20);
  EXPECT_EQ(highest, 9);     // the free entry's movement counts; the rail type's does not
  EXPECT_EQ(LastAnswer, 2);  // 1.8 rounded
  EXPECT_EQ(NewsKind, 0);

  int16_t cheapest = 0, allowed = 0;
  CheapestEquipment(cheapest, 0, cost);
  EXPECT_EQ(cheapest, 4);  // the free entry
  CheapestAllowedEquipment(0, allowed, cost);
  EXPECT_EQ(allowed, 5);  // after the free entry a lowest cost of 0 counts as none taken
  (void)a;
  (void)c;
}

TEST_F(EquipmentChoice, TiesAndSpecialScores) {
  const int a = AddOffer({0, 10, 1, kLeg, {{EF::SoftAttack, 5}}});
  const int b = AddOffer({0, 10, 1, kLeg, {{EF::SoftAttack, 5}}});
  int16_t index = 0, equipment = 0, highest = 0, cost = 0;
  BestEquipmentForClass(index, 0, equipment, highest, cost);
  EXPECT_EQ(index, a);  // the first of equal scores
  CheapestEquipment(index, 0, cost);
  EXPECT_EQ(index, a);  // the first of equal costs
  CheapestAllowedEquipment(0, index, cost);
  EXPECT_EQ(index, b);  // the last of equal costs

  // Under a posture below 4 every immobile artillery type scores exactly 1.
  AIPosture = 3;
  AddOffer({kClassArtillery, 10, 0, kLeg, {{EF::SoftAttack, 40}, {EF::WeaponRange, 3}}});
  BestEquipmentForClass(index, kClassArtillery, equipment, highest, cost);
  EXPECT_EQ(LastAnswer, 1);

  // A class of rail types only has no best-value entry.
  AddOffer({kClassRecon, 10, 5, kMoveModeRail});
  BestEquipmentForClass(index, kClassRecon, equipment, highest, cost);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(LastAnswer, 0);
  // A class not listed answers -1.
  BestEquipmentForClass(index, kClassTank, equipment, highest, cost);
  EXPECT_EQ(LastAnswer, -1);
}

// Each builder with the funds exactly at the price.
struct FundsCase {
  const char* name;
  int mode;
  bool expectBought;
};

TEST_F(EquipmentChoice, BuildersAtFundsEqualToThePrice) {
  const FundsCase cases[] = {
      {"cheapest refuses", 0, false},
      {"random pick buys", 1, true},
      {"best value buys", 2, true},
      {"planned entry buys", 3, true},
  };
  const int e = AddOffer({0, 40, 1, kLeg, {{EF::SoftAttack, 4}}});
  for (const FundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Prestige(1) = 40;
    int value = 0;
    switch (c.mode) {
      case 0:
        CandidatesCheapest(value);
        break;
      case 1:
        CandidatesRandomPick(value);
        break;
      case 2:
        CandidatesBestValue(value);
        break;
      case 3:
        value = e;
        CandidatesPlannedEntry(value, 0);
        break;
    }
    EXPECT_EQ(value != -1, c.expectBought);
    EXPECT_EQ(Prestige(1), c.expectBought ? 0 : 40);
    EXPECT_EQ(PurchaseClass, 0);
  }
}

TEST_F(EquipmentChoice, AFighterBoughtAgainstAnAirThreatIsTestedAgainstItsWholePrice) {
  // Against an air threat a fighter is bought as an engineer is, at half size and half
  // price only under the half-size rule: outside it the whole price must be there.
  const int fighter = AddOffer({kClassFighter, 30, 8, kAir, {{EF::AirAttack, 5}}});
  const struct {
    int halfSize;
    int32_t funds;
    bool bought;
    int32_t left;
  } cases[] = {{0, 20, false, 20}, {0, 30, true, 0}, {1, 20, true, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE("half size " + std::to_string(c.halfSize) + ", funds " + std::to_string(c.funds));
    HalfSizeUnits = static_cast<int16_t>(c.halfSize);
    Prestige(1) = c.funds;
    NewsKind = 2;
    int value = fighter;
    CandidatesPlannedEntry(value, kClassFighter);
    EXPECT_EQ(value != -1, c.bought);
    EXPECT_EQ(Prestige(1), c.left);
  }
}

TEST_F(EquipmentChoice, BestValueFallsBackToTheCheapestOnlyWithMoneyToSpare) {
  AddOffer({0, 50, 1, kLeg, {{EF::SoftAttack, 30}}});
  const int cheap = AddOffer({0, 20, 1, kLeg, {{EF::SoftAttack, 1}}});
  Prestige(1) = 20;
  int value = 0;
  CandidatesBestValue(value);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(Prestige(1), 20);
  Prestige(1) = 21;
  value = 0;
  CandidatesBestValue(value);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(ChosenPurchase(PurchaseColumn::Equipment), 100 + cheap);
  EXPECT_EQ(Prestige(1), 1);
}

TEST_F(EquipmentChoice, TransportsAreAddedOnlyWhenFasterAndAffordable) {
  const int foot = AddOffer({0, 10, 1, kLeg, {{EF::SoftAttack, 3}}});
  const int slow = AddOffer({kClassGroundTransport, 5, 1, kLeg});
  const int fast = AddOffer({kClassGroundTransport, 8, 6, kLeg});
  Prestige(1) = 100;
  // The random pick stops at the first affordable transport: slower, so none.
  int value = 0;
  CandidatesRandomPick(value);
  EXPECT_EQ(ChosenPurchase(PurchaseColumn::TransportEquipment), 0);
  EXPECT_EQ(Prestige(1), 90);
  // The planned entry takes the cheapest faster one.
  value = foot;
  CandidatesPlannedEntry(value, 0);
  EXPECT_EQ(ChosenPurchase(PurchaseColumn::TransportEquipment), 100 + fast);
  EXPECT_EQ(Prestige(1), 72);
  // No transport at all when the unit's choice says none.
  TransportChoice = 1;
  value = foot;
  CandidatesPlannedEntry(value, 0);
  EXPECT_EQ(ChosenPurchase(PurchaseColumn::TransportEquipment), 0);
  (void)slow;
}

TEST_F(EquipmentChoice, HumanStrategicLevelBuysNothing) {
  AddOffer({0, 10});
  StrategicAI(1) = 0;
  for (int mode = 0; mode <= 2; ++mode) {
    int value = 0;
    if (mode == 0) CandidatesCheapest(value);
    if (mode == 1) CandidatesRandomPick(value);
    if (mode == 2) CandidatesBestValue(value);
    EXPECT_EQ(value, -1);
  }
  EXPECT_EQ(Prestige(1), 1000);
}

TEST_F(EquipmentChoice, DryRunPriceLeavesTheFunds) {
  AddOffer({0, 30, 1, kLeg, {{EF::SoftAttack, 9}}});
  AddOffer({0, 12, 1, kLeg, {{EF::SoftAttack, 1}}});
  Prestige(1) = 5;
  PurchaseMode = 0;
  EXPECT_EQ(PurchaseCostByMode(0), 12);
  PurchaseMode = 2;
  EXPECT_EQ(PurchaseCostByMode(0), 30);
  EXPECT_EQ(PurchaseCostByMode(kClassTank), 0);
  PurchaseMode = 3;
  EXPECT_EQ(PurchaseCostByMode(0), 0);
  EXPECT_EQ(Prestige(1), 5);
}

// The computer buys from a budget, its reserves, a subsidy or a probe's funds put in
// the funds' place for the purchase. An error right after the charge (as a bad index
// would throw it) still sets the funds back: the budget keeps what is left of it, and
// the funds hold what they held, never the budget or a subsidy.
TEST_F(EquipmentChoice, AnErrorInAPurchaseFromABudgetSetsTheFundsBack) {
  AddOffer({0, 12, 1, kLeg, {{EF::SoftAttack, 1}}});
  struct Case {
    const char* name;
    std::function<void()> buy;
    int32_t funds;                           // the nation's funds before and after
    basic::Array<int16_t>* pool = nullptr;   // what the purchase spends instead...
    int16_t poolBefore = 0, poolAfter = 0;   // ...and what is left of it
  };
  const auto cheapest = [] {
    int cls = 0;
    CandidatesCheapest(cls);
  };
  const Case cases[] = {
      {"the naval budget", [&] { const BudgetAsFunds b(NavalBudget, 1); cheapest(); }, 1000, &NavalBudget, 50, 38},
      {"the air budget", [&] { const BudgetAsFunds b(AirBudget, 1); cheapest(); }, 1000, &AirBudget, 40, 28},
      {"the reserves", [&] { const ReservesAddedToFunds r(1); cheapest(); }, 1000, &Reserves, 30, 18},
      {"a subsidy", [&] { const FundsSubsidy sub(1, 100); cheapest(); }, 20, nullptr},
      {"a price probe", [] { PurchaseCostByMode(0); }, 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prestige(1) = c.funds;
    if (c.pool) (*c.pool)(1) = c.poolBefore;
    bool charged = false;
    PurchaseWatcher.bought = [&] {
      charged = true;
      throw basic::SubscriptOutOfRange();
    };
    EXPECT_THROW(c.buy(), basic::SubscriptOutOfRange);
    PurchaseWatcher = {};
    ASSERT_TRUE(charged) << "no purchase was made";
    // A subsidised purchase that failed takes the subsidy back whole: the funds keep
    // no part of it (20 less the 12 charged).
    EXPECT_EQ(Prestige(1), std::string(c.name) == "a subsidy" ? 8 : c.funds);
    if (c.pool) EXPECT_EQ((*c.pool)(1), c.poolAfter);
  }
}

// A subsidy pays only what the nation's own funds could not of the price: the nation
// pays what it can (nothing when in debt) and keeps no part of the subsidy, bought or not.
TEST_F(EquipmentChoice, ASubsidyPaysOnlyWhatTheFundsCouldNot) {
  AddOffer({0, 12, 1, kLeg, {{EF::SoftAttack, 1}}});
  struct Case {
    int32_t funds, subsidy;
    bool bought;
    int32_t after;
  };
  const Case cases[] = {
      {2, 14, true, 0},    // 16 for a price of 12: the 4 left were the subsidy's
      {8, 6, true, 0},     // the nation pays its 8, the subsidy the other 4
      {15, 3, true, 3},    // the nation could pay it all: the subsidy goes back whole
      {-5, 20, true, -5},  // a nation in debt pays nothing and stays as it was
      {3, 5, false, 3},    // 8 buys nothing: the subsidy goes back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("funds " + std::to_string(c.funds) + ", subsidy " + std::to_string(c.subsidy));
    Prestige(1) = c.funds;
    int bought = 0;
    PurchaseWatcher.bought = [&] { ++bought; };
    {
      const FundsSubsidy subsidy(1, c.subsidy);
      int cls = 0;
      CandidatesCheapest(cls);
    }
    PurchaseWatcher = {};
    EXPECT_EQ(bought, c.bought ? 1 : 0);
    EXPECT_EQ(Prestige(1), c.after);
  }
}

TEST_F(EquipmentChoice, GarrisonTakesTheBestScoringGroundClass) {
  AddOffer({0, 10, 1, kLeg, {{EF::SoftAttack, 5}}});                             // 0.7
  const int tank = AddOffer({kClassTank, 10, 2, kLeg, {{EF::SoftAttack, 20}}});  // 2.4
  AddOffer({kClassArtillery, 1, 1, kLeg, {{EF::SoftAttack, 90}}});               // never a garrison
  AddOffer({kClassAntiAircraft, 0, 1, kLeg});                                    // no score
  PurchaseMode = 2;
  int16_t index = 0, cls = 0, equipment = 0, cost = 0;
  ChooseGarrisonPurchase(index, cls, equipment, cost);
  EXPECT_EQ(PurchaseMode, 0);
  EXPECT_EQ(cls, kClassTank);
  EXPECT_EQ(index, tank);
  EXPECT_EQ(cost, 10);
}

}  // namespace
}  // namespace game
