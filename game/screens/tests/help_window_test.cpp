// The help window: which variant each code shows, its fixed texts, and the
// specifications form that keeps nothing.

#include "game/screens/help_window.h"

#include <gtest/gtest.h>

#include "game/commands/question_window.h"
#include "game/screens/screens.h"
#include "game/world/tests/world_fixture.h"
#include "platform/headless/session.h"

namespace game {
namespace {

// Drives the one shared help form through DialogMode: a test stores a code, calls ShowHelpWindow,
// then reads the controls of the form HelpWindow returns. The call leaves the form loaded and the
// code cleared, so the code must be stored again before each showing. TearDown unloads the form so
// that no test inherits another's controls or typed text.
class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::FreshInstallFolder(); }
  void TearDown() override { HelpWindow().Unload(); }
  platform::headless::Session session_;
};

TEST_F(HelpWindowTest, EachCodeShowsOneVariantAndIsResetToZero) {
  struct Case {
    int code;
    bool keyboard;
  };
  // Codes 0 and 13 both give the keyboard list in Frame1; 14 gives the specifications in Frame2,
  // with the other frame hidden.
  for (Case c : {Case{0, true}, Case{13, true}, Case{14, false}}) {
    SCOPED_TRACE(c.code);
    DialogMode = static_cast<int16_t>(c.code);
    ShowHelpWindow(false);
    Form19& w = HelpWindow();
    EXPECT_EQ(DialogMode, 0);
    EXPECT_EQ(w.Caption(), "Help");
    EXPECT_EQ(w.Frame1.Visible(), c.keyboard);
    EXPECT_EQ(w.Frame2.Visible(), !c.keyboard);
    // The cast makes both branches a Control, so one pair of position checks serves whichever
    // frame is shown.
    const auto& shown = c.keyboard ? static_cast<platform::ui::Control&>(w.Frame1) : w.Frame2;
    EXPECT_EQ(const_cast<platform::ui::Control&>(shown).Left(), 16);
    EXPECT_EQ(const_cast<platform::ui::Control&>(shown).Top(), 16);
    w.Unload();
  }
}

TEST_F(HelpWindowTest, KeyboardListTexts) {
  DialogMode = 13;
  ShowHelpWindow(false);
  Form19& w = HelpWindow();
  EXPECT_EQ(w.Frame1.Caption(), "Help - Keyboard controls");
  // Captions are compared exactly, down to the trailing space of entry 10 and the double space of
  // entry 14.
  EXPECT_EQ(w.Label1(0).Caption(), "F1 - show strategic map");
  EXPECT_EQ(w.Label1(6).Caption(), "F12 - debug screen");
  EXPECT_EQ(w.Label1(10).Caption(), "'D' - build depot if supplyrules = 4 ");
  EXPECT_EQ(w.Label1(14).Caption(), "'Shift+K'  - toggle kamikaze message on/off");
  EXPECT_EQ(w.Label1(18).Caption(), "'P - purchase / build new units");
  EXPECT_EQ(w.Label1(24).Caption(), "'Z' - show strategic map");
  EXPECT_EQ(w.Label1(25).Caption(), "Up Arrow - scroll up");
  EXPECT_EQ(w.Label1(28).Caption(), "Right Arrow - scroll right");
  EXPECT_EQ(w.Label1(29).Caption(),
            "See 'trz game folder'\\trz_info\\trzrules.txt for more info on optional rules.");
  // The arrows stand beside lines 2 to 5 of the main column.
  EXPECT_EQ(w.Label1(25).Top(), w.Label1(1).Top());
  EXPECT_EQ(w.Label1(28).Top(), w.Label1(4).Top());
  // The margin of 300 requires a separate column, not a mere indent.
  EXPECT_GT(w.Label1(25).Left(), w.Label1(1).Left() + 300);
}

TEST_F(HelpWindowTest, SpecificationsFormKeepsNothing) {
  DialogMode = 14;
  ShowHelpWindow(false);
  Form19& w = HelpWindow();
  EXPECT_EQ(w.Frame2.Caption(), "AFV Specifications");
  EXPECT_EQ(w.Label2(0).Caption(), "Gun Type");
  EXPECT_EQ(w.Label2(12).Caption(), "No. Crew");
  EXPECT_EQ(w.Label4(0).Caption(), "THIS SCREEN DOES NOT WORK YET....SOON I HOPE.");
  EXPECT_EQ(w.Label3.Caption(), "Estimated Cost");
  EXPECT_EQ(w.Command1.Caption(), "Submit Specs");
  EXPECT_EQ(w.List1.ListCount(), 0);
  for (int k = 0; k <= 12; ++k) EXPECT_EQ(w.Text1(k).Text(), "0");
  session_.Type(w.Text1(2), "45");
  session_.Click(w.Command1);
  // The typed 45 and the click leave the caption as it was: no cost replaces it.
  EXPECT_EQ(w.Label3.Caption(), "Estimated Cost");
  w.Unload();
  // The first showing reset the code to 0, which would bring up the keyboard list here.
  DialogMode = 14;
  ShowHelpWindow(false);
  EXPECT_EQ(HelpWindow().Text1(2).Text(), "0");
}

}  // namespace
}  // namespace game
