// Stack Combat: the battle and its log, the volley, the battle lists.

#include <set>

#include "game/combat/losses.h"
#include "game/combat/stack_combat.h"
#include "game/combat/tests/combat_fixture.h"

namespace game::testing {
namespace {

class StackCombatTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    CombatSystem = 2;
    // Every entry fires at step 0; the attacker's tanks cannot miss, the defender's
    // cannot hit.
    TerrainInitiativeCap.Fill(0);
    a_ = Unit(1, kClassTank, 5, 3, 2);
    d_ = Unit(2, kClassTank, 5, 4, 2);
    WriteUnitName(a_, "Alpha");
    WriteUnitName(d_, "Bravo");
    F(a_, UnitField::HardAttack) = 40;
    F(a_, UnitField::GroundDefence) = 40;
    F(d_, UnitField::TargetType) = kTargetHard;
    F(a_, UnitField::TargetType) = kTargetHard;
    F(d_, UnitField::HardAttack) = 0;
    F(d_, UnitField::GroundDefence) = 0;
  }
  int a_ = 0, d_ = 0;
};

TEST_F(StackCombatTest, BattleWritesBattleLogAndLossLogByteForByte) {
  int a = a_, d = d_, kind = kAttackNormal;
  DoAttack(a, d, kind);
  const std::string expected =
      "Turn: 3\r\n"
      "Battle at Map Hex(5,4)\r\n"
      "Alpha # 1 (Nation1)  strength: (2)\r\n"
      "Bravo # 2 (Nation2)  strength: (2)\r\n"
      "--- results ---\r\n"
      "Alpha # 1 -> Bravo # 2 (40:0) (hit) \r\n"
      "Bravo # 2 -> Alpha # 1 (0:40) (no effect) \r\n"
      "Alpha # 1 -> Bravo # 2 (40:0) (hit) \r\n"
      "Bravo # 2 -> Alpha # 1 (0:40) (no effect) \r\n"
      "-unit status-\r\n"
      "Alpha # 1 (Nation1)  strength: (2)\r\n"
      "Bravo # 2 (Nation2)  destroyed \r\n"
      "------------- END ------------------\r\n";
  EXPECT_EQ(ReadFileBytes("bttl0003.log"), expected);
  std::string record("\x02\x00", 2);
  record += "Bravo" + std::string(15, ' ');
  record += std::string("\x05\x00\x04\x00", 4);
  EXPECT_EQ(ReadFileBytes("2 .log"), record);
  EXPECT_EQ(F(d_, UnitField::Strength), 0);
  EXPECT_EQ(LossTable(2, kClassTank), 2);
  EXPECT_EQ(DestroyedUnitsTable(2, kClassTank), 1);
  // Both sides fired once in the battle, and spent one ammunition.
  EXPECT_EQ(F(a_, UnitField::Fired), 1);
  EXPECT_EQ(F(a_, UnitField::Ammo), 9);

  // A second battle of the turn appends to the same file.
  const int e = Unit(2, kClassTank, 5, 4, 1);
  F(a_, UnitField::Fired) = 0;
  a = a_, d = e, kind = kAttackNormal;
  DoAttack(a, d, kind);
  const std::string log = ReadFileBytes("bttl0003.log");
  EXPECT_EQ(log.substr(0, expected.size()), expected);
  EXPECT_NE(log.find("Battle at Map Hex(5,4)", expected.size()), std::string::npos);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(StackCombatTest, AttackerDestroyedBySupportFireFightsNoBattle) {
  // The defender's gun beside it hits the one-point attacker with every shot.
  const int gun = Unit(2, kClassArtillery, 5, 5);
  WriteUnitName(gun, "Gun");
  F(gun, UnitField::HardAttack) = 40;
  F(gun, UnitField::TargetType) = kTargetSoft;
  F(a_, UnitField::Strength) = 1;
  F(a_, UnitField::GroundDefence) = 0;
  int a = a_, d = d_, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(a_, UnitField::Strength), 0);
  EXPECT_GE(F(gun, UnitField::Fired), 1);  // the volley marks its shooter
  const std::string log = ReadFileBytes("bttl0003.log");
  EXPECT_NE(log.find("Gun # " + std::to_string(gun)), std::string::npos) << log;
  EXPECT_EQ(log.find("Battle at Map Hex"), std::string::npos) << log;
  EXPECT_EQ(F(d_, UnitField::Strength), 2);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(StackCombatTest, AttackerHexThatHasFiredGivesOnlyTheHeader) {
  // The guard of the attack lets the unit in; its hex mates have all fired.
  F(a_, UnitField::Fired) = 0;
  BattleList list;
  F(a_, UnitField::Fired) = 1;
  CollectHexUnits(a_, list, 1);
  EXPECT_TRUE(list.empty());
  FightBattle(a_, d_, 0);
  EXPECT_EQ(ReadFileBytes("bttl0003.log"), "Turn: 3\r\nBattle at Map Hex(5,4)\r\n");
  EXPECT_EQ(F(d_, UnitField::Strength), 2);
}

TEST_F(StackCombatTest, ListsShuffleAndPutArtilleryLast) {
  const int gun = Unit(1, kClassArtillery, 5, 3, 3);
  const int inf = Unit(1, kClassInfantry, 5, 3, 4);
  BattleList list;
  CollectHexUnits(a_, list, 0);
  ASSERT_EQ(list.size(), 9u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NE(list[i].unit, gun);
  for (std::size_t i = 6; i < 9; ++i) EXPECT_EQ(list[i].unit, gun);
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](const BattleEntry& e) { return e.unit == inf; }), 4);
  // A single unit keeps its entries in order and is not shuffled.
  CollectHexUnits(d_, list, 0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].unit, d_);

  ApplyShotsFired(list);
  EXPECT_EQ(F(d_, UnitField::Fired), 1);
  EXPECT_EQ(F(d_, UnitField::Ammo), 9);
}

TEST_F(StackCombatTest, UnitsWithoutAmmunitionAreCountedButSpendNone) {
  // A battle counts every unit of both hexes as having fired, those without ammunition
  // too; they take part as targets only and keep 0 rounds.
  const int dry_attacker = Unit(1, kClassInfantry, 5, 3, 3);
  const int dry_defender = Unit(2, kClassInfantry, 5, 4, 3);
  F(dry_attacker, UnitField::Ammo) = 0;
  F(dry_defender, UnitField::Ammo) = 0;
  int a = a_, d = d_, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(a_, UnitField::Ammo), 9);
  for (int u : {dry_attacker, dry_defender}) {
    EXPECT_EQ(F(u, UnitField::Ammo), 0) << u;
    EXPECT_EQ(F(u, UnitField::Fired), 1) << u;
  }
  // The volley of a gun with its last round, and then with none.
  const int gun = Unit(2, kClassArtillery, 5, 5, 4);
  F(gun, UnitField::Ammo) = 1;
  for (int volley = 0; volley < 2; ++volley) LogSupportFire(gun, a_, 5, 3);
  EXPECT_EQ(F(gun, UnitField::Ammo), 0);
  EXPECT_EQ(F(gun, UnitField::Fired), 4);
}

TEST_F(StackCombatTest, VolleyOfTheSideNotMovingIsMarkedSupport) {
  const int gun = Unit(2, kClassArtillery, 5, 5, 4);
  WriteUnitName(gun, "Gun");
  F(gun, UnitField::SoftAttack) = F(gun, UnitField::HardAttack) = 40;
  F(a_, UnitField::GroundDefence) = 0;
  LogSupportFire(gun, a_, 5, 3);
  const std::string log = ReadFileBytes("bttl0003.log");
  const std::string head = "Turn: 3\r\n* Support *\r\nGun # 3( Nation2)  attacks Hex (5,3)\r\n";
  EXPECT_EQ(log.substr(0, head.size()), head);
  EXPECT_NE(log.find("-unit status-\r\n"), std::string::npos);
  EXPECT_EQ(log.substr(log.size() - 9), "- End -\r\n");
  EXPECT_EQ(F(gun, UnitField::Fired), 2);  // overruns on: two higher
  EXPECT_EQ(F(gun, UnitField::Ammo), 9);
  EXPECT_EQ(F(a_, UnitField::Strength), 0);  // four shots, two points
}

TEST_F(StackCombatTest, VolleyAtAnEmptyHexFiresNothing) {
  const int gun = Unit(1, kClassArtillery, 5, 5, 4);
  RemoveUnitFromHex(d_);
  LogSupportFire(gun, d_, 5, 4);
  const std::string log = ReadFileBytes("bttl0003.log");
  EXPECT_EQ(log.find(" -> "), std::string::npos);
  EXPECT_NE(log.find("- End -"), std::string::npos);
}

TEST_F(StackCombatTest, ExchangeReturnFireOfAClassThatCannotAttackStaysAdjacent) {
  // A fighter three hexes from a ground unit whose class cannot attack fighters: the
  // ground unit never fires back, so the fighter always counts as unhit.
  const int plane = Unit(1, kClassFighter, 5, 1, 10, kLayerAir);
  ClassAttackTable(kClassTank, kClassFighter) = 255;
  F(d_, UnitField::AirAttack) = 40;
  F(plane, UnitField::GroundDefence) = 0;
  OpenBattleLog();
  for (int i = 0; i < 10; ++i) {
    LastAirAttacker(2) = 0;
    int status = 0;
    ResolveCombat(plane, d_, status);
    EXPECT_EQ(LastAirAttacker(2), plane);
  }
  CloseBattleLog();
  EXPECT_NE(ReadFileBytes("bttl0003.log").find("Unit3 # 3 -> Bravo # 2 ("), std::string::npos);
}

TEST_F(StackCombatTest, SuppressedDefendersAreHandedOverOnceEach) {
  // Captured supply units stay on the hex; the walk must still end.
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    TearDown();
    SetUp();
    platform::basic::Randomize(seed);
    const int s1 = Unit(2, kClassSupply, 7, 7, 1);
    const int s2 = Unit(2, kClassSupply, 7, 7, 1);
    F(s1, UnitField::MoveRate) = F(s2, UnitField::MoveRate) = 0;
    BattleList list = {{0, s1, kEntrySuppressed}, {0, s2, kEntrySuppressed}};
    RetreatSuppressedUnits(list, 7, 7, a_);
    for (int u : {s1, s2})
      EXPECT_TRUE(F(u, UnitField::Strength) == 0 || F(u, UnitField::Side) == 1) << u;
    EXPECT_TRUE(StacksAreSound());
  }
}

}  // namespace
}  // namespace game::testing
