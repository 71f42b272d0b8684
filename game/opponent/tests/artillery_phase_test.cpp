// The Artillery Phase over small situations: a lone unit that stays is marked for the
// rest of the phase, a pair firing at its range holds an objective, and the phase
// leaves the scratch row and the stacks alone.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/view/map_view.h"

namespace game::testing {
namespace {

class ArtilleryPhase : public GroundPhasesTest {
 protected:
  int Gun(int nation, Hex h, int range = 2) {
    const int u = PutUnit(nation, kClassArtillery, h);
    Fld(u, UnitField::WeaponRange) = static_cast<int16_t>(range);
    return u;
  }
  // A hex at exactly distance d from both hexes.
  static Hex AtDistanceFromBoth(Hex a, Hex b, int d) {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (HexDistance(c, r, a.first, a.second) == d && HexDistance(c, r, b.first, b.second) == d)
          return {c, r};
    return {-1, -1};
  }
};

TEST_F(ArtilleryPhase, LoneUnmovedUnthreatenedGunIsHeldForThePhase) {
  const int gun = Gun(1, kCentre);
  const int foreign = Gun(2, Step(kCentre, kN, 3));
  const Hex island = Step(kCentre, kS, 3);
  const int fixed = Gun(1, island);
  Fld(fixed, UnitField::MoveRate) = 0;
  // On land of its own, so that it is no partner for the first gun either.
  HexLandmass(island.first, island.second) = 2;
  const int dead = Gun(1, Step(kCentre, kSE, 3));
  Fld(dead, UnitField::Strength) = 0;
  RemoveUnitFromHex(dead);

  AIArtilleryPhase();

  EXPECT_EQ(Fld(gun, UnitField::Moved), kMovedCannotMove);
  EXPECT_EQ(Fld(foreign, UnitField::Moved), kNotMoved) << "another nation's gun";
  EXPECT_EQ(Fld(fixed, UnitField::Moved), kNotMoved) << "a gun that cannot move";
  EXPECT_EQ(Fld(dead, UnitField::Moved), kNotMoved) << "a destroyed gun";
  EXPECT_EQ(AIPhaseCode, 0);
  EXPECT_EQ(PhaseCaption(), "-");
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(ArtilleryPhase, PairFiringAtItsRangeHoldsAnObjective) {
  const Hex ha = kCentre, hf = Step(kCentre, kN);
  const int a = Gun(1, ha), f = Gun(1, hf);
  AddObjective(ha, 1, 1);
  AddObjective(hf, 1, 1);
  const Hex enemy = AtDistanceFromBoth(ha, hf, 2);
  ASSERT_GE(enemy.first, 0);
  PutUnit(3, kClassInfantry, enemy);
  Fld(a, UnitField::Fired) = kFiredThisTurn;
  Fld(f, UnitField::Fired) = kFiredThisTurn;

  AIArtilleryPhase();

  EXPECT_EQ(Fld(a, UnitField::Moved), kMovedNoGoal) << "A keeps its place";
  EXPECT_EQ(At(a), ha);
  EXPECT_EQ(At(f), hf);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(ArtilleryPhase, PairWithTheEnemyAtRangeButNoObjectiveStaysOnTheLine) {
  const Hex ha = kCentre, hf = Step(kCentre, kN);
  const int a = Gun(1, ha), f = Gun(1, hf);
  const Hex enemy = AtDistanceFromBoth(ha, hf, 2);
  PutUnit(3, kClassInfantry, enemy);
  Fld(a, UnitField::Fired) = kFiredThisTurn;
  Fld(f, UnitField::Fired) = kFiredThisTurn;
  AIArtilleryPhase();
  // Both stay within range of the enemy, wherever the shift along the line took them.
  EXPECT_EQ(HexDistance(At(a).first, At(a).second, enemy.first, enemy.second), 2);
  EXPECT_EQ(HexDistance(At(f).first, At(f).second, enemy.first, enemy.second), 2);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(ArtilleryPhase, PairWithoutATargetObjectiveDoesNotHeadForTheMapCorner) {
  const Hex ha = kCentre, hf = Step(kCentre, kN);
  const int a = Gun(1, ha), f = Gun(1, hf);
  for (const Hex h : {ha, hf}) HexLayers(h.first, h.second, kN) = 1;  // both on roads
  SetTerrain({0, 0}, kTerrainCity);
  AddObjective({0, 0}, 1, 1);  // an own objective nearest the empty row's hex
  AIArtilleryPhase();
  EXPECT_EQ(At(a), ha);
  EXPECT_EQ(At(f), hf);
  EXPECT_EQ(Fld(a, UnitField::Moved), kMovedCannotMove);
}

// Three guns side by side, the first on a road that runs north toward the enemy, and a
// lone gun of the nation further up that road; the enemy stands at the road's end, out
// of every gun's range. The first gun leaves the crowd: it and the lone gun advance
// together along the road to the hexes nearest the enemy.
TEST_F(ArtilleryPhase, AGunLeavesACrowdWithTheNearestLoneGun) {
  const Hex ha{4, 8};
  std::vector<Hex> road{ha, Step(ha, kNE)};
  for (int i = 0; i < 5; ++i) road.push_back(Step(road.back(), kN));
  std::vector<std::pair<int, int>> links(road.begin(), road.end());
  Road(links);
  const Hex enemyHex = Step(road.back(), kN, 2);
  const int a = Gun(1, ha);
  const int f = Gun(1, Step(ha, kN));
  const int g = Gun(1, Step(ha, kNW));
  const int p = Gun(1, road[3]);
  PutUnit(3, kClassInfantry, enemyHex);
  auto toEnemy = [&](int u) { return HexDistance(At(u).first, At(u).second, enemyHex.first, enemyHex.second); };
  const int startA = toEnemy(a), startP = toEnemy(p);
  ASSERT_GT(startA, 7);

  AIArtilleryPhase();

  EXPECT_EQ(Fld(a, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(Fld(p, UnitField::Moved), kMovedThisTurn) << "the lone gun came along";
  // The road's last hex is the one nearest the enemy; the partner takes the one behind.
  EXPECT_EQ(Name(At(a)), Name(road.back()));
  EXPECT_EQ(Name(At(p)), Name(road[road.size() - 2]));
  EXPECT_LT(toEnemy(a), startA);
  EXPECT_LT(toEnemy(p), startP);
  EXPECT_EQ(Name(At(g)), Name(Step(ha, kNW))) << "the rest of the crowd stays";
  (void)f;
  EXPECT_EQ(StackProblems(), "");
}

}  // namespace
}  // namespace game::testing
