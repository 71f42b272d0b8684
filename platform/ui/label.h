#pragma once
// Label: a caption on the window, the usual "button" of the programs (a transparent
// label over a picture drawn on the window is a hot spot). Captions break lines at CR,
// LF or CR LF. A label captures the mouse: the release of a press on it goes to it,
// and Click follows when the release is inside the label.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class Label : public Control {
 public:
  explicit Label(Form* owner, Control* container = nullptr);

  const std::string& Caption();
  void SetCaption(std::string_view caption);
  // Sizes itself to its caption (keeping its width and growing in height when WordWrap
  // is on).
  bool AutoSize();
  void SetAutoSize(bool v);
  bool WordWrap();
  void SetWordWrap(bool v);
  int BackStyle();                 // vbTransparent or vbOpaque (default)
  void SetBackStyle(int v);
  int BorderStyle();               // 0 none (default), 1 single line
  void SetBorderStyle(int v);
  int Alignment();                 // vbLeftJustify, vbRightJustify, vbCenter
  void SetAlignment(int v);
  bool UseMnemonic();              // "&" marks an access key and is not shown (default)
  void SetUseMnemonic(bool v);

  // Whether the caption, wrapped as it is drawn, fits the label: no word is broken
  // between characters for want of width and every line lies within the height.
  bool CaptionFits();
  // Lowers the font size a pixel at a time, from its size now down to smallestPoints,
  // until the caption fits in the label's size. Returns whether it fits.
  bool ShrinkFontToFit(float smallestPoints);

  Event<> Click{this};
  Event<int, int, float, float> MouseDown{this};  // Button, Shift, X, Y
  Event<int, int, float, float> MouseMove{this};
  Event<int, int, float, float> MouseUp{this};

  // For back ends (no load): the caption's lines as shown, after line breaks, access
  // key marks and word wrapping at the label's inner width.
  std::vector<std::string> DisplayLines() const;
  const std::string& CaptionValue() const { return caption_; }
  int BackStyleValue() const { return backStyle_; }
  int BorderStyleValue() const { return borderStyle_; }
  int AlignmentValue() const { return alignment_; }

 protected:
  void ResetToDefaults() override;
  void SizeChanged() override;
  bool Windowed() const override { return false; }
  void RaiseClick() override { Click.Raise(); }
  void RaiseMouse(int action, int button, int shift, float x, float y) override;

 private:
  void ApplyAutoSize();
  bool FitsAt(const FontInfo& font) const;

  std::string caption_;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int backStyle_ = vbOpaque;
  int borderStyle_ = 0;
  int alignment_ = vbLeftJustify;
  bool useMnemonic_ = true;
};

}  // namespace platform::ui
