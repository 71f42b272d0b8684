// The peacetime turn of a neutral computer nation: a new posture every turn, the peace
// stance, research at most once, and units leaving neutral ground when no truce holds.

#include "game/opponent/tests/turn_fixture.h"

namespace game::testing {
namespace {

class PeaceTurnTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    // Nation 4, alone on side 3, is at war with nobody.
    CurNation = 4;
    CurSide = 3;
    SideIsAI(3) = 1;
    OwnAll(1);
  }
  static Hex At(int u) { return {UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)}; }
};

TEST_F(PeaceTurnTest, TheDriverPlaysAPeacetimeTurnForANeutralNation) {
  SideIsAI(3) = 0;  // a people's side: the driver does not end it
  NationAI(4) = 55;
  AirThreat = 2;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    platform::basic::Randomize(seed);
    TurnTrace().clear();
    CurSide = 3;
    RunComputerNations();
    EXPECT_EQ(Steps(), std::vector<std::string>{"Peacetime turn"});
    EXPECT_GE(NationAI(4), 10);
    EXPECT_LE(NationAI(4), 98);
    EXPECT_NE(NationAI(4) % 10, 9);
    EXPECT_EQ(AIPosture, NationAI(4) / 10);
    EXPECT_EQ(PurchaseMode, NationAI(4) % 3);
    EXPECT_EQ(AIStance, kStancePeace);
    EXPECT_EQ(AirThreat, 0);
  }
}

TEST_F(PeaceTurnTest, ResearchOnlyAboveTenInfantryPrices) {
  GiveNationAList(4);  // the cheapest infantry costs 5: research needs reserves above 50
  Reserves(4) = 50;
  AIPeaceTurn();
  EXPECT_EQ(ResearchPurchases(4), 0);
  EXPECT_EQ(Reserves(4), 50);
  // One research of 100 a turn, though 51 are still above the bar; the refits of the
  // turn spend nothing and give the rest back.
  Reserves(4) = 151;
  AIPeaceTurn();
  EXPECT_EQ(ResearchPurchases(4), 1);
  EXPECT_EQ(Reserves(4), 51);
}

TEST_F(PeaceTurnTest, UnitsLeaveNeutralGroundUnlessATruceHolds) {
  AddObjective({7, 7}, 1, 4);
  SetTerrain({7, 7}, kTerrainCity);
  // A one-step unit is left alone by the moves to own objectives: only leaving
  // neutral ground can move it.
  const int u = PutUnit(4, kClassInfantry, {2, 2});
  UnitData(u, UnitField::MaxStrength) = 1;
  UnitData(u, UnitField::SupplyState) = kSupplied;
  TruceTurn(4, 1) = static_cast<int16_t>(TurnNumber + 2);
  AIPeaceTurn();
  EXPECT_EQ(At(u), Hex(2, 2));
  UnitData(u, UnitField::Moved) = kNotMoved;
  UnitData(u, UnitField::SupplyState) = -1;  // out of supply: leaves all the same
  AIPeaceTurn();
  EXPECT_NE(At(u), Hex(2, 2));
}

}  // namespace
}  // namespace game::testing
