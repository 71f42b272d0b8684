#pragma once
// For GUI tests and tools: a QApplication on the offscreen platform (unless another
// platform was chosen) with the Qt back end installed, pictures of windows, and a
// count of the colours in a picture.

#include <QImage>
#include <memory>

#include "platform/qt/qt_backend.h"

class QApplication;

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

 private:
  std::unique_ptr<QtBackend> backend_;
  ui::Backend* previous_ = nullptr;
};

// The number of different colours in the picture (up to `limit`).
int DistinctColours(const QImage& image, int limit = 1000);

}  // namespace platform::qt
