// Trz3, the game: starts at its title window.

#include "game/title_window_placeholder.h"
#include "platform/qt/run_program.h"

int main(int argc, char** argv) {
  return platform::qt::RunProgram(argc, argv, "Trz3", [] { game::StartWindow().Show(); });
}
