#pragma once
// The small audiovisual procedures of the main window: a unit's move and combat sounds
// from its equipment record, the turn banner, the explosion animation on a hex and the
// cross-hair flashed on a target hex.

#include <string>

namespace game {

// The attack sound of a unit against a target of the given target type (0 soft,
// 1 hard, 2 air, 3 naval).
void PlayUnitCombatSound(int unit, int targetType);
// The move sound of a unit, once per hex step.
void PlayUnitMoveSound(int unit);
// The text of the turn banner: scenario, date, side and turn.
std::string TurnBannerText();
// Announces the turn of the side to move.
void ShowTurnBanner();
// An explosion on a hex, drawn on the map picture.
void Explosion(int col, int row);
// Flashes the cross-hair on a hex, then shows the view again.
void CrossHair(int col, int row);

}  // namespace game
