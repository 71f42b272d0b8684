// Every ground and support phase over one mixed situation, in the order of a computer
// turn: each ends, keeps the stacks whole, hands CurNation back and never moves a
// destroyed unit.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/rules/supply.h"
#include "game/setup/scenario_state.h"

namespace game::testing {
namespace {

class GroundPhasesSequence : public GroundPhasesTest {};

// The phases share one world that is not redrawn between them, so each starts from what the
// earlier ones left. The checks run after each phase and carry its name, which shows where a stack
// first broke.
TEST_F(GroundPhasesSequence, EveryPhaseEndsWithSoundStacks) {
  World({"~~~~~~~~~", "~p.......", ".....r...", ".....r...", "..a..r...", ".....r...", ".....r...",
         ".........", "........."});
  // Nation 3 gets the three eastern columns; the sea hexes of the top row stay with nation 1.
  for (int c = 6; c <= 8; ++c)
    for (int r = 0; r <= 8; ++r)
      if (HexLayers(c, r, 0) != kTerrainSea) SetOwner({c, r}, 3);
  for (int r = 2; r <= 6; ++r) HexLayers(5, r, kNE) = 1;
  AddObjective({1, 1}, 1, 1);
  AddObjective({2, 4}, 2, 1);
  AddObjective({7, 4}, 2, 3);
  // Sized by ObjectiveCount, so it must follow the AddObjective calls.
  ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
  SupplyRule = 3;
  SupplyRange = 24;
  // Supply covers columns 0 to 4, where all units of nation 1 stand.
  for (int c = 0; c <= 4; ++c)
    for (int r = 0; r <= 8; ++r) SupplyMap(c, r) = 10;

  const int gun = PutUnit(1, kClassArtillery, {3, 4});
  Fld(gun, UnitField::WeaponRange) = 3;
  const int gun2 = PutUnit(1, kClassArtillery, {3, 5});
  Fld(gun2, UnitField::WeaponRange) = 3;
  const int tank = PutUnit(1, kClassTank, {4, 3}, kTracked, 7);
  const int engineer = PutUnit(1, kClassInfantry, {1, 6});
  Fld(engineer, UnitField::EngineerValue) = 2;
  const int airborne = PutUnit(1, kClassInfantry, {2, 4});
  Fld(airborne, UnitField::PassengerType) = 3;
  const int supply = PutUnit(1, kClassSupply, {1, 4});
  const int dead = PutUnit(1, kClassInfantry, {0, 8});
  Fld(dead, UnitField::Strength) = 0;
  // A destroyed unit belongs to no stack, but its record keeps the hex (0, 8), which the loop
  // below compares after each phase.
  RemoveUnitFromHex(dead);
  PutUnit(3, kClassInfantry, {7, 4});
  PutUnit(3, kClassArtillery, {8, 6});
  const int hidden = PutUnit(3, kClassInfantry, {6, 2});
  Fld(hidden, UnitField::Spotted) = kNotSpotted;
  AddAirfield({2, 4}, 1);
  const int bomber = PutAircraft(1, kClassLevelBomber, {2, 4});
  Fld(bomber, UnitField::Fuel) = 30;
  Fld(bomber, UnitField::MaxFuel) = 30;
  Prestige(1) = 200;
  Reserves(1) = 20;
  (void)tank;
  (void)supply;
  // Zones depend on where units stand, so they are built once every unit is placed.
  BuildSpottedZOC();

  const std::vector<std::pair<std::string, std::function<void()>>> phases = {
      {"supply units", AISupplyUnits},
      {"bridges", BridgesPhase},
      {"advance", AIAdvanceUnits},
      {"recon", AIReconPhase},
      {"attack", AttackPhase},
      {"refit", RefitPhase},
      {"sp", SPPhase},
      {"air transport", AIAirTransportPhase},
      {"artillery", AIArtilleryPhase},
      {"grab", GrabObjectives},
      {"attack II", AttackPhase2}};
  for (const auto& [name, phase] : phases) {
    // Set again for each phase, so one that failed to hand the nation back would not upset the
    // next.
    CurNation = 1;
    CurSide = 1;
    phase();
    EXPECT_EQ(CurNation, 1) << name;
    // An empty text means that no stack is broken; otherwise the failure message shows what was
    // found.
    EXPECT_EQ(StackProblems(), "") << name;
    EXPECT_EQ(At(dead), Hex(0, 8)) << name;
    EXPECT_EQ(Fld(dead, UnitField::Moved), kNotMoved) << name;
  }
}

}  // namespace
}  // namespace game::testing
