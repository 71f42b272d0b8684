// Replace Colour with its dialog, and the modes of a click on the picture.

#include "mapeditor/windows/tests/bitmap_test.h"

namespace mapeditor::testing {
namespace {

// Loads a three by three picture, enters a new colour in the dialog and clicks pixels, then
// compares the working picture, the saved picture2.bmp and the messages. The dialog's values end
// up in NewColour, and ReplaceColourMode makes each later click replace the colour under it until
// converting or exiting resets the mode. These are globals shared with the windows, so tests that
// depend on a starting value set it first.
constexpr Rgb kBack = {0, 0, 0};
constexpr Rgb kOld = {100, 150, 200};
// One step of blue away from kOld, so a comparison with any tolerance would change this pixel too
// and fail the test.
constexpr Rgb kNear = {100, 150, 201};
constexpr Rgb kOther = {7, 7, 7};

class ReplaceColourTest : public BitmapTest {
 protected:
  void SetUp() override {
    BitmapTest::SetUp();
    // Black lies at (0, 0), which makes it the background colour; kOld occurs once in each row, so
    // a replacement has to reach the whole picture.
    Write("c.bmp", Picture({{kBack, kOld, kNear}, {kOther, kBack, kOld}, {kOld, kBack, kBack}}));
    Load("c.bmp");
  }
  // Utilities, Replace Colour; the dialog gets the three values (none when empty) and
  // is closed with Done.
  void ChooseReplace(std::vector<std::string> values) {
    // The handler must be in place before the menu click, because the dialog is modal and is
    // answered while that click is still running.
    s->OnModal<Form15>([this, values](Form15& f) {
      for (int i = 0; i < static_cast<int>(values.size()); ++i) f.Text1(i).SetText(values[i]);
      s->Click(f.Command1);
    });
    s->ClickMenu(utility().Replace_Colour);
  }
};

TEST_F(ReplaceColourTest, ChangesExactlyThePixelsOfTheClickedColour) {
  ChooseReplace({"10", "20", "30"});
  EXPECT_EQ(ReplaceColourMode, -1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Click on old colour to replace with new colour.");
  ClickPixel(1, 0);
  const Rgb n = {10, 20, 30};
  const gdi::Surface want = Picture({{kBack, n, kNear}, {kOther, kBack, n}, {n, kBack, kBack}});
  EXPECT_TRUE(SameColours(utility().Picture2.Image(), want));
  EXPECT_TRUE(SameColours(ReadPicture(root / "picture2.bmp"), want));
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "Saved \\picture2.bmp");
  // A second click uses the same colour without the dialog; the near colour alone goes.
  ClickPixel(2, 0);
  EXPECT_EQ(At(utility().Picture2.Image(), 2, 0), n);
  EXPECT_EQ(At(utility().Picture2.Image(), 0, 1), kOther);
}

TEST_F(ReplaceColourTest, TheDialogClampsAndRoundsItsValues) {
  struct Case {
    const char* text;
    int want;
  };
  // Halves round to the even neighbour, so 12.5 gives 12 but 13.5 gives 14; text that is no number
  // counts as 0.
  for (const Case& c :
       {Case{"300", 255}, Case{"-5", 0}, Case{"abc", 0}, Case{"12.5", 12}, Case{"13.5", 14}})
    EXPECT_EQ(ColourValueFromText(c.text), c.want) << c.text;
  Form15& f = ReplaceColourWindow();
  EXPECT_EQ(f.Text1(0).Text(), "Text1");
  EXPECT_EQ(f.Caption(), "Form15");
  f.Text1(0).SetText("300");
  f.Text1(1).SetText("12.5");
  EXPECT_EQ(NewColour(0), 255);
  EXPECT_EQ(NewColour(1), 12);
  EXPECT_EQ(NewColour(2), 0);
  // Red is the lowest byte and green the next: 255 + 12 * 256 = 3327, with blue 0 adding nothing.
  EXPECT_EQ(f.Frame1.BackColor(), 255u | 12u << 8);
  f.Unload();
}

TEST_F(ReplaceColourTest, TheBackgroundColourIsRefusedWithoutSaving) {
  ChooseReplace({"10", "20", "30"});
  s->ClearRecords();
  ClickPixel(1, 1);  // the colour of the upper left corner
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "you can not replace the background colour. (colour in upper left corner)");
  EXPECT_FALSE(fs::exists(root / "picture2.bmp"));
  EXPECT_EQ(At(utility().Picture2.Image(), 1, 1), kBack);
}

TEST_F(ReplaceColourTest, AClickBeforeAnyColourWasTypedChangesNothing) {
  NewColour.Erase();
  ChooseReplace({});
  // The hint shown on entering the mode also contains "new colour", so it must be dropped for the
  // search below to prove anything.
  s->ClearRecords();
  ClickPixel(1, 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("new colour"), std::string::npos);
  EXPECT_EQ(At(utility().Picture2.Image(), 1, 0), kOld);
  EXPECT_FALSE(fs::exists(root / "picture2.bmp"));
}

TEST_F(ReplaceColourTest, ConvertingOrExitingEndsTheReplaceMode) {
  ChooseReplace({"10", "20", "30"});
  s->ClickMenu(utility().bmp2map);
  EXPECT_EQ(ReplaceColourMode, 0);
  EXPECT_EQ(BitmapToMapMode, -1);
  // Converting has ended the replace mode, so it is entered again to show that Exit clears it too.
  ChooseReplace({"10", "20", "30"});
  s->ClickMenu(utility().FileExit);
  EXPECT_EQ(ReplaceColourMode, 0);
  EXPECT_EQ(BitmapToMapMode, 0);
  EXPECT_FALSE(utility().IsLoaded());
}

TEST_F(ReplaceColourTest, APlainClickSavesSilentlyAndRedrawsTheView) {
  ReplaceColourMode = 0;
  BitmapToMapMode = 0;
  const int before = s->RefreshCount(main().Picture1);
  ClickPixel(0, 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(fs::exists(root / "picture2.bmp"));
  EXPECT_GT(s->RefreshCount(main().Picture1), before);
}

}  // namespace
}  // namespace mapeditor::testing
