// TextBox: text with Change on every change, silent assignment, NUL-cut display.

#include "platform/ui/text_box.h"

namespace platform::ui {

// Holds the text, caret, selection and style of a text box and reports changes to the base class
// through Changed. The getters and setters here call Touch before using the state, whereas
// DisplayText does not. Both ways of setting text go through Assign, and only SetText turns its
// result into a Change event.
TextBox::TextBox(Form* owner, Control* container) : Control(owner, ControlKind::TextBox, container) {
  SetDefaultColours(vbBlack, vbWindowBackground);
  SetDefaultPixels({0, 0, 100, 21});
}

void TextBox::ResetToDefaults() {
  Control::ResetToDefaults();
  text_.clear();
  maxLength_ = 0;
  locked_ = false;
  alignment_ = vbLeftJustify;
  borderStyle_ = 1;
  selStart_ = 0;
  selLength_ = 0;
}

// Equal text returns early, so the caret and selection stay put and no Change follows. New text
// moves the caret to its end: "abc" gives selStart_ 3 and selLength_ 0.
bool TextBox::Assign(std::string_view text) {
  if (text_ == text) return false;
  text_ = text;
  selStart_ = static_cast<int>(text_.size());
  selLength_ = 0;
  Changed(ControlProperty::Text);
  return true;
}

const std::string& TextBox::Text() {
  Touch();
  return text_;
}
void TextBox::SetText(std::string_view text) {
  Touch();
  // Change is raised after the new text is stored, so a handler reads the new value and may assign
  // again.
  if (Assign(text)) Change.Raise();
}
void TextBox::SetTextSilently(std::string_view text) {
  Touch();
  Assign(text);
}

// Text holding "ab", a NUL and "cd" displays as "ab", while Text() still returns all five
// characters.
std::string TextBox::DisplayText() const {
  size_t nul = text_.find('\0');
  return nul == std::string::npos ? text_ : text_.substr(0, nul);
}

int TextBox::MaxLength() {
  Touch();
  return maxLength_;
}
void TextBox::SetMaxLength(int n) {
  Touch();
  // A negative limit becomes 0, meaning none. Text already longer than the new limit is not
  // shortened.
  maxLength_ = n < 0 ? 0 : n;
  Changed(ControlProperty::Style);
}
bool TextBox::Locked() {
  Touch();
  return locked_;
}
void TextBox::SetLocked(bool v) {
  Touch();
  if (locked_ == v) return;
  locked_ = v;
  Changed(ControlProperty::Style);
}
int TextBox::Alignment() {
  Touch();
  return alignment_;
}
void TextBox::SetAlignment(int v) {
  Touch();
  alignment_ = v;
  Changed(ControlProperty::Style);
}
int TextBox::BorderStyle() {
  Touch();
  return borderStyle_;
}
void TextBox::SetBorderStyle(int v) {
  Touch();
  borderStyle_ = v ? 1 : 0;
  Changed(ControlProperty::Border);
}
int TextBox::SelStart() {
  Touch();
  return selStart_;
}
void TextBox::SetSelStart(int v) {
  Touch();
  int n = static_cast<int>(text_.size());
  selStart_ = v < 0 ? 0 : (v > n ? n : v);
  // Moving the caret drops the selection, so set SelStart before SelLength.
  selLength_ = 0;
  Changed(ControlProperty::Text);
}
int TextBox::SelLength() {
  Touch();
  return selLength_;
}
void TextBox::SetSelLength(int v) {
  Touch();
  // The selection cannot run past the text: with 5 characters and the caret at 3, asking for 10
  // selects 2.
  int rest = static_cast<int>(text_.size()) - selStart_;
  selLength_ = v < 0 ? 0 : (v > rest ? rest : v);
  Changed(ControlProperty::Text);
}

}  // namespace platform::ui
