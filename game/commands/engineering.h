#pragma once
// The engineering works of a unit on its own hex: the one-strength objects it builds
// (bridge, obstacle, mines, sea mines), the repair of bomb damage, the demolition of a
// hex's links and the airfield. The builder is CurUnit; the callers decide whether the
// work is allowed (the unit menu offers only what may be done).

#include <cstdint>

namespace game {

// Kinds of Build.
constexpr int kBuildBridge = 1;
constexpr int kBuildObstacle = 2;
constexpr int kBuildMines = 3;
constexpr int kBuildSeaMines = 4;
constexpr int kBuildAirfield = 5;

// Ammunition a minefield costs its builder: sea mines from a bomber or submarine, and
// land mines.
constexpr int kSeaMinesAmmo = 5;
constexpr int kLandMinesAmmo = 1;

// Bomb damage from which a hex's links stay cut.
constexpr int kLinksCutDamage = 200;

// Builds the object of the kind on CurUnit's hex (kBuildAirfield: BuildAirfield). The
// object copies its builder's side, nation and hex, holds strength 1 and the hold
// order, and is named after its equipment; the builder ends on top of its stack,
// moved and fired.
void Build(int16_t type);
// Turns CurUnit's hex into an airfield of its nation (a secondary objective unless it
// already has a feature) and rebuilds the airfield lists; the unit has moved and fired.
void BuildAirfield();
// Repairs 8 to 48 points of the bomb damage of CurUnit's hex; below kLinksCutDamage the
// road links the map file gives the hex come back.
void RepairDamage();
// Cuts every hex-side link of CurUnit's hex, with an explosion.
void BlowUpBridges();
// Restores on (col, row) every road link that the map file gives the hex and that is
// missing now; count receives the number of sides restored.
void RestoreMapFileLinks(int col, int row, int16_t& count);

}  // namespace game
