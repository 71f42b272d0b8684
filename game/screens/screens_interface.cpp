// The screens' procedures with only the behaviour that the world model needs of them
// so far; replaced when the purchase screen and the debug window are built. Until
// then the purchase screen offers only 10-point units.

#include "game/screens/screens.h"

namespace game {

int16_t FreeSetupMode = 0;

bool PurchaseSizeLabelBold(int index) { return index == 0; }
void ValidateUnits() {}

}  // namespace game
