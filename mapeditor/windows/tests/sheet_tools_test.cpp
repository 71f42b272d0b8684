// Seasonal tile sheets, sprite masks and the tile sheet's dot colours.

#include "mapeditor/bitmaps/seasonal_sheets.h"
#include "mapeditor/windows/dot_colours.h"
#include "mapeditor/windows/tests/bitmap_test.h"
#include "mapeditor/windows/tile_palette.h"

namespace mapeditor::testing {
namespace {

// Runs the sheet tools on tiny pictures with known pixels and compares the files they write, pixel
// by pixel. The seasonal tool derives six sheets from one dry lit sheet, the mask tool splits
// sprites from black, and the dot colour pass averages each tile of the palette's sheet. Output
// names come from the loaded picture or the background picture, so a picture has to be set before
// a tool runs.
constexpr Rgb kWinter = {195, 195, 119};
// One step of blue below kWinter; it stays unchanged in the winter sheet, which shows that the
// snow rule matches one exact colour.
constexpr Rgb kNotWinter = {195, 195, 118};
constexpr Rgb kMud1 = {179, 179, 115};
constexpr Rgb kMud2 = {239, 219, 127};
constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kBlue = {0, 0, 255};

TEST_F(BitmapTest, SeasonalVersionsFollowTheColourRules) {
  Write("testl.bmp", Picture({{kWinter, kNotWinter, kMud1, kMud2, kWhite, kBlack, kBlue}}));
  Load("testl.bmp");
  s->ClickMenu(utility().CreateSeasonalMaps);
  EXPECT_EQ(utility().CaptionValue(), "Bitmap Utilities");
  EXPECT_EQ(utility().MousePointerValue(), ui::vbArrow);
  struct Case {
    const char* file;
    std::vector<Rgb> want;
  };
  // Dark sheets hold three quarters of the lit value without the fraction: 195 gives 146.25,
  // stored as 146. The red sheet keeps the red channel alone, so blue turns black. Snow and mud
  // are recoloured before darkening: white becomes 191, and mud red 134 becomes 100.
  const Case cases[] = {
      {"testd.bmp",
       {{146, 146, 89},
        {146, 146, 88},
        {134, 134, 86},
        {179, 164, 95},
        {191, 191, 191},
        kBlack,
        {0, 0, 191}}},
      {"testr.bmp",
       {{195, 0, 0}, {195, 0, 0}, {179, 0, 0}, {239, 0, 0}, {255, 0, 0}, kBlack, kBlack}},
      {"testwl.bmp", {kWhite, kNotWinter, kMud1, kMud2, kWhite, kBlack, kBlue}},
      {"testwd.bmp",
       {{191, 191, 191},
        {146, 146, 88},
        {134, 134, 86},
        {179, 164, 95},
        {191, 191, 191},
        kBlack,
        {0, 0, 191}}},
      {"testml.bmp", {kWinter, kNotWinter, {100, 100, 64}, {134, 123, 71}, kWhite, kBlack, kBlue}},
      {"testmd.bmp",
       {{146, 146, 89},
        {146, 146, 88},
        {75, 75, 48},
        {100, 92, 53},
        {191, 191, 191},
        kBlack,
        {0, 0, 191}}},
  };
  for (const Case& c : cases) {
    const gdi::Surface sheet = ReadPicture(pictures / c.file);
    ASSERT_EQ(sheet.Width(), 7) << c.file;
    for (int x = 0; x < 7; ++x) EXPECT_EQ(At(sheet, x, 0), c.want[x]) << c.file << " pixel " << x;
  }
  // The working picture is only read.
  EXPECT_EQ(At(utility().Picture2.Image(), 0, 0), kWinter);
}

TEST_F(BitmapTest, SeasonalVersionsAskBeforeReplacingSheets) {
  Write("testl.bmp", Picture({{kWinter}}));
  Write("testd.bmp", Picture({{kBlue}}));
  Load("testl.bmp");
  // A No stops the whole run, not just the one sheet: testr.bmp does not exist yet and still is
  // not made. The blue pixel shows that testd.bmp was left alone.
  s->AnswerMsgBox(ui::vbNo);
  s->ClickMenu(utility().CreateSeasonalMaps);
  ASSERT_EQ(s->MessageBoxes().size(), 1u);
  EXPECT_NE(s->MessageBoxes()[0].prompt.find("testd.bmp"), std::string::npos);
  EXPECT_EQ(At(ReadPicture(pictures / "testd.bmp"), 0, 0), kBlue);
  EXPECT_FALSE(fs::exists(pictures / "testr.bmp"));
  s->AnswerMsgBox(ui::vbYes);
  s->ClickMenu(utility().CreateSeasonalMaps);
  EXPECT_EQ(At(ReadPicture(pictures / "testd.bmp"), 0, 0), (Rgb{146, 146, 89}));
  EXPECT_TRUE(fs::exists(pictures / "testr.bmp"));
}

TEST_F(BitmapTest, TheBackgroundPictureGivesTheSameSetNamedAfterIt) {
  // This name has no trailing l to drop, so the suffixes are added to the full name: europe and wd
  // give europewd.bmp.
  Write("europe.bmp", Picture({{kWinter, kMud1}}));
  BackgroundPicturePath = (pictures / "europe.bmp").string();
  BuildMapImageVariants();
  EXPECT_EQ(main().Label3.Caption(), "Creating Unhighlighted Mud map");
  EXPECT_TRUE(main().Label3.IsVisibleFlag());
  EXPECT_EQ(At(ReadPicture(pictures / "europewd.bmp"), 0, 0), (Rgb{191, 191, 191}));
  EXPECT_EQ(At(ReadPicture(pictures / "europemd.bmp"), 1, 0), (Rgb{75, 75, 48}));
  EXPECT_EQ(At(ReadPicture(pictures / "europer.bmp"), 1, 0), (Rgb{179, 0, 0}));
  // The path is a global, so it is emptied here to keep it from reaching later tests.
  BackgroundPicturePath.clear();
}

TEST(SeasonalRules, BaseNamesAndShadeTables) {
  // The extension and one trailing l go, in either case, but an l that is the whole name stays,
  // since dropping it would leave no name.
  EXPECT_EQ(SeasonalBase("F\\mapl.bmp"), "F\\map");
  EXPECT_EQ(SeasonalBase("F\\MAPL.BMP"), "F\\MAP");
  EXPECT_EQ(SeasonalBase("F\\sheet.bmp"), "F\\sheet");
  EXPECT_EQ(SeasonalBase("F\\l.bmp"), "F\\l");
  BuildShadeTables();
  EXPECT_EQ(ShadeTables.DarkShade[255], 191);
  EXPECT_EQ(ShadeTables.LightShade[113], 254);
  EXPECT_EQ(ShadeTables.LightShade[114], 255);
  // Both functions change their argument in place, so the variable has to be wider than a byte to
  // hold 300 and -4.
  int32_t v = 300;
  ByteMe(v);
  EXPECT_EQ(v, 255);
  v = -4;
  ClampByte(v);
  EXPECT_EQ(v, 0);
}

TEST_F(BitmapTest, SeasonalVersionsOfTheSampleSheetAreTheSheetsTheGameReads) {
  // The installation's own dry lit sheet, loaded as the user does: the six sheets the
  // editor makes beside it equal the sample installation's, which the game draws with.
  Load("mapl.bmp", root / "bmp");
  s->ClickMenu(utility().CreateSeasonalMaps);
  // A sheet already present in the folder would have raised the replace question, so no messages
  // means that all six were newly made.
  EXPECT_TRUE(Messages().empty());
  const fs::path sample = fs::path(TRZ_INSTALL_DIR) / "bmp";
  for (const SeasonalSheet& sheet : kSeasonalSheets) {
    const std::string name = std::string("map") + sheet.suffix;
    EXPECT_TRUE(SameColours(ReadPicture(root / "bmp" / name), ReadPicture(sample / name))) << name;
  }
}

TEST_F(BitmapTest, SpriteMaskSeparatesSpritesFromTheBlackBackground) {
  // The pixel {0, 0, 1} is almost black but still belongs to a sprite: only exact black becomes
  // white in the mask, and everything else becomes black.
  const gdi::Surface units = Picture({{kBlack, {0, 0, 1}, kWhite}, {{80, 0, 0}, kBlack, kBlack}});
  Write("units.bmp", units);
  Load("units.bmp");
  // A map opened since does not name the mask.
  OpenMap(root / "scenario", "duel.map");
  s->ClickMenu(utility().CreateMask);
  EXPECT_FALSE(fs::exists(root / "scenario" / "duelm.bmp"));
  const gdi::Surface mask = ReadPicture(pictures / "unitsm.bmp");
  EXPECT_TRUE(SameColours(mask, Picture({{kWhite, kBlack, kBlack}, {kBlack, kWhite, kWhite}})));
  EXPECT_EQ(utility().MousePointerValue(), ui::vbArrow);
  EXPECT_TRUE(SameColours(utility().Picture2.Image(), units));
  // The array holds the mask now: a click on the picture writes it into the picture.
  ClickPixel(0, 0);
  EXPECT_TRUE(SameColours(utility().Picture2.Image(), mask));
}

TEST_F(BitmapTest, ToolsThatNameFilesAfterThePictureNeedOne) {
  for (ui::Menu* m : {&utility().CreateMask, &utility().CreateSeasonalMaps, &utility().bmp2map}) {
    s->ClearRecords();
    s->ClickMenu(*m);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Load a bitmap first (File, Load Bitmap).");
  }
  // The refusal must come before the mode is switched on, or the next click on the picture would
  // be taken as part of a conversion.
  EXPECT_EQ(BitmapToMapMode, 0);
}

TEST_F(BitmapTest, DotColoursAverageEachTileOverItsCountedPixels) {
  // Four cells of 60 x 50: two counted pixels; a pure red and two counted; none; one.
  gdi::Surface sheet(120, 100);
  // Tiles count along the rows, two to a row here: x = 60 starts tile 1, y = 50 starts tile 2, and
  // the pixel at (119, 99) lies in tile 3.
  sheet.Row(0)[0] = Word({10, 20, 30});
  sheet.Row(5)[7] = Word({30, 40, 50});
  sheet.Row(0)[60] = Word({255, 0, 0});
  sheet.Row(1)[61] = Word({5, 1, 1});
  sheet.Row(2)[62] = Word({6, 2, 2});
  // A pixel with no red is not counted, so tile 2 has nothing to average and its dot stays black.
  sheet.Row(50)[0] = Word({0, 9, 9});
  sheet.Row(99)[119] = Word({100, 110, 120});
  Form2& palette = TilePalette();
  palette.Picture2.SetPicture(sheet);
  // TileCount is the number of the last tile, so 3 covers the four cells.
  TileCount = 3;
  ReduceMapl();
  auto dot = [](int t) {
    // Channel 2 is red and channel 0 is blue, so they are read in reverse to fill an Rgb.
    return Rgb{TileDotColour(2, t), TileDotColour(1, t), TileDotColour(0, t)};
  };
  EXPECT_EQ(dot(0), (Rgb{20, 30, 40}));
  EXPECT_EQ(dot(1), (Rgb{5, 1, 1}));  // sums 11, 3, 3 over 2 pixels
  EXPECT_EQ(dot(2), kBlack);          // no counted pixel
  EXPECT_EQ(dot(3), (Rgb{100, 110, 120}));
  const gdi::Surface out = ReadPicture(root / "dot.bmp");
  ASSERT_EQ(out.Width(), 120);
  // Counted pixels take their tile's average in dot.bmp, while those left out, such as black, pure
  // red and {0, 9, 9}, keep their own colour.
  EXPECT_EQ(At(out, 0, 0), (Rgb{20, 30, 40}));
  EXPECT_EQ(At(out, 7, 5), (Rgb{20, 30, 40}));
  EXPECT_EQ(At(out, 1, 0), kBlack);
  EXPECT_EQ(At(out, 60, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(out, 62, 2), (Rgb{5, 1, 1}));
  EXPECT_EQ(At(out, 0, 50), (Rgb{0, 9, 9}));
}

}  // namespace
}  // namespace mapeditor::testing
