// The purchase window: its opening (refunds, budgets, slots, research date, nation
// list), the unit sizes with their verdicts, PURCHASE of each size and class, and the
// fuel, ammunition and research purchases.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/commands/orders.h"
#include "game/commands/question_codes.h"
#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/move_decisions.h"
#include "game/screens/purchase_window.h"
#include "game/screens/tests/screens_fixture.h"
#include "game/world/transports.h"

namespace game {
namespace {

// The answer the question window's script gives in the test that runs.
std::function<void(Form13&)> s_answer;

class PurchaseWindowTest : public testing::ScreensWorld {
 protected:
  void TearDown() override {
    if (PurchaseWindow().IsLoaded()) PurchaseWindow().Unload();
    ScreensWorld::TearDown();
  }
  Form5& Open() {
    Form5& w = PurchaseWindow();
    if (w.IsLoaded()) w.Unload();
    w.Show();  // modeless, so that the test can click in it
    return w;
  }
  // Chooses a class and the unit cell showing an equipment type.
  void Choose(Form5& w, int unitClass, int type) {
    session_.Select(w.List1, unitClass);
    for (int c = 0; c <= 5; ++c) {
      const int row = PurchaseFirstRow + c;
      if (row <= ClassEntryNames.UBound() && ClassEntries(PurchaseColumn::Equipment, row) != 0 &&
          EquipAvail(PurchaseColumn::Equipment, ClassEntries(PurchaseColumn::Equipment, row)) == type) {
        session_.Click(w.Label18(c));
        return;
      }
    }
    FAIL() << "type " << type << " not on the page";
  }
  void ChooseTransport(Form5& w, int type) {
    for (int c = 0; c <= 3; ++c) {
      const int row = TransportFirstRow + c;
      if (row <= w.TransportEntryNames.UBound() &&
          EquipAvail(PurchaseColumn::Equipment, w.TransportEntries(PurchaseColumn::Equipment, row)) == type) {
        session_.Click(w.Label19(c));
        return;
      }
    }
    FAIL() << "transport " << type << " not on the page";
  }
};

TEST_F(PurchaseWindowTest, OpeningRefundsAnUnplacedUnitAtMostWhatItCost) {
  struct Case {
    const char* what;
    int strength, maxStrength, refund;
  };
  // A type of 120 with a transport of 30: full, half and a tenth paid.
  const Case cases[] = {{"10 Point Unit", 10, 10, 150}, {"5 Point Unit", 5, 5, 75}, {"1 Point Unit", 1, 10, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prestige(2) = 300;
    NewUnit(UnitField::Nation) = 2;
    NewUnit(UnitField::Cost) = 120;
    NewTransport(UnitField::Cost) = 30;
    NewUnit(UnitField::Strength) = static_cast<int16_t>(c.strength);
    NewUnit(UnitField::MaxStrength) = static_cast<int16_t>(c.maxStrength);
    PurchasePricePaid = c.refund;  // what the purchase charged
    StartWaitingCommand(WaitingKind::Purchase, 0);
    Open();
    EXPECT_EQ(NewUnitPending, 0);
    EXPECT_EQ(Prestige(2), 300 + c.refund);
    EXPECT_EQ(NewTransport(UnitField::Cost), 0);
  }
}

TEST_F(PurchaseWindowTest, OpeningShowsFundsBudgetsSlotsAndTheResearchDate) {
  PrestigeProduction = 1;
  Prestige(1) = 100;
  AirBudget(1) = 30;
  NavalBudget(1) = 20;
  Reserves(1) = 10;
  AirBudget(2) = 5;
  Form5& w = Open();
  EXPECT_EQ(Prestige(1), 160);
  EXPECT_EQ(AirBudget(1) + NavalBudget(1) + Reserves(1), 0);
  EXPECT_EQ(AirBudget(2), 5);
  EXPECT_EQ(w.Label22.Caption(), "160");
  EXPECT_EQ(w.Label8.Caption(), "Your Production");
  EXPECT_EQ(w.Label26.Caption(), "Alpha");
  EXPECT_EQ(w.List2.ListCount(), 2);  // the two nations of side 1
  EXPECT_EQ(ActiveNationList(2), 2);
  EXPECT_EQ(w.List1.ListCount(), 19);
  EXPECT_EQ(w.Label29.Caption(), "0 invested in Infantry");

  // Research purchases move the offered date: 10 purchases of 7 days from December 1942.
  struct DateCase {
    int purchases, month, year;
    const char* line;
  };
  const DateCase dates[] = {{3, 11, 1942, "R/D Date: November 1942"}, {5, 11, 1942, "R/D Date: December 1942"},
                            {10, 12, 1942, "R/D Date: February 1943"}};
  for (const DateCase& d : dates) {
    ResearchPurchases(1) = static_cast<int16_t>(d.purchases);
    GameMonth = static_cast<uint8_t>(d.month);
    GameYear = static_cast<int16_t>(d.year);
    EXPECT_EQ(Open().Label27.Caption(), d.line);
  }

  // Converted scenarios count the unit slots; all full: no purchase this opening.
  ScenarioType = 0;
  MaxCoreUnits(1) = 1;
  MaxAuxUnits(1) = 1;
  const int core = testing::AddUnit(1, kClassTank, 1, 1);
  UnitData(core, UnitField::Core) = 1;
  testing::AddUnit(1, kClassInfantry, 2, 2);
  Form5& full = Open();
  EXPECT_EQ(full.Label6.Caption(), "Core 1/1");
  EXPECT_EQ(full.Label7.Caption(), "Aux 1/1");
  EXPECT_EQ(full.Label10.Caption(), "No Unit slots available");
  EXPECT_FALSE(full.Label10.Enabled());
  MaxCoreUnits(1) = 2;
  EXPECT_TRUE(Open().Label10.Enabled());
}

TEST_F(PurchaseWindowTest, ANationOfAnotherSideGivesWayToTheFirstOfTheSide) {
  CurNation = 3;
  Form5& w = Open();
  EXPECT_EQ(CurNation, 1);
  EXPECT_EQ(w.Label26.Caption(), "Alpha");
  // A side with no nation buys nothing for nation 0.
  CurSide = 2;
  NationSide(3) = 1;
  CurNation = 0;
  Form5& none = Open();
  EXPECT_EQ(CurNation, 0);
  EXPECT_FALSE(none.Label10.Enabled());
  EXPECT_FALSE(none.Label25.Enabled());
}

TEST_F(PurchaseWindowTest, ChangingNationMovesTheSidesFundsWithoutLosingAny) {
  struct Case {
    int rule;
    int32_t alpha, beta;
  };
  // Under the prestige rule the side's funds go with the nation chosen and add to what
  // it held; under the other rules each nation keeps its own.
  for (const Case& c : {Case{0, 0, 800}, Case{1, 500, 300}}) {
    SCOPED_TRACE(c.rule);
    PrestigeProduction = static_cast<int16_t>(c.rule);
    Prestige(1) = 500;
    Prestige(2) = 300;
    CurNation = 1;
    Form5& w = Open();
    const int32_t shown1 = Prestige(1);
    session_.Select(w.List2, 1);
    EXPECT_EQ(CurNation, 2);
    EXPECT_EQ(Prestige(1), c.rule == 1 ? shown1 : c.alpha);
    EXPECT_EQ(Prestige(2), c.beta);
    EXPECT_EQ(w.Label26.Caption(), "Beta");
    EXPECT_EQ(w.Label22.Caption(), std::to_string(c.beta));
  }
}

TEST_F(PurchaseWindowTest, SizesShowTheirShareAndTheVerdict) {
  Form5& w = Open();
  Choose(w, kClassInfantry, testing::kRifles);
  EXPECT_EQ(w.Label21.Caption(), " 48");
  // A total of 55 against funds of 27.
  ChosenPurchase(EquipmentField::Cost) = 55;
  w.Label22.SetCaption("27");
  struct Case {
    int size;
    const char* total;
    const char* verdict;
  };
  for (const Case& c : {Case{1, "27", "APPROVED"}, Case{2, "5", "APPROVED"}, Case{0, "55", "DENIED"}}) {
    w.Label28_Click(c.size);
    EXPECT_EQ(w.Label21.Caption(), c.total);
    EXPECT_EQ(w.Label4.Caption(), c.verdict);
    EXPECT_EQ(w.Label10.ForeColor(), std::string(c.verdict) == "DENIED" ? kScreenDarkGrey : kScreenYellow);
    EXPECT_TRUE(PurchaseSizeLabelBold(c.size));
  }
}

TEST_F(PurchaseWindowTest, EachSizeAndClassPaysItsPrice) {
  struct Case {
    const char* what;
    int unitClass, type, transport, size, turn;
    int paid, strength, maxStrength;
  };
  const Case cases[] = {
      {"infantry, 10 points", kClassInfantry, testing::kRifles, 0, 0, 1, 48, 10, 10},
      {"infantry, 1 point", kClassInfantry, testing::kRifles, 0, 2, 1, 4, 1, 10},
      {"tank with truck, 5 points", kClassTank, testing::kPanzer, testing::kTruck, 1, 1, 75, 5, 5},
      {"tank with truck, 10 points", kClassTank, testing::kPanzer, testing::kTruck, 0, 1, 150, 10, 10},
      {"fortification on turn 1", kClassFortification, testing::kBunker, 0, 0, 1, 80, 10, 10},
      {"fortification on turn 3", kClassFortification, testing::kBunker, 0, 0, 3, 8, 1, 10},
      // After turn 1 a fortification starts at one point whatever size is chosen, and
      // that point costs a tenth: the size does not divide the price again.
      {"fortification on turn 3, 5 points", kClassFortification, testing::kBunker, 0, 1, 3, 8, 1, 5},
      {"fortification on turn 3, 1 point", kClassFortification, testing::kBunker, 0, 2, 3, 8, 1, 10},
      {"submarine after turn 1", kClassSubmarine, testing::kSub, 0, -1, 2, 20, 1, 10},
      {"supply, 1 point", kClassSupply, testing::kDepot, 0, 2, 1, 4, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TurnNumber = static_cast<int16_t>(c.turn);
    Prestige(1) = 1000;
    ForgetWaitingCommands();
    Form5& w = Open();
    Choose(w, c.unitClass, c.type);
    if (c.transport > 0) ChooseTransport(w, c.transport);
    if (c.size >= 0) session_.Click(w.Label28(c.size));
    session_.Click(w.Label10);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Prestige(1), 1000 - c.paid);
    EXPECT_EQ(NewUnitPending, -1);
    EXPECT_EQ(NewUnit(UnitField::Equipment), c.type);
    EXPECT_EQ(NewUnit(UnitField::Nation), 1);
    EXPECT_EQ(NewUnit(UnitField::OrganicTransport), c.transport);
    EXPECT_EQ(NewUnit(UnitField::Strength), c.strength);
    EXPECT_EQ(NewUnit(UnitField::MaxStrength), c.maxStrength);
    // Reopening drops the unplaced unit and gives back what it cost, never more.
    Open();
    EXPECT_EQ(Prestige(1), 1000);
  }
}

// Whatever the purchase rule and whenever the unit is given back (disbanded by its
// owner or by the computer, under either refund option, after giving up its organic
// transport, or dropped while it waits for its placement), the funds it gives back
// never exceed what its purchase took from them. Prices 15 to 19 at a tenth and odd
// prices at half are where rounding the value to the nearest point would pay more.
TEST_F(PurchaseWindowTest, NoRefundGivesBackMoreThanThePurchaseTook) {
  struct Case {
    const char* what;
    bool computer;
    int unitClass, type, transport, size, turn, cost, transportCost;
    bool fullValue;  // a ten-point unit: the full-value refund gives back all it cost
  };
  const Case cases[] = {
      {"infantry, 10 points", false, kClassInfantry, testing::kRifles, 0, 0, 1, 17, 0, true},
      {"infantry, 5 points", false, kClassInfantry, testing::kRifles, 0, 1, 1, 19, 0, false},
      {"infantry, 1 point", false, kClassInfantry, testing::kRifles, 0, 2, 1, 15, 0, false},
      {"infantry, 1 point, dearer", false, kClassInfantry, testing::kRifles, 0, 2, 1, 18, 0, false},
      {"infantry with half-tracks, 1 point", false, kClassInfantry, testing::kRifles, testing::kTruck, 2, 1, 8, 12, false},
      {"infantry with half-tracks, 5 points", false, kClassInfantry, testing::kRifles, testing::kTruck, 1, 1, 7, 12, false},
      {"infantry with half-tracks, 10 points", false, kClassInfantry, testing::kRifles, testing::kTruck, 0, 1, 7, 12, true},
      {"tank with truck, 1 point", false, kClassTank, testing::kPanzer, testing::kTruck, 2, 1, 120, 30, false},
      {"fortification after turn 1, 10 points", false, kClassFortification, testing::kBunker, 0, 0, 3, 80, 0, false},
      {"fortification after turn 1, 5 points", false, kClassFortification, testing::kBunker, 0, 1, 3, 80, 0, false},
      {"fortification after turn 1, 1 point", false, kClassFortification, testing::kBunker, 0, 2, 3, 80, 0, false},
      {"submarine after turn 1", false, kClassSubmarine, testing::kSub, 0, -1, 2, 195, 0, false},
      {"supply, 1 point", false, kClassSupply, testing::kDepot, 0, 2, 1, 16, 0, false},
      {"the computer's half-size tank", true, kClassTank, testing::kPanzer, 0, -1, 1, 119, 0, false},
      {"the computer's half-size fortification after turn 1", true, kClassFortification, testing::kBunker, 0, -1, 3, 95, 0, false},
      {"the computer's submarine after turn 1", true, kClassSubmarine, testing::kSub, 0, -1, 2, 195, 0, false},
      {"the computer's supply unit", true, kClassSupply, testing::kDepot, 0, -1, 1, 17, 0, false},
  };
  enum Path { kPersonFull, kPersonHalf, kComputerFull, kComputerHalf, kPending };
  NationRefund.Redim(basic::Dim(0, 3), basic::Dim(0, 1));
  FuelReserve.Redim(basic::Dim(0, 3));
  s_answer = [this](Form13& f) {
    session_.MouseDown(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
    session_.MouseUp(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
  };
  session_.OnModal<Form13>([](Form13& f) { s_answer(f); });
  for (const Case& c : cases) {
    for (const Path path : {kPersonFull, kPersonHalf, kComputerFull, kComputerHalf, kPending}) {
      if (path == kPending && c.computer) continue;
      SCOPED_TRACE(std::string(c.what) + ", path " + std::to_string(path));
      TurnNumber = static_cast<int16_t>(c.turn);
      HalfSizeUnits = c.computer ? 1 : 0;
      NavalAirRules = c.computer ? 1 : 0;
      PurchaseMode = 0;
      NationRefund(1, 1) = 0;
      Prestige(1) = 1000;
      NewUnitPending = 0;
      if (c.computer) {
        AITurnRunning = -1;
        for (int e = 1; e <= EquipAvailCount; ++e)
          if (EquipAvail(PurchaseColumn::Equipment, e) == c.type) SelectPurchaseType(e);
        ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
        ChosenPurchase(EquipmentField::Cost) = static_cast<int16_t>(c.cost);
        ASSERT_TRUE(BuyChosenUnit());
        AITurnRunning = 0;
      } else {
        Form5& w = Open();
        Choose(w, c.unitClass, c.type);
        if (c.transport > 0) ChooseTransport(w, c.transport);
        ChosenPurchase(EquipmentField::Cost) = static_cast<int16_t>(c.cost);
        if (c.transport > 0) ChosenTransport(EquipmentField::Cost) = static_cast<int16_t>(c.transportCost);
        if (c.size >= 0) session_.Click(w.Label28(c.size));
        session_.Click(w.Label10);
        ASSERT_EQ(NewUnitPending, -1);
      }
      const int32_t paid = 1000 - Prestige(1);
      ASSERT_GT(paid, 0);
      if (path == kPending) {
        Open();  // the opening drops the unit that waits and gives back its price
        EXPECT_EQ(Prestige(1), 1000);
        continue;
      }
      PutNewUnitDown(2, 2);
      NewUnitPending = 0;
      const int u = CurUnit;
      ASSERT_EQ(UnitData(u, UnitField::Equipment), c.type);
      UnitData(u, UnitField::SupplyState) = 1;
      // A turn later: nothing of the purchase turn is kept for the refund.
      TurnNumber = static_cast<int16_t>(TurnNumber + 1);
      const int32_t before = Prestige(1);
      if (c.transport > 0) ClearPassengerSlots(u);
      const int32_t transportBack = Prestige(1) - before;
      DisbandOption = path == kPersonFull || path == kComputerFull ? 1 : 2;
      if (path == kPersonFull || path == kPersonHalf) {
        CurUnit = static_cast<int16_t>(u);
        DialogMode = kQuestionDisband;
        ShowQuestionWindow();
        DialogMode = 0;
      } else {
        int16_t gone = static_cast<int16_t>(u);
        AIDisbandUnit(gone);
      }
      EXPECT_LT(UnitData(u, UnitField::Strength), 1);
      const int32_t back = Prestige(1) - 1000 + paid + NationRefund(1, 1);
      EXPECT_LE(transportBack, paid);
      EXPECT_LE(back, paid);
      if (c.fullValue && DisbandOption == 1) EXPECT_EQ(back, paid);
    }
  }
  session_.OnModal<Form13>([](Form13& f) { f.Unload(); });
  DisbandOption = 2;
  HalfSizeUnits = 0;
  NavalAirRules = 0;
}

// A transport of the side's pool is bought whole, whatever size is chosen: a transport
// made from it carries its passenger's strength, and disbanding it gives back no more
// than the pool's purchase took.
TEST_F(PurchaseWindowTest, APoolTransportIsBoughtWholeAndGivesBackNoMore) {
  NationRefund.Redim(basic::Dim(0, 3), basic::Dim(0, 1));
  FuelReserve.Redim(basic::Dim(0, 3));
  for (const int size : {0, 1, 2}) {
    SCOPED_TRACE(size);
    Prestige(1) = 1000;
    Form5& w = Open();
    Choose(w, kClassAirTransport, testing::kDakota);
    session_.Click(w.Label28(size));
    EXPECT_EQ(w.Label21.Caption(), "60");  // the total shown is the price charged
    session_.Click(w.Label10);
    EXPECT_EQ(Prestige(1), 940);
  }
  ASSERT_EQ(AirTransportAvailable(1), 3);
  for (const int strength : {10, 12}) {
    SCOPED_TRACE(strength);
    const int inf = AddEquippedUnit(testing::kRifles);
    // A veteran of two stars holds 12: its maximum follows its experience.
    UnitData(inf, UnitField::Experience) = static_cast<int16_t>((strength - 10) * 100);
    UnitData(inf, UnitField::MaxStrength) = static_cast<int16_t>(strength);
    UnitData(inf, UnitField::Strength) = static_cast<int16_t>(strength);
    UnitData(inf, UnitField::SupplyState) = 1;
    // Aboard a transport of the pool as a file holds it: the boarding's own tests of the
    // hex are not what this case is about.
    AITurnRunning = -1;
    RestoreAirPassenger(inf);
    AITurnRunning = 0;
    const int t = UnitData(inf, UnitField::CarriedBy);
    ASSERT_TRUE(IsUnit(t));
    ASSERT_EQ(UnitData(t, UnitField::Class), kClassAirTransport);
    ASSERT_EQ(UnitData(t, UnitField::Strength), strength);
    DisbandOption = 1;
    const int32_t before = Prestige(1);
    int16_t gone = static_cast<int16_t>(t);
    AIDisbandUnit(gone);
    EXPECT_EQ(Prestige(1) - before, 60);
  }
  DisbandOption = 2;
}

// A transport chosen for one type and then another type chosen, or a transport chosen
// and dropped again: the purchase charges only what it builds.
TEST_F(PurchaseWindowTest, ATransportNotChosenIsNotCharged) {
  Form5& w = Open();
  Choose(w, kClassInfantry, testing::kRifles);
  ChooseTransport(w, testing::kTruck);
  Choose(w, kClassInfantry, testing::kRifles43);
  EXPECT_EQ(w.Label21.Caption(), " 60");
  session_.Click(w.Label10);
  EXPECT_EQ(NewUnit(UnitField::OrganicTransport), 0);
  EXPECT_EQ(Prestige(1), 940);

  Form5& again = Open();
  EXPECT_EQ(Prestige(1), 1000);  // the unit that waited is refunded whole
  Choose(again, kClassInfantry, testing::kRifles);
  ChooseTransport(again, testing::kTruck);
  ChooseTransport(again, testing::kTruck);  // the second click drops it
  session_.Click(again.Label10);
  EXPECT_EQ(NewUnit(UnitField::OrganicTransport), 0);
  EXPECT_EQ(Prestige(1), 952);
}

TEST_F(PurchaseWindowTest, TransportsIntoThePoolAndRailCapacityPlaceNothing) {
  Form5& w = Open();
  Choose(w, kClassAirTransport, testing::kDakota);
  session_.Click(w.Label10);
  EXPECT_EQ(AirTransportAvailable(1), 1);
  EXPECT_EQ(SideAirTransport(1, TransportField::Equipment), testing::kDakota);
  EXPECT_EQ(NewUnitPending, 0);
  EXPECT_EQ(Prestige(1), 940);
  Open();
  EXPECT_EQ(Prestige(1), 940);  // nothing to refund

  Form5& rail = Open();
  Choose(rail, kClassGroundTransport, testing::kRailCars);
  session_.Click(rail.Label10);
  EXPECT_EQ(RailPoints(1), 1);
  EXPECT_EQ(NewUnitPending, 0);
  EXPECT_EQ(Prestige(1), 920);

  RailMovementRule = 1;
  Form5& unit = Open();
  Choose(unit, kClassGroundTransport, testing::kRailCars);
  session_.Click(unit.Label10);
  EXPECT_EQ(RailPoints(1), 1);
  EXPECT_EQ(NewUnitPending, -1);
}

TEST_F(PurchaseWindowTest, PurchaseWithNothingChosenOrTooLittleBuysNothing) {
  Form5& w = Open();
  session_.Click(w.Label10);
  EXPECT_TRUE(w.IsLoaded());  // nothing chosen: the window waits for a choice
  EXPECT_EQ(NewUnitPending, 0);
  EXPECT_EQ(Prestige(1), 1000);
  // A type chosen and then another class or nation: the type is no longer chosen.
  Choose(w, kClassInfantry, testing::kRifles);
  session_.Select(w.List1, kClassTank);
  session_.Click(w.Label10);
  Choose(w, kClassInfantry, testing::kRifles);
  session_.Select(w.List2, 1);
  session_.Click(w.Label10);
  EXPECT_TRUE(w.IsLoaded());
  EXPECT_EQ(NewUnitPending, 0);
  EXPECT_EQ(Prestige(1) + Prestige(2), 1300);

  CurNation = 1;
  Prestige(1) = 40;
  Form5& poor = Open();
  Choose(poor, kClassInfantry, testing::kRifles);
  EXPECT_EQ(poor.Label4.Caption(), "DENIED");
  session_.Click(poor.Label10);
  EXPECT_FALSE(poor.IsLoaded());
  EXPECT_EQ(Prestige(1), 40);
  EXPECT_EQ(NewUnitPending, 0);
}

TEST_F(PurchaseWindowTest, FuelAmmunitionAndResearchSpendTheFunds) {
  struct Case {
    int rule;
    int32_t funds;
    int fuel, ammo;  // reserve gained
    int32_t left;
  };
  const Case cases[] = {{1, 50, 50, 0, 0}, {1, 49, 0, 25, 24}, {1, 24, 0, 0, 24}, {0, 75, 50, 25, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.funds);
    PrestigeProduction = static_cast<int16_t>(c.rule);
    FuelReserve.Redim(basic::Dim(0, 3));
    AmmoReserve.Redim(basic::Dim(0, 3));
    Prestige(1) = c.funds;
    Form5& w = Open();
    session_.Click(w.Label23);
    session_.Click(w.Label24);
    const int r = c.rule == 0 ? CurSide : CurNation;
    EXPECT_EQ(FuelReserve(r), c.fuel);
    EXPECT_EQ(AmmoReserve(r), c.ammo);
    EXPECT_EQ(Prestige(1), c.left);
    EXPECT_EQ(w.Label22.Caption(), std::to_string(c.left));
  }

  PrestigeProduction = 1;
  Prestige(1) = 250;
  Form5& w = Open();
  session_.Select(w.List1, kClassTank);
  EXPECT_EQ(w.Label25.ForeColor(), kScreenYellow);
  session_.Click(w.Label25);
  session_.Click(w.Label25);
  EXPECT_EQ(ResearchLevel(1, kClassTank, 0), 2);
  EXPECT_EQ(ResearchPurchases(1), 2);
  EXPECT_FLOAT_EQ(ResearchSpending(1), 2.0f);
  EXPECT_EQ(Prestige(1), 50);
  EXPECT_EQ(w.Label29.Caption(), "2 invested in Tank tech.");
  EXPECT_EQ(w.Label25.ForeColor(), kScreenGreyText);
  session_.Click(w.Label25);
  EXPECT_EQ(ResearchLevel(1, kClassTank, 0), 2);
  EXPECT_EQ(Prestige(1), 50);
}

TEST_F(PurchaseWindowTest, FactoryStockPaysForSuppliesToo) {
  PrestigeProduction = 2;
  TurnNumber = 3;
  const int factory = testing::AddUnit(1, kClassFactory, 2, 2);
  UnitData(factory, UnitField::Cost) = 200;
  PurchasedUnit = static_cast<int16_t>(factory);
  Prestige(1) = 200;
  Form5& w = Open();
  session_.Click(w.Label23);
  EXPECT_EQ(UnitData(factory, UnitField::Cost), 150);
}

TEST_F(PurchaseWindowTest, UnitAndTransportPages) {
  Form5& w = Open();
  Choose(w, kClassInfantry, testing::kRifles);
  EXPECT_EQ(w.TransportPageLoaded, 1);
  EXPECT_EQ(w.Label16(1).Caption(), "Air/Nav");
  EXPECT_EQ(w.Label16(0).Caption(), "Const/Combat Eng/Bridging Eng");
  EXPECT_EQ(w.Label16(2).Caption(), "January 1939 -  1945 RF .9");
  EXPECT_EQ(w.Label3(0).Caption(), RecordName(testing::kRifles) + "( 1)");
  // Seven ground transports: pages of four, then back to the first.
  const int transports = ClassPermission(1, kClassGroundTransport);
  ASSERT_EQ(transports, 7);
  EXPECT_TRUE(w.Label15(3).Visible());
  session_.Click(w.Label13);
  EXPECT_EQ(TransportFirstRow, 5);
  EXPECT_FALSE(w.Label15(3).Visible());
  session_.Click(w.Label13);
  EXPECT_EQ(TransportFirstRow, 1);
  // A transport chosen and chosen again is dropped; a type without passengers has none.
  ChooseTransport(w, testing::kTruck);
  EXPECT_EQ(ChosenPurchase(PurchaseColumn::TransportEquipment), testing::kTruck);
  EXPECT_EQ(w.Label21.Caption(), " 78");
  ChooseTransport(w, testing::kTruck);
  EXPECT_EQ(ChosenPurchase(PurchaseColumn::TransportEquipment), 0);
  EXPECT_EQ(w.Label21.Caption(), " 48");
  Choose(w, kClassFortification, testing::kBunker);
  EXPECT_EQ(w.TransportPageLoaded, 0);
  session_.Click(w.Label19(0));
  EXPECT_EQ(ChosenPurchase(PurchaseColumn::TransportEquipment), 0);
  // An empty cell chooses nothing.
  session_.Click(w.Label18(5));
  EXPECT_EQ(ChosenPurchase(PurchaseColumn::Equipment), testing::kBunker);
  EXPECT_FALSE(w.Label12.Visible());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PurchaseWindowTest, HoverMarksOnlyTheActionsThatCanBeBought) {
  Prestige(1) = 60;
  Form5& w = Open();
  session_.MoveMouse(w.Label23);  // fuel: yellow, bold under the mouse
  EXPECT_TRUE(w.Label23.FontBold());
  session_.MoveMouse(w.Label25);  // research: grey, stays regular
  EXPECT_FALSE(w.Label25.FontBold());
  session_.MoveMouse(w.Label10);
  EXPECT_TRUE(w.Label10.FontBold());
  session_.MoveMouse(w, 700, 60);
  EXPECT_FALSE(w.Label10.FontBold());
  EXPECT_FALSE(w.Label23.FontBold());
  session_.Click(w.Label11);
  EXPECT_FALSE(w.IsLoaded());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PurchaseWindowTest, ReleaseLineAgesThePriceFactor) {
  struct Case {
    int year, month;
    const char* factor;
  };
  // The fixture's types are released in January 1939.
  for (const Case& c : {Case{1939, 1, " 1.9"}, Case{1939, 2, " 1.8"}, Case{1939, 9, " 1.1"}, Case{1939, 10, " 1"},
                        Case{1939, 11, " .9"}}) {
    SCOPED_TRACE(c.factor);
    GameYear = static_cast<int16_t>(c.year);
    GameMonth = static_cast<uint8_t>(c.month);
    Form5& w = Open();
    Choose(w, kClassInfantry, testing::kRifles);
    EXPECT_EQ(w.Label16(2).Caption(), std::string("January 1939 -  1945 RF") + c.factor);
  }
}

}  // namespace
}  // namespace game
