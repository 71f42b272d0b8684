#pragma once
// The benchmarks' opening position: two nations on sides 1 and 2, each allied with
// itself and at war with the other, with side tables and an empty unit table.

#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game::bench {

inline void SetUpTwoNationsAtWar() {
  NationCount = 2;
  RedimRelationTables();
  NationSide(1) = 1;
  NationSide(2) = 2;
  Allied(1, 1) = Allied(2, 2) = 1;
  AtWar(1, 2) = AtWar(2, 1) = 1;
  RedimSideTables(2);
  RedimUnitTables(0);
}

}  // namespace game::bench
