#pragma once
// Fire zones of spotted enemy units that the computer's route maps keep clear of.

#include <cstdint>

namespace game {

// For every enemy of CurNation in play (strength at least 1, arrived, on the map, with
// ammunition) on a hex the side to move sees, that qualifies by kind (0 every unit;
// 6 anti-aircraft and air-defence units, by their own or their transport's class; 7
// fortifications with a range above 1): sets MoveCostMap to -1 on every hex within its
// range (the transport's range while mounted).
void ListEnemyUnitsForCostMap(int16_t kind);

}  // namespace game
