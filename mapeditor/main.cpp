// trzatlas, the map editor: its main window runs the start-up when it loads.

#include "mapeditor/windows/main_window.h"
#include "platform/qt/run_program.h"

int main(int argc, char** argv) {
  return platform::qt::RunProgram(argc, argv, "trzatlas", [] { mapeditor::MainWindow().Show(); });
}
