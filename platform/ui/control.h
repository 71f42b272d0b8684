#pragma once
// The base of every control: owner window, container, geometry, visibility, colours,
// font, tag, tooltip, mouse pointer, focus.
//
// Controls are members of their window, constructed with the window as owner:
//   Label Label1{this};                       // contained by the window
//   OptionButton Option1{this, &Frame1};      // contained by a frame or picture box
// Every property read or write, and every method, loads the window first when it is
// not loaded (runs its Form_Load without showing it). Unload returns every control to
// the values it had when constructed; the window's InitializeComponent then sets the
// design values again at the next load.
//
// Geometry (Left, Top, Width, Height) is in the scale units of the container: pixels
// when the nearest form or picture box around the control measures in pixels, else
// twips (15 per pixel). Values are kept in whole pixels.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/ui/constants.h"

namespace platform::ui {

class Form;
class Backend;

enum class ControlKind {
  Label,
  TextBox,
  ListBox,
  ComboBox,
  CommandButton,
  CheckBox,
  OptionButton,
  Frame,
  HScrollBar,
  VScrollBar,
  PictureBox,
  Image,
  Line,
  Menu,
  DriveListBox,
  DirListBox,
};

// What changed, for the back end that mirrors the control.
enum class ControlProperty {
  Geometry,      // position or size (also Line's X1..Y2)
  Visible,
  Enabled,
  Caption,       // Caption of labels, buttons, frames, menus
  Text,          // Text of text boxes and combo boxes
  Colours,       // ForeColor, BackColor, BackStyle, BorderColor, FillColor
  Font,
  Border,        // BorderStyle, BorderWidth
  ToolTip,
  MousePointer,
  ListContents,  // items added, removed, changed, cleared
  ListIndex,
  TopIndex,
  Value,         // check, option, scroll bar value, menu Checked
  Range,         // Min, Max, SmallChange, LargeChange
  Picture,       // picture or persistent image replaced or resized
  Container,
  ZOrder,
  Style,         // Alignment, AutoSize, WordWrap, Stretch, Locked, MaxLength, Style
  Path,          // folder and drive lists
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool Contains(int x, int y) const {
    return x >= left && y >= top && x < left + width && y < top + height;
  }
  bool operator==(const PixelRect&) const = default;
};

struct FontInfo {
  std::string name = "MS Sans Serif";
  float size = 8.25f;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // Em size in pixels at 96 dots per inch.
  int PixelSize() const;
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind Kind() const { return kind_; }
  // The window the control belongs to (no load).
  Form& Owner() const { return *owner_; }
  // Element number within its control array, -1 outside an array.
  int Index() const { return index_; }
  // The containing frame or picture box; null when the window contains it.
  Control* Container() const { return container_; }
  void SetContainer(Control* container);

  // Geometry in the container's scale units.
  int Left();
  int Top();
  int Width();
  int Height();
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  // Move left [, top [, width [, height]]]; a negative value keeps that one.
  void Move(int left, int top = -1, int width = -1, int height = -1);

  bool Visible();
  void SetVisible(bool v);
  bool Enabled();
  void SetEnabled(bool v);
  const std::string& Tag();
  void SetTag(std::string_view v);
  const std::string& ToolTipText();
  void SetToolTipText(std::string_view v);
  gdi::Colour ForeColor();
  void SetForeColor(gdi::Colour c);
  gdi::Colour BackColor();
  void SetBackColor(gdi::Colour c);
  bool FontBold();
  void SetFontBold(bool v);
  float FontSize();
  void SetFontSize(float v);
  const std::string& FontName();
  void SetFontName(std::string_view v);
  int MousePointer();
  void SetMousePointer(int v);

  // Repaints the control at once through the back end.
  void Refresh();
  // Gives the control the keyboard focus (raising LostFocus and GotFocus); does
  // nothing for a control that cannot take the focus or is hidden or disabled.
  void SetFocus();
  // vbBringToFront (0) or vbSendToBack (1) among the controls of its container.
  void ZOrder(int position = vbBringToFront);

  // For back ends and tests; these never load the window.
  // Position and size in pixels within the container's inner area.
  const PixelRect& Pixels() const { return rect_; }
  // Position and size in pixels within the window's inner area (containers added up).
  PixelRect FormPixels() const;
  // Visible itself and inside visible containers.
  bool ShownVisible() const;
  // Enabled itself and inside enabled containers.
  bool ShownEnabled() const;
  const FontInfo& Font() const { return font_; }
  bool IsVisibleFlag() const { return visible_; }
  bool IsEnabledFlag() const { return enabled_; }
  gdi::Colour ForeColorValue() const { return fore_; }
  gdi::Colour BackColorValue() const { return back_; }
  const std::string& ToolTipValue() const { return tooltip_; }
  int MousePointerValue() const { return pointer_; }
  // Can take the keyboard focus (text boxes, lists, buttons, scroll bars, pictures).
  virtual bool CanTakeFocus() const { return false; }
  // Scale units per pixel of the coordinates this control's own mouse events and
  // contained controls use (1 for pixels, 15 for twips).
  virtual double OwnUnitsPerPixel() const;
  // Scale units per pixel of the container.
  double ContainerUnitsPerPixel() const;
  // Inner area offset and size (border excluded) for contained controls, in pixels.
  virtual PixelRect InnerPixels() const;
  // An optional name ("Label5") a window may give its controls for back ends and
  // records; empty unless set.
  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  // Set by ControlArray for its elements.
  void SetIndex(int index) { index_ = index; }

 protected:
  Control(Form* owner, ControlKind kind, Control* container);

  // Loads the owner window if it is not loaded.
  void Touch();
  // Tells the back end (when the window is mirrored).
  void Changed(ControlProperty p);
  // Back to construction values; subclasses reset their own and call this.
  virtual void ResetToDefaults();
  // Called after the pixel size changed (picture boxes resize their image).
  virtual void SizeChanged() {}
  void SetPixelRect(const PixelRect& r);
  int ToPixels(int units) const;
  int FromPixels(int pixels) const;
  // Construction values of colours and geometry (what ResetToDefaults restores).
  void SetDefaultColours(gdi::Colour fore, gdi::Colour back);
  void SetDefaultPixels(const PixelRect& r);
  void SetDefaultVisible(bool v);
  // Whether the control draws its own background and takes the mouse as a window does
  // (everything but labels, images and lines): windowed controls lie above windowless
  // ones.
  virtual bool Windowed() const { return true; }

  // Events the input layer raises through the control's own Event members.
  virtual void RaiseClick() {}
  virtual void RaiseMouse(int action, int button, int shift, float x, float y) {
    (void)action, (void)button, (void)shift, (void)x, (void)y;
  }  // action 0 down, 1 move, 2 up
  virtual void RaiseKeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
  virtual void RaiseKeyUp(int& keyCode, int shift) { (void)keyCode, (void)shift; }
  virtual void RaiseKeyPress(int& keyAscii) { (void)keyAscii; }
  virtual void RaiseGotFocus() {}
  virtual void RaiseLostFocus() {}

 private:
  friend class Form;
  friend struct ControlAccess;

  Form* owner_;
  ControlKind kind_;
  Control* designContainer_;
  Control* container_;
  int index_ = -1;
  std::string name_;
  PixelRect rect_;
  PixelRect defaultRect_;
  gdi::Colour defaultFore_ = vbBlack;
  gdi::Colour defaultBack_ = vbButtonFace;
  bool defaultVisible_ = true;
  bool visible_ = true;
  bool enabled_ = true;
  std::string tag_;
  std::string tooltip_;
  gdi::Colour fore_ = vbBlack;
  gdi::Colour back_ = vbButtonFace;
  FontInfo font_;
  int pointer_ = vbDefault;
};

}  // namespace platform::ui
