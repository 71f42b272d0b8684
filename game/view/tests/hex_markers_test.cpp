// Marks over the painted map: precipitation by weather code, the road-block
// neighbours, the range display and the selection marker on the picture.
#include <gtest/gtest.h>

#include "game/view/bitmap_resources.h"
#include "game/view/tests/sample_game.h"
#include "game/world/hex_geometry.h"
#include "game/world/options_state.h"
#include "platform/basic/random.h"
#include "platform/gdi/blit.h"

namespace game {
namespace {

namespace gdi = platform::gdi;

// Checks the marks drawn over the painted map, partly by rebuilding the expected picture and
// comparing whole surfaces, partly by reading the map of lit hexes. The weather tests write codes
// into WeatherMap and look at the map buffer. The road-block and range tests set CurUnit first,
// then read ViewMode, OverlayKind and MoveCostMap, and put ViewMode back to 0 at the end. The
// selection marker is checked on the main window's picture alone.
class HexMarkers : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("duel.scn");
    // Sized to the loaded map, with both indexes from 0, so that a code can be written for each of
    // its hexes.
    WeatherMap.Redim({0, MapMaxCol}, {0, MapMaxRow});
  }
  // True when PrintPrec on a black buffer drew the picture of the sheet at a shift of
  // 1 or 2 pixels on each axis.
  static bool DrewPicture(const DC& picture, const DC& mask, int col, int row) {
    // The shift is not known beforehand, so all four combinations are tried. The whole buffer must
    // match one of them, which also rules out marks drawn anywhere else.
    const int x = HexBufferX(col), y = HexBufferY(col, row);
    for (int dy = 1; dy <= 2; ++dy)
      for (int dx = 1; dx <= 2; ++dx) {
        gdi::Surface expected(BufferWidth, BufferHeight);
        DrawMasked(expected, x + dx, y + dy, TileWidth, TileHeight, picture, mask, 0, 0);
        if (expected == *MapBufferDC) return true;
      }
    return false;
  }
};

TEST_F(HexMarkers, PrecipitationFollowsTheWeatherCode) {
  const int col = 5, row = 5;
  // A null picture means that the buffer must stay black. Neighbouring codes can differ: 19 draws
  // cloud, 20 and 21 rain, 22 snow.
  const struct {
    int code;
    const DC* picture;
    const DC* mask;
  } cases[] = {{20, &RainDC, &RainMaskDC}, {21, &RainDC, &RainMaskDC}, {4, &RainDC, &RainMaskDC},
               {19, &CloudDC, &CloudMaskDC}, {2, &CloudDC, &CloudMaskDC}, {22, &SnowDC, &SnowMaskDC},
               {15, &SnowDC, &SnowMaskDC},  {0, nullptr, nullptr},        {8, nullptr, nullptr}};
  for (const auto& c : cases) {
    WeatherMap(col, row) = static_cast<uint8_t>(c.code);
    // Blacked out for each case, or the picture of the case before would still be there and spoil
    // the comparison.
    gdi::FillRect(*MapBufferDC, 0, 0, BufferWidth, BufferHeight, 0);
    // PrintPrec is pointed at the same buffer that DrewPicture examines.
    DrawTargetDC = MapBufferDC;
    PrintPrec(col, row);
    if (c.picture) EXPECT_TRUE(DrewPicture(*c.picture, *c.mask, col, row)) << "code " << c.code;
    else EXPECT_TRUE(*MapBufferDC == gdi::Surface(BufferWidth, BufferHeight)) << "code " << c.code;
  }
}

TEST_F(HexMarkers, RainViewDrawsOverTheViewUntilTheNextRedraw) {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) WeatherMap(c, r) = 12;
  RedrawBuffers();
  const gdi::Surface clear = *MapBufferDC;
  // A fixed seed is set before the marks are drawn, in place of one that changes from run to run.
  platform::basic::Randomize(7);
  RainView();
  const gdi::Surface once = *MapBufferDC;
  EXPECT_FALSE(once == clear);
  RainView();
  EXPECT_FALSE(*MapBufferDC == once);  // a second set of marks over the first
  RedrawBuffers();
  EXPECT_TRUE(*MapBufferDC == clear);
}

TEST_F(HexMarkers, RoadBlockLightsOnlyTheNeighboursAcrossOpenSides) {
  const int u = FirstUnitOfSide(1);
  ASSERT_GT(u, 0);
  CurUnit = static_cast<int16_t>(u);
  const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
  // Layers 1 to 6 hold the hex's sides by direction. Sides 2 and 5 carry a link and the other four
  // are open, so four neighbours should light up.
  for (int d = 1; d <= 6; ++d) HexLayers(c, r, d) = d == 2 || d == 5 ? 1 : 0;
  H_Adj();
  EXPECT_EQ(ViewMode, -1);
  EXPECT_EQ(OverlayKind, 1);
  int lit = 0;
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row) lit += MoveCostMap(col, row);
  // Lit hexes hold 1, so the sum counts them. Together with the check of each direction below, it
  // shows that no hex farther off is lit.
  EXPECT_EQ(lit, 4);
  for (int d = 1; d <= 6; ++d) {
    int nc = c, nr = r;
    // HexStep moves the coordinates in place, so each direction starts again from the unit's own
    // hex.
    HexStep(nc, nr, d);
    EXPECT_EQ(MoveCostMap(nc, nr), d == 2 || d == 5 ? 0 : 1) << "direction " << d;
  }
  EXPECT_EQ(MoveCostMap(c, r), 0);
  // Every side carrying a link: nothing lit.
  for (int d = 1; d <= 6; ++d) HexLayers(c, r, d) = 2;
  H_Adj();
  lit = 0;
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row) lit += MoveCostMap(col, row);
  EXPECT_EQ(lit, 0);
  ViewMode = 0;
}

TEST_F(HexMarkers, RangeDisplayLightsTheUnitsOwnHex) {
  const int u = FirstUnitOfSide(1);
  ASSERT_GT(u, 0);
  CurUnit = static_cast<int16_t>(u);
  // The unit is made fresh, neither moved nor with moves used, before its range is worked out.
  UnitData(u, UnitField::Moved) = 0;
  UnitData(u, UnitField::MovesUsed) = 0;
  hilite_hexes(0);
  EXPECT_EQ(ViewMode, -1);
  EXPECT_GE(OverlayKind, 1);
  EXPECT_EQ(MoveCostMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)), 1);
  // The picture shows the overlay buffer.
  const gdi::Surface& pic = MainWindow().Picture1.Image();
  gdi::Surface expected(PictureWidth, PictureHeight);
  // The picture shows the buffer from one column step and one row step in, so the expected part is
  // cut out at that offset.
  gdi::BitBlt(expected, 0, 0, PictureWidth, PictureHeight, *OverlayBufferDC, HexColStep, HexRowStep, gdi::SRCCOPY);
  gdi::Surface shown(PictureWidth, PictureHeight);
  // The picture is copied into a surface of the expected size, since equality is tested on whole
  // surfaces.
  gdi::BitBlt(shown, 0, 0, PictureWidth, PictureHeight, pic, 0, 0, gdi::SRCCOPY);
  EXPECT_TRUE(shown == expected);
  ViewMode = 0;
}

TEST_F(HexMarkers, SelectionMarkerOnThePictureLastsUntilTheNextBlit) {
  RedrawBuffers();
  const gdi::Surface before = MainWindow().Picture1.Image();
  BlueHex(5, 5);
  const gdi::Surface marked = MainWindow().Picture1.Image();
  EXPECT_FALSE(marked == before);
  gdi::Surface expected = before;
  // The marker is cut from the explosion sheet, at kMarkerSelected tile widths from its left edge.
  DrawMasked(expected, HexPictureX(5), HexPictureY(5, 5), TileWidth, TileHeight, ExplosionDC, ExplosionMaskDC,
             kMarkerSelected * TileWidth, 0);
  EXPECT_TRUE(marked == expected);
  // The marker stands on the picture only and not in the buffer behind it, so copying the buffer
  // again wipes it out without a repaint of the map.
  BlitPic1();
  EXPECT_TRUE(MainWindow().Picture1.Image() == before);
}

}  // namespace
}  // namespace game
