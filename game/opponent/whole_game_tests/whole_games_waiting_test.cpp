// A whole Border Duel played by two people in hot seat, under each rule of rail
// movement, each of whom, between a command that waits for its map click (a purchase, a
// boarding by either rule of boarding, a rail move or rail boarding, the deployment list)
// and that click, presses keys, picks other units, saves, loads or ends the turn.
// After every act the game is watched from outside: a command ended without its click
// has taken nothing (the funds are as before it), no unit stands in two stacks, and a
// click moves or makes no unit but the one it is for, and none of another side.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/command_services.h"
#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_tables.h"
#include "game/screens/purchase_window.h"
#include "game/screens/screens.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/stack_check.h"
#include "game/world/terrain_codes.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;

// The units and funds as a click or an act may change them.
struct Look {
  int units = 0;
  std::vector<int> col, row, presence, strength, side;
  std::vector<int32_t> funds;

  static Look Take() {
    Look l;
    l.units = UnitCount;
    for (int u = 0; u <= UnitCount; ++u) {
      l.col.push_back(UnitData(u, UnitField::Col));
      l.row.push_back(UnitData(u, UnitField::Row));
      l.presence.push_back(UnitData(u, UnitField::MapPresence));
      l.strength.push_back(UnitData(u, UnitField::Strength));
      l.side.push_back(UnitData(u, UnitField::Side));
    }
    for (int n = 0; n <= NationCount; ++n) l.funds.push_back(Prestige(n));
    return l;
  }
  bool Changed(int u) const {
    if (u > units) return UnitData(u, UnitField::Strength) > 0;
    const auto k = static_cast<size_t>(u);
    if (strength[k] <= 0) return UnitData(u, UnitField::Strength) > 0;  // a row reused
    return UnitData(u, UnitField::Col) != col[k] || UnitData(u, UnitField::Row) != row[k] ||
           UnitData(u, UnitField::MapPresence) != presence[k];
  }
};

bool Land(int c, int r) {
  const int t = HexLayers(c, r, 0);
  return t != kTerrainSea && t != kTerrainPort && t != kTerrainLake && t != kTerrainRiver &&
         t != kTerrainCanal;
}

bool NothingWaits() {
  return EmbarkPending == 0 && DisembarkPending == 0 && PendingUnitAction == 0 &&
         NewUnitPending == 0 && TargetHexMode == 0 && DepotPlacementMode == 0;
}

// The rule options a game is played under: how units board transports (0 a convoy made
// for the boarding, 1 transports that stand on the map) and how they go by rail (0 rail
// points, 1 trains that stand on the map).
struct WaitingCase {
  int navalTransport;
  int railMovementRule;
};

class WholeGamesWaiting : public testing::WholeGameFixture,
                          public ::testing::WithParamInterface<WaitingCase> {
 protected:
  WholeGamesWaiting() : WholeGameFixture(20260117u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    // Every question (the End's among them) is answered yes.
    AnswerEveryQuestionYes();
  }
  void TearDown() override {
    NavalTransport = keptTransport_;
    RailMovementRule = keptRail_;
    WholeGameFixture::TearDown();
  }

  // ---- The person's hands (beside the fixture's).
  // Buys an infantry unit in the purchase window; true when it waits for its placement.
  bool Buy() {
    session_.OnModal<Form5>([this](Form5& w) {
      session_.Select(w.List1, kClassInfantry);
      session_.Click(w.Label18(0));
      session_.Click(w.Label10);
    });
    if (CurUnit != 0) ClickRight();
    Press('P');
    return NewUnitPending == -1;
  }
  void ChooseInDeploymentList(int u) {
    Form6& list = DeploymentList();
    for (int i = 1; i <= list.ListedCount(); ++i)
      if (list.MyTroops(i) == u) {
        list.SetVbar(u);
        const int row = i - list.FirstShown();
        session_.MouseDown(list.Label2, ui::vbLeftButton, 0, 1,
                     static_cast<float>(row * UnitIconHeight + 1));
        return;
      }
  }

  // ---- What the person looks for on the map.
  static void SeeAll() {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  }
  static bool Standing(int u) {
    return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= 0 &&
           OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) &&
           FirstUnitInStack(UnitData(u, UnitField::StackLayer), UnitData(u, UnitField::Col),
                            UnitData(u, UnitField::Row)) == u;
  }
  // An unmoved land unit of the side, on top of its stack, of the class when given.
  static int OwnUnit(int side, int cls = -1, int skip = 0) {
    for (int u = 1; u <= UnitCount; ++u)
      if (u != skip && UnitData(u, UnitField::Side) == side && Standing(u) &&
          UnitData(u, UnitField::Moved) == 0 &&
          UnitData(u, UnitField::StackLayer) == kLayerSurface &&
          UnitData(u, UnitField::MoveRate) > 0 &&
          (cls < 0 ? UnitData(u, UnitField::PassengerType) > 0
                   : UnitData(u, UnitField::Class) == cls))
        return u;
    return 0;
  }
  static bool FirstMark(int& col, int& row, bool empty = true) {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (std::as_const(MoveCostMap)(c, r) == 1 &&
            (!empty || (HexGroundUnit(c, r) == 0 && HexAirUnit(c, r) == 0))) {
          col = c;
          row = r;
          return true;
        }
    return false;
  }
  // The side's unit is put on a free land hex of its own, unmoved, as the person would
  // have marched it there, beside what `beside` takes; the unit, or 0.
  static int PutBeside(int u, const std::function<bool(int, int)>& beside) {
    if (u == 0) return 0;
    const int side = UnitData(u, UnitField::Side);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        if (!Land(c, r) || HexGroundUnit(c, r) != 0 || SideOfNation(HexOwner(c, r, 0)) != side)
          continue;
        bool found = false;
        WalkRing(c, r, 1, [&](int nc, int nr) { found = found || (OnMap(nc, nr) && beside(nc, nr)); });
        if (!found) continue;
        RemoveUnitFromHex(u);
        PutUnitInHex(c, r, u);
        UnitData(u, UnitField::MovesUsed) = 0;
        return u;
      }
    return 0;
  }
  // A free, unmoved transport of the side on the hex (naval or air), 0 when none.
  static int FreeTransportOn(int side, int c, int r) {
    int found = 0;
    for (int layer : {kLayerSurface, kLayerAir})
      WalkStack(FirstUnitInStack(layer, c, r), [&](int t) {
        const int cls = UnitData(t, UnitField::Class);
        if (found == 0 && UnitData(t, UnitField::Side) == side &&
            (cls == kClassNavalTransport || cls == kClassAirTransport) &&
            UnitData(t, UnitField::Passenger) == 0 && UnitData(t, UnitField::Moved) == 0 &&
            UnitData(t, UnitField::Strength) > 0)
          found = t;
      });
    return found;
  }
  // A unit of the side that Embark may be pressed for: beside the empty sea under the
  // convoy rule, beside a free transport of the side under the standing-transport rule.
  static int BoardingUnit(int side) {
    if (NavalTransport == 0)
      return PutBeside(OwnUnit(side), [](int c, int r) {
        return HexLayers(c, r, 0) == kTerrainSea && HexGroundUnit(c, r) == 0;
      });
    return PutBeside(OwnUnit(side), [side](int c, int r) { return FreeTransportOn(side, c, r) > 0; });
  }
  // Under the train rule, a free train of the side: a ground transport of it, made a rail
  // transport with nobody aboard, as the rule's scenarios field them; 0 when the side has
  // none.
  static int FreeTrain(int side) {
    for (int t = 1; t <= UnitCount; ++t)
      if (UnitData(t, UnitField::Side) == side && Standing(t) &&
          UnitData(t, UnitField::Class) == kClassGroundTransport &&
          UnitData(t, UnitField::Passenger) == 0) {
        UnitData(t, UnitField::MoveMode) = kMoveModeRail;
        return t;
      }
    return 0;
  }

  // ---- The watch.
  void Stacks(const std::string& when) {
    const auto faults = FindStackFaults();
    ++checks_;
    EXPECT_TRUE(faults.empty()) << when << ":\n" << DescribeStackFaults(faults);
  }
  // After an act that ended a command before its click: nothing waits, the funds are
  // as they were before the command, the stacks are whole.
  void Ended(const Look& beforeCommand, const std::string& when, bool fundsKept = true) {
    ++ended_;
    EXPECT_TRUE(NothingWaits()) << when;
    if (fundsKept)
      for (int n = 1; n <= NationCount; ++n)
        EXPECT_EQ(Prestige(n), beforeCommand.funds[static_cast<size_t>(n)])
            << when << ", nation " << n;
    Stacks(when);
  }
  // A click: only the unit it is for (given, or else the current one) and at most one
  // unit it makes may change their hex or their place on the map, and only of the side
  // that clicks.
  void Click(int col, int row, const std::string& when, int forUnit = -1) {
    SeeAll();
    const Look before = Look::Take();
    const int side = CurSide;
    const int mover = forUnit >= 0 ? forUnit : CurUnit;
    ClickHex(col, row);
    int made = 0;
    for (int u = 1; u <= UnitCount; ++u) {
      if (!before.Changed(u)) continue;
      const bool isNew = u > before.units || before.strength[static_cast<size_t>(u)] <= 0;
      made += isNew;
      EXPECT_TRUE(isNew || u == mover || UnitData(u, UnitField::CarriedBy) == mover)
          << when << ": unit " << u << " moved by a click for unit " << mover;
      EXPECT_EQ(UnitData(u, UnitField::Side), side) << when << ": unit " << u << " of another side";
    }
    EXPECT_LE(made, 1) << when;
    ++clicks_;
    Stacks(when);
    ClearMessageBoxHistory();  // a refused move says why
  }

  // ---- One turn of a person's side.
  void PlaySide(int side) {
    const std::string who = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(side);
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) == side) Prestige(n) = 1000;
    SeeAll();

    // A purchase, then N, the stack panel, Space: each gives it back; its placement
    // click afterwards places nothing.
    const std::function<void()> acts[] = {[this] { Press('N'); },
                                          [this] {
                                            if (const int k = OwnUnit(CurSide, -1); k > 0)
                                              PressInStackPanel(k);
                                          },
                                          [this] { Press(ui::vbKeySpace); }};
    for (const auto& act : acts) {
      const Look before = Look::Take();
      if (!Buy()) continue;
      int c = -1, r = -1;
      ASSERT_TRUE(FirstMark(c, r)) << who;
      act();
      Ended(before, who + ": a purchase, then a key or a pick");
      Click(c, r, who + ": the placement click of a purchase given back");
    }
    // A purchase placed by its click: one unit of the side, on a mark.
    {
      const Look before = Look::Take();
      if (Buy()) {
        int c = -1, r = -1;
        ASSERT_TRUE(FirstMark(c, r)) << who;
        Click(c, r, who + ": a placement", 0);
        EXPECT_EQ(UnitCount >= before.units, true);
        EXPECT_TRUE(NothingWaits()) << who;
        ++placed_;
      }
    }

    // A boarding, then B (or M): the click afterwards boards nothing; then a boarding
    // completed by its click, onto a marked hex beside the unit.
    for (int key : {static_cast<int>('B'), static_cast<int>('M'), 0}) {
      const int u = BoardingUnit(side);
      if (u == 0) break;
      PickByClick(u);
      if (CurUnit != u) continue;
      const Look before = Look::Take();
      Button(3);
      if (EmbarkPending != -1) continue;
      int c = -1, r = -1;
      ASSERT_TRUE(FirstMark(c, r, false)) << who;
      const int uc = UnitData(u, UnitField::Col), ur = UnitData(u, UnitField::Row);
      if (key != 0) {
        Press(key);
        Ended(before, who + ": a boarding, then " + static_cast<char>(key));
        Click(c, r, who + ": the boarding click after " + static_cast<char>(key));
        EXPECT_GE(UnitData(u, UnitField::MapPresence), 0) << who << ": the unit boarded after all";
      } else {
        Click(c, r, who + ": a boarding", u);
        if (UnitData(u, UnitField::MapPresence) < 0) ++boarded_;
        EXPECT_LE(HexDistance(uc, ur, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)), 1)
            << who;
      }
    }

    // Under the rail-point rule, a rail move, then B or M: the rail move ends, and its
    // click afterwards moves the rail unit nowhere.
    for (int u = 1; RailMovementRule == 0 && u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != side || !Standing(u) ||
          UnitData(u, UnitField::Moved) != 0 || UnitData(u, UnitField::Class) != kClassTank)
        continue;
      PickByClick(u);
      if (CurUnit != u) continue;
      const Look before = Look::Take();
      Button(31);
      if (PendingUnitAction != -1) continue;
      int rc = -1, rr = -1;
      for (int c = 0; c <= MapMaxCol && rc < 0; ++c)
        for (int r = 0; r <= MapMaxRow; ++r)
          if (std::as_const(MoveCostMap)(c, r) >= 2 && std::as_const(MoveCostMap)(c, r) <= OverlayKind &&
              HexGroundUnit(c, r) == 0 && Land(c, r)) {
            rc = c;
            rr = r;
            break;
          }
      const int key = TurnNumber % 2 == 1 ? 'B' : 'M';
      Press(key);
      Ended(before, who + ": a rail move, then " + static_cast<char>(key), key != 'M');
      if (rc >= 0) {
        Click(rc, rr, who + ": the rail click after " + static_cast<char>(key));
        if (CurUnit != u)
          EXPECT_EQ(UnitData(u, UnitField::Col), before.col[static_cast<size_t>(u)]) << who;
      }
      ++railEnded_;
      break;
    }

    // Under the train rule, a rail boarding beside a free train of the side, then B or M:
    // the boarding ends, and the click on the train afterwards boards nothing; then a rail
    // boarding completed by its click on the train.
    for (int pass = 0; RailMovementRule == 1 && pass < 2; ++pass) {
      const int train = FreeTrain(side);
      if (train == 0) break;
      const int tc = UnitData(train, UnitField::Col), tr = UnitData(train, UnitField::Row);
      const int u = PutBeside(OwnUnit(side, kClassInfantry),
                              [tc, tr](int c, int r) { return c == tc && r == tr; });
      if (u == 0) break;
      PickByClick(u);
      if (CurUnit != u) continue;
      const Look before = Look::Take();
      Button(31);
      if (PendingUnitAction != -1) continue;
      EXPECT_EQ(std::as_const(MoveCostMap)(tc, tr), 1) << who << ": the free train is not marked";
      if (pass == 0) {
        const int key = TurnNumber % 2 == 1 ? 'B' : 'M';
        Press(key);
        Ended(before, who + ": a rail boarding, then " + static_cast<char>(key), key != 'M');
        Click(tc, tr, who + ": the train's click after " + static_cast<char>(key));
        EXPECT_NE(UnitData(u, UnitField::CarriedBy), train) << who << ": the unit boarded after all";
        EXPECT_GE(UnitData(u, UnitField::MapPresence), 0) << who;
        ++railEnded_;
      } else {
        Click(tc, tr, who + ": a rail boarding", u);
        EXPECT_EQ(UnitData(train, UnitField::Passenger), u) << who;
        EXPECT_EQ(UnitData(u, UnitField::CarriedBy), train) << who;
        railBoarded_ += UnitData(u, UnitField::CarriedBy) == train;
      }
    }

    // The deployment list, with a unit of the map picked by N between: no click moves a
    // unit standing on the map; the waiting unit chosen in the list is placed on a mark.
    if (TurnNumber == 1) {
      const int waiting = OwnUnit(side, kClassInfantry);
      if (waiting > 0) {
        if (CurUnit != 0) ClickRight();
        SendUnitToWaitForDeployment(waiting);
        deploy(side, -1);
        EXPECT_EQ(UnitListMode, -1) << who;
        Press('N');
        int c = -1, r = -1;
        ASSERT_TRUE(FirstMark(c, r)) << who;
        Click(c, r, who + ": a deployment click with a unit of the map picked", 0);
        if (FirstMark(c, r))
          Click(c, r, who + ": a second deployment click with a unit of the map picked", 0);
        ChooseInDeploymentList(waiting);
        EXPECT_EQ(CurUnit, waiting) << who;
        if (FirstMark(c, r)) Click(c, r, who + ": a deployment", waiting);
        EXPECT_EQ(UnitData(waiting, UnitField::EntryTurn), 0) << who;
        EXPECT_TRUE(Standing(waiting)) << who;
        ++deployed_;
        DeploymentList().Unload();
        Stacks(who + ": the list closed");
      }
    }

    // A purchase, then a save (F5): given back, and the game saved without it; on the
    // second turn a purchase, then a load of that save, which gives back the game as it
    // was saved.
    {
      const Look before = Look::Take();
      if (Buy()) {
        Press(ui::vbKeyF5);
        Ended(before, who + ": a purchase, then a save");
        if (TurnNumber == 2 && side == 1) {
          const Look saved = Look::Take();
          if (Buy()) {
            TitleScreen().Load();
            ListMode = "sav";
            SelectedFile = "autosav" + std::to_string(side) + ".sav";
            TitleScreen().Label8_Click();
            ASSERT_TRUE(MainWindowLoaded()) << who;
            Ended(saved, who + ": a purchase, then a load");
            EXPECT_EQ(UnitCount, saved.units) << who;
            ++loads_;
          }
        }
      }
    }

    // Last, a purchase and a unit chosen in the deployment list wait while the side
    // ends its turn.
    if (TurnNumber == 2) {
      const int waiting = OwnUnit(side, kClassInfantry);
      if (waiting > 0) {
        if (CurUnit != 0) ClickRight();
        SendUnitToWaitForDeployment(waiting);
        deploy(side, -1);
        ChooseInDeploymentList(waiting);
        leftWaiting_ = waiting;
      }
    } else {
      endFunds_ = Look::Take();
      if (Buy()) FirstMark(leftCol_, leftRow_);
    }
  }

  // After the End: what the ended side left waiting has ended, its purchase is given
  // back, and the next side's click on its marks places nothing.
  void AfterEnd(int endedSide) {
    const std::string who =
        "after side " + std::to_string(endedSide) + "'s End, turn " + std::to_string(TurnNumber);
    EXPECT_TRUE(NothingWaits()) << who;
    EXPECT_EQ(UnitListMode, 0) << who;
    EXPECT_FALSE(DeploymentList().IsLoaded()) << who;
    if (CurSide != endedSide && endFunds_.units > 0 && endedSide == 1)
      for (int n = 1; n <= NationCount; ++n)
        if (NationSide(n) == endedSide)
          EXPECT_EQ(Prestige(n), endFunds_.funds[static_cast<size_t>(n)])
              << who << ", nation " << n;
    Stacks(who);
    SeeAll();
    if (leftCol_ >= 0) {
      Click(leftCol_, leftRow_, who + ": the next side clicks the last side's placement hex");
      ++endedPurchases_;
    }
    if (leftWaiting_ > 0) {
      EXPECT_EQ(UnitData(leftWaiting_, UnitField::EntryTurn), -1) << who;
      int c = -1, r = -1;
      for (int cc = 0; cc <= MapMaxCol && c < 0; ++cc)
        for (int rr = 0; rr <= MapMaxRow; ++rr)
          if (SideOfNation(HexOwner(cc, rr, 0)) == endedSide && HexGroundUnit(cc, rr) == 0 &&
              Land(cc, rr)) {
            c = cc;
            r = rr;
            break;
          }
      CurUnit = static_cast<int16_t>(leftWaiting_);  // the last side's unit still in hand
      Click(c, r, who + ": the next side clicks the last side's deployment hex", leftWaiting_);
      EXPECT_EQ(UnitData(leftWaiting_, UnitField::EntryTurn), -1) << who;
      EXPECT_FALSE(Standing(leftWaiting_)) << who;
      CurUnit = 0;
      ++endedDeployments_;
    }
    leftCol_ = leftRow_ = -1;
    leftWaiting_ = 0;
    endFunds_ = Look{};
  }

  int checks_ = 0, clicks_ = 0, ended_ = 0, placed_ = 0, boarded_ = 0, railEnded_ = 0,
      railBoarded_ = 0, deployed_ = 0, loads_ = 0;
  int endedPurchases_ = 0, endedDeployments_ = 0;
  int leftCol_ = -1, leftRow_ = -1, leftWaiting_ = 0;
  uint8_t keptTransport_ = NavalTransport;
  int16_t keptRail_ = RailMovementRule;
  Look endFunds_;
};

TEST_P(WholeGamesWaiting, PeopleWhoActBetweenACommandAndItsClickLoseNothingAndMoveNoUnitByIt) {
  const WaitingCase k = GetParam();
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Naval_Transport", std::to_string(k.navalTransport)));
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Rail Movement Rule", std::to_string(k.railMovementRule)));
  // Both sides stay with people.
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::People));
  ASSERT_FALSE(SideIsComputer(1));
  ASSERT_FALSE(SideIsComputer(2));
  ASSERT_EQ(NavalTransport, k.navalTransport);
  ASSERT_EQ(RailMovementRule, k.railMovementRule);
  ScenarioTurns = 3;
  EndTurn();  // the first move of the mouse over the map starts the game
  for (int ends = 0; GameOver == 0 && TurnNumber <= ScenarioTurns && ends < 4 * ScenarioTurns;
       ++ends) {
    const int side = CurSide;
    ASSERT_FALSE(SideIsComputer(side));
    PlaySide(side);
    if (HasFatalFailure()) return;
    Press('E');
    AfterEnd(side);
  }
  EXPECT_GE(TurnNumber, 3);
  EXPECT_GT(ended_, 20);
  EXPECT_GT(placed_, 0);
  EXPECT_GT(boarded_, 0);
  EXPECT_GT(railEnded_, 0);
  if (k.railMovementRule == 1) EXPECT_GT(railBoarded_, 0);
  EXPECT_GE(deployed_, 2);
  EXPECT_EQ(loads_, 1);
  EXPECT_GT(endedPurchases_, 0);
  EXPECT_GT(endedDeployments_, 0);
  std::printf(
      "[ game     ] duel in hot seat, transport rule %d, rail rule %d, acts between commands "
      "and clicks: %d commands ended, %d clicks, %d placements, %d boardings, %d rail commands "
      "ended, %d rail boardings, %d deployments, %d loads, %d checks\n",
      k.navalTransport, k.railMovementRule, ended_, clicks_, placed_, boarded_, railEnded_,
      railBoarded_, deployed_, loads_, checks_);
}

// Each rule of rail movement under each rule of boarding (convoys, and transports that
// stay on the map).
INSTANTIATE_TEST_SUITE_P(RuleOptions, WholeGamesWaiting,
                         ::testing::Values(WaitingCase{0, 0}, WaitingCase{0, 1},
                                           WaitingCase{1, 0}, WaitingCase{1, 1}),
                         [](const auto& info) {
                           return "NavalTransport" + std::to_string(info.param.navalTransport) +
                                  "_RailMovementRule" +
                                  std::to_string(info.param.railMovementRule);
                         });

}  // namespace
}  // namespace game
