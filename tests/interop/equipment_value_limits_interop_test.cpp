// The limits of the equipment values that a walk over the game's map counts in hexes
// (weapon range, recon, maximum fuel): the equipment editor refuses what the game's
// saved-game reader refuses, and the game takes within them what the editor lets
// through. Each program holds its own table; they must agree field for field.

#include <gtest/gtest.h>

#include "equipeditor/value_limits.h"
#include "game/world/equipment_value_limits.h"

namespace {

TEST(EquipmentValueLimits, TheEditorAndTheGameHoldTheSameLimitsForTheSameFields) {
  ASSERT_EQ(equipeditor::kFieldLimits.size(), game::kEquipmentValueLimits.size());
  EXPECT_EQ(equipeditor::kLargestMapReach, game::kLargestMapReach);
  for (const game::EquipmentValueLimit& g : game::kEquipmentValueLimits) {
    SCOPED_TRACE(g.what);
    int found = 0;
    for (const equipeditor::FieldLimit& e : equipeditor::kFieldLimits) {
      if (equipeditor::FieldNumber(e.field) != game::FieldNumber(g.field)) continue;
      ++found;
      EXPECT_EQ(e.low, g.low);
      EXPECT_EQ(e.high, g.high);
    }
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
