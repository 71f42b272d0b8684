// The smoke tests' session ends a case that opens a box no one answers: the case fails
// with the box's text instead of waiting for a click.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "game/tests/smoke_session.h"
#include "platform/ui/message_box.h"

namespace game {
namespace {

void WarnWithNoOneThere() {
  testing::SmokeSession session;
  platform::ui::MsgBox("The map file is damaged.", platform::ui::vbYesNo);
}

void AskWithNoOneThere() {
  testing::SmokeSession session;
  EXPECT_FALSE(platform::ui::InputBoxOrCancel("Name of the saved game?").has_value());
}

TEST(SmokeSession, UnansweredBoxesFailTheCaseAndClose) {
  EXPECT_NONFATAL_FAILURE(WarnWithNoOneThere(), "The map file is damaged.");
  EXPECT_NONFATAL_FAILURE(AskWithNoOneThere(), "Name of the saved game?");
}

}  // namespace
}  // namespace game
