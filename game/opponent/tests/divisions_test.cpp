// Divisions: leaders in threat order, gathering from the leader's hex outward, members
// that do not belong, the cleaning of links, and the build-up's release of surplus
// infantry.

#include "game/opponent/tests/turn_fixture.h"

namespace game::testing {
namespace {

class DivisionsTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    AIPosture = 3;
    ClassPermission(1, kClassInfantry) = 1;
    ClassPermission(1, kClassArtillery) = 1;
  }
  static int Leader(int u) { return UnitData(u, UnitField::DivisionLeader); }
};

TEST_F(DivisionsTest, LeadersGatherInThreatOrderAndTheRadiusWidensByPass) {
  // Two artillery leaders with an infantry unit beside both: with equal threats the
  // higher unit number gathers first.
  const int first = PutUnit(1, kClassArtillery, Step(kCentre, kN));
  const int second = PutUnit(1, kClassArtillery, Step(kCentre, kS));
  const int infantry = PutUnit(1, kClassInfantry, kCentre);
  DialogMode = 13;  // whatever the question protocol holds is left alone
  CurNation = 1;
  ManageDivisions();
  EXPECT_EQ(Leader(first), first);
  EXPECT_EQ(Leader(second), second);
  EXPECT_EQ(Leader(infantry), second);
  EXPECT_EQ(DivisionAttachRadius, 0);
  EXPECT_EQ(DialogMode, 13);
}

TEST_F(DivisionsTest, TheMostThreatenedLeaderGathersFirst) {
  // A wide map: the enemy lies within 16 columns of the first leader only.
  DrawWorld(std::vector<std::string>(9, std::string(40, '.')));
  const int first = PutUnit(1, kClassArtillery, {12, 4});
  const int second = PutUnit(1, kClassArtillery, {10, 4});
  const int infantry = PutUnit(1, kClassInfantry, {11, 4});
  const int enemy = PutUnit(3, kClassInfantry, {28, 4});
  UnitData(enemy, UnitField::SoftAttack) = 8;
  UnitData(enemy, UnitField::HardAttack) = 8;
  CurNation = 1;
  ManageDivisions();
  EXPECT_EQ(Leader(infantry), first);
  EXPECT_EQ(Leader(second), second);
}

TEST_F(DivisionsTest, OutsideTheManagerOnlyTheLeadersHexIsGathered) {
  const int leader = PutUnit(1, kClassArtillery, kCentre);
  const int onHex = PutUnit(1, kClassInfantry, kCentre);
  const int beside = PutUnit(1, kClassInfantry, Step(kCentre, kN));
  const int engineer = PutUnit(1, kClassRecon, Step(kCentre, kS, 4));
  UnitData(engineer, UnitField::EngineerValue) = 2;
  CurNation = 1;
  CurUnit = static_cast<int16_t>(leader);
  FormDivision();
  EXPECT_EQ(Leader(leader), leader);
  EXPECT_EQ(Leader(onHex), leader);
  EXPECT_EQ(Leader(beside), 0);
  EXPECT_EQ(Leader(engineer), leader);  // the engineer is sought within 29 hexes
}

TEST_F(DivisionsTest, MembersThatDoNotBelongAreDetached) {
  const int leader = PutUnit(1, kClassArtillery, kCentre);
  UnitData(leader, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  const int half = PutUnit(1, kClassInfantry, Step(kCentre, kN));
  UnitData(half, UnitField::MaxStrength) = 5;
  const int halfEngineer = PutUnit(1, kClassInfantry, Step(kCentre, kN));
  UnitData(halfEngineer, UnitField::MaxStrength) = 5;
  UnitData(halfEngineer, UnitField::EngineerValue) = 2;
  const int transport = PutAircraft(1, kClassAirTransport, Step(kCentre, kS));
  const int damagedShip = PutShip(1, kClassSubmarine, Step(kCentre, kSE), 6);
  for (int u : {half, halfEngineer, transport, damagedShip})
    UnitData(u, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  CurNation = 1;
  CurUnit = static_cast<int16_t>(leader);
  FormDivision();
  EXPECT_EQ(Leader(half), 0);
  EXPECT_EQ(Leader(halfEngineer), leader);
  EXPECT_EQ(Leader(transport), 0);
  EXPECT_EQ(Leader(damagedShip), 0);
}

// A division of three infantry is not complete on the ground while it has no anti-tank
// unit, whether or not the nation may buy one; air defence is not needed only where the
// map has no airfield. Under the balanced posture the division goes on to gather (its
// engineer 4 hexes away); under the defensive posture it stops before the air step.
TEST_F(DivisionsTest, ThreeInfantryWithoutAntiTankStillGather) {
  struct Case {
    int posture;
    bool airfield;
    bool engineerJoins;
    const char* what;
  };
  for (const Case& c : {Case{3, false, true, "balanced, no airfield: the engineer joins"},
                        Case{7, true, false, "defensive with an airfield: no fighter"}}) {
    DrawWorld(std::vector<std::string>(9, std::string(9, '.')));
    ClassPermission.Redim(basic::Dim(0, NationCount), basic::Dim(0, ClassMax));
    ClassPermission(1, kClassInfantry) = 1;
    ClassPermission(1, kClassArtillery) = 1;
    ClassPermission(1, kClassFighter) = 1;  // no anti-tank, air defence, recon or tanks
    AIPosture = static_cast<int16_t>(c.posture);
    const int leader = PutUnit(1, kClassArtillery, kCentre);
    UnitData(leader, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
    for (int i = 0; i < 3; ++i) {
      const int inf = PutUnit(1, kClassInfantry, kCentre, kLeg, 3);
      UnitData(inf, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
    }
    const int engineer = PutUnit(1, kClassRecon, Step(kCentre, kS, 4));
    UnitData(engineer, UnitField::EngineerValue) = 2;
    if (c.airfield) AddAirfield(Step(kCentre, kN, 3), 1);
    const int fighter = PutAircraft(1, kClassFighter, Step(kCentre, kN, 3));
    CurNation = 1;
    CurUnit = static_cast<int16_t>(leader);
    DivisionAttachRadius = 0;
    FormDivision();
    EXPECT_EQ(Leader(engineer), c.engineerJoins ? leader : 0) << c.what;
    EXPECT_EQ(Leader(fighter), 0) << c.what;
  }
}

TEST_F(DivisionsTest, CheckGroupsCleansTheLinks) {
  const int airDefence = PutUnit(1, kClassAirDefense, kCentre);
  UnitData(airDefence, UnitField::DivisionLeader) = static_cast<int16_t>(airDefence);
  const int selfMadeInfantry = PutUnit(1, kClassInfantry, Step(kCentre, kN, 3));
  UnitData(selfMadeInfantry, UnitField::DivisionLeader) = static_cast<int16_t>(selfMadeInfantry);
  const int deadLeader = PutUnit(1, kClassArtillery, Step(kCentre, kS, 3), kLeg, 0);
  UnitData(deadLeader, UnitField::DivisionLeader) = static_cast<int16_t>(deadLeader);
  const int orphan = PutUnit(1, kClassInfantry, Step(kCentre, kSW, 3));
  UnitData(orphan, UnitField::DivisionLeader) = static_cast<int16_t>(deadLeader);
  const int oneStep = PutUnit(1, kClassInfantry, Step(kCentre, kNE, 3));
  UnitData(oneStep, UnitField::MaxStrength) = 1;
  UnitData(oneStep, UnitField::DivisionLeader) = static_cast<int16_t>(airDefence);
  CurNation = 1;
  CheckGroups();
  EXPECT_EQ(Leader(airDefence), airDefence);
  EXPECT_EQ(Leader(selfMadeInfantry), 0);
  EXPECT_EQ(Leader(orphan), 0);
  EXPECT_EQ(Leader(oneStep), 0);
  EXPECT_EQ(PhaseCaption(), "Checking Groups");
}

TEST_F(DivisionsTest, BuildUpReleasesSurplusInfantryAndPutsStateBack) {
  const int leader = PutUnit(1, kClassArtillery, kCentre);
  UnitData(leader, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  std::vector<int> infantry;
  for (int i = 0; i < 5; ++i) {
    infantry.push_back(PutUnit(1, kClassInfantry, Step(kCentre, kN)));
    UnitData(infantry.back(), UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  }
  CurNation = 1;
  AIPosture = 3;  // template 1: three infantry and an anti-tank unit
  Prestige(1) = 11;
  AIPhaseCode = 22;
  PurchaseMode = 1;
  CurUnit = static_cast<int16_t>(leader);
  BuildUpDivision(0);
  for (int u : infantry) EXPECT_EQ(Leader(u), leader) << "funds of 11 do nothing";
  Prestige(1) = 50;
  BuildUpDivision(0);
  EXPECT_EQ(Leader(infantry[0]), leader);
  EXPECT_EQ(Leader(infantry[2]), leader);
  EXPECT_EQ(Leader(infantry[3]), 0);
  EXPECT_EQ(Leader(infantry[4]), 0);
  EXPECT_EQ(AIPhaseCode, 22);
  EXPECT_EQ(PurchaseMode, 1);
  EXPECT_EQ(CurUnit, leader);
}

}  // namespace
}  // namespace game::testing
