// War declarations, side changes and the diplomacy log.

#include <gtest/gtest.h>

#include "game/commands/main_window_services.h"
#include "game/rules/tests/diplomacy_fixture.h"
#include "game/world/zones_of_control.h"

namespace game::testing {
namespace {

using WarAndSides = DiplomacyTest;

// In these tests nations 1 and 2 share side 1, nations 3 and 4 share side 2, and nation 5 stands
// alone. War is kept per ordered pair, so both directions are checked.
TEST_F(WarAndSides, ComputerDeclarerDrawsInTheVictimsSideOnly) {
  int a = 1, b = 3;
  DeclareWar(a, b);
  EXPECT_EQ(AtWar(1, 3), 1);
  EXPECT_EQ(AtWar(3, 1), 1);
  EXPECT_EQ(AtWar(1, 4), 1) << "the victim's partner joins the war";
  EXPECT_EQ(AtWar(2, 3), 0) << "the declarer's partner stays at peace";
  EXPECT_EQ(AtWar(2, 4), 0);
  // The " - 1" that ends a log line is the status charged for it: the second line below carries
  // it, the first does not, which gives the total of -1.
  EXPECT_EQ(NationSide(1), 1);
  // The declaration in the words of its message, then the war it drags in; only that
  // war costs political status.
  EXPECT_EQ(TempLog(), (std::vector<std::string>{"Turn  2: Ostland Declares War on Westmark",
                                                 "Turn  2: Ostland Declares War on Sudria - 1"}));
  EXPECT_EQ(PoliticalStatus(1), -1);
  EXPECT_EQ(UnitInfoOn, 0);
  EXPECT_EQ(CurNation, 1);
}

// With its politics out of the computer's hands, nation 1 takes nation 2 into the war, which the
// computer-run declarer of the previous test does not do.
TEST_F(WarAndSides, HumanDeclarerBringsItsWholeSide) {
  PoliticalAI(1) = 0;
  // This alliance crosses the two sides. Nation 2 has to break it before it can fight nation 3, so
  // the expected log has the break ahead of the declaration.
  Allied(2, 3) = Allied(3, 2) = 1;
  int a = 1, b = 3;
  DeclareWar(a, b);
  EXPECT_EQ(AtWar(2, 3), 1);
  EXPECT_EQ(Allied(2, 3), 0);
  EXPECT_EQ(AtWar(1, 4), 1);
  EXPECT_EQ(TempLog(),
            (std::vector<std::string>{"Turn  2: Ostland Declares War on Westmark",
                                      "Turn  2: Mittenia Breaks Alliance with Westmark - 1",
                                      "Turn  2: Mittenia Declares War on Westmark - 1",
                                      "Turn  2: Ostland Declares War on Sudria - 1"}));
  EXPECT_EQ(AtWar(1, 1), 0);
  EXPECT_EQ(AtWar(3, 3), 0) << "nobody goes to war with itself";
}

// Declaring on a member of the same side first moves the declarer to a side of its own, numbered R
// plus the nation: 2 + 3 = 5.
TEST_F(WarAndSides, DeclaringOnAPartnerLeavesTheSide) {
  PoliticalAI(3) = 0;
  int a = 3, b = 4;
  DeclareWar(a, b);
  EXPECT_EQ(NationSide(3), 5) << "R = 2, nation 3 moves to its own side 5";
  EXPECT_EQ(Allied(3, 4), 0);
  // A nation counts as its own ally, and this entry has to survive the clearing of its old
  // alliances.
  EXPECT_EQ(Allied(3, 3), 1);
  EXPECT_EQ(AtWar(3, 4), 1);
  EXPECT_EQ(AtWar(4, 4), 0) << "the victim is not drawn into a war with itself";
  const auto log = TempLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "Westmark joins the Lone3"), log.end());
}

TEST_F(WarAndSides, EveryDeclarationIsLoggedOnce) {
  struct Case {
    const char* what;
    int turn, dialogMode;
    bool alreadyAtWar;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      // A nation standing alone on a side of two: the declaration, then its partner.
      {"declared", 2, 0, false,
       {"Turn  2: Nordhavn Declares War on Westmark", "Turn  2: Nordhavn Declares War on Sudria - 1"}},
      {"at the start", 0, 0, false,
       {"Turn  0: Nordhavn has Occupied Westmark", "Turn  0: Nordhavn Declares War on Sudria - 1"}},
      // The Politics and Diplomacy window silences the message, not the record.
      {"from the Politics window", 2, kDialogPoliticsWindow, false,
       {"Turn  2: Nordhavn Declares War on Westmark", "Turn  2: Nordhavn Declares War on Sudria - 1"}},
      // A war that already runs is not declared again.
      {"already at war", 2, 0, true, {"Turn  2: Nordhavn Declares War on Sudria - 1"}},
  };
  for (const Case& c : cases) {
    // Wars and political status would carry over from one case to the next, so each starts from a
    // new world.
    MakeWorld();
    // The whole log is compared below, so lines left by an earlier case must be gone.
    std::filesystem::remove(root_ / "temp.log");
    TurnNumber = static_cast<int16_t>(c.turn);
    DialogMode = static_cast<int16_t>(c.dialogMode);
    if (c.alreadyAtWar) SetWar(5, 3);
    int a = 5, b = 3;
    DeclareWar(a, b);
    EXPECT_EQ(TempLog(), c.log) << c.what;
    // The same charge is expected in all four cases, because it comes from the war with the
    // partner, nation 4, and that war is new even when the one with nation 3 already runs.
    EXPECT_EQ(PoliticalStatus(5), -1) << c.what;
    DialogMode = 0;
  }
}

TEST_F(WarAndSides, TruceBrokenByAPersonAggrievesTheVictim) {
  struct Case {
    int political, truce;
    bool aggrieved;
  };
  // The game stands at turn 2: a truce up to turn 5 still holds, while one up to turn 2 has run
  // out and leaves no grievance. The third case has a running truce but a computer-led nation.
  for (const Case c : {Case{0, 5, true}, Case{0, 2, false}, Case{1, 5, false}}) {
    MakeWorld();
    PoliticalAI(5) = static_cast<uint8_t>(c.political);
    TruceTurn(5, 3) = static_cast<int16_t>(c.truce);
    // The opposite direction gets a different turn, so that the checks below show both entries
    // being cleared, not just the declarer's.
    TruceTurn(3, 5) = 9;
    // A person's own declaration (the politics window) breaks the truce even for a
    // nation whose politics the computer runs; only a human-led one aggrieves.
    int a = 5, b = 3;
    PersonDeclaresWar(a, b);
    EXPECT_EQ(AtWar(5, 3), 1);
    EXPECT_EQ(NationAggrieved(3) == 1, c.aggrieved) << c.political << " " << c.truce;
    EXPECT_EQ(TruceTurn(5, 3), 0);
    EXPECT_EQ(TruceTurn(3, 5), 0);
  }
}

// Turn 0 gives the occupation text whatever else is set here, with production 10. On a later turn,
// zero production makes it a revolt, and otherwise it is a plain declaration.
TEST_F(WarAndSides, MessageTextByTurnAndProduction) {
  struct Case {
    int turn, production;
    const char* text;
  };
  for (const Case c : {Case{0, 10, "Nordhavn has Occupied Westmark"},
                       Case{3, 0, "Nordhavn revolts against Westmark !"},
                       Case{3, 10, "Nordhavn Declares War on Westmark"}}) {
    MakeWorld();
    TurnNumber = static_cast<int16_t>(c.turn);
    NationProduction(5) = c.production;
    // The message history keeps growing over the cases, so the search starts at its present end
    // and earlier messages cannot satisfy it.
    const size_t before = MessageWindowHistory().size();
    int a = 5, b = 3;
    DeclareWar(a, b);
    bool shown = false;
    for (size_t i = before; i < MessageWindowHistory().size(); ++i)
      shown = shown || MessageWindowHistory()[i] == c.text;
    EXPECT_TRUE(shown) << c.text;
  }
  // The Politics and Diplomacy window silences the message.
  MakeWorld();
  DialogMode = kDialogPoliticsWindow;
  const size_t before = MessageWindowHistory().size();
  int a = 5, b = 3;
  DeclareWar(a, b);
  for (size_t i = before; i < MessageWindowHistory().size(); ++i)
    EXPECT_NE(MessageWindowHistory()[i], "Nordhavn Declares War on Westmark");
}

TEST_F(WarAndSides, OnlyAPersonIsMadeToCloseTheWarMessage) {
  struct Case {
    int curSide, sideIsAI;
    size_t modals;
  };
  // Between sides (CurSide 0) and on a computer side nobody waits; a person closes it.
  for (const Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{1, 0, 1}}) {
    MakeWorld();
    CurSide = static_cast<int16_t>(c.curSide);
    SideIsAI(1) = static_cast<int16_t>(c.sideIsAI);
    // The session records modal windows for the whole test, so each case counts only the growth
    // caused by its own declaration.
    const size_t before = session_.Modals().size();
    int a = 5, b = 3;
    DeclareWar(a, b);
    EXPECT_EQ(session_.Modals().size() - before, c.modals) << c.curSide << " " << c.sideIsAI;
    // The war message must leave no dialog mode behind, whether or not somebody had to close it.
    EXPECT_EQ(DialogMode, 0);
  }
}

TEST_F(WarAndSides, AttitudesAfterADeclaration) {
  // Nation 4 fights 3 already; 5 (lone) is attacked by 1 (Axis).
  SetWar(2, 5);
  int a = 1, b = 5;
  DeclareWar(a, b);
  EXPECT_EQ(NationalMod(2, 1), 0) << "a partner of the declarer keeps its attitude";
  // 3 and 4, on another alliance and at peace with 5, gain its favour.
  EXPECT_EQ(NationalMod(5, 3), 1);
  EXPECT_EQ(NationalMod(5, 4), 1);
  // Nation 2 is on the declarer's side and already at war with nation 5, so it earns no favour.
  EXPECT_EQ(NationalMod(5, 2), 0);

  // The opposite situation: nations 3 and 4 are now themselves at war with the victim. Instead of
  // nation 5 warming to them, their own attitude towards the declarer falls.
  MakeWorld();
  SetWar(3, 5);
  SetWar(4, 5);
  int c = 1, d = 5;
  DeclareWar(c, d);
  // The drop is accepted as a range, from 1 to 6 points, and not as one fixed figure.
  EXPECT_LE(NationalMod(3, 1), -1);
  EXPECT_GE(NationalMod(3, 1), -6);
  EXPECT_LE(NationalMod(4, 1), -1);
}

// Side 2 is to move when nation 1 declares war on its member, nation 3. A unit that was no enemy
// before becomes one, so the zone map has to be made again within the declaration.
TEST_F(WarAndSides, ZoneOfControlRebuiltForTheSideToMove) {
  CurSide = 2;
  const int enemy = Unit(1, 4, 4);
  // The unit and all the hexes are marked as spotted, so that spotting cannot be what keeps the
  // zone off the map.
  UnitData(enemy, UnitField::Spotted) = 1;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  int a = 1, b = 3;
  DeclareWar(a, b);
  // Stops the test before the next line would index a map that was not sized to hold this hex.
  ASSERT_TRUE(ZOCMap.InBounds(0, 4, 4));
  EXPECT_NE(ZOCMap(0, 4, 4), 0) << "the new enemy's zone is marked for the side to move";
  EXPECT_EQ(CurNation, 1) << "the acting nation is restored";
}

// The caller writes the new NationSide first. LogSideChange then takes only the nation and brings
// units, objectives, budgets, transports, alliances and wars into line with it.
TEST_F(WarAndSides, SideChangeCarriesUnitsObjectivesColoursAndBudgets) {
  const int u = Unit(5, 2, 2);
  UnitStrengthTile(0, u) = static_cast<uint8_t>(NationTileRow(5));
  AddObjective(3, 3, 5, 2, 5);
  Reserves(5) = 7;
  AirBudget(5) = 3;
  NavalBudget(5) = 2;
  Prestige(5) = 100;
  PrestigeProduction = 1;
  SideIsAI(1) = 0;
  NavalTransportAvailable(1) = 4;
  NavalTransportAvailable(7) = 2;
  SetWar(5, 3);
  // Nation 5 leaves its own side 7 (R + 5) for side 1.
  NationSide(5) = 1;
  LogSideChange(5);
  EXPECT_EQ(UnitData(u, UnitField::Side), 1);
  EXPECT_EQ(Objectives(1, ObjectiveField::OwnerSide), 1);
  // 100 + 7 + 3 + 2 = 112, with the three budgets emptied into prestige.
  EXPECT_EQ(Prestige(5), 112) << "the budgets return to a nation joining a human side";
  EXPECT_EQ(Reserves(5) + AirBudget(5) + NavalBudget(5), 0);
  // Side 1 had 4 transports and gains the 2 of side 7, while the counter of side 7 itself is not
  // reduced.
  EXPECT_EQ(NavalTransportAvailable(1), 6);
  EXPECT_EQ(NavalTransportAvailable(7), 2);
  EXPECT_EQ(NationTileRow(5), 10) << "a tile row above 2R keeps its colours";
  EXPECT_EQ(Allied(5, 1), 1);
  EXPECT_EQ(Allied(5, 2), 1);
  EXPECT_EQ(AtWar(1, 3), 1) << "the side takes over the newcomer's war";
  EXPECT_EQ(AtWar(2, 3), 1);
  const auto log = TempLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Nordhavn joins the Axis");
  EXPECT_NE(std::find(log.begin(), log.end(), "Turn  2: Nordhavn Allies with Ostland + 1"),
            log.end());

  // A nation of a side colour takes the new side's colour, with its units.
  MakeWorld();
  const int v = Unit(3, 2, 2);
  UnitStrengthTile(0, v) = 4;
  NationSide(3) = 1;
  LogSideChange(3);
  // Here R = 2, so a tile row up to 4 is a side colour and follows the side: from row 4 to row 2
  // for side 1.
  EXPECT_EQ(NationTileRow(3), 2);
  EXPECT_EQ(UnitStrengthTile(0, v), 2);
  EXPECT_EQ(Prestige(3), 0) << "budgets stay unless prestige is production";
}

// Nation 3 goes to its own side 5, and the counters already standing there must be neither added
// to nor cleared.
TEST_F(WarAndSides, LeavingForTheOwnSideKeepsTransportCounters) {
  AirTransportAvailable(5) = 3;
  NavalTransportInUse(5) = 1;
  NationSide(3) = 5;
  LogSideChange(3);
  EXPECT_EQ(AirTransportAvailable(5), 3);
  EXPECT_EQ(NavalTransportInUse(5), 1);
}

TEST_F(WarAndSides, StandingAloneAndTheReset) {
  SetWar(1, 3);
  // Nation 1 goes to side 2 + 1 = 3, and its war and its alliance with nation 2 end together.
  NationToSide(1);
  EXPECT_EQ(NationSide(1), 3);
  EXPECT_EQ(AtWar(1, 3), 0);
  EXPECT_EQ(Allied(1, 2), 0);
  EXPECT_EQ(Allied(1, 1), 1);
  EXPECT_TRUE(TempLog().empty()) << "no log line";
  SideIsAI(1) = SideIsAI(2) = 0;
  ResetNationAlliances();
  for (int n = 1; n <= NationCount; ++n) EXPECT_EQ(NationSide(n), 2 + n);
  // The lone sides begin at 3, so sides 1 and 2 are left without nations and go back to the
  // computer.
  EXPECT_EQ(SideIsAI(1), 1);
  EXPECT_EQ(SideIsAI(2), 1);
}

TEST_F(WarAndSides, DiplomacyLogEventsAndWeights) {
  // An average of zero is raised to 1 by the call itself, as the check after it shows.
  AvgProduction = 0;
  NationProduction(3) = 0;
  WriteDiplomacyLog(1, 3, kLogDeclaresWar);
  EXPECT_EQ(AvgProduction, 1);
  EXPECT_EQ(PoliticalStatus(1), -1) << "a nation without production weighs 1";
  // Nation 3's production of 45 against an average of 10 now makes it weigh 4 whole points, as in
  // the first two cases.
  AvgProduction = 10;
  NationProduction(3) = 45;
  struct Case {
    int event, nation, change;
    const char* text;
  };
  const Case cases[] = {
      {kLogAllies, 1, 4, "Ostland Allies with Westmark + 4"},
      {kLogBreaksAlliance, 1, -4, "Ostland Breaks Alliance with Westmark - 4"},
      {kLogNoProduction, 1, -100, "Ostland all production cities occupied. -100"},
      {kLogSurrendersConditionally, 1, -5, "Ostland surrrenders Condtionally to Westmark -5"},
      {kLogAcceptsConditional, 3, 1, "Westmark accepts Conditional Surrender from Ostland + 1"},
      {kLogSurrendersUnconditionally, 1, -8, "Ostland surrrenders Uncondtionally to Westmark -8"},
      {kLogAcceptsUnconditional, 3, 0, "Westmark accepts Unconditional Surrender from Ostland - 2"},
      {99, 1, 0, ""},
  };
  for (const Case& c : cases) {
    // Status adds up over calls, so both nations start from zero. The accepting events charge
    // nation 3, the second argument, and the others nation 1.
    PoliticalStatus(1) = PoliticalStatus(3) = 0;
    WriteDiplomacyLog(1, 3, c.event);
    EXPECT_EQ(PoliticalStatus(c.nation), c.change) << c.text;
    // The log grows through the loop, so only its last line belongs to this case. The unknown
    // event 99 still writes a line, with nothing after the turn.
    EXPECT_EQ(TempLog().back(), std::string("Turn  2: ") + c.text);
  }
}

TEST_F(WarAndSides, DiplomacyLogGoesToTheHistoryAndIsSilencedInASurrender) {
  std::filesystem::create_directories(root_ / "history");
  // With a history name set, the line goes to that name plus ".log" in the history folder and no
  // longer to temp.log.
  HistoryLogPath = "campaign";
  DialogMode = kDialogSilentSurrender;
  const size_t before = MessageWindowHistory().size();
  WriteDiplomacyLog(2, 4, kLogAllies);
  EXPECT_EQ(MessageWindowHistory().size(), before) << "no news while the surrender is silent";
  EXPECT_EQ(LogLines(root_ / "history" / "campaign.log"),
            (std::vector<std::string>{"Turn  2: Mittenia Allies with Sudria + 1"}));
  EXPECT_FALSE(std::filesystem::exists(root_ / "temp.log"));
  // Out of the silent mode the same event reaches the message window, where its text has no turn
  // in front.
  DialogMode = 0;
  WriteDiplomacyLog(2, 4, kLogAllies);
  EXPECT_EQ(MessageWindowHistory().back(), "Mittenia Allies with Sudria + 1");
}

}  // namespace
}  // namespace game::testing
