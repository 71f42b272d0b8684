// Boarding in whole games of the sample, by a person's clicks and keys: every side is
// played by a person at the same screen. Each turn the person picks the units Embark is
// lit for by a click on their hexes, presses Embark and clicks: far from the marks (a
// transport of the side out of reach, a sea hex two hexes off), on the marks after
// picking another unit (by a click on its hex, N or Space, which ends the boarding), and
// on a hex the marks hold; a right click ends what still waits. The other units make for
// the coast, the transports and the airfields. After every act the game is looked at
// from outside: no unit lost or moved by a boarding (only the unit picked moves by its
// own click), a unit gone aboard only from where it stood unmoved to a hex beside it
// (the marks' hex for the unit Embark was pressed for), nothing left waiting, no naval
// transport on land, every passenger and its carrier naming each other, the stacks
// whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_menu.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/stack_check.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game {
namespace {

namespace fs = std::filesystem;

bool Alive(int u) {
  return UnitData(u, UnitField::Strength) > 0;
}

bool OnTheMap(int u) {
  return Alive(u) && UnitData(u, UnitField::MapPresence) >= kOnMap &&
         OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
}

bool IsTransport(int u) {
  const int cls = UnitData(u, UnitField::Class);
  return cls == kClassAirTransport || cls == kClassNavalTransport;
}

struct Hex {
  int col = 0, row = 0;
  bool operator<(const Hex& o) const { return col != o.col ? col < o.col : row < o.row; }
};

Hex HexOf(int u) {
  return {UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)};
}

// A unit as it was before an act.
struct Before {
  int strength, col, row, presence, moved, movesUsed;
};

// What the person did and what the checks found.
struct Play {
  int embarks = 0, boarded = 0, boardedOther = 0, probes = 0, otherPicks = 0;
  std::vector<std::string> faults;
  void Fault(const std::string& what) {
    if (faults.size() < 12) faults.push_back("turn " + std::to_string(TurnNumber) + ", " + what);
  }
};

// The whole game's passengers, transports and stacks, whoever made them.
void CheckWholeGame(const std::string& act, Play& play) {
  for (int u = 1; u <= UnitCount; ++u) {
    if (!Alive(u)) continue;
    const std::string unit = "unit " + std::to_string(u);
    const int carrier = UnitData(u, UnitField::CarriedBy);
    if (UnitData(u, UnitField::MapPresence) == kCarried && carrier >= 1 && carrier <= UnitCount &&
        IsTransport(carrier)) {
      if (!Alive(carrier) || UnitData(carrier, UnitField::Passenger) != u)
        play.Fault(act + ": " + unit + " is aboard transport " + std::to_string(carrier) +
                   ", which does not carry it (passenger " +
                   std::to_string(UnitData(carrier, UnitField::Passenger)) + ")");
      else if (HexOf(u).col != HexOf(carrier).col || HexOf(u).row != HexOf(carrier).row)
        play.Fault(act + ": " + unit + " is not at its transport's hex");
    }
    if (IsTransport(u)) {
      const int p = UnitData(u, UnitField::Passenger);
      if (p == u) play.Fault(act + ": transport " + std::to_string(u) + " carries itself");
      if (p >= 1 && p <= UnitCount &&
          (!Alive(p) || UnitData(p, UnitField::CarriedBy) != u ||
           UnitData(p, UnitField::MapPresence) != kCarried))
        play.Fault(act + ": transport " + std::to_string(u) + " names passenger " +
                   std::to_string(p) + ", which is not aboard it");
      if (UnitData(u, UnitField::Class) == kClassNavalTransport && OnTheMap(u)) {
        const int t = HexLayers(HexOf(u).col, HexOf(u).row, 0);
        if (t != kTerrainSea && t != kTerrainPort)
          play.Fault(act + ": naval transport " + std::to_string(u) + " on land at " +
                     std::to_string(HexOf(u).col) + "," + std::to_string(HexOf(u).row));
      }
    }
  }
  const std::string stacks = DescribeStackFaults(FindStackFaults());
  if (!stacks.empty()) play.Fault(act + ": " + stacks);
}

std::vector<Before> Snapshot() {
  std::vector<Before> s(static_cast<size_t>(UnitCount) + 1);
  for (int u = 1; u <= UnitCount; ++u)
    s[static_cast<size_t>(u)] = {
        UnitData(u, UnitField::Strength), UnitData(u, UnitField::Col),
        UnitData(u, UnitField::Row),      UnitData(u, UnitField::MapPresence),
        UnitData(u, UnitField::Moved),    UnitData(u, UnitField::MovesUsed)};
  return s;
}

// Compares the game after an act of the Embark command with the game before it. The
// command was given for `commanded`, whose marks are `marks`; `mover`, when given, is a
// unit picked after the command, which the click that followed may move on the map.
void CheckAct(const std::string& act, const std::vector<Before>& before, int commanded,
              const std::set<Hex>& marks, Play& play, int mover = 0) {
  int boardings = 0;
  for (int u = 1; u < static_cast<int>(before.size()); ++u) {
    const Before& b = before[static_cast<size_t>(u)];
    if (b.strength <= 0) continue;
    const std::string unit = act + ": unit " + std::to_string(u);
    if (!Alive(u)) {
      play.Fault(unit + " was lost");
      continue;
    }
    if (b.presence < kOnMap) continue;
    if (UnitData(u, UnitField::MapPresence) >= kOnMap) {
      if (u != mover && (HexOf(u).col != b.col || HexOf(u).row != b.row))
        play.Fault(unit + " went from " + std::to_string(b.col) + "," + std::to_string(b.row) +
                   " to " + std::to_string(HexOf(u).col) + "," + std::to_string(HexOf(u).row));
      continue;
    }
    // Gone aboard by this act.
    ++boardings;
    const int t = UnitData(u, UnitField::CarriedBy);
    if (t < 1 || t > UnitCount || t == u || !IsTransport(t)) {
      play.Fault(unit + " left the map aboard no transport (" + std::to_string(t) + ")");
      continue;
    }
    const Hex at = HexOf(t);
    if (b.moved != kNotMoved || b.movesUsed != 0)
      play.Fault(unit + ", moved " + std::to_string(b.moved) + " with " +
                 std::to_string(b.movesUsed) + " points used, went aboard");
    if (HexDistance(b.col, b.row, at.col, at.row) > 1)
      play.Fault(unit + " went aboard at " + std::to_string(at.col) + "," + std::to_string(at.row) +
                 ", " + std::to_string(HexDistance(b.col, b.row, at.col, at.row)) + " hexes from " +
                 std::to_string(b.col) + "," + std::to_string(b.row));
    if (u == commanded) {
      ++play.boarded;
      if (!marks.count(at))
        play.Fault(unit + " went aboard at " + std::to_string(at.col) + "," +
                   std::to_string(at.row) + ", a hex its marks do not hold");
    } else {
      ++play.boardedOther;
    }
  }
  // Under the standard rule each boarding makes one transport, and only that; under the
  // stay-on-map rule none is made.
  const int made = UnitCount - (static_cast<int>(before.size()) - 1);
  const int expected = NavalTransport == 0 ? boardings : 0;
  if (made != expected)
    play.Fault(act + ": " + std::to_string(made) + " unit rows made for " +
               std::to_string(boardings) + " boardings");
  for (int u = static_cast<int>(before.size()); u <= UnitCount; ++u)
    if (!Alive(u) || !IsTransport(u) || UnitData(u, UnitField::Passenger) == 0)
      play.Fault(act + ": unit row " + std::to_string(u) +
                 " made, not a transport carrying a unit");
  CheckWholeGame(act, play);
}

// A hex two or more hexes from u that a careless click might take for a boarding: the
// hex of a free, unmoved transport of the side (the farthest), else a sea hex.
bool FarHex(int u, Hex& far) {
  const Hex here = HexOf(u);
  int best = 1;
  for (int t = 1; t <= UnitCount; ++t) {
    if (!OnTheMap(t) || !IsTransport(t) ||
        UnitData(t, UnitField::Side) != UnitData(u, UnitField::Side) ||
        UnitData(t, UnitField::Passenger) != 0 || UnitData(t, UnitField::Moved) != 0)
      continue;
    const int d = HexDistance(here.col, here.row, HexOf(t).col, HexOf(t).row);
    if (d > best) {
      best = d;
      far = HexOf(t);
    }
  }
  if (best > 1) return true;
  for (int d = 2; d <= 4; ++d)
    for (int c = std::max(0, here.col - d); c <= std::min<int>(MapMaxCol, here.col + d); ++c)
      for (int r = std::max(0, here.row - d); r <= std::min<int>(MapMaxRow, here.row + d); ++r)
        if (HexDistance(here.col, here.row, c, r) == d && HexLayers(c, r, 0) == kTerrainSea) {
          far = {c, r};
          return true;
        }
  return false;
}

// Hexes where a unit may be offered a boarding: under the standard rule land beside the
// sea or a port, and ports; under the stay-on-map rule the hexes of the side's free
// transports and those beside them; airfields under both.
std::set<Hex> BoardingSpots(int side) {
  std::set<Hex> spots;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      const int t = HexLayers(c, r, 0);
      if (t == kTerrainAirfield || (NavalTransport == 0 && t == kTerrainPort)) spots.insert({c, r});
      if (NavalTransport != 0 || t == kTerrainSea) continue;
      WalkRing(c, r, 1, [&](int nc, int nr) {
        if (OnMap(nc, nr) && HexLayers(nc, nr, 0) == kTerrainSea) spots.insert({c, r});
      });
    }
  if (NavalTransport != 0)
    for (int t = 1; t <= UnitCount; ++t) {
      if (!OnTheMap(t) || !IsTransport(t) || UnitData(t, UnitField::Side) != side ||
          UnitData(t, UnitField::Passenger) != 0)
        continue;
      spots.insert(HexOf(t));
      WalkRing(HexOf(t).col, HexOf(t).row, 1, [&](int c, int r) {
        if (OnMap(c, r)) spots.insert({c, r});
      });
    }
  return spots;
}

// The hex steps from every hex of the map to the nearest boarding spot.
class SpotDistances {
 public:
  explicit SpotDistances(const std::set<Hex>& spots)
      : rows_(MapMaxRow + 1), steps_(static_cast<size_t>((MapMaxCol + 1) * rows_), 1 << 20) {
    std::vector<Hex> front(spots.begin(), spots.end());
    for (const Hex& h : front) At(h.col, h.row) = 0;
    for (int d = 1; !front.empty(); ++d) {
      std::vector<Hex> next;
      for (const Hex& h : front)
        WalkRing(h.col, h.row, 1, [&](int c, int r) {
          if (!OnMap(c, r) || At(c, r) <= d) return;
          At(c, r) = d;
          next.push_back({c, r});
        });
      front.swap(next);
    }
  }
  int To(int col, int row) { return At(col, row); }

 private:
  int& At(int col, int row) { return steps_[static_cast<size_t>(col * rows_ + row)]; }
  int rows_;
  std::vector<int> steps_;
};

// Whether Embark may be lit for the unit where it stands, as the person sees the map: on
// an airfield, or beside the sea or a port (standard rule) or a transport of its side
// (stay-on-map rule). Only then is the unit picked to look at the button.
bool NearABoarding(int u) {
  const Hex here = HexOf(u);
  if (HexLayers(here.col, here.row, 0) == kTerrainAirfield) return true;
  bool near = false;
  const auto look = [&](int c, int r) {
    if (!OnMap(c, r)) return;
    if (NavalTransport == 0) {
      near = near || HexLayers(c, r, 0) == kTerrainSea || HexLayers(c, r, 0) == kTerrainPort;
    } else {
      WalkStack(HexGroundUnit(c, r), [&](int t) {
        near = near ||
               (IsTransport(t) && UnitData(t, UnitField::Side) == UnitData(u, UnitField::Side));
      });
    }
  };
  look(here.col, here.row);
  WalkRing(here.col, here.row, 1, look);
  return near;
}

struct BoardingCase {
  const char* scenario;
  int navalTransport;
  int turns;
};

class BoardingGame : public testing::WholeGameFixture,
                     public ::testing::WithParamInterface<BoardingCase> {
 protected:
  BoardingGame() : WholeGameFixture(20260412u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    // The embarkation choice: air and naval by turns.
    session_.OnModal<Form20>(
        [this](Form20& f) { session_.Click(++choices_ % 2 ? f.Label1 : f.Label2); });
    // The question to give up an organic transport for an air transport: yes and no by
    // turns.
    session_.OnModal<Form13>([this](Form13& f) {
      auto& answer = ++questions_ % 2 ? f.Label3 : f.Label2;
      session_.MouseDown(answer, platform::ui::vbLeftButton, 0, 1, 1);
      session_.MouseUp(answer, platform::ui::vbLeftButton, 0, 1, 1);
    });
  }
  void TearDown() override {
    NavalTransport = keptTransport_;
    WholeGameFixture::TearDown();
  }

  // ---- The person's acts.
  // Presses Embark for u (picked by a click first) and gives the hexes marked for the
  // click; true when the command waits for it. Embark that boards at once (an air
  // transport made on the unit's airfield) has the unit's own hex for its mark.
  bool PressEmbark(int u, std::set<Hex>& marks) {
    marks = {HexOf(u)};
    PickByClick(u);
    if (CurUnit != u) return false;
    ButtonStatus();
    if (ButtonEnabled[3] != -1) return false;
    Button(3);
    if (EmbarkPending != -1) return false;
    marks.clear();
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (std::as_const(MoveCostMap)(c, r) == 1) marks.insert({c, r});
    return true;
  }

  // Ends a command still waiting after a click, as a person does: a right click on the
  // map, which must leave nothing waiting.
  void CancelWaiting(const std::string& act, Play& play) {
    if (EmbarkPending == 0) return;
    ClickRight();
    if (EmbarkPending != 0) play.Fault(act + ": a right click left the boarding waiting");
  }

  // Drops the unit in hand, as a right click on the map does.
  void DropUnit() {
    if (CurUnit != 0) ClickRight();
  }

  // Picks another unit of the side while Embark waits for u, by one of a person's acts
  // by turns: a click on v's hex (after the right click that drops u), N or Space; the
  // act, named.
  std::string PickAnother(int v, int way) {
    switch (way % 3) {
      case 0:
        PickByClick(v);
        return "a click on unit " + std::to_string(v) + "'s hex";
      case 1: Press('N'); return "N";
      default: Press(platform::ui::vbKeySpace); return "Space";
    }
  }

  // The side's land units that stand away from every boarding spot (five at most) move by
  // a click to the hex of their range nearest one.
  void MarchTowardBoarding(int side, const std::vector<int>& own) {
    SpotDistances spots(BoardingSpots(side));
    int marched = 0;
    for (const int u : own) {
      if (marched >= 5) break;
      if (!OnTheMap(u) || UnitData(u, UnitField::Moved) != 0 || IsTransport(u) ||
          UnitData(u, UnitField::StackLayer) != kLayerSurface ||
          UnitData(u, UnitField::MoveMode) == kMoveModeNaval || UnitData(u, UnitField::MoveRate) < 1)
        continue;
      const int here = spots.To(HexOf(u).col, HexOf(u).row);
      if (here == 0) continue;
      PickByClick(u);
      if (CurUnit != u) continue;
      const int reach = std::min<int>(UnitData(u, UnitField::MoveRate), 10);
      int best = here;
      Hex to{-1, -1};
      for (int c = std::max(0, HexOf(u).col - reach);
           c <= std::min<int>(MapMaxCol, HexOf(u).col + reach); ++c)
        for (int r = std::max(0, HexOf(u).row - reach);
             r <= std::min<int>(MapMaxRow, HexOf(u).row + reach); ++r) {
          if (std::as_const(MoveCostMap)(c, r) < 1) continue;
          int g = 0, a = 0;
          if (DeriveClickAction(c, r, g, a) != kClickMoveSurface) continue;
          const int d = spots.To(c, r);
          if (d < best) best = d, to = {c, r};
        }
      if (to.col < 0) continue;
      ClickHex(to.col, to.row);
      ++marched;
    }
    DropUnit();
  }

  // The person's turn: for each unit of the side Embark is lit for (twelve at most), a
  // click far from the marks, a click on the marks after another unit was picked, and a
  // click on the marks.
  void PlayBoardingTurn(int side, Play& play) {
    std::vector<int> own;
    for (int u = 1; u <= UnitCount; ++u)
      if (OnTheMap(u) && UnitData(u, UnitField::Side) == side) own.push_back(u);
    int commands = 0;
    for (size_t i = 0; i < own.size() && commands < 12; ++i) {
      const int u = own[i];
      if (!OnTheMap(u) || UnitData(u, UnitField::Moved) != 0 || !NearABoarding(u)) continue;
      std::set<Hex> marks;
      auto before = Snapshot();
      if (!PressEmbark(u, marks)) {
        CheckAct("Embark for unit " + std::to_string(u), before, u, marks, play);
        CancelWaiting("Embark for unit " + std::to_string(u), play);
        continue;
      }
      ++commands;
      ++play.embarks;
      const std::string unit = "unit " + std::to_string(u);
      // A click far from the marks.
      if (Hex far; FarHex(u, far)) {
        ++play.probes;
        ClickHex(far.col, far.row);
        CheckAct("a click at " + std::to_string(far.col) + "," + std::to_string(far.row) +
                     " far from the marks of " + unit,
                 before, u, marks, play);
        CancelWaiting("a far click for " + unit, play);
      }
      // Another unit of the side picked by a person's act (a click on its hex, N or Space,
      // by turns): the pick ends the boarding, and a click that follows on the marks built
      // for it acts for the unit picked (moving it, or nothing) and boards nobody.
      if (OnTheMap(u) && UnitData(u, UnitField::Moved) == 0) {
        before = Snapshot();
        if (PressEmbark(u, marks) && !marks.empty()) {
          const std::string how = PickAnother(own[(i + 1 + static_cast<size_t>(commands)) % own.size()],
                                              play.embarks);
          const int v = CurUnit;
          const std::string act = how + " after Embark for " + unit;
          if (EmbarkPending != 0) play.Fault(act + " left the boarding waiting");
          if (v != u && IsUnit(v) && OnTheMap(v) && OnTheMap(u)) {
            const Hex target = *std::next(marks.begin(), static_cast<long>(i % marks.size()));
            ++play.otherPicks;
            ClickHex(target.col, target.row);
            CheckAct(act + " picked unit " + std::to_string(v) + ", then a click at " +
                         std::to_string(target.col) + "," + std::to_string(target.row) +
                         " on the boarding's marks",
                     before, 0, {}, play, v);
            if (!OnTheMap(u)) play.Fault(act + ": " + unit + " went aboard after all");
          }
        }
        CancelWaiting("another unit picked after Embark for " + unit, play);
      }
      // A click on the marks.
      if (OnTheMap(u) && UnitData(u, UnitField::Moved) == 0) {
        before = Snapshot();
        if (PressEmbark(u, marks) && !marks.empty()) {
          const Hex target = *std::next(marks.begin(), static_cast<long>(i % marks.size()));
          ClickHex(target.col, target.row);
          CheckAct("a click at " + std::to_string(target.col) + "," + std::to_string(target.row) +
                       " on the marks of " + unit,
                   before, u, marks, play);
        }
        CancelWaiting("a click on the marks of " + unit, play);
      }
    }
    DropUnit();
    // The others make for the coast, the transports and the airfields.
    MarchTowardBoarding(side, own);
  }

  int choices_ = 0, questions_ = 0;
  uint8_t keptTransport_ = NavalTransport;
};

TEST_P(BoardingGame, APersonsEmbarkClicksBoardOnlyWhatTheMarksHold) {
  const BoardingCase k = GetParam();
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Naval_Transport", std::to_string(k.navalTransport)));
  // Every side goes to a person (hot seat).
  ASSERT_TRUE(OpenFromTitle(std::string(k.scenario) + ".scn", Players::People));
  for (int side = 1; side <= SideCount; ++side) ASSERT_FALSE(SideIsComputer(side));
  ASSERT_EQ(NavalTransport, k.navalTransport);
  ScenarioTurns = static_cast<int16_t>(k.turns);
  Play play;
  for (int ends = 0; GameOver == 0 && ends < (SideCount + 1) * (k.turns + 1); ++ends) {
    CheckWholeGame("at side " + std::to_string(CurSide) + "'s start", play);
    PlayBoardingTurn(CurSide, play);
    EndTurn();
  }
  EXPECT_EQ(GameOver, -1);
  EXPECT_GT(play.embarks, 0);
  EXPECT_GT(play.boarded, 0);
  EXPECT_GT(play.probes, 0);
  EXPECT_GT(play.otherPicks, 0);
  EXPECT_TRUE(play.faults.empty()) << [&] {
    std::string text;
    for (const auto& f : play.faults) text += f + "\n";
    return text;
  }();
  for (const std::string& m : MessageBoxHistory())
    EXPECT_EQ(m.find("rror"), std::string::npos) << m;
  std::printf(
      "[ game     ] %s, transport rule %d: %d Embark commands, %d units aboard by their marks, "
      "%d other units aboard, %d far clicks, %d clicks after another pick in %d turns\n",
      k.scenario, k.navalTransport, play.embarks, play.boarded, play.boardedOther, play.probes,
      play.otherPicks, TurnNumber - 1);
}

INSTANTIATE_TEST_SUITE_P(Sample, BoardingGame,
                         ::testing::Values(BoardingCase{"duel", 0, 5}, BoardingCase{"duel", 1, 5},
                                           BoardingCase{"northern", 1, 4}),
                         [](const auto& info) {
                           return std::string(info.param.scenario) + "_NavalTransport" +
                                  std::to_string(info.param.navalTransport);
                         });

}  // namespace
}  // namespace game
