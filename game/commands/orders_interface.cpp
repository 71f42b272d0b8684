// The unit panels' procedures with only the behaviour that the orders need of them so
// far; replaced when the unit panels are built.

#include "game/commands/orders.h"

namespace game {

void SupplyUnit(int) {}
void Show_Stack(int, int) {}
void uLabelBrief(int) {}

void MaxReplacementsAllowed(int& points, int, int& cost) {
  points = 0;
  cost = 0;
}

}  // namespace game
