#pragma once
// Standing orders: units with a go-to order move toward their destination on later
// turns; the rail move of the selected unit.

namespace game {

// Prepares the rail move of CurUnit: the next map click chooses its destination.
void AutoMoveSelected();

}  // namespace game
