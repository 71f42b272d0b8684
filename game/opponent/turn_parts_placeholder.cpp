// The computer turn's procedures not built yet, with the least behaviour: nothing.

#include "game/opponent/computer_turn.h"

namespace game {

int16_t DivisionAttachRadius = 0;
void AIPeaceTurn() {}
void ManageDivisions() {}
void FormDivision() {}
void CheckGroups() {}
void BuildUpDivision(int16_t) {}
void ReGroupPhase() {}
void ReGroupDivPhase(int16_t) {}
void AIRegroupArtilleryDivs() {}

}  // namespace game
