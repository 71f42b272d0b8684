// One-sided fire and the support fire that joins an attack.

#include "game/combat/support_fire.h"
#include "game/combat/tests/combat_fixture.h"
#include "game/view/solver_labels.h"

namespace game::testing {
namespace {

class SupportFireTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    attacker_ = Unit(1, kClassFighter, 4, 4, 10, kLayerAir);
    covered_ = Unit(2, kClassInfantry, 4, 5);
  }
  int Fire(void (*procedure)(int, int, float&, float&, int), float hits = 7, float supp = 7) {
    hits_ = hits;
    supp_ = supp;
    procedure(attacker_, covered_, hits_, supp_, kAttackNormal);
    return 0;
  }
  int attacker_ = 0, covered_ = 0;
  float hits_ = 0, supp_ = 0;
};

TEST_F(SupportFireTest, AirDefenceReachesAtMostThreeHexes) {
  const int near_gun = Unit(2, kClassAirDefense, 4, 7);  // three hexes from the fighter
  const int far_gun = Unit(2, kClassAirDefense, 4, 8);   // four
  const int tired_gun = Unit(2, kClassAirDefense, 4, 6);
  const int flagged_tank = Unit(2, kClassTank, 4, 5);
  for (int g : {near_gun, far_gun, tired_gun}) F(g, UnitField::WeaponRange) = 5;
  F(tired_gun, UnitField::Fired) = 6;
  UnitStrengthTile(1, flagged_tank) = 1;
  Fire(AirDefenceSupportFire);
  EXPECT_EQ(F(near_gun, UnitField::Fired), 1);
  EXPECT_EQ(F(far_gun, UnitField::Fired), 0);
  EXPECT_EQ(F(tired_gun, UnitField::Fired), 6);
  EXPECT_EQ(F(flagged_tank, UnitField::Fired), 0);
  // The flagged tank joins under the optional rules, from next to the target only.
  NavalAirRules = 1;
  RemoveUnitFromHex(flagged_tank);
  PutUnitInHex(4, 3, flagged_tank);
  Fire(AirDefenceSupportFire);
  EXPECT_EQ(F(flagged_tank, UnitField::Fired), 1);
}

TEST_F(SupportFireTest, TotalsAreReplacedOrAdded) {
  // Nobody qualifies: air defence and artillery set the totals to 0, fighter cover
  // leaves them.
  Fire(AirDefenceSupportFire);
  EXPECT_EQ(hits_, 0);
  EXPECT_EQ(supp_, 0);
  Fire(ArtillerySupportFire);
  EXPECT_EQ(hits_, 0);
  Fire(FighterCoverFire);
  EXPECT_EQ(hits_, 7);
  EXPECT_EQ(supp_, 7);
  // A covered fighter gets no cover.
  const int cover = Unit(2, kClassFighter, 4, 6, 10, kLayerAir);
  F(covered_, UnitField::Class) = kClassFighter;
  Fire(FighterCoverFire);
  EXPECT_EQ(F(cover, UnitField::Fired), 0);
  // Cover from an adjacent fighter of range 0 for a ground unit, measured from the attacker.
  F(covered_, UnitField::Class) = kClassInfantry;
  RemoveUnitFromHex(cover);
  PutUnitInHex(4, 3, cover);
  Fire(FighterCoverFire);
  EXPECT_EQ(F(cover, UnitField::Fired), 1);
}

TEST_F(SupportFireTest, ArtillerySupportsOnlyFromNextToTheCoveredUnit) {
  const int target = Unit(1, kClassTank, 4, 4);
  const int next = Unit(2, kClassArtillery, 4, 6);
  const int far = Unit(2, kClassArtillery, 4, 7);
  F(far, UnitField::WeaponRange) = 5;
  float hits = 0, supp = 0;
  ArtillerySupportFire(target, covered_, hits, supp, kAttackNormal);
  EXPECT_EQ(F(next, UnitField::Fired), 1);
  EXPECT_EQ(F(next, UnitField::Spotted), 1);
  EXPECT_EQ(F(far, UnitField::Fired), 0);
  EXPECT_EQ(LastSupportUnit(1), next);
}

TEST_F(SupportFireTest, OneSidedFireValues) {
  // One star, hard attack 8, moved and fired once, at a mobile hard target on land.
  const int gun = Unit(1, kClassArtillery, 2, 2);
  const int tank = Unit(2, kClassTank, 2, 5);
  F(gun, UnitField::Experience) = 100;
  F(gun, UnitField::HardAttack) = 8;
  F(gun, UnitField::MovesUsed) = 1;
  F(gun, UnitField::Fired) = 1;
  F(tank, UnitField::TargetType) = kTargetHard;
  float hits = 0, supp = 0;
  CalcAttackLosses(gun, tank, hits, supp, kEstimateAtDistance);
  EXPECT_EQ(TraceLabelCaption(), "aa: 1 dd: 5");
  // Difference -4 for artillery: 10 points expect 10/20 x (-2) hits (none) and 2 suppressions.
  EXPECT_EQ(hits, 0);
  EXPECT_FLOAT_EQ(supp, 2.0f);
  EXPECT_EQ(F(gun, UnitField::Fired), 1);

  // A real fire at a city adds 1 to 6 bomb damage while the damage is below 244.
  HexLayers(2, 5, 0) = kTerrainCity;
  OpenFreshBombFile();
  WriteBombDamage(2, 5, 243);
  CalcAttackLosses(gun, tank, hits, supp, kAttackNormal);
  ReadBombDamage(2, 5);
  EXPECT_GE(BombDamage, 244);
  EXPECT_LE(BombDamage, 249);
  const int after = BombDamage;
  CalcAttackLosses(gun, tank, hits, supp, kAttackNormal);
  ReadBombDamage(2, 5);
  EXPECT_EQ(BombDamage, after);
  EXPECT_EQ(F(gun, UnitField::Fired), 3);
  EXPECT_EQ(F(gun, UnitField::Ammo), 8);
  EXPECT_LE(hits, F(tank, UnitField::Strength));
}

TEST_F(SupportFireTest, StackCombatHandsRealFireToAVolley) {
  CombatSystem = 2;
  const int gun = Unit(1, kClassArtillery, 2, 2);
  const int tank = Unit(2, kClassTank, 2, 5);
  float hits = 0, supp = 0;
  CalcAttackLosses(gun, tank, hits, supp, kAttackNormal);
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(FileExists("bttl0003.log"));
  CalcAttackLosses(gun, tank, hits, supp, kEstimateAtDistance);
  EXPECT_GT(hits + supp, 0);
}

}  // namespace
}  // namespace game::testing
