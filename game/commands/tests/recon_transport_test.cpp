// Spotting around a unit, mounting, and boarding and leaving naval and air transports.

#include <gtest/gtest.h>

#include "game/commands/main_window_services.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/world/hex_geometry.h"
#include "game/world/transports.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

TEST(Recon, RingsNearAreSeenFarArePartlySeenAndEnemiesAreStamped) {
  OrdersMap(std::vector<std::string>(12, "............"));
  const int u = AddMover(1, 5, 5, kLeg, 3);
  UnitData(u, UnitField::SpottingRange) = 7;
  const int enemy = AddMover(3, 5, 4, kLeg, 3);
  const int neutral = AddMover(4, 6, 5, kLeg, 3);
  SpotStamp = 42;
  UnitRecon(1, u);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      const int d = HexDistance(5, 5, c, r);
      const int expected = d <= 2 ? 1 : (d <= 7 ? 2 : 0);
      EXPECT_EQ(SpotMap(1, c, r), expected) << c << "," << r;
    }
  EXPECT_EQ(UnitData(enemy, UnitField::Spotted), 42);
  EXPECT_EQ(UnitData(neutral, UnitField::Spotted), 0);  // not at war: ignored
  EXPECT_EQ(UndoBlocked, 42);
  EXPECT_EQ(ZOCMap(0, 5, 4), 1);

  // Hexes already seen beyond the first ring are passed over: no new stamp there.
  const int far = AddMover(3, 5, 2, kLeg, 3);
  SpotMap(1, 5, 2) = 1;
  UndoBlocked = 0;
  UnitRecon(1, u);
  EXPECT_EQ(UnitData(far, UnitField::Spotted), 0);
  EXPECT_EQ(UndoBlocked, 0);
}

TEST(Recon, SubmarinesFromTheSecondRingOnEscapeOnALowRoll) {
  bool escaped = false, found = false;
  for (uint32_t seed = 1; seed <= 40 && !(escaped && found); ++seed) {
    OrdersMap({"~~~~~", "~~~~~", "~~~~~", "~~~~~", "~~~~~"});
    platform::basic::Randomize(seed);
    const int ship = AddMover(1, 2, 0, kNaval, 3);
    UnitData(ship, UnitField::SpottingRange) = 2;
    const int sub = AddMover(3, 2, 2, kNaval, 3);
    UnitData(sub, UnitField::Class) = kClassSubmarine;
    SpotStamp = 9;
    UnitRecon(1, ship);
    const int spotted = UnitData(sub, UnitField::Spotted);
    ASSERT_TRUE(spotted == -1 || spotted == 9) << spotted;
    escaped = escaped || spotted == -1;
    found = found || spotted == 9;
  }
  EXPECT_TRUE(escaped);
  EXPECT_TRUE(found);
}

TEST(Recon, RangeZeroLooksAtTheOwnHexOnly) {
  OrdersMap({".....", ".....", "....."});
  const int u = AddMover(1, 2, 1, kLeg, 3);
  UnitRecon(1, u);
  EXPECT_EQ(SpotMap(1, 2, 1), 1);
  EXPECT_EQ(SpotMap(1, 3, 1), 0);
}

// A recon value read from a file may reach far beyond the map: the rings walked stop at
// the map's reach, and the map is seen as by a range that just covers it.
TEST(Recon, ARangeBeyondTheMapWalksNoRingOffIt) {
  OrdersMap(std::vector<std::string>(12, "............"));
  const int u = AddMover(1, 0, 0, kLeg, 3);
  const int enemy = AddMover(3, 11, 11, kLeg, 3);
  UnitData(u, UnitField::SpottingRange) = MapMaxCol + MapMaxRow;
  SpotStamp = 42;
  UnitRecon(1, u);
  const auto covering = SpotMap;
  ASSERT_EQ(UnitData(enemy, UnitField::Spotted), 42);
  UnitData(enemy, UnitField::Spotted) = 0;
  SpotMap.Fill(0);
  UnitData(u, UnitField::SpottingRange) = 30000;
  UnitRecon(1, u);
  EXPECT_TRUE(SpotMap == covering);
  EXPECT_EQ(UnitData(enemy, UnitField::Spotted), 42);
}

TEST(Mounting, SwapsTheTransportRecordBothWaysAndLeavesTransportsAlone) {
  OrdersMap({".....", ".....", "....."});
  const int u = AddMover(1, 2, 1, kLeg, 3);
  UnitData(u, UnitField::OrganicTransport) = 4;
  for (int k = 1; k <= 30; ++k) UnitTransport(u, k) = static_cast<int16_t>(100 + k);
  const auto before = UnitData;
  const auto transportBefore = UnitTransport;
  int16_t unit = static_cast<int16_t>(u);
  MountDismount(unit);
  EXPECT_EQ(UnitData(u, UnitField::Mounted), 1);
  EXPECT_EQ(UnitData(u, UnitField::MoveRate), 117);  // transport field 17
  EXPECT_EQ(UnitTransport(u, 17), 3);
  MountDismount(unit);
  UnitData(u, UnitField::Spotted) = before(u, FieldNumber(UnitField::Spotted));
  EXPECT_TRUE(UnitData == before);
  EXPECT_TRUE(UnitTransport == transportBefore);

  const int ship = AddUnit(1, kClassNavalTransport, 0, 0);
  int16_t s = static_cast<int16_t>(ship);
  MountDismount(s);
  EXPECT_EQ(UnitData(ship, UnitField::Mounted), 0);
}

TEST(Mounting, ATrainsRiderGetsOffOnlyIntoAStackThatAdmitsIt) {
  // Nation 1 is allied to 2, 2 to 4, and 1 is at war with 4. A train of nation 2 at
  // (2, 1) stands with a unit of nation 4; its rider gets off there when every unit of
  // the stack is of its nation or an allied one, and otherwise stays aboard.
  struct Case {
    const char* what;
    int rider;
    bool beside4;  // a unit of nation 4 stands with the train
    bool getsOff;
  };
  const Case cases[] = {
      {"a rider of an ally of the train's nation, alone with the train", 1, false, true},
      {"a rider of the train's nation beside the train's ally", 2, true, true},
      {"a rider at war with the train's ally", 1, true, false},
  };
  platform::headless::Session s;
  for (const Case& k : cases) {
    OrdersMap({".....", ".....", "....."});
    Allied(2, 4) = Allied(4, 2) = 1;
    AtWar(1, 4) = AtWar(4, 1) = 1;
    const int other = k.beside4 ? AddMover(4, 2, 1, kLeg, 3, 0, 0, 2) : 0;
    const int train = AddMover(2, 2, 1, kMoveModeRail, 10, 0, 0, 2);
    UnitData(train, UnitField::Class) = kClassGroundTransport;
    const int rider = AddMover(k.rider, 2, 1, kLeg, 3);
    RemoveUnitFromHex(rider);
    UnitData(rider, UnitField::MapPresence) = kCarried;
    UnitData(rider, UnitField::CarriedBy) = static_cast<int16_t>(train);
    UnitData(train, UnitField::Passenger) = static_cast<int16_t>(rider);
    int16_t unit = static_cast<int16_t>(train);
    const size_t told = s.MessageTexts().size();
    MountDismount(unit);
    if (k.getsOff) {
      EXPECT_EQ(HexGroundUnit(2, 1), rider) << k.what;
      EXPECT_EQ(UnitData(rider, UnitField::MapPresence), kOnMap) << k.what;
      EXPECT_EQ(UnitData(train, UnitField::Passenger), 0) << k.what;
      EXPECT_EQ(s.MessageTexts().size(), told) << k.what;
    } else {
      EXPECT_EQ(HexGroundUnit(2, 1), train) << k.what;
      EXPECT_EQ(UnitData(train, UnitField::NextInStack), other) << k.what;
      EXPECT_EQ(UnitData(rider, UnitField::MapPresence), kCarried) << k.what;
      EXPECT_EQ(UnitData(rider, UnitField::CarriedBy), train) << k.what;
      EXPECT_EQ(UnitData(train, UnitField::Passenger), rider) << k.what;
      ASSERT_EQ(s.MessageTexts().size(), told + 1) << k.what;
      EXPECT_EQ(s.MessageTexts().back(), "Unit can not unload in that hex") << k.what;
    }
  }
}

TEST(Embarking, NavalTransportsThatStayOnTheMapBoardAndLand) {
  OrdersMap({"~~~~~", "~....", "~...."});
  NavalTransport = 1;
  const int inf = AddMover(1, 1, 1, kLeg, 3);
  UnitData(inf, UnitField::PassengerType) = 1;
  const int ship = AddMover(1, 0, 1, kNaval, 5);
  UnitData(ship, UnitField::Class) = kClassNavalTransport;
  CurUnit = static_cast<int16_t>(inf);
  EmbarkDisembark();
  EXPECT_EQ(EmbarkPending, -1);
  EXPECT_EQ(MoveCostMap(0, 1), 1);
  EXPECT_EQ(MoveCostMap(2, 1), 0);

  // The boarding click, then the unloading order and its click on a land hex.
  AirTransportUnit(ship, 0, 1);
  EmbarkPending = 0;
  ASSERT_EQ(UnitData(ship, UnitField::Passenger), inf);
  UnitData(ship, UnitField::Moved) = 0;
  CurUnit = static_cast<int16_t>(ship);
  EmbarkDisembark();
  EXPECT_EQ(DisembarkPending, -1);
  EXPECT_EQ(MoveCostMap(1, 1), 1);
  EXPECT_EQ(MoveCostMap(0, 0), -1);  // sea: no landing
  ActionHexCol = 1;
  ActionHexRow = 1;
  Putting_Unit_Down();
  EXPECT_EQ(DisembarkPending, 0);
  EXPECT_EQ(HexGroundUnit(1, 1), inf);
  EXPECT_EQ(UnitData(ship, UnitField::Passenger), 0);
  EXPECT_EQ(UnitData(ship, UnitField::Moved), 1);
}

TEST(Embarking, ParachuteDropOffersEmptyLandAroundTheTransport) {
  OrdersMap({"~~~~~", "~..~.", "~...."});
  const int para = AddMover(1, 2, 1, kLeg, 3);
  UnitData(para, UnitField::PassengerType) = 3;
  RemoveUnitFromHex(para);
  UnitData(para, UnitField::MapPresence) = -1;
  const int plane = AddMover(1, 2, 1, kAir, 10, 2, 1);
  UnitData(plane, UnitField::Class) = kClassAirTransport;
  UnitData(plane, UnitField::Passenger) = static_cast<int16_t>(para);
  UnitData(plane, UnitField::Fuel) = 0;
  AddMover(3, 1, 2, kLeg, 3);  // an occupied neighbour
  CurUnit = static_cast<int16_t>(plane);
  EmbarkDisembark();
  EXPECT_EQ(DisembarkPending, -1);
  EXPECT_EQ(UnitData(plane, UnitField::Fuel), 1);
  int offered = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (MoveCostMap(c, r) != 1) continue;
      ++offered;
      EXPECT_LE(HexDistance(2, 1, c, r), 1);
      EXPECT_NE(HexLayers(c, r, 0), 0);
      EXPECT_EQ(HexGroundUnit(c, r), 0);
    }
  EXPECT_GT(offered, 0);
  EXPECT_EQ(MoveCostMap(1, 2), -1);
  EXPECT_EQ(MoveCostMap(3, 1), -1);
  ActionHexCol = 2;
  ActionHexRow = 1;
  Putting_Unit_Down();
  EXPECT_EQ(HexGroundUnit(2, 1), para);
}

TEST(Embarking, AnUnloadingOffersTheTransportsOwnHexOnlyWhereThePassengerMayStand) {
  // Nation 1 is allied to 2, 2 to 4, and 1 is at war with 4. A naval transport carries
  // a passenger of strength 10 (stack limit 15) at the sea hex (1, 1) or in the port
  // (2, 1); under the standard rule the transport has the passenger's strength and
  // leaves play as it lands it, under the stay-on-map rule it has strength 3 and stays.
  // The unloading marks the transport's own hex as a ring hex would be marked; the
  // click there (as a person cancels) lands the passenger only on a marked hex.
  struct Case {
    const char* what;
    int rule;
    int col;                                  // 1 the sea hex, 2 the port
    std::vector<std::pair<int, int>> beside;  // nation and strength of units in the transport's stack
    bool ownMarked;
    int transportNation = 1;
  };
  const Case cases[] = {
      {"standard rule, at sea", 0, 1, {}, false},
      {"stay-on-map rule, at sea", 1, 1, {}, false},
      {"standard rule, in port", 0, 2, {}, true},
      {"stay-on-map rule, in port", 1, 2, {}, true},
      {"standard rule, in port with an ally leaving room", 0, 2, {{2, 4}}, true},
      {"standard rule, in port with an ally leaving no room", 0, 2, {{2, 5}}, false},
      {"stay-on-map rule, the staying transport and an ally leaving room", 1, 2, {{2, 1}}, true},
      {"stay-on-map rule, the staying transport and an ally leaving no room", 1, 2, {{2, 2}}, false},
      {"an ally's transport in port with the passenger's enemy", 0, 2, {{4, 1}}, false, 2},
  };
  platform::headless::Session s;
  for (const Case& k : cases) {
    OrdersMap({"~~~~~", "~~p..", "~~~.."});
    Allied(2, 4) = Allied(4, 2) = 1;
    AtWar(1, 4) = AtWar(4, 1) = 1;
    NavalTransport = static_cast<uint8_t>(k.rule);
    for (const auto& [nation, strength] : k.beside) AddMover(nation, k.col, 1, kLeg, 3, 0, 0, strength);
    const int passenger = AddMover(1, k.col, 1, kLeg, 3);
    RemoveUnitFromHex(passenger);
    UnitData(passenger, UnitField::MapPresence) = kCarried;
    const int ship = AddMover(k.transportNation, k.col, 1, kNaval, 5, 0, 0, k.rule == 0 ? 10 : 3);
    UnitData(ship, UnitField::Class) = kClassNavalTransport;
    UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(passenger);
    UnitData(passenger, UnitField::CarriedBy) = static_cast<int16_t>(ship);
    CurUnit = static_cast<int16_t>(ship);
    EmbarkDisembark();
    ASSERT_EQ(DisembarkPending, -1) << k.what;
    EXPECT_EQ(MoveCostMap(k.col, 1), k.ownMarked ? 1 : -1) << k.what;
    EXPECT_EQ(MoveCostMap(3, 1), k.col == 2 ? 1 : -1) << k.what;  // the empty land beside the port
    ActionHexCol = static_cast<int16_t>(k.col);
    ActionHexRow = 1;
    Putting_Unit_Down();
    // A click off the marks lands nothing and leaves the unloading to another click.
    EXPECT_EQ(DisembarkPending, k.ownMarked ? 0 : -1) << k.what;
    DisembarkPending = 0;
    if (k.ownMarked) {
      EXPECT_EQ(UnitData(passenger, UnitField::MapPresence), kOnMap) << k.what;
      EXPECT_EQ(HexGroundUnit(k.col, 1), passenger) << k.what;
      EXPECT_EQ(UnitData(ship, UnitField::Strength), k.rule == 0 ? 0 : 3) << k.what;
    } else {
      EXPECT_EQ(UnitData(passenger, UnitField::MapPresence), kCarried) << k.what;
      EXPECT_EQ(UnitData(ship, UnitField::Passenger), passenger) << k.what;
      EXPECT_GT(UnitData(ship, UnitField::Strength), 0) << k.what;
      EXPECT_EQ(HexGroundUnit(k.col, 1), ship) << k.what;
    }
  }
}

TEST(Embarking, AParachuteDropOffersTheTransportsOwnHexOnlyOverLand) {
  struct Case {
    const char* what;
    int col;  // 2 over land, 1 over the sea
    bool ownMarked;
  };
  const Case cases[] = {{"over land", 2, true}, {"over the sea", 1, false}};
  platform::headless::Session s;
  for (const Case& k : cases) {
    OrdersMap({"~~...", "~~...", "~~..."});
    const int para = AddMover(1, k.col, 1, kLeg, 3);
    UnitData(para, UnitField::PassengerType) = kPassengerParachute;
    RemoveUnitFromHex(para);
    UnitData(para, UnitField::MapPresence) = kCarried;
    const int plane = AddMover(1, k.col, 1, kAir, 10, 2, 1);
    UnitData(plane, UnitField::Class) = kClassAirTransport;
    UnitData(plane, UnitField::Passenger) = static_cast<int16_t>(para);
    UnitData(para, UnitField::CarriedBy) = static_cast<int16_t>(plane);
    CurUnit = static_cast<int16_t>(plane);
    EmbarkDisembark();
    EXPECT_EQ(MoveCostMap(k.col, 1), k.ownMarked ? 1 : -1) << k.what;
    EXPECT_EQ(MoveCostMap(k.col + 1, 1), 1) << k.what;  // the land beside
    ActionHexCol = static_cast<int16_t>(k.col);
    ActionHexRow = 1;
    Putting_Unit_Down();
    EXPECT_EQ(UnitData(para, UnitField::MapPresence), k.ownMarked ? kOnMap : kCarried) << k.what;
    EXPECT_EQ(HexGroundUnit(k.col, 1), k.ownMarked ? para : 0) << k.what;
  }
}

TEST(Embarking, AParachuteDropOffersOnlyHexesThePassengersMoveTableAdmits) {
  // The transport flies over (2, 1); rivers and lakes refuse the passenger's leg mode.
  // Its own hex and each empty neighbour are offered when the move table admits the
  // passenger there; the river at (1, 1) and a lake under the transport never are.
  struct Case {
    const char* what;
    char own;  // the terrain under the transport
    bool ownMarked;
  };
  const Case cases[] = {
      {"over clear ground", '.', true}, {"over a lake", 'w', false}, {"over a river", 'r', false}};
  platform::headless::Session s;
  for (const Case& k : cases) {
    std::string middle = ".r...";
    middle[2] = k.own;
    OrdersMap({".....", middle, "....."});
    for (int g = 0; g <= 2; ++g)
      for (const int t : {kTerrainRiver, kTerrainLake}) MoveCostTable(t, kLeg, g) = 255;
    const int para = AddMover(1, 2, 1, kLeg, 3);
    UnitData(para, UnitField::PassengerType) = kPassengerParachute;
    RemoveUnitFromHex(para);
    UnitData(para, UnitField::MapPresence) = kCarried;
    const int plane = AddMover(1, 2, 1, kAir, 10, 2, 1);
    UnitData(plane, UnitField::Class) = kClassAirTransport;
    UnitData(plane, UnitField::Passenger) = static_cast<int16_t>(para);
    UnitData(para, UnitField::CarriedBy) = static_cast<int16_t>(plane);
    CurNation = 1;
    CurSide = 1;
    CurUnit = static_cast<int16_t>(plane);
    ButtonStatus();
    EXPECT_EQ(ButtonEnabled[3], -1) << k.what;  // clear land lies beside
    EmbarkDisembark();
    EXPECT_EQ(MoveCostMap(2, 1), k.ownMarked ? 1 : -1) << k.what;
    EXPECT_EQ(MoveCostMap(1, 1), -1) << k.what;
    EXPECT_EQ(MoveCostMap(3, 1), 1) << k.what;
    ActionHexCol = 2;
    ActionHexRow = 1;
    Putting_Unit_Down();
    EXPECT_EQ(UnitData(para, UnitField::MapPresence), k.ownMarked ? kOnMap : kCarried) << k.what;
    EXPECT_EQ(HexGroundUnit(2, 1), k.ownMarked ? para : 0) << k.what;
    DisembarkPending = 0;
  }
}

TEST(Embarking, AParachuteDropIsNotOfferedWhereNoHexAroundAdmitsThePassenger) {
  // Over a lake with the sea and a river around: nothing the passenger may stand on.
  platform::headless::Session s;
  OrdersMap({"~~~", "~wr", "~~~"});
  for (int g = 0; g <= 2; ++g)
    for (const int t : {kTerrainRiver, kTerrainLake}) MoveCostTable(t, kLeg, g) = 255;
  const int para = AddMover(1, 1, 1, kLeg, 3);
  UnitData(para, UnitField::PassengerType) = kPassengerParachute;
  RemoveUnitFromHex(para);
  UnitData(para, UnitField::MapPresence) = kCarried;
  const int plane = AddMover(1, 1, 1, kAir, 10, 2, 1);
  UnitData(plane, UnitField::Class) = kClassAirTransport;
  UnitData(plane, UnitField::Passenger) = static_cast<int16_t>(para);
  UnitData(para, UnitField::CarriedBy) = static_cast<int16_t>(plane);
  CurNation = 1;
  CurSide = 1;
  CurUnit = static_cast<int16_t>(plane);
  ButtonStatus();
  EXPECT_EQ(ButtonEnabled[3], 0);
}

TEST(Embarking, AnAirLandingIsOfferedOnlyWhereTheWholeStackAdmitsThePassenger) {
  // Nation 1 is allied to 2, 2 to 4, and 1 is at war with 4. An air transport of
  // nation 1 on the airfield at (1, 1) carries a passenger of strength 10; the landing
  // on the airfield is offered when every unit there is of the passenger's nation or
  // an allied one, and the stack has room for it.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> held;  // nation and strength on the airfield, the last on top
    bool offered;
    bool ownAlliance = true;  // the relation table counts nation 1 among its own allies
  };
  const Case cases[] = {
      {"an empty airfield", {}, true},
      {"an ally", {{2, 2}}, true},
      {"an ally over the passenger's enemy", {{4, 2}, {2, 2}}, false},
      {"its own nation, left out of its own alliances", {{1, 2}}, true, false},
      {"an ally with no room", {{2, 6}}, false},
      {"an ally with room just enough", {{2, 5}}, true},
  };
  for (const Case& k : cases) {
    OrdersMap({"....", ".a..", "...."});
    Allied(2, 4) = Allied(4, 2) = 1;
    AtWar(1, 4) = AtWar(4, 1) = 1;
    if (!k.ownAlliance) Allied(1, 1) = 0;
    for (const auto& [nation, strength] : k.held) AddMover(nation, 1, 1, kLeg, 3, 0, 0, strength);
    const int passenger = AddMover(1, 1, 1, kLeg, 3);
    UnitData(passenger, UnitField::PassengerType) = kPassengerAirLanding;
    RemoveUnitFromHex(passenger);
    UnitData(passenger, UnitField::MapPresence) = kCarried;
    const int plane = AddMover(1, 1, 1, kAir, 10, 2, 1);
    UnitData(plane, UnitField::Class) = kClassAirTransport;
    UnitData(plane, UnitField::Passenger) = static_cast<int16_t>(passenger);
    UnitData(passenger, UnitField::CarriedBy) = static_cast<int16_t>(plane);
    CurUnit = static_cast<int16_t>(plane);
    EmbarkDisembark();
    EXPECT_EQ(DisembarkPending, -1) << k.what;
    EXPECT_EQ(MoveCostMap(1, 1), k.offered ? 1 : 0) << k.what;
    DisembarkPending = 0;
  }
}

TEST(Embarking, AnEmptyAirTransportKeepsAFuelPointAndOffersNothing) {
  OrdersMap({"....", ".a..", "...."});
  const int plane = AddMover(1, 1, 1, kAir, 10, 2, 1);
  UnitData(plane, UnitField::Class) = kClassAirTransport;
  UnitData(plane, UnitField::Fuel) = 0;
  CurUnit = static_cast<int16_t>(plane);
  EmbarkDisembark();
  EXPECT_EQ(UnitData(plane, UnitField::Fuel), 1);
  EXPECT_EQ(DisembarkPending, 0);
}

// A transport's landing button is lit only while it carries a passenger, under both
// naval rules: a convoy or a transport plane of the scenario in port with nobody aboard
// has nothing to land. Under the standard rule a landing takes the transport out of
// play, so a landing click for an empty one would delete it; that click lands nothing
// and the transport stays.
TEST(Embarking, ATransportCarryingNobodyOffersNoLandingAndLandingNothingKeepsIt) {
  struct Case {
    const char* what;
    int rule, cls;
    bool carries;
  };
  const Case cases[] = {
      {"standard rule, convoy with a passenger", 0, kClassNavalTransport, true},
      {"standard rule, empty convoy", 0, kClassNavalTransport, false},
      {"stay-on-map rule, convoy with a passenger", 1, kClassNavalTransport, true},
      {"stay-on-map rule, empty convoy", 1, kClassNavalTransport, false},
      {"standard rule, transport plane with a passenger", 0, kClassAirTransport, true},
      {"standard rule, empty transport plane", 0, kClassAirTransport, false},
      {"stay-on-map rule, empty transport plane", 1, kClassAirTransport, false},
  };
  for (const Case& k : cases) {
    // A port (1, 1) with land around; an airfield (2, 1) for the planes.
    OrdersMap({"~~~~", "~pa.", "~..."});
    NavalTransport = static_cast<uint8_t>(k.rule);
    const bool naval = k.cls == kClassNavalTransport;
    const int col = naval ? 1 : 2, row = 1;
    const int t = naval ? AddMover(1, col, row, kNaval, 5)
                        : AddMover(1, col, row, kAir, 10, kTargetAir, kLayerAir);
    UnitData(t, UnitField::Class) = static_cast<int16_t>(k.cls);
    HexOwner(col, row, 0) = 1;
    if (k.carries) {
      const int inf = AddMover(1, 0, 0, kLeg, 3);
      RemoveUnitFromHex(inf);
      UnitData(inf, UnitField::Col) = static_cast<int16_t>(col);
      UnitData(inf, UnitField::Row) = static_cast<int16_t>(row);
      UnitData(inf, UnitField::MapPresence) = kCarried;
      UnitData(inf, UnitField::PassengerType) = kPassengerAirLanding;
      UnitData(inf, UnitField::CarriedBy) = static_cast<int16_t>(t);
      UnitData(t, UnitField::Passenger) = static_cast<int16_t>(inf);
    }
    ASSERT_TRUE(OpenFreshBombFile());
    CurNation = 1;
    CurSide = 1;
    CurUnit = static_cast<int16_t>(t);
    ButtonStatus();
    EXPECT_EQ(ButtonEnabled[3], k.carries ? -1 : 0) << k.what;
    if (k.carries || k.rule != 0) continue;
    // The landing itself, as a click on a marked hex would order it.
    const int strength = UnitData(t, UnitField::Strength);
    DisembarkPassenger(t, 1, 2);
    EXPECT_EQ(UnitData(t, UnitField::Strength), strength) << k.what;
    EXPECT_EQ(naval ? HexGroundUnit(col, row) : HexAirUnit(col, row), t) << k.what;
    EXPECT_EQ(HexGroundUnit(1, 2), 0) << k.what;
  }
}

TEST(Embarking, StandardRuleBoardsAnAirTransportAtOnceOnAnInlandAirfield) {
  OrdersMap({"....", ".a..", "...."});
  NavalTransport = 0;
  const int inf = AddMover(1, 1, 1, kLeg, 3);
  UnitData(inf, UnitField::PassengerType) = 2;
  CurUnit = static_cast<int16_t>(inf);
  EmbarkDisembark();
  EXPECT_EQ(EmbarkPending, 0);  // nothing to click: no sea around
}

TEST(Embarking, EmbarkOnAnAirfieldIsLitOnlyWhereItBoardsAnAirTransport) {
  // An infantry unit of nation 1 that may fly stands on the airfield at (1, 1), no sea
  // near, with an air transport to spare. Under the standard rule Embark makes an air
  // transport there and boards it, where the air stack takes the new transport (stack
  // limit 15, the transport as strong as its passenger, 10); under the stay-on-map rule
  // nothing stands there to board.
  struct Case {
    const char* what;
    int rule;
    int fighter;  // strength of an own fighter over the airfield, 0 none
    bool lit;
  };
  const Case cases[] = {
      {"standard rule, an empty sky", 0, 0, true},
      {"standard rule, a fighter leaving room", 0, 5, true},
      {"standard rule, a fighter leaving no room", 0, 6, false},
      {"stay-on-map rule", 1, 0, false},
  };
  platform::headless::Session s;
  for (const Case& k : cases) {
    OrdersMap({"....", ".a..", "...."});
    const auto dir = FreshInstallFolder();
    DataSetFolder = "default";
    HexScale = 1;
    WriteEquipment(dir, {{"", {}},
                         {"Transport plane",
                          {{EquipmentField::Class, kClassAirTransport},
                           {EquipmentField::MoveMode, kMoveModeAir},
                           {EquipmentField::StackLayer, kLayerAir},
                           {EquipmentField::TargetType, kTargetAir},
                           {EquipmentField::MoveRate, 8},
                           {EquipmentField::MaxFuel, 40}}}});
    ASSERT_TRUE(OpenUnitNameFile());
    ASSERT_TRUE(OpenFreshBombFile());
    NavalTransport = static_cast<uint8_t>(k.rule);
    SideAirTransport(1, TransportField::Equipment) = 1;
    SideAirTransport(1, TransportField::Class) = kClassAirTransport;
    AirTransportInUse.Redim(basic::Dim(0, SideCount));
    AirTransportAvailable.Redim(basic::Dim(0, SideCount));
    AirTransportAvailable(1) = 1;
    if (k.fighter > 0) {
      const int f = AddMover(1, 1, 1, kAir, 10, kTargetAir, kLayerAir, k.fighter);
      UnitData(f, UnitField::Class) = kClassFighter;
    }
    const int inf = AddMover(1, 1, 1, kLeg, 3);
    UnitData(inf, UnitField::Class) = kClassInfantry;
    UnitData(inf, UnitField::PassengerType) = kPassengerAirLanding;
    CurNation = 1;
    CurSide = 1;
    CurUnit = static_cast<int16_t>(inf);
    ButtonStatus();
    EXPECT_EQ(ButtonEnabled[3], k.lit ? -1 : 0) << k.what;
    if (!k.lit) continue;
    const std::size_t shown = MessageBoxHistory().size();
    EmbarkDisembark();
    EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kCarried) << k.what;
    const int t = UnitData(inf, UnitField::CarriedBy);
    ASSERT_TRUE(t >= 1 && t <= UnitCount) << k.what;
    EXPECT_EQ(UnitData(t, UnitField::Class), kClassAirTransport) << k.what;
    EXPECT_EQ(UnitData(t, UnitField::Passenger), inf) << k.what;
    EXPECT_EQ(AirTransportInUse(1), 1) << k.what;
    EXPECT_EQ(MessageBoxHistory().size(), shown) << MessageBoxHistory().back();
  }
}

TEST(AirLayer, TwiceReturnsToTheSurface) {
  OrdersMap({"...", "..."});
  AirLayerOn = 0;
  AirGroundMode();
  EXPECT_EQ(AirLayerOn, -1);
  AirGroundMode();
  EXPECT_EQ(AirLayerOn, 0);
}

}  // namespace
}  // namespace game
