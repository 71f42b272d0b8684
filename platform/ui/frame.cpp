// Frame: a captioned container.

#include "platform/ui/frame.h"



namespace platform::ui {

Frame::Frame(Form* owner, Control* container) : Control(owner, ControlKind::Frame, container) {
  SetDefaultPixels({0, 0, 160, 120});
}

void Frame::ResetToDefaults() {
  Control::ResetToDefaults();
  caption_.clear();
  borderStyle_ = 1;
}

const std::string& Frame::Caption() {
  Touch();
  return caption_;
}
void Frame::SetCaption(std::string_view caption) {
  Touch();
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(ControlProperty::Caption);
}
int Frame::BorderStyle() {
  Touch();
  return borderStyle_;
}
void Frame::SetBorderStyle(int v) {
  Touch();
  borderStyle_ = v ? 1 : 0;
  Changed(ControlProperty::Border);
}

PixelRect Frame::InnerPixels() const {
  // Contained controls are placed from the frame's own top-left corner, as on the
  // original; the caption and the line only take room visually.
  return {0, 0, Pixels().width, Pixels().height};
}

void Frame::RaiseMouse(int action, int button, int shift, float x, float y) {
  if (action == 0) MouseDown.Raise(button, shift, x, y);
  if (action == 1) MouseMove.Raise(button, shift, x, y);
  if (action == 2) MouseUp.Raise(button, shift, x, y);
}

}  // namespace platform::ui
