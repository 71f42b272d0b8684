// The attack procedure: fire values of the exchange, estimates, real attacks and
// their results, guards, the political rules and submarine evasion.

#include <functional>

#include "game/combat/tests/combat_fixture.h"
#include "game/view/solver_labels.h"

namespace game::testing {
namespace {

// Every test starts with a tank of nation 1 at 2,2 and an infantry unit of nation 2 in the
// adjacent hex 2,3. Tests then bend single fields of these two, so a result can be traced to the
// field that was changed.
class AttackTest : public CombatTest {
 protected:
  void SetUp() override {
    // The base fixture has to run first, as the units are created in the game state it prepares.
    CombatTest::SetUp();
    a_ = Unit(1, kClassTank, 2, 2);
    d_ = Unit(2, kClassInfantry, 2, 3);
  }
  // An estimate of the attack; returns the expected losses.
  std::pair<int, int> Estimate(int kind = kEstimateAtDistance) {
    // DoAttack takes its arguments by reference and, for an estimate, returns the expected losses
    // in the two unit arguments. Copies are passed so that a_ and d_ keep their unit numbers.
    int a = a_, d = d_, k = kind;
    DoAttack(a, d, k);
    return {a, d};
  }
  int a_ = 0, d_ = 0;
};

// One row of the table test: setup changes the prepared game through the two unit numbers, and
// readout is the full caption expected afterwards.
struct ValuesCase {
  const char* name;
  std::function<void(int a, int d)> setup;
  const char* readout;
};

// The values are read back through the caption that the estimate leaves behind. Compare each row
// with the plain one, where the four fire values are 5: what differs is the effect of that row's
// setup.
TEST_F(AttackTest, FireValuesFollowEveryModifier) {
  const std::vector<ValuesCase> cases = {
      {"plain", [](int, int) {}, "aa: 5 ad: 5 da: 5 dd: 5 alos: 0 dlos: 0"},
      {"defender on water", [](int, int d) { HexLayers(F(d, UnitField::Col), F(d, UnitField::Row), 0) = 2; },
       "aa: 9 ad: 9 da: 5 dd: 5 alos: 0 dlos: 0"},
      {"three and one stars",
       [](int a, int d) {
         // Each 100 points of experience count as one star, and each star adds one to both of the
         // unit's values: 5 + 3 = 8 for the attacker, 5 + 1 = 6 for the defender.
         F(a, UnitField::Experience) = 300;
         F(d, UnitField::Experience) = 100;
       },
       "aa: 8 ad: 8 da: 6 dd: 6 alos: 0 dlos: 0"},
      {"entrenched against a tank", [](int, int d) { F(d, UnitField::Entrenchment) = 35; },
       "aa: 5 ad: 5 da: 5 dd: 8 alos: 0 dlos: 0"},
      {"entrenched tank against infantry",
       [](int a, int d) {
         // With the classes swapped, the same entrenchment of 35 lifts dd only from 5 to 6, where
         // infantry facing a tank gets 8.
         F(a, UnitField::Class) = kClassInfantry;
         F(d, UnitField::Class) = kClassTank;
         F(d, UnitField::Entrenchment) = 35;
       },
       "aa: 5 ad: 5 da: 5 dd: 6 alos: 0 dlos: 0"},
      {"aircraft in bad sky",
       [](int a, int d) {
         WeatherRules = 1;
         WeatherMap(F(d, UnitField::Col), F(d, UnitField::Row)) = 4;
         // The unit leaves its hex before its layer changes and is put back afterwards, so that it
         // is taken out of the stack it was in and entered in the one for its new layer.
         RemoveUnitFromHex(a);
         F(a, UnitField::StackLayer) = kLayerAir;
         F(a, UnitField::TargetType) = kTargetAir;
         F(a, UnitField::Class) = kClassFighter;
         PutUnitInHex(2, 2, a);
       },
       "aa: 1 ad: 8 da: 1 dd: 8 alos: 0 dlos: 0"},
      {"fired before",
       [](int a, int d) {
         // Earlier fire comes off the attack values one for one, 5 - 2 = 3 and 5 - 3 = 2, while
         // the defence values stay at 5.
         F(a, UnitField::Fired) = 2;
         F(d, UnitField::Fired) = 3;
       },
       "aa: 3 ad: 5 da: 2 dd: 5 alos: 0 dlos: 0"},
      {"hatred", [](int, int) { NationalMod(1, 2) = -200; }, "aa: 8 ad: 5 da: 5 dd: 5 alos: 0 dlos: 0"},
      {"terrain multipliers",
       [](int, int) {
         CombatSystem = 1;
         // The entry is for the attacker's class, so aa alone moves, from 5 to 7.
         CombatModTable(1, kClassTank) = 15;
       },
       "aa: 7 ad: 5 da: 5 dd: 5 alos: 0 dlos: 0"},
      {"artillery defender", [](int, int d) { F(d, UnitField::Class) = kClassArtillery; },
       "aa: 5 ad: 8 da: 5 dd: 5 alos: 0 dlos: 0"},
      {"defender without ammunition", [](int, int d) { F(d, UnitField::Ammo) = 0; },
       "aa: 5 ad: 5 da: 0 dd: 5 alos: 0 dlos: 0"},
      {"two hexes away",
       [](int, int d) {
         // Moving through the stack functions keeps the hex stacks and the unit's position in
         // step. At distance 2 aa falls to 2 and da to 0, but ad and dd hold.
         RemoveUnitFromHex(d);
         PutUnitInHex(2, 4, d);
       },
       "aa: 2 ad: 5 da: 0 dd: 5 alos: 2 dlos: 2"},
      {"land unit at sea", [](int, int d) { HexLayers(F(d, UnitField::Col), F(d, UnitField::Row), 0) = 0; },
       "aa: 9 ad: 9 da: 5 dd: 5 alos: 0 dlos: 0"},
      {"level bomber high",
       [](int a, int) {
         RemoveUnitFromHex(a);
         F(a, UnitField::StackLayer) = kLayerAir;
         F(a, UnitField::TargetType) = kTargetAir;
         F(a, UnitField::Class) = kClassLevelBomber;
         F(a, UnitField::Mission) = 4;
         PutUnitInHex(2, 2, a);
       },
       "aa: 5 ad: 9 da: 5 dd: 9 alos: 0 dlos: 0"},
  };
  for (const ValuesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The setups write to global rules, maps and units, so the whole game is rebuilt for each row;
    // otherwise one row's weather or combat system would leak into the next. This also assigns a_
    // and d_ anew.
    TearDown();
    SetUp();
    c.setup(a_, d_);
    // Taken after the setup, which may itself change the class, to show that the estimate leaves
    // the defender's class as it found it.
    const int16_t defender_class = F(d_, UnitField::Class);
    Estimate();
    EXPECT_EQ(TraceLabelCaption(), c.readout);
    EXPECT_EQ(F(d_, UnitField::Class), defender_class);
  }
}

TEST_F(AttackTest, EstimateReturnsExpectedLossesAndChangesNothing) {
  // A copy of the whole unit table, whose 16-bit fields make the element count half the byte
  // count. Comparing all of it catches a change to any unit, not just the two fighting.
  const std::vector<int16_t> before(UnitData.data(), UnitData.data() + UnitData.Bytes().size() / 2);
  const auto [att, def] = Estimate();
  // Equal initiatives: both fire 10 points at difference 0, 0.4 hits per point.
  EXPECT_EQ(att, 4);
  EXPECT_EQ(def, 4);
  const std::vector<int16_t> after(UnitData.data(), UnitData.data() + UnitData.Bytes().size() / 2);
  EXPECT_EQ(before, after);
  // Traces outside the unit table must be missing as well: no tally, no loss record, no battle log
  // and no block on undo.
  EXPECT_EQ(UnitCombatTally(a_), 0);
  EXPECT_FALSE(FileExists("2 .log"));
  EXPECT_FALSE(FileExists("bttl0003.log"));
  EXPECT_EQ(UndoBlocked, 0);

  // As if adjacent (kind 13) from afar gives the adjacent values.
  RemoveUnitFromHex(d_);
  PutUnitInHex(2, 6, d_);
  const auto [att13, def13] = Estimate(kEstimateAdjacent);
  EXPECT_EQ(att13, 4);
  EXPECT_EQ(def13, 4);
}

TEST_F(AttackTest, SupportOnlyEstimateCountsSupportFireOnce) {
  // The battery shares the defender's hex, so it lies within the one hex that artillery support
  // reaches.
  const int battery = Unit(2, kClassArtillery, 2, 3);
  // Marked as spotted so that the zero below comes from the kind of estimate and not from the
  // battery being unseen.
  F(battery, UnitField::Spotted) = 1;
  // The player's kind-10 estimate counts no artillery at all.
  EXPECT_EQ(Estimate(kEstimateSupportOnly), std::make_pair(0, 0));
  // The computer's counts the battery: 10 points at difference 0, bombardment
  // expectation 0.1 hits per point, taken off the attacker once.
  AITurnRunning = -1;
  EXPECT_EQ(Estimate(kEstimateSupportOnly), std::make_pair(1, 0));
  // An unspotted battery stays out of a player's hover estimate.
  AITurnRunning = 0;
  // Only the spotted flag differs between the next two estimates, so the rise in the attacker's
  // expected loss is the battery's share.
  F(battery, UnitField::Spotted) = 0;
  const auto unseen = Estimate(kEstimateAtDistance);
  F(battery, UnitField::Spotted) = 1;
  const auto seen = Estimate(kEstimateAtDistance);
  EXPECT_LT(unseen.first, seen.first);
}

TEST_F(AttackTest, OverwhelmingAttackDestroysAndRecordsEverything) {
  // A strong attack against a defender with neither defence nor attack makes the outcome certain
  // enough to check exact numbers: all 5 points lost, none of the attacker's 10.
  F(a_, UnitField::SoftAttack) = 40;
  F(d_, UnitField::Strength) = 5;
  F(d_, UnitField::GroundDefence) = 0;
  F(d_, UnitField::SoftAttack) = 0;
  F(d_, UnitField::Cost) = 100;
  HexOwner(2, 3, 1) = 2;
  CurUnit = static_cast<int16_t>(a_);
  int a = a_, d = d_, kind = kAttackNormal;
  DoAttack(a, d, kind);

  EXPECT_EQ(F(d_, UnitField::Strength), 0);
  EXPECT_EQ(FirstUnitInStack(kLayerSurface, 2, 3), 0);
  EXPECT_EQ(F(a_, UnitField::Strength), 10);
  EXPECT_EQ(F(a_, UnitField::Fired), 1);
  EXPECT_EQ(F(a_, UnitField::Experience), 10);
  EXPECT_EQ(F(a_, UnitField::Ammo), 9);
  EXPECT_EQ(UnitCombatTally(a_), 10);
  // Losses are booked twice, by strength points (5) and by destroyed units (1), both under the
  // loser's nation and class.
  EXPECT_EQ(LossTable(2, kClassInfantry), 5);
  EXPECT_EQ(DestroyedUnitsTable(2, kClassInfantry), 1);
  EXPECT_EQ(Prestige(1), 5);
  EXPECT_EQ(PoliticalStatus(1), 10);
  EXPECT_EQ(PoliticalStatus(2), -10);
  EXPECT_EQ(AIDelay, 200);
  EXPECT_EQ(UndoBlocked, 1);
  // The lengths are given explicitly because the record contains zero bytes, at which a plain
  // literal would end. The name is padded to 20 characters, 5 + 15, and the closing 2 and 3 match
  // the hex where the unit stood.
  std::string record("\x02\x00", 2);
  record += "Unit2" + std::string(15, ' ');
  record += std::string("\x02\x00\x03\x00", 4);
  EXPECT_EQ(ReadFileBytes("2 .log"), record);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(AttackTest, GuardsKeepUnitsThatMayNotFire) {
  F(a_, UnitField::Class) = kClassArtillery;
  // Artillery that has moved may not fire. The attempt still marks it as having fired, but spends
  // no ammunition and leaves the target whole.
  F(a_, UnitField::Moved) = 1;
  int a = a_, d = d_, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(d_, UnitField::Strength), 10);
  EXPECT_EQ(F(a_, UnitField::Fired), 1);
  EXPECT_EQ(F(a_, UnitField::Ammo), 10);

  // An attack on the own side does not take place either.
  const int friend_unit = Unit(1, kClassInfantry, 3, 3);
  // Class and fire count are put back so that the shared side is what stops this attack, not the
  // artillery guard above.
  F(a_, UnitField::Class) = kClassTank;
  F(a_, UnitField::Fired) = 0;
  // All three variables are set again because DoAttack may have changed them through its
  // references.
  a = a_, d = friend_unit, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(friend_unit, UnitField::Strength), 10);
  EXPECT_EQ(F(friend_unit, UnitField::Spotted), 0);
}

TEST_F(AttackTest, AttackOnANeutralNationAsksAndDeclaresWar) {
  const int neutral = Unit(3, kClassInfantry, 3, 2);
  // The answer to the question about declaring war is set in advance: 0 refuses, and then neither
  // war nor fire follows; 1 agrees, and war is entered in both directions.
  LastAnswer = 0;
  int a = a_, d = neutral, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(AtWar(1, 3), 0);
  EXPECT_EQ(F(a_, UnitField::Fired), 0);
  EXPECT_EQ(F(neutral, UnitField::Strength), 10);

  LastAnswer = 1;
  a = a_, d = neutral, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(AtWar(1, 3), 1);
  EXPECT_EQ(AtWar(3, 1), 1);
  EXPECT_EQ(F(a_, UnitField::Fired), 1);

  // Built works (BuildEqp4) of a neutral are fair game without a question.
  const int works = Unit(3, kClassFortification, 1, 2);
  F(works, UnitField::Equipment) = kBuiltEqp;
  // The war declared above is cleared, and the answer set to refuse, so the attack can only go
  // through if nobody is asked.
  AtWar(1, 3) = AtWar(3, 1) = 0;
  F(a_, UnitField::Fired) = 0;
  LastAnswer = 0;
  a = a_, d = works, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(AtWar(1, 3), 0);
  EXPECT_EQ(F(a_, UnitField::Fired), 1);
}

TEST_F(AttackTest, SurprisedAttackerWithoutAmmunitionSpendsNone) {
  // A unit that runs into a hidden enemy with no ammunition left still fights the
  // exchange (it is marked as fired) but has no round to spend.
  for (int system : {0, 1, 2}) {
    CombatSystem = system;
    // The earlier pass changed these fields, so each combat system starts again from the same
    // state: an empty attacker facing a full defender.
    F(a_, UnitField::Ammo) = 0;
    F(a_, UnitField::Fired) = 0;
    F(a_, UnitField::Strength) = 10;
    F(d_, UnitField::Strength) = 10;
    F(d_, UnitField::Ammo) = 10;
    int a = a_, d = d_, kind = kAttackSurprised;
    DoAttack(a, d, kind);
    EXPECT_EQ(F(a_, UnitField::Ammo), 0) << "combat system " << system;
    EXPECT_EQ(F(a_, UnitField::Fired), 1) << "combat system " << system;
    // The defender has ammunition and pays for its fire as usual, 10 to 9.
    EXPECT_EQ(F(d_, UnitField::Ammo), 9) << "combat system " << system;
  }
}

TEST_F(AttackTest, SubmarinesEvadeOnlyOutsidePorts) {
  HexLayers(2, 3, 0) = kTerrainSea;
  F(d_, UnitField::Class) = kClassSubmarine;
  F(d_, UnitField::MoveMode) = kMoveModeNaval;
  F(d_, UnitField::TargetType) = kTargetNaval;
  bool evaded = false;
  // Evasion is a matter of chance, so up to 20 fixed seeds are tried until one brings it about.
  // Fixing the seed makes each try repeatable.
  for (uint32_t seed = 1; seed <= 20 && !evaded; ++seed) {
    platform::basic::SetSeedSource([seed] { return seed; });
    F(a_, UnitField::Fired) = 0;
    F(a_, UnitField::Ammo) = 10;
    int a = a_, d = d_, kind = kAttackNormal;
    DoAttack(a, d, kind);
    // The outcome comes back through kind. An evaded attack still costs the attacker a round and
    // counts as its fire.
    if (kind == kAttackEvaded) {
      evaded = true;
      EXPECT_EQ(F(a_, UnitField::Ammo), 9);
      EXPECT_EQ(F(a_, UnitField::Fired), 1);
      EXPECT_EQ(MessageLine(), "Submarines Evade Contact");
    }
  }
  EXPECT_TRUE(evaded);

  // Only the terrain under the submarine changes; none of the same 20 seeds may now end in
  // evasion.
  HexLayers(2, 3, 0) = kTerrainPort;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    platform::basic::SetSeedSource([seed] { return seed; });
    F(a_, UnitField::Fired) = 0;
    F(d_, UnitField::Strength) = 10;
    int a = a_, d = d_, kind = kAttackNormal;
    DoAttack(a, d, kind);
    EXPECT_NE(kind, kAttackEvaded);
  }
}

TEST_F(AttackTest, AttackTallyCountsDirectionsOnly) {
  int a = a_, d = d_, kind = kAttackNormal;
  DoAttack(a, d, kind);
  // The attacker stands north (direction 5) of the defender.
  EXPECT_EQ(F(d_, AttackTallyField(5)), 10);
  // The tally is kept in a unit field chosen by direction, so this guards against the count
  // landing in the maximum strength instead.
  EXPECT_EQ(F(d_, UnitField::MaxStrength), 10);

  // An aircraft over its target's own hex has no direction: the maximum strength stays.
  const int plane = Unit(1, kClassFighter, 2, 3, 10, kLayerAir);
  a = plane, d = d_, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(d_, UnitField::MaxStrength), 10);
}

TEST_F(AttackTest, TanksOverrunWhatTheyDestroyWithoutLoss) {
  F(a_, UnitField::SoftAttack) = 40;
  // Set beforehand so that the overrun has something to clear: Moved returning to 0 is what lets
  // the tank go on.
  F(a_, UnitField::Moved) = 1;
  F(a_, UnitField::MovesUsed) = 1;
  F(d_, UnitField::Strength) = 2;
  F(d_, UnitField::SoftAttack) = 0;
  AttackState = static_cast<int16_t>(a_);
  int a = a_, d = d_, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(d_, UnitField::Strength), 0);
  EXPECT_EQ(F(a_, UnitField::Moved), 0);
  EXPECT_EQ(AttackState, 0);
  // Without the overrun option the attacker is done.
  CombatOverruns = 0;
  // A new defender is needed since the first was destroyed. The tank wins again, but with the
  // option off its Moved mark stays.
  const int e = Unit(2, kClassInfantry, 2, 3, 2);
  F(e, UnitField::SoftAttack) = 0;
  F(a_, UnitField::Fired) = 0;
  F(a_, UnitField::Moved) = 1;
  a = a_, d = e, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(a_, UnitField::Moved), 1);
  EXPECT_EQ(F(a_, UnitField::Fired), 1);
}

TEST_F(AttackTest, KamikazeAttackersDoNotComeBack) {
  NationName(1) = "Japan";
  KamikazeMode = -1;
  // Agrees in advance to the question the attack asks.
  LastAnswer = 1;
  const int plane = Unit(1, kClassTacticalBomber, 4, 4, 3, kLayerAir);
  const int ship = Unit(2, kClassLtCapitalShip, 4, 5);
  HexLayers(4, 5, 0) = kTerrainSea;
  F(ship, UnitField::MoveMode) = kMoveModeNaval;
  F(ship, UnitField::TargetType) = kTargetNaval;
  F(ship, UnitField::AirDefence) = 30;
  // The ship cannot shoot back at aircraft, so the plane's loss of all 3 points comes from the
  // kamikaze attack and not from return fire.
  F(ship, UnitField::AirAttack) = 0;
  CurUnit = static_cast<int16_t>(plane);
  int a = plane, d = ship, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(plane, UnitField::NavalAttack), 30);
  EXPECT_EQ(F(plane, UnitField::Strength), 0);
  // The plane was the selected unit, and the selection must not go on pointing to a unit that is
  // gone.
  EXPECT_EQ(CurUnit, 0);
}

TEST_F(AttackTest, CriticalHitsAndEngineerClasses) {
  // At 0 no point scores a critical hit and at 100 every point does, which takes the chance out of
  // both calls. RollRandomLosses receives unit numbers and hands back losses in the same
  // variables, hence the reset in between.
  CriticalHitNumber = 0;
  int a = a_, b = d_;
  RollRandomLosses(a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  CriticalHitNumber = 100;
  F(d_, UnitField::Strength) = 3;
  a = a_, b = d_;
  RollRandomLosses(a, b);
  EXPECT_EQ(a, 3);   // against the first unit: one per point of the second
  EXPECT_EQ(b, 10);  // against the second
  // Values 2 and 3 are combat engineers, 4 and 5 bridging engineers, 6 and 7 both; 8 and 12 are
  // engineers with neither skill, and 1 is no engineer.
  const struct {
    int value, eng, combat, bridging;
  } table[] = {{1, 0, 0, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 0, 1}, {5, 1, 0, 1},
               {6, 1, 1, 1}, {7, 1, 1, 1}, {8, 1, 0, 0}, {12, 1, 0, 0}};
  for (const auto& row : table) {
    F(a_, UnitField::EngineerValue) = static_cast<int16_t>(row.value);
    EXPECT_EQ(IsEngineer(a_), row.eng) << row.value;
    EXPECT_EQ(IsCombatEng(a_), row.combat) << row.value;
    EXPECT_EQ(IsBridgingEng(a_), row.bridging) << row.value;
  }
}

}  // namespace
}  // namespace game::testing
