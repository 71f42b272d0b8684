// The artillery positioning moves: beside the partner toward the enemy, along a road
// toward the enemy, and onto a road hex beside the partner.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"

namespace game::testing {
namespace {

class ArtilleryPositioning : public GroundPhasesTest {
 protected:
  int Artillery(Hex h) {
    const int u = PutUnit(1, kClassArtillery, h);
    Fld(u, UnitField::WeaponRange) = 2;
    return u;
  }
};

TEST_F(ArtilleryPositioning, BesideThePartnerOnlyOnAHexNextToIt) {
  const int16_t a = static_cast<int16_t>(Artillery(kCentre));
  int16_t f = static_cast<int16_t>(Artillery(Step(kCentre, kN)));
  PutUnit(3, kClassInfantry, Step(kCentre, kNE, 4));
  int16_t threat = 0, dist = 4, cur = 0;
  CurUnit = cur;
  AIArtilleryPosition(const_cast<int16_t&>(a), f, threat, dist);
  EXPECT_EQ(At(a), Step(kCentre, kNE)) << "the hex beside both, nearer the enemy";
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(ArtilleryPositioning, NoEnemyWithinTheLimitMeansNoMove) {
  int16_t a = static_cast<int16_t>(Artillery(kCentre));
  int16_t f = static_cast<int16_t>(Artillery(Step(kCentre, kN)));
  int16_t threat = 0, none = -1, zero = 0;
  AIArtilleryPosition(a, f, threat, none);
  AIArtilleryPosition(a, zero, threat, none);  // road advance: no enemy within 12 hexes
  EXPECT_EQ(At(a), kCentre);
  EXPECT_EQ(Fld(a, UnitField::Moved), kNotMoved);
}

TEST_F(ArtilleryPositioning, RoadAdvanceTakesARoadHexNearerTheEnemy) {
  const int16_t a0 = static_cast<int16_t>(Artillery(kCentre));
  int16_t a = a0;
  // Roads on the hexes toward the enemy in the north.
  for (int dir : {kNW, kN, kNE}) {
    const Hex h = Step(kCentre, dir);
    HexLayers(h.first, h.second, 1) = 1;
  }
  PutUnit(3, kClassInfantry, Step(kCentre, kN, 4));
  int16_t threat = 0, zero = 0, dist = 4;
  AIArtilleryPosition(a, zero, threat, dist);
  EXPECT_EQ(At(a), Step(kCentre, kN)) << "the one road hex nearer the enemy";

  // Without the road to the north no neighbour both leads on and is nearer.
  Fld(a, UnitField::Moved) = kNotMoved;
  RemoveUnitFromHex(a);
  PutUnitInHex(kCentre.first, kCentre.second, a);
  const Hex north = Step(kCentre, kN);
  HexLayers(north.first, north.second, 1) = 0;
  AIArtilleryPosition(a, zero, threat, dist);
  EXPECT_EQ(At(a), kCentre);
}

TEST_F(ArtilleryPositioning, AdvanceTakesARoadHexBesideThePartner) {
  int16_t a = static_cast<int16_t>(Artillery(kCentre));
  int16_t f = static_cast<int16_t>(Artillery(Step(kCentre, kN, 2)));
  const Hex road = Step(kCentre, kN);
  HexLayers(road.first, road.second, 1) = 1;
  int16_t threat = 0;
  CurUnit = 0;
  AIArtilleryAdvance(a, f, threat);
  EXPECT_EQ(At(a), road);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(At(f), Step(kCentre, kN, 2));
  EXPECT_EQ(StackProblems(), "");
}

}  // namespace
}  // namespace game::testing
