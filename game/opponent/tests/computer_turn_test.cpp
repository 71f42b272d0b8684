// The computer-nation driver and the wartime turn: which nations play, the units kept
// for people, the captions, the posture and purchase mode, the air threat, the money
// moves, the order of the steps with their phase codes, the end of the turn, the
// capture-turn file and the windows of a world of sectors.

#include <filesystem>
#include <fstream>

#include "game/commands/turn_sequence.h"
#include "game/opponent/tests/turn_fixture.h"
#include "game/opponent/turn_internal.h"
#include "game/world/error_log.h"
#include "game/world/platform_services.h"
#include "game/world/world_sectors.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/files/text_output.h"
#include "platform/basic/clock.h"
#include "platform/headless/session.h"
#include "game/view/main_window.h"

namespace game::testing {
namespace {

using ComputerTurnTest = TurnTest;

TEST_F(ComputerTurnTest, RecomputeNationAIFollowsTheControlLevels) {
  struct Case {
    int political, strategic, tactical, before, after;
  };
  const std::vector<Case> cases = {
      {0, 1, 0, 0, 1},   // a computer strategic level makes the nation computer-run
      {0, 0, 0, 53, 0},  // all levels human: human whatever the posture code was
      {1, 0, 0, 0, 0},   // political computer only: keeps 0
      {0, 1, 1, 53, 53}, // a posture code stays
      {0, 0, 1, 0, 0},   // the tactical level alone is set by the options window
  };
  for (const Case& c : cases) {
    PoliticalAI(1) = static_cast<uint8_t>(c.political);
    StrategicAI(1) = static_cast<uint8_t>(c.strategic);
    TacticalAI(1) = static_cast<uint8_t>(c.tactical);
    NationAI(1) = static_cast<int16_t>(c.before);
    RecomputeNationAI();
    EXPECT_EQ(NationAI(1), c.after) << c.political << c.strategic << c.tactical << " from " << c.before;
  }
  TruceTurn(1, 3) = 9;
  TruceTurn(3, 1) = 9;
  TruceTurn(1, 2) = 9;
  RecomputeNationAI();
  EXPECT_EQ(TruceTurn(1, 3), 0);
  EXPECT_EQ(TruceTurn(3, 1), 0);
  EXPECT_EQ(TruceTurn(1, 2), 9);  // allies keep their truce figure
}

TEST_F(ComputerTurnTest, ResetUnitTurnFlagsClearsOrdersAndReleasesDoubledGuards) {
  const Hex objHex{6, 4};
  const int o = AddObjective(objHex, 1, 1);
  const int plain = PutUnit(1, kClassInfantry, kCentre);
  UnitData(plain, UnitField::Orders) = kOrdersAttack;
  UnitData(plain, UnitField::TargetObjective) = static_cast<int16_t>(o);
  const int holder = PutUnit(1, kClassInfantry, objHex);  // guards standing on the objective
  UnitData(holder, UnitField::Orders) = kOrdersGuard;
  UnitData(holder, UnitField::TargetObjective) = static_cast<int16_t>(o);
  const int away = PutUnit(1, kClassInfantry, Step(kCentre, kS));  // a second guard away from it
  UnitData(away, UnitField::Orders) = kOrdersGuard;
  UnitData(away, UnitField::TargetObjective) = static_cast<int16_t>(o);
  const int moved = PutUnit(1, kClassInfantry, Step(kCentre, kN));
  UnitData(moved, UnitField::Orders) = kOrdersAttack;
  UnitData(moved, UnitField::Moved) = kMovedThisTurn;
  const int other = PutUnit(3, kClassInfantry, Step(kCentre, kNW));
  UnitData(other, UnitField::Orders) = kOrdersAttack;
  BridgeEqp = 40;
  const int bridge = PutUnit(1, kClassInfantry, Step(kCentre, kSW));
  UnitData(bridge, UnitField::Equipment) = 40;
  UnitData(bridge, UnitField::MaxStrength) = 1;
  CurNation = 1;
  ResetUnitTurnFlags();
  EXPECT_EQ(UnitData(plain, UnitField::Orders), kOrdersNone);
  EXPECT_EQ(UnitData(plain, UnitField::TargetObjective), 0);
  EXPECT_EQ(UnitData(holder, UnitField::Orders), kOrdersGuard);
  EXPECT_EQ(UnitData(away, UnitField::Orders), kOrdersNone);
  EXPECT_EQ(UnitData(away, UnitField::TargetObjective), 0);
  EXPECT_EQ(UnitData(moved, UnitField::Orders), kOrdersAttack);
  EXPECT_EQ(UnitData(other, UnitField::Orders), kOrdersAttack);
  EXPECT_EQ(UnitData(bridge, UnitField::Moved), kMovedThisTurn);
}

TEST_F(ComputerTurnTest, DriverPlaysTheComputerNationsOfAPeoplesSideAndKeepsPeoplesUnits) {
  // Side 1: nation 1 played by people at the tactical level 2 (core units people's,
  // auxiliary units the computer's), nation 2 computer-run; side 2: nation 3.
  SideIsAI(1) = 0;
  SideIsAI(2) = 1;
  NationAI(1) = 0;
  TacticalAI(1) = 2;
  const int core = PutUnit(1, kClassInfantry, kCentre);
  UnitData(core, UnitField::Core) = kCoreUnit;
  const int aux = PutUnit(1, kClassInfantry, Step(kCentre, kN));
  UnitData(aux, UnitField::Core) = kAuxiliaryUnit;
  const int movedCore = PutUnit(1, kClassInfantry, Step(kCentre, kS));
  UnitData(movedCore, UnitField::Core) = kCoreUnit;
  UnitData(movedCore, UnitField::Moved) = kMovedThisTurn;
  PutUnit(2, kClassInfantry, Step(kCentre, kSE));
  PutUnit(3, kClassInfantry, Step(kCentre, kNE, 3));
  CurSide = 1;
  RunComputerNations();
  EXPECT_EQ(UnitData(core, UnitField::Moved), kMovedLeftToPlayer);
  EXPECT_EQ(UnitData(core, UnitField::Fired), kFiredLeftToPlayer);
  EXPECT_EQ(UnitData(aux, UnitField::Moved), kNotMoved);
  EXPECT_EQ(UnitData(movedCore, UnitField::Moved), kMovedThisTurn);
  std::vector<int> played;
  for (const auto& s : TurnTrace())
    if (s.name == "Preparation") played.push_back(s.nation);
  EXPECT_EQ(played, std::vector<int>{2});
  EXPECT_EQ(AITurnRunning, 0);
  EXPECT_EQ(SideAIPhasesDone, 1);
  EXPECT_EQ(CurSide, 1);  // a people's side is not ended by the driver
  EXPECT_NE(LastComputerTurnCaption().find("Side1: Nation2"), std::string::npos);
}

TEST_F(ComputerTurnTest, ADriverOfAComputerSideEndsItsTurn) {
  SideIsAI(2) = 1;
  PutUnit(3, kClassInfantry, kCentre);
  PutUnit(1, kClassInfantry, Step(kCentre, kN, 3));
  GameOver = -1;  // the turn control then returns at once: only the hand-over is seen
  CurSide = 2;
  RunComputerNations();
  EXPECT_GE(EndTurnDepthPeak(), 1);
  ASSERT_FALSE(TurnTrace().empty());
  EXPECT_EQ(TurnTrace().front().nation, 3);
  EXPECT_EQ(TurnTrace().back().name, "End of turn");
}

// An error that escapes the turn of nation 1, the computer nation of side 1 (at its
// destination moves, as a bad index would escape; nation 2 of the side has no computer
// turn): the nation's turn ends there as a whole turn ends, the units of the side it was
// lent going back to their nations, the driver's state is given back, and the error is
// shown in a box where a person plays side 2, and goes to the error log with a note on
// the AI status line where nobody plays.
TEST_F(ComputerTurnTest, AnErrorInANationsTurnIsReportedAndTheTurnEndsThere) {
  for (const bool person : {false, true}) {
    SCOPED_TRACE(person ? "a person plays side 2" : "nobody plays");
    SetUp();
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
    if (person) SideIsAI(2) = 0;
    NationAI(2) = 0;
    // Under scenario type 0 a nation's turn is lent the units of its whole side.
    ScenarioType = 0;
    const int own = PutUnit(1, kClassInfantry, kCentre);
    const int ally = PutUnit(2, kClassInfantry, Step(kCentre, kS));
    PutUnit(3, kClassInfantry, Step(kCentre, kN, 3));
    std::string thrownAt;
    TurnStepWatcher = [&](std::string_view step) {
      if (!thrownAt.empty() || step != "Destination moves") return;
      thrownAt = step;
      throw basic::SubscriptOutOfRange();
    };
    ClearMessageBoxHistory();
    GameOver = -1;  // the turn control then returns at once: only the hand-over is seen
    CurSide = 1;
    RunComputerNations();
    TurnStepWatcher = {};

    ASSERT_FALSE(thrownAt.empty()) << "the turn has no destination moves";
    const std::string text = std::string("AITurn: ") + basic::SubscriptOutOfRange().what();
    // The fixture has no equipment files, whose loss each turn reports too: only the
    // reports of the computer's turn are looked at.
    std::string logged;
    platform::files::ReadWholeFile(std::string(kErrorLogPath), logged);
    std::vector<std::string> boxes;
    for (const auto& b : MessageBoxHistory())
      if (b.find("AITurn") != std::string::npos) boxes.push_back(b);
    const bool inLog = logged.find("Turn 3, side 1: " + text + "\r\n") != std::string::npos;
    if (person) {
      EXPECT_EQ(boxes, std::vector<std::string>{text});
      EXPECT_FALSE(inLog) << logged;
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_TRUE(inLog) << logged;
      EXPECT_EQ(LastAIStatusLine(), "Error logged in errors.log:\r" + text);
    }
    EXPECT_EQ(UnitData(own, UnitField::Nation), 1);
    EXPECT_EQ(UnitData(ally, UnitField::Nation), 2) << "the lent unit went back";
    EXPECT_EQ(UnitData(ally, UnitField::OwnNation), 0);
    EXPECT_EQ(SideAIPhasesDone, 1);
    EXPECT_EQ(AITurnRunning, 0);
    EXPECT_EQ(AIPhaseCode, 0);
    EXPECT_FALSE(MapRedrawsHeld());
    EXPECT_EQ(CurSide, 1);
    platform::files::Kill(std::string(kErrorLogPath));
  }
}

TEST_F(ComputerTurnTest, AtPeaceWithoutProductionANationDoesNothing) {
  SideIsAI(3) = 0;
  NationProduction(4) = 0;
  CurSide = 3;
  RunComputerNations();
  EXPECT_TRUE(TurnTrace().empty());
  EXPECT_EQ(AITurnRunning, 0);
}

TEST_F(ComputerTurnTest, TurnCaptionNamesTheNationOnceWhenItIsTheSide) {
  CurSide = 1;
  CurNation = 1;
  TurnNumber = 7;
  EXPECT_EQ(ComputerTurnCaption(), "Test\rMarch  5,  1941\rSide1: Nation1\r Turn #  7");
  SideName(1) = "Nation1";
  EXPECT_EQ(ComputerTurnCaption(), "Test\rMarch  5,  1941\rNation1\r Turn #  7");
}

TEST_F(ComputerTurnTest, PostureIsRolledOnTheFirstTurnAndForANewNation) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    platform::basic::SetSeedSource([seed] { return seed; });
    NationAI(1) = 1;
    TurnNumber = static_cast<int16_t>(seed % 2 == 0 ? 1 : 5);
    PlayWartime();
    EXPECT_GE(NationAI(1), 10);
    EXPECT_LE(NationAI(1), 98);
    EXPECT_NE(NationAI(1) % 10, 9);
    EXPECT_EQ(PurchaseMode, NationAI(1) % 3);
  }
}

TEST_F(ComputerTurnTest, AKeptPostureCodeGivesPostureAndPurchaseMode) {
  // Of these seeds the 6-in-100 roll keeps the code of a nation past turn 1 most of
  // the time; whatever it gives, posture and mode follow from the code.
  int kept = 0;
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    platform::basic::SetSeedSource([seed] { return seed; });
    NationAI(1) = 53;
    TurnNumber = 4;
    PlayWartime();
    if (NationAI(1) == 53) {
      ++kept;
      EXPECT_EQ(AIPosture, 5);
      EXPECT_EQ(PurchaseMode, 2);
    }
  }
  EXPECT_GE(kept, 40);
}

TEST_F(ComputerTurnTest, AirThreatFromTheFighters) {
  struct Case {
    int turn, scenarioType, ownFighters, enemyFighters, enemyExperience, expected;
  };
  const std::vector<Case> cases = {
      {3, 1, 1, 1, 0, 2},    // fewer than three times the enemy's
      {3, 1, 3, 1, 0, 0},    // three times: no threat
      {3, 1, 2, 1, 500, 1},  // far more experienced enemy fighters and too few own
      {1, 1, 1, 1, 500, 0},  // never on turn 1
      {3, 0, 1, 1, 500, 0},  // never in converted older scenarios
  };
  for (const Case& c : cases) {
    SetUp();
    TurnNumber = static_cast<int16_t>(c.turn);
    ScenarioType = static_cast<int16_t>(c.scenarioType);
    for (int i = 0; i < c.ownFighters; ++i) PutAircraft(1, kClassFighter, {1 + i, 1});
    for (int i = 0; i < c.enemyFighters; ++i) {
      const int f = PutAircraft(3, kClassFighter, {6 + i, 7});
      UnitData(f, UnitField::Experience) = static_cast<int16_t>(c.enemyExperience);
      UnitData(f, UnitField::MaxAmmo) = 4;
    }
    PlayWartime();
    EXPECT_EQ(AirThreat, c.expected) << "case own " << c.ownFighters << " enemy " << c.enemyFighters;
  }
}

TEST_F(ComputerTurnTest, PooledMoneyIsGivenBackToTheAccountsInOrder) {
  NationAI(1) = 53;
  PlayWartime();  // sets the posture once so that the pooled step is reached below
  Prestige(1) = 100;
  Reserves(1) = 40;
  AirBudget(1) = 30;
  NavalBudget(1) = 0;
  PutUnit(1, kClassInfantry, kCentre);
  PutUnit(3, kClassInfantry, Step(kCentre, kN, 3));
  NationAI(1) = 53;
  PlayWartime();
  // Nothing was bought: the pool of 170 gives 40 back to the reserves and 30 to the
  // air budget.
  EXPECT_EQ(Reserves(1), 40);
  EXPECT_EQ(AirBudget(1), 30);
  EXPECT_EQ(NavalBudget(1), 0);
  EXPECT_EQ(Prestige(1), 100);
}

TEST_F(ComputerTurnTest, AnOverdrawnAccountIsPaidFromTheFundsAndDebtIsKept) {
  CurNation = 1;
  struct Case {
    int32_t funds;
    int16_t reserves, air, naval;
    int32_t fundsAfter;
  };
  const Case cases[] = {
      {100, -10, 20, -5, 85},  // the overdrawn accounts are paid, the others kept
      {-7, 0, 0, 0, -7},       // debt in the funds stays debt
      {3, -14, 0, 0, -11},     // an overdrawn budget larger than the funds leaves debt
  };
  for (const Case& c : cases) {
    Prestige(1) = c.funds;
    Reserves(1) = c.reserves;
    AirBudget(1) = c.air;
    NavalBudget(1) = c.naval;
    turn::PayOverdrawnAccounts();
    EXPECT_EQ(Prestige(1), c.fundsAfter);
    EXPECT_EQ(Reserves(1), std::max<int16_t>(c.reserves, 0));
    EXPECT_EQ(AirBudget(1), std::max<int16_t>(c.air, 0));
    EXPECT_EQ(NavalBudget(1), std::max<int16_t>(c.naval, 0));
    EXPECT_EQ(Prestige(1) + Reserves(1) + AirBudget(1) + NavalBudget(1), c.funds + c.reserves + c.air + c.naval)
        << "no money made or lost";
  }
}

// The fighter purchase merges the funds, the reserves and the naval budget into the
// 16-bit air budget: each moves only as far as the budget holds it and the rest stays
// where it was, so no money is made or lost and no account turns negative by wrapping.
TEST_F(ComputerTurnTest, TheFighterPurchaseMergesIntoTheAirBudgetWithinItsRange) {
  CurNation = 1;
  CurSide = 1;
  struct Case {
    int32_t funds;
    int16_t reserves, air, naval;
    int price;
    int32_t fundsAfter;
    int16_t reservesAfter, airAfter, navalAfter;
  };
  const Case cases[] = {
      {40000, 0, 0, 0, 500, 7233, 0, 32767, 0},              // funds beyond the budget's range
      {100, 30000, 3000, 5000, 33000, 0, 333, 32767, 5000},  // the reserves fill it up
      {100, 200, 50, 300, 500, 0, 0, 650, 0},                // everything fits
      {-50, 400, 50, 0, 100, 0, 0, 400, 0},                  // debt in the funds goes along
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.funds);
    Prestige(1) = c.funds;
    Reserves(1) = c.reserves;
    AirBudget(1) = c.air;
    NavalBudget(1) = c.naval;
    AIPosture = 3;
    ClassPermission(1, kClassFighter) = 1;
    AIClassTotals2.Redim(basic::Dim(0, kHighestUnitClass));
    AIClassTotals3.Redim(basic::Dim(0, kHighestUnitClass));
    AIClassTotals2(kClassFighter) = 1;
    AIClassTotals3(kClassFighter) = 0;
    turn::Figures.fighterPrice = c.price;
    turn::Figures.homeAirfieldsHeld = 2;
    turn::FighterPurchase();
    EXPECT_EQ(Prestige(1), c.fundsAfter);
    EXPECT_EQ(Reserves(1), c.reservesAfter);
    EXPECT_EQ(AirBudget(1), c.airAfter);
    EXPECT_EQ(NavalBudget(1), c.navalAfter);
    EXPECT_EQ(Prestige(1) + Reserves(1) + AirBudget(1) + NavalBudget(1),
              c.funds + c.reserves + c.air + c.naval)
        << "no money made or lost";
  }
}

TEST_F(ComputerTurnTest, ResearchIsBoughtAboveTheThresholdOnly) {
  PutUnit(1, kClassInfantry, kCentre);
  Prestige(1) = 5;
  Reserves(1) = 100;  // (price 0 + 10) x 10: no research
  PlayWartime();
  EXPECT_EQ(ResearchPurchases(1), 0);
  Reserves(1) = 101;
  PlayWartime();
  EXPECT_EQ(ResearchPurchases(1), 1);
  EXPECT_FLOAT_EQ(ResearchSpending(1), 1.0f);
  EXPECT_EQ(Reserves(1), 1);
}

TEST_F(ComputerTurnTest, HomeObjectivesLostSetTheDefendStanceAndMoveTheBudgets) {
  PutUnit(1, kClassInfantry, kCentre);
  PutUnit(3, kClassInfantry, Step(kCentre, kN, 3));
  // The nation's only home objective is held by the enemy: none of one held.
  AddObjective({7, 7}, 2, 3, 1);
  AirBudget(1) = 50;
  NavalBudget(1) = 20;
  Prestige(1) = 10;
  NationAI(1) = 33;
  PlayWartime();
  EXPECT_EQ(AIStance, kStanceDefend);
  EXPECT_EQ(AIPosture, kPostureDefensive);
  EXPECT_EQ(AirBudget(1), 0);
  EXPECT_EQ(NavalBudget(1), 0);
  EXPECT_EQ(Reserves(1), 70);
  EXPECT_EQ(LastAIStatusLine(), "Cmdr: 7( 0) AS: 0 HC: 0/ 1\rP: 10/E: 70/A: 0/N: 0");
}

// Home objectives lost with reserves near the top of their 16-bit range: the budgets
// join the reserves only as far as they hold, and what does not fit stays in the
// budgets; nothing wraps round into a negative account and no money is lost.
TEST_F(ComputerTurnTest, BudgetsMovedIntoFullReservesStayWhole) {
  PutUnit(1, kClassInfantry, kCentre);
  PutUnit(3, kClassInfantry, Step(kCentre, kN, 3));
  AddObjective({7, 7}, 2, 3, 1);
  Reserves(1) = 30000;
  AirBudget(1) = 5000;
  NavalBudget(1) = 1000;
  Prestige(1) = 10;
  NationAI(1) = 33;
  PlayWartime();
  ASSERT_EQ(AIPosture, kPostureDefensive);
  // The research bought at the turn's start takes 100 from the reserves first.
  ASSERT_EQ(ResearchPurchases(1), 1);
  EXPECT_EQ(Reserves(1), 32767);
  EXPECT_EQ(AirBudget(1), 2133);
  EXPECT_EQ(NavalBudget(1), 1000);
  EXPECT_EQ(Prestige(1) + Reserves(1) + AirBudget(1) + NavalBudget(1),
            10 + 30000 + 5000 + 1000 - 100);
}

TEST_F(ComputerTurnTest, NavalEmbarkationPlaysUnderPostureNine) {
  PutUnit(1, kClassInfantry, kCentre);
  Prestige(1) = 10;
  NavalEmbarkation = 1;
  NationAI(1) = 23;
  PlayWartime();
  EXPECT_EQ(AIPosture, kPostureEmbarkation);
  EXPECT_TRUE(Ran("AIRegroupArtilleryDivs"));
}

TEST_F(ComputerTurnTest, PhaseOrderOfAWartimeTurn) {
  PutUnit(1, kClassInfantry, kCentre);
  PutUnit(3, kClassInfantry, Step(kCentre, kN, 3));
  Prestige(1) = 10;
  NationAI(1) = 53;
  PlayWartime();
  const std::vector<std::string> expected = {
      "Set-up", "Preparation", "AttackPhase", "ManageDivisions", "BuyAndPlaceUnits 4", "Airfield survey", "AICarrierPhase", "Air units home",
      "BridgesPhase", "ManageDivisions", "BuyArtillery", "HomeNationHexes", "StrategicBombingPhase",
      "StrategicBombingPhase", "AIReconPhase", "SpecialAttackPhase", "AIAirAttackPhase", "AIEngineerActions",
      "AttackPhase", "StrategicBombingPhase", "RefitPhase", "SPPhase", "Run-away sweeps", "AINavalCombatPhase",
      "AINavalLandingPhase", "BlockadePhase", "AIMovingFleets", "AIAmphibiousAssault", "AIAirTransportPhase",
      "CheckGroups", "AIArtilleryPhase", "ReGroupPhase", "BuyTanksAtFront", "AIStrategicReserveBuy",
      "Destination moves", "GuardCities", "MarkImmobileUnits", "GarrisonConquered", "BuyAndPlaceUnits 0",
      "Regroup sweep", "Target sweep", "ResetUnitTurnFlags", "AttackPhase2",
      "BuyAndPlaceUnits 0", "Air sweeps", "AIRebaseAirUnit", "Final attacks", "AttackPhase2", "End of turn"};
  EXPECT_EQ(Steps(), expected);
  EXPECT_EQ(CodeAt("SPPhase"), kPhaseLastOrders);
  EXPECT_EQ(CodeAt("Run-away sweeps"), kPhaseNone);
  EXPECT_EQ(SideAIPhasesDone, 1);
}

TEST_F(ComputerTurnTest, ConditionsSwitchStepsOnAndOff) {
  struct Case {
    const char* what;
    int posture;        // posture code of NationAI
    int sideDone;       // SideAIPhasesDone at the start
    int supplyRule;
    int strategic;      // StrategicAI of the nation
    int scenarioType;
    const char* step;
    bool runs;
    int code;           // AIPhaseCode at the step, -1 not checked
  };
  const std::vector<Case> cases = {
      {"low posture buys tanks early", 23, 0, 0, 1, 1, "BuyAndPlaceUnits 1", true, kPhaseEarlyTanks},
      {"low posture runs local attacks", 23, 0, 0, 1, 1, "Local attacks", true, -1},
      {"middle posture has no local attacks", 53, 0, 0, 1, 1, "Local attacks", false, -1},
      {"side-wide steps once per side", 53, 1, 0, 1, 1, "AICarrierPhase", false, -1},
      {"side-wide air attacks once per side", 53, 1, 0, 1, 1, "AIAirAttackPhase", false, -1},
      {"supply units under the advanced rule", 53, 0, 3, 1, 1, "AISupplyUnits", true, -1},
      {"no supply units otherwise", 53, 0, 1, 1, 1, "AISupplyUnits", false, -1},
      {"human strategic level buys nothing at the end", 53, 0, 0, 0, 1, "BuyAndPlaceUnits 1", false, -1},
      {"defensive posture skips the garrisons", 73, 0, 0, 1, 1, "GarrisonConquered", false, -1},
      {"older scenarios buy no strategic reserve", 53, 0, 0, 1, 0, "AIStrategicReserveBuy", false, -1},
      {"world scenarios show the home hexes", 53, 0, 0, 1, 2, "LoadMapSector", false, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    PutUnit(1, kClassInfantry, kCentre);
    PutUnit(1, kClassArtillery, Step(kCentre, kS));
    PutUnit(3, kClassInfantry, Step(kCentre, kN, 3));
    GiveNation1AList();
    Prestige(1) = 10;
    NationAI(1) = static_cast<int16_t>(c.posture);
    SideAIPhasesDone = static_cast<int16_t>(c.sideDone);
    SupplyRule = static_cast<int16_t>(c.supplyRule);
    StrategicAI(1) = static_cast<uint8_t>(c.strategic);
    ScenarioType = static_cast<int16_t>(c.scenarioType);
    SectorsAcross = SectorsDown = -1;  // a world without sectors: no window to play
    PlayWartime();
    EXPECT_EQ(Ran(c.step), c.runs) << c.what;
    if (c.code >= 0) {
      EXPECT_EQ(CodeAt(c.step), c.code) << c.what;
    }
    EXPECT_EQ(AIPhaseCode == kPhaseEarlyTanks, false) << c.what;
  }
}

TEST_F(ComputerTurnTest, NothingToDoGoesStraightToTheFinalAttacks) {
  PutUnit(3, kClassInfantry, kCentre);
  NationAI(1) = 53;
  PlayWartime();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"Set-up", "Preparation", "Final attacks", "AttackPhase2", "End of turn"}));
}

TEST_F(ComputerTurnTest, EndOfTurnClearsMarksAndGivesTheSideItsUnitsBack) {
  ScenarioType = 0;
  SidePrestige(1) = 77;
  const int own = PutUnit(1, kClassInfantry, kCentre);
  const int ally = PutUnit(2, kClassInfantry, Step(kCentre, kN));
  const int enemy = PutUnit(3, kClassInfantry, Step(kCentre, kS, 3));
  UnitData(enemy, UnitField::OpponentMark) = 1;
  NationAI(1) = 53;
  PlayWartime();
  EXPECT_EQ(UnitData(ally, UnitField::Nation), 2);
  EXPECT_EQ(UnitData(ally, UnitField::OwnNation), 0);
  EXPECT_EQ(UnitData(own, UnitField::Nation), 1);
  EXPECT_EQ(UnitData(enemy, UnitField::OpponentMark), 0);
  EXPECT_EQ(SidePrestige(1), 77);
  EXPECT_EQ(Prestige(1), 0);
  EXPECT_EQ(AITurnRunning, 0);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(CurNation, 1);
  EXPECT_EQ(SideAIPhasesDone, 1);
}

TEST_F(ComputerTurnTest, CaptureTurnFileIsCreatedEmptyAndKept) {
  ScenarioFile = "sample.scn";
  PutUnit(1, kClassInfantry, kCentre);
  PlayWartime();
  const auto path = platform::files::Resolve(CaptureTurnFilePath());
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  {
    std::ofstream f(path, std::ios::binary);
    f << "abcd";
  }
  PlayWartime();
  EXPECT_EQ(std::filesystem::file_size(path), 4u);
}

TEST_F(ComputerTurnTest, WorldWindowsAreChosenByEnemiesAndTheLoopEnds) {
  SectorsAcross = 7;
  SectorsDown = 6;
  basic::Array<int16_t> assets(basic::Dim(0, 7), basic::Dim(0, 6), basic::Dim(0, 3));
  auto set = [&](int c, int r, int enemies) {
    assets(c, r, 0) = 1;
    assets(c, r, 3) = static_cast<int16_t>(enemies);
  };
  set(0, 3, 1);  // column 0: the window's left column is the world's last
  set(2, 1, 2);
  set(5, 1, 2);  // as many enemies as (2, 1), later in the scan: played first
  set(4, 6, 5);  // the last sector row lies below every window
  std::vector<std::pair<int, int>> windows;
  const int passes = turn::WalkWorldWindows(assets, [&](int left, int top) { windows.emplace_back(left, top); });
  EXPECT_EQ(windows, (std::vector<std::pair<int, int>>{{3, 3}, {4, 0}, {1, 0}, {7, 2}}));
  EXPECT_EQ(passes, 4);
}

TEST_F(ComputerTurnTest, WorldObjectiveRecordsChooseTheRestAndAreNotRewritten) {
  SectorsAcross = 5;
  SectorsDown = 4;
  basic::Array<int16_t> assets(basic::Dim(0, 5), basic::Dim(0, 4), basic::Dim(0, 3));
  WorldObjectiveCount = 2;
  WorldObjectives.Redim(basic::Dim(0, 6), basic::Dim(0, 2));
  WorldObjectives(kWorldObjOwner, 1) = 1;
  WorldObjectives(kWorldObjSectorCol, 1) = 8;  // beyond the last column: column 2
  WorldObjectives(kWorldObjSectorRow, 1) = 2;
  assets(2, 2, 3) = 1;
  WorldObjectives(kWorldObjOwner, 2) = 1;
  WorldObjectives(kWorldObjSectorCol, 2) = 4;  // no enemy there: not worth a window
  WorldObjectives(kWorldObjSectorRow, 2) = 0;
  CurNation = 1;
  std::vector<std::pair<int, int>> windows;
  turn::WalkWorldWindows(assets, [&](int left, int top) { windows.emplace_back(left, top); });
  EXPECT_EQ(windows, (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(WorldObjectives(kWorldObjSectorCol, 1), 8);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

class WatchedTurnTest : public TurnTest {
 protected:
  platform::headless::Session session_;
};

TEST_F(WatchedTurnTest, WithNoWindowShownToAPersonNothingWaitsOrDrawsWhoeverPlays) {
  // The main window is shown, but by the back end of a test: nobody sees it, whether the
  // computer plays alone or a person plays a side, so the computer's turn neither
  // pauses nor draws its steps; the map is drawn once after the side's nations, and the
  // captions are written for whoever looks later.
  Form1& f = MainWindow();
  f.Show();
  GiveNation1AList();
  std::filesystem::copy_file(platform::files::Resolve("\\default\\equipment\\Nation1.eqs"),
                             platform::files::Resolve("\\default\\equipment\\basic.eqs"));
  PutUnit(1, kClassInfantry, kCentre);
  PutUnit(3, kClassInfantry, Step(kCentre, kN, 3));
  Prestige(1) = 10;
  GameOver = -1;
  for (const bool person : {false, true}) {
    SCOPED_TRACE(person ? "people play sides 1 and 2" : "the computer plays alone");
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
    if (person) {
      // People play sides 1 and 2; the computer runs nation 1 of side 1 for them.
      SideIsAI(1) = SideIsAI(2) = 0;
      NationAI(2) = TacticalAI(2) = StrategicAI(2) = PoliticalAI(2) = 0;
    }
    CurSide = 1;
    session_.ClearRecords();
    const int64_t before = platform::basic::ClockMilliseconds();
    RunComputerNations();
    EXPECT_FALSE(PersonWatches());
    EXPECT_LT(platform::basic::ClockMilliseconds() - before, 100);  // a pause waits 100 ms
    EXPECT_LE(session_.RefreshCount(f.Picture1), 1);
    EXPECT_TRUE(session_.MessageBoxes().empty()) << session_.MessageBoxes().front().prompt;
    EXPECT_EQ(f.Label7.Caption(), LastComputerTurnCaption());
    EXPECT_EQ(f.Label1.Caption(), LastAIStatusLine());
    EXPECT_EQ(f.Picture1.MousePointer(), 1);
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(ComputerTurnTest, OlderScenariosBuyATankAtAnObjectiveWhenNoUnitHasScored) {
  ScenarioType = 0;
  // Funds of 100 leave out the reserve purchase at the end of the turn, which would
  // choose a class of its own.
  SidePrestige(1) = 100;
  const Hex city{2, 2};
  SetTerrain(city, kTerrainCity);
  AddObjective(city, 1, 1);
  PutUnit(1, kClassInfantry, {6, 6});
  PutUnit(3, kClassInfantry, {8, 8});
  NationAI(1) = 53;
  PlayWartime();
  EXPECT_TRUE(Ran("AIBuyUnitAt"));
  EXPECT_EQ(AIBuyClass, kClassTank);
  EXPECT_EQ(PurchaseMode, kPurchaseBestValue);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(WatchedTurnTest, AnAllComputerGamePlaysItsTurnsToTheEnd) {
  GiveNation1AList();
  std::filesystem::copy_file(platform::files::Resolve("\\default\\equipment\\Nation1.eqs"),
                             platform::files::Resolve("\\default\\equipment\\basic.eqs"));
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
  PutUnit(1, kClassInfantry, kCentre);
  PutUnit(3, kClassInfantry, Step(kCentre, kN, 3));
  TurnNumber = 1;
  ScenarioTurns = 2;
  CurSide = 1;
  GameOver = 0;
  RunComputerNations();
  EXPECT_EQ(GameOver, -1);
  std::vector<int> nations;
  for (const auto& s : TurnTrace())
    if (s.name == "Set-up" || s.name == "Peacetime turn") nations.push_back(s.nation);
  // Two turns of nations 1, 2 (side 1), 3 (side 2) and the neutral 4 (side 3).
  EXPECT_EQ(nations, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
  for (const auto& text : session_.MessageTexts()) ADD_FAILURE() << "a message box waited: " << text;
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(ComputerTurnTest, StanceFromEconomiesAndForces) {
  struct Case {
    int scenarioType, enemyProduction, own, enemies, expected;
  };
  const std::vector<Case> cases = {
      {1, 5, 3, 1, kStanceAttack},   // half the enemy's economy and forces
      {1, 10, 3, 1, kStanceNormal},  // economy not twice the enemy's
      {1, 40, 1, 3, kStanceDefend},  // outproduced and outnumbered
      {2, 5, 3, 1, kStanceNormal},   // world scenarios keep the tally's stance
  };
  for (const Case& c : cases) {
    SetUp();
    ScenarioType = static_cast<int16_t>(c.scenarioType);
    SectorsAcross = SectorsDown = -1;
    NationProduction(3) = c.enemyProduction;
    for (int i = 0; i < c.own; ++i) PutUnit(1, kClassInfantry, {1 + i, 1});
    for (int i = 0; i < c.enemies; ++i) PutUnit(3, kClassInfantry, {1 + i, 7});
    Prestige(1) = 10;
    NationAI(1) = 53;
    if (c.scenarioType == 2) {
      // The world body is played per window; the stance is decided the same way.
      CurNation = 1;
      CurSide = 1;
      turn::WartimeBody();
    } else {
      PlayWartime();
    }
    EXPECT_EQ(AIStance, c.expected) << "type " << c.scenarioType << " enemy production " << c.enemyProduction;
  }
}

}  // namespace
}  // namespace game::testing
