#pragma once
// Frame: a container with a caption. Contained controls are placed relative to its
// inner area and clipped to it; hiding or disabling the frame hides or disables them.
// Option buttons inside one frame exclude each other.

#include <string>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class Frame : public Control {
 public:
  explicit Frame(Form* owner, Control* container = nullptr);

  const std::string& Caption();
  void SetCaption(std::string_view caption);
  int BorderStyle();  // 1 (default) a line with the caption, 0 none
  void SetBorderStyle(int v);

  Event<> Click{this};
  Event<int, int, float, float> MouseDown{this};
  Event<int, int, float, float> MouseMove{this};
  Event<int, int, float, float> MouseUp{this};

  const std::string& CaptionValue() const { return caption_; }
  int BorderStyleValue() const { return borderStyle_; }
  PixelRect InnerPixels() const override;

 protected:
  void ResetToDefaults() override;
  void RaiseClick() override { Click.Raise(); }
  void RaiseMouse(int action, int button, int shift, float x, float y) override;

 private:
  std::string caption_;
  int borderStyle_ = 1;
};

}  // namespace platform::ui
