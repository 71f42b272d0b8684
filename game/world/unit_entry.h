#pragma once
// Units that have not entered play yet.

namespace game {

// True when the unit has not entered play yet: it waits for its deployment, or it is a
// reinforcement whose entry turn is still ahead, off the map. No step of a turn touches
// it, on any side's turn, until it enters.
bool UnitYetToEnter(int unit);

}  // namespace game
