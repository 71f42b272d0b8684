// The attack and safety decisions run for every unit of random small forces: whatever
// the map and the units, every call ends and leaves every unit in exactly one stack of
// its own layer, never with a unit of a nation its nation is not allied with.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/opponent/tests/decision_fixture.h"

namespace game {
namespace {

using testing::DecisionTest;

// The fixture supplies the map, the war between nations 1 and 2 and the placing helpers. The test
// scatters units over random terrain, then gives each side's living units on the map one randomly
// chosen decision, working through the globals CurSide, CurNation and CurUnit. The stacks are
// checked before the first decision and again after each unit's turn, so a failure points at the
// step that caused it.
class DecisionChain : public DecisionTest {};

TEST_F(DecisionChain, RandomForcesKeepTheStacksSound) {
  std::mt19937 rng(1214);
  // Gives 0 to n - 1, so n must be at least 1; pick(3) + 1 below is a nation from 1 to 3.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int classes[] = {kClassInfantry,       kClassTank,        kClassArtillery,
                         kClassAntiAircraft,   kClassAirDefense,  kClassFighter,
                         kClassTacticalBomber, kClassLevelBomber, kClassLtCapitalShip,
                         kClassNavalTransport, kClassSupply};
  // Repeated entries act as weights: 1 fills four of the eleven places, so it is drawn about 36%
  // of the time.
  const uint8_t terrain[] = {0, 1, 1, 1, 1, 2, 3, 5, 6, 14, 15};
  int acted = 0;
  for (int round = 0; round < 20; ++round) {
    // Puts the tables and marks back to their start values, so no round inherits a target or a
    // stance from the one before.
    SetUp();
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        HexLayers(c, r, 0) = terrain[pick(static_cast<int>(std::size(terrain)))];
        HexOwner(c, r, 0) = static_cast<uint8_t>(pick(3) + 1);
        HexOwner(c, r, 1) = static_cast<uint8_t>(pick(8) == 0 ? 1 + pick(3) : 0);
        // Each of the six layers is drawn on its own, so nothing makes neighbouring hexes agree
        // with each other.
        for (int d = 1; d <= 6; ++d)
          HexLayers(c, r, d) = static_cast<uint8_t>(pick(4) == 0 ? 1 : 0);
      }
    // Must follow the terrain loop, which would otherwise overwrite the airfield hex at (1, 1).
    OwnAirfield();
    AIClassTotals2(kClassFighter) = pick(3);
    ClassPermission(1, kClassFighter) = 1;
    ClassPermission(2, kClassFighter) = 1;
    // Equals the equipment number given to about a quarter of the units below, which is what makes
    // them partisans.
    UprisingEqp = 50;
    for (int k = 0; k < 14; ++k) {
      const int cls = classes[pick(static_cast<int>(std::size(classes)))];
      const int nation = 1 + pick(2);
      const int col = pick(MapMaxCol + 1), row = pick(MapMaxRow + 1);
      const bool air = cls >= kClassFighter && cls <= kClassLevelBomber;
      const bool naval = cls == kClassLtCapitalShip || cls == kClassNavalTransport;
      // The terrain is fitted to the unit: a ship gets terrain 0 under it, a land unit drawn onto
      // 0 gets 1, and an aircraft leaves the hex alone.
      if (naval)
        HexLayers(col, row, 0) = 0;
      else if (!air && HexLayers(col, row, 0) == 0)
        HexLayers(col, row, 0) = 1;
      // Only the unit's own layer matters. Joining a stack that is not allied would break the
      // tested rule before any decision had run.
      const int head = air ? HexAirUnit(col, row) : HexGroundUnit(col, row);
      if (head > 0 && !IsAllied(UnitData(head, UnitField::Nation), nation)) continue;
      const int u = air ? Air(nation, cls, col, row, 1 + pick(10))
                        : Ground(nation, cls, col, row, 1 + pick(10));
      if (naval) {
        F(u, UnitField::MoveMode) = testing::kNaval;
        F(u, UnitField::TargetType) = kTargetNaval;
        F(u, UnitField::MoveRate) = 5;
      }
      if (cls == kClassArtillery) F(u, UnitField::WeaponRange) = 3;
      if (cls == kClassTacticalBomber || cls == kClassLevelBomber) F(u, UnitField::BombLoad) = 3;
      if (pick(4) == 0) F(u, UnitField::Equipment) = 50;  // a partisan
      if (pick(5) == 0) F(u, UnitField::Fired) = 1;
      if (pick(5) == 0) F(u, UnitField::Orders) = kOrdersGuard;
      // The leader is drawn from the units placed so far, so it may be the unit itself or an
      // enemy; the decisions must end even with such links.
      if (pick(4) == 0) F(u, UnitField::DivisionLeader) = static_cast<int16_t>(1 + pick(UnitCount));
    }
    ASSERT_TRUE(testing::StacksAreSound());
    for (int side = 1; side <= 2; ++side) {
      CurSide = static_cast<int16_t>(side);
      CurNation = static_cast<int16_t>(side);
      AIThreatCheck();
      for (int u = 1; u <= UnitCount; ++u) {
        // Tested when the unit's turn comes, because an earlier unit's decision may have destroyed
        // it or taken it off the map.
        if (F(u, UnitField::Side) != side || F(u, UnitField::Strength) < 1 ||
            F(u, UnitField::MapPresence) < kOnMap)
          continue;
        const int step = pick(6);
        CurUnit = static_cast<int16_t>(u);
        switch (step) {
          case 0: {
            int16_t unit = static_cast<int16_t>(u);
            AIUnitAttackOrAdvance(unit);
            break;
          }
          case 1:
            AIGroundAttack();
            break;
          case 2:
            RunAway();
            break;
          case 3: {
            // The search results go to the attack without a test that a target was found, so the
            // attack is also tried after an empty search.
            int16_t target = 0, col = 0, row = 0, own = 0, enemy = 0, code = 0;
            double value = 0;
            AIFindTarget(AITargetUnit, col, row, own, enemy, value, code);
            target = AITargetUnit;
            AIExecuteAttack(target, col, row, own, enemy, 0, code);
            break;
          }
          case 4: {
            int16_t partner = 0, distance = 0;
            AIArtilleryPick(partner, distance);
            // Needs a partner, while the leader search below runs in either case, also for units
            // without a division leader.
            if (partner > 0) AIArtilleryTarget(partner, pick(2), 0);
            int16_t leader = 0, col = 0, row = 0, mode = static_cast<int16_t>(pick(2));
            HexBesideDivisionLeader(leader, col, row, mode);
            break;
          }
          default: {
            int16_t attacker = 0, col = 0, row = 0, own = 0, enemy = 0;
            // Takes the lowest-numbered living enemy and stops there; the escort move follows even
            // when no enemy is left.
            for (int t = 1; t <= UnitCount; ++t)
              if (F(t, UnitField::Side) != side && F(t, UnitField::Strength) > 0) {
                FindBestAttacker(t, attacker, col, row, own, enemy);
                break;
              }
            AIEscortMove(0, 0);
            break;
          }
        }
        ASSERT_TRUE(testing::StacksAreSound())
            << "round " << round << " unit " << u << " step " << step;
        if (F(u, UnitField::Moved) == kMovedThisTurn || F(u, UnitField::Fired) != 0) ++acted;
      }
    }
  }
  EXPECT_GT(acted, 20) << "the decisions moved and fought";
}

}  // namespace
}  // namespace game
