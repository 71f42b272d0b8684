// One unit's supply: the check under each rule, the supply source and the factory of
// the factory production mode, and the air bases of an aircraft.

#include <gtest/gtest.h>

#include "game/rules/tests/supply_fixture.h"
#include "game/world/work_files.h"
#include "platform/files/file_numbers.h"

namespace game {
namespace {

using namespace testing;

// Lays out the bare map, 14 columns by 7 rows, that each test here starts from. Units, ports and
// airfields are then placed on it by column and row.
void SupplyFixture() {
  SupplyMapFixture({"..............",
                    "..............",
                    "..............",
                    "..............",
                    "..............",
                    "..............",
                    ".............."});
}

// Gives side 1 the listed airfields in the three places that have to agree: the airfield table,
// the side's own list and the terrain of the hex. Field k of the table is the k-th pair, so a test
// can name a field by its position in the call.
void Airfields(const std::vector<std::pair<int, int>>& hexes) {
  AirfieldCount = static_cast<int16_t>(hexes.size());
  AirfieldTable.Redim(basic::Dim(0, AirfieldCount), basic::Dim(0, 3));
  OwnAirfieldList.Redim(basic::Dim(0, AirfieldCount));
  // Element 0 of the list holds the count and the entries follow from 1, so three fields are
  // stored as 3, 1, 2, 3.
  OwnAirfieldList(0) = AirfieldCount;
  for (int k = 1; k <= AirfieldCount; ++k) {
    const auto [c, r] = hexes[static_cast<size_t>(k - 1)];
    AirfieldTable(k, AirfieldField::Side) = 1;
    AirfieldTable(k, AirfieldField::Col) = static_cast<int16_t>(c);
    AirfieldTable(k, AirfieldField::Row) = static_cast<int16_t>(r);
    AirfieldTable(k, AirfieldField::Kind) = kAirfieldFromMap;
    HexLayers(c, r, 0) = kTerrainAirfield;
    OwnAirfieldList(k) = static_cast<int16_t>(k);
  }
}

// Hands the unit over through CurUnit, which stays set afterwards. The result starts at -7,
// neither of the expected answers 0 and 1, so a check that leaves it unwritten fails the test.
int16_t Check(int u) {
  CurUnit = static_cast<int16_t>(u);
  int16_t supplied = -7;
  CheckUnitSupply(supplied);
  return supplied;
}

TEST(UnitSupply, TheCheckUnderEachRule) {
  platform::headless::Session s;
  SupplyFixture();
  const int ground = AddGround(1, 5, 3);
  // Rule 0 reports no supply; rule 1 counts enemy neighbours.
  SupplyRule = 0;
  EXPECT_EQ(Check(ground), 0);
  SupplyRule = 1;
  AddGround(3, 5, 2);
  AddGround(3, 6, 3);
  EXPECT_EQ(Check(ground), 1) << "two enemy neighbours";
  AddGround(3, 4, 3);
  // The limit lies between two and three enemy neighbours: the third one, at (4, 3), turns the
  // answer from 1 to 0.
  EXPECT_EQ(Check(ground), 0) << "three";

  // Rules 2 and 3: ground units as the last phase found them; ships by the nearest
  // allied port; aircraft by the airfields.
  for (int rule : {2, 3}) {
    // The second pass expects "no port" again, so it relies on a map without the port that the
    // first pass put at (12, 2).
    SupplyFixture();
    SupplyRule = static_cast<int16_t>(rule);
    const int unit = AddGround(1, 5, 3);
    // Zero still counts as supplied and -1 does not, which fixes the boundary of the state.
    UnitData(unit, UnitField::SupplyState) = 0;
    EXPECT_EQ(Check(unit), 1);
    UnitData(unit, UnitField::SupplyState) = -1;
    EXPECT_EQ(Check(unit), 0);

    const int ship = AddMover(1, 10, 5, kMoveModeNaval, 6, kTargetNaval);
    UnitData(ship, UnitField::SupplyState) = -3;
    EXPECT_EQ(Check(ship), 0) << "no port";
    HexLayers(1, 1, 0) = kTerrainPort;
    AddObjective(1, 1, 3, 2);  // an enemy port does not count
    EXPECT_EQ(Check(ship), 0);
    HexLayers(12, 2, 0) = kTerrainPort;
    AddObjective(12, 2, 2, 2);
    EXPECT_EQ(Check(ship), 1);
    // The check also writes to the ship: the state of -3 set above is replaced by the distance to
    // the port found.
    EXPECT_EQ(Supply(ship), HexDistance(10, 5, 12, 2));

    Airfields({{2, 2}});
    const int plane = AddMover(1, 3, 2, kMoveModeAir, 8, kTargetAir, kLayerAir);
    EXPECT_EQ(Check(plane), 1) << "next to its airfield";
    // The aircraft goes from (3, 2) to (4, 2), from one hex to two hexes away from the field at
    // (2, 2), which is where supply ends.
    RemoveUnitFromHex(plane);
    PutUnitInHex(4, 2, plane);
    EXPECT_EQ(Check(plane), 0) << "two hexes away";
  }
}

TEST(UnitSupply, FindSupplySourceAndTheFactoryOfTheFactoryMode) {
  platform::headless::Session s;
  SupplyFixture();
  SupplyRule = 4;
  const int unit = AddGround(1, 5, 3);
  UnitData(unit, UnitField::SupplyState) = 5;
  int source = -1;
  TurnNumber = 1;
  EXPECT_EQ(FindSupplySource(unit, source), 0);
  EXPECT_EQ(Supply(unit), 5) << "turn 1 leaves the supply state";
  TurnNumber = 2;
  FindSupplySource(unit, source);
  EXPECT_EQ(source, 0);
  // From turn 2 on, a search without a result gives source 0 and overwrites the old state of 5
  // with -1.
  EXPECT_EQ(Supply(unit), -1);

  // Two stocked supply units: on equal fuel the later of the column scan wins.
  const int east = AddSupplyUnit(1, 8, 3, 300, 5);
  const int west = AddSupplyUnit(1, 3, 3, 300, 5);
  // This unit holds the most fuel of the three, 400, and stands next to the searching unit, so the
  // results below also show that enemy stocks are left out.
  const int enemy = AddSupplyUnit(3, 6, 3, 400, 5);
  FindSupplySource(unit, source);
  EXPECT_EQ(source, east);
  EXPECT_EQ(SupplySourceUnit, east);
  EXPECT_EQ(Supply(unit), 3) << "its movement distance";
  // One point more fuel, 301 against 300, is enough to beat the scan order.
  UnitData(west, UnitField::Fuel) = 301;
  FindSupplySource(unit, source);
  EXPECT_EQ(source, west);
  // An empty one does not count.
  UnitData(west, UnitField::Fuel) = UnitData(west, UnitField::Ammo) = 0;
  UnitData(east, UnitField::Fuel) = UnitData(east, UnitField::Ammo) = 0;
  FindSupplySource(unit, source);
  EXPECT_EQ(source, 0);
  EXPECT_EQ(Supply(unit), -1);
  // A supply unit supplies itself.
  FindSupplySource(east, source);
  // Its fuel and ammunition are still zero from the step above, so the rule for empty units does
  // not apply to a supply unit's own supply.
  EXPECT_EQ(source, east);
  EXPECT_EQ(Supply(east), 1);
  EXPECT_EQ(CurUnit, 0) << "the caller's CurUnit is put back";
  (void)enemy;

  // The factory production mode: the nation's funds are the nearest factory's value.
  PrestigeProduction = 2;
  // A value other than zero, so that the reset to 0 without a factory can be seen.
  Prestige(1) = 77;
  FindSupplySource(unit, source);
  EXPECT_EQ(Prestige(1), 0);
  EXPECT_EQ(PurchasedUnit, 0);
  const int factory = AddGround(1, 6, 4, kClassFactory);
  UnitData(factory, UnitField::Cost) = 140;
  FindSupplySource(unit, source);
  EXPECT_EQ(PurchasedUnit, factory);
  EXPECT_EQ(Prestige(1), 140);
}

TEST(UnitSupply, AShipTakesSupplyFromATransportAlongside) {
  platform::headless::Session s;
  SupplyFixture();
  const int ship = AddMover(1, 5, 3, kMoveModeNaval, 6, kTargetNaval);
  const int cargo = AddSupplyUnit(1, 5, 3);
  // Taken off its hex and marked as carried, the supply unit can only be reached through the
  // transport that names it as passenger.
  RemoveUnitFromHex(cargo);
  UnitData(cargo, UnitField::MapPresence) = kCarried;
  const int transport = AddMover(1, 5, 4, kMoveModeNaval, 6, kTargetNaval);
  UnitData(transport, UnitField::Class) = kClassNavalTransport;
  int source = 0;
  FindSupplySource(ship, source);
  EXPECT_EQ(source, 0);
  UnitData(transport, UnitField::Passenger) = static_cast<int16_t>(cargo);
  FindSupplySource(ship, source);
  // The source is the supply unit on board, not the transport, and the state is the one hex
  // between the two ships.
  EXPECT_EQ(source, cargo);
  EXPECT_EQ(Supply(ship), 1);
}

TEST(UnitSupply, AirBasesByKind) {
  platform::headless::Session s;
  SupplyFixture();
  platform::files::CloseAll();
  OpenFreshBombFile();
  Airfields({{2, 2}, {6, 2}, {13, 6}});
  // Only the owner of the hex changes. The field keeps side 1 in the table and its place in the
  // side's own list.
  HexOwner(6, 2, 0) = 2;  // an ally's
  const int fighter = AddMover(1, 5, 2, kMoveModeAir, 8, kTargetAir, kLayerAir);
  UnitData(fighter, UnitField::Class) = kClassFighter;
  CurUnit = static_cast<int16_t>(fighter);

  int col = 5, row = 2, kind = 0, carrier = 0;
  // The arguments go in and come out: kind selects the search and returns its result, here field
  // 2, while col and row stay at the start hex.
  NearestSupplyHexDistance(col, row, kind, carrier);
  EXPECT_EQ(kind, 2) << "the nearest of the list";
  EXPECT_EQ(col, 5);

  kind = 1;
  NearestSupplyHexDistance(col, row, kind, carrier);
  EXPECT_EQ(kind, 1) << "the ally's field is not the nation's own";
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 2);
  WriteBombDamage(2, 2, 200);
  // The call before left the found field in col and row, so the start hex has to be set again
  // before each search.
  col = 5, row = 2, kind = 1;
  NearestSupplyHexDistance(col, row, kind, carrier);
  EXPECT_EQ(kind, 3) << "a bombed field is passed over";

  // Kind 2: allied fields within the fuel only.
  UnitData(fighter, UnitField::Fuel) = 2;
  col = 5, row = 2, kind = 2;
  NearestSupplyHexDistance(col, row, kind, carrier);
  EXPECT_EQ(kind, 2);
  // Field 2 is one hex away and within the fuel of 2; with no fuel the search ends in 65535 and
  // leaves the start hex as it was.
  EXPECT_EQ(col, 6);
  col = 5, row = 2, kind = 2;
  UnitData(fighter, UnitField::Fuel) = 0;
  NearestSupplyHexDistance(col, row, kind, carrier);
  EXPECT_EQ(kind, 65535);
  EXPECT_EQ(col, 5);

  // A carrier nearer than the nearest field.
  const int ship = AddMover(2, 5, 2, kMoveModeNaval, 6, kTargetNaval);
  UnitData(ship, UnitField::Class) = kClassCarrier;
  AlliedCarrierList.Redim(basic::Dim(0, 1));
  AlliedCarrierList(0) = 1;
  AlliedCarrierList(1) = static_cast<int16_t>(ship);
  // The allied carrier is in the fighter's own hex, at distance 0, against 1 for the nearest
  // field.
  col = 5, row = 2, kind = 0, carrier = 0;
  NearestSupplyHexDistance(col, row, kind, carrier);
  EXPECT_EQ(carrier, ship);
  UnitData(fighter, UnitField::Class) = kClassLevelBomber;
  carrier = 0, kind = 0;
  NearestSupplyHexDistance(col, row, kind, carrier);
  EXPECT_EQ(carrier, 0) << "only fighters and tactical bombers use carriers";
  platform::files::CloseAll();
}

}  // namespace
}  // namespace game
