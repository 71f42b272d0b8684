// A whole Border Duel played by two people in hot seat, some of whose units are put each
// turn into a state other than "on the map in its stack": waiting for their deployment
// (as a campaign's next scenario leaves core units) or aboard a ship or an aircraft.
// Between turns each person presses the unit keys and buttons with such a unit current,
// picks with N, Space and B, clicks the map, places a waiting unit from the deployment
// list, and ends the turn. After every act the game is watched from outside: a unit that
// was not in play enters a stack only by the deployment click on its marks (or its
// transport's unloading), and a carried or waiting unit's record is as it was.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/tests/units_out_of_play.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_cycling.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/whole_game_tests/placed_by_player.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/screens/screens.h"
#include "game/screens/upgrade_window.h"
#include "game/setup/game_end.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/engine.h"
#include "game/world/stack_check.h"
#include "game/world/terrain_codes.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/transports.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

namespace ui = platform::ui;

using testing::LandHex;

// True when the unit is listed in a stack of its own hex, read from the stacks alone.
bool Listed(int u) {
  const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
  if (!OnMap(c, r)) return false;
  for (const basic::Array<int16_t>* heads : {&HexGroundUnit, &HexAirUnit}) {
    int guard = UnitCount + 1;
    for (int k = (*heads)(c, r); k > 0 && k <= UnitCount && guard-- > 0; k = UnitData(k, UnitField::NextInStack))
      if (k == u) return true;
  }
  return false;
}

// What the game looks like to the watch before an act: every unit's record and organic
// transport, which units stand listed in a stack, and what the deployment and the
// unloading waited for.
struct Look {
  basic::Array<int16_t> units, transports;
  std::vector<bool> listed;
  int side = 0;
  bool listOpen = false;
  int unloading = 0;  // the transport whose unloading waits
  basic::Array<int16_t> marks;
  static Look Take() {
    Look l;
    l.units = UnitData;
    l.transports = UnitTransport;
    for (int u = 0; u <= UnitCount; ++u) l.listed.push_back(u >= 1 && Listed(u));
    l.side = CurSide;
    l.listOpen = UnitListMode == -1;
    l.unloading = DisembarkPending == -1 ? CurrentWaitingCommand().unit : 0;
    if (l.listOpen) l.marks = MoveCostMap;
    return l;
  }
  int F(int u, UnitField f) const { return units(u, FieldNumber(f)); }
  bool Carried(int u) const {
    const int p = F(u, UnitField::MapPresence);
    return F(u, UnitField::Strength) > 0 && (p == kCarried || p == kOffMapAboard);
  }
  bool Waiting(int u) const {
    return F(u, UnitField::Strength) > 0 && F(u, UnitField::EntryTurn) == -1 &&
           F(u, UnitField::MapPresence) == kWaitingForDeployment && !listed[static_cast<size_t>(u)];
  }
};

// The fields a carried unit's record may change by while it rides: its hex goes with
// its transport, and a side's sight marks it as seen or not.
bool RidingField(int f) {
  return f == FieldNumber(UnitField::Col) || f == FieldNumber(UnitField::Row) ||
         f == FieldNumber(UnitField::Spotted);
}
// Over an End the turn's own steps also reset the moved, fired and orders marks, the
// move points and entrenchment, the supply state and the computer's marks of a carried
// unit, and train it (its experience); they pass over a waiting unit.
bool TurnField(int f) {
  for (UnitField t : {UnitField::Moved, UnitField::Fired, UnitField::MovesUsed, UnitField::Orders,
                      UnitField::Entrenchment, UnitField::SupplyState, UnitField::OpponentMark,
                      UnitField::Suppressed, UnitField::TargetObjective, UnitField::Fuel, UnitField::Ammo,
                      UnitField::Experience})
    if (f == FieldNumber(t)) return true;
  return f >= FieldNumber(UnitField::AttackTallyFirst) && f <= FieldNumber(UnitField::AttackTallyLast);
}

// The watch: what changed between two looks that the rule forbids. A unit not in play
// before the act stands in a stack after it only when the act was the deployment click
// that placed it on its marks (a waiting unit of the side, entry turn now 0, on a hex
// the list's marks held) or its transport's unloading; a unit that waits or rides keeps
// its record, but for its hex while riding and the sight marks.
std::vector<std::string> Breaches(const Look& b, const Look& a, bool overEnd) {
  std::vector<std::string> out;
  const int n = std::min<int>(b.units.UBound(1), a.units.UBound(1));
  for (int u = 1; u <= n; ++u) {
    const std::string who = "unit " + std::to_string(u);
    const bool wasOut = !b.listed[static_cast<size_t>(u)] && b.F(u, UnitField::Strength) > 0;
    const bool nowIn = a.listed[static_cast<size_t>(u)];
    const bool deployed = b.Waiting(u) && b.listOpen && b.F(u, UnitField::Side) == b.side &&
                          a.F(u, UnitField::EntryTurn) == 0 &&
                          b.marks.InBounds(a.F(u, UnitField::Col), a.F(u, UnitField::Row)) &&
                          b.marks(a.F(u, UnitField::Col), a.F(u, UnitField::Row)) > 0;
    const bool unloaded = b.Carried(u) && b.unloading != 0 && b.F(u, UnitField::CarriedBy) == b.unloading;
    const bool arrived = overEnd && b.F(u, UnitField::EntryTurn) > 0;
    if (wasOut && nowIn && !deployed && !unloaded && !arrived)
      out.push_back(who + " entered a stack while not in play (entry turn " +
                    std::to_string(b.F(u, UnitField::EntryTurn)) + ", presence " +
                    std::to_string(b.F(u, UnitField::MapPresence)) + ")");
    const bool keeps = (b.Waiting(u) && !deployed) || (b.Carried(u) && a.Carried(u));
    if (!keeps) continue;
    for (int f = 0; f <= FieldNumber(UnitField::Last); ++f) {
      if (f == FieldNumber(UnitField::Spotted) || (b.Carried(u) && RidingField(f)) ||
          (overEnd && b.Carried(u) && TurnField(f)))
        continue;
      if (b.units(u, f) != a.units(u, f))
        out.push_back(who + (b.Carried(u) ? " (aboard)" : " (waiting)") + ": field " + std::to_string(f) + " " +
                      std::to_string(b.units(u, f)) + " -> " + std::to_string(a.units(u, f)));
    }
    for (int f = 0; f <= FieldNumber(TransportField::Last); ++f)
      if (b.transports(u, f) != a.transports(u, f))
        out.push_back(who + ": its organic transport's field " + std::to_string(f) + " changed");
  }
  return out;
}

class UnitsNotInPlayGame : public testing::WholeGameFixture {
 protected:
  UnitsNotInPlayGame() : WholeGameFixture(20260216u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    // Every question is answered yes.
    AnswerEveryQuestionYes();
    session_.OnModal<Upgrade>([](Upgrade& w) { w.Unload(); });
  }

  void ChooseInDeploymentList(int u) { testing::ChooseInDeploymentList(session_, u); }
  static void SeeAll() { testing::SeeEveryHex(); }

  // ---- The watch, around one act.
  void Watch(const std::string& what, const std::function<void()>& act, bool overEnd = false) {
    SeeAll();
    const Look before = Look::Take();
    act();
    const Look after = Look::Take();
    for (const std::string& b : Breaches(before, after, overEnd)) ADD_FAILURE() << what << ": " << b;
    const auto faults = FindStackFaults();
    EXPECT_TRUE(faults.empty()) << what << ":\n" << DescribeStackFaults(faults);
    ++acts_;
    ClearMessageBoxHistory();
  }

  // ---- Units put out of play at a side's turn start, as the game puts them.
  // A unit of the side on the map, of a class when given, not the one to skip.
  static int OwnUnit(int side, int cls, int skip = 0) {
    for (int u = 1; u <= UnitCount; ++u)
      if (u != skip && UnitData(u, UnitField::Side) == side && UnitInPlay(u) &&
          UnitData(u, UnitField::StackLayer) == kLayerSurface && UnitData(u, UnitField::Moved) == 0 &&
          UnitData(u, UnitField::Class) == cls)
        return u;
    return 0;
  }
  // Aboard a ship by the person's clicks, or an air transport made on an own airfield.
  bool BoardShip(int u) {
    return testing::BoardShipByClicks(
        u, [this](int c, int r) { ClickHex(c, r); }, [this](int b) { Button(b); });
  }

  // ---- One side's turn of the person.
  void PlaySide(int side) {
    const std::string who = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(side);
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) == side) Prestige(n) = 1000;
    SeeAll();
    std::vector<int> out;  // the units of the side not in play this turn
    // Some units wait for their deployment, some board a ship or an aircraft.
    if (const int w = OwnUnit(side, kClassInfantry); w > 0) {
      testing::PutWaitingForDeployment(w);
      out.push_back(w);
    }
    if (const int w = OwnUnit(side, kClassAntiTank); w > 0) {
      testing::PutWaitingForDeployment(w);
      out.push_back(w);
    }
    if (const int s = OwnUnit(side, kClassInfantry); s > 0 && BoardShip(s)) {
      out.push_back(s);
      ++boardedShip_;
    }
    if (const int a = OwnUnit(side, kClassArtillery); a > 0 && testing::BoardAircraft(a)) {
      out.push_back(a);
      ++boardedAir_;
    }
    for (int u : out) {
      if (!UnitWaitsForDeployment(u) && !UnitAboard(u)) continue;
      const std::string of = who + ", unit " + std::to_string(u) + (UnitAboard(u) ? " aboard" : " waiting");
      // The unit current as the game leaves it: chosen in the deployment list, or the
      // passenger just boarded (or chosen again, as the force review chooses it).
      const auto choose = [&] {
        if (UnitWaitsForDeployment(u)) {
          if (UnitListMode != -1) deploy(side, -1);
          ChooseInDeploymentList(u);
        } else {
          CurUnit = static_cast<int16_t>(u);
        }
      };
      const std::function<void()> acts[] = {
          [&] { Press('M'); },
          [&] { Press('T'); },
          [&] { Press('F'); },
          [&] {
            NewsKind = 12;
            Press('C', 1);
          },
          [&] {
            for (int b : {2, 3, 4, 7, 8, 9, 10, 11, 29, 30, 31}) Button(b);
          },
          [&] {
            // A click on the first empty land hex of the other side.
            for (int c = MapMaxCol; c >= 0; --c)
              for (int r = 0; r <= MapMaxRow; ++r)
                if (LandHex(c, r) && HexGroundUnit(c, r) == 0 && SideOfNation(HexOwner(c, r, 0)) != side &&
                    HexOwner(c, r, 0) != 0) {
                  ClickHex(c, r);
                  return;
                }
          },
          [&] {
            // The list closed, the unit chosen again, and a click on an empty hex of its own
            // side beside the front.
            if (DeploymentList().IsLoaded()) DeploymentList().Unload();
            CurUnit = static_cast<int16_t>(u);
            for (int c = 0; c <= MapMaxCol; ++c)
              for (int r = 0; r <= MapMaxRow; ++r)
                if (LandHex(c, r) && HexGroundUnit(c, r) == 0 && SideOfNation(HexOwner(c, r, 0)) == side) {
                  ClickHex(c, r);
                  return;
                }
          },
          [&] { Press('N'); },
          [&] { Press(ui::vbKeySpace); },
          [&] { Press('B'); },
      };
      int k = 0;
      for (const auto& act : acts) {
        Watch(of + ", act " + std::to_string(++k), [&] {
          choose();
          act();
        });
        if (HasFailure()) return;
      }
    }
    // N, Space and B picks through the side's units: never a unit not in play.
    if (DeploymentList().IsLoaded()) DeploymentList().Unload();
    for (int i = 0; i < 30; ++i) {
      const int key = i % 3 == 0 ? 'N' : (i % 3 == 1 ? ui::vbKeySpace : 'B');
      Watch(who + ", pick " + std::to_string(i), [&] { Press(key); });
      EXPECT_TRUE(CurUnit == 0 || UnitInPlay(CurUnit)) << who << ": picked unit " << CurUnit;
      ++picks_;
    }
    // Half of the waiting units are placed by the deployment click on a mark.
    bool placeOne = TurnNumber % 2 == 1;
    for (int u : out) {
      if (!UnitWaitsForDeployment(u) || !placeOne) continue;
      placeOne = false;
      deploy(side, -1);
      ChooseInDeploymentList(u);
      int mc = -1, mr = -1;
      for (int c = 0; c <= MapMaxCol && mc < 0; ++c)
        for (int r = 0; r <= MapMaxRow; ++r)
          if (std::as_const(MoveCostMap)(c, r) == 1 && HexGroundUnit(c, r) == 0 && HexAirUnit(c, r) == 0 &&
              LandHex(c, r)) {
            mc = c;
            mr = r;
            break;
          }
      if (mc >= 0) Watch(who + ", a deployment click", [&] { ClickHex(mc, mr); });
      if (UnitInPlay(u)) ++deployed_;
    }
    if (DeploymentList().IsLoaded()) DeploymentList().Unload();
    CurUnit = 0;
  }

  int acts_ = 0, picks_ = 0, boardedShip_ = 0, boardedAir_ = 0, deployed_ = 0;
};

TEST_F(UnitsNotInPlayGame, NoUnitOutOfPlayEntersAStackOrChangesByAPersonsActs) {
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::People));
  ASSERT_FALSE(SideIsComputer(1));
  ASSERT_FALSE(SideIsComputer(2));
  NavalTransport = 0;
  ScenarioTurns = 3;
  EndTurn();  // the first move of the mouse over the map starts the game
  for (int ends = 0; GameOver == 0 && TurnNumber <= ScenarioTurns && ends < 4 * ScenarioTurns; ++ends) {
    const int side = CurSide;
    ASSERT_FALSE(SideIsComputer(side));
    PlaySide(side);
    if (HasFailure()) return;
    Watch("the End of side " + std::to_string(side), [&] { Press('E'); }, true);
    if (HasFailure()) return;
  }
  EXPECT_GE(TurnNumber, 3);
  EXPECT_GT(boardedShip_, 0);
  EXPECT_GT(boardedAir_, 0);
  EXPECT_GT(deployed_, 0);
  EXPECT_GT(picks_, 0);
  std::printf("[ game     ] duel in hot seat, units out of play: %d acts watched, %d picks, %d boarded a ship, "
              "%d an aircraft, %d deployed\n",
              acts_, picks_, boardedShip_, boardedAir_, deployed_);
}

// Every unit a sample scenario leaves to its player to place (entry turn -1) enters play
// at the opening, on its own hex: placed by the opening's placement of a person's side,
// or by that of the computer's sides. Watched right after the opening and at the first
// turn, in a game of people and in one of the computer's.
TEST_F(UnitsNotInPlayGame, EveryUnitAScenarioLeavesToItsPlayerEntersPlayAtTheOpening) {
  const struct {
    const char* scenario;
    Players players;
  } cases[] = {{"duel.scn", Players::People},           {"duel.scn", Players::FirstSideAPerson},
               {"duel.scn", Players::Computer},         {"northern.scn", Players::FirstSideAPerson},
               {"northern.scn", Players::Computer},     {"world.scn", Players::FirstSideAPerson}};
  int scenariosWithSuch = 0;
  for (const auto& c : cases) {
    const std::string name = std::string(c.scenario) + (c.players == Players::Computer ? ", the computer's sides"
                                                         : c.players == Players::People ? ", people's sides"
                                                                                        : ", the first side a person's");
    SCOPED_TRACE(name);
    const std::vector<testing::OobUnitLine> placed = testing::ScenarioUnitsPlacedByPlayer(root_, c.scenario);
    if (placed.empty()) {
      // Nothing to watch in a scenario that leaves no unit to its player (the world).
      std::printf("[ game     ] %s: no unit left to its player to place\n", c.scenario);
      continue;
    }
    ++scenariosWithSuch;
    if (MainWindowLoaded()) MainWindow().Unload();
    std::vector<std::string> atFirstTurn;
    bool firstTurnSeen = false;
    atNewTurn_ = [&] {
      if (TurnNumber == 1 && !firstTurnSeen) {
        atFirstTurn = testing::PlacedByPlayerOutOfPlay(placed);
        firstTurnSeen = true;
      }
    };
    maxTurns_ = 1;
    ASSERT_TRUE(OpenFromTitle(c.scenario, c.players));
    ASSERT_EQ(TurnNumber, 0);
    std::string paths;
    for (const testing::OobUnitLine& line : placed)
      paths += " \"" + line.StoredName() + "\" by the opening's placement of " +
               (SideIsComputer(line.Side()) ? "the computer's side;" : "a person's side;");
    const std::vector<std::string> atOpening = testing::PlacedByPlayerOutOfPlay(placed);
    EXPECT_TRUE(atOpening.empty()) << "after the opening:\n" << ::testing::PrintToString(atOpening);
    // On its own hex, as the scenario gives it.
    for (const testing::OobUnitLine& line : placed)
      for (int u : testing::RowsOf(line))
        EXPECT_EQ(std::make_pair(int{UnitData(u, UnitField::Col)}, int{UnitData(u, UnitField::Row)}),
                  std::make_pair(line.Col(), line.Row()))
            << line.StoredName();
    EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
    // The first turn: a person's begins at the first move of the mouse over the map; a
    // game of the computer's is looked at as the first turn begins.
    EndTurn();
    if (c.players != Players::Computer) {
      ASSERT_EQ(TurnNumber, 1);
      atFirstTurn = testing::PlacedByPlayerOutOfPlay(placed);
      firstTurnSeen = true;
    }
    atNewTurn_ = nullptr;
    maxTurns_ = 0;
    ASSERT_TRUE(firstTurnSeen) << "the first turn never began";
    EXPECT_TRUE(atFirstTurn.empty()) << "at the first turn:\n" << ::testing::PrintToString(atFirstTurn);
    std::printf("[ game     ] %s: %zu units left to their player,%s\n", name.c_str(), placed.size(), paths.c_str());
  }
  EXPECT_GE(scenariosWithSuch, 2) << "the duel and the northern front leave units to their player";
}

// The units a map stack lists while not in play (off the map aboard or outside the world's
// window, carried, waiting, destroyed), read from the stacks alone: one line each.
std::vector<std::string> ListedWhileNotInPlay() {
  std::vector<std::string> out;
  for (const auto& [c, r] : HexesWithStacks())
    for (const basic::Array<int16_t>* heads : {&HexGroundUnit, &HexAirUnit}) {
      int guard = UnitCount + 1;
      for (int k = (*heads)(c, r); k > 0 && k <= UnitCount && guard-- > 0; k = UnitData(k, UnitField::NextInStack))
        if (UnitData(k, UnitField::MapPresence) < kOnMap || UnitData(k, UnitField::Strength) < 1)
          out.push_back("unit " + std::to_string(k) + " (presence " +
                        std::to_string(UnitData(k, UnitField::MapPresence)) + ", strength " +
                        std::to_string(UnitData(k, UnitField::Strength)) + ") listed in the stack of (" +
                        std::to_string(c) + "," + std::to_string(r) + ")");
    }
  return out;
}

// A world game against the computer, the person pressing T (the computer's decision chain)
// on each unit of the side in turn, through twelve turns: the chain embarks, boards and
// moves the units, and the window of the world pages. After every T and every End no
// stack lists a unit that is not in play.
TEST_F(UnitsNotInPlayGame, InAWorldGameTOnThePersonsUnitsLeavesNoUnitOutOfPlayInAStack) {
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
  ASSERT_EQ(ScenarioType, 2);
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
  const int person = CurSide;
  ASSERT_FALSE(SideIsComputer(person));
  int presses = 0, leftPlay = 0, turns = 0;
  for (; turns < 12 && GameOver == 0; ++turns) {
    ASSERT_EQ(CurSide, person);
    std::vector<int> own;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == person && UnitInPlay(u)) own.push_back(u);
    for (const int u : own) {
      if (!UnitInPlay(u) || UnitData(u, UnitField::Moved) != 0) continue;
      // The view put one short of an end of a bar in turn, as a person's own paging
      // leaves it: the chain's centrings then may page the window in its middle.
      {
        Form1& f = MainWindow();
        const int k = presses % 4;
        platform::ui::ScrollBar& bar = k < 2 ? static_cast<platform::ui::ScrollBar&>(f.HScroll1)
                                             : static_cast<platform::ui::ScrollBar&>(f.VScroll1);
        const int v = k % 2 == 0 ? bar.Min() + 1 : bar.Max() - 1;
        if (v >= bar.Min() && v <= bar.Max()) bar.SetValue(v);
      }
      if (!UnitInPlay(u)) continue;
      CurUnit = static_cast<int16_t>(u);
      Press('T');
      ++presses;
      leftPlay += !UnitInPlay(u);
      const std::vector<std::string> listed = ListedWhileNotInPlay();
      ASSERT_TRUE(listed.empty()) << "turn " << TurnNumber << ", T on unit " << u << ":\n"
                                  << ::testing::PrintToString(listed);
      ASSERT_EQ(DescribeStackFaults(FindStackFaults()), "") << "turn " << TurnNumber << ", T on unit " << u;
    }
    Press('E');
    const std::vector<std::string> listed = ListedWhileNotInPlay();
    ASSERT_TRUE(listed.empty()) << "the End of turn " << TurnNumber << ":\n" << ::testing::PrintToString(listed);
  }
  EXPECT_GT(presses, 0);
  std::printf("[ game     ] world game against the computer: %d turns, T pressed %d times, %d units left play by it\n",
              turns, presses, leftPlay);
}

// The watch finds each breach it is for, and passes the acts the rule allows.
TEST(UnitsNotInPlayWatch, FindsAUnitOutOfPlayThatEntersAStackAndACarriedRecordThatChanges) {
  testing::MakeMap(5, 5);
  testing::MakeNations({1, 2});
  RedimUnitTables(0);
  const int onMap = testing::AddUnit(1, kClassInfantry, 2, 2);
  const int waiting = testing::AddUnit(1, kClassInfantry, 3, 3);
  SendUnitToWaitForDeployment(waiting);
  const int ship = testing::AddUnit(1, kClassNavalTransport, 4, 4);
  const int aboard = testing::AddUnit(1, kClassInfantry, 4, 4);
  RemoveUnitFromHex(aboard);
  UnitData(aboard, UnitField::MapPresence) = kCarried;
  UnitData(aboard, UnitField::CarriedBy) = static_cast<int16_t>(ship);
  UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(aboard);
  UnitListMode = 0;
  CurSide = 1;
  ForgetWaitingCommands();
  struct Case {
    const char* name;
    std::function<void()> act;
    bool breach;
  };
  const Case cases[] = {
      {"a unit on the map moves", [&] { PutUnitInHex(1, 1, onMap); }, false},
      {"a waiting unit is put in a stack by another act", [&] { PutUnitInHex(1, 2, waiting); }, true},
      {"a waiting unit takes orders", [&] { UnitData(waiting, UnitField::Orders) = kOrdersDone; }, true},
      {"a carried unit is put in a stack", [&] { PutUnitInHex(1, 3, aboard); }, true},
      {"a carried unit's class changes", [&] { UnitData(aboard, UnitField::Class) = kClassGroundTransport; }, true},
      {"a carried unit's mount changes", [&] { UnitData(aboard, UnitField::Mounted) = 1; }, true},
      {"a carried unit rides with its transport", [&] {
         UnitData(aboard, UnitField::Col) = 5;
         PutUnitInHex(5, 4, ship);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const basic::Array<int16_t> units = UnitData;
    const basic::Array<int16_t> ground = HexGroundUnit, air = HexAirUnit;
    const Look before = Look::Take();
    c.act();
    const Look after = Look::Take();
    EXPECT_EQ(!Breaches(before, after, false).empty(), c.breach);
    UnitData = units;
    HexGroundUnit = ground;
    HexAirUnit = air;
  }
  // The deployment click on a mark of the open list places the waiting unit.
  UnitListMode = -1;
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  MoveCostMap(1, 2) = 1;
  const Look before = Look::Take();
  PutUnitInHex(1, 2, waiting);
  UnitData(waiting, UnitField::EntryTurn) = 0;
  EXPECT_TRUE(Breaches(before, Look::Take(), false).empty());
  // Placed off its marks, it is a breach.
  SendUnitToWaitForDeployment(waiting);
  const Look before2 = Look::Take();
  PutUnitInHex(2, 3, waiting);
  UnitData(waiting, UnitField::EntryTurn) = 0;
  EXPECT_FALSE(Breaches(before2, Look::Take(), false).empty());
  UnitListMode = 0;
}

}  // namespace
}  // namespace game
