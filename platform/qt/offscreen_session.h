#pragma once
// For GUI tests and tools: a QApplication on the offscreen platform (unless another
// platform was chosen) with the Qt back end installed, pictures of windows, and a
// count of the colours in a picture.

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_backend.h"

class QApplication;
class QTimer;

namespace platform::qt {

class OffscreenSession {
 public:
  OffscreenSession();
  ~OffscreenSession();
  OffscreenSession(const OffscreenSession&) = delete;
  OffscreenSession& operator=(const OffscreenSession&) = delete;

  QtBackend& Backend() { return *backend_; }
  // Lets pending events run for about ms milliseconds (paints, timers).
  void ProcessEvents(int ms = 50);
  // A picture of the window's inner area (menu bar included) as shown now.
  QImage Grab(const ui::Form& form);

  // From now on closes every modal box that opens, since no one is there to answer it
  // (a test would otherwise wait for a click until its time-out): a message box whose
  // text is one of `expected` is answered OK and counted; any other box or dialog is
  // closed as cancelled after `unanswered` got its text. The watch also runs inside a
  // modal box's own event loop.
  void CloseBoxesNoOneAnswers(std::vector<QString> expected,
                              std::function<void(const std::string&)> unanswered);
  // How many expected boxes were answered.
  int ExpectedBoxesAnswered() const { return expectedAnswered_; }

 private:
  std::unique_ptr<QtBackend> backend_;
  ui::Backend* previous_ = nullptr;
  std::unique_ptr<QTimer> boxWatch_;
  int expectedAnswered_ = 0;
};

// The number of different colours in the picture (up to `limit`).
int DistinctColours(const QImage& image, int limit = 1000);

}  // namespace platform::qt
