#pragma once
// The entry point of the three programs: a Qt application with the Qt back end.

#include <functional>

namespace platform::qt {

// Creates the QApplication, installs the Qt back end, sets App.Title to `title`, makes
// the executable's folder the installation folder and the current folder, runs
// platform::ui::RunProgram(start) (start typically shows the start-up window) and
// returns the program's exit code.
int RunProgram(int argc, char** argv, const char* title, const std::function<void()>& start);

// The look every program window shares: the Fusion style, DejaVu Sans as the
// application font. RunProgram applies it; tests that create their own QApplication
// may call it too.
void ApplyApplicationStyle();

}  // namespace platform::qt
