// The stack and transport check on small battlefields: a sound one with allies sharing
// hexes, a passenger and a carrier's aircraft finds nothing; each broken one finds its
// fault, of its kind only.

#include "game/world/stack_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "game/commands/map_clicks.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "platform/basic/array_journal.h"
#include "world_fixture.h"

namespace game {
namespace {

using testing::AddUnit;

int16_t& F(int u, UnitField f) { return UnitData(u, f); }

class StackCheck : public ::testing::Test {
 public:
  void SetUp() override {
    testing::MakeMap(7, 7);
    // Nations 1 and 2 are allied, 2 and 3 as well, but 1 and 3 are not: alliances
    // go pair by pair. Nation 4 is everyone's enemy.
    testing::MakeNations({1, 1, 1, 2});
    Allied(1, 3) = Allied(3, 1) = 0;
    RedimUnitTables(0);
    TurnNumber = 1;
    ScenarioType = 1;
    HangarTable.Redim(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 0));
    HangarTable(HangarField::SlotCount, 0) = 0;
  }

  // Puts passenger p aboard transport t: off the map at its hex, linked both ways.
  static void Aboard(int p, int t) {
    RemoveUnitFromHex(p);
    F(p, UnitField::MapPresence) = kCarried;
    F(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
    F(p, UnitField::Col) = F(t, UnitField::Col);
    F(p, UnitField::Row) = F(t, UnitField::Row);
    F(t, UnitField::Passenger) = static_cast<int16_t>(p);
  }
  void TearDown() override { ScenarioType = 1; }

  // A unit off the map as a boarded one whose field naming a transport names t.
  static int OffTheMapNaming(int t) {
    const int u = AddUnit(1, kClassInfantry, 0, 6);
    RemoveUnitFromHex(u);
    F(u, UnitField::MapPresence) = kOffMapAboard;
    F(u, UnitField::CarriedBy) = static_cast<int16_t>(t);
    return u;
  }
  // Lands aircraft a in the hangar of carrier c (its only slot).
  static void InHangar(int a, int c) {
    RemoveUnitFromHex(a);
    HangarTable.Redim(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 1));
    HangarTable(HangarField::SlotCount, 0) = 1;
    HangarTable(HangarField::Carrier, 1) = static_cast<int16_t>(c);
    HangarTable(HangarField::FirstAircraft, 1) = static_cast<int16_t>(a);
    F(a, UnitField::NextInHangar) = 0;
    F(a, UnitField::MapPresence) = kCarried;
    F(a, UnitField::AboardCarrier) = F(a, UnitField::CarriedBy) = static_cast<int16_t>(c);
  }
  // A sound battlefield: allies share hexes, a transport carries a passenger, a
  // carrier an aircraft, a train a unit that boarded it.
  void Sound() {
    AddUnit(1, kClassInfantry, 2, 2);
    AddUnit(2, kClassTank, 2, 2);
    AddUnit(4, kClassInfantry, 3, 2);
    AddUnit(3, kClassFighter, 2, 2, 10, kLayerAir);
    AddUnit(2, kClassFighter, 2, 2, 10, kLayerAir);
    ship_ = AddUnit(1, kClassNavalTransport, 5, 5);
    Aboard(AddUnit(1, kClassInfantry, 4, 5), ship_);
    carrier_ = AddUnit(2, kClassCarrier, 6, 6);
    InHangar(AddUnit(2, kClassFighter, 6, 6, 5, kLayerAir), carrier_);
    train_ = AddUnit(1, kClassGroundTransport, 1, 6);
    F(train_, UnitField::MoveMode) = kMoveModeRail;
    rider_ = AddUnit(1, kClassInfantry, 1, 6);
    BoardTransport(train_, rider_);
  }
  int ship_ = 0, carrier_ = 0, train_ = 0, rider_ = 0;
};

std::vector<StackFaultKind> Kinds(const std::vector<StackFault>& faults) {
  std::vector<StackFaultKind> kinds;
  for (const StackFault& f : faults) kinds.push_back(f.kind);
  return kinds;
}

TEST_F(StackCheck, FindsEachFaultOfItsKindAndNothingInASoundGame) {
  using K = StackFaultKind;
  struct Case {
    const char* what;
    std::function<void(StackCheck&)> breakIt;  // applied to the sound battlefield
    std::vector<K> found;
  };
  const std::vector<Case> cases = {
      {"a sound battlefield", [](StackCheck&) {}, {}},
      {"an enemy on top of an allied stack: each ally below meets it",
       [](StackCheck&) { AddUnit(4, kClassTank, 2, 2); }, {K::StrangersInStack, K::StrangersInStack}},
      {"a stranger below an ally of both: nations 3 and 1 under nation 2",
       [](StackCheck&) {
         AddUnit(3, kClassInfantry, 1, 1);
         AddUnit(2, kClassInfantry, 1, 1);
         AddUnit(1, kClassInfantry, 1, 1);  // top: allied to 2, not to 3
       },
       {K::StrangersInStack}},
      {"an enemy in an air stack",
       [](StackCheck&) { AddUnit(4, kClassFighter, 2, 2, 10, kLayerAir); }, {K::StrangersInStack, K::StrangersInStack}},
      {"a unit listed in two chains",
       [](StackCheck&) {
         const int a = AddUnit(1, kClassInfantry, 0, 0);
         const int b = AddUnit(1, kClassInfantry, 0, 1);
         F(b, UnitField::NextInStack) = static_cast<int16_t>(a);  // (0,1) lists a as well
       },
       {K::InTwoChains, K::NotInItsOwnStack}},
      {"a chain that loops",
       [](StackCheck&) {
         const int a = AddUnit(1, kClassInfantry, 7, 0);
         AddUnit(1, kClassInfantry, 7, 0);
         F(a, UnitField::NextInStack) = HexGroundUnit(7, 0);
       },
       {K::ChainLoops}},
      {"a chain linking to no unit",
       [](StackCheck&) { F(AddUnit(1, kClassInfantry, 7, 1), UnitField::NextInStack) = 999; }, {K::ChainLoops}},
      {"a unit listed in a hex that is not its own",
       [](StackCheck&) { F(AddUnit(1, kClassInfantry, 4, 4), UnitField::Col) = 3; }, {K::NotInItsOwnStack}},
      {"an air unit in the surface stack",
       [](StackCheck&) {
         const int a = AddUnit(1, kClassFighter, 4, 4);
         F(a, UnitField::StackLayer) = kLayerAir;
       },
       {K::NotInItsOwnStack}},
      {"a placed unit in no stack",
       [](StackCheck&) { RemoveUnitFromHex(AddUnit(1, kClassInfantry, 4, 4)); }, {K::NotInItsOwnStack}},
      {"a carried unit still in a stack",
       [](StackCheck&) {
         const int p = AddUnit(1, kClassInfantry, 5, 5);
         const int ship = AddUnit(1, kClassNavalTransport, 5, 5);
         F(p, UnitField::MapPresence) = kCarried;
         F(p, UnitField::CarriedBy) = static_cast<int16_t>(ship);
         F(ship, UnitField::Passenger) = static_cast<int16_t>(p);
       },
       {K::NotInItsOwnStack}},
      {"a unit carried by itself",
       [](StackCheck&) {
         const int u = AddUnit(1, kClassInfantry, 3, 3);
         RemoveUnitFromHex(u);
         F(u, UnitField::MapPresence) = kCarried;
         F(u, UnitField::CarriedBy) = static_cast<int16_t>(u);
       },
       {K::CarriedWrongly}},
      {"a transport that names itself as its passenger",
       [](StackCheck& t) { F(t.ship_, UnitField::Passenger) = t.ship_; }, {K::CarriedWrongly, K::CarriedWrongly}},
      {"a unit carried by a unit that carries another",
       [](StackCheck& t) {
         const int u = AddUnit(1, kClassInfantry, 5, 5);
         RemoveUnitFromHex(u);
         F(u, UnitField::MapPresence) = kCarried;
         F(u, UnitField::CarriedBy) = static_cast<int16_t>(t.ship_);
       },
       {K::CarriedWrongly}},
      {"a unit carried by a unit that carries nothing",
       [](StackCheck&) {
         const int host = AddUnit(1, kClassInfantry, 1, 5);
         const int u = AddUnit(1, kClassInfantry, 1, 5);
         RemoveUnitFromHex(u);
         F(u, UnitField::MapPresence) = kCarried;
         F(u, UnitField::CarriedBy) = static_cast<int16_t>(host);
       },
       {K::CarriedWrongly}},
      {"an aircraft that names a carrier whose hangar does not hold it",
       [](StackCheck& t) {
         const int a = AddUnit(2, kClassFighter, 6, 6, 3, kLayerAir);
         RemoveUnitFromHex(a);
         F(a, UnitField::MapPresence) = kCarried;
         F(a, UnitField::AboardCarrier) = F(a, UnitField::CarriedBy) = static_cast<int16_t>(t.carrier_);
       },
       {K::CarriedWrongly}},
      // Off the map as a boarded unit, a unit of a world rides only the train that names
      // it: in a unit that waits outside the window, the field naming its transport
      // holds an equipment value, which may happen to be a train's number.
      {"a world unit off the map naming a train that carries nobody",
       [](StackCheck& t) {
         ScenarioType = 2;
         F(t.train_, UnitField::Passenger) = 0;
       },
       {}},
      {"a world unit off the map that never rode, naming a train that carries another",
       [](StackCheck& t) {
         ScenarioType = 2;
         OffTheMapNaming(t.train_);
       },
       {}},
      // Outside a world an arrived unit is off the map only aboard its train, which must
      // name it; a unit awaiting its arrival is not aboard.
      {"a rider whose train carries nobody", [](StackCheck& t) { F(t.train_, UnitField::Passenger) = 0; },
       {K::CarriedWrongly}},
      {"an arrived unit off the map naming a train that carries another",
       [](StackCheck& t) { OffTheMapNaming(t.train_); }, {K::CarriedWrongly}},
      {"a unit awaiting its arrival naming a train that carries another",
       [](StackCheck& t) { F(OffTheMapNaming(t.train_), UnitField::EntryTurn) = 1; }, {}},
      {"a rider whose train is lost",
       [](StackCheck& t) {
         RemoveUnitFromHex(t.train_);
         F(t.train_, UnitField::Strength) = 0;
       },
       {K::CarriedWrongly}},
      {"a train whose rider names no transport",
       [](StackCheck& t) { F(t.rider_, UnitField::CarriedBy) = 0; }, {K::CarriedWrongly}},
      {"a ship's passenger off the map as a boarded unit, which only a train's may be",
       [](StackCheck& t) { F(F(t.ship_, UnitField::Passenger), UnitField::MapPresence) = kOffMapAboard; },
       {K::CarriedWrongly}},
      {"a hangar chain that loops",
       [](StackCheck&) {
         const int a = HangarTable(HangarField::FirstAircraft, 1);
         F(a, UnitField::NextInHangar) = static_cast<int16_t>(a);
       },
       {K::ChainLoops}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Sound();
    c.breakIt(*this);
    const std::vector<StackFault> faults = FindStackFaults();
    EXPECT_EQ(Kinds(faults), c.found) << DescribeStackFaults(faults);
  }
}

// Every hex of the map whose ground or air stack has a head, column by column, read
// from the tables themselves.
std::vector<std::pair<int, int>> HeadsOnTheMap() {
  std::vector<std::pair<int, int>> hexes;
  const basic::Array<int16_t>& ground = HexGroundUnit;
  const basic::Array<int16_t>& air = HexAirUnit;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if ((ground.InBounds(c, r) && ground(c, r) != 0) || (air.InBounds(c, r) && air(c, r) != 0))
        hexes.emplace_back(c, r);
  return hexes;
}

// The hexes with a stack are kept between calls: after each way the stack tables change,
// asked again, they are the tables' own, in map order, never what an earlier call or
// game found.
TEST_F(StackCheck, HexesWithStacksFollowEveryChangeOfTheStackTables) {
  struct Case {
    const char* what;
    std::function<void(int unit)> change;
  };
  const std::vector<Case> cases = {
      {"nothing", [](int) {}},
      {"a unit moved to another hex", [](int u) { PutUnitInHex(5, 2, u); }},
      {"a unit taken out of its stack", [](int u) { RemoveUnitFromHex(u); }},
      {"an air unit put in its stack", [](int) { AddUnit(1, kClassFighter, 6, 0, 10, kLayerAir); }},
      {"a head written at a hex that had none", [](int) { HexGroundUnit(0, 7) = 1; }},
      {"a head cleared",
       [](int u) { HexGroundUnit(F(u, UnitField::Col), F(u, UnitField::Row)) = 0; }},
      {"a head written through a reference kept from the access",
       [](int) {
         int16_t& head = HexAirUnit(7, 7);
         head = 2;
       }},
      {"the table filled", [](int) { HexAirUnit.Fill(1); }},
      {"the tables written raw", [](int) { HexGroundUnit.data()[3] = 1; }},
      {"a new game's tables", [](int) { testing::MakeMap(7, 7); }},
      {"a larger map", [](int) { testing::MakeMap(9, 4); }},
      {"many heads written one by one",
       [](int) {
         for (int k = 0; k < 70000; ++k)
           HexGroundUnit(k % 8, (k / 8) % 8) = static_cast<int16_t>(k % 2);
       }},
      // Reads through the writable access: a few are looked at again, many give the
      // kept hexes up until the next call.
      {"a few reads, then a head cleared",
       [](int u) {
         for (int k = 0; k < 8; ++k) (void)HexAirUnit(k, k);
         HexGroundUnit(F(u, UnitField::Col), F(u, UnitField::Row)) = 0;
       }},
      {"many reads, then a head written",
       [](int) {
         for (int k = 0; k < 5000; ++k) (void)HexGroundUnit(k % 8, (k / 8) % 8);
         HexGroundUnit(6, 6) = 1;
       }},
      {"a head written, then many reads",
       [](int) {
         HexAirUnit(6, 6) = 1;
         for (int k = 0; k < 5000; ++k) (void)HexAirUnit(k % 8, (k / 8) % 8);
       }},
      {"the map made smaller, the tables kept", [](int) { MapMaxCol = 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int u = AddUnit(1, kClassInfantry, 2, 3);
    AddUnit(2, kClassInfantry, 4, 1);
    ASSERT_EQ(HexesWithStacks(), HeadsOnTheMap());
    c.change(u);
    EXPECT_EQ(HexesWithStacks(), HeadsOnTheMap());
    // Asked twice with nothing changed in between.
    EXPECT_EQ(HexesWithStacks(), HeadsOnTheMap());
    // And again after one more move, which the kept hexes follow by its hexes alone.
    PutUnitInHex(1, 1, u);
    EXPECT_EQ(HexesWithStacks(), HeadsOnTheMap());
  }
}

// The kept hexes watch the stack tables beside the other watches of the tables (an undo's
// journal): however many accesses reach the tables before the hexes are given up, every
// other watch is told of each change, so the journal gives the table back as it stood.
TEST_F(StackCheck, AJournalOfAStackTableSeesEveryChangeWhileTheKeptHexesGiveUp) {
  // A table of 128 blocks of the journal's: each write below reaches a block first.
  testing::MakeMap(255, 63);
  AddUnit(1, kClassInfantry, 2, 3);
  const basic::Array<int16_t> before = HexGroundUnit;
  basic::ArrayJournal<int16_t> journal(HexGroundUnit);
  // Asked after the journal opened, the kept hexes watch the table as its newer watch.
  ASSERT_EQ(HexesWithStacks(), HeadsOnTheMap());
  const std::size_t width = static_cast<std::size_t>(HexGroundUnit.UBound(1)) + 1;
  for (std::size_t cell = 0; cell < HexGroundUnit.Count(); cell += 128)
    HexGroundUnit(static_cast<int>(cell % width), static_cast<int>(cell / width)) = 9;
  EXPECT_EQ(HexesWithStacks(), HeadsOnTheMap());
  journal.GiveBack();
  EXPECT_TRUE(HexGroundUnit == before);
  EXPECT_EQ(HexesWithStacks(), HeadsOnTheMap());
}

}  // namespace
}  // namespace game
