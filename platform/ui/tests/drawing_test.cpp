// Picture boxes (background, image, Cls, commit, resizing), window surfaces and
// geometry in twips and pixels.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gdi/blit.h"
#include "platform/gdi/text.h"
#include "platform/headless/session.h"
#include "test_forms.h"
#include "platform/files/tests/process_scratch.h"

namespace {

using namespace platform::ui;
using platform::gdi::Surface;
using uitest::Form1;

uint32_t Px(const Surface& s, int x, int y) { return Surface::ToColour(s.Row(y)[x]); }

TEST(Drawing, ClsReturnsToTheBackgroundAndCommitKeepsTheDrawing) {
  platform::headless::Session session;
  Form1 form;
  PictureBox& p = form.Picture1;
  p.SetScaleMode(vbPixels);
  p.SetBackColor(vbBlack);
  Surface background(60, 40);
  platform::gdi::FillRect(background, 0, 0, 10, 10, vbBlue);
  p.SetPicture(background);
  EXPECT_EQ(Px(p.Image(), 5, 5), vbBlue);
  p.PSet(20, 20, vbRed);
  platform::gdi::FillRect(p.hDC(), 30, 30, 2, 2, vbGreen);  // through the device context
  EXPECT_EQ(Px(p.Image(), 20, 20), vbRed);
  p.Cls();
  EXPECT_EQ(Px(p.Image(), 20, 20), vbBlack);
  EXPECT_EQ(Px(p.Image(), 30, 30), vbBlack);
  EXPECT_EQ(Px(p.Image(), 5, 5), vbBlue);
  // Picture := Image: the drawing survives the next Cls.
  p.PSet(20, 20, vbRed);
  p.CommitImage();
  p.PSet(21, 21, vbYellow);
  p.Cls();
  EXPECT_EQ(Px(p.Image(), 20, 20), vbRed);
  EXPECT_EQ(Px(p.Image(), 21, 21), vbBlack);
}

TEST(Drawing, ResizingAPictureKeepsItsImageAndAutoSizeFollowsThePicture) {
  platform::headless::Session session;
  Form1 form;
  PictureBox& p = form.Picture1;
  p.SetScaleMode(vbPixels);
  p.PSet(5, 5, vbRed);
  p.SetWidth(120);  // the window measures in pixels
  EXPECT_EQ(p.Image().Width(), 120);
  EXPECT_EQ(Px(p.Image(), 5, 5), vbRed);
  p.SetAutoSize(true);
  p.SetPicture(Surface(33, 22));
  EXPECT_EQ(p.Width(), 33);
  EXPECT_EQ(p.Height(), 22);
  EXPECT_EQ(p.ScaleWidth(), 33);
  p.SetScaleMode(vbTwips);
  EXPECT_EQ(p.ScaleWidth(), 33 * 15);
}

TEST(Drawing, WindowGeometryIsOuterTwipsAndInnerScaleUnits) {
  platform::headless::Session session;
  Form1 form;
  // Design: 400 x 300 pixels outer, sizable frame 4, title 23.
  EXPECT_EQ(form.Width(), 400 * 15);
  EXPECT_EQ(form.ScaleWidth(), 400 - 8);
  EXPECT_EQ(form.ScaleHeight(), 300 - 8 - 23);
  form.SetScaleMode(vbTwips);
  EXPECT_EQ(form.ScaleWidth(), (400 - 8) * 15);
  EXPECT_EQ(form.Label1.Left(), 10 * 15);  // controls follow the window's scale
  form.Show();
  int before = form.resizes;
  // Growing the outer size by the difference gives an exact inner size.
  form.SetWidth(form.Width() + (612 * 15 - form.ScaleWidth()));
  EXPECT_EQ(form.ScaleWidth(), 612 * 15);
  EXPECT_EQ(form.resizes, before + 1);
  form.SetWindowState(vbMaximized);
  EXPECT_EQ(form.ScaleWidth(), 1920 * 15);
  EXPECT_EQ(form.resizes, before + 2);
  EXPECT_EQ(Screen.Width(), 1920 * 15);
  EXPECT_EQ(form.hDC().Width(), 1920);
}

TEST(Drawing, PrintWritesAtCurrentPositionAndMovesDown) {
  platform::headless::Session session;
  Form1 form;
  form.SetForeColor(vbWhite);
  form.SetBackColor(vbBlack);
  form.SetCurrentX(10);
  form.SetCurrentY(10);
  form.Print("X");
  EXPECT_EQ(form.CurrentX(), 10);
  EXPECT_GT(form.CurrentY(), 10);
  bool drawn = false;
  const Surface& s = form.hDC();
  for (int y = 10; y < 25; ++y) {
    for (int x = 10; x < 20; ++x) drawn = drawn || Px(s, x, y) != vbBlack;
  }
  EXPECT_TRUE(drawn);
  form.Refresh();
  EXPECT_EQ(session.RefreshCount(form), 1);
}

TEST(Drawing, AutoSizedLabelsGrowWithTheirLines) {
  platform::headless::Session session;
  Form1 form;
  Label& l = form.Label1;
  l.SetAutoSize(true);
  l.SetCaption("one");
  int oneLine = l.Height();
  l.SetCaption("one\rtwo\r\nthree");
  EXPECT_EQ(l.Height(), 3 * oneLine);
  EXPECT_EQ(l.DisplayLines(), (std::vector<std::string>{"one", "two", "three"}));
  l.SetAutoSize(false);
  l.SetWidth(30);
  l.SetCaption("a few words that wrap");
  EXPECT_GT(l.DisplayLines().size(), 2u);
}

TEST(Drawing, LabelCaptionsFitByWrappingAndSmallerFonts) {
  platform::headless::Session session;
  Form1 form;
  Label& l = form.Label1;
  form.SetScaleMode(vbPixels);
  l.SetWordWrap(true);
  l.Move(0, 0, 100, 30);
  const float design = l.FontSize();
  struct Case {
    const char* caption;
    bool fitsNow;    // at the design size
    bool fitsSmall;  // after shrinking down to 6 points
  } cases[] = {
      {"short", true, true},
      {"two words", true, true},
      // Wraps to more lines than the height holds at the design size.
      {"September  1,  1939\rAxis\r Turn #  1", false, true},
      // One word wider than the label is broken at the design size.
      {"Reconnaissance-unit", false, true},
      {"a caption of very many words that no small font can ever hold in two lines", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    l.SetFontSize(design);
    l.SetCaption(c.caption);
    EXPECT_EQ(l.CaptionFits(), c.fitsNow);
    EXPECT_EQ(l.ShrinkFontToFit(6), c.fitsSmall);
    EXPECT_EQ(l.CaptionFits(), c.fitsSmall);
    EXPECT_LE(l.FontSize(), design);
    if (c.fitsNow) {
      EXPECT_EQ(l.FontSize(), design);  // a caption that fits keeps its size
    } else {
      EXPECT_LT(l.FontSize(), design);
    }
    EXPECT_GE(l.FontSize(), 6.0f);
    // What is drawn is what was measured: the wrapped lines within the height.
    if (c.fitsSmall) {
      const int lineHeight = platform::gdi::LineHeight({.pixelSize = FontInfo{.size = l.FontSize()}.PixelSize()});
      EXPECT_LE(static_cast<int>(l.DisplayLines().size()) * lineHeight, 30);
    }
  }
}

}  // namespace

namespace {

TEST(Drawing, RenderedWindowShowsControlsClippedToTheirContainers) {
  platform::headless::Session session;
  uitest::Form1 form;
  form.SetBackColor(vbBlack);
  form.Label1.SetBackStyle(vbTransparent);
  form.Label1.SetCaption("");
  form.Label5(0).SetBackColor(vbRed);
  form.Label5(0).SetCaption("");
  // A picture box inside the frame, larger than the frame: it is cut at the frame.
  form.Picture1.SetContainer(&form.Frame1);
  form.Picture1.SetScaleMode(vbPixels);
  form.Picture1.Move(100, 50, 200, 200);
  form.Picture1.SetBackColor(vbGreen);
  form.Picture1.Cls();
  Surface out;
  RenderWindow(form, out);
  EXPECT_EQ(out.Width(), 392);
  EXPECT_EQ(Px(out, 15, 15), vbBlack);            // transparent label: the window shows
  EXPECT_EQ(Px(out, 15, 45), vbRed);              // opaque label
  EXPECT_EQ(Px(out, 12, 85), vbWhite);            // inside the text box
  EXPECT_EQ(Px(out, 210 + 120, 10 + 70), vbGreen);  // the picture, within the frame
  EXPECT_EQ(Px(out, 210 + 160, 10 + 70), vbBlack);  // beyond the frame's edge: cut
}

}  // namespace

namespace {

TEST(Drawing, PicturesSavedAndLoadedThroughProgramPaths) {
  platform::headless::Session session;
  std::filesystem::path dir = trz_testing::ProcessScratchRoot() / "pictures";
  std::filesystem::create_directories(dir);
  Surface s(7, 5);
  platform::gdi::FillRect(s, 2, 1, 1, 1, vbRed);
  std::string path = (dir / "dot.bmp").string();
  ASSERT_TRUE(SavePicture(s, path));
  Surface back = LoadPictureFile(path);
  ASSERT_EQ(back.Width(), 7);
  EXPECT_EQ(Px(back, 2, 1), vbRed);
  EXPECT_TRUE(LoadPictureFile((dir / "missing.gif").string()).Empty());
  uitest::Form1 form;
  EXPECT_FALSE(form.Picture1.LoadPicture((dir / "missing.gif").string()));
  EXPECT_TRUE(form.Picture1.Picture().Empty());
}

}  // namespace
