// The Refit and SP phases: the accounts that pay for refits are given back what was not
// spent, units held for a person are released when damaged unless they have moved,
// marks of units that stay are kept, and engineering works never count as damaged.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/opponent/tests/purchase_fixture.h"
#include "game/view/map_view.h"

namespace game::testing {
namespace {

class RefitPhases : public GroundPhasesTest {};

TEST_F(RefitPhases, UnspentBudgetsGoBackToTheirAccounts) {
  const int tank = PutUnit(1, kClassTank, kCentre, kLeg, 7);
  // A damaged warship at sea with no port to repair in: it decides on the naval budget
  // and spends none of it.
  const Hex sea = Step(kCentre, kN, 2);
  SetTerrain(sea, kTerrainSea);
  const int ship = PutShip(1, kClassLtCapitalShip, sea, 6);
  Fld(ship, UnitField::SupplyState) = 1;
  (void)tank;
  Prestige(1) = 50;
  Reserves(1) = 30;
  NavalBudget(1) = 40;
  RefitPhase();
  EXPECT_EQ(Prestige(1), 50);
  EXPECT_EQ(Reserves(1), 30);
  EXPECT_EQ(NavalBudget(1), 40);
  EXPECT_EQ(PhaseCaption(), "Refit Phase");
}

TEST_F(RefitPhases, DamagedUnitHeldForAPersonIsReleased) {
  const int kept = PutUnit(1, kClassInfantry, kCentre, kLeg, 12);
  Fld(kept, UnitField::MaxStrength) = 15;
  Fld(kept, UnitField::Moved) = kMovedLeftToPlayer;
  Fld(kept, UnitField::Fired) = kMovedLeftToPlayer;
  const int whole = PutUnit(1, kClassInfantry, Step(kCentre, kN), kLeg, 10);
  Fld(whole, UnitField::MaxStrength) = 10;
  Fld(whole, UnitField::Moved) = kMovedLeftToPlayer;
  // Held after it moved this turn: it is not freed into a second move.
  const int moved = PutUnit(1, kClassInfantry, Step(kCentre, kS, 2), kLeg, 12);
  Fld(moved, UnitField::MaxStrength) = 15;
  Fld(moved, UnitField::Moved) = kMovedLeftToPlayer;
  Fld(moved, UnitField::MovesUsed) = 2;
  RefitPhase();
  EXPECT_EQ(Fld(kept, UnitField::Moved), kNotMoved);
  EXPECT_EQ(Fld(whole, UnitField::Moved), kMovedLeftToPlayer) << "an undamaged unit stays held";
  EXPECT_EQ(Fld(moved, UnitField::Moved), kMovedLeftToPlayer);
  EXPECT_EQ(At(moved), Step(kCentre, kS, 2));
}

TEST_F(RefitPhases, SPPhaseKeepsTheMarkOfAUnitThatStaysAndMendsWorks) {
  const int done = PutUnit(1, kClassInfantry, kCentre);
  Fld(done, UnitField::Moved) = kMovedNoGoal;
  Fld(done, UnitField::EntryTurn) = 1;
  BridgeEqp = 77;
  const int bridge = PutUnit(1, kClassFortification, Step(kCentre, kN, 2), kLeg, 1);
  Fld(bridge, UnitField::Equipment) = 77;
  Fld(bridge, UnitField::MaxStrength) = 10;
  Fld(bridge, UnitField::EntryTurn) = 1;
  SPPhase();
  EXPECT_EQ(Fld(done, UnitField::Moved), kMovedNoGoal);
  EXPECT_EQ(Fld(bridge, UnitField::MaxStrength), 1) << "a work never counts as damaged";
  EXPECT_EQ(PhaseCaption(), "SP Phase");
}

// A gun riding its truck on an objective held three turns: judged by its own equipment
// (not the truck's), it keeps riding when it is up to date, and an obsolete one is
// re-equipped as it rides.
TEST_F(RefitPhases, SPPhaseReequipsAMountedGunWithoutUnloadingIt) {
  using EF = EquipmentField;
  struct Case {
    int ownLastYear;
    bool reequipped;
  };
  for (const Case& c : {Case{1950, false}, Case{1943, true}}) {
    SCOPED_TRACE(c.ownLastYear);
    World(std::vector<std::string>(9, std::string(9, '.')));
    EquipAvailName.Redim(basic::Dim(0, 0));
    const int old = AddOffer({kClassArtillery, 20, 0, kLeg, {{EF::SoftAttack, 2}, {EF::WeaponRange, 1}}});
    const int best = AddOffer({kClassArtillery, 30, 1, kLeg, {{EF::SoftAttack, 30}, {EF::WeaponRange, 2}}});
    const int truck = AddOffer({kClassGroundTransport, 200, 5, kLeg, {{EF::LastYear, 1930}}});
    StrategicAI(1) = 1;
    Prestige(1) = 1000;
    GameYear = 1944;
    AddObjective(kCentre, 1, 1, 1, 3);
    const int gun = PutUnit(1, kClassArtillery, kCentre);
    for (int k = 1; k <= 30; ++k) {
      UnitData(gun, k + 30) = EquipAvail(k, old);
      UnitTransport(gun, k) = EquipAvail(k, truck);
    }
    Fld(gun, UnitField::LastYear) = static_cast<int16_t>(c.ownLastYear);
    Fld(gun, UnitField::Equipment) = EquipAvail(PurchaseColumn::Equipment, old);
    Fld(gun, UnitField::OrganicTransport) = EquipAvail(PurchaseColumn::Equipment, truck);
    for (int k = 1; k <= 30; ++k) std::swap(UnitData(gun, k + 30), UnitTransport(gun, k));
    Fld(gun, UnitField::Mounted) = 1;
    Fld(gun, UnitField::EntryTurn) = 1;

    SPPhase();

    EXPECT_EQ(Fld(gun, UnitField::Mounted), 1) << "still riding";
    EXPECT_EQ(Fld(gun, UnitField::Class), kClassGroundTransport);
    EXPECT_EQ(UnitTransport(gun, TransportField::Class), kClassArtillery);
    EXPECT_EQ(Fld(gun, UnitField::Equipment), EquipAvail(PurchaseColumn::Equipment, c.reequipped ? best : old));
    EXPECT_EQ(Fld(gun, UnitField::Moved), kNotMoved);
    if (!c.reequipped) EXPECT_EQ(Prestige(1), 1000) << "nothing is bought";
  }
}

}  // namespace
}  // namespace game::testing
