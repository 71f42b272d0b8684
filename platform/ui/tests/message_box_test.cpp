// Message boxes and input boxes: scripted answers, defaults, titles, and program
// services.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/basic/clock.h"
#include "platform/headless/session.h"
#include "platform/ui/ui.h"

namespace {

using namespace platform::ui;

// Every test creates a headless Session first, because the free functions MsgBox, InputBox, WaitMs
// and PlaySound are called without being handed one. Answers are queued on the session and used up
// one per box, and a box that finds none queued falls back to its default. The session keeps a
// record of each message box in call order, and the tests read titles, buttons and the scripted
// flag back from there.
TEST(MessageBox, ScriptedAnswersAreUsedInOrderAndRecorded) {
  platform::headless::Session session;
  session.AnswerMsgBox(vbNo);
  session.AnswerMsgBox(vbCancel);
  EXPECT_EQ(MsgBox("Overwrite ?", vbYesNo), vbNo);
  EXPECT_EQ(MsgBox("Replace ?", vbOKCancel, "Save"), vbCancel);
  ASSERT_EQ(session.MessageBoxes().size(), 2u);
  // The first call passed no title, so "Test" is the default title and not something the caller
  // supplied.
  EXPECT_EQ(session.MessageBoxes()[0].title, "Test");
  EXPECT_EQ(session.MessageBoxes()[0].buttons, vbYesNo);
  EXPECT_EQ(session.MessageBoxes()[1].title, "Save");
  EXPECT_TRUE(session.MessageBoxes()[1].scripted);
  // An answer worked out while the box shows, in turn with the plain answers.
  int state = 1;
  std::string seen;
  // The callback captures state by reference and runs only when its box is shown, so it sees 2,
  // the value at the MsgBox call, and not the 1 that held when it was queued.
  session.AnswerMsgBox([&](std::string_view prompt) {
    seen = std::string(prompt) + " " + std::to_string(state);
    return vbYes;
  });
  session.AnswerMsgBox(vbNo);
  state = 2;
  EXPECT_EQ(MsgBox("Save ?", vbYesNo), vbYes);
  state = 3;
  // This box takes the plain answer queued second. The callback does not run again, so seen keeps
  // the 2 and never shows the 3.
  EXPECT_EQ(MsgBox("Quit ?", vbYesNo), vbNo);
  EXPECT_EQ(seen, "Save ? 2");
  EXPECT_TRUE(session.MessageBoxes()[2].scripted);
}

TEST(MessageBox, UnscriptedBoxesAnswerTheirDefaultButton) {
  platform::headless::Session session;
  struct Case {
    int buttons, answer;
  };
  // The default-button constant is added to the button set: vbYesNo + vbDefaultButton2 makes the
  // second button, No, the answer.
  const Case cases[] = {{vbOKOnly, vbOK},
                        {vbYesNo, vbYes},
                        {vbYesNo + vbDefaultButton2, vbNo},
                        {vbYesNoCancel + vbDefaultButton3, vbCancel},
                        {vbOKCancel, vbOK}};
  for (const Case& c : cases) EXPECT_EQ(MsgBox("?", c.buttons), c.answer) << c.buttons;
  EXPECT_FALSE(session.MessageBoxes()[0].scripted);
  // A box with a Cancel button closes as Cancel; one that has only OK closes as OK.
  EXPECT_EQ(MsgBoxCloseAnswer(vbYesNoCancel), vbCancel);
  EXPECT_EQ(MsgBoxCloseAnswer(vbOKOnly), vbOK);
}

TEST(MessageBox, InputBoxReturnsTheAnswerOrEmptyOnCancel) {
  platform::headless::Session session;
  session.AnswerInputBox("Panzer");
  // An empty optional means Cancel, which gives empty text even though the call offers "x" as its
  // default.
  session.AnswerInputBox(std::nullopt);
  EXPECT_EQ(InputBox("Name ?", "", "x"), "Panzer");
  EXPECT_EQ(InputBox("Name ?", "", "x"), "");
  EXPECT_EQ(InputBox("Name ?", "", "x"), "x");  // unscripted: the default text
}

TEST(ProgramServices, WaitsAdvanceVirtualTimeAndSoundsOfMissingFilesAreSilent) {
  platform::headless::Session session;
  uint32_t start = platform::basic::GetTickCount();
  WaitMs(750);
  // Every read of the virtual clock moves it by a millisecond, so busy waits end.
  uint32_t elapsed = platform::basic::GetTickCount() - start;
  // The upper bound leaves 2 ms of room because reading the clock moves it too.
  EXPECT_GE(elapsed, 750u);
  EXPECT_LE(elapsed, 752u);
  PlaySound("\\sounds\\no_such_file.wav");
  EXPECT_TRUE(session.Sounds().empty());
  EXPECT_EQ(Screen.TwipsPerPixelX(), 15);
  Screen.SetMousePointer(vbHourglass);
  EXPECT_EQ(session.Backend().currentPointer, vbHourglass);
  Screen.SetMousePointer(vbDefault);
}

}  // namespace
