// The supply units under the advanced supply rule: only then and only once per side,
// the upkeep of supply ships, the supply ship bought at a source port (a poor nation's
// funds raised for it), land supply units sent to the edge of supply and ships brought
// back into it.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/opponent/tests/purchase_fixture.h"
#include "game/rules/supply.h"
#include "game/setup/scenario_state.h"

namespace game::testing {
namespace {

class SupplyUnitsPhase : public GroundPhasesTest {
 protected:
  void SetUp() override {
    GroundPhasesTest::SetUp();
    SupplyRule = 3;
    SupplyRange = 24;
  }
  int SupplyShip(Hex h) {
    const int s = PutShip(1, kClassSupply, h);
    Fld(s, UnitField::SupplyState) = 1;
    Fld(s, UnitField::MaxFuel) = 30;
    return s;
  }
  static void Supply(Hex h, int v) { SupplyMap(h.first, h.second) = static_cast<int16_t>(v); }
};

TEST_F(SupplyUnitsPhase, ShipUpkeepOnlyUnderTheAdvancedRuleAndOncePerSide) {
  World(std::vector<std::string>(9, std::string(9, '~')));
  SupplyRule = 3;
  SupplyRange = 24;
  const int s = SupplyShip(kCentre);
  Fld(s, UnitField::Strength) = 6;
  Fld(s, UnitField::Fuel) = 1;
  Supply(kCentre, 5);
  for (const auto& [rule, done] : {std::pair{2, 0}, std::pair{3, 1}}) {
    SupplyRule = static_cast<int16_t>(rule);
    SideAIPhasesDone = static_cast<int16_t>(done);
    AISupplyUnits();
    EXPECT_EQ(Fld(s, UnitField::Fuel), 1) << "rule " << rule << " done " << done;
  }
  SupplyRule = 3;
  SideAIPhasesDone = 0;
  AISupplyUnits();
  EXPECT_EQ(Fld(s, UnitField::Fuel), 30);
  // A damaged ship keeps its maximum strength, so that its losses can be replaced: the
  // upkeep never lowers it for good.
  EXPECT_EQ(Fld(s, UnitField::MaxStrength), 10);
  EXPECT_EQ(Fld(s, UnitField::Strength), 6);

  // A supply ship yet to enter play (a reinforcement not yet due, off the map on the same
  // hex of supply) is refuelled by no upkeep.
  RemoveUnitFromHex(s);
  Fld(s, UnitField::MapPresence) = kOffMapAboard;
  Fld(s, UnitField::EntryTurn) = static_cast<int16_t>(TurnNumber + 2);
  Fld(s, UnitField::Fuel) = 1;
  SideAIPhasesDone = 0;
  AISupplyUnits();
  EXPECT_EQ(Fld(s, UnitField::Fuel), 1);
}

// A port out of supply and a source port on the same water: a nation with funds of 2
// buys its supply ship (a tenth of its list price) with a subsidy of up to 6 that pays
// only what its own funds lack, so nothing of it is left over; when the ship is beyond
// even the subsidised funds nothing is bought and no money is given.
TEST_F(SupplyUnitsPhase, APoorNationsSupplyShipForAPortIsSubsidised) {
  struct Case {
    int listPrice;
    bool bought;
    int fundsAfter;
  };
  for (const Case& c : {Case{50, true, 0}, Case{100, false, 2}}) {
    SCOPED_TRACE(c.listPrice);
    World({"~~~~~~~~~", "~p.....p~", ".........", ".........", ".........", ".........",
           ".........", ".........", "........."});
    SupplyRule = 3;
    SupplyRange = 24;
    const Hex cut{1, 1}, source{7, 1};
    AddObjective(cut, 1, 1);
    const int src = AddObjective(source, 1, 1);
    ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
    ObjectiveSupplied(src) = 1;
    Supply(source, 1);
    EquipAvailName.Redim(basic::Dim(0, 0));
    AddOffer({kClassSupply, c.listPrice, 6, kNaval});
    StrategicAI(1) = 1;
    AITurnRunning = -1;
    Prestige(1) = 2;
    PurchaseMode = 2;

    AISupplyUnits();

    EXPECT_EQ(Prestige(1), c.fundsAfter);
    int ships = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Class) == kClassSupply && UnitData(u, UnitField::Strength) > 0) {
        ++ships;
        EXPECT_EQ(HexDistance(At(u).first, At(u).second, source.first, source.second), 1);
        EXPECT_EQ(HexLayers(At(u).first, At(u).second, 0), kTerrainSea) << "at sea beside the source port";
        EXPECT_EQ(UnitData(u, UnitField::Nation), 1);
      }
    EXPECT_EQ(ships, c.bought ? 1 : 0);
    EXPECT_EQ(PurchaseMode, 2);
    EXPECT_EQ(BuyEngineer, 0);
    EXPECT_EQ(CurNation, 1);
    EXPECT_EQ(StackProblems(), "");
  }
  AITurnRunning = 0;
}

TEST_F(SupplyUnitsPhase, LandSupplyUnitGoesToTheEdgeOfSupply) {
  const int s = PutUnit(1, kClassSupply, kCentre);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SupplyMap(c, r) = 10;
  const Hex edge = Step(kCentre, kN, 2);
  Supply(edge, 24);
  AISupplyUnits();
  EXPECT_EQ(At(s), edge);
  EXPECT_EQ(UnitCount, 1) << "nothing is raised";
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(SupplyUnitsPhase, ANewLandSupplyUnitRisesOnlyBesideAllies) {
  // No supply unit of the side can reach the edge of supply; two source objectives of
  // nation 1 could raise one. The nearer holds a unit of nation 4, neutral to 1, so the
  // new unit rises at the farther, which an ally holds.
  const Hex edge{4, 0}, nearer{4, 3}, farther{4, 6};
  WriteEquipment(platform::files::InstallFolder(),
                 {{"", {}}, {"Supply column", {{EquipmentField::Class, kClassSupply}}}});
  DataSetFolder = "default";
  GenericEqp1 = 1;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SupplyMap(c, r) = 10;
  Supply(edge, 24);
  for (const Hex& h : {nearer, farther}) Link(h.first, h.second, kN);
  AddObjective(nearer, 1, 1);
  AddObjective(farther, 1, 1);
  ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
  ObjectiveSupplied(1) = ObjectiveSupplied(2) = 1;
  const int neutral = PutUnit(4, kClassInfantry, nearer, kLeg, 2);
  const int ally = PutUnit(2, kClassInfantry, farther, kLeg, 2);

  AISupplyUnits();

  int raised = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Class) == kClassSupply && UnitData(u, UnitField::Strength) > 0) {
      ++raised;
      EXPECT_EQ(At(u), farther);
      EXPECT_EQ(UnitData(u, UnitField::NextInStack), ally);
    }
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(HexGroundUnit(nearer.first, nearer.second), neutral);
  EXPECT_EQ(UnitData(neutral, UnitField::NextInStack), 0);
  EXPECT_EQ(StackProblems(), "");
  platform::files::CloseAll();
}

TEST_F(SupplyUnitsPhase, StrayShipSailsBackToTheLastHexInSupply) {
  World(std::vector<std::string>(9, std::string(9, '~')));
  SupplyRule = 3;
  SupplyRange = 24;
  const Hex start{1, 4};
  const int s = SupplyShip(start);
  const Hex back = Step(start, kSE, 3);
  Supply(back, 24);
  AISupplyUnits();
  EXPECT_EQ(At(s), back);
  EXPECT_EQ(AIPhaseCode, 0);
  EXPECT_EQ(StackProblems(), "");
}

}  // namespace
}  // namespace game::testing
