#pragma once
// The one write of war and peace between two nations, and the truce it respects.

namespace game {

// A truce runs from x to y: x may not go to war with y up to its last turn, that turn
// included.
bool TruceRunsFrom(int x, int y);
// A truce runs between the two nations, either way.
bool TruceBetween(int a, int b);
// The one write of war or peace between two nations, both ways. War is never set
// beside a running truce: a pair at truce stays at peace, whatever brings the war (a
// partner's call, a nation joining a side, the side's wars). A declaration that ends a
// truce (a person's own, or one by a nation the truce does not bind) clears the truce
// first. Returns whether the pair now holds the value.
bool SetAtWar(int a, int b, int value);

}  // namespace game
