// Label: caption, auto-size and word wrapping with the shared text metrics.

#include "platform/ui/label.h"

#include <algorithm>

#include "platform/gdi/text.h"
#include "platform/ui/form.h"
#include "platform/ui/internal.h"

namespace platform::ui {
namespace {

// Lines of a caption at CR, LF or CR LF; "&x" shows "x" and "&&" shows "&" when the
// label uses access keys.
std::vector<std::string> SplitLines(std::string_view text, bool mnemonic) {
  // Starting with one empty line means an empty caption still yields one line, and a trailing
  // break adds an empty last line: "a" followed by CR LF gives "a" and "".
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (c == '\n') {
      lines.emplace_back();
    } else if (c == '&' && mnemonic) {
      // Only the first "&" of a pair is written and the second is skipped, while a lone "&" is
      // dropped. So "A&&B" shows "A&B", and "&&&x" shows "&x".
      if (i + 1 < text.size() && text[i + 1] == '&') {
        lines.back() += '&';
        ++i;
      }
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Breaks one line into lines no wider than width: at blanks where possible, inside a
// word that alone is too wide.
void Wrap(const std::string& line, int width, const gdi::Font& font, std::vector<std::string>& out) {
  // A width of zero or less passes the line through whole; without this test each word would be
  // cut down towards single characters.
  if (line.empty() || width <= 0 || gdi::MeasureText(line, font).width <= width) {
    out.push_back(line);
    return;
  }
  std::string current;
  size_t i = 0;
  while (i < line.size()) {
    // Two blanks in a row give an empty word, which still adds its separator to a line already
    // begun, so inner runs of blanks survive when they fit.
    size_t end = line.find(' ', i);
    if (end == std::string::npos) end = line.size();
    std::string word = line.substr(i, end - i);
    std::string candidate = current.empty() ? word : current + " " + word;
    if (gdi::MeasureText(candidate, font).width <= width) {
      current = candidate;
    } else {
      if (!current.empty()) {
        out.push_back(current);
        current.clear();
      }
      // A word wider than the label breaks between characters.
      while (gdi::MeasureText(word, font).width > width && word.size() > 1) {
        // The whole word is known to be too wide, so the search starts one character shorter. It
        // stops at one, so every piece takes something from the word and the loop ends even when a
        // single character exceeds the width.
        size_t n = word.size() - 1;
        while (n > 1 && gdi::MeasureText(word.substr(0, n), font).width > width) --n;
        out.push_back(word.substr(0, n));
        word = word.substr(n);
      }
      // The rest of a broken word starts the next line, so the words after it can still join it.
      current = word;
    }
    i = end + 1;
  }
  out.push_back(current);
}

}  // namespace

Label::Label(Form* owner, Control* container) : Control(owner, ControlKind::Label, container) {
  SetDefaultPixels({0, 0, 65, 17});
}

// The fields are assigned directly rather than through the setters, so these assignments run no
// auto-sizing and send no change notices.
void Label::ResetToDefaults() {
  Control::ResetToDefaults();
  caption_.clear();
  autoSize_ = false;
  wordWrap_ = false;
  backStyle_ = vbOpaque;
  borderStyle_ = 0;
  alignment_ = vbLeftJustify;
  useMnemonic_ = true;
}

std::vector<std::string> Label::DisplayLines() const {
  std::vector<std::string> raw = SplitLines(caption_, useMnemonic_);
  // Here the label takes its width from its lines, so wrapping them to the current width would be
  // circular.
  if (autoSize_ && !wordWrap_) return raw;
  int border = borderStyle_ ? 1 : 0;
  int width = Pixels().width - 2 * border;
  gdi::Font font = detail::GdiFont(Font());
  std::vector<std::string> lines;
  for (const std::string& line : raw) Wrap(line, width, font, lines);
  return lines;
}

// Takes the font as an argument so that ShrinkFontToFit can try sizes without altering the label.
// The wrapping choice must stay the same as in DisplayLines, or the result would not match what is
// drawn.
bool Label::FitsAt(const FontInfo& info) const {
  const gdi::Font font = detail::GdiFont(info);
  const int border = borderStyle_ ? 1 : 0;
  const PixelRect r = Pixels();
  const int width = r.width - 2 * border;
  size_t lines = 0;
  for (const std::string& line : SplitLines(caption_, useMnemonic_)) {
    if (!(autoSize_ && !wordWrap_)) {
      // A word wider than the label would be broken between characters.
      size_t i = 0;
      while (i <= line.size()) {
        size_t end = line.find(' ', i);
        if (end == std::string::npos) end = line.size();
        // Wrap would cut such a word and the height test alone could then pass, so it is rejected
        // first. Empty words between adjacent blanks are not measured.
        if (end > i && gdi::MeasureText(line.substr(i, end - i), font).width > width) return false;
        i = end + 1;
      }
    }
    std::vector<std::string> wrapped;
    if (autoSize_ && !wordWrap_) wrapped.push_back(line);
    else Wrap(line, width, font, wrapped);
    lines += wrapped.size();
  }
  return static_cast<int>(lines) * gdi::LineHeight(font) + 2 * border <= r.height;
}

bool Label::CaptionFits() {
  Touch();
  return FitsAt(Font());
}

bool Label::ShrinkFontToFit(float smallestPoints) {
  Touch();
  FontInfo font = Font();
  // The limit is converted to pixels by the same FontInfo rule as the current size, so the loop
  // compares like with like.
  const int smallest = FontInfo{.size = smallestPoints}.PixelSize();
  bool fits = FitsAt(font);
  // The current size has been tested already, so the search starts one pixel below it, and does
  // not run when that is under the limit.
  for (int px = font.PixelSize() - 1; !fits && px >= smallest; --px) {
    // Converts pixels to points at 96 pixels per inch: 16 pixels become 12 points.
    font.size = px * 72.0f / 96.0f;
    fits = FitsAt(font);
  }
  // The font is set once, after the search, and not at all if the size is unchanged. When nothing
  // fits, the label keeps the smallest size tried and the result is false.
  if (font.size != Font().size) SetFontSize(font.size);
  return fits;
}

void Label::ApplyAutoSize() {
  if (!autoSize_) return;
  gdi::Font font = detail::GdiFont(Font());
  int border = borderStyle_ ? 1 : 0;
  PixelRect r = Pixels();
  std::vector<std::string> lines = DisplayLines();
  int lineHeight = gdi::LineHeight(font);
  if (!wordWrap_) {
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, gdi::MeasureText(line, font).width);
    r.width = width + 2 * border;
  }
  // With word wrap the width is kept and only the height follows the line count. Three lines of 16
  // pixels with a border give 50; an empty caption still takes one line.
  r.height = static_cast<int>(lines.size()) * lineHeight + 2 * border;
  SetPixelRect(r);
}

void Label::SizeChanged() {
  // Growing in height after a change of width re-flows the caption; guard against the
  // re-entry from SetPixelRect.
  static bool inside = false;
  // A setter calls ApplyAutoSize with the flag clear, so the sizing may run a second time from
  // here. The same caption and width give the same rectangle, so it settles.
  if (inside) return;
  inside = true;
  ApplyAutoSize();
  inside = false;
}

const std::string& Label::Caption() {
  Touch();
  return caption_;
}

void Label::SetCaption(std::string_view caption) {
  Touch();
  if (caption_ == caption) return;
  caption_ = caption;
  // Sizing comes before the notice, so whoever handles it finds the new caption and the matching
  // rectangle together.
  ApplyAutoSize();
  Changed(ControlProperty::Caption);
}

bool Label::AutoSize() {
  Touch();
  return autoSize_;
}
void Label::SetAutoSize(bool v) {
  Touch();
  if (autoSize_ == v) return;
  autoSize_ = v;
  // Switching auto-size off leaves the label at its present size, because ApplyAutoSize then
  // returns at once.
  ApplyAutoSize();
  Changed(ControlProperty::Style);
}
bool Label::WordWrap() {
  Touch();
  return wordWrap_;
}
// This setting matters only while AutoSize is on: without AutoSize, DisplayLines wraps at the
// label's width whatever its value.
void Label::SetWordWrap(bool v) {
  Touch();
  if (wordWrap_ == v) return;
  wordWrap_ = v;
  ApplyAutoSize();
  Changed(ControlProperty::Style);
}
int Label::BackStyle() {
  Touch();
  return backStyle_;
}
void Label::SetBackStyle(int v) {
  Touch();
  // Normalised before the comparison, so any value other than vbTransparent counts as opaque and
  // repeating one is no change.
  v = v == vbTransparent ? vbTransparent : vbOpaque;
  if (backStyle_ == v) return;
  backStyle_ = v;
  Changed(ControlProperty::Colours);
}
int Label::BorderStyle() {
  Touch();
  return borderStyle_;
}
void Label::SetBorderStyle(int v) {
  Touch();
  v = v ? 1 : 0;
  if (borderStyle_ == v) return;
  borderStyle_ = v;
  // The border takes one pixel on each side, so an auto-sized label must be measured again.
  ApplyAutoSize();
  Changed(ControlProperty::Border);
}
int Label::Alignment() {
  Touch();
  return alignment_;
}
void Label::SetAlignment(int v) {
  Touch();
  if (alignment_ == v) return;
  alignment_ = v;
  Changed(ControlProperty::Style);
}
bool Label::UseMnemonic() {
  Touch();
  return useMnemonic_;
}
void Label::SetUseMnemonic(bool v) {
  Touch();
  if (useMnemonic_ == v) return;
  useMnemonic_ = v;
  // Showing or hiding the "&" marks changes the measured text, so the size has to follow.
  ApplyAutoSize();
  Changed(ControlProperty::Caption);
}

// Action 0 is a press, 1 a move and 2 a release; other values raise nothing.
void Label::RaiseMouse(int action, int button, int shift, float x, float y) {
  if (action == 0) MouseDown.Raise(button, shift, x, y);
  if (action == 1) MouseMove.Raise(button, shift, x, y);
  if (action == 2) MouseUp.Raise(button, shift, x, y);
}

}  // namespace platform::ui
