#pragma once
// The back end: what shows the windows to a person (Qt) or to a test (headless).
//
// All semantics live in platform::ui: event raising, load on first use, modal nesting,
// focus, key preview, mouse capture, option groups, scroll ranges. A back end only
// mirrors the state of forms and controls, paints, and delivers the user's input back
// through the functions of platform/ui/input.h, which run handlers through the one
// dispatcher.
//
// Mirroring. FormLoaded is called after a window's design values are set and before
// its Form_Load runs; from then on every change of the window or one of its controls is
// reported by FormChanged / ControlChanged until FormUnloaded. The back end reads the
// new state through the no-load accessors (Form::OuterPixels, Control::Pixels,
// Label::DisplayLines, ListControl::Items, ...). Controls of a window that is not
// mirrored report nothing.
//
// Painting. Forms and picture boxes own gdi::Surface objects (Form::SurfaceValue,
// PictureBox::ImageValue, Image::PictureValue); programs draw into them directly, so a
// back end repaints visible surfaces whenever it processes events and when Refresh asks
// for an immediate repaint. Labels, lines, frames, buttons, lists, text boxes and
// scroll bars are drawn by the back end over the window's surface, in the order of
// Form::Controls() adjusted by ZOrder (windowed controls above windowless ones);
// platform/ui/render.h paints them all in software (RenderWindow, PaintControl) for a
// back end that wants to show a window as one picture or reuse the look.
//
// Loops. RunModalLoop processes events until the form is hidden or unloaded
// (!form.IsLoaded() || !form.VisibleValue(); FormHidden or FormUnloaded of that form is
// the moment this becomes true); input meant for other windows is dropped by
// platform::ui meanwhile. Loops nest: a handler run from one loop may show another
// modal window. Wait repaints but delivers no input. Exceptions (EndProgram) must be
// able to pass through every loop.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/program.h"

namespace platform::ui {

class Menu;

// Fixed sizes of the screen and of window decorations, in pixels.
struct ScreenMetrics {
  int screenWidth = 1920;
  int screenHeight = 1080;
  int sizableFrame = 4;     // frame of a sizable window, each side
  int fixedFrame = 3;       // frame of a fixed single or dialog window, each side
  int captionHeight = 23;   // title bar
  int toolCaptionHeight = 17;
  int menuHeight = 20;      // menu bar
  int scrollBarSize = 17;   // thickness of scroll bars
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual ScreenMetrics Metrics() = 0;
  // True when the windows this back end shows are there for a person to see (the Qt
  // back end, on a display or offscreen); false for a back end that runs a program for
  // a test or a benchmark, where drawing and pausing for a viewer is wasted time.
  virtual bool ShowsWindowsToAPerson() const { return false; }

  // Windows.
  virtual void FormLoaded(Form& form) = 0;
  virtual void FormUnloaded(Form& form) = 0;
  virtual void FormShown(Form& form, bool modal) = 0;
  virtual void FormHidden(Form& form) = 0;
  virtual void FormChanged(Form& form, FormProperty what) = 0;
  virtual void ControlChanged(Control& control, ControlProperty what) = 0;
  virtual void BringToFront(Form& form) = 0;
  // The keyboard focus moved to the control (null: to the window itself).
  virtual void FocusChanged(Form& form, Control* control) = 0;

  // Repaints at once, without processing input: the window with all its controls, or
  // one control (control not null).
  virtual void Refresh(Form& form, Control* control) = 0;

  // Loops.
  virtual void RunModalLoop(Form& form) = 0;
  // The program's main loop: returns when no window is shown (or on Quit).
  virtual void RunMainLoop() = 0;
  virtual void DoEvents() = 0;
  virtual void Wait(int ms) = 0;

  // Modal boxes. buttons as for MsgBox; the answer is one of its buttons' values.
  virtual int MessageBox(std::string_view prompt, int buttons, std::string_view title) = 0;
  // std::nullopt when cancelled.
  virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                              std::string_view defaultText) = 0;
  // Shows a pop-up menu at the window's inner pixel position; delivers the pick through
  // input::MenuClick before returning.
  virtual void PopupMenu(Form& form, Menu& menu, int x, int y) = 0;

  // Sound: path as the program gave it, file resolved ("" path stops the sound).
  virtual void PlaySound(std::string_view path, const std::filesystem::path& file) = 0;
  virtual void Beep() = 0;

  // Mouse cursor position in screen pixels.
  virtual CursorPoint CursorPos() = 0;
  // Screen.MousePointer or a window's or control's pointer changed; show the pointer
  // that applies now (take effect at once).
  virtual void MousePointerChanged() = 0;

  // End(): leave the main loop and every modal loop; the process ends after
  // RunProgram returns. A back end may also end the process here.
  virtual void Quit(int exitCode) = 0;
};

// The back end in use. When none was installed, the default back end is created (the
// headless back end registers itself as the default when it is linked); without any,
// GetBackend throws std::logic_error.
Backend& GetBackend();
// Installs a back end (not owned; null uninstalls). Returns the previous one.
Backend* SetBackend(Backend* backend);
bool HasBackend();
// True when the window is loaded and shown, by a back end that shows its windows to a
// person.
bool WindowShownToAPerson(const Form& form);
// Registers the factory of the default back end (owned by the caller's factory).
void SetDefaultBackendFactory(Backend* (*factory)());

}  // namespace platform::ui
