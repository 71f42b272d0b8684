// Walks whose radius comes from a unit's value (its fuel, its move rate, an enemy gun's
// weapon range) stop at the map: a value far beyond the map's reach walks the rings of
// the reach and no more, and leaves the map the reach itself leaves.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "game/world/ai_move_cost_map.h"
#include "game/world/hex_geometry.h"
#include "game/world/move_range.h"
#include "movement_fixture.h"

namespace game {
namespace {

using namespace testing;

// A 7 x 5 map (reach 10) of clear ground.
void SmallMap() { MakeDrawnMap({".......", ".......", ".......", ".......", "......."}); }

TEST(RingWalkBounds, AUnitsValueBeyondTheMapWalksTheRingsOfTheMapsReachOnly) {
  struct Case {
    const char* walk;
    // Builds the situation with the value; returns the walk to run.
    std::function<std::function<void()>(int value)> make;
  } const cases[] = {
      {"an aircraft's move range under the optional air rules, by its fuel",
       [](int value) -> std::function<void()> {
         SmallMap();
         NavalAirRules = 1;
         const int u = AddMover(1, 3, 2, kAir, 8);
         UnitData(u, UnitField::StackLayer) = kLayerAir;
         UnitData(u, UnitField::Fuel) = static_cast<int16_t>(value);
         CurUnit = static_cast<int16_t>(u);
         return [] { BuildMoveRange(0); };
       }},
      {"the zone map, by the move rate",
       [](int value) -> std::function<void()> {
         SmallMap();
         NavalAirRules = 0;
         CurUnit = static_cast<int16_t>(AddMover(1, 3, 2, kLeg, value));
         return [] { ZoneMap(); };
       }},
      {"the computer's cost map, by an enemy gun's weapon range",
       [](int value) -> std::function<void()> {
         SmallMap();
         NavalAirRules = 0;
         CurUnit = static_cast<int16_t>(AddMover(1, 0, 0, kLeg, 3));
         UnitData(AddUnit(3, kClassArtillery, 6, 4, 5), UnitField::WeaponRange) =
             static_cast<int16_t>(value);
         return [] {
           int16_t result = 0;
           AIMoveCostMap(6, 0, result);
         };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.walk);
    SmallMap();
    const int reach = MapReach();
    ASSERT_EQ(reach, 10);
    auto walk = [&](int value) {
      const std::function<void()> run = c.make(value);
      const uint64_t before = RingHexesWalked;
      run();
      return std::make_pair(RingHexesWalked - before, MoveCostMap);
    };
    const auto [walked, map] = walk(reach);
    // The rings to the reach pass 6 x (1 + ... + 10) hexes; a walk may pass them a few times.
    EXPECT_GT(walked, 0u);
    for (const int value : {reach + 1, 3000, 30000}) {
      SCOPED_TRACE(value);
      const auto [beyond, beyondMap] = walk(value);
      EXPECT_EQ(beyond, walked);
      EXPECT_TRUE(beyondMap == map) << MapText(beyondMap) << "\nagainst\n" << MapText(map);
    }
  }
  NavalAirRules = 0;
}

// The bound of a walk: the rings around a hex that can pass a hex of the map, from any
// hex, on the map or off it.
TEST(RingWalkBounds, TheRingsReachingTheMapEndAtItsFarthestHex) {
  SmallMap();
  EXPECT_EQ(RingsReachingMap(3, 2, 30000), MapReach());
  EXPECT_EQ(RingsReachingMap(3, 2, 4), 4);
  EXPECT_EQ(RingsReachingMap(3, 2, -1), -1);
  // Every hex of the map lies within the rings counted from any hex, and beyond them
  // the rings pass none.
  for (const auto& [col, row] : {std::pair{0, 0}, std::pair{6, 4}, std::pair{3, 2},
                                  std::pair{-5, 2}, std::pair{40, -30}}) {
    SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
    const int rings = RingsReachingMap(col, row, 32767);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) EXPECT_LE(HexDistance(col, row, c, r), rings);
    int onMap = 0;
    for (int k = rings + 1; k <= rings + 3; ++k)
      WalkRing(col, row, k, [&](int c, int r) { onMap += OnMap(c, r) ? 1 : 0; });
    EXPECT_EQ(onMap, 0);
  }
}

}  // namespace
}  // namespace game
