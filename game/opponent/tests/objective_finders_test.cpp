// The objective finders: one table of cases per finder (what the map holds, the kind,
// which objective comes back), then the hex value, the port search and the transport
// call.

#include <functional>

#include "opponent_fixture.h"

namespace game::testing {
namespace {

// Land mass A in rows 0 to 4, the sea in row 5, land mass B in rows 6 to 8, and an
// island at (7, 1) in a sea of its own. The searches run from (4, 4), a coastal hex of A.
const std::vector<std::string> kTwoShores{"......~~~", "......~.~", "......~~~", ".........", ".........",
                                          "~~~~~~~~~", ".........", ".........", "........."};
// Its sea covers columns 6 to 8 of rows 0 to 2 and does not touch row 5, so a port here has no sea
// link to the ports along row 5.
constexpr Hex kIsland{7, 1};

// One row of a finder's table. The setup is a function because it runs in the test body, after the
// fixture has drawn the map, and because an objective's number is known only once it has been
// made.
struct ObjCase {
  const char* name;
  int kind;
  // Builds the objectives; returns the one expected (0 none).
  std::function<int()> setup;
  // Zero cannot mark "not checked", since it is a real expected answer for kind 8 without an
  // airfield.
  int lastAnswer = -999;  // own finder only; -999 not checked
};

class ObjectiveFinderTest : public OpponentTest {
 protected:
  void SetUp() override {
    OpponentTest::SetUp();
    DrawWorld(kTwoShores);
  }
};

// An objective of nation 1 (own list) or 3 (target list) on a hex of the given terrain.
int Obj(Hex h, int terrain, int feature, int owner, int home = -1, int held = 5) {
  SetTerrain(h, terrain);
  // A home of -1 behaves as the owner's own nation: such objectives pass the kinds that ask for a
  // home city. The default of 5 held is long enough for the kinds that turn down 1 or 2.
  return AddObjective(h, feature, owner, home, held);
}

class TargetFinder : public ObjectiveFinderTest, public ::testing::WithParamInterface<ObjCase> {};

TEST_P(TargetFinder, ReturnsTheNearestQualifyingTarget) {
  const ObjCase& k = GetParam();
  BuildLandMassIds();
  const int want = k.setup();
  // The setup changes terrain, so the ids are built again; the earlier ones describe the bare map.
  BuildLandMassIds();
  // No case expects -5, so a finder that leaves its result unwritten fails even where 0 is wanted.
  int obj = -5;
  FindNearestTargetObjective(kCentre.first, kCentre.second, k.kind, obj);
  EXPECT_EQ(obj, want);
}

const ObjCase kTargetCases[] = {
    {"K1_EarlierWinsTie", 1,
     [] {
       // The two cities that follow are both 2 hexes from (4, 4), so the order in the list decides
       // and the first one made is kept.
       Obj({4, 1}, kTerrainClear, 0, 3);  // no feature
       const int a = Obj({2, 3}, kTerrainCity, 1, 3);
       Obj({6, 3}, kTerrainCity, 2, 3);
       return a;
     }},
    {"K7_SameLandAndPrimary", 7,
     [] {
       // From the start the distances are 2 here, 1 for the secondary city and 4 for the expected
       // one, so it wins only if both conditions are applied.
       Obj({4, 6}, kTerrainCity, 2, 3);  // across the sea
       Obj({4, 3}, kTerrainCity, 1, 3);  // secondary
       return Obj({4, 0}, kTerrainCity, 3, 3);
     }},
    {"K9_Port", 9,
     [] {
       Obj({4, 3}, kTerrainCity, 2, 3);
       return Obj({1, 6}, kTerrainPort, 1, 3);
     }},
    {"K10_NoEnemyGunsNear", 10,
     [] {
       // The gun at (4, 1) is 2 hexes from this city and rules it out, so the answer is (4, 7), 3
       // hexes from the start instead of 1.
       Obj({4, 3}, kTerrainCity, 1, 3);
       PutUnit(3, kClassArtillery, {4, 1});
       return Obj({4, 7}, kTerrainCity, 1, 3);  // the gun stands on the other land mass
     }},
    {"K12_Airfield", 12,
     [] {
       Obj({4, 3}, kTerrainCity, 2, 3);
       return Obj({0, 0}, kTerrainAirfield, 1, 3);
     }},
    {"K13_EmptySafeAirfieldInRange", 13,
     [] {
       Obj({4, 3}, kTerrainAirfield, 1, 3);
       PutAircraft(3, kClassFighter, {4, 3});
       return Obj({2, 2}, kTerrainAirfield, 1, 3);
     }},
    {"K13_BeyondTheAirTransportRange", 13,
     [] {
       // The airfield is 4 hexes from the start, beyond a fuel of 2, so nothing qualifies.
       SideAirTransport(1, FieldNumber(TransportField::MaxFuel)) = 2;
       Obj({4, 0}, kTerrainAirfield, 1, 3);
       return 0;
     }},
    {"K18_NotHeldByTheSide", 18,
     [] {
       // Nation 2 is on the same side, so its infantry makes this city count as held. The city at
       // (4, 2) is empty but has feature 1, and the answer is the feature 2 city behind it.
       Obj({4, 3}, kTerrainCity, 2, 3);
       PutUnit(2, kClassInfantry, {4, 3});
       Obj({4, 2}, kTerrainCity, 1, 3);
       return Obj({4, 1}, kTerrainCity, 2, 3);
     }},
    {"K19_PortNoShipSentYet", 19,
     [] {
       const int sent = Obj({3, 6}, kTerrainPort, 1, 3);
       // The ship already has this port as its target, which rules it out for another; the port at
       // (7, 6) lies on the same sea and is still free.
       UnitData(PutShip(1, kClassLtCapitalShip, {3, 5}), UnitField::TargetObjective) = static_cast<int16_t>(sent);
       Obj(kIsland, kTerrainPort, 1, 3);  // on another sea
       return Obj({7, 6}, kTerrainPort, 1, 3);
     }},
    {"UnknownKind", 4, [] {
       Obj({4, 3}, kTerrainCity, 2, 3);
       return 0;
     }},
};

// The case name becomes part of the test's name, so it must be unique within its table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, TargetFinder, ::testing::ValuesIn(kTargetCases),
                         [](const ::testing::TestParamInfo<ObjCase>& info) { return std::string(info.param.name); });

class OwnFinder : public ObjectiveFinderTest, public ::testing::WithParamInterface<ObjCase> {};

TEST_P(OwnFinder, ReturnsTheNearestQualifyingOwnObjective) {
  const ObjCase& k = GetParam();
  const int want = k.setup();
  BuildLandMassIds();
  int obj = -5;
  // LastAnswer is a global second result of the finder. The odd start value keeps an answer left
  // by earlier code from passing as this one's.
  LastAnswer = -7;
  FindNearestOwnObjective(kCentre.first, kCentre.second, k.kind, obj);
  EXPECT_EQ(obj, want);
  // For these three kinds LastAnswer is not the plain distance: kind 8 reports the distance from
  // enemy fighters, and kinds 15 and 18 can add a penalty.
  if (want > 0 && k.kind != 8 && k.kind != 15 && k.kind != 18) {
    EXPECT_EQ(LastAnswer, HexDistance(kCentre.first, kCentre.second, Objectives(want, ObjectiveField::Col),
                                      Objectives(want, ObjectiveField::Row)));
  }
  if (k.lastAnswer != -999) {
    EXPECT_EQ(LastAnswer, k.lastAnswer);
  }
}

// When nothing is found, most kinds here leave LastAnswer at 16, the last column plus the last row
// (8 + 8); kind 17 leaves 8 and kind 8 reports 0.
const ObjCase kOwnCases[] = {
    {"K0_CityOrPort", 0,
     [] {
       Obj({4, 3}, kTerrainAirfield, 1, 1);
       return Obj({4, 1}, kTerrainPort, 1, 1);
     }},
    {"K0_EmptyList", 0, [] { return 0; }, 8 + 8},
    {"K1_BesideTheUnitEndsTheSearch", 1,
     [] {
       // The current unit stands far from the search hex, which shows that "beside" is measured
       // from (4, 4), the hex passed to the finder.
       CurUnit = static_cast<int16_t>(PutUnit(1, kClassInfantry, {0, 0}));
       Obj({4, 1}, kTerrainCity, 1, 1);
       const int beside = Obj({4, 3}, kTerrainCity, 1, 1);
       Obj({4, 4}, kTerrainCity, 1, 1);  // nearer, but the search has ended
       return beside;
     }},
    {"K2_HomeNeededUnderPlacementRule1", 2,
     [] {
       // With this rule on, both nearer cities fail, one by its home nation and one by its holding
       // time. With the rule at 0, the next case accepts a conquered city.
       NewUnitPlacement = 1;
       Obj({4, 3}, kTerrainCity, 1, 1, 2);  // conquered from nation 2
       Obj({4, 2}, kTerrainCity, 1, 1, -1, 2);  // held too briefly
       return Obj({4, 0}, kTerrainPort, 1, 1);
     }},
    {"K2_AnyHomeUnderPlacementRule0", 2,
     [] { return Obj({4, 3}, kTerrainCity, 1, 1, 2); }},
    {"K3_PortOrPrimaryCityOutsideZones", 3,
     [] {
       // Three nearer objectives each fail one condition: this one is secondary, the port at (4,
       // 2) lies in an enemy zone, and the port at (4, 6) is on other land. The answer is 4 hexes
       // away.
       Obj({4, 3}, kTerrainCity, 1, 1);  // secondary city
       const int zone = Obj({4, 2}, kTerrainPort, 1, 1);
       ZOCMap(0, 4, 2) = 1;
       NavalTransport = 1;
       Obj({4, 6}, kTerrainPort, 1, 1);  // another land mass
       return zone > 0 ? Obj({4, 0}, kTerrainCity, 2, 1) : 0;
     }},
    {"K4_SameLand", 4,
     [] {
       Obj({4, 6}, kTerrainClear, 1, 1);
       return Obj({0, 0}, kTerrainClear, 1, 1);
     }},
    {"K5_PortOnAnotherSea", 5,
     [] {
       Obj({4, 3}, kTerrainCity, 1, 1);
       Obj(kIsland, kTerrainPort, 1, 1);
       return 0;
     },
     16},
    {"K5_PortAcrossTheSea", 5,
     [] {
       Obj(kIsland, kTerrainPort, 1, 1);
       // Nation 2 owns this port, so kind 5 accepts ports of the whole side.
       return Obj({1, 6}, kTerrainPort, 1, 2);
     }},
    {"K6_OwnedHeldSameLand", 6,
     [] {
       // Only the nation's own objectives count for kind 6, unlike kinds 5 and 13, which take an
       // ally's port.
       Obj({4, 3}, kTerrainCity, 1, 2);  // owned by the ally
       Obj({4, 6}, kTerrainCity, 1, 1);
       return Obj({0, 1}, kTerrainCity, 1, 1);
     }},
    {"K7_UnbombedHomeCity", 7,
     [] {
       Obj({4, 3}, kTerrainCity, 1, 1);
       WriteBombDamage(4, 3, 200);
       Obj({4, 2}, kTerrainCity, 1, 1, 2);
       return Obj({4, 1}, kTerrainCity, 1, 1);
     }},
    {"K8_AirfieldFarthestFromEnemyFighters", 8,
     [] {
       CurUnit = static_cast<int16_t>(PutAircraft(1, kClassFighter, kCentre));
       // Fuel 5 reaches the airfields at (4, 3) and (0, 4), 1 and 4 hexes away, but not (8, 0),
       // which is 6 away. Of the two, (0, 4) is 8 hexes from the enemy fighter at (8, 2) and (4,
       // 3) only 4, hence the expected LastAnswer of 8.
       UnitData(CurUnit, UnitField::Fuel) = 5;
       AddAirfield({4, 3}, 1);
       AddAirfield({0, 4}, 1);
       AddAirfield({8, 0}, 1);  // beyond the fighter's fuel
       PutAircraft(3, kClassFighter, {8, 2});
       const int far = Obj({0, 4}, kTerrainAirfield, 1, 1);
       return far;
     },
     8},
    {"K8_NoAirfieldReportsZero", 8, [] {
       CurUnit = static_cast<int16_t>(PutAircraft(1, kClassFighter, kCentre));
       return 0;
     },
     0},
    {"K10_EmbarkationPort", 10,
     [] {
       const int full = Obj({3, 4}, kTerrainPort, 1, 1);
       PutUnit(1, kClassInfantry, {3, 4});
       // Some neighbours of the port are land, so the terrain is tested and a submarine goes on
       // each sea hex. With infantry in the port as well, no room is left to embark there.
       for (int d = 1; d <= 6; ++d) {
         Hex h = Step({3, 4}, d);
         if (HexLayers(h.first, h.second, 0) == kTerrainSea) PutShip(3, kClassSubmarine, h);
       }
       Obj({4, 2}, kTerrainPort, 1, 1, -1, 1);  // held too briefly
       return full > 0 ? Obj({0, 4}, kTerrainPort, 1, 1) : 0;
     }},
    {"K11_AirfieldNearTheEnemyWithoutAirDefence", 11,
     [] {
       Obj({4, 3}, kTerrainAirfield, 1, 1);
       PutUnit(1, kClassAirDefense, {4, 2});
       AddAirfield({2, 7}, 2);
       SetOwner({2, 7}, 3);
       return Obj({0, 0}, kTerrainAirfield, 1, 1);
     }},
    {"K12_EmptySameLand", 12,
     [] {
       Obj({4, 3}, kTerrainCity, 1, 1);
       PutUnit(1, kClassInfantry, {4, 3});
       return Obj({4, 1}, kTerrainClear, 1, 1);
     }},
    {"K13_SidePortOnTheSea", 13,
     [] {
       Obj({4, 3}, kTerrainPort, 1, 1, -1, 2);
       return Obj({6, 6}, kTerrainPort, 1, 2);
     }},
    {"K14_PortWithRoom", 14,
     [] {
       CurUnit = static_cast<int16_t>(PutShip(1, kClassLtCapitalShip, {4, 5}));
       const int crowded = Obj({3, 4}, kTerrainPort, 1, 1);
       // Even a ship of a nation outside the side takes up the port's room, so the answer moves on
       // to (7, 6).
       UnitData(PutShip(4, kClassLtCapitalShip, {3, 4}), UnitField::Strength) = 8;  // a neutral damaged ship
       return crowded > 0 ? Obj({7, 6}, kTerrainPort, 1, 1) : 0;
     }},
    {"K15_AirfieldOtherLandPenalty", 15,
     [] {
       // The penalty makes this 12 against 4 for the airfield on the same land, so the nearer one
       // loses.
       Obj({4, 6}, kTerrainAirfield, 1, 1);  // 2 away + 10
       return Obj({4, 0}, kTerrainAirfield, 1, 1);
     },
     4},
    {"K17_LaterWinsTie", 17,
     [] {
       Obj({0, 0}, kTerrainCity, 3, 3);  // a target objective on land A
       // This city and the one at (6, 3) are both 2 hexes away, and the later one wins, the
       // reverse of target kind 1. The city at (4, 6) is just as near but fails for want of a
       // target on its land.
       Obj({2, 3}, kTerrainCity, 2, 1);
       Obj({4, 6}, kTerrainCity, 2, 1);  // no target on land B
       return Obj({6, 3}, kTerrainCity, 2, 1);
     }},
    {"K17_EmptyListReportsMapMaxCol", 17, [] { return 0; }, 8},
    {"K18_SafePlacementCity", 18,
     [] {
       CurUnit = static_cast<int16_t>(PutUnit(1, kClassInfantry, {0, 0}));
       Obj({4, 3}, kTerrainCity, 1, 1);
       // A range of 3 covers the city at (4, 3), 2 hexes from the gun, but not the port at (0, 4),
       // 5 hexes from it.
       UnitData(PutUnit(3, kClassArtillery, {4, 1}), UnitField::WeaponRange) = 3;
       const int ringed = Obj({2, 2}, kTerrainCity, 1, 1);  // no empty land beside it
       for (int d = 1; d <= 6; ++d) PutUnit(1, kClassInfantry, Step({2, 2}, d));
       // With the penalty this scores 28, while the port at (0, 4) scores its plain distance of 4.
       Obj({4, 7}, kTerrainCity, 1, 1);  // 3 away + 25
       return ringed > 0 ? Obj({0, 4}, kTerrainPort, 1, 1) : 0;
     }},
    {"K19_PrimaryCityOrPort", 19,
     [] {
       Obj({4, 3}, kTerrainCity, 1, 1);
       // Has a high enough feature but is neither city nor port; the port behind it qualifies
       // although an ally owns it.
       Obj({4, 2}, kTerrainClear, 2, 1);
       return Obj({4, 1}, kTerrainPort, 3, 2);
     }},
    {"K21_ConqueredEmptyOrMine", 21,
     [] {
       Obj({4, 3}, kTerrainCity, 1, 1);  // home
       Obj({4, 2}, kTerrainCity, 1, 1, 3);
       PutUnit(2, kClassInfantry, {4, 2});
       const int mine = Obj({4, 1}, kTerrainCity, 1, 1, 3);
       // The current unit itself stands on the objective and does not make it occupied, whereas
       // the ally's infantry at (4, 2) does.
       CurUnit = static_cast<int16_t>(PutUnit(1, kClassInfantry, {4, 1}));
       return mine;
     }},
    {"K22_HomeAirfieldUnbombed", 22,
     [] {
       NewUnitPlacement = 1;
       Obj({4, 3}, kTerrainAirfield, 1, 1);
       WriteBombDamage(4, 3, 250);
       Obj({4, 2}, kTerrainAirfield, 1, 1, 2);
       return Obj({4, 0}, kTerrainAirfield, 1, 1);
     }},
    {"UnknownKind", 9, [] {
       // Kind 9 means something to the target finder only; here it matches nothing, even with a
       // city next to the start.
       Obj({4, 3}, kTerrainCity, 1, 1);
       return 0;
     },
     16},
};

INSTANTIATE_TEST_SUITE_P(Kinds, OwnFinder, ::testing::ValuesIn(kOwnCases),
                         [](const ::testing::TestParamInfo<ObjCase>& info) { return std::string(info.param.name); });

using ObjectiveHelpers = ObjectiveFinderTest;

TEST_F(ObjectiveHelpers, KindEighteenLeavesTheCurrentUnitAndTheScratchRowAlone) {
  CurUnit = static_cast<int16_t>(PutUnit(1, kClassInfantry, {0, 0}));
  // Row 0 belongs to no unit and serves as scratch space; the marker shows whether the search
  // leaves it as it was.
  UnitData(0, UnitField::MoveMode) = 4;
  Obj({4, 3}, kTerrainCity, 1, 1);
  int obj = 0;
  FindNearestOwnObjective(4, 4, 18, obj);
  // Objectives are numbered from 1, so this is the only one made.
  EXPECT_EQ(obj, 1);
  EXPECT_EQ(CurUnit, 1);
  EXPECT_EQ(UnitData(0, UnitField::MoveMode), 4);
}

TEST_F(ObjectiveHelpers, HexValueOfObjectivesAndTheirSurroundings) {
  ProductionRate(2) = 1.0f;
  ProductionRate(1) = 2.0f;
  // A coastal city of another home nation with feature 2 at rate 1.0: 2 x 1 / 2 / 2.
  const Hex coast{4, 4};
  SetTerrain(Step(coast, kSW), kTerrainLake);
  Obj(coast, kTerrainCity, 2, 1, 2);
  // This city would be worth 3 x 2 = 6, yet the coastal hex stays at 0.5: its surroundings add
  // nothing even with 2 rings asked for.
  Obj(Step(coast, kN), kTerrainCity, 3, 1);
  double value = -1;
  ObjectiveHexValue(coast.first, coast.second, value, 2);
  EXPECT_DOUBLE_EQ(value, 0.5);
  // Inland: the centre plus its rings, airfields and empty hexes left out.
  const Hex inland{4, 1};
  Obj(inland, kTerrainCity, 2, 1);                     // 2 x 2
  Obj(Step(inland, kSE), kTerrainAirfield, 2, 1);      // not counted
  HexOwner(Step(inland, kNE).first, Step(inland, kNE).second, 1) = 1;  // a feature without objective
  ObjectiveHexValue(inland.first, inland.second, value, 2);
  // (4, 3) lies on ring 2 of (4, 1): 3 x 2 = 6.
  EXPECT_DOUBLE_EQ(value, 4.0 + 6.0);
  // The last argument is the number of rings: with 0 only the centre's 2 x 2 remains.
  ObjectiveHexValue(inland.first, inland.second, value, 0);
  EXPECT_DOUBLE_EQ(value, 4.0);
}

TEST_F(ObjectiveHelpers, ReachablePortFallsBackToTheSidesPorts) {
  Obj(kIsland, kTerrainPort, 1, 1);  // on another sea
  const int allied = Obj({7, 6}, kTerrainPort, 1, 2);
  BuildLandMassIds();
  int obj = 0;
  FindReachablePortObjective(4, 4, obj);
  EXPECT_EQ(obj, allied);
  // This port and the allied one lie 3 columns either side of the start and are equally far, so
  // the nation's own port wins by ownership, not by distance.
  const int own = Obj({1, 6}, kTerrainPort, 1, 1);
  BuildLandMassIds();
  // Cleared so that the allied port found before cannot stand in for a missing answer.
  obj = 0;
  FindReachablePortObjective(4, 4, obj);
  EXPECT_EQ(obj, own);
}

TEST_F(ObjectiveHelpers, TransportSentToThePortOnlyWhenOneQualifies) {
  const int port = Obj({6, 6}, kTerrainPort, 1, 1);
  BuildLandMassIds();
  // The three transports other than the free one are each unfit for one reason: a passenger
  // aboard, an entry turn still to come, or a human nation. All three are nearer the port, so
  // distance alone would choose wrongly.
  const int loaded = PutShip(1, kClassNavalTransport, {1, 5});
  UnitData(loaded, UnitField::Passenger) = 1;
  const int late = PutShip(1, kClassNavalTransport, {2, 5});
  UnitData(late, UnitField::EntryTurn) = 9;
  NationAI(2) = 0;
  const int human = PutShip(2, kClassNavalTransport, {3, 5});
  const int free = PutShip(1, kClassNavalTransport, {0, 5});
  UnitData(free, UnitField::MoveRate) = 20;
  CurUnit = static_cast<int16_t>(loaded);
  // No own port linked by sea to a hex inland: nothing moves.
  SendTransportToPort(4, 1);
  EXPECT_EQ(UnitData(free, UnitField::Col), 0);
  EXPECT_EQ(UnitData(free, UnitField::Moved), 0);
  SendTransportToPort(4, 4);
  // The order moves another unit but must hand the current unit back unchanged.
  EXPECT_EQ(CurUnit, loaded);
  // The free transport starts 6 hexes from the port, so anything below 6 shows that it sailed
  // toward it.
  EXPECT_LT(HexDistance(UnitData(free, UnitField::Col), UnitData(free, UnitField::Row), 6, 6), 6);
  EXPECT_EQ(UnitData(free, UnitField::Moved), 1);
  for (int u : {loaded, late, human}) EXPECT_EQ(UnitData(u, UnitField::Moved), 0);
  EXPECT_GT(port, 0);
}

}  // namespace
}  // namespace game::testing
