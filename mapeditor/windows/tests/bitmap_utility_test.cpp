// The Bitmap Utility window, the pixel array, colour reduction and colour separation.

#include "mapeditor/bitmaps/colour_reduction.h"
#include "mapeditor/windows/tests/bitmap_test.h"
#include "platform/files/paths.h"

namespace mapeditor::testing {
namespace {

TEST_F(BitmapTest, OpensFromTheMainWindowAndForgetsTheMapPath) {
  EXPECT_TRUE(utility().VisibleValue());
  EXPECT_EQ(utility().CaptionValue(), "Bitmap Utility");
  EXPECT_TRUE(MapFilePath.empty());
  EXPECT_FALSE(utility().Picture2.IsVisibleFlag());
  EXPECT_FALSE(utility().Frame1.IsVisibleFlag());
  EXPECT_EQ(utility().Picture2.Image().Width(), MapMaxCol);
  // The editor's end closes it.
  main().Unload();
  EXPECT_FALSE(utility().IsLoaded());
}

TEST_F(BitmapTest, OddWidth24BitPicturesKeepArrayAndBitmapInStep) {
  // Rows of 3 pixels are 9 bytes in the file, padded to 12: the array holds 4 bytes per
  // pixel, so every pixel lands where it belongs.
  const gdi::Surface picture =
      Picture({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{10, 11, 12}, {13, 14, 15}, {16, 17, 18}}});
  Write("odd.bmp", picture);
  Load("odd");  // ".bmp" is added to a typed name without it
  EXPECT_EQ(BitmapFileName, "odd.bmp");
  EXPECT_EQ(utility().CaptionValue(), "odd.bmp");
  ASSERT_EQ(ImageWidth(), 3);
  ASSERT_EQ(ImageHeight(), 2);
  EXPECT_EQ(ImageBytes.UBound(1), 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const Rgb want = At(picture, x, y);
      EXPECT_EQ(ImageBytes(kRed, x, y), want.r);
      EXPECT_EQ(ImageBytes(kGreen, x, y), want.g);
      EXPECT_EQ(ImageBytes(kBlue, x, y), want.b);
    }
  // A plain click writes the array back unchanged and saves the working copy.
  ClickPixel(1, 1);
  EXPECT_TRUE(SameColours(utility().Picture2.Image(), picture));
  EXPECT_TRUE(SameColours(ReadPicture(root / "picture2.bmp"), picture));
}

TEST_F(BitmapTest, LoadBitmapCancelOrAnUnreadableFileChangesNothing) {
  Write("a.bmp", Filled(5, 4, {9, 9, 9}));
  Load("a.bmp");
  ASSERT_EQ(ImageWidth(), 5);
  // Cancel after a choice does not load again, whatever was chosen since.
  ChosenFilePath = (root / "scenario" / "duel.map").string();
  CancelLoad();
  EXPECT_EQ(platform::files::Resolve(BitmapFilePath), pictures / "a.bmp");
  EXPECT_EQ(utility().Picture2.Image().Width(), 5);
  // A file that is no picture is reported and leaves the picture in place.
  WriteBytes(pictures / "junk.bmp", "not a picture");
  Load("junk.bmp");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("could not be read as a picture"), std::string::npos);
  EXPECT_EQ(BitmapFileName, "a.bmp");
  EXPECT_EQ(utility().CaptionValue(), "a.bmp");
  EXPECT_EQ(platform::files::Resolve(BitmapFilePath), pictures / "a.bmp");
}

TEST_F(BitmapTest, PointerReadoutShowsTheColourBytes) {
  Write("p.bmp", Picture({{{200, 100, 50}, {1, 2, 3}}}));
  Load("p.bmp");
  s->MouseMove(utility().Picture2, 0, 0, 0.4f, 0.0f);
  EXPECT_EQ(utility().CaptionValue(), "p.bmp 200 100 50");
  s->MouseMove(utility().Picture2, 0, 0, 9.0f, 9.0f);  // outside the picture
  EXPECT_EQ(utility().CaptionValue(), "p.bmp");
}

TEST_F(BitmapTest, ScrollBarsMoveALargePictureAndStayStillForASmallOne) {
  Write("big.bmp", Filled(1500, 900, {1, 1, 1}));
  Load("big.bmp");
  Form4& w = utility();
  EXPECT_EQ(w.HScroll1.Max(), 1500 - w.Picture1.Width());
  EXPECT_EQ(w.VScroll1.Max(), 900 - w.Picture1.Height());
  w.HScroll1.SetValue(100);
  w.VScroll1.SetValue(40);
  EXPECT_EQ(w.Picture2.Left(), -100);
  EXPECT_EQ(w.Picture2.Top(), -40);
  Write("small.bmp", Filled(20, 10, {1, 1, 1}));
  Load("small.bmp");
  EXPECT_EQ(w.HScroll1.Max(), 0);
  EXPECT_EQ(w.Picture2.Left(), 0);
}

TEST(ColourRules, ReductionAndSeparationOfSingleValues) {
  struct Reduce {
    int value, reduction, want;
  };
  for (const Reduce& c :
       {Reduce{255, 4, 252}, Reduce{130, 4, 128}, Reduce{3, 4, 0}, Reduce{77, 1, 77},
        Reduce{255, 256, 0}, Reduce{100, -8, 96}, Reduce{100, 8, 96}})
    EXPECT_EQ(ReduceColourByte(c.value, c.reduction), c.want) << c.value << " by " << c.reduction;
  struct Separate {
    int channel;
    Rgb in, want;
  };
  for (const Separate& c :
       {Separate{kRed, {90, 90, 90}, {90, 0, 0}}, Separate{kRed, {255, 255, 255}, {255, 0, 0}},
        Separate{kRed, {0, 0, 0}, {0, 0, 0}}, Separate{kBlue, {200, 100, 50}, {255, 255, 255}},
        Separate{kBlue, {50, 100, 200}, {0, 0, 200}}, Separate{kGreen, {10, 11, 11}, {0, 11, 0}}}) {
    Rgb out = c.in;
    SeparatePixel(c.channel, out.r, out.g, out.b);
    EXPECT_EQ(out, c.want) << "channel " << c.channel << " of " << c.in;
  }
  EXPECT_EQ(ReductionValueFromText("12.5"), 12);
  EXPECT_EQ(ReductionValueFromText(" 13.5"), 14);
  EXPECT_EQ(ReductionValueFromText("abc"), 0);
  EXPECT_EQ(ReductionValueFromText("99999"), 32767);
}

TEST_F(BitmapTest, ReduceColoursGivesMultiplesOfTheValueAndSavesTheWorkingCopy) {
  Write("r.bmp", Picture({{{255, 130, 3}, {7, 8, 9}}, {{64, 65, 66}, {0, 1, 2}}}));
  Load("r.bmp");
  s->ClickMenu(utility().menuRC);
  const gdi::Surface want = Picture({{{252, 128, 0}, {4, 8, 8}}, {{64, 64, 64}, {0, 0, 0}}});
  EXPECT_TRUE(SameColours(utility().Picture2.Image(), want));
  EXPECT_TRUE(SameColours(utility().Picture2.Picture(), want));
  EXPECT_TRUE(SameColours(ReadPicture(root / "picture2.bmp"), want));

  // A typed 0 counts as 4 and is stored as 4; the frame then shows it.
  s->ClickMenu(utility().ChangeCRV);
  EXPECT_TRUE(utility().Frame1.IsVisibleFlag());
  EXPECT_EQ(utility().Text1.Text(), " 4");
  utility().Text1.SetText("0");
  s->Click(utility().Label1);
  EXPECT_FALSE(utility().Frame1.IsVisibleFlag());
  EXPECT_EQ(ColourReductionValue, 0);
  s->ClickMenu(utility().menuRC);
  EXPECT_EQ(ColourReductionValue, 4);
  // A value of 256 or more turns the picture black.
  s->ClickMenu(utility().ChangeCRV);
  utility().Text1.SetText("300");
  s->Click(utility().Label1);
  s->ClickMenu(utility().menuRC);
  EXPECT_TRUE(SameColours(ReadPicture(root / "picture2.bmp"), Filled(2, 2, {0, 0, 0})));
}

TEST_F(BitmapTest, SeparationKeepsTheStrongestComponentAndWhitensTheRest) {
  Write("s.bmp", Picture({{{200, 100, 50}, {50, 100, 200}, {90, 90, 90}}}));
  Load("s.bmp");
  s->ClickMenu(utility().red);
  const gdi::Surface redOut = Picture({{{200, 0, 0}, {255, 255, 255}, {90, 0, 0}}});
  EXPECT_TRUE(SameColours(utility().Picture2.Image(), redOut));
  EXPECT_TRUE(SameColours(ReadPicture(root / "temp.bmp"), redOut));
  // Green works on the red result, not on the file.
  s->ClickMenu(utility().green);
  EXPECT_TRUE(SameColours(ReadPicture(root / "temp.bmp"),
                          Picture({{{255, 255, 255}, {0, 255, 0}, {255, 255, 255}}})));
}

}  // namespace
}  // namespace mapeditor::testing
