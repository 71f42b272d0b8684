#pragma once
// Form: one window. Derive one class per window and give it its controls as members:
//
//   class Form1 : public platform::ui::Form {
//    public:
//     Form1() {
//       UI_HANDLE(Command1, Click, Command1_Click);
//       UI_HANDLE_ARRAY(Label5, MouseDown, Label5_MouseDown);
//     }
//     void Form_Load() override { ... }
//     void DoSomething() { EnsureLoaded(); ... }     // a public procedure of the window
//    protected:
//     void InitializeComponent() override {           // design values, run at every load
//       SetCaption("Main");
//       Label1.Move(120, 240, 1200, 255);
//     }
//    private:
//     Label Label1{this};
//     CommandButton Command1{this};
//     ControlArray<Label> Label5{this, 0, 32};
//     void Command1_Click();
//     void Label5_MouseDown(int Index, int Button, int Shift, float X, float Y);
//   };
//
// Life cycle. The window loads on first use: touching a property or control, drawing
// on it or calling one of its procedures (which call EnsureLoaded) runs the load:
// controls at their construction values, InitializeComponent (design values), then
// Form_Load; the window stays hidden until shown. Show() of a loaded window does not
// load it again; it shows it and brings it to the front. Show(vbModal) returns when the
// window is unloaded or hidden; modal windows nest. Unload runs Form_Unload, hides the
// window and returns every control to its construction values; unloading a window that
// is not loaded does nothing. The window object itself lives on: its member variables
// keep their values unless Form_Load sets them. Code may go on running after Unload
// inside the window's own handler; touching the window again loads it again.
//
// Geometry: Left, Top, Width, Height are the outer size in twips (frame and title
// included); ScaleWidth and ScaleHeight the inner size in the ScaleMode's units.
// Assigning a size raises Form_Resize; so does the first display after a load and every
// change of WindowState.
//
// Handlers are public so that other windows may call them (forwarding keys).

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/ui/canvas.h"
#include "platform/ui/constants.h"
#include "platform/ui/control.h"
#include "platform/ui/control_array.h"
#include "platform/ui/event.h"

namespace platform::ui {

class Menu;

// What changed on a form, for the back end that mirrors it.
enum class FormProperty {
  Caption,
  Geometry,     // outer position or size
  WindowState,
  Colours,
  Font,
  Picture,      // background picture or surface replaced or resized
  MousePointer,
  BorderStyle,
  Enabled,
  KeyPreview,
  Menus,        // a menu's caption, visibility, enabled state or check mark
};

class Form : public Canvas {
 public:
  // The name is used in messages ("Form1.Command1_Click: ..."); by default it is the
  // class name without its namespace.
  explicit Form(std::string name = {});
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const;

  // Life cycle.
  void Load();
  void Show(int modal = vbModeless);
  void Hide();
  void Unload();
  bool IsLoaded() const { return loaded_; }
  // Shown modally and not yet closed.
  bool IsModal() const { return modalDepth_ > 0; }

  // Properties.
  const std::string& Caption();
  void SetCaption(std::string_view caption);
  int Left();    // twips
  int Top();
  int Width();
  int Height();
  void SetLeft(int twips);
  void SetTop(int twips);
  void SetWidth(int twips);
  void SetHeight(int twips);
  // Move left [, top [, width [, height]]] in twips; a negative value keeps that one.
  void Move(int left, int top = -1, int width = -1, int height = -1);
  int ScaleMode();
  void SetScaleMode(int mode);
  int ScaleWidth();
  int ScaleHeight();
  // Sets the outer size so that the inner area is w x h pixels (our own helper).
  void SetInnerPixelSize(int w, int h);
  int WindowState();
  void SetWindowState(int state);
  bool Visible();
  void SetVisible(bool v);  // true = Show (modeless), false = Hide
  bool Enabled();
  void SetEnabled(bool v);
  bool KeyPreview();
  void SetKeyPreview(bool v);
  int BorderStyle();
  void SetBorderStyle(int style);
  bool AutoRedraw();         // kept for the window code; the surface always persists
  void SetAutoRedraw(bool v);
  gdi::Colour BackColor();
  void SetBackColor(gdi::Colour c);
  gdi::Colour ForeColor();
  void SetForeColor(gdi::Colour c);
  bool FontBold();
  void SetFontBold(bool v);
  float FontSize();
  void SetFontSize(float v);
  const std::string& FontName();
  void SetFontName(std::string_view v);
  int MousePointer();
  void SetMousePointer(int pointer);
  const std::string& Tag();
  void SetTag(std::string_view v);

  // Background picture, drawn at (0, 0) unscaled under everything drawn.
  const gdi::Surface& Picture();
  void SetPicture(const gdi::Surface& picture);
  // Loads a picture file (a program path); a missing or unreadable file clears it.
  bool LoadPicture(std::string_view path);
  // The window's drawing surface (inner size) for block transfers and pixel work.
  gdi::Surface& hDC();
  const gdi::Surface& Image();
  // Clears the surface to the back colour and the background picture; CurrentX/Y := 0.
  void Cls();
  // Repaints the window and its controls at once.
  void Refresh();
  void SetFocus();
  void ZOrder(int position = vbBringToFront);
  // Shows a menu as a pop-up at (x, y) in scale units (at the mouse when omitted);
  // returns after the user picked an entry (its Click has run) or dismissed it.
  void PopupMenu(Menu& menu, int flags = 0);
  void PopupMenu(Menu& menu, int flags, float x, float y);
  // The control with the keyboard focus, or null.
  Control* ActiveControl();

  // Handlers. Override the ones the window has.
  virtual void Form_Load() {}
  virtual void Form_Unload() {}
  virtual void Form_Resize() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_GotFocus() {}
  virtual void Form_LostFocus() {}
  virtual void Form_Click() {}
  virtual void Form_KeyDown(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
  virtual void Form_KeyUp(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
  virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
  virtual void Form_MouseDown(int Button, int Shift, float X, float Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
  virtual void Form_MouseMove(int Button, int Shift, float X, float Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
  virtual void Form_MouseUp(int Button, int Shift, float X, float Y) { (void)Button, (void)Shift, (void)X, (void)Y; }

  // For back ends and tests; these never load the window.
  const std::vector<Control*>& Controls() const { return controls_; }
  std::vector<Menu*> TopMenus() const;
  bool HasMenuBar() const;
  bool VisibleValue() const { return visible_; }
  bool EnabledValue() const { return enabled_; }
  const std::string& CaptionValue() const { return caption_; }
  bool KeyPreviewValue() const { return keyPreview_; }
  int WindowStateValue() const { return windowState_; }
  int BorderStyleValue() const { return borderStyle_; }
  int ScaleModeValue() const { return scaleMode_; }
  int MousePointerValue() const { return pointer_; }
  gdi::Colour BackColorValue() const { return back_; }
  gdi::Colour ForeColorValue() const { return fore_; }
  const FontInfo& Font() const { return font_; }
  const gdi::Surface& SurfaceValue() const { return surface_; }
  const gdi::Surface& PictureValue() const { return picture_; }
  // Outer rectangle in screen pixels, and the inner area's offset from the outer
  // top-left corner and its size.
  PixelRect OuterPixels() const { return outer_; }
  PixelRect InnerPixels() const;
  // Screen position of the inner area's top-left corner.
  int ClientScreenX() const;
  int ClientScreenY() const;
  Control* FocusValue() const { return focus_; }
  // Twips (15) or 1 per pixel for the window's ScaleMode.
  double UnitsPerPixel() const;

 protected:
  // Design values of the window and its controls; runs at every load before Form_Load.
  virtual void InitializeComponent() {}
  // Loads the window when it is not loaded: call it at the top of public procedures.
  void EnsureLoaded();

  // Connects an event to a member function, named for error messages.
  template <class Self, class... A>
  void On(Event<A...>& event, std::string procedure, void (Self::*method)(A...)) {
    Self* self = static_cast<Self*>(this);
    event.Connect(std::move(procedure), [self, method](A... args) { (self->*method)(args...); });
  }
  template <class T, class E, class Self, class... A>
  void On(ControlArray<T>& array, Event<A...> E::*event, std::string procedure,
          void (Self::*method)(int, A...)) {
    Self* self = static_cast<Self*>(this);
    array.Connect(event, procedure, std::function<void(int, A...)>([self, method](int index, A... args) {
                    (self->*method)(index, args...);
                  }));
  }

  // Canvas.
  void CanvasTouch() override { EnsureLoaded(); }
  gdi::Surface& CanvasSurface() override;
  double CanvasUnitsPerPixel() const override { return UnitsPerPixel(); }
  gdi::Colour CanvasForeColor() const override { return fore_; }
  bool CanvasFontBold() const override { return font_.bold; }
  int CanvasFontPixels() const override { return font_.PixelSize(); }

 private:
  friend class Control;
  friend struct FormAccess;

  void Register(Control* control);
  void Unregister(Control* control);
  void ResetToDefaults();
  void FitSurface();
  void PaintBackground();
  void ChangeOuter(const PixelRect& r, bool raiseResize);
  // The toolkit's own placement of a window the program never placed, at its first
  // display: below the title and menu bar of the window the person works in.
  void PlaceByDefault();
  void Changed(FormProperty p);

  mutable std::string name_;
  std::vector<Control*> controls_;
  bool loaded_ = false;
  bool loading_ = false;
  bool unloading_ = false;
  bool mirrored_ = false;        // the back end knows the window
  bool shownSinceLoad_ = false;
  bool positioned_ = false;      // Left/Top set by the program or the person since load
  int modalDepth_ = 0;
  Control* focus_ = nullptr;

  std::string caption_;
  PixelRect outer_;
  PixelRect normalOuter_;
  int scaleMode_ = vbTwips;
  int windowState_ = vbNormal;
  bool visible_ = false;
  bool enabled_ = true;
  bool keyPreview_ = false;
  int borderStyle_ = vbSizable;
  bool autoRedraw_ = false;
  gdi::Colour back_ = vbButtonFace;
  gdi::Colour fore_ = vbBlack;
  FontInfo font_;
  int pointer_ = vbDefault;
  std::string tag_;
  gdi::Surface picture_;
  gdi::Surface surface_;
};

// Every window object of the program, in construction order.
const std::vector<Form*>& AllForms();

}  // namespace platform::ui

// Connects control.event to the window's member function `method`, naming it.
#define UI_HANDLE(control, event, method) \
  this->On((control).event, #method, &std::remove_cvref_t<decltype(*this)>::method)
// The same for a control array; the method takes Index first.
#define UI_HANDLE_ARRAY(array, event, method)                                              \
  this->On((array), &std::remove_cvref_t<decltype(array)>::value_type::event, #method, \
           &std::remove_cvref_t<decltype(*this)>::method)
