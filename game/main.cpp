// Trz3, the game: starts at its title screen.

#include "game/combat/pointer_looks.h"
#include "game/setup/title_window.h"
#include "game/world/error_log.h"
#include "platform/qt/run_program.h"

int main(int argc, char** argv) {
  return platform::qt::RunProgram(argc, argv, "Trz3", [] {
    game::RouteHandlerErrorsWhileNobodyPlays();
    game::KeepTheGameThroughPointerLooks();
    game::TitleScreen().Show();
  });
}
