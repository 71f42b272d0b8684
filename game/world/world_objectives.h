#pragma once
// The capture turns of the objectives (for the computer opponent's purchase plans).

namespace game {

// Records TurnNumber as the capture turn of objective k when it is earlier than the
// stored one (or none is stored).
void UpdateCaptureTurn(int k);

}  // namespace game
