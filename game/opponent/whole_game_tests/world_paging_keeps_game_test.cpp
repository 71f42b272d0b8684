// A person's paging keeps the game. In a world game at one screen (hot seat), under
// every supply rule, the person of each side of the first turn pages the world's window
// east and back by the main view's bar (two window loads, back to the window of the
// start) before any act, and again after moving units into the enemy's land; the first
// side's end takes the hexes its units stand on. Every variable of the game stands as
// it did but where the view lies and, after the moves, what a load builds anew from the
// units now: the side's sight, with the zones of control of the enemies seen, and the
// unit in hand, dropped when it lies outside the new window. And the window's hexes
// hold the owners the world tables record for them, the second side's start and the
// first side's captures included.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/commands/map_clicks.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

// Where the view lies, which a paging moves; the count of hexes the sight has walked.
const std::set<std::string> kView = {"ScrollCol", "ScrollRow", "RingHexesWalked"};
// After moves also the side's sight (the units' sight flags are compared apart) with
// the stamp of the last move's sightings and the zones of the enemies seen, which a load
// builds anew from the units now; and the unit in hand with its marks, which a load
// drops when the unit is outside the new window.
const std::set<std::string> kAfterMoves = {"ScrollCol", "ScrollRow", "RingHexesWalked",
                                           "SpotMap",   "SpotStamp", "ZOCMap",
                                           "UnitData",  "CurUnit",   "MoveCostMap"};

class WorldPagingKeepsTheGame : public testing::WholeGameFixture,
                                public ::testing::WithParamInterface<int> {
 protected:
  WorldPagingKeepsTheGame() : WholeGameFixture(20261224u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }

  // The person drags the main view's bar to its east end (the window pages east) and
  // then to its west end (it pages back); false when either did not page.
  bool PageEastAndBack() {
    Form1& f = MainWindow();
    const int col = SectorCol, row = SectorRow;
    session_.DragThumb(f.HScroll1, f.HScroll1.Max());
    if (SectorCol == col) return false;
    session_.DragThumb(f.HScroll1, f.HScroll1.Min());
    return SectorCol == col && SectorRow == row;
  }

  // Each unit of the side on the window's map that may move is picked and moved to the
  // hex of its range nearest an enemy, entering the enemy's land where it can. The number
  // of units moved.
  int MoveTowardTheEnemy() {
    int moved = 0;
    for (int u = 1; u <= UnitCount && MainWindowLoaded(); ++u) {
      if (!OnTheMap(u) || UnitData(u, UnitField::Side) != CurSide ||
          UnitData(u, UnitField::Moved) != 0 || UnitData(u, UnitField::MoveRate) <= 0 ||
          UnitData(u, UnitField::StackLayer) != kLayerSurface)
        continue;
      PickByClick(u);
      if (CurUnit != u) continue;
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      const int nation = UnitData(u, UnitField::Nation);
      const int reach = std::min<int>(UnitData(u, UnitField::MoveRate), 12) + 1;
      // The score of a hex: an enemy's land first, then the nearness of an enemy unit.
      long best = 1L << 40;
      int bestCol = -1, bestRow = -1;
      for (int c = std::max(0, col - reach); c <= std::min<int>(MapMaxCol, col + reach); ++c)
        for (int r = std::max(0, row - reach); r <= std::min<int>(MapMaxRow, row + reach); ++r) {
          if ((c == col && r == row) || std::as_const(MoveCostMap)(c, r) < 1 ||
              HexGroundUnit(c, r) != 0)
            continue;
          int g = 0, a = 0;
          if (DeriveClickAction(c, r, g, a) != kClickMoveSurface) continue;
          int nearest = 1 << 20;
          for (int e = 1; e <= UnitCount; ++e)
            if (OnTheMap(e) && UnitData(e, UnitField::Side) != CurSide)
              nearest = std::min(nearest, HexDistance(c, r, UnitData(e, UnitField::Col),
                                                      UnitData(e, UnitField::Row)));
          const long score = (IsAtWar(nation, HexOwner(c, r, 0)) ? 0L : 1L << 30) + nearest;
          if (score < best) best = score, bestCol = c, bestRow = r;
        }
      if (bestCol < 0) continue;
      ClickHex(bestCol, bestRow);
      if (UnitData(u, UnitField::Col) != col || UnitData(u, UnitField::Row) != row) ++moved;
    }
    return moved;
  }

  // The loaded window's owners are the world's: every hex of the window's sectors that
  // has an owner has the one the world tables record for it.
  static void ExpectTheWorldsOwners(const std::string& when) {
    int differ = 0;
    std::string first;
    for (int c = 1; c <= MapMaxCol; ++c)
      for (int r = 1; r <= MapMaxRow; ++r) {
        const int owner = std::as_const(HexOwner)(c, r, 0);
        const int world = std::as_const(WorldOwner)(WindowToWorldColumn(c), WindowToWorldRow(r));
        if (owner == 0 || owner == world) continue;
        if (differ++ == 0)
          first = "hex " + std::to_string(c) + "," + std::to_string(r) + " of nation " +
                  std::to_string(owner) + ", the world's of nation " + std::to_string(world);
      }
    EXPECT_EQ(differ, 0) << when << ": " << differ << " hexes of window " << SectorCol << ","
                         << SectorRow
                         << " have another owner than the world tables record, the first " << first;
  }

  // The differences of the units' records but the sight flag each unit holds.
  static std::vector<std::string> UnitsDiffer(const platform::basic::Array<int16_t>& before) {
    std::vector<std::string> found;
    const auto& now = std::as_const(UnitData);
    if (now.Dims() != 2 || before.Dims() != 2 || now.UBound(1) != before.UBound(1) ||
        now.UBound(2) != before.UBound(2))
      return {"UnitData: another shape"};
    for (int u = now.LBound(1); u <= now.UBound(1); ++u)
      for (int f = now.LBound(2); f <= now.UBound(2); ++f)
        if (f != FieldNumber(UnitField::Spotted) && before(u, f) != now(u, f) && found.size() < 8)
          found.push_back("UnitData(" + std::to_string(u) + ", " + std::to_string(f) + "): " +
                          std::to_string(before(u, f)) + " -> " + std::to_string(now(u, f)));
    return found;
  }
};

class WorldPagingKeepsTheListsOfTheWindow : public testing::WholeGameFixture {
 protected:
  WorldPagingKeepsTheListsOfTheWindow() : WholeGameFixture(20261224u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }
};

TEST_P(WorldPagingKeepsTheGame, PagingEastAndBackBeforeAnyActAndAfterMoves) {
  const int rule = GetParam();
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(rule)));
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::People));
  ASSERT_EQ(SupplyRule, rule);
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
  int taken = 0;
  for (int side = 1; side <= 2; ++side) {
    ASSERT_TRUE(PersonsPhase());
    ASSERT_EQ(TurnNumber, 1);
    ASSERT_EQ(CurSide, side);
    const std::string where =
        "supply rule " + std::to_string(rule) + ", side " + std::to_string(side) + ", ";
    ExpectTheWorldsOwners(where + "the phase's start");

    // Before any act: nothing but the view may change.
    testing::GameSnapshot before = testing::TakeGameSnapshot();
    ASSERT_TRUE(PageEastAndBack());
    for (const std::string& f :
         testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), kView))
      ADD_FAILURE() << where << "paging east and back before any act changed " << f;
    ExpectTheWorldsOwners(where + "paging before any act");

    // After moves toward the enemy: nothing but the view, the sight and the selection.
    const int moved = MoveTowardTheEnemy();
    ASSERT_GT(moved, 0) << where << "no unit of the person moved";
    before = testing::TakeGameSnapshot();
    const platform::basic::Array<int16_t> units = UnitData;
    ASSERT_TRUE(PageEastAndBack());
    for (const std::string& f :
         testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), kAfterMoves))
      ADD_FAILURE() << where << "paging east and back after " << moved << " moves changed " << f;
    for (const std::string& f : UnitsDiffer(units))
      ADD_FAILURE() << where << "paging east and back after " << moved << " moves changed " << f;
    ExpectTheWorldsOwners(where + "paging after the moves");

    // The side ends: the units in the enemy's land take their hexes.
    const platform::basic::Array<uint8_t> world = WorldOwner;
    Press('E');
    for (int c = 0; c <= WorldMaxCol; ++c)
      for (int r = 0; r <= WorldMaxRow; ++r)
        taken += std::as_const(WorldOwner)(c, r) != world(c, r);
    std::printf("[ game     ] %s%d units moved, paged east and back twice\n", where.c_str(), moved);
  }
  std::printf("[ game     ] supply rule %d: %d world hexes taken in turn 1\n", rule, taken);
  EXPECT_GT(taken, 0) << "the sides took no hex";
}

INSTANTIATE_TEST_SUITE_P(SupplyRules, WorldPagingKeepsTheGame, ::testing::Values(0, 1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "SupplyRule" + std::to_string(info.param);
                         });

// The acting nation's objective lists number the objectives of the window loaded, whoever
// loads it: after the person pages to another window, the lists are those the load of the
// game saved then gives.
TEST_F(WorldPagingKeepsTheListsOfTheWindow, APagingLeavesTheListsALoadGives) {
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
  ASSERT_TRUE(PersonsPhase());
  const int col = SectorCol;
  session_.DragThumb(MainWindow().HScroll1, MainWindow().HScroll1.Max());
  ASSERT_NE(SectorCol, col) << "the bar did not page";
  const std::set<std::string> lists = {"OwnObjList", "OwnObjCount", "TargetObjList",
                                       "TargetObjCount"};
  const testing::GameSnapshot paged = testing::TakeGameSnapshot();
  Press(platform::ui::vbKeyF5);
  const std::filesystem::path saved =
      root_ / "sav" / ("autosav" + std::to_string(CurSide) + ".sav");
  ASSERT_TRUE(std::filesystem::exists(saved));
  std::filesystem::copy_file(saved, root_ / "sav" / "lists.sav",
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(OpenSaveFromTitle("lists.sav"));
  std::set<std::string> others;
  for (const auto& [name, value] : paged.values)
    if (lists.count(name) == 0) others.insert(name);
  for (const std::string& f :
       testing::SnapshotDifferences(paged, testing::TakeGameSnapshot(), others))
    ADD_FAILURE() << "after a paging the load of the game saved gives other lists: " << f;
}

// A hex can change hands otherwise than by a capture: ceded at a peace, freed, surrendered,
// claimed by a rail link or an engineer. Such a hand-over, an objective's hex and a hex of
// plain land of the first side given to a nation of the second, stays through the person's
// paging east and back, and the world tables record it: the objective with its turns held
// begun again, as after a capture.
TEST_F(WorldPagingKeepsTheListsOfTheWindow, AHexHandedOverOtherwiseThanByACaptureKeepsItsOwner) {
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::People));
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
  ASSERT_TRUE(PersonsPhase());
  const auto& owners = std::as_const(HexOwner);
  int objective = 0, to = 0;
  for (int k = 1; k <= ObjectiveCount; ++k) {
    const int owner = Objectives(k, ObjectiveField::OwnerNation);
    if (owner < 1 || SideOfNation(owner) < 1) continue;
    if (objective == 0 && SideOfNation(owner) == 1) objective = k;
    if (to == 0 && SideOfNation(owner) == 2) to = owner;
  }
  ASSERT_GT(objective, 0) << "no objective of the first side in the window";
  ASSERT_GT(to, 0) << "no objective of the second side in the window";
  const int oc = Objectives(objective, ObjectiveField::Col), orow = Objectives(objective, ObjectiveField::Row);
  int lc = -1, lr = -1;
  for (int r = 1; r <= MapMaxRow && lc < 0; ++r)
    for (int c = 1; c <= MapMaxCol && lc < 0; ++c)
      if (owners(c, r, 0) != 0 && SideOfNation(owners(c, r, 0)) == 1 && !(c == oc && r == orow) &&
          HexGroundUnit(c, r) == 0)
        lc = c, lr = r;
  ASSERT_GE(lc, 0) << "no land of the first side in the window";
  const int record = WorldObjectiveAt(WindowToWorldColumn(oc), WindowToWorldRow(orow));
  ASSERT_GT(record, 0) << "the objective has no world record";

  // Handed over as a peace cedes an objective and an engineer claims a hex.
  Objectives(objective, ObjectiveField::OwnerNation) = static_cast<int16_t>(to);
  HexOwner(oc, orow, 0) = static_cast<uint8_t>(to);
  HexOwner(lc, lr, 0) = static_cast<uint8_t>(to);
  const int worldObjCol = WindowToWorldColumn(oc), worldObjRow = WindowToWorldRow(orow);
  const int worldLandCol = WindowToWorldColumn(lc), worldLandRow = WindowToWorldRow(lr);

  const int col = SectorCol, row = SectorRow;
  session_.DragThumb(MainWindow().HScroll1, MainWindow().HScroll1.Max());
  ASSERT_NE(SectorCol, col) << "the bar did not page";
  session_.DragThumb(MainWindow().HScroll1, MainWindow().HScroll1.Min());
  ASSERT_EQ(SectorCol, col);
  ASSERT_EQ(SectorRow, row);

  EXPECT_EQ(owners(oc, orow, 0), to) << "the objective's hex went back to its owner before";
  EXPECT_EQ(owners(lc, lr, 0), to) << "the land's hex went back to its owner before";
  EXPECT_EQ(Objectives(objective, ObjectiveField::OwnerNation), to);
  EXPECT_EQ(std::as_const(WorldOwner)(worldObjCol, worldObjRow), to);
  EXPECT_EQ(std::as_const(WorldOwner)(worldLandCol, worldLandRow), to);
  EXPECT_EQ(std::as_const(WorldObjectives)(kWorldObjOwner, record), to);
  EXPECT_EQ(std::as_const(WorldObjectives)(kWorldObjTurnsHeld, record), 0);
}

}  // namespace
}  // namespace game
