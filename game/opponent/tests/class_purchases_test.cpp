// Air, tank and naval purchases from their budgets, and the first-turn plan with the
// scenario's capture-turn file missing, short and filled.

#include <gtest/gtest.h>

#include "game/opponent/tests/purchase_fixture.h"
#include "game/rules/calendar.h"
#include "game/world/airfield_fields.h"
#include "game/world/world_objectives.h"

namespace game {
namespace {

using namespace testing;
using EF = EquipmentField;

class ClassBuys : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    Redraw(std::vector<std::string>(12, std::string(12, '.')));
    NationProduction.Redim(basic::Dim(0, NationCount));
    AIClassTotals2.Redim(basic::Dim(0, 19));
    AIClassTotals3.Redim(basic::Dim(0, 19));
    TurnNumber = 3;
  }
  int CountOwn(int cls) {
    int n = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Nation) == 1 && UnitData(u, UnitField::Class) == cls) ++n;
    return n;
  }
  // An own airfield objective at the hex.
  void OwnAirfield(Hex h) {
    const int a = AddAirfield(h, 1);
    AirfieldTable(a, AirfieldField::Kind) = 3;
    AddObjective(h, 1, 1);
  }
};

TEST_F(ClassBuys, FightersWhileOwnFightersAreAtMostThreeTimesTheEnemy) {
  AddOffer({kClassFighter, 30, 8, kAir, {{EF::AirAttack, 6}}});
  AddOffer({kClassTacticalBomber, 40, 8, kAir, {{EF::SoftAttack, 6}}});
  OwnAirfield({5, 5});
  for (int k = 0; k < 3; ++k) PutAircraft(1, kClassFighter, {1, 1 + k});
  AIClassTotals2(kClassFighter) = 1;  // F x E = 3: a fighter still
  AirBudget(1) = 100;
  Prestige(1) = 500;
  BuyAirUnit();
  EXPECT_EQ(CountOwn(kClassFighter), 6);  // three rounds: the enemy's fighters times three
  EXPECT_EQ(AirBudget(1), 10);
  EXPECT_EQ(Prestige(1), 500);
  EXPECT_EQ(NewsKind, 0);
}

TEST_F(ClassBuys, NoBombersForASideShortOfArtillery) {
  AddOffer({kClassTacticalBomber, 40, 8, kAir, {{EF::SoftAttack, 6}}});
  AddOffer({kClassLevelBomber, 40, 8, kAir, {{EF::SoftAttack, 6}}});
  OwnAirfield({5, 5});
  AIClassTotals3(kClassTacticalBomber) = 2;
  AIClassTotals3(kClassLevelBomber) = 2;
  AirBudget(1) = 100;
  Prestige(1) = 500;
  BuyAirUnit();
  EXPECT_EQ(AirBudget(1), 100);
  EXPECT_EQ(Prestige(1), 500);
  EXPECT_EQ(CountOwn(kClassTacticalBomber) + CountOwn(kClassLevelBomber), 0);
}

TEST_F(ClassBuys, AnAirThreatTakesTheNavalBudget) {
  AddOffer({kClassFighter, 300, 8, kAir, {{EF::AirAttack, 6}}});
  OwnAirfield({5, 5});
  AirThreat = 2;
  AirBudget(1) = 100;
  NavalBudget(1) = 50;
  BuyAirUnit();
  EXPECT_EQ(NavalBudget(1), 0);
  EXPECT_EQ(AirBudget(1), 150);
  EXPECT_EQ(CountOwn(kClassFighter), 0);
}

// The naval budget joins the air budget's funds only as far as the 16-bit air budget
// can hold them again: with no airfield to buy at, what was not spent goes back whole,
// the rest staying in the naval budget, and nothing wraps round into a negative budget.
TEST_F(ClassBuys, AnAirThreatTakesOnlyWhatTheAirBudgetHolds) {
  AddOffer({kClassFighter, 32500, 8, kAir, {{EF::AirAttack, 6}}});
  AirThreat = 2;
  AirBudget(1) = 32000;
  NavalBudget(1) = 5000;
  Prestige(1) = 500;
  BuyAirUnit();
  EXPECT_EQ(AirBudget(1), 32767);
  EXPECT_EQ(NavalBudget(1), 4233);
  EXPECT_EQ(Prestige(1), 500);
  EXPECT_EQ(CountOwn(kClassFighter), 0);
}

TEST_F(ClassBuys, LevelBombersNeverOnTheFirstTurnNorWithTheHomelandOutnumbered) {
  AddOffer({kClassLevelBomber, 40, 8, kAir, {{EF::SoftAttack, 6}}});
  OwnAirfield({5, 5});
  AirBudget(1) = 100;
  TurnNumber = 1;
  BuyLevelBombers();
  EXPECT_EQ(CountOwn(kClassLevelBomber), 0);
  TurnNumber = 3;
  PutUnit(3, 0, {9, 9});
  BuyLevelBombers();
  EXPECT_EQ(CountOwn(kClassLevelBomber), 0);
  PutUnit(1, 0, {1, 9});
  BuyLevelBombers();
  EXPECT_GE(CountOwn(kClassLevelBomber), 1);
  EXPECT_EQ(AirBudget(1), 100);  // paid from the funds outside the production rules
}

TEST_F(ClassBuys, TanksOnlyAtObjectivesFacingEnemyLandUnits) {
  AddOffer({kClassTank, 30, 4, kLeg, {{EF::HardAttack, 6}}});
  AddObjective({1, 0}, 1, 1);  // no enemy within 12
  const int field = AddObjective({9, 3}, 1, 1);
  SetTerrain({9, 3}, kTerrainAirfield);
  AddObjective({8, 6}, 1, 1);
  PutUnit(3, 0, {8, 11});
  BuyTanksAtFront();
  EXPECT_EQ(CountOwn(kClassTank), 1);
  EXPECT_EQ(HexGroundUnit(8, 6) != 0, true);
  EXPECT_EQ(HexGroundUnit(9, 3), 0);
  EXPECT_EQ(HexGroundUnit(1, 0), 0);
  (void)field;
}

TEST_F(ClassBuys, NavalBudgetBuysWarshipsForLinkedPortsAndCountsTheirClass) {
  Redraw({"............", "............", "~~~~~~~~~~~~", "~~~~~~~~~~~~", "..p......p..",
          "............", "............", "............", "............", "............",
          "............", "............"});
  NationProduction.Redim(basic::Dim(0, NationCount));
  AIClassTotals2.Redim(basic::Dim(0, 19));
  AIClassTotals3.Redim(basic::Dim(0, 19));
  AddAirfield({11, 11}, 1);
  AddOffer({kClassSubmarine, 60, 5, kNaval, {{EF::NavalAttack, 6}}});
  AddObjective({2, 4}, 1, 1);
  const int enemyPort = AddObjective({9, 4}, 1, 3);
  // A damaged ship of the nation yet to enter play (a reinforcement not yet due, off
  // the map) is given no orders: its record stays as it is.
  const int late = PutShip(1, kClassLtCapitalShip, {5, 3}, 6);
  UnitData(late, UnitField::TargetType) = kTargetNaval;
  RemoveUnitFromHex(late);
  UnitData(late, UnitField::MapPresence) = kOffMapAboard;
  UnitData(late, UnitField::EntryTurn) = static_cast<int16_t>(TurnNumber + 3);
  UnitData(late, UnitField::Fuel) = 0;  // the fixture's naval mode uses no fuel
  std::vector<int16_t> lateRecord;
  for (int f = 0; f <= UnitFieldMax; ++f) lateRecord.push_back(UnitData(late, f));
  const auto lateKept = [&] {
    std::string changed;
    for (int f = 0; f <= UnitFieldMax; ++f)
      if (UnitData(late, f) != lateRecord[static_cast<size_t>(f)])
        changed += " field " + std::to_string(f) + " " + std::to_string(lateRecord[static_cast<size_t>(f)]) + " -> " +
                   std::to_string(UnitData(late, f));
    return changed;
  };
  NavalBudget(1) = 99;
  BuyNavalUnits();
  EXPECT_EQ(lateKept(), "");
  EXPECT_EQ(NavalBudget(1), 99);
  EXPECT_EQ(CountOwn(kClassSubmarine), 0);
  NavalBudget(1) = 150;
  Prestige(1) = 500;
  BuyNavalUnits();
  ASSERT_EQ(CountOwn(kClassSubmarine), 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::TargetObjective), enemyPort);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Orders), kOrdersAttack);
  EXPECT_EQ(AIClassTotals3(kClassSubmarine), 1);
  EXPECT_EQ(AIClassTotals3(0), 0);
  EXPECT_EQ(NavalBudget(1), 90);
  EXPECT_EQ(Prestige(1), 500);
  EXPECT_EQ(lateKept(), "");
}

// The first-turn plan of a scenario of type 2: artillery at the own main objective that
// fell earliest in earlier games, as the capture-turn file records it.
class FirstTurnPlan : public ClassBuys {
 protected:
  void SetUp() override {
    ClassBuys::SetUp();
    AddOffer({0, 10, 1, kLeg, {{EF::SoftAttack, 3}}});
    AddOffer({kClassArtillery, 30, 1, kLeg, {{EF::SoftAttack, 6}, {EF::WeaponRange, 2}}});
    ScenarioType = 2;
    ScenarioTurns = 20;
    ScenarioFile = "plan.scn";
    TurnNumber = 1;
    early_ = AddObjective({3, 3}, 2, 1, 1, 1);
    late_ = AddObjective({8, 3}, 2, 1, 1, 1);
    AddObjective({6, 10}, 2, 3);  // the enemy's main objective on the same land
    PutUnit(3, 0, {6, 9});
    // Units that have moved hold both hexes, so the city guards leave them alone.
    for (Hex h : {Hex{3, 3}, Hex{8, 3}}) UnitData(PutUnit(1, 0, h), UnitField::Moved) = 1;
    Prestige(1) = 1000;
  }
  void WriteCaptureTurns(const std::string& bytes) {
    WriteFile(platform::files::InstallFolder() / "ai" / "plan.scn", bytes);
  }
  int GunsNear(Hex h) {
    int n = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Class) == kClassArtillery &&
          HexDistance(h.first, h.second, UnitData(u, UnitField::Col),
                      UnitData(u, UnitField::Row)) <= 1)
        ++n;
    return n;
  }
  int early_ = 0, late_ = 0;
};

TEST_F(FirstTurnPlan, CaptureTurnFileMissingShortOrFilled) {
  struct Case {
    const char* name;
    std::string bytes;  // byte 2n (from 1) holds row n
    bool missing;
    int early, late;
  };
  const Case cases[] = {
      {"missing", "", true, 0, 0},
      {"short", std::string("\0\0", 2), false, 0, 0},
      {"filled", std::string("\0\x05\0\x03\0", 5), false, 0, 1},
      {"beyond the scenario", std::string("\0\x05\0\x19\0", 5), false, 1, 0},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    if (!c.missing) WriteCaptureTurns(c.bytes);
    AIPurchasePlan();
    EXPECT_EQ(GunsNear({3, 3}), c.early);
    EXPECT_EQ(GunsNear({8, 3}), c.late);
    EXPECT_FALSE(platform::files::IsOpen(18));
  }
}

}  // namespace
}  // namespace game
