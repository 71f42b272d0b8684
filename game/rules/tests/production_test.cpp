// Production under the three systems over several turns, the computer budgets, and
// research rolls.

#include <cmath>

#include "game/rules/tests/rules_fixture.h"
#include "game/world/terrain_codes.h"

namespace game {
namespace {

using namespace testing;

const std::vector<std::string> kField = {"..........", "..........", "..........", "..........", ".........."};

void ProductionGame() {
  RulesMap(kField);
  for (int n = 1; n <= NationCount; ++n) {
    NationName(n) = "Nation" + std::to_string(n);
    Prestige(n) = 0;
  }
}

TEST(Production, ObjectivesHeldLongEnoughProduceByRateHomeAndDamage) {
  platform::headless::Session s;
  ProductionGame();
  ProductionRate(1) = 0.5f;
  AddObjective(1, 1, 1, 2, kTerrainCity);             // own home, rate 0.5: 1.0
  AddObjective(2, 1, 1, 2, kTerrainPort);             // damage 100: 0.5
  AddObjective(3, 1, 1, 2, kTerrainCity, 3);          // another nation's home: half of 2
  AddObjective(4, 1, 1, 2, kTerrainCity, 0, 2);       // held two turns: nothing
  AddObjective(5, 1, 1, 2, kTerrainCity);             // damage 250: nothing, not less
  AddObjective(6, 1, 1, 3, kTerrainClear);            // oil: fuel only
  AddObjective(7, 1, 1, 2, kTerrainAirfield);         // airfields do not produce
  int32_t prestige[4] = {};
  for (int turn = 1; turn <= 3; ++turn) {
    // The same damage each turn (every phase repairs some).
    WriteBombDamage(2, 1, 100);
    WriteBombDamage(5, 1, 250);
    TurnNumber = static_cast<int16_t>(turn);
    ProductionPhase();
    prestige[turn] = Prestige(1);
  }
  // 2.5 a turn, rounded half to even.
  EXPECT_EQ(NationProduction(1), 2);
  EXPECT_EQ(prestige[1], 2);
  EXPECT_EQ(prestige[3], 3 * 2);
  EXPECT_EQ(FuelReserve(1), 3 * 151);  // 150 from the oil and round(1.25) a turn
  EXPECT_EQ(Prestige(2), 0);
}

TEST(Production, TurnZeroMultiplierAiBonusAggrievedRefundsAndSupplyUnitRule) {
  platform::headless::Session s;
  ProductionGame();
  AddObjective(1, 1, 1, 2, kTerrainCity);
  AddObjective(1, 3, 3, 2, kTerrainCity);
  AddObjective(3, 3, 2, 2, kTerrainCity);
  NationAI(3) = 1;
  NationAggrieved(2) = 1;
  AiSetting = 2.0f;
  DisbandOption = 2;
  NationRefund(1, 0) = 7;
  NationRefund(1, 1) = 11;
  Prestige(1) = 100;
  ProductionRate(0) = 1.5f;
  TurnNumber = 0;
  ProductionPhase();
  EXPECT_EQ(Prestige(1), 153 + 7);  // (100 + 2) x 1.5, then the refund due now
  EXPECT_EQ(NationRefund(1, 0), 11);
  EXPECT_EQ(NationRefund(1, 1), 0);
  EXPECT_EQ(Prestige(2), 6);  // aggrieved: doubled, then x 1.5
  EXPECT_EQ(Prestige(3), 6);  // computer: x 2, then x 1.5
  EXPECT_FLOAT_EQ(ProductionRate(0), 1.0f);
  ASSERT_FALSE(s.MessageTexts().empty() && MessageWindowHistory().empty());

  SupplyRule = 4;
  TurnNumber = 1;
  ProductionPhase();
  EXPECT_EQ(FuelReserve(1), 0);
  EXPECT_EQ(AmmoReserve(1), 0);
  EXPECT_EQ(Prestige(1), 160 + 2 + 11);
}

TEST(Production, PrestigePoolsPayEveryIntervalAndTheAverageHolds) {
  platform::headless::Session s;
  ProductionGame();
  PrestigeProduction = 0;
  PrestigePool(1) = 90;
  PrestigeInterval(1) = 3;
  PrestigePool(2) = 40;
  PrestigeInterval(2) = 0;  // never paid, and no division by zero
  SideObjectiveCount(1) = 4;
  AddObjective(1, 1, 1, 1, kTerrainCity);
  AddObjective(2, 1, 1, 1, kTerrainCity);
  std::vector<int32_t> paid;
  for (int turn = 1; turn <= 7; ++turn) {
    TurnNumber = static_cast<int16_t>(turn);
    const int32_t before = SidePrestige(1);
    ProductionPhase();
    paid.push_back(SidePrestige(1) - before);
    EXPECT_EQ(SidePrestige(2), 0);
  }
  EXPECT_EQ(paid, (std::vector<int32_t>{0, 0, 45, 0, 0, 45, 0}));  // 90 x 2/4 objectives
  EXPECT_EQ(NationProduction(1), 15);
  EXPECT_EQ(AmmoReserve(1), 2 * (45 / 4));
  EXPECT_GT(AvgProduction, 0) << "the running average does not decay to nothing";
}

TEST(Production, FactoriesOfEverySideCollectTheirRoadNetAndOpenWhereNoneServes) {
  platform::headless::Session s;
  const auto root = RulesMap(kField);
  Record none{"", {}};
  Record factory{"Works", {{EquipmentField::Class, kClassFactory}, {EquipmentField::MoveMode, 3}, {EquipmentField::FirstYear, 1900}, {EquipmentField::LastYear, 2000}}};
  WriteEquipment(root, {none, factory});
  DataSetFolder = "default";
  PrestigeProduction = 2;
  GenericEqp2 = 1;
  OwnAll(0);
  // Side 1: a factory at one end of a road through two of its cities.
  Road({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
  AddObjective(2, 1, 1, 2, kTerrainCity);
  AddObjective(4, 1, 1, 1, kTerrainCity);
  for (int c = 1; c <= 4; ++c) HexOwner(c, 1, 0) = 1;
  const int works = AddMover(1, 1, 1, kLeg, 0);
  UnitData(works, UnitField::Class) = kClassFactory;
  UnitData(works, UnitField::Cost) = 10;
  // Side 2: a city on a road running on past it, and no factory yet.
  Road({{7, 1}, {7, 2}, {7, 3}, {7, 4}});
  for (int r = 1; r <= 4; ++r) HexOwner(7, r, 0) = 3;
  AddObjective(7, 3, 3, 2, kTerrainCity);
  const int units = UnitCount;
  TurnNumber = 2;
  ProductionPhase();
  EXPECT_EQ(UnitData(works, UnitField::Cost), 10 + 3);
  EXPECT_EQ(NationProduction(1), 3);
  ASSERT_EQ(UnitCount, units + 1) << "side 2 opens a factory";
  EXPECT_EQ(UnitData(UnitCount, UnitField::Class), kClassFactory);
  EXPECT_EQ(UnitData(UnitCount, UnitField::Nation), 3);
  EXPECT_EQ(UnitData(UnitCount, UnitField::Cost), 2);
  TurnNumber = 3;
  ProductionPhase();
  EXPECT_EQ(UnitData(works, UnitField::Cost), 16);
  EXPECT_EQ(UnitData(UnitCount, UnitField::Cost), 4);
  EXPECT_EQ(UnitCount, units + 1);
}

TEST(Production, AFactoryOpensOnlyWhereTheWholeStackIsAllied) {
  // Nation 3's city at (7, 3), on a road and served by no factory, holds a unit of
  // nation 4: a new factory joins it only when 4 is allied with 3.
  for (const bool allied : {true, false}) {
    platform::headless::Session s;
    const auto root = RulesMap(kField);
    Record none{"", {}};
    Record factory{"Works",
                   {{EquipmentField::Class, kClassFactory},
                    {EquipmentField::MoveMode, 3},
                    {EquipmentField::FirstYear, 1900},
                    {EquipmentField::LastYear, 2000}}};
    WriteEquipment(root, {none, factory});
    DataSetFolder = "default";
    PrestigeProduction = 2;
    GenericEqp2 = 1;
    OwnAll(0);
    Road({{7, 1}, {7, 2}, {7, 3}, {7, 4}});
    for (int r = 1; r <= 4; ++r) HexOwner(7, r, 0) = 3;
    AddObjective(7, 3, 3, 2, kTerrainCity);
    Allied(3, 4) = Allied(4, 3) = allied ? 1 : 0;
    const int guest = AddMover(4, 7, 3, kLeg, 3, 0, 0, 2);
    const int units = UnitCount;
    TurnNumber = 2;
    ProductionPhase();
    if (allied) {
      ASSERT_EQ(UnitCount, units + 1);
      EXPECT_EQ(UnitData(UnitCount, UnitField::Class), kClassFactory);
      EXPECT_EQ(HexGroundUnit(7, 3), UnitCount);
      EXPECT_EQ(UnitData(UnitCount, UnitField::NextInStack), guest);
    } else {
      EXPECT_EQ(UnitCount, units) << "no factory beside a stranger";
      EXPECT_EQ(HexGroundUnit(7, 3), guest);
    }
  }
}

TEST(ComputerBudgets, ReservesAirAndNavalSharesByCitiesAndPorts) {
  const struct {
    int cities, ports, human;
    int32_t prestige;
    int reserves, air, naval;
  } cases[] = {
      {2, 1, 0, 360, 100, 300, 240},  // c <= 2p: a = 4, b = 10
      {3, 0, 0, 600, 100, 300, 0},    // cities without ports: the naval budget returns
      {0, 0, 0, 360, 100, 300, 240},
      {2, 1, 1, 1000 + 50 + 60 + 70, 0, 0, 0},  // a person's budgets come back
  };
  for (const auto& c : cases) {
    ProductionGame();
    AirfieldCount = 1;
    for (int k = 0; k < c.cities; ++k) AddObjective(k, 0, 1, 1, kTerrainCity);
    for (int k = 0; k < c.ports; ++k) AddObjective(k, 2, 1, 1, kTerrainPort);
    StrategicAI(1) = c.human ? 0 : 1;
    Prestige(1) = 1000;
    if (c.human) {
      Reserves(1) = 50;
      AirBudget(1) = 60;
    }
    NavalBudget(1) = c.human || c.cities == 3 ? 70 : 0;
    AllocateAIBudget();
    const int naval = c.cities == 3 ? 0 : c.naval;
    EXPECT_EQ(Prestige(1), c.cities == 3 ? 600 + 70 : c.prestige) << c.cities << " " << c.ports;
    EXPECT_EQ(Reserves(1), c.reserves);
    EXPECT_EQ(AirBudget(1), c.air);
    EXPECT_EQ(NavalBudget(1), naval);
  }
  // Budgets hold 16 bits: what does not fit stays in the funds.
  ProductionGame();
  StrategicAI(1) = 1;
  Prestige(1) = 2000000;
  AllocateAIBudget();
  EXPECT_EQ(Reserves(1), 32767);
  EXPECT_EQ(NavalBudget(1), 32767);
  EXPECT_EQ(Prestige(1), 2000000 - 2 * 32767);
}

TEST(Research, RollsThatSucceedAndFailAndComputerInvestment) {
  platform::headless::Session s;
  ProductionGame();
  for (int t = 1; t <= 14; ++t) TechTable(kClassTank, t) = 3;
  ResearchLevel(1, kClassTank, 0) = 1000;  // every roll succeeds
  ResearchLevel(3, kClassTank, 0) = 0;     // never rolls
  ResearchLevel(2, kClassInfantry, 0) = 1;
  TechTable(kClassInfantry, 1) = 2;
  platform::basic::Randomize(4);
  ResearchRoll();
  int improvements = 0;
  for (int k = 1; k <= 30; ++k) improvements += ResearchLevel(1, kClassTank, k);
  EXPECT_EQ(improvements, 1);
  EXPECT_EQ(ResearchLevel(1, kClassTank, 0), 1000);
  int infantry = 0;
  for (int k = 1; k <= 30; ++k) infantry += ResearchLevel(2, kClassInfantry, k);
  EXPECT_EQ(infantry, 0) << "a roll of 1 in 1000 fails on this seed";
  bool told = false;
  for (const auto& m : MessageWindowHistory()) told = told || m.find("Improvement in Tank Ordnance") != std::string::npos;
  for (const auto& m : s.MessageTexts()) told = told || m.find("Improvement in Tank Ordnance") != std::string::npos;
  EXPECT_TRUE(told);

  // A computer nation puts its points into a class it may field; with a purchase list
  // that offers none, into infantry. The spending also raises its production rate,
  // once per point.
  ProductionGame();
  NationAI(3) = 1;
  for (int k = 0; k < 5; ++k) UnitData(AddMover(3, k, 3, kLeg, 3), UnitField::Class) = kClassTank;
  ResearchLevel(3, kClassTank, 0) = 2;
  ResearchSpending(3) = 3;
  ResearchRoll();
  EXPECT_EQ(ResearchLevel(3, kClassInfantry, 0), 3);
  EXPECT_EQ(ResearchLevel(3, kClassTank, 0), 2);
  EXPECT_EQ(ResearchSpending(3), 0);
  EXPECT_GT(ProductionRate(3), 1.0029f);
  EXPECT_LT(ProductionRate(3), 1.0181f);
}

TEST(Research, ImprovedFieldsAndTheirTexts) {
  NavalAirRules = 0;
  EXPECT_EQ(ImprovedField(kClassTank, 4), 2);
  EXPECT_EQ(ImprovedField(kClassAntiAircraft, 4), 3);
  EXPECT_EQ(ImprovedField(kClassCarrier, 4), 5);
  EXPECT_EQ(ImprovedField(kClassFortification, 4), 0) << "no field: no improvement";
  EXPECT_EQ(ImprovedField(kClassFighter, 7), 7);
  EXPECT_EQ(ImprovedField(kClassSubmarine, 7), 6);
  EXPECT_EQ(ImprovedField(kClassLevelBomber, 8), 10);
  EXPECT_EQ(ImprovedField(kClassArtillery, 10), 13);
  EXPECT_EQ(ImprovedField(kClassNavalTransport, 10), 0);
  EXPECT_EQ(ImprovedField(kClassFighter, 12), 17);
  NavalAirRules = 1;
  EXPECT_EQ(ImprovedField(kClassFighter, 12), 18);
  NavalAirRules = 0;
  EXPECT_EQ(ImprovementText(2, 0, 3), "Soft Attack HE/SA +1");
  EXPECT_EQ(ImprovementText(22, 0, 3), "Cost - $12");
  EXPECT_EQ(ImprovementText(18, 4, 3), "Max Fuel + 10%");
  EXPECT_EQ(ImprovementText(3, 1, 3), "Hard Attack HA/AP 1/ 3");
  EXPECT_EQ(ImprovementText(3, 5, 3), "Hard Attack HA/AP +1");
  EXPECT_EQ(ImprovementText(3, 2, 3), "Hard Attack HA/AP 1/ 3") << "the first full point";
}

TEST(LendLease, SurplusFuelGoesToTheNeediestAllyInStepsOf50) {
  platform::headless::Session s;
  ProductionGame();
  TurnNumber = 5;
  CurSide = 1;
  FuelReserve(1) = 120;
  const int thirsty = AddMover(2, 3, 3, kFuelled, 3);
  UnitData(thirsty, UnitField::MaxFuel) = 500;
  UnitData(thirsty, UnitField::Fuel) = 0;
  StrategicAI(2) = 1;
  Prestige(2) = 80;
  LendLeaseFuel();
  EXPECT_EQ(FuelReserve(1), 20);
  EXPECT_EQ(FuelReserve(2), 100 + 50);  // two transfers, then one purchase
  EXPECT_EQ(Prestige(2), 30);
  bool told = false;
  for (const auto& m : MessageWindowHistory()) told = told || m == "Nation1 transfers 100 fuel points to Nation2";
  EXPECT_TRUE(told);

  // An aircraft far from any own airfield counts for its own nation, not for the
  // nation of the unit counted before it: the donor's own need keeps one transfer back.
  ProductionGame();
  TurnNumber = 5;
  CurSide = 1;
  FuelReserve(1) = 120;
  const int again = AddMover(2, 3, 3, kFuelled, 3);
  UnitData(again, UnitField::MaxFuel) = 500;
  UnitData(again, UnitField::Fuel) = 0;
  const int plane = AddMover(1, 6, 3, kAir, 9, 0, 1);
  UnitData(plane, UnitField::MaxFuel) = 40;
  UnitData(plane, UnitField::Fuel) = 0;
  LendLeaseFuel();
  EXPECT_EQ(FuelReserve(1), 70);
  EXPECT_EQ(FuelReserve(2), 50);

  // A side of one nation exchanges nothing.
  ProductionGame();
  CurSide = 2;
  FuelReserve(3) = 500;
  LendLeaseFuel();
  EXPECT_EQ(FuelReserve(3), 500);
}

}  // namespace
}  // namespace game
