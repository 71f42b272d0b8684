// Keys (preview, consumption), mouse capture and clicks on release, form-level mouse
// moves, disabled controls and modal blocking.

#include <gtest/gtest.h>

#include "platform/headless/session.h"
#include "test_forms.h"

namespace {

using namespace platform::ui;
using uitest::Form1;

struct InputTest : ::testing::Test {
  platform::headless::Session session;
  Form1 form;
  void SetUp() override {
    form.Show();
    form.log.clear();
  }
};

TEST_F(InputTest, KeyPreviewSeesKeysFirstAndCanConsumeThem) {
  session.Focus(form.Text1);
  form.log.clear();
  // Without preview the focused control gets the key alone.
  session.PressKey(form, vbKeyF5);
  EXPECT_EQ(form.log, std::vector<std::string>{"Text1_KeyDown 116"});
  form.log.clear();
  // Preview switched on at run time: the window first, then the control.
  form.SetKeyPreview(true);
  session.PressKey(form, vbKeyF5, vbShiftMask);
  std::vector<std::string> both{"Form_KeyDown 116 1", "Text1_KeyDown 116"};
  EXPECT_EQ(form.log, both);
  form.log.clear();
  // KeyCode := 0 in the window's handler consumes the key.
  form.consumeInPreview = true;
  session.PressKey(form, vbKeyA);
  EXPECT_EQ(form.log, std::vector<std::string>{"Form_KeyDown 65 0"});
  EXPECT_EQ(form.Text1.Text(), "design");  // the box did not get the character
}

TEST_F(InputTest, TypingChangesTheBoxKeystrokeByKeystroke) {
  form.Text1.SetTextSilently("");
  form.log.clear();
  session.Type(form.Text1, "Ab");
  std::vector<std::string> expected{"Text1_KeyDown 65", "Text1_Change A", "Text1_KeyDown 66", "Text1_Change Ab"};
  EXPECT_EQ(form.log, expected);
  form.Text1.SetMaxLength(3);
  form.Text1.SetLocked(false);
  session.Type(form.Text1, "cde\b");
  EXPECT_EQ(form.Text1.Text(), "Ab");
  form.Text1.SetLocked(true);
  session.Type(form.Text1, "z");
  EXPECT_EQ(form.Text1.Text(), "Ab");
}

TEST_F(InputTest, EnterOnAFocusedButtonClicksIt) {
  form.Command1.SetFocus();
  session.PressKey(form, vbKeyReturn);
  EXPECT_EQ(form.log, std::vector<std::string>{"Command1_Click"});
}

TEST_F(InputTest, TheReleaseGoesToThePressedLabelAndClicksOnlyInsideIt) {
  // Press on Label1 (10,10 80x20), drag over Label5(0), release outside Label1.
  session.MouseDownAt(form, 20, 15);
  session.MoveMouse(form, 15, 45);
  session.MouseUpAt(form, 15, 45);
  std::vector<std::string> expected{"Label1_MouseMove", "Label1_MouseUp 5"};
  EXPECT_EQ(form.log, expected);  // no click: released outside; Label5 saw nothing
  form.log.clear();
  session.Click(form.Label1);
  EXPECT_EQ(form.log.back(), "Label1_Click");
}

TEST_F(InputTest, WindowMouseMoveFiresOnlyOverTheBareSurface) {
  session.MoveMouse(form, 20, 15);   // over Label1
  session.MoveMouse(form, 300, 250); // bare surface
  std::vector<std::string> expected{"Label1_MouseMove", "Form_MouseMove 300,250"};
  EXPECT_EQ(form.log, expected);
}

TEST_F(InputTest, ControlArrayHandlersGetTheIndexAndDisabledControlsTakeNothing) {
  session.Click(form.Label5(2), vbRightButton);
  EXPECT_EQ(form.log, std::vector<std::string>{"Label5_MouseDown 2 2"});
  form.log.clear();
  form.Label1.SetEnabled(false);
  session.Click(form.Label1);
  form.Frame1.SetEnabled(false);  // disables what it contains
  session.Click(form.Option1(2));
  form.Command1.SetVisible(false);
  session.Click(form.Command1);
  EXPECT_TRUE(form.log.empty());
  EXPECT_TRUE(form.Option1(0).Value());
}

TEST_F(InputTest, HitTestingFindsControlsInsideContainers) {
  // Option1(1) lies at (8, 36) inside Frame1 at (210, 10).
  Control* hit = input::HitTest(form, 210 + 8 + 3, 10 + 36 + 3);
  EXPECT_EQ(hit, &form.Option1(1));
  EXPECT_EQ(input::HitTest(form, 210 + 140, 10 + 5), &form.Frame1);
  EXPECT_EQ(input::HitTest(form, 399, 299), nullptr);
}

TEST_F(InputTest, APressOnTheBareSurfaceKeepsTheMouseWhileDragging) {
  // Dragging a window by its background: moves over a label still go to the window.
  session.MouseDownAt(form, 300, 250);
  session.MoveMouse(form, 20, 15);  // over Label1
  session.MouseUpAt(form, 20, 15);
  std::vector<std::string> expected{"Form_MouseMove 20,15"};
  EXPECT_EQ(form.log, expected);
  form.log.clear();
  session.MoveMouse(form, 20, 15);  // released: the label has the mouse again
  EXPECT_EQ(form.log, std::vector<std::string>{"Label1_MouseMove"});
}

TEST_F(InputTest, ArrowKeysMoveTheFocusedListAndRaiseClick) {
  form.List1.AddItem("a");
  form.List1.AddItem("b");
  form.List1.SetFocus();
  session.PressKey(form, vbKeyDown);
  session.PressKey(form, vbKeyDown);
  session.PressKey(form, vbKeyDown);  // already on the last entry
  std::vector<std::string> expected{"List1_Click 0", "List1_Click 1"};
  EXPECT_EQ(form.log, expected);
}

TEST_F(InputTest, CloseBoxUnloadsTheWindow) {
  session.Close(form);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(form.unloads, 1);
}

}  // namespace
