#pragma once
// The offscreen Qt session of the map editor's window tests. The editor's start-up
// tells the user that it builds the random tile tables in a box that waits for OK:
// this session answers that box. Any other box that opens while a case runs fails the
// case with its text and is closed, since no one is there to answer it (the case would
// otherwise wait for a click until the test run's time-out).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/offscreen_session.h"

namespace mapeditor::testing {

class SmokeSession : public platform::qt::OffscreenSession {
 public:
  SmokeSession() {
    // The timer also runs inside a modal box's own event loop.
    boxes_.setInterval(50);
    QObject::connect(&boxes_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (box->text() == QStringLiteral("Building Random table files")) {
          ++startUpBoxes_;
          box->done(QMessageBox::Ok);
          return;
        }
        ADD_FAILURE() << "A message box opened with no one to answer it: " << box->text().toStdString();
      } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
        ADD_FAILURE() << "An input box opened with no one to answer it: " << input->labelText().toStdString();
      } else {
        ADD_FAILURE() << "A dialog opened with no one to answer it: " << dialog->windowTitle().toStdString();
      }
      dialog->done(QDialog::Rejected);
    });
    boxes_.start();
  }

  // How many times the start-up box was shown and answered.
  int StartUpBoxes() const { return startUpBoxes_; }

 private:
  QTimer boxes_;
  int startUpBoxes_ = 0;
};

}  // namespace mapeditor::testing
