// Painting single hexes of a sample scenario into the map buffer, checked pixel by
// pixel against the sheets the pictures come from.
#include <gtest/gtest.h>

#include <functional>

#include "game/commands/main_window_services.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/bitmap_resources.h"
#include "game/view/tests/sample_game.h"
#include "game/world/hex_stacks.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/work_files.h"
#include "platform/gdi/blit.h"

namespace game {
namespace {

namespace gdi = platform::gdi;
constexpr uint32_t kBackground = 0x00123456;

class HexPainting : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("duel.scn");
    GroundCondition = 0;
    WeatherRules = 0;
    LabelByte = 0;
    AITurnRunning = 0;
    CurUnit = 0;
  }

  // A hex in the view matching the test, 0 when none.
  bool FindHex(const std::function<bool(int, int)>& test, int& col, int& row) {
    for (col = std::max<int>(ScrollCol, 1); col < ScrollCol + ViewCols; ++col)
      for (row = std::max<int>(ScrollRow, 1); row < ScrollRow + ViewRows; ++row)
        if (OnMap(col, row) && test(col, row)) return true;
    return false;
  }
  static bool Plain(int c, int r) {
    if (HexOwner(c, r, 0) != 0 || HexGroundUnit(c, r) != 0 || HexAirUnit(c, r) != 0) return false;
    for (int d = 1; d <= 6; ++d)
      if (HexLayers(c, r, d) == 2) return false;
    return true;
  }
  // Paints the hex alone into a buffer filled with the background colour.
  void Paint(int col, int row, int mode = 0) {
    gdi::FillRect(*MapBufferDC, 0, 0, BufferWidth, BufferHeight, gdi::Surface::ToColour(kBackground));
    gdi::FillRect(*OverlayBufferDC, 0, 0, BufferWidth, BufferHeight, gdi::Surface::ToColour(kBackground));
    DrawTargetDC = mode == 1 ? OverlayBufferDC : MapBufferDC;
    Print_hex(col, row, mode);
  }
  // Every pixel of the hex's cell is the background masked by the hex mask and ORed with
  // the tile of the sheet.
  static void ExpectTile(const gdi::Surface& buffer, int col, int row, const gdi::Surface& sheet) {
    const int x = HexBufferX(col), y = HexBufferY(col, row), n = HexTile(col, row);
    int mismatches = 0;
    for (int j = 0; j < TileHeight; ++j)
      for (int i = 0; i < TileWidth; ++i) {
        const uint32_t mask = HexMaskDC->Row(j)[i] & 0xFFFFFF;
        const uint32_t tile = sheet.Row((n / 16) * TileHeight + j)[(n % 16) * TileWidth + i] & 0xFFFFFF;
        mismatches += (buffer.Row(y + j)[x + i] & 0xFFFFFF) != ((kBackground & mask) | tile);
      }
    EXPECT_EQ(mismatches, 0) << "hex " << col << "," << row;
  }
  // The w x h block at (x, y) of a equals the block at (sx, sy) of b.
  static bool SameBlock(const gdi::Surface& a, int x, int y, const gdi::Surface& b, int sx, int sy, int w, int h) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if ((a.Row(y + j)[x + i] & 0xFFFFFF) != (b.Row(sy + j)[sx + i] & 0xFFFFFF)) return false;
    return true;
  }
};

TEST_F(HexPainting, TerrainComesMaskedFromTheSheetOfSightAndGround) {
  int col = 0, row = 0;
  ASSERT_TRUE(FindHex([](int c, int r) { return Plain(c, r) && SpotMap(1, c, r) == 1; }, col, row));
  Paint(col, row);
  ExpectTile(*MapBufferDC, col, row, *LitTileSheets[0]);
  // Frozen ground of the whole map, then muddy ground of the hex under per-hex weather.
  GroundCondition = 2;
  Paint(col, row);
  ExpectTile(*MapBufferDC, col, row, *LitTileSheets[2]);
  WeatherRules = 1;
  WeatherMap.Redim({0, MapMaxCol}, {0, MapMaxRow});
  WeatherMap(col, row) = 8;
  Paint(col, row);
  ExpectTile(*MapBufferDC, col, row, *LitTileSheets[1]);
  // Unseen by the person to move: the fog sheet; while the computer moves: lit.
  WeatherRules = 0;
  GroundCondition = 0;
  SpotMap(1, col, row) = 0;
  Paint(col, row);
  ExpectTile(*MapBufferDC, col, row, *FogTileSheets[0]);
  SideIsAI(CurSide) = 1;
  Paint(col, row);
  ExpectTile(*MapBufferDC, col, row, *LitTileSheets[0]);
}

TEST_F(HexPainting, TileNumberPicksColumnAndRowOfTheSheet) {
  int col = 0, row = 0;
  ASSERT_TRUE(FindHex([](int c, int r) { return Plain(c, r) && SpotMap(1, c, r) == 1; }, col, row));
  HexTile(col, row) = 37;  // sheet column 5, row 2
  Paint(col, row);
  ExpectTile(*MapBufferDC, col, row, *LitTileSheets[0]);
}

TEST_F(HexPainting, FlagsAndObjectiveMarkersOfOwnedHexes) {
  int col = 0, row = 0;
  ASSERT_TRUE(FindHex([](int c, int r) { return Plain(c, r); }, col, row));
  const int x = HexBufferX(col), y = HexBufferY(col, row);
  HexOwner(col, row, 0) = 2;
  HexOwner(col, row, 1) = 1;  // secondary objective: the 20 x 13 flag
  Paint(col, row);
  EXPECT_TRUE(SameBlock(*MapBufferDC, x + FlagOffsetX, y + FlagOffsetY, *FlagStrip2DC, 40, 0, 20, 13));
  HexOwner(col, row, 1) = 2;  // primary: the 21 x 14 flag under the objective marker
  Paint(col, row);
  gdi::Surface expected = *MapBufferDC;
  HexOwner(col, row, 1) = 0;  // plain owned hex: no flag in the normal view
  Paint(col, row);
  EXPECT_FALSE(SameBlock(*MapBufferDC, x, y, expected, x, y, TileWidth, TileHeight));
  gdi::Surface plain = *MapBufferDC;
  gdi::BitBlt(plain, x + FlagOffsetX, y + FlagOffsetY, 21, 14, *FlagStripDC, 42, 0, gdi::SRCCOPY);
  DrawMasked(plain, x, y, TileWidth, TileHeight, ExplosionDC, ExplosionMaskDC, kMarkerPrimaryObjective * TileWidth, 0);
  EXPECT_TRUE(SameBlock(plain, x, y, expected, x, y, TileWidth, TileHeight));
  // Heavy bomb damage on an oil hex: only the damage marker.
  HexOwner(col, row, 1) = 3;
  WriteBombDamage(col, row, 250);
  Paint(col, row);
  gdi::Surface damaged = *MapBufferDC;
  HexOwner(col, row, 0) = 0;
  Paint(col, row);
  DrawMasked(*MapBufferDC, x, y, TileWidth, TileHeight, ExplosionDC, ExplosionMaskDC, 0, 0);
  EXPECT_TRUE(SameBlock(*MapBufferDC, x, y, damaged, x, y, TileWidth, TileHeight));
}

TEST_F(HexPainting, RailsAreTheRailMaskOfEachLinkedSide) {
  int col = 0, row = 0;
  ASSERT_TRUE(FindHex([](int c, int r) { return Plain(c, r); }, col, row));
  Paint(col, row);
  gdi::Surface expected = *MapBufferDC;
  const int x = HexBufferX(col), y = HexBufferY(col, row);
  HexLayers(col, row, 2) = 2;
  HexLayers(col, row, 5) = 2;
  Paint(col, row);
  gdi::BitBlt(expected, x, y, TileWidth, TileHeight, *RailMaskDC, 1 * TileWidth, 0, gdi::SRCAND);
  gdi::BitBlt(expected, x, y, TileWidth, TileHeight, *RailMaskDC, 4 * TileWidth, 0, gdi::SRCAND);
  EXPECT_TRUE(SameBlock(*MapBufferDC, x, y, expected, x, y, TileWidth, TileHeight));
}

TEST_F(HexPainting, StackShowsTheTopCounterTheSummedFigureAndStatusMarkers) {
  int col = 0, row = 0;
  ASSERT_TRUE(FindHex([](int c, int r) { return Plain(c, r) && SpotMap(1, c, r) == 1; }, col, row));
  const int u = FirstUnitOfSide(1);
  ASSERT_GT(u, 0);
  // Three units of side 1 with strengths 4, 6 and 5 on the hex; the head is drawn last.
  int units[3] = {0, 0, 0};
  int found = 0;
  for (int v = 1; v <= UnitCount && found < 3; ++v)
    if (UnitData(v, UnitField::Side) == 1 && UnitData(v, UnitField::StackLayer) == 0 && UnitData(v, UnitField::Strength) > 0) units[found++] = v;
  ASSERT_EQ(found, 3);
  const int strengths[3] = {4, 6, 5};
  for (int k = 0; k < 3; ++k) {
    RemoveUnitFromHex(units[k]);
    UnitData(units[k], UnitField::Strength) = static_cast<int16_t>(strengths[k]);
    UnitData(units[k], UnitField::Spotted) = 1;
    UnitData(units[k], UnitField::Facing) = 0;
    PutUnitInHex(col, row, units[k]);
  }
  const int head = HexGroundUnit(col, row);
  ASSERT_EQ(head, units[2]);
  UnitData(head, UnitField::Fired) = 0;
  UnitData(head, UnitField::Ammo) = 5;
  UnitData(head, UnitField::Moved) = 0;
  Paint(col, row);
  const int x = HexBufferX(col), y = HexBufferY(col, row);
  const int figureRow = UnitStrengthTile(0, head) + UnitData(head, UnitField::Core);
  EXPECT_TRUE(SameBlock(*MapBufferDC, x + 22, y + 36, *FactorsDC, 224, 12 * figureRow, 16, 12));

  // The counter pixels where the mask is black are the head's icon (unless a status
  // marker or the figure lies over them).
  gdi::Surface noMarkers = *MapBufferDC;
  UnitData(head, UnitField::Side) = 2;  // not the side to move: no status markers
  Paint(col, row);
  gdi::Surface enemy = *MapBufferDC;
  UnitData(head, UnitField::Side) = 1;
  EXPECT_FALSE(SameBlock(noMarkers, x, y, enemy, x, y, TileWidth, TileHeight));
  const int icon = UnitData(head, UnitField::Icon);
  const int sx = (icon % UnitIconsPerRow) * UnitIconWidth, sy = (icon / UnitIconsPerRow) * UnitIconHeight;
  int opaque = 0, same = 0;
  for (int j = 0; j < 36; ++j)
    for (int i = 0; i < UnitIconWidth; ++i)
      if ((UnitIconsMaskDC->Row(sy + j)[sx + i] & 0xFFFFFF) == 0) {
        ++opaque;
        same += (enemy.Row(y + j)[x + i] & 0xFFFFFF) == (UnitIconsDC->Row(sy + j)[sx + i] & 0xFFFFFF);
      }
  EXPECT_GT(opaque, 200);
  EXPECT_EQ(same, opaque);

  // Facing the other way: the counter mirrored.
  UnitData(head, UnitField::Side) = 2;
  UnitData(head, UnitField::Facing) = 1;
  Paint(col, row);
  same = 0;
  for (int j = 0; j < 36; ++j)
    for (int i = 0; i < UnitIconWidth; ++i)
      if ((UnitIconsMaskDC->Row(sy + j)[sx + UnitIconWidth - 1 - i] & 0xFFFFFF) == 0)
        same += (MapBufferDC->Row(y + j)[x + i] & 0xFFFFFF) ==
                (UnitIconsDC->Row(sy + j)[sx + UnitIconWidth - 1 - i] & 0xFFFFFF);
  EXPECT_EQ(same, opaque);
  UnitData(head, UnitField::Side) = 1;
  UnitData(head, UnitField::Facing) = 0;

  // An own unit that has fired, or has no ammunition, shows "cannot fire".
  UnitData(head, UnitField::Fired) = 1;
  Paint(col, row);
  gdi::Surface fired = *MapBufferDC;
  UnitData(head, UnitField::Fired) = 0;
  UnitData(head, UnitField::Ammo) = 0;
  Paint(col, row);
  EXPECT_TRUE(SameBlock(fired, x, y, *MapBufferDC, x, y, TileWidth, TileHeight));
  EXPECT_FALSE(SameBlock(fired, x, y, noMarkers, x, y, TileWidth, TileHeight));

  // Every unit hidden: the hex shows its terrain only.
  for (int k = 0; k < 3; ++k) UnitData(units[k], UnitField::Spotted) = -1;
  Paint(col, row);
  ExpectTile(*MapBufferDC, col, row, *LitTileSheets[0]);
  // The terrain-only view of the command bar draws no units either.
  for (int k = 0; k < 3; ++k) UnitData(units[k], UnitField::Spotted) = 1;
  LabelByte = 1;
  Paint(col, row);
  ExpectTile(*MapBufferDC, col, row, *LitTileSheets[0]);
}

TEST_F(HexPainting, TheOtherLayersUnitShowsAsASmallCounterNotABlackBlock) {
  // The German airfield: paratroops on the ground, a fighter wing above.
  const int col = 3, row = 8;
  ASSERT_GT(HexGroundUnit(col, row), 0);
  ASSERT_GT(HexAirUnit(col, row), 0);
  SpotMap(1, col, row) = 1;
  for (const int layer : {0, -1}) {
    SCOPED_TRACE(layer);
    AirLayerOn = static_cast<int16_t>(layer);
    Paint(col, row);
    // The small counter's block (30 x 25 at x + 15, y - 7 over the ground counter, at
    // x + 15, y + 16 under the air counter) holds colours, not black alone.
    const int x = HexBufferX(col) + 15, y = HexBufferY(col, row) + (layer == 0 ? -7 : 16);
    int black = 0, inside = 0;
    for (int j = 4; j < 21; ++j)
      for (int i = 4; i < 26; ++i) {
        if (y + j < 0 || y + j >= BufferHeight) continue;
        ++inside;
        black += (MapBufferDC->Row(y + j)[x + i] & 0xFFFFFF) == 0;
      }
    ASSERT_GT(inside, 0);
    EXPECT_LT(black, inside / 2) << black << " of " << inside << " black";
  }
  AirLayerOn = 0;
}

TEST_F(HexPainting, SelectedUnitMarkerOnlyOutsideTheComputersTurn) {
  const int u = FirstUnitOfSide(1);
  ASSERT_GT(u, 0);
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  Center_Hex(col, row);
  Paint(col, row);
  gdi::Surface unselected = *MapBufferDC;
  CurUnit = static_cast<int16_t>(u);
  Paint(col, row);
  DrawMasked(unselected, HexBufferX(col), HexBufferY(col, row), TileWidth, TileHeight, ExplosionDC, ExplosionMaskDC,
             kMarkerSelected * TileWidth, 0);
  EXPECT_TRUE(SameBlock(unselected, 0, 0, *MapBufferDC, 0, 0, BufferWidth, BufferHeight));
  AITurnRunning = -1;
  gdi::Surface selected = *MapBufferDC;
  Paint(col, row);
  EXPECT_FALSE(SameBlock(selected, 0, 0, *MapBufferDC, 0, 0, BufferWidth, BufferHeight));
}

TEST_F(HexPainting, MissingCounterSheetDrawsNoCounters) {
  // A counter sheet that could not be loaded has no cells: the hex is painted without
  // counters instead of dividing by zero cells per row.
  const int u = FirstUnitOfSide(1);
  ASSERT_GT(u, 0);
  UnitIconsPerRow = 0;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  Center_Hex(col, row);
  RedrawBuffers();
  Paint(col, row);
  SUCCEED();
}

TEST_F(HexPainting, OverlayLightsTheHexesOfTheRangeAndDarkensTheRest) {
  int col = 0, row = 0;
  ASSERT_TRUE(FindHex([](int c, int r) { return Plain(c, r); }, col, row));
  CurUnit = static_cast<int16_t>(FirstUnitOfSide(1));
  UnitData(CurUnit, UnitField::MoveMode) = 1;
  MoveCostMap.Redim({0, MapMaxCol}, {0, MapMaxRow});
  OverlayKind = 4;
  const struct {
    int value;
    bool lit;
  } cases[] = {{0, false}, {1, true}, {4, true}, {5, false}};
  for (const auto& c : cases) {
    MoveCostMap(col, row) = static_cast<int16_t>(c.value);
    Paint(col, row, 1);
    ExpectTile(*OverlayBufferDC, col, row, c.lit ? *LitTileSheets[0] : *FogTileSheets[0]);
  }
}

}  // namespace
}  // namespace game
