#pragma once
// The offscreen Qt session of the game's window smoke tests. Every case sees the same
// 1920 x 1080 screen, whichever case of the program's run makes the one application
// object; and a message box or input box that opens while a case runs fails that case
// with its text and is closed, since no one is there to answer it.

#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/qt/offscreen_session.h"

namespace game::testing {

namespace detail {
struct FullHdScreen {
  FullHdScreen() { qputenv("TRZ_OFFSCREEN_FULL_HD", "1"); }
};
}  // namespace detail

class SmokeSession : private detail::FullHdScreen, public platform::qt::OffscreenSession {
 public:
  SmokeSession() {
    CloseBoxesNoOneAnswers({}, [](const std::string& what) { ADD_FAILURE() << what; });
  }
};

}  // namespace game::testing
