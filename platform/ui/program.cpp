// App and Screen, the event pump, waits, End, sound, cursor and the program's run.

#include "platform/ui/program.h"

#include <filesystem>
#include <system_error>

#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"
#include "platform/ui/backend.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/internal.h"

namespace platform::ui {

// Carries the program-wide services, mostly by passing them to the back end. App and Screen hold
// no data; the title and pointer live in this file. RunProgram runs the start function and then
// the main loop, and End leaves either one by throwing EndProgram.
AppObject App;
ScreenObject Screen;

namespace {

// Follows Linux's /proc link to the running file and drops the last extension; if the link cannot
// be read the name is "Project1".
std::string ExecutableStem() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "Project1";
  return exe.stem().string();
}

std::string& TitleStore() {
  // Built on first use, so the title is available even during static initialisation.
  static std::string title = ExecutableStem();
  return title;
}

int g_screenPointer = vbDefault;

}  // namespace

std::string AppObject::Path() const { return files::AppPath(); }
const std::string& AppObject::Title() const { return TitleStore(); }
void AppObject::SetTitle(std::string_view title) { TitleStore() = title; }
std::string AppObject::EXEName() const { return ExecutableStem(); }

int ScreenObject::Width() const { return detail::Metrics().screenWidth * kTwipsPerPixel; }
int ScreenObject::Height() const { return detail::Metrics().screenHeight * kTwipsPerPixel; }
int ScreenObject::MousePointer() const { return g_screenPointer; }
void ScreenObject::SetMousePointer(int pointer) const {
  // Stored before the back end is told, so that it reads the new value from MousePointer().
  g_screenPointer = pointer;
  GetBackend().MousePointerChanged();
}
Form* ScreenObject::ActiveForm() const { return detail::ActiveForm(); }

int ScreenPixelWidth() { return detail::Metrics().screenWidth; }
int ScreenPixelHeight() { return detail::Metrics().screenHeight; }
int ScrollBarSize() { return detail::Metrics().scrollBarSize; }

void DoEvents() { GetBackend().DoEvents(); }

void WaitMs(int ms) {
  if (ms < 0) ms = 0;
  GetBackend().Wait(ms);
}

void End(int exitCode) {
  files::CloseAll();
  // End may be called with no back end installed. The throw follows even when Quit returns.
  if (Backend* b = detail::InstalledBackend()) b->Quit(exitCode);
  throw EndProgram{exitCode};
}

void PlaySound(std::string_view path) {
  if (path.empty()) {
    GetBackend().PlaySound(path, {});
    return;
  }
  std::filesystem::path file = files::Resolve(path);
  std::error_code ec;
  // A missing file reaches the back end as an empty file path beside the requested name.
  if (!std::filesystem::is_regular_file(file, ec)) file.clear();
  GetBackend().PlaySound(path, file);
}

CursorPoint GetCursorPos() { return GetBackend().CursorPos(); }

void Beep() { GetBackend().Beep(); }

void SetMousePointer(int pointer) { Screen.SetMousePointer(pointer); }

int RunProgram(const std::function<void()>& start) {
  try {
    Dispatch(nullptr, "Main", start);
    GetBackend().RunMainLoop();
  } catch (const EndProgram& e) {
    return e.exitCode;
  }
  return 0;
}

}  // namespace platform::ui
