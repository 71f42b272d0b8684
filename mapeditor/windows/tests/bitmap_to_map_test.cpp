// Convert Bitmap to Map with its clicks, and Save as Sectors.

#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/tests/bitmap_test.h"
#include "mapeditor/windows/tile_palette.h"
#include "platform/files/paths.h"
#include "platform/ui/constants.h"

namespace mapeditor::testing {
namespace {

namespace ui = platform::ui;

// Multiples of the reduction value, so that the reduction keeps them.
constexpr Rgb kA = {4, 8, 12};
constexpr Rgb kB = {40, 80, 120};

int PlainTileOf(int terrain) {
  for (int t = 0; t <= TileCount; ++t)
    if (TerrainOfTile(t) == terrain && RoadMarkOfTile(t) == 0) return t;
  ADD_FAILURE() << "no tile of terrain " << terrain;
  return 0;
}

Rgb TerrainRgb(int t) {
  return {TerrainColour(2, t), TerrainColour(1, t), TerrainColour(0, t)};
}

TEST_F(BitmapTest, APictureBecomesAMapColourByColour) {
  // 6 x 4 pixels: A on the left half and in the bottom row, B elsewhere.
  gdi::Surface picture = Filled(6, 4, kB);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      if (x < 3 || y == 3) picture.Row(y)[x] = Word(kA);
  Write("conv.bmp", picture);
  Load("conv.bmp");
  s->ClickMenu(utility().bmp2map);
  EXPECT_EQ(BitmapToMapMode, -1);
  EXPECT_EQ(MapMaxCol, 6);
  EXPECT_EQ(MapMaxRow, 4);
  EXPECT_EQ(MapFileName, "conv.map");
  EXPECT_EQ(platform::files::Resolve(MapFilePath), pictures / "conv.map");
  EXPECT_TRUE(fs::exists(pictures / "conv.ndx"));
  const int16_t edgeTile = HexTile(0, 0);

  // Clear (terrain 1): every hex gets the selected tile itself.
  const int clear = PlainTileOf(1);
  SelectedTile = static_cast<int16_t>(clear);
  ClickPixel(0, 0);
  // The click shows the jump map just right of the utility, at its size.
  ASSERT_TRUE(JumpMap().Visible());
  EXPECT_EQ(JumpMap().Left(), utility().Left() + utility().Width());
  EXPECT_EQ(JumpMap().Top(), utility().Top());
  EXPECT_EQ(JumpMap().Height(), utility().Height());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool a = x < 3 || y == 3;
      EXPECT_EQ(At(utility().Picture2.Image(), x, y), a ? TerrainRgb(1) : kB) << x << "," << y;
      EXPECT_EQ(ConvertedPixels(x, y), a ? 1 : 0);
      if (a) {
        EXPECT_EQ(HexLayers(x + 1, y + 1, 0), 1);
        EXPECT_EQ(HexTile(x + 1, y + 1), clear);
      }
    }
  // Forest (terrain 8): each hex gets a tile of that terrain from its random table.
  SelectedTile = static_cast<int16_t>(PlainTileOf(8));
  ClickPixel(5, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 3; x < 6; ++x) {
      EXPECT_EQ(HexLayers(x + 1, y + 1, 0), 8);
      EXPECT_EQ(TerrainOfTile(HexTile(x + 1, y + 1)), 8);
      EXPECT_EQ(At(utility().Picture2.Image(), x, y), TerrainRgb(8));
    }
  // Column 0 and row 0 stand for no pixel.
  EXPECT_EQ(HexTile(0, 0), edgeTile);
  // A converted pixel clicked again with Hills selected changes its own hex's terrain.
  SelectedTile = static_cast<int16_t>(PlainTileOf(4));
  ClickPixel(1, 1);
  EXPECT_EQ(HexLayers(2, 2, 0), 4);
  EXPECT_EQ(HexTile(2, 2), clear);
  EXPECT_EQ(At(utility().Picture2.Image(), 1, 1), TerrainRgb(4));
  EXPECT_EQ(At(utility().Picture2.Image(), 0, 1), TerrainRgb(1));
  EXPECT_TRUE(SameColours(ReadPicture(root / "picture2.bmp"), utility().Picture2.Image()));

  // A larger picture loaded while the mode is on: clicks outside the converted picture
  // convert nothing and break nothing.
  Write("large.bmp", Filled(40, 30, kA));
  Load("large.bmp");
  ClickPixel(35, 25);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(MapMaxCol, 6);
}

TEST_F(BitmapTest, ConvertingOntoAnExistingMapsNameAsksFirst) {
  Write("conv.bmp", Filled(5, 4, kA));
  WriteBytes(pictures / "conv.map", "a map");
  WriteBytes(pictures / "conv.ndx", std::string(4, '\x01'));
  WriteBytes(pictures / "conv.str", "Hill 112            ");
  Load("conv.bmp");
  const int16_t cols = MapMaxCol;
  const std::string name = MapFileName;
  s->ClearRecords();
  s->AnswerMsgBox(ui::vbNo);
  s->ClickMenu(utility().bmp2map);
  ASSERT_EQ(s->MessageBoxes().size(), 1u);
  EXPECT_NE(s->MessageBoxes()[0].prompt.find("conv.map already exists"), std::string::npos);
  EXPECT_EQ(BitmapToMapMode, 0);
  EXPECT_EQ(MapMaxCol, cols);
  EXPECT_EQ(MapFileName, name);
  EXPECT_EQ(ReadBytes(pictures / "conv.str"), "Hill 112            ");
  // Yes makes the new map of that name.
  s->AnswerMsgBox(ui::vbYes);
  s->ClickMenu(utility().bmp2map);
  EXPECT_EQ(BitmapToMapMode, -1);
  EXPECT_EQ(MapMaxCol, 5);
  EXPECT_EQ(MapFileName, "conv.map");
  EXPECT_EQ(fs::file_size(pictures / "conv.str"), 0u);
}

TEST_F(BitmapTest, SectorPiecesCoverThePictureOnceWithTheirNumbers) {
  gdi::Surface picture = Filled(650, 300, {20, 30, 40});
  picture.Row(0)[649] = Word({250, 0, 0});
  Write("wide.bmp", picture);
  Load("wide.bmp");
  s->ClickMenu(utility().SaveSectors);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(root / "newsectors"))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"0000.bmp", "0100.bmp", "0200.bmp"}));
  const gdi::Surface last = ReadPicture(root / "newsectors" / "0200.bmp");
  EXPECT_EQ(last.Width(), 300);
  EXPECT_EQ(last.Height(), 300);
  EXPECT_EQ(At(last, 49, 0), (Rgb{250, 0, 0}));
  EXPECT_EQ(At(last, 48, 10), (Rgb{20, 30, 40}));
  EXPECT_EQ(At(last, 50, 0), (Rgb{0, 0, 0}));  // beyond the picture's edge
  const gdi::Surface first = ReadPicture(root / "newsectors" / "0000.bmp");
  EXPECT_EQ(At(first, 299, 299), (Rgb{20, 30, 40}));

  EXPECT_EQ(SectorPieceName(1, 2, 2), "0102.bmp");
  EXPECT_EQ(SectorNameDigits(3, 1), 2);
  EXPECT_EQ(SectorNameDigits(100, 1), 2);
  EXPECT_EQ(SectorNameDigits(101, 1), 3);
  EXPECT_EQ(SectorPieceName(100, 0, 3), "100000.bmp");
}

}  // namespace
}  // namespace mapeditor::testing
