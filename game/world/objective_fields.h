#pragma once
// Fields of an objective row (Objectives, rows 1 to ObjectiveCount): six signed 16-bit
// fields, 0 to 5, in the order of the map and saved-game files.

#include "game/world/record_fields.h"

namespace game {

enum class ObjectiveField : int {
  Col = 0,
  Row = 1,
  OwnerNation = 2,
  OwnerSide = 3,   // refreshed from the owner nation's side; the map file carries 0
  HomeNation = 4,  // the first owner, as the map sets it
  // Turns held by the current owner: a capture sets 0, every turn adds 1; production
  // counts the objective only above 2.
  TurnsHeld = 5,
  Last = 5,
};

}  // namespace game
