#pragma once
// The hourglass over the main window and its hex-side strip while a map-wide pass or a
// memorising command runs; the arrow comes back when the pass ends.

#include "mapeditor/windows/main_window.h"
#include "platform/ui/constants.h"

namespace mapeditor {

class PassPointer {
 public:
  explicit PassPointer(Form1& window) : window_(window) {
    window_.SetMousePointer(platform::ui::vbHourglass);
    window_.Picture2.SetMousePointer(platform::ui::vbHourglass);
  }
  ~PassPointer() {
    window_.SetMousePointer(platform::ui::vbArrow);
    window_.Picture2.SetMousePointer(platform::ui::vbArrow);
  }
  PassPointer(const PassPointer&) = delete;
  PassPointer& operator=(const PassPointer&) = delete;

 private:
  Form1& window_;
};

}  // namespace mapeditor
