// What a person watching the computer play sees on the map: every unit of every side
// while nobody plays, at a side's start, in the middle of a side's turn and after a
// window of a world is loaded; once the person takes a side over, that side's view, in
// which the computer's units show only where the side sees them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/computer_turn.h"
#include "game/world/error_log.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/view/map_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/world_sectors.h"

namespace game {
namespace {

// Germany plays side 1, Britain side 2.
constexpr int kGermanSide = 1, kBritishSide = 2;

class WatchedGameView : public testing::SampleView {
 protected:
  // The scenario with the main window shown to a person (as on a display) and every
  // side and nation played by the computer.
  void OpenWatched(const std::string& scenario) {
    Open(scenario);
    session.Backend().showsWindowsToAPerson = true;
    ASSERT_TRUE(PersonWatches());
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
    for (int n = 1; n <= NationCount; ++n)
      NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
    GameOver = 0;
    EmailGame = 0;
    AutoSave = 0;
  }
};

// The units that head a surface hex in the part of the map the picture shows, with what
// the picture shows of their counter.
struct Shown {
  int unit;
  testing::CounterOnMap counter;
};
std::vector<Shown> UnitsInThePicture() {
  std::vector<Shown> units;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!testing::HeadsAGroundHex(u)) continue;
    const testing::CounterOnMap counter = testing::ShownOnMap(u);
    if (counter != testing::CounterOnMap::OutOfPicture) units.push_back({u, counter});
  }
  return units;
}

// True when no unit of the side has the hex in sight, nor does the side own it: the
// hex lies outside every view the side has.
bool OutOfTheSidesSight(int side, int col, int row) {
  if (SideOfNation(HexOwner(col, row, 0)) == side && HexOwner(col, row, 0) != 0) return false;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != side || UnitData(u, UnitField::Strength) <= 0 ||
        UnitData(u, UnitField::MapPresence) != kOnMap)
      continue;
    if (HexDistance(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), col, row) <=
        UnitData(u, UnitField::SpottingRange))
      return false;
  }
  return true;
}

TEST_F(WatchedGameView, EveryUnitWhileNobodyPlaysThenTheViewOfTheSideAPersonTakes) {
  OpenWatched("duel.scn");
  // Germany has played its second turn. A British unit behind its lines arrives at the
  // start of Britain's turn, where the map shows its hex; at the new turn the person
  // takes Britain over, and Germany plays its third turn in front of them.
  int late = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == kBritishSide && testing::HeadsAGroundHex(u) &&
        (late == 0 || UnitData(u, UnitField::Col) > UnitData(late, UnitField::Col)))
      late = u;
  ASSERT_GT(late, 0);
  RemoveUnitFromHex(late);
  UnitData(late, UnitField::MapPresence) = kOffMapAboard;
  UnitData(late, UnitField::EntryTurn) = 2;
  TurnNumber = 2;
  CurSide = kGermanSide;
  for (int n = NationCount; n >= 1; --n)
    if (NationSide(n) == kGermanSide) CurNation = static_cast<int16_t>(n);
  UpdateSpotting(1);
  // Britain's sight when the person takes it over; Germany's units revealed later by
  // their own fire are left out, since a fight shows both its units to people.
  basic::Array<uint8_t> outOfSight;
  session.OnModal<Form2>([&](Form2& f) {
    outOfSight.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        outOfSight(c, r) = OutOfTheSidesSight(kBritishSide, c, r) ? 1 : 0;
    session.Select(f.List1, kBritishSide - 1);
    session.Click(f.Label2(0));  // Human
    session.Click(f.Label4);     // Done
  });

  // Every picture of the map: while nobody plays, every unit in it is drawn at
  // Britain's start (the map was just drawn whole to show the arrival), and in the
  // middle of a side's turn every unit of the other sides (a unit that moves shows
  // where it stood until the map is drawn again). Once Britain is the person's, no
  // German unit out of Britain's sight is drawn while Germany plays.
  struct Look {
    int pictures = 0, hidden = 0;
  } start, midTurn, takenOver;
  bool britainMoved = false;
  session.Backend().OnRefresh([&](const platform::headless::RefreshRecord& r) {
    if (r.control != &MainWindow().Picture1) return;
    const bool person = PersonPlaysASide();
    britainMoved = britainMoved || (CurSide == kBritishSide && AITurnRunning == -1);
    Look* look = nullptr;
    if (person) {
      if (CurSide == kGermanSide) look = &takenOver;
    } else if (AITurnRunning == -1) {
      look = &midTurn;
    } else if (CurSide == kBritishSide && !britainMoved) {
      look = &start;
    }
    if (!look) return;
    ++look->pictures;
    for (const Shown& s : UnitsInThePicture()) {
      const int u = s.unit, col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      if (look == &takenOver) {
        if (UnitData(u, UnitField::Side) != kGermanSide || UnitData(u, UnitField::Fired) != 0 ||
            outOfSight(col, row) == 0)
          continue;
        ++look->hidden;
        EXPECT_EQ(s.counter, testing::CounterOnMap::NotDrawn)
            << "unit " << u << " at " << col << "," << row << " " << testing::Describe(s.counter)
            << " out of Britain's sight, picture " << look->pictures;
      } else if (look == &start || UnitData(u, UnitField::Side) != CurSide) {
        EXPECT_EQ(s.counter, testing::CounterOnMap::Drawn)
            << "side " << CurSide << (look == &start ? " at its start" : " mid-turn")
            << ", picture " << look->pictures << ": unit " << u << " of side "
            << UnitData(u, UnitField::Side) << " at " << col << "," << row << " "
            << testing::Describe(s.counter);
      }
    }
  });
  EndTurn();
  ASSERT_EQ(TurnNumber, 3);
  ASSERT_EQ(CurSide, kBritishSide);
  ASSERT_FALSE(SideIsComputer(kBritishSide));
  // Pictures were seen at Britain's start, in the middle of both sides' turns, and
  // after the takeover; some of Germany's units stood out of Britain's sight in them.
  EXPECT_GT(start.pictures, 0);
  EXPECT_GT(midTurn.pictures, 0);
  EXPECT_GT(takenOver.pictures, 0);
  EXPECT_GT(takenOver.hidden, 0);
}

TEST_F(WatchedGameView, AWindowOfTheWorldLoadedWhileNobodyPlaysShowsEveryUnit) {
  OpenWatched("world.scn");
  ASSERT_EQ(ScenarioType, 2);
  TurnNumber = 2;
  CurSide = 1;
  for (int n = NationCount; n >= 1; --n)
    if (NationSide(n) == 1) CurNation = static_cast<int16_t>(n);
  // The window one sector on: its load rebuilds the spotting of the side to move.
  SectorCol = static_cast<int16_t>(SectorCol + 1);
  LoadMapSector();
  int unseen = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) unseen += SpotMap(0, c, r) != 1;
  EXPECT_EQ(unseen, 0)
      << "hexes out of the watcher's view, on which the computer's moves are not shown";
  // The view on the window's first unit: a window is wider than the view.
  for (int u = 1; u <= UnitCount; ++u)
    if (testing::HeadsAGroundHex(u)) {
      Center_Hex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
      break;
    }
  RedrawBuffers();
  const std::vector<Shown> units = UnitsInThePicture();
  ASSERT_FALSE(units.empty());
  for (const Shown& s : units)
    EXPECT_EQ(s.counter, testing::CounterOnMap::Drawn)
        << "unit " << s.unit << " of side " << UnitData(s.unit, UnitField::Side) << " "
        << testing::Describe(s.counter);
  // A person playing side 2 sees only what that side sees after the next load.
  SideIsAI(2) = 0;
  LoadMapSector();
  unseen = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) unseen += SpotMap(0, c, r) != 1;
  EXPECT_GT(unseen, 0);
}

}  // namespace
}  // namespace game
