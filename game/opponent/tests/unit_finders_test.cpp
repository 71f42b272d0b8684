// The unit finders and counts: nearest-unit scans with their tie rules, the ring
// finders around a hex, fire counts and the air-war finders.

#include <functional>

#include "opponent_fixture.h"

namespace game::testing {
namespace {

using UnitFinders = OpponentTest;

TEST_F(UnitFinders, NearestScansKeepTheHigherUnitOnEqualDistanceAndReportNothingFound) {
  const Hex c = kCentre;
  const int far = PutUnit(3, kClassInfantry, Step(c, kS, 3));
  const int a = PutUnit(3, kClassInfantry, Step(c, kN, 2));
  const int b = PutUnit(3, kClassInfantry, Step(c, kSE, 2));
  UnitData(PutUnit(3, kClassInfantry, Step(c, kN)), UnitField::Strength) = 0;  // destroyed
  PutUnit(2, kClassInfantry, c);                                              // allied
  int dist = 0, unit = 0;
  FindNearestEnemyUnit(c.first, c.second, dist, 10, unit);
  EXPECT_EQ(unit, b);
  EXPECT_EQ(dist, 2);
  EXPECT_NE(a, b);
  FindNearestEnemyUnit(c.first, c.second, dist, 1, unit);
  EXPECT_EQ(unit, 0);
  EXPECT_EQ(dist, -1);
  FindNearestEnemySurfaceUnit(c.first, c.second, dist, 3);
  EXPECT_EQ(dist, 2);
  UnitData(a, UnitField::StackLayer) = kLayerAir;
  UnitData(b, UnitField::MapPresence) = kCarried;
  FindNearestEnemySurfaceUnit(c.first, c.second, dist, 3);
  EXPECT_EQ(dist, 3);
  UnitData(far, UnitField::StackLayer) = kLayerAir;
  FindNearestEnemySurfaceUnit(c.first, c.second, dist, 3);
  EXPECT_EQ(dist, -1);
}

TEST_F(UnitFinders, InAWorldGameTheEnemySearchesTakeOnlyUnitsInTheLoadedWindow) {
  // An enemy outside the window keeps world coordinates, here (4, 5) and (5, 4), which
  // read as window hexes would lie beside the centre; another enemy in the window is
  // three hexes away. A carried enemy, outside world games, counts at its last hex.
  const Hex c = kCentre;
  const int inWindow = PutUnit(3, kClassArtillery, Step(c, kN, 3));
  UnitData(inWindow, UnitField::WeaponRange) = 3;
  const int outside = PutUnit(3, kClassArtillery, Step(c, kS));
  UnitData(outside, UnitField::WeaponRange) = 3;
  const int aboard = PutUnit(3, kClassArtillery, Step(c, kNE));
  UnitData(aboard, UnitField::WeaponRange) = 3;
  for (int u : {outside, aboard}) RemoveUnitFromHex(u);
  UnitData(outside, UnitField::MapPresence) = kOffMapAboard;
  UnitData(aboard, UnitField::MapPresence) = kCarried;
  struct Expected {
    int scenarioType, unit, dist, fire;
  };
  for (const Expected e : {Expected{2, inWindow, 3, 1}, Expected{1, aboard, 1, 3}}) {
    SCOPED_TRACE("scenario type " + std::to_string(e.scenarioType));
    ScenarioType = static_cast<int16_t>(e.scenarioType);
    int dist = 0, unit = 0, fire = 0;
    FindNearestEnemyUnit(c.first, c.second, dist, 10, unit);
    EXPECT_EQ(unit, e.unit);
    EXPECT_EQ(dist, e.dist);
    CountEnemyFireOnHex(c.first, c.second, 6, fire);
    EXPECT_EQ(fire, e.fire);
  }
}

TEST_F(UnitFinders, NearestEnemyAircraftLeavesTheUnitWhenThereIsNone) {
  const Hex c = kCentre;
  PutUnit(3, kClassInfantry, Step(c, kS));
  int dist = 0, unit = 77;
  FindNearestEnemyAirUnit(c.first, c.second, dist, unit);
  EXPECT_EQ(unit, 77);
  EXPECT_EQ(dist, MapMaxCol + MapMaxRow);
  const int plane = PutAircraft(3, kClassTacticalBomber, Step(c, kNE, 3));
  FindNearestEnemyAirUnit(c.first, c.second, dist, unit);
  EXPECT_EQ(unit, plane);
  EXPECT_EQ(dist, 3);
}

TEST_F(UnitFinders, ClassFindersUseTheTransportsClassAndTheirOwnFilters) {
  DrawWorld({".........", ".........", ".........", ".........", "~~~~~~~~~", ".........", ".........", ".........",
             "........."});
  const Hex c{4, 2};
  const int across = PutUnit(3, kClassArtillery, {4, 6});  // another land mass
  const int towed = PutUnit(3, kClassInfantry, {1, 1});
  UnitData(towed, UnitField::OrganicTransport) = 5;
  UnitTransport(towed, TransportField::Class) = kClassArtillery;
  int dist = 0, unit = 0;
  FindNearestUnitOfClass(c.first, c.second, dist, 12, kClassArtillery, unit);
  EXPECT_EQ(unit, towed);
  EXPECT_EQ(dist, HexDistance(4, 2, 1, 1));
  UnitData(towed, UnitField::Strength) = 0;
  FindNearestUnitOfClass(c.first, c.second, dist, 12, kClassArtillery, unit);
  EXPECT_EQ(unit, 0);
  EXPECT_EQ(dist, -1);
  EXPECT_GT(across, 0);

  CurUnit = static_cast<int16_t>(PutUnit(1, kClassArtillery, c));
  const int ally = PutUnit(2, kClassArtillery, Step(c, kSW, 2));
  FindNearestFriendlyOfClass(c.first, c.second, dist, 5, kClassArtillery, unit);
  EXPECT_EQ(unit, ally);
  EXPECT_EQ(dist, 2);
}

TEST_F(UnitFinders, SoftTargetScanRunsForTheSidesFirstNationAndMovesTheHex) {
  const Hex c = kCentre;
  PutUnit(1, kClassInfantry, Step(c, kS));  // own
  const Hex tankHex = Step(c, kNW, 2);
  PutUnit(3, kClassTank, tankHex);
  UnitData(PutAircraft(3, kClassFighter, Step(c, kN)), UnitField::TargetType) = kTargetAir;
  CurNation = 9;  // a side played as a whole: no nation of its own
  CurSide = 1;
  int x = c.first, y = c.second, dist = 0;
  FindNearestEnemySoftTarget(x, y, dist, 6);
  EXPECT_EQ(CurNation, 9);
  EXPECT_EQ(Hex(x, y), tankHex);
  EXPECT_EQ(dist, 2);
  x = c.first, y = c.second;
  FindNearestEnemySoftTarget(x, y, dist, 1);
  EXPECT_EQ(Hex(x, y), c);
  EXPECT_EQ(dist, -1);
}

TEST_F(UnitFinders, NearestPrimaryObjectiveSetsTheHexToZeroWhenNone) {
  const Hex c = kCentre;
  AddObjective(Step(c, kS, 2), 1, 3);  // secondary
  int x = c.first, y = c.second, dist = 0;
  NearestPrimaryObjective(x, y, dist, 8);
  EXPECT_EQ(dist, -1);
  EXPECT_EQ(Hex(x, y), Hex(0, 0));
  AddObjective(Step(c, kN, 3), 2, 3);
  AddObjective(Step(c, kS, 3), 3, 3);  // as near: the first stays
  x = c.first, y = c.second;
  NearestPrimaryObjective(x, y, dist, 8);
  EXPECT_EQ(dist, 3);
  EXPECT_EQ(Hex(x, y), Step(c, kN, 3));
  x = c.first, y = c.second;
  NearestPrimaryObjective(x, y, dist, 2);
  EXPECT_EQ(dist, -1);
}

TEST_F(UnitFinders, EnemyNearHexTakesTheCentreOrTheFirstRingHexInWalkOrder) {
  const Hex c = kCentre;
  struct Case {
    const char* name;
    std::function<void()> setup;
    int dist;
    Hex hex;
    int unit;  // -2: the unit made by the case
  };
  int made = 0;
  const Case cases[] = {
      {"Nothing", [] {}, -1, c, 0},
      {"EnemyOnCentre", [&] { made = PutUnit(3, kClassInfantry, c); }, 0, c, -2},
      {"ShipOnCentreIgnored", [&] { made = PutShip(3, kClassLtCapitalShip, c); }, -1, c, 0},
      {"RoadHexOfEnemy",
       [&] {
         const Hex h = Step(c, kS, 2);
         SetOwner(h, 3);
         Link(h.first, h.second, kS);
       },
       2, Step(c, kS, 2), -1},
      {"UnitBeforeRoadHexInTheSameRing",
       [&] {
         const Hex h = Step(c, kS, 2);
         SetOwner(h, 3);
         Link(h.first, h.second, kS);
         made = PutUnit(3, kClassInfantry, Step(c, kN, 2));  // visited last in ring 2
       },
       2, Step(c, kS, 2), -1},
      {"AirTargetTypeIgnored",
       [&] { UnitData(PutUnit(3, kClassInfantry, Step(c, kNE)), UnitField::TargetType) = kTargetAir; }, -1, c, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DrawWorld(std::vector<std::string>(9, std::string(9, '.')));
    made = 0;
    k.setup();
    int x = c.first, y = c.second, dist = 5, unit = 5;
    FindEnemyNearHex(x, y, dist, 3, unit);
    EXPECT_EQ(dist, k.dist);
    EXPECT_EQ(Hex(x, y), k.hex);
    EXPECT_EQ(unit, k.unit == -2 ? made : k.unit);
  }
}

TEST_F(UnitFinders, AirThreatWalksOneRingPastItsLimit) {
  const Hex c = kCentre;
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row) SpotMap(1, col, row) = 1;
  CurUnit = static_cast<int16_t>(PutUnit(1, kClassInfantry, c));
  PutUnit(3, kClassInfantry, Step(c, kS, 3));
  int x = c.first, y = c.second, dist = 0;
  FindNearestEnemyAirThreat(x, y, dist, 1);
  EXPECT_EQ(dist, -1);
  EXPECT_EQ(Hex(x, y), c);
  FindNearestEnemyAirThreat(x, y, dist, 2);
  EXPECT_EQ(dist, 3);
  EXPECT_EQ(Hex(x, y), Step(c, kS, 3));

  // An unseen hex of the enemy with a feature counts; a seen empty one does not.
  const Hex town = Step(c, kNE, 2);
  AddObjective(town, 1, 3);
  x = c.first, y = c.second;
  FindNearestEnemyAirThreat(x, y, dist, 5);
  EXPECT_EQ(dist, 3);
  SpotMap(1, town.first, town.second) = 0;
  x = c.first, y = c.second;
  FindNearestEnemyAirThreat(x, y, dist, 5);
  EXPECT_EQ(dist, 2);
  EXPECT_EQ(Hex(x, y), town);

  // A naval transport minds ships only, and no unseen land.
  UnitData(CurUnit, UnitField::Class) = kClassNavalTransport;
  x = c.first, y = c.second;
  FindNearestEnemyAirThreat(x, y, dist, 5);
  EXPECT_EQ(dist, -1);
  const int ship = PutShip(3, kClassSubmarine, Step(c, kSW, 4));
  FindNearestEnemyAirThreat(x, y, dist, 5);
  EXPECT_EQ(dist, 4);
  EXPECT_GT(ship, 0);
  // The centre: an enemy ship on the current transport's hex.
  PutShip(3, kClassSubmarine, c);
  x = c.first, y = c.second;
  FindNearestEnemyAirThreat(x, y, dist, 5);
  EXPECT_EQ(dist, 0);

  // A current number past the table is cleared first.
  CurUnit = static_cast<int16_t>(UnitCount + 3);
  x = c.first, y = c.second;
  FindNearestEnemyAirThreat(x, y, dist, 5);
  EXPECT_EQ(CurUnit, 0);
}

TEST_F(UnitFinders, AirThreatForAnAircraftIsTheDistanceToTheNearestEnemyFighter) {
  const Hex c = kCentre;
  CurUnit = static_cast<int16_t>(PutAircraft(1, kClassLevelBomber, c));
  int x = c.first, y = c.second, dist = 0;
  FindNearestEnemyAirThreat(x, y, dist, 3);
  EXPECT_EQ(dist, 32000);
  UnitData(PutAircraft(3, kClassTacticalBomber, Step(c, kS, 2)), UnitField::BombLoad) = 4;  // a bomber, no hunter
  PutAircraft(3, kClassTacticalBomber, Step(c, kN, 4));
  PutAircraft(3, kClassFighter, Step(c, kSE, 3));
  FindNearestEnemyAirThreat(x, y, dist, 3);
  EXPECT_EQ(dist, 3);
  EXPECT_EQ(Hex(x, y), c);
}

TEST_F(UnitFinders, FreeHexAndGrabHex) {
  const Hex c = kCentre;
  for (int d = 1; d <= 6; ++d) SetOwner(Step(c, d), 1);
  int dist = 0;
  NearestFreeNonAlliedHex(c.first, c.second, dist, 1);
  EXPECT_EQ(dist, -1);
  NearestFreeNonAlliedHex(c.first, c.second, dist, 2);
  EXPECT_EQ(dist, 2);

  // Grab hexes of the enemy on the road net, only on ring 2.
  CurUnit = static_cast<int16_t>(PutUnit(1, kClassInfantry, c));
  UnitData(CurUnit, UnitField::MoveRate) = 1;
  const Hex grab = Step(c, kS, 2);
  SetOwner(grab, 3);
  Link(grab.first, grab.second, kS);
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row) MoveCostMap(col, row) = 7;
  int x = c.first, y = c.second;
  FindGrabHex(x, y, dist, 3);  // inside the radius: no move range is built
  EXPECT_EQ(dist, 2);
  EXPECT_EQ(Hex(x, y), grab);
  EXPECT_EQ(CostAt({0, 0}), 7);
  x = c.first, y = c.second;
  FindGrabHex(x, y, dist, 2);  // on the last ring and out of reach this turn
  EXPECT_EQ(dist, -1);
  EXPECT_EQ(Hex(x, y), grab);
  UnitData(CurUnit, UnitField::MoveRate) = 4;
  x = c.first, y = c.second;
  FindGrabHex(x, y, dist, 2);
  EXPECT_EQ(dist, 2);
  EXPECT_EQ(Hex(x, y), grab);
  ZOCMap(0, grab.first, grab.second) = 1;
  x = c.first, y = c.second;
  FindGrabHex(x, y, dist, 2);
  EXPECT_EQ(dist, -1);
  EXPECT_EQ(Hex(x, y), c);
}

TEST_F(UnitFinders, FireCountsAndTheDangerToAnAirTransport) {
  const Hex c = kCentre;
  const int gun = PutUnit(3, kClassArtillery, Step(c, kS, 3));
  UnitData(gun, UnitField::WeaponRange) = 3;
  const int towed = PutUnit(3, kClassInfantry, Step(c, kN, 2));
  UnitTransport(towed, TransportField::WeaponRange) = 2;
  const int dead = PutUnit(3, kClassArtillery, Step(c, kNE));
  UnitData(dead, UnitField::WeaponRange) = 5;
  UnitData(dead, UnitField::Strength) = 0;
  UnitData(PutUnit(1, kClassArtillery, c), UnitField::WeaponRange) = 9;  // own
  int count = 0;
  CountEnemyFireOnHex(c.first, c.second, 6, count);
  EXPECT_EQ(count, 2);

  // No current unit: the fire count decides.
  int result = -5;
  FindEnemyReachingHex(c.first, c.second, result);
  EXPECT_EQ(result, 2);
  // An enemy that can attack air transports and reaches the hex is named.
  const int fighter = PutAircraft(3, kClassFighter, Step(c, kSW, 4));
  UnitData(fighter, UnitField::Fuel) = 6;
  ClassAttackTable(kClassFighter, kClassAirTransport) = 1;
  FindEnemyReachingHex(c.first, c.second, result);
  EXPECT_EQ(result, fighter);
  // The current unit is tried as an air transport and gets its fields back.
  AddAirfield(Step(c, kN, 3), 1);
  const int rider = PutUnit(1, kClassTank, Step(c, kS));
  UnitData(rider, UnitField::Fuel) = 17;
  UnitData(rider, UnitField::MaxFuel) = 40;
  CurUnit = static_cast<int16_t>(rider);
  SideAirTransport(1, FieldNumber(TransportField::MaxFuel)) = 3;  // reaches the airfield, not with its reserve
  FindEnemyReachingHex(c.first, c.second, result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(UnitData(rider, UnitField::Class), kClassTank);
  EXPECT_EQ(UnitData(rider, UnitField::Fuel), 17);
  EXPECT_EQ(UnitData(rider, UnitField::MaxFuel), 40);
}

// An error inside the range test (here the list of own airfields names a row the
// airfield table does not hold, as a bad index would) still gives the unit tried as an
// air transport its own class and fuel back.
TEST_F(UnitFinders, AnErrorInTheAirTransportTrialGivesTheUnitItsFieldsBack) {
  const Hex c = kCentre;
  const int rider = PutUnit(1, kClassTank, Step(c, kS));
  UnitData(rider, UnitField::Fuel) = 17;
  UnitData(rider, UnitField::MaxFuel) = 40;
  CurUnit = static_cast<int16_t>(rider);
  SideAirTransport(1, FieldNumber(TransportField::MaxFuel)) = 9;
  OwnAirfieldList.Redim(basic::Dim(0, 1));
  OwnAirfieldList(0) = 1;
  OwnAirfieldList(1) = static_cast<int16_t>(AirfieldCount + 5);
  int result = 0;
  EXPECT_THROW(FindEnemyReachingHex(c.first, c.second, result), basic::SubscriptOutOfRange);
  EXPECT_EQ(UnitData(rider, UnitField::Class), kClassTank);
  EXPECT_EQ(UnitData(rider, UnitField::Fuel), 17);
  EXPECT_EQ(UnitData(rider, UnitField::MaxFuel), 40);
}

TEST_F(UnitFinders, CountFriendlyUnitsNearIsARunningNearest) {
  const Hex c = kCentre;
  const int u3 = PutUnit(1, kClassAirDefense, Step(c, kS, 3));
  PutUnit(2, kClassAirDefense, Step(c, kN, 4));
  const int u2 = PutUnit(1, kClassAirDefense, Step(c, kNE, 2));
  const int riding = PutUnit(1, kClassGroundTransport, Step(c, kSW, 1));
  UnitTransport(riding, TransportField::Class) = kClassAirDefense;  // on foot, not counted
  LastAnswer = 9;
  int count = 0, last = 0;
  CountFriendlyUnitsNear(c.first, c.second, 4, kClassAirDefense, count, last);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(last, u2);
  EXPECT_EQ(LastAnswer, 0);
  UnitData(riding, UnitField::Mounted) = 1;
  CurUnit = static_cast<int16_t>(u2);
  CountFriendlyUnitsNear(c.first, c.second, 4, kClassAirDefense, count, last);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(last, riding);
  CountFriendlyUnitsNear(c.first, c.second, 1, kClassArtillery, count, last);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(last, 0);
  EXPECT_GT(u3, 0);
}

TEST_F(UnitFinders, EscortFighterByStep) {
  const Hex c = kCentre;
  AddAirfield(Step(c, kN, 3), 1);
  const int bomber = PutAircraft(1, kClassLevelBomber, Step(c, kS, 3));
  CurUnit = static_cast<int16_t>(bomber);
  int fighter = -1;
  FindFriendlyAirNear(c.first, c.second, bomber, fighter);
  EXPECT_EQ(fighter, 0);
  // Step 5: a free fighter of the side within its move rate of the hex.
  const int free = PutAircraft(2, kClassFighter, Step(c, kSW, 4));
  UnitData(free, UnitField::Moved) = kMovedNoGoal;
  UnitData(free, UnitField::MoveRate) = 3;
  FindFriendlyAirNear(c.first, c.second, bomber, fighter);
  EXPECT_EQ(fighter, free);
  EXPECT_EQ(UnitData(free, UnitField::Moved), kMovedNoGoal);  // only cleared in older scenarios
  ScenarioType = 0;
  FindFriendlyAirNear(c.first, c.second, bomber, fighter);
  EXPECT_EQ(UnitData(free, UnitField::Moved), kNotMoved);
  // Step 4: a fighter already assigned to the bomber comes before it.
  const int assigned = PutAircraft(1, kClassFighter, Step(c, kNE, 4));
  UnitData(assigned, UnitField::Moved) = static_cast<int16_t>(1000 + bomber);
  FindFriendlyAirNear(c.first, c.second, bomber, fighter);
  EXPECT_EQ(fighter, assigned);
  // Steps 1 and 2: a fighter on a neighbour, then one on the hex itself.
  const int beside = PutAircraft(2, kClassFighter, Step(c, kSE));
  FindFriendlyAirNear(c.first, c.second, bomber, fighter);
  EXPECT_EQ(fighter, beside);
  const int onHex = PutAircraft(1, kClassFighter, c);
  FindFriendlyAirNear(c.first, c.second, bomber, fighter);
  EXPECT_EQ(fighter, onHex);
}

TEST_F(UnitFinders, EscortFromTheBombersCarrier) {
  const Hex c = kCentre;
  const Hex sea = Step(c, kS, 3);
  const int carrier = PutShip(1, kClassCarrier, sea);
  const int bomber = PutAircraft(1, kClassTacticalBomber, sea);
  UnitData(bomber, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
  const int far = PutAircraft(1, kClassFighter, Step(sea, kS, 1));
  UnitData(far, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
  UnitData(far, UnitField::Fuel) = 4;  // 4 out, 3 back: too far
  const int near = PutAircraft(1, kClassFighter, sea);
  UnitData(near, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
  UnitData(near, UnitField::Fuel) = 7;
  UnitData(near, UnitField::Strength) = 5;  // too weak for the last step
  CurUnit = static_cast<int16_t>(bomber);
  // Neither is in an air stack of the hex or its neighbours, neither can fly back to an
  // airfield: only the carrier's own fighters are asked.
  int fighter = 0;
  FindFriendlyAirNear(c.first, c.second, bomber, fighter);
  EXPECT_EQ(fighter, near);
}

TEST_F(UnitFinders, RefitCandidatesByTransportRule) {
  const Hex c = kCentre;
  CurNation = 1;
  const int tank = PutUnit(1, kClassTank, Step(c, kS, 2));
  const int weak = PutUnit(1, kClassTank, Step(c, kN, 1));
  UnitData(weak, UnitField::Strength) = 7;
  const int ship = PutShip(1, kClassNavalTransport, Step(c, kNE, 1));
  const int passenger = PutUnit(1, kClassArtillery, {0, 0});
  UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(passenger);
  int limit = 10, unit = 0;
  FindRefitCandidate(c.first, c.second, limit, kClassTank, unit);
  EXPECT_EQ(unit, tank);
  limit = 10;
  FindRefitCandidate(c.first, c.second, limit, kClassArtillery, unit);
  EXPECT_EQ(unit, ship);
  limit = 10;
  FindRefitCandidate(c.first, c.second, limit, -1, unit);
  EXPECT_EQ(unit, ship);
  // The distance argument ends with the distance last measured.
  EXPECT_EQ(limit, HexDistance(c.first, c.second, 0, 0));
  // A tank of a human-run nation is never taken.
  NationAI(1) = 0;
  limit = 10;
  FindRefitCandidate(c.first, c.second, limit, kClassTank, unit);
  EXPECT_EQ(unit, 0);
  // Stay-on-map transports: any strength, same land mass, own class.
  NavalTransport = 1;
  limit = 10;
  FindRefitCandidate(c.first, c.second, limit, kClassTank, unit);
  EXPECT_EQ(unit, weak);
}

TEST_F(UnitFinders, GroupMemberOnTheSameLand) {
  DrawWorld({".........", ".........", ".........", ".........", "~~~~~~~~~", ".........", ".........", ".........",
             "........."});
  const int leader = PutUnit(1, kClassInfantry, {4, 2});
  const int across = PutUnit(1, kClassTank, {4, 5});
  const int guard = PutUnit(1, kClassTank, {4, 1});
  UnitData(guard, UnitField::Orders) = kOrdersGuard;
  const int member = PutUnit(2, kClassTank, {1, 1});
  int result = 0;
  FindNearestAIUnitSameLand(leader, kClassTank, result, 10);
  EXPECT_EQ(result, member);
  UnitData(member, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  FindNearestAIUnitSameLand(leader, kClassTank, result, 10);
  EXPECT_EQ(result, -1);
  EXPECT_GT(across, 0);
  // Aircraft may come from anywhere: the one at distance 0 ends the scan.
  const int plane = PutAircraft(1, kClassFighter, {4, 6});
  const int onHex = PutAircraft(1, kClassFighter, {4, 2});
  FindNearestAIUnitSameLand(leader, kClassFighter, result, 2);
  EXPECT_EQ(result, onHex);
  EXPECT_GT(plane, 0);
}

TEST_F(UnitFinders, CarrierNearerThanTheAircraftWithRoom) {
  const Hex c = kCentre;
  const int plane = PutAircraft(1, kClassFighter, Step(c, kN, 4));
  UnitData(plane, UnitField::Fuel) = 8;
  UnitData(plane, UnitField::Strength) = 5;
  const int full = PutShip(1, kClassCarrier, Step(c, kN, 1));
  const int roomy = PutShip(1, kClassCarrier, Step(c, kS, 2));
  const int enemy = PutShip(3, kClassCarrier, c);
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 3));
  HangarTable(HangarField::SlotCount, 0) = 3;
  const int carriers[] = {full, roomy, enemy};
  for (int s = 1; s <= 3; ++s) {
    HangarTable(HangarField::Carrier, s) = static_cast<int16_t>(carriers[s - 1]);
    HangarTable(HangarField::Capacity, s) = 10;
  }
  const int aboard = PutAircraft(1, kClassFighter, {0, 0}, 6);
  UnitData(aboard, UnitField::MapPresence) = kCarried;
  HangarTable(HangarField::FirstAircraft, 1) = static_cast<int16_t>(aboard);
  CurUnit = static_cast<int16_t>(plane);
  int carrier = -3;
  FindNearestCarrierWithRoom(c.first, c.second, carrier);
  EXPECT_EQ(carrier, roomy);
  UnitData(plane, UnitField::Fuel) = 5;  // the roomy carrier lies 6 away
  carrier = -3;
  FindNearestCarrierWithRoom(c.first, c.second, carrier);
  EXPECT_EQ(carrier, -3);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// With no current unit, no search, tally or mark writes the scratch row.
TEST_F(OpponentTest, NoSearchWritesTheScratchRow) {
  const Hex c = kCentre;
  AddAirfield({2, 2}, 1);
  AddObjective({4, 2}, 2, 1);
  AddObjective({6, 6}, 1, 3);
  SetTerrain({1, 1}, kTerrainPort);
  AddObjective({1, 1}, 1, 1);
  PutUnit(1, kClassInfantry, c);
  PutUnit(3, kClassTank, Step(c, kS, 2));
  PutAircraft(3, kClassFighter, Step(c, kN, 3));
  for (int f = 0; f <= FieldNumber(UnitField::Last); ++f) UnitData(0, static_cast<UnitField>(f)) = 7;
  CurUnit = 0;
  int x = c.first, y = c.second, dist = 0, unit = 0, count = 0, obj = 0;
  for (int kind = 0; kind <= 22; ++kind) {
    FindNearestOwnObjective(c.first, c.second, kind, obj);
    FindNearestTargetObjective(c.first, c.second, kind, obj);
  }
  double value = 0;
  ObjectiveHexValue(4, 2, value, 2);
  FindReachablePortObjective(c.first, c.second, obj);
  SendTransportToPort(c.first, c.second);
  FindEnemyReachingHex(c.first, c.second, unit);
  FindNearestEnemyAirThreat(x, y, dist, 4);
  x = c.first, y = c.second;
  FindGrabHex(x, y, dist, 2);
  FindFriendlyAirNear(c.first, c.second, 0, unit);
  FindNearestCarrierWithRoom(c.first, c.second, unit);
  CountFriendlyUnitsNear(c.first, c.second, 5, kClassInfantry, count, unit);
  int limit = 9;
  FindRefitCandidate(c.first, c.second, limit, -1, unit);
  FindNearestAIUnitSameLand(0, kClassInfantry, unit, 5);
  int found = 0, col = 0, row = 0;
  AttackRangeByClass(0, found);
  UnitExposureRoll(found);
  AIFindSupplyUnit(col, row, obj, 2);
  MarkImmobileUnits();
  for (int f = 0; f <= FieldNumber(UnitField::Last); ++f)
    EXPECT_EQ(UnitData(0, static_cast<UnitField>(f)), 7) << "scratch row field " << f;
  EXPECT_EQ(CurUnit, 0);
}

}  // namespace
}  // namespace game::testing
