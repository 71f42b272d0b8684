/*
 * Steps along the line between two hexes on the map picture, about one pixel at a time, and adds
 * up what each newly entered hex puts in the way. ScreenPoint turns hexes into picture points, and
 * PixelToHex turns each point back into a hex, so both depend on the current scroll position and
 * hex steps. The two totals share the terrain value but weigh units differently, and only the
 * shooter total can end the walk early.
 */
#include "game/combat/line_of_sight.h"

#include <cmath>

#include "game/combat/combat_helpers.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/text.h"

namespace game {

namespace {

constexpr platform::gdi::Colour kWhite = 0xFFFFFF;

// The point of a hex on the map picture. The fixed 45 and 50 are the default column
// and row steps, so that with the default geometry the point is the hex's centre.
void ScreenPoint(int col, int row, double& x, double& y) {
  int px = 0, py = 0;
  HexToPixel(col, row, px, py);
  x = px - (ScrollCol - 1) * static_cast<double>(HexColStep) - 45 + TileWidth / 2;
  y = py - (ScrollRow - 1) * static_cast<double>(HexRowStep) - 50 + TileHeight / 2;
}

}  // namespace

void TraceLineOfSight(int col1, int row1, int col2, int row2, int& shooterTotal, int& targetTotal) {
  shooterTotal = 0;
  targetTotal = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  ScreenPoint(col1, row1, x, y);
  ScreenPoint(col2, row2, x2, y2);
  const double dx = x2 - x, dy = y2 - y;
  // The longer axis sets the step count: dx 90 and dy -30 give 90 steps of 1 and -1/3. Two equal
  // hexes give 0 and return before the division.
  const int steps = combat::Round(std::max(std::fabs(dx), std::fabs(dy)));
  if (steps <= 0) return;
  const double step_x = dx / steps, step_y = dy / steps;
  const int target_head = FirstUnitInStack(0, col2, row2);
  const int target_nation = target_head > 0 ? UnitData(target_head, UnitField::Nation) : 0;
  const bool drawing = AITurnRunning == 0;
  platform::gdi::Surface& picture = MapPictureSurface();

  int cur_col = col1, cur_row = row1, last_col = col1, last_row = row1;
  // Other hex geometries can move the end point off hex 2: the trace then ends after
  // its computed number of steps.
  for (int taken = 0; (cur_col != col2 || cur_row != row2) && taken < steps; ++taken) {
    // A hex counts once on entry, one pass after the point reaches it. The start hex equals
    // last_col and last_row, and hex 2 ends the loop first, so neither is added.
    if (cur_col != last_col || cur_row != last_row) {
      last_col = cur_col;
      last_row = cur_row;
      const int terrain = combat::TerrainAt(cur_col, cur_row);
      const int block = TerrainBlockTable.InBounds(terrain) ? TerrainBlockTable(terrain) : 0;
      shooterTotal += block;
      targetTotal += block;
      const int head = FirstUnitInStack(0, cur_col, cur_row);
      if (head > 0) {
        const int nation = UnitData(head, UnitField::Nation);
        shooterTotal += IsAllied(nation, CurNation) ? 2 : 4;
        targetTotal += IsAllied(nation, target_nation) ? 1 : 2;
      }
    }
    x += step_x;
    y += step_y;
    const int px = combat::Round(x), py = combat::Round(y);
    if (drawing) platform::gdi::PSet(picture, px, py, kWhite);
    // Adding the scroll offset back undoes the shift made in ScreenPoint.
    PixelToHex(ScrollCol * HexColStep + px, ScrollRow * HexRowStep + py, cur_col, cur_row);
    if (shooterTotal >= 255) {
      if (drawing) {
        double hx = 0, hy = 0;
        ScreenPoint(cur_col, cur_row, hx, hy);
        platform::gdi::DrawText(picture, combat::Round(hx), combat::Round(hy), "X", kWhite);
      }
      break;
    }
  }
  if (drawing) RefreshMapPicture();
}

}  // namespace game
