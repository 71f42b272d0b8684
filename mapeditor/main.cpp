// trzatlas, the map editor: starts at its main window.

#include "mapeditor/document/main_window.h"
#include "platform/qt/run_program.h"

int main(int argc, char** argv) {
  return platform::qt::RunProgram(argc, argv, "trzatlas", [] { mapeditor::MainWindow().Show(); });
}
