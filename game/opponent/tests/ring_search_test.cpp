// The ring search: one table of cases per selector family (what the fixture holds,
// the selector, the expected result, hex and second result), and the walk's own rules.

#include <functional>
#include <vector>

#include "game/world/map_predicates.h"
#include "opponent_fixture.h"

namespace game::testing {
namespace {

constexpr int kAny = -999;  // an expected value that is not checked

struct RingCase {
  const char* name;
  int selector;
  int radius;
  // Builds the situation around the centre; the current unit is left in CurUnit.
  std::function<void(Hex c)> setup;
  int found;
  // The expected hex; the centre itself when the search must not write x, y.
  std::function<Hex(Hex c)> hex;
  int aux = kAny;
  std::function<void(Hex c)> check = nullptr;
};

Hex Same(Hex c) { return c; }
std::function<Hex(Hex)> At(int dir, int times = 1) {
  return [=](Hex c) { return Step(c, dir, times); };
}

// A ground unit of nation 1 at the centre, made current.
int Mover(Hex c, int mode = kLeg, int strength = 10) {
  CurUnit = static_cast<int16_t>(PutUnit(1, kClassInfantry, c, mode, strength));
  return CurUnit;
}
Hex H(Hex c, int dir, int times = 1) { return Step(c, dir, times); }

class RingSearchTest : public OpponentTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingSearchTest, FindsCountsOrMarks) {
  const RingCase& k = GetParam();
  const Hex c = kCentre;
  k.setup(c);
  int x = c.first, y = c.second, aux = kAny, found = -5;
  SearchHexRings(x, y, k.radius, k.selector, aux, found);
  EXPECT_EQ(found, k.found);
  const Hex want = k.hex(c);
  EXPECT_EQ(Hex(x, y), want) << "got " << Name({x, y}) << " want " << Name(want);
  if (k.aux != kAny) {
    EXPECT_EQ(aux, k.aux);
  }
  if (k.check) k.check(c);
}

const RingCase kCases[] = {
    // radius 0: no ring is walked.
    {"Radius0", 0, 0, [](Hex c) { Mover(c); }, 0, Same},
    // 0: the first empty hex the current unit can enter.
    {"S0_FirstEnterable", 0, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(1, kClassInfantry, H(c, kNE));
       SetTerrain(H(c, kSE), kTerrainSea);
     },
     1, At(kS)},
    {"S0_ShipNeedsSeaOrPort", 0, 1,
     [](Hex c) {
       Mover(c, kNaval);
       SetTerrain(H(c, kSW), kTerrainPort);
     },
     1, At(kSW)},
    {"S0_AircraftAnyEmptyHex", 0, 1,
     [](Hex c) {
       CurUnit = static_cast<int16_t>(PutAircraft(1, kClassFighter, c));
       AirLayerOn = -1;
       PutAircraft(1, kClassFighter, H(c, kNE));
       SetTerrain(H(c, kSE), kTerrainSea);
     },
     1, At(kSE)},
    {"S0_NothingEnterable", 0, 1,
     [](Hex c) {
       Mover(c);
       for (int d = 1; d <= 6; ++d) SetTerrain(H(c, d), kTerrainSea);
     },
     0, Same},
    // 1: enemy-topped hexes counted; the last one (north is visited last) recorded.
    {"S1_CountsLastIsNorth", 1, 1,
     [](Hex c) {
       Mover(c);
       for (int d : {kNE, kS, kN}) PutUnit(3, kClassInfantry, H(c, d));
       PutUnit(2, kClassInfantry, H(c, kSW));
     },
     3, At(kN), 5},
    {"S1_AirUnitCountsItsOwnHex", 1, 1,
     [](Hex c) {
       CurUnit = static_cast<int16_t>(PutAircraft(1, kClassFighter, c));
       PutAircraft(3, kClassFighter, c);
       PutAircraft(3, kClassFighter, c);
       PutUnit(3, kClassInfantry, H(c, kSE));
     },
     3, At(kSE), 1},
    // Later rings stay around the caller's centre after a hex was recorded.
    {"S1_RingsKeepTheCentre", 1, 2,
     [](Hex c) {
       Mover(c);
       PutUnit(3, kClassInfantry, H(c, kNE));
       PutUnit(3, kClassInfantry, H(c, kSW, 2));
     },
     2, At(kSW, 2)},
    // 4: a hex to step into after an attack.
    {"S4_StackWaterAndOtherSide", 4, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(1, kClassInfantry, H(c, kNE), kLeg, 6);
       SetTerrain(H(c, kSE), kTerrainRiver);
       PutUnit(3, kClassInfantry, H(c, kS), kLeg, 1);
     },
     1, At(kSW)},
    {"S4_ExactStackLimitFits", 4, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(2, kClassInfantry, H(c, kNE), kLeg, 5);
     },
     1, At(kNE)},
    {"S4_GroundFromHexWeather", 4, 1,
     [](Hex c) {
       Mover(c);
       WeatherRules = 1;
       SetTerrain(H(c, kNE), kTerrainHills);
       WeatherMap(H(c, kNE).first, H(c, kNE).second) = 8;  // muddy: hills closed to legs
       WeatherMap(H(c, kSE).first, H(c, kSE).second) = 16;
     },
     1, At(kSE), kAny, [](Hex) { EXPECT_EQ(GroundCondition, 2); }},
    // 5: a safe inland hex; stops at one held by the own side.
    {"S5_StopsAtOwnStack", 5, 1,
     [](Hex c) {
       Mover(c, kLeg, 10);
       ZOCMap(0, H(c, kNE).first, H(c, kNE).second) = 1;
       SetTerrain(H(c, kSE, 2), kTerrainLake);  // makes the south-east neighbour coastal
       const int tired = PutUnit(1, kClassInfantry, H(c, kS), kLeg, 8);
       UnitData(tired, UnitField::Moved) = 1;
       const int stays = PutUnit(2, kClassInfantry, H(c, kNW), kLeg, 3);
       UnitData(stays, UnitField::Moved) = 1;
     },
     1, At(kNW), 4},
    {"S5_LastMatchWithoutOwnStack", 5, 1,
     [](Hex c) {
       Mover(c);
       for (int d : {kSE, kS, kSW, kNW, kN}) SetTerrain(H(c, d), kTerrainRough);
     },
     1, At(kNE), 6},
    // 6: a free allied naval transport; the centre's is marked in the cost map.
    {"S6_CentreThenRing", 6, 1,
     [](Hex c) {
       SetTerrain(H(c, kSE), kTerrainSea);
       PutShip(2, kClassNavalTransport, c);
       Mover(c);
       PutShip(1, kClassNavalTransport, H(c, kSE));
     },
     1, Same, 3, [](Hex c) { EXPECT_EQ(CostAt(c), 1); }},
    {"S6_MovedOrLoadedTransportIsNotFree", 6, 1,
     [](Hex c) {
       Mover(c);
       UnitData(PutShip(1, kClassNavalTransport, H(c, kSE)), UnitField::Moved) = 1;
       UnitData(PutShip(1, kClassNavalTransport, H(c, kS)), UnitField::Passenger) = 1;
       PutShip(3, kClassNavalTransport, H(c, kSW));
     },
     0, Same},
    // 7: hexes topped by an allied unit other than a supply unit.
    {"S7_AlliedTops", 7, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(1, kClassInfantry, H(c, kNE));
       PutUnit(1, kClassSupply, H(c, kSE));
       PutUnit(3, kClassInfantry, H(c, kS));
       PutUnit(2, kClassTank, H(c, kN));
     },
     2, Same},
    // 20 + k: the allied unit of class k on the last ring hex holding one.
    {"S24_LastArtillery", 24, 2,
     [](Hex c) {
       Mover(c);
       PutUnit(1, kClassArtillery, H(c, kNE));
       PutUnit(3, kClassArtillery, H(c, kS));
       PutUnit(2, kClassArtillery, H(c, kN, 2));
     },
     4, Same},
    {"S37_NoneOfTheClass", 37, 2, [](Hex c) { Mover(c); PutUnit(1, kClassInfantry, H(c, kS)); }, 0, Same},
    // 40: the first empty sea or port hex, else the weakest allied sea stack.
    {"S40_WeakestFirstOfEqual", 40, 1,
     [](Hex c) {
       Mover(c);
       for (int d : {kNE, kSE, kS}) SetTerrain(H(c, d), kTerrainSea);
       PutShip(1, kClassNavalTransport, H(c, kNE), 8);
       PutShip(1, kClassNavalTransport, H(c, kSE), 5);
       PutShip(2, kClassNavalTransport, H(c, kS), 5);
     },
     1, At(kSE), 1},
    {"S40_EmptyPortWins", 40, 1,
     [](Hex c) {
       Mover(c);
       SetTerrain(H(c, kNE), kTerrainSea);
       PutShip(1, kClassNavalTransport, H(c, kNE), 2);
       SetTerrain(H(c, kNW), kTerrainPort);
       SetTerrain(H(c, kN), kTerrainSea);
     },
     1, At(kNW), 4},
    {"S40_NotAStackWhereAnAllyLeadsAStranger", 40, 1,
     [](Hex c) {
       // Nation 2 is allied to 1 and to 4; 1 is at war with 4.
       Allied(2, 4) = Allied(4, 2) = 1;
       AtWar(1, 4) = AtWar(4, 1) = 1;
       Mover(c);
       for (int d : {kNE, kSE}) SetTerrain(H(c, d), kTerrainSea);
       PutShip(4, kClassNavalTransport, H(c, kNE), 2);
       PutShip(2, kClassNavalTransport, H(c, kNE), 2);
       PutShip(2, kClassNavalTransport, H(c, kSE), 8);
     },
     1, At(kSE)},
    // 45: embarkation points marked in a cleared cost map.
    {"S45_PortsAndEmptySea", 45, 1,
     [](Hex c) {
       Mover(c);
       for (int col = 0; col <= MapMaxCol; ++col)
         for (int row = 0; row <= MapMaxRow; ++row) MoveCostMap(col, row) = 7;
       SetTerrain(H(c, kNE), kTerrainPort);
       PutUnit(3, kClassInfantry, H(c, kNE));
       SetTerrain(H(c, kSE), kTerrainSea);
       SetTerrain(H(c, kS), kTerrainSea);
       PutShip(1, kClassNavalTransport, H(c, kS));
     },
     1, Same, kAny,
     [](Hex c) {
       EXPECT_EQ(CostAt(H(c, kNE)), 1);
       EXPECT_EQ(CostAt(H(c, kSE)), 1);
       EXPECT_EQ(CostAt(H(c, kS)), 0);
       EXPECT_EQ(CostAt(c), 0);
       EXPECT_EQ(CostAt({0, 0}), 0);
     }},
    {"S45_StayOnMapTransports", 45, 1,
     [](Hex c) {
       NavalTransport = 1;
       Mover(c);
       SetTerrain(H(c, kSW), kTerrainSea);
       PutShip(2, kClassNavalTransport, H(c, kSW));
       SetTerrain(H(c, kSE), kTerrainPort);
     },
     1, Same, 2, [](Hex c) {
       EXPECT_EQ(CostAt(H(c, kSW)), 1);
       EXPECT_EQ(CostAt(H(c, kSE)), 0);
     }},
    // 47: a rail transport of the side; the centre's must be free and ends the search.
    {"S47_CentreTrain", 47, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(1, kClassGroundTransport, c, kMoveModeRail);
       PutUnit(1, kClassGroundTransport, H(c, kNE), kMoveModeRail);
     },
     2, Same},
    {"S47_RingTrainEvenLoaded", 47, 1,
     [](Hex c) {
       Mover(c);
       UnitData(PutUnit(1, kClassGroundTransport, c, kMoveModeRail), UnitField::Passenger) = 1;
       UnitData(PutUnit(2, kClassGroundTransport, H(c, kS), kMoveModeRail), UnitField::Passenger) = 1;
       PutUnit(3, kClassGroundTransport, H(c, kSE), kMoveModeRail);
     },
     3, Same},
    // 48: marks hexes with a free train of the side; found stays 0.
    {"S48_MarksFreeTrains", 48, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(1, kClassGroundTransport, c, kMoveModeRail);
       PutUnit(2, kClassGroundTransport, H(c, kNE), kMoveModeRail);
       UnitData(PutUnit(1, kClassGroundTransport, H(c, kS), kMoveModeRail), UnitField::Passenger) = 1;
     },
     0, Same, kAny,
     [](Hex c) {
       EXPECT_EQ(CostAt(c), 1);
       EXPECT_EQ(CostAt(H(c, kNE)), 1);
       EXPECT_EQ(CostAt(H(c, kS)), 0);
     }},
    // 51: with no enemy within 12, the last free land hex of the walk.
    {"S51_NoEnemyTakesTheLast", 51, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(1, kClassInfantry, H(c, kN));
     },
     1, At(kNW)},
    // 51: the nearest to the enemy, locked on the first with own artillery beside.
    {"S51_ArtilleryLocks", 51, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(3, kClassInfantry, H(c, kS, 4));
       PutUnit(1, kClassArtillery, H(c, kNW, 2));
     },
     1, At(kNW)},
    {"S51_NearestToTheEnemy", 51, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(3, kClassInfantry, H(c, kS, 4));
     },
     1, At(kS)},
    // 54: passable land; a whole-move hex is recorded but the walk goes on.
    {"S54_WholeMoveHexGoesOn", 54, 1,
     [](Hex c) {
       SetTerrain(H(c, kNE), kTerrainSea);
       SetTerrain(H(c, kSE), kTerrainSwamp);  // 254 for legs
     },
     1, At(kS)},
    {"S54_OnlyWholeMove", 54, 1,
     [](Hex c) {
       for (int d = 1; d <= 6; ++d) SetTerrain(H(c, d), kTerrainSea);
       SetTerrain(H(c, kSE), kTerrainSwamp);
     },
     1, At(kSE)},
    // 55: a hex to move or land into.
    {"S55_HumanTurnMarksRing1", 55, 1,
     [](Hex c) {
       Mover(c, kLeg, 5);
       SetTerrain(H(c, kNE), kTerrainSea);
       PutUnit(3, kClassInfantry, H(c, kSE));
       PutUnit(1, kClassInfantry, H(c, kS), kLeg, 10);  // 5 + 10 reaches the limit
       SetOwner(H(c, kSW), 4);
     },
     1, At(kN), kAny,
     [](Hex c) {
       EXPECT_EQ(CostAt(H(c, kSW)), 1);
       EXPECT_EQ(CostAt(H(c, kNW)), 1);
       EXPECT_EQ(CostAt(H(c, kS)), 0);
       EXPECT_EQ(CostAt(H(c, kSE)), 0);
     }},
    {"S55_ComputerTurnRefusesNeutral", 55, 1,
     [](Hex c) {
       AITurnRunning = -1;
       Mover(c);
       for (int d : {kNE, kSE, kS, kNW, kN}) SetTerrain(H(c, d), kTerrainSea);
       SetOwner(H(c, kSW), 4);
     },
     0, Same},
    {"S55_ComputerTurnStopsAtFeature", 55, 1,
     [](Hex c) {
       AITurnRunning = -1;
       Mover(c);
       HexOwner(H(c, kSE).first, H(c, kSE).second, 1) = 1;
     },
     1, At(kSE), kAny, [](Hex c) { EXPECT_EQ(CostAt(H(c, kSE)), 0); }},
    {"S55_APassengerLandsOnlyWhereTheWholeStackAdmitsIt", 55, 1,
     [](Hex c) {
       // Nation 2 is allied to 1 and to 4; 1 is at war with 4.
       Allied(2, 4) = Allied(4, 2) = 1;
       AtWar(1, 4) = AtWar(4, 1) = 1;
       for (int d = 1; d <= 6; ++d) SetTerrain(H(c, d), kTerrainSea);
       SetTerrain(c, kTerrainSea);
       SetTerrain(H(c, kNE), kTerrainClear);
       SetTerrain(H(c, kSE), kTerrainClear);
       PutUnit(4, kClassInfantry, H(c, kNE), kLeg, 2);
       PutUnit(2, kClassInfantry, H(c, kNE), kLeg, 2);
       PutUnit(2, kClassInfantry, H(c, kSE), kLeg, 2);
       const int ship = PutShip(1, kClassNavalTransport, c, 5);
       const int p = PutUnit(1, kClassInfantry, c, kLeg, 5);
       RemoveUnitFromHex(p);
       UnitData(p, UnitField::MapPresence) = kCarried;
       UnitData(p, UnitField::CarriedBy) = static_cast<int16_t>(ship);
       UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(p);
       CurUnit = static_cast<int16_t>(ship);
     },
     1, At(kSE), kAny, [](Hex c) { EXPECT_EQ(CostAt(H(c, kNE)), 0); }},
    {"S55_Ring2StopsAtFirst", 55, 2,
     [](Hex c) {
       Mover(c);
       for (int d = 1; d <= 6; ++d) SetTerrain(H(c, d), kTerrainSea);
     },
     1, [](Hex c) { return H(H(c, kN, 2), kSE); }},
    // 57: an airfield at the centre or in the rings; x, y never written.
    {"S57_CentreAirfield", 57, 1, [](Hex c) { SetTerrain(c, kTerrainAirfield); }, 1, Same},
    {"S57_RingAirfield", 57, 2, [](Hex c) { SetTerrain(H(c, kS, 2), kTerrainAirfield); }, 1, Same},
    {"S57_None", 57, 2, [](Hex) {}, 0, Same},
    // 60: an empty air stack out of enemy reach near an own airfield.
    {"S60_SkipsOccupiedAirStack", 60, 1,
     [](Hex c) {
       AddAirfield(c, 1);
       CurUnit = static_cast<int16_t>(PutAircraft(1, kClassFighter, c));
       PutAircraft(1, kClassFighter, H(c, kNE));
     },
     1, At(kSE)},
    {"S60_FarFromAirfieldsTakesTheLast", 60, 1,
     [](Hex c) { CurUnit = static_cast<int16_t>(PutAircraft(1, kClassFighter, c)); }, 1, At(kN)},
    // 63: the last enemy-topped ground stack.
    {"S63_LastEnemy", 63, 1,
     [](Hex c) {
       Mover(c);
       PutUnit(3, kClassInfantry, H(c, kNE));
       PutUnit(3, kClassInfantry, H(c, kSW));
       PutUnit(1, kClassInfantry, H(c, kNW));
     },
     1, At(kSW), 3},
    // 64: counts the hexes a unit may move or land into.
    {"S64_Counts", 64, 1,
     [](Hex c) {
       Mover(c);
       SetTerrain(H(c, kNE), kTerrainSea);
       PutUnit(3, kClassInfantry, H(c, kS));
     },
     4, Same},
    // 67: counts land hexes, hexes off the map left out.
    {"S67_Counts", 67, 1, [](Hex c) { SetTerrain(H(c, kN), kTerrainSea); }, 5, Same},
    // 69: an empty land hex that is neither water nor rough.
    {"S69_EmptyLand", 69, 1,
     [](Hex c) {
       for (int d : {kNE, kSE, kS}) SetTerrain(H(c, d), kTerrainLake);
       SetTerrain(H(c, kSW), kTerrainRough);
       PutUnit(3, kClassInfantry, H(c, kNW));
     },
     1, Same},
    {"S69_None", 69, 1,
     [](Hex c) {
       for (int d = 1; d <= 6; ++d) SetTerrain(H(c, d), kTerrainSea);
     },
     0, Same},
    {"UnknownSelector", 99, 3, [](Hex c) { Mover(c); }, 0, Same},
};

INSTANTIATE_TEST_SUITE_P(Selectors, RingSearchTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RingCase>& info) { return std::string(info.param.name); });

// At the map's corner the hexes off the map are skipped and the rest still visited.
TEST_F(OpponentTest, RingSearchAtTheMapCornerSkipsHexesOffTheMap) {
  int x = 0, y = 0, aux = 0, found = 0;
  SearchHexRings(x, y, 1, 67, aux, found);
  int onMap = 0;
  WalkRing(0, 0, 1, [&](int c, int r) { onMap += OnMap(c, r) ? 1 : 0; });
  EXPECT_EQ(found, onMap);
  EXPECT_GE(found, 2);
  EXPECT_LE(found, 3);
}

// Every selector on every hex of a crowded map ends, stays on the map and never takes
// the scratch row as a unit.
TEST_F(OpponentTest, EverySelectorOnEveryHexEnds) {
  DrawWorld({"~~~~.....", "~pp..cc..", "~~a..mm..", "...rr....", "..w..hh..", "...zz.a..", "....c...~", ".......p~",
             "......~~~"});
  for (int k = 0; k < 30; ++k) {
    const Hex h{(k * 7) % 9, (k * 5) % 9};
    const int owner = 1 + k % 3;
    if (k % 4 == 3)
      PutAircraft(owner, kClassFighter, h);
    else
      PutUnit(owner, k % 20, h, k % 2 ? kLeg : kMoveModeRail, 1 + k % 9);
  }
  AddAirfield({2, 2}, 1);
  std::vector<int16_t> scratch;
  for (int f = 0; f <= FieldNumber(UnitField::Last); ++f) scratch.push_back(UnitData(0, static_cast<UnitField>(f)));
  const int selectors[] = {0, 1, 4, 5, 6, 7, 20, 25, 37, 40, 45, 47, 48, 51, 54, 55, 57, 60, 63, 64, 67, 69};
  for (int s : selectors)
    for (int u : {0, 1, 4})
      for (int col = 0; col <= MapMaxCol; ++col)
        for (int row = 0; row <= MapMaxRow; ++row) {
          CurUnit = static_cast<int16_t>(u);
          int x = col, y = row, aux = 0, found = 0;
          SearchHexRings(x, y, 2, s, aux, found);
          EXPECT_TRUE(OnMap(x, y)) << "selector " << s;
          if (s == 6 || s == 47 || s == 57 || s == 69 || s == 64 || s == 67 || s == 7 || s == 48 || (s >= 20 && s <= 37)) {
            EXPECT_EQ(Hex(x, y), Hex(col, row)) << "selector " << s;
          }
        }
  for (int f = 0; f <= FieldNumber(UnitField::Last); ++f)
    EXPECT_EQ(UnitData(0, static_cast<UnitField>(f)), scratch[f]) << "scratch row field " << f;
}

}  // namespace
}  // namespace game::testing
