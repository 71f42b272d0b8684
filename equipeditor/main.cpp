// trzarmory, the equipment editor: starts at its main window with the equipment file
// of the installation's default set open, when there is one.

#include "equipeditor/editor_commands.h"
#include "platform/qt/run_program.h"

int main(int argc, char** argv) {
  return platform::qt::RunProgram(argc, argv, "trzarmory", [] { equipeditor::StartEditor(); });
}
