#pragma once
// What the person sees of the map, watched from outside: the picture the main window
// shows against a full redraw at the place the bars stand, and the window column of a
// world column.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/world_sectors.h"
#include "platform/gdi/surface.h"

namespace game::testing {

// The window column of a world column in the window loaded now.
inline int WorldToWindowColumn(int worldCol) {
  int col = worldCol - SectorCol * SectorWidth;
  if (col < 0) col += WorldMaxCol;
  return col;
}

// True when the map picture shows what a full redraw at the bars' place draws: the view
// is drawn where the bars stand. A one-step scroll paints only the strip that comes into
// the view, which leaves the half hex below the map's last row of a staggered column as
// the shift left it: up to a hex's picture may differ; a view a column or row off
// differs almost everywhere.
inline ::testing::AssertionResult DrawnWhereTheBarsStand() {
  Form1& f = MainWindow();
  const platform::gdi::Surface shown = f.Picture1.Image();
  const int16_t col = ScrollCol, row = ScrollRow;
  ScrollCol = static_cast<int16_t>(f.HScroll1.Value());
  ScrollRow = static_cast<int16_t>(f.VScroll1.Value());
  RedrawBuffers();
  const platform::gdi::Surface& drawn = f.Picture1.Image();
  int differ = 0;
  if (drawn.Width() != shown.Width() || drawn.Height() != shown.Height())
    differ = drawn.Width() * drawn.Height();
  else
    for (int y = 0; y < drawn.Height(); ++y)
      for (int x = 0; x < drawn.Width(); ++x)
        differ += (drawn.Row(y)[x] & 0xFFFFFFu) != (shown.Row(y)[x] & 0xFFFFFFu);
  ScrollCol = col;
  ScrollRow = row;
  RedrawBuffers();
  if (differ <= TileWidth * TileHeight) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differ << " pixels differ: the view is drawn at " << col << "," << row
         << " where the bars stand at " << f.HScroll1.Value() << "," << f.VScroll1.Value();
}

}  // namespace game::testing
