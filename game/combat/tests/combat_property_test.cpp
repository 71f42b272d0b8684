// Random attacks on random fixture maps never break the stack chains, leave a unit
// on two hexes or take a unit's ammunition below 0.

#include "game/combat/tests/combat_fixture.h"

namespace game::testing {
namespace {

class CombatPropertyTest : public CombatTest {};

// Gives 0 to n - 1, so n must be at least 1. Every draw advances the shared generator, so adding
// or moving one changes all the cases that follow it.
int Pick(int n) { return platform::basic::Roll(n) - 1; }

void RandomUnit() {
  // The 18 here and in Pick(18) must stay equal; classes 15 and 16 are left out.
  static const int kClasses[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19};
  const int cls = kClasses[Pick(18)];
  const bool air = cls >= kClassFighter && cls <= kClassLevelBomber;
  const bool naval = cls >= kClassSubmarine && cls <= kClassNavalTransport;
  const int nation = 1 + Pick(3);
  // Adding 1 to the limits lets units stand on the last column and row as well as on 0. Nothing
  // keeps units of different nations off the same hex.
  const int u = CombatTest::Unit(nation, cls, Pick(MapMaxCol + 1), Pick(MapMaxRow + 1), 1 + Pick(12),
                                 air ? kLayerAir : kLayerSurface);
  auto f = [u](UnitField field, int v) { UnitData(u, field) = static_cast<int16_t>(v); };
  if (naval) {
    f(UnitField::MoveMode, kMoveModeNaval);
    f(UnitField::TargetType, kTargetNaval);
  } else if (!air) {
    f(UnitField::TargetType, Pick(2));
  }
  for (UnitField a : {UnitField::SoftAttack, UnitField::HardAttack, UnitField::AirAttack, UnitField::NavalAttack,
                      UnitField::GroundDefence, UnitField::AirDefence, UnitField::CloseDefence})
    f(a, Pick(16));
  f(UnitField::Experience, Pick(600));
  f(UnitField::Entrenchment, Pick(60));
  f(UnitField::Suppressed, Pick(3));
  f(UnitField::WeaponRange, Pick(4));
  f(UnitField::Ammo, Pick(6));
  f(UnitField::MoveRate, Pick(5));
  // Drawn apart from the strength, so a unit may stand above its maximum, for instance 12 with a
  // maximum of 3.
  f(UnitField::MaxStrength, 1 + Pick(12));
  f(UnitField::Initiative, Pick(12));
  f(UnitField::SuppressesLongTerm, Pick(2));
  f(UnitField::EngineerValue, Pick(9));
  f(UnitField::Mission, Pick(6));
  f(UnitField::PassengerType, Pick(4));
  // Three units in ten on average get special equipment; the others keep the plain 1.
  const int special = Pick(10);
  if (special == 0) f(UnitField::Equipment, kMineEqp);
  if (special == 1) f(UnitField::Equipment, kBuiltEqp);
  if (special == 2) f(UnitField::Equipment, kGenericEqp9);
}

// Returns 0 after 50 misses. That can happen while a few units still live, so the caller skips the
// attack and does not end the map.
int RandomLivingUnit() {
  for (int tries = 0; tries < 50; ++tries) {
    const int u = 1 + Pick(UnitCount);
    if (UnitData(u, UnitField::Strength) > 0) return u;
  }
  return 0;
}

TEST_F(CombatPropertyTest, RandomAttacksKeepStacksSound) {
  static const int kTerrains[] = {0, 1, 1, 1, 2, 3, 5, 8, 14};
  for (uint32_t map = 1; map <= 60; ++map) {
    TearDown();
    SetUp();
    // Seeding from the map number lets a failure be replayed from the map named in its message. It
    // must follow SetUp, which sets its own seed.
    platform::basic::Randomize(map * 7919u);
    platform::basic::SetSeedSource([map] { return map * 104729u; });
    MakeMap(4 + Pick(8), 4 + Pick(8), 1);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = static_cast<uint8_t>(kTerrains[Pick(9)]);
    TerrainBlockTable(3) = 2;
    TerrainBlockTable(8) = 3;
    CombatSystem = Pick(3);
    CombatOverruns = Pick(2);
    CriticalHitNumber = Pick(3) * 10;
    NavalAirRules = Pick(2);
    WeatherRules = Pick(2);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) WeatherMap(c, r) = static_cast<uint8_t>(Pick(24));
    const int units = 10 + Pick(30);
    for (int i = 0; i < units; ++i) RandomUnit();
    // Checked before the first attack, so a bad starting position is not blamed on combat.
    ASSERT_TRUE(StacksAreSound());
    // The attacks share one map, so later ones meet the losses, retreats and captures of earlier
    // ones.
    for (int attack = 0; attack < 200; ++attack) {
      const int a = RandomLivingUnit(), d = RandomLivingUnit();
      if (a == 0 || d == 0 || a == d) continue;
      static const int kKinds[] = {0, 0, 0, 2, 10, 11, 13};
      int kind = kKinds[Pick(7)];
      // The attacker's side and nation become the current ones, so each attack is made as if in
      // its own turn.
      CurSide = UnitData(a, UnitField::Side);
      CurNation = UnitData(a, UnitField::Nation);
      CurUnit = static_cast<int16_t>(a);
      AITurnRunning = Pick(2) == 0 ? 0 : -1;
      LastAnswer = 1;
      if (Pick(4) == 0) UnitData(a, UnitField::Fired) = 0;
      // The attack gets copies, so the failure message names the drawn pair whatever happens to
      // the arguments.
      int x = a, y = d;
      DoAttack(x, y, kind);
      ASSERT_TRUE(StacksAreSound()) << "map " << map << " attack " << attack << " " << a << " -> " << d;
      for (int u = 1; u <= UnitCount; ++u)
        ASSERT_GE(UnitData(u, UnitField::Ammo), 0) << "map " << map << " attack " << attack << " unit " << u;
    }
  }
}

}  // namespace
}  // namespace game::testing
