#pragma once
// The offscreen Qt session of the game's window smoke tests. Every case sees the same
// 1920 x 1080 screen, whichever case of the program's run makes the one application
// object; and a message box or input box that opens while a case runs fails that case
// with its text and is closed, since no one is there to answer it (the case would
// otherwise wait for a click until the test run's time-out).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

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
    // The timer also runs inside a modal box's own event loop.
    unanswered_.setInterval(100);
    QObject::connect(&unanswered_, &QTimer::timeout, [] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        ADD_FAILURE() << "A message box opened with no one to answer it: " << box->text().toStdString();
      } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
        ADD_FAILURE() << "An input box opened with no one to answer it: " << input->labelText().toStdString();
      } else {
        ADD_FAILURE() << "A dialog opened with no one to answer it: " << dialog->windowTitle().toStdString();
      }
      dialog->done(QDialog::Rejected);
    });
    unanswered_.start();
  }

 private:
  QTimer unanswered_;
};

}  // namespace game::testing
