// Key F6: a section of the map as one picture.

#include "mapeditor/windows/map_section.h"

#include "mapeditor/windows/tests/bitmap_test.h"
#include "mapeditor/windows/view_drawing.h"

namespace mapeditor::testing {
namespace {

class MapSectionTest : public BitmapTest {
 protected:
  // F6 on the main window, with Form9 given the two sizes and closed by its frame.
  void PressF6(const std::string& width, const std::string& height) {
    s->OnModal<Form9>([this, width, height](Form9& f) {
      f.Text1.SetText(width);
      f.Text2.SetText(height);
      s->Close(f);
    });
    Key(117);
  }
};

TEST_F(MapSectionTest, TheSectionMatchesTheViewsOwnPaintingPixelForPixel) {
  MapBitmapWidth = MapBitmapHeight = 75;
  ViewTopLeftCol = 1;
  ViewTopLeftRow = 1;
  RedrawBuffers();
  PressF6("6", "4");
  EXPECT_EQ(MapBitmapWidth, 6);
  EXPECT_EQ(MapBitmapHeight, 4);
  const gdi::Surface section = ReadPicture(root / "map.bmp");
  ASSERT_EQ(section.Width(), 6 * HexColPixels);
  ASSERT_EQ(section.Height(), 4 * HexRowPixels);
  // The view buffer holds the view's top-left hex one column step and one row step in.
  int differing = 0, tilePixels = 0;
  for (int y = 0; y < section.Height(); ++y)
    for (int x = 0; x < section.Width(); ++x) {
      const uint32_t want = ViewBufferDC.Row(y + HexRowPixels)[x + HexColPixels] & 0xFFFFFF;
      const uint32_t got = section.Row(y)[x] & 0xFFFFFF;
      differing += want != got;
      tilePixels += got != 0;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(tilePixels, section.Width() * section.Height() / 2);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MapSectionTest, ASectionPastTheMapsEdgeIsReportedAndNotSaved) {
  ViewTopLeftCol = 1;
  ViewTopLeftRow = 1;
  PressF6(std::to_string(MapMaxCol + 1), "2");  // one column more than the map has
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("reaches past the edge of the map"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "map.bmp"));
  EXPECT_EQ(MapSectionPicture.Width(), 1);
  // With the view at column 0 a width of MapMaxCol + 1 reaches the last column exactly.
  ViewTopLeftCol = 0;
  PressF6(std::to_string(MapMaxCol + 1), "1");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(ReadPicture(root / "map.bmp").Width(), (MapMaxCol + 1) * HexColPixels);
}

TEST_F(MapSectionTest, Form9TakesWholeSizesOfAtLeastOne) {
  struct Case {
    const char* text;
    int want;
  };
  for (const Case& c : {Case{"0", 1}, Case{"-3", 1}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"abc", 1},
                        Case{"99999", 32767}})
    EXPECT_EQ(SectionSizeFromText(c.text), c.want) << c.text;
  MapBitmapWidth = 12;
  MapBitmapHeight = 7;
  Form9& f = MapSectionWindow();
  EXPECT_EQ(f.Text1.Text(), "12");
  EXPECT_EQ(f.Text2.Text(), "7");
  EXPECT_EQ(f.Caption(), "Map to Bitmap");
  f.Unload();
  EXPECT_EQ(MapBitmapWidth, 12);
}

TEST_F(MapSectionTest, ATooLargePictureIsReportedAsSuch) {
  MapMaxCol = MapMaxRow = 1000;
  AllocateMapArrays();
  ViewTopLeftCol = ViewTopLeftRow = 0;
  PressF6("800", "10");  // 36000 pixels wide
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("too large"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "map.bmp"));
}

}  // namespace
}  // namespace mapeditor::testing
