#pragma once
// The unit-name window Form10, shown modally for CurUnit.

namespace game {

// Lets the player give CurUnit a new name (written to the unit-name file).
void ShowUnitNameWindow();

}  // namespace game
