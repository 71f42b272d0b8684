#pragma once
// The offscreen Qt session of the map editor's window tests. The editor's start-up
// tells the user that it builds the random tile tables in a box that waits for OK:
// this session answers that box. Any other box that opens while a case runs fails the
// case with its text and is closed, since no one is there to answer it.

#include <gtest/gtest.h>

#include "platform/qt/offscreen_session.h"

namespace mapeditor::testing {

class SmokeSession : public platform::qt::OffscreenSession {
 public:
  SmokeSession() {
    CloseBoxesNoOneAnswers({QStringLiteral("Building Random table files")},
                           [](const std::string& what) { ADD_FAILURE() << what; });
  }

  // How many times the start-up box was shown and answered.
  int StartUpBoxes() const { return ExpectedBoxesAnswered(); }
};

}  // namespace mapeditor::testing
