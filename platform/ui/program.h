#pragma once
// Program-wide services of the original's runtime: the App and Screen objects, the
// event pump (DoEvents), waits that repaint but take no input, End, sound, the cursor
// and the program's run.

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/constants.h"

namespace platform::ui {

class Form;

struct AppObject {
  // The installation folder, without a trailing separator (files::AppPath()).
  std::string Path() const;
  // The program's title: default title of message boxes.
  const std::string& Title() const;
  void SetTitle(std::string_view title);
  // The program file's name without extension.
  std::string EXEName() const;
};
extern AppObject App;

struct ScreenObject {
  int Width() const;   // twips
  int Height() const;  // twips
  int TwipsPerPixelX() const { return kTwipsPerPixel; }
  int TwipsPerPixelY() const { return kTwipsPerPixel; }
  // The program-wide pointer; anything but vbDefault overrides every window's and
  // control's own pointer. Takes effect at once.
  int MousePointer() const;
  void SetMousePointer(int pointer) const;
  // The window that has the focus, or null.
  Form* ActiveForm() const;
};
extern ScreenObject Screen;

// Screen size in pixels.
int ScreenPixelWidth();
int ScreenPixelHeight();
// Thickness of scroll bars in pixels (17 on the usual screen).
int ScrollBarSize();

// Lets every pending window event run (input, repaint), then returns.
void DoEvents();
// Waits ms milliseconds; the windows are repainted meanwhile but no user input is
// taken (it waits for later). Under the headless back end the virtual clock advances
// and the wait returns at once.
void WaitMs(int ms);
// Ends the program at once: closes every numbered file, tells the back end to quit and
// throws EndProgram, which RunProgram catches. No window gets Form_Unload. Code that
// runs under a test may catch EndProgram to see that the program ended.
[[noreturn]] void End(int exitCode = 0);
// Plays a WAV file (a program path) asynchronously. A missing file is silent; a new
// sound cuts off one still playing.
void PlaySound(std::string_view path);
// Position of the mouse cursor in screen pixels (readable while no events run).
struct CursorPoint {
  int x = 0;
  int y = 0;
};
CursorPoint GetCursorPos();
void Beep();
// Same as Screen.SetMousePointer.
void SetMousePointer(int pointer);

// Runs a program: start() (typically showing the start-up window) through the
// dispatcher, then the back end's main loop until no window is shown or End is
// called. Returns the exit code.
int RunProgram(const std::function<void()>& start);

}  // namespace platform::ui
