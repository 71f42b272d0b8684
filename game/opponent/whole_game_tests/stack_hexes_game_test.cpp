// The hexes with a stack, which the whole-map checks walk, are kept from call to call and
// follow the changes of the two stack tables. Through whole games against the computer,
// the person pressing T on each unit of the side and then End, after every press and
// every End they are the tables' own, read here from the tables themselves.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/game_end.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/stack_check.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

class StackHexesGame : public testing::WholeGameFixture {
 protected:
  StackHexesGame() : WholeGameFixture(20261218u) {}

  // Plays `turns` turns of the scenario, the first side a person's who presses T on each
  // unit of the side in play and not yet moved, then End; the hexes are compared after
  // each press and each End. Gives the number of presses.
  int PlayAndCompare(const std::string& scenario, int turns) {
    EXPECT_TRUE(OpenFromTitle(scenario, Players::FirstSideAPerson));
    if (!MainWindowLoaded()) return 0;
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
    const int person = CurSide;
    int presses = 0;
    for (int turn = 0; turn < turns && GameOver == 0; ++turn) {
      std::vector<int> own;
      for (int u = 1; u <= UnitCount; ++u)
        if (UnitData(u, UnitField::Side) == person && UnitInPlay(u)) own.push_back(u);
      for (const int u : own) {
        if (!UnitInPlay(u) || UnitData(u, UnitField::Moved) != 0) continue;
        CurUnit = static_cast<int16_t>(u);
        Press('T');
        ++presses;
        EXPECT_EQ(HexesWithStacks(), HeadsOnTheMap())
            << scenario << ", turn " << TurnNumber << ", T on unit " << u;
      }
      Press('E');
      EXPECT_EQ(HexesWithStacks(), HeadsOnTheMap())
          << scenario << ", the End of turn " << TurnNumber;
    }
    return presses;
  }

  // Every hex of the map whose ground or air stack has a head, column by column.
  static std::vector<std::pair<int, int>> HeadsOnTheMap() {
    std::vector<std::pair<int, int>> hexes;
    const basic::Array<int16_t>& ground = HexGroundUnit;
    const basic::Array<int16_t>& air = HexAirUnit;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if ((ground.InBounds(c, r) && ground(c, r) != 0) || (air.InBounds(c, r) && air(c, r) != 0))
          hexes.emplace_back(c, r);
    return hexes;
  }
};

TEST_F(StackHexesGame, AfterEveryPressAndEveryEndOfANorthernFrontGameTheKeptHexesAreTheTablesOwn) {
  const int presses = PlayAndCompare("northern.scn", 4);
  EXPECT_GT(presses, 0);
  std::printf("[ game     ] northern front against the computer: T pressed %d times\n", presses);
}

TEST_F(StackHexesGame, AfterEveryPressAndEveryEndOfAWorldGameTheKeptHexesAreTheTablesOwn) {
  const int presses = PlayAndCompare("world.scn", 3);
  EXPECT_GT(presses, 0);
  std::printf("[ game     ] world against the computer: T pressed %d times\n", presses);
}

}  // namespace
}  // namespace game
