// Spotting writes the spotting map through raw views of the map tables and walks the
// rings with the step inlined. The straightforward version (checked accessors, the ring
// walk of the geometry) is kept here as the reference: on random maps, units, sides and
// options both must leave the same map, the same unit marks, the same counters and the
// same die rolls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/spotting.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "world_fixture.h"

namespace game {
namespace {

using namespace testing;
namespace basic = platform::basic;

namespace reference {

// A counter of its own hides the game's SpottedCount inside this namespace, so a reference run
// leaves the real counter alone and the two can be compared.
int16_t SpottedCount = 0;

// All three conditions must hold: strength above zero, entry turn reached, and presence on the
// map. A unit with EntryTurn 3 is still out of play on turn 2.
bool InPlayOnMap(int u) {
  return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= TurnNumber &&
         UnitData(u, UnitField::MapPresence) >= kOnMap;
}

// The first unit's nation decides for the whole chain: if it is allied to CurNation, or first is 0
// for an empty hex, no mark below it changes.
void SpotStack(int first, int col, int row, int16_t value, bool roll_for_submarines) {
  if (first <= 0 || IsAllied(UnitData(first, UnitField::Nation), CurNation)) return;
  const bool sea = HexLayers(col, row, 0) == kTerrainSea;
  WalkStack(first, [&](int u) {
    // The die stands last in the condition, so it is thrown only for a submarine in a sea hex when
    // rolling is asked for. Moving it forward would consume extra rolls and shift every later
    // result.
    if (roll_for_submarines && sea && UnitData(u, UnitField::Class) == kClassSubmarine && basic::Roll(6) <= 3) {
      UnitData(u, UnitField::Spotted) = kSubmarineUndetected;
    } else {
      UnitData(u, UnitField::Spotted) = value;
    }
  });
}

// Works outward ring by ring. SpottedCount restarts at 0 for each spotter, even one off the map,
// and turns -1 once a ring hex is marked.
void SpotFromUnit(int layer, int unit) {
  SpottedCount = 0;
  const int c0 = UnitData(unit, UnitField::Col), r0 = UnitData(unit, UnitField::Row);
  if (!OnMap(c0, r0)) return;
  const int range = UnitData(unit, UnitField::SpottingRange);
  SpotMap(layer, c0, r0) = 1;
  SpotStack(HexAirUnit(c0, r0), c0, r0, 1, false);
  SpotStack(HexGroundUnit(c0, r0), c0, r0, 1, true);
  for (int d = 1; d <= range; ++d) {
    WalkRing(c0, r0, d, [&](int c, int r) {
      // Only a fully seen cell (1) is skipped. A cell holding 2 is visited again, so a nearer or
      // shorter-ranged spotter can raise it to 1.
      if (!OnMap(c, r) || SpotMap(layer, c, r) == 1) return;
      SpottedCount = -1;
      uint8_t cell = 1;
      // With range 8, rings 1 and 2 give 1 and rings 3 to 8 give 2. With range 6 every ring gives
      // 1.
      if (range >= 7 && d >= 3) cell = 2;
      SpotMap(layer, c, r) = cell;
      // A nonzero SpotStamp replaces the cell value in the units' marks only; the map cell still
      // gets 1 or 2. The spotter's own hex uses 1 regardless.
      const int16_t value = SpotStamp != 0 ? SpotStamp : cell;
      SpotStack(HexAirUnit(c, r), c, r, value, false);
      // Submarines get their roll only from the second ring outward; an adjacent one is seen
      // without a die.
      SpotStack(HexGroundUnit(c, r), c, r, value, d >= 2);
    });
  }
}

// Clears the layer, lets the units spot in table order, then adds what a computer or a human side
// is shown besides. The unit order matters because submarine rolls are drawn along the way.
void UpdateSpotting(int layer) {
  SpotStamp = 0;
  const uint8_t reset = ShowUnspotted != 0 ? 1 : 0;
  if (ScenarioType == 2) {
    SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        SpotMap(0, c, r) = reset;
        SpotMap(layer, c, r) = reset;
      }
  } else {
    // The far corner being in bounds is enough to keep the array, so a larger one stays and its
    // cells beyond the map hold their old values.
    if (!SpotMap.InBounds(layer, MapMaxCol, MapMaxRow))
      SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(layer, c, r) = reset;
  }
  // Writes layer 1 whatever layer is being updated, so with layer 0 these marks do not show in the
  // updated layer.
  auto mark_unit_hex = [](int u) {
    const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
    UnitData(u, UnitField::Spotted) = kSpotted;
    if (OnMap(c, r)) SpotMap(1, c, r) = 1;
  };
  if (ShowUnspotted == 1) {
    for (int u = 1; u <= UnitCount; ++u) mark_unit_hex(u);
    return;
  }
  // On the opening turn of side 1 every unit is marked first, and the normal pass still follows.
  // With layer 1 those hexes already hold 1, so the rings skip them.
  if (ScenarioType == 0 && TurnNumber == 1 && CurSide == 1) {
    for (int u = 1; u <= UnitCount; ++u) mark_unit_hex(u);
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (InPlayOnMap(u) && IsAllied(UnitData(u, UnitField::Nation), CurNation)) SpotFromUnit(layer, u);
  }
  const bool computer = SideIsComputer(CurSide);
  // A computer side gets full sight of the hex of each enemy already marked kSpotted, then returns
  // before the territory step below.
  if (computer) {
    for (int u = 1; u <= UnitCount; ++u) {
      const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
      if (UnitData(u, UnitField::MapPresence) >= kOnMap && IsAtWar(UnitData(u, UnitField::Nation), CurNation) &&
          UnitData(u, UnitField::Spotted) == kSpotted && OnMap(c, r))
        SpotMap(layer, c, r) = 1;
    }
    if (ScenarioType == 2) {
      // The human sides' units spot into layer 0, but SpotStack still compares with CurNation, so
      // the unit marks follow the current nation's alliances.
      for (int u = 1; u <= UnitCount; ++u) {
        if (InPlayOnMap(u) && !SideIsComputer(UnitData(u, UnitField::Side))) SpotFromUnit(0, u);
      }
    }
    return;
  }
  // For a human side, own territory that no unit sees is raised from 0 to 2; cells already at 1 or
  // 2 stay as they are.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (SpotMap(layer, c, r) == 0 && SideOfNation(HexOwner(c, r, 0)) == CurSide && HexOwner(c, r, 0) != 0)
        SpotMap(layer, c, r) = 2;
}

}  // namespace reference

// Nations 1 and 2 on side 1, 3 on side 2, 4 on side 3; units of every nation on both
// layers, some off the map, out of play or not yet entered, submarines at sea.
void RandomWorld(int seed) {
  // Everything below is drawn from this seed, so the same seed rebuilds the same world for both
  // versions. Adding or reordering a roll changes every world after it.
  basic::Randomize(seed);
  const int maxCol = 3 + basic::Roll(30), maxRow = 3 + basic::Roll(25);
  MakeMap(maxCol, maxRow);
  MakeNations({1, 1, 2, 3});
  for (int c = 0; c <= maxCol; ++c)
    for (int r = 0; r <= maxRow; ++r) {
      HexLayers(c, r, 0) = static_cast<uint8_t>(basic::Roll(3) == 1 ? kTerrainSea : basic::Roll(14));
      HexOwner(c, r, 0) = static_cast<uint8_t>(basic::Roll(6) - 1);
    }
  RedimUnitTables(0);
  const int units = basic::Roll(60);
  for (int k = 0; k < units; ++k) {
    // Columns run from -1 to maxCol + 1, and rows likewise, so some units land one step off the
    // map.
    const int col = basic::Roll(maxCol + 3) - 2, row = basic::Roll(maxRow + 3) - 2;
    const int u = AppendUnitRow();
    UnitData(u, UnitField::Nation) = static_cast<int16_t>(basic::Roll(4));
    UnitData(u, UnitField::Side) = static_cast<int16_t>(NationSide(UnitData(u, UnitField::Nation)));
    UnitData(u, UnitField::Strength) = static_cast<int16_t>(basic::Roll(8) == 1 ? 0 : basic::Roll(10));
    UnitData(u, UnitField::Class) = static_cast<int16_t>(basic::Roll(3) == 1 ? kClassSubmarine : basic::Roll(10));
    UnitData(u, UnitField::StackLayer) = static_cast<int16_t>(basic::Roll(4) == 1 ? kLayerAir : kLayerSurface);
    // Ranges 0 to 9 fall on both sides of the limit of 7 where far sight begins.
    UnitData(u, UnitField::SpottingRange) = static_cast<int16_t>(basic::Roll(10) - 1);
    UnitData(u, UnitField::EntryTurn) = static_cast<int16_t>(basic::Roll(3));
    UnitData(u, UnitField::MapPresence) = static_cast<int16_t>(basic::Roll(6) == 1 ? kOnMap - 1 : kOnMap);
    UnitData(u, UnitField::Spotted) = static_cast<int16_t>(basic::Roll(4) - 2);
    if (OnMap(col, row)) {
      PutUnitInHex(col, row, u);
    } else {
      // An off-map unit only gets its coordinates, since there is no hex whose stack could hold
      // it.
      UnitData(u, UnitField::Col) = static_cast<int16_t>(col);
      UnitData(u, UnitField::Row) = static_cast<int16_t>(row);
    }
  }
  ScenarioType = static_cast<int16_t>(basic::Roll(3) - 1);
  TurnNumber = static_cast<int16_t>(basic::Roll(2));
  ShowUnspotted = static_cast<int16_t>(basic::Roll(5) == 1 ? 1 : 0);
  CurNation = static_cast<int16_t>(basic::Roll(4));
  CurSide = static_cast<int16_t>(NationSide(CurNation));
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = static_cast<int16_t>(basic::Roll(2) - 1);
  // Now and then a spotting map of another shape, or one with old marks.
  const int shape = basic::Roll(4);
  // An erased map forces the resize, a larger one tests that cells past the edge are kept, and the
  // remaining shapes carry stale marks from 0 to 2.
  if (shape == 1) {
    SpotMap.Erase();
  } else if (shape == 2) {
    SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, maxCol + 2), basic::Dim(0, maxRow + 1));
  } else {
    SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, maxCol), basic::Dim(0, maxRow));
    for (uint8_t& cell : SpotMap) cell = static_cast<uint8_t>(basic::Roll(3) - 1);
  }
  SpotStamp = static_cast<int16_t>(basic::Roll(3) == 1 ? 40 : 0);
}

// All that a spotting run may leave behind, including the array's bounds and the state of the
// dice.
struct Outcome {
  std::vector<uint8_t> map;
  std::vector<int> bounds;
  std::vector<int16_t> marks;
  int16_t stamp = 0, counted = 0;
  int nextRoll = 0;
};

// Runs one version on a freshly built world. A spotter of 0 selects UpdateSpotting; a positive one
// selects SpotFromUnit for that unit.
Outcome Spot(int seed, bool fast, int layer, int spotter) {
  RandomWorld(seed);
  basic::Randomize(seed + 7);
  // Both counters start at 5, a value the reference never writes, so a version that fails to touch
  // its counter shows up.
  SpottedCount = reference::SpottedCount = 5;
  Outcome out;
  if (spotter > 0) {
    // SpotFromUnit does not size the map itself, and the random world may have left it erased.
    if (!SpotMap.InBounds(1, MapMaxCol, MapMaxRow))
      SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    if (fast) {
      SpotFromUnit(layer, spotter);
      out.counted = SpottedCount;
    } else {
      reference::SpotFromUnit(layer, spotter);
      out.counted = reference::SpottedCount;
    }
  } else {
    if (fast) {
      UpdateSpotting(layer);
      out.counted = SpottedCount;
    } else {
      reference::UpdateSpotting(layer);
      out.counted = reference::SpottedCount;
    }
  }
  out.map.assign(SpotMap.begin(), SpotMap.end());
  for (int d = 1; d <= SpotMap.Dims(); ++d) out.bounds.push_back(SpotMap.UBound(d));
  for (int u = 1; u <= UnitCount; ++u) out.marks.push_back(UnitData(u, UnitField::Spotted));
  out.stamp = SpotStamp;
  // One more roll exposes a version that threw more or fewer dice, even when the maps and marks
  // agree.
  out.nextRoll = basic::Roll(1000);
  return out;
}

void ExpectSame(const Outcome& fast, const Outcome& slow) {
  EXPECT_EQ(fast.map, slow.map);
  EXPECT_EQ(fast.bounds, slow.bounds);
  EXPECT_EQ(fast.marks, slow.marks);
  EXPECT_EQ(fast.stamp, slow.stamp);
  EXPECT_EQ(fast.counted, slow.counted);
  EXPECT_EQ(fast.nextRoll, slow.nextRoll);
}

TEST(SpottingSameness, UpdateSpottingGivesTheReferenceMapsAndMarks) {
  for (int seed = 1; seed <= 200; ++seed) {
    const int layer = seed % 3 == 0 ? 0 : 1;
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " layer " << layer);
    // The order in which the two arguments are evaluated does not matter, as each call rebuilds
    // the world and reseeds the dice.
    ExpectSame(Spot(seed, true, layer, 0), Spot(seed, false, layer, 0));
    if (HasFailure()) return;
  }
}

TEST(SpottingSameness, SpotFromUnitGivesTheReferenceMapsMarksAndCounter) {
  for (int seed = 1; seed <= 150; ++seed) {
    const int layer = seed % 3 == 0 ? 0 : 1;
    // Built here only to learn UnitCount; Spot builds the same world again for each version.
    RandomWorld(seed);
    if (UnitCount == 0) continue;
    // Keeps the spotter within 1 to UnitCount: seed 7 with 5 units picks unit 3. The check above
    // prevents a remainder by zero.
    const int spotter = 1 + seed % UnitCount;
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " layer " << layer << " unit " << spotter);
    ExpectSame(Spot(seed, true, layer, spotter), Spot(seed, false, layer, spotter));
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace game
