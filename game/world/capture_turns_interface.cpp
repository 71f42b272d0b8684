// The capture-turn record with only the behaviour the objective check needs of it so
// far (nothing is recorded); replaced when the world objective tables are built.

#include "game/world/world_objectives.h"

namespace game {

void UpdateCaptureTurn(int) {}

}  // namespace game
