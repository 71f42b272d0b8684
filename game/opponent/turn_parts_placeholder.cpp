// The computer turn's procedures not built yet, with the least behaviour: nothing.

#include "game/opponent/computer_turn.h"

namespace game {

void AIPeaceTurn() {}

}  // namespace game
