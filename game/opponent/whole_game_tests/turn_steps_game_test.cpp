// Whole Border Duels in which some units of every side are out of play for the whole
// game: waiting for their deployment at (0,0) as a campaign's next scenario leaves its
// core units, reinforcements not yet due (off the map, their entry turn ahead), and, on
// a person's side, one aboard an aircraft. People (or the computer)
// play every turn through: a person presses X twice, picks units with N, Space and B,
// saves with F5 and loads the save from the title window, and ends the turn with E. Watched
// from outside after every act: no step of a turn (upkeep, capture, supply, training,
// dig-in, divisions, the computer's phases and sweeps) changes a unit out of play (a
// passenger only rides with its transport and counts its supply phases), no unit's
// division names one, no question or notice names one, and the second press of X
// changes nothing at all. A load places the units left waiting (no list is offered past
// turn 0); the game puts them back waiting by hand, and the deployment list lists them
// and places one on its marks.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/screens/screens.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/terrain_codes.h"
#include "game/world/transports.h"

namespace game {
namespace {

namespace ui = platform::ui;

// True when the unit is listed in a stack of its own hex, read from the stacks alone.
bool Listed(int u) {
  const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
  bool found = false;
  for (int layer : {kLayerSurface, kLayerAir})
    WalkStack(FirstUnitInStack(layer, c, r), [&](int k) { found = found || k == u; });
  return found;
}

// Every table a step of a turn or a press of X may write.
struct Tables {
  basic::Array<int16_t> units, transports;
  basic::Array<int32_t> fuel, ammo, funds;
  static Tables Take() { return {UnitData, UnitTransport, FuelReserve, AmmoReserve, Prestige}; }
  bool operator==(const Tables& o) const {
    return units == o.units && transports == o.transports && fuel == o.fuel && ammo == o.ammo &&
           funds == o.funds;
  }
};

std::string FieldChanges(const basic::Array<int16_t>& a, const basic::Array<int16_t>& b) {
  std::string out;
  for (int u = 1; u <= std::min(a.UBound(1), b.UBound(1)); ++u)
    for (int f = 0; f <= FieldNumber(UnitField::Last); ++f)
      if (a(u, f) != b(u, f))
        out += " unit " + std::to_string(u) + " field " + std::to_string(f) + " " + std::to_string(a(u, f)) +
               " -> " + std::to_string(b(u, f)) + ";";
  return out;
}

struct StepsCase {
  testing::Players players;
  int supplyRule;
  const char* name;
};

class TurnStepsGame : public testing::WholeGameFixture, public ::testing::WithParamInterface<StepsCase> {
 protected:
  TurnStepsGame() : WholeGameFixture(20261303u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
  }

  // ---- Units put out of play, as the game puts them.
  // As a campaign step leaves a carried core unit: waiting for its deployment at (0,0).
  void PutWaiting(int u) {
    SendUnitToWaitForDeployment(u);
    UnitData(u, UnitField::Col) = 0;
    UnitData(u, UnitField::Row) = 0;
    UnitData(u, UnitField::Core) = kCoreUnit;
    waiting_[u] = {};
  }
  // Up to `count` surface units of the side, a supply unit first when the side has one.
  void PutSideWaiting(int side, int count) {
    for (const bool supply : {true, false})
      for (int u = 1; u <= UnitCount && count > 0; ++u) {
        if (UnitData(u, UnitField::Side) != side || !Listed(u) || UnitData(u, UnitField::Strength) <= 0 ||
            UnitData(u, UnitField::StackLayer) != kLayerSurface || waiting_.count(u) != 0)
          continue;
        const bool isSupply = UnitData(u, UnitField::Class) == kClassSupply ||
                              UnitTransport(u, TransportField::Class) == kClassSupply;
        if (isSupply != supply) continue;
        PutWaiting(u);
        --count;
      }
  }
  // Reinforcements not yet due, as the order of battle leaves them: off the map
  // (presence -2), in no stack, their entry turn ahead. A damaged ship and a supply unit
  // of the side when it has them (the computer's naval phase and the supply phases walk
  // those), never due in the game, and a surface unit due in the third turn.
  void PutSideNotDue(int side) {
    for (const int kind : {0, 1, 2})
      for (int u = 1; u <= UnitCount; ++u) {
        if (UnitData(u, UnitField::Side) != side || !Listed(u) || UnitData(u, UnitField::Strength) <= 0 ||
            waiting_.count(u) != 0 || notDue_.count(u) != 0)
          continue;
        const bool naval = UnitData(u, UnitField::MoveMode) == kMoveModeNaval;
        const bool supply = UnitData(u, UnitField::Class) == kClassSupply;
        if ((kind == 0 && !naval) || (kind == 1 && !supply) ||
            (kind == 2 && UnitData(u, UnitField::StackLayer) != kLayerSurface))
          continue;
        RemoveUnitFromHex(u);
        UnitData(u, UnitField::MapPresence) = kOffMapAboard;
        UnitData(u, UnitField::EntryTurn) = static_cast<int16_t>(kind == 2 ? 3 : ScenarioTurns + 5);
        if (naval && UnitData(u, UnitField::MaxStrength) > 3)
          UnitData(u, UnitField::Strength) = static_cast<int16_t>(UnitData(u, UnitField::MaxStrength) - 3);
        notDue_[u] = {};
        break;
      }
  }

  // A land unit of the side that may fly boards an air transport made on an own airfield.
  int BoardAircraft(int side) {
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != side || !Listed(u) || UnitData(u, UnitField::Class) != kClassInfantry)
        continue;
      for (int c = 0; c <= MapMaxCol; ++c)
        for (int r = 0; r <= MapMaxRow; ++r) {
          if (HexLayers(c, r, 0) != kTerrainAirfield || SideOfNation(HexOwner(c, r, 0)) != side ||
              FirstUnitInStack(kLayerAir, c, r) != 0 ||
              !StackAdmitsNation(kLayerSurface, c, r, UnitData(u, UnitField::Nation)))
            continue;
          PutUnitInHex(c, r, u);
          UnitData(u, UnitField::PassengerType) = 2;
          AirTransportAvailable(side) = static_cast<int16_t>(AirTransportInUse(side) + 1);
          CurNation = UnitData(u, UnitField::Nation);
          CurUnit = static_cast<int16_t>(u);
          const bool aboard = MountAirTransport(u, 0) && UnitData(u, UnitField::MapPresence) == kCarried;
          CurUnit = 0;
          if (aboard) aboard_[u] = {};
          return aboard ? u : 0;
        }
    }
    return 0;
  }

  // ---- The watch.
  void Remember() {
    for (auto& [u, record] : waiting_) record = Record(u);
    for (auto& [u, record] : aboard_) record = Record(u);
    for (auto& [u, record] : notDue_) record = Record(u);
  }
  static std::vector<int16_t> Record(int u) {
    std::vector<int16_t> r;
    for (int f = 0; f <= FieldNumber(UnitField::Last); ++f) r.push_back(UnitData(u, f));
    for (int f = 0; f <= FieldNumber(TransportField::Last); ++f) r.push_back(UnitTransport(u, f));
    return r;
  }
  // A waiting unit keeps its whole record but the sight marks (the side's sight and the
// deployment list write them for every unit); a passenger may change only its hex (it rides),
  // its sighting and, over an End, its supply state (it counts the phases it rides out of
  // supply), while its transport lives.
  void Check(const std::string& when, bool overEnd) {
    ++checks_;
    for (const auto& [u, before] : waiting_) {
      EXPECT_FALSE(Listed(u)) << when << ": waiting unit " << u << " stands in a stack";
      const std::vector<int16_t> now = Record(u);
      for (size_t f = 0; f < now.size(); ++f)
        if (static_cast<int>(f) != FieldNumber(UnitField::Spotted))
          EXPECT_EQ(now[f], before[f]) << when << ": waiting unit " << u << ", "
                                     << (f <= static_cast<size_t>(FieldNumber(UnitField::Last)) ? "field " : "transport element ")
                                     << f;
    }
    // A reinforcement not yet due is in no stack and keeps its record but the sight
    // marks, as a waiting unit does; once its turn has come it arrives (or is delayed)
    // and is no longer watched.
    for (auto it = notDue_.begin(); it != notDue_.end();) {
      const int u = it->first;
      const std::vector<int16_t>& before = it->second;
      if (before[static_cast<size_t>(FieldNumber(UnitField::EntryTurn))] <= TurnNumber) {
        ++arrivals_;
        it = notDue_.erase(it);
        continue;
      }
      EXPECT_FALSE(Listed(u)) << when << ": reinforcement " << u << " not yet due stands in a stack";
      const std::vector<int16_t> now = Record(u);
      for (size_t f = 0; f < now.size(); ++f)
        if (static_cast<int>(f) != FieldNumber(UnitField::Spotted))
          EXPECT_EQ(now[f], before[f]) << when << ": reinforcement " << u << " not yet due, "
                                     << (f <= static_cast<size_t>(FieldNumber(UnitField::Last)) ? "field " : "transport element ")
                                     << f;
      ++it;
    }
    for (const auto& [u, before] : aboard_) {
      const int carrier = UnitData(u, UnitField::CarriedBy);
      if (!IsUnit(carrier) || UnitData(carrier, UnitField::Strength) <= 0) continue;
      EXPECT_FALSE(Listed(u)) << when << ": passenger " << u << " stands in a stack";
      const std::vector<int16_t> now = Record(u);
      for (size_t f = 0; f < now.size(); ++f) {
        const int k = static_cast<int>(f);
        if (k == FieldNumber(UnitField::Col) || k == FieldNumber(UnitField::Row) ||
            k == FieldNumber(UnitField::Spotted) || (overEnd && k == FieldNumber(UnitField::SupplyState)))
          continue;
        EXPECT_EQ(now[f], before[f]) << when << ": passenger " << u << ", element " << f;
      }
    }
    for (int u = 1; u <= UnitCount; ++u) {
      const int leader = UnitData(u, UnitField::DivisionLeader);
      if (UnitData(u, UnitField::Strength) > 0 && waiting_.count(leader) != 0)
        ADD_FAILURE() << when << ": unit " << u << " is in the division of waiting unit " << leader;
    }
    for (const std::string& text : MessageBoxHistory())
      for (const auto& [u, record] : waiting_)
        EXPECT_EQ(text.find("Unit # " + std::to_string(u) + " "), std::string::npos) << when << ": " << text;
    ClearMessageBoxHistory();
    Remember();
  }

  // ---- A person's turn.
  void PlaySide(int side) {
    const std::string who = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(side);
    Check(who + " begins", true);
    // X twice: the side's supply phase is the turn's own; no press recounts or stocks.
    const Tables before = Tables::Take();
    Press('X');
    const Tables once = Tables::Take();
    Press('X');
    EXPECT_TRUE(Tables::Take() == once) << who << ", the second X:" << FieldChanges(once.units, UnitData);
    if (SupplyRule > 1) {
      EXPECT_TRUE(once == before) << who << ", X after the turn's supply phase:" << FieldChanges(before.units, once.units);
    }
    ++xPresses_;
    Check(who + ", X twice", false);
    for (int key : {static_cast<int>('N'), static_cast<int>(ui::vbKeySpace), static_cast<int>('B'), static_cast<int>('N')})
      Press(key);
    Check(who + ", picks", false);
    if (CurUnit != 0) ClickRight();
    Press(ui::vbKeyF5);
    Check(who + ", a save", false);
    if (TurnNumber == 2 && side == 1) {
      // The save opened again from the title window gives back every table as saved, the
      // waiting units waiting; the deployment list lists them and places one on a mark.
      const Tables saved = Tables::Take();
      ASSERT_TRUE(OpenSaveFromTitle("autosav1.sav")) << who;
      // No list is offered past turn 0: the load puts the units left waiting in play, on
      // hexes of their sides (a ship on a sea hex of no nation). This game keeps them
      // waiting on purpose, so they are put back as saved by hand.
      for (const auto& [u, record] : waiting_) {
        EXPECT_TRUE(UnitInPlay(u)) << who << ": the load left unit " << u << " waiting";
        const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
        const int hexSide = SideOfNation(HexOwner(col, row, 0));
        EXPECT_TRUE(hexSide == UnitData(u, UnitField::Side) || hexSide == 0)
            << who << ": unit " << u << " placed at (" << col << "," << row << "), a hex of side " << hexSide;
        RemoveUnitFromHex(u);
        for (int f = 0; f <= FieldNumber(UnitField::Last); ++f) UnitData(u, f) = saved.units(u, f);
      }
      // The load gives back every unit as saved, its sighting mark too.
      EXPECT_TRUE(UnitData == saved.units) << who << ", the load:" << FieldChanges(saved.units, UnitData);
      Check(who + ", a load", false);
      ++loads_;
      int placed = 0;
      for (const auto& [u, record] : waiting_)
        if (UnitData(u, UnitField::Side) == side && placed == 0) placed = u;
      if (placed != 0) {
        deploy(side, -1);
        Form6& list = DeploymentList();
        bool listed = false;
        for (int i = 1; i <= list.ListedCount(); ++i) listed = listed || list.MyTroops(i) == placed;
        EXPECT_TRUE(listed) << who << ": the deployment list leaves out waiting unit " << placed;
        list.SetVbar(placed);
        for (int i = 1; i <= list.ListedCount(); ++i)
          if (list.MyTroops(i) == placed)
            session_.MouseDown(list.Label2, ui::vbLeftButton, 0, 1,
                               static_cast<float>((i - list.FirstShown()) * UnitIconHeight + 1));
        EXPECT_EQ(CurUnit, placed) << who;
        int mc = -1, mr = -1;
        for (int c = 0; c <= MapMaxCol && mc < 0; ++c)
          for (int r = 0; r <= MapMaxRow; ++r)
            if (std::as_const(MoveCostMap)(c, r) == 1 && HexGroundUnit(c, r) == 0 && HexAirUnit(c, r) == 0 &&
                HexLayers(c, r, 0) != kTerrainSea) {
              mc = c;
              mr = r;
              break;
            }
        ASSERT_GE(mc, 0) << who << ": no deployment mark";
        ClickHex(mc, mr);
        EXPECT_TRUE(Listed(placed)) << who << ": the list did not place waiting unit " << placed;
        EXPECT_EQ(UnitData(placed, UnitField::EntryTurn), 0) << who;
        EXPECT_EQ(UnitData(placed, UnitField::MapPresence), kOnMap) << who;
        EXPECT_TRUE(UnitInPlay(placed)) << who;
        waiting_.erase(placed);
        deployed_ += Listed(placed);
        DeploymentList().Unload();
        Check(who + ", a deployment after the load", false);
      }
    }
    Press('E');
  }

  std::map<int, std::vector<int16_t>> waiting_, aboard_, notDue_;
  int checks_ = 0, xPresses_ = 0, loads_ = 0, deployed_ = 0, arrivals_ = 0;
};

TEST_P(TurnStepsGame, NoStepOfATurnChangesAUnitOutOfPlay) {
  const StepsCase k = GetParam();
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(k.supplyRule)));
  ASSERT_TRUE(OpenFromTitle("duel.scn", k.players));
  ASSERT_EQ(SupplyRule, k.supplyRule);
  ScenarioTurns = 4;
  for (int side = 1; side <= SideCount; ++side) {
    PutSideNotDue(side);
    PutSideWaiting(side, 3);
    if (!SideIsComputer(side)) BoardAircraft(side);
  }
  ASSERT_FALSE(waiting_.empty());
  ASSERT_FALSE(notDue_.empty());
  Remember();
  // A game without people is watched at each new turn, where it shows the AI options.
  atNewTurn_ = [this] { Check("turn " + std::to_string(TurnNumber) + " of the computer's game", true); };
  EndTurn();  // the first move of the mouse over the map starts the game
  for (int ends = 0; GameOver == 0 && TurnNumber <= ScenarioTurns && ends < 4 * ScenarioTurns; ++ends) {
    if (SideIsComputer(CurSide)) break;
    PlaySide(CurSide);
    if (HasFatalFailure()) return;
  }
  Check("the game's end", true);
  EXPECT_GE(checks_, 5);
  if (k.players != testing::Players::Computer) {
    EXPECT_GT(xPresses_, 3);
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(deployed_, 1);
  }
  EXPECT_GE(arrivals_, 1) << "no reinforcement came due in the game";
  std::printf("[ game     ] duel, %s, supply rule %d: %zu units waiting, %zu aboard, %zu reinforcements not due, "
              "%d due, %d checks, %d X pairs\n",
              k.name, k.supplyRule, waiting_.size(), aboard_.size(), notDue_.size(), arrivals_, checks_, xPresses_);
}

INSTANTIATE_TEST_SUITE_P(
    Players, TurnStepsGame,
    ::testing::Values(StepsCase{testing::Players::People, 4, "PeopleSupplyUnits"},
                      StepsCase{testing::Players::People, 2, "PeopleCityHexes"},
                      StepsCase{testing::Players::FirstSideAPerson, 4, "AgainstTheComputerSupplyUnits"},
                      StepsCase{testing::Players::FirstSideAPerson, 3, "AgainstTheComputerAdvanced"},
                      StepsCase{testing::Players::Computer, 4, "ComputerOnly"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
