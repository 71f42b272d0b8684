// The debug window's free set-up switch, kept until the debug window is built.

#include "game/screens/screens.h"

namespace game {

int16_t FreeSetupMode = 0;

}  // namespace game
