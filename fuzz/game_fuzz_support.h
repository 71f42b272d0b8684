#pragma once
// Set-up shared by the fuzz targets of the game's readers: the scratch installation
// with the rule tables read once, and the game's own record of messages forgotten
// after each input.

#include <exception>
#include <functional>

#include "fuzz/fuzz_support.h"
#include "game/setup/rule_tables_file.h"
#include "game/world/platform_services.h"
#include "platform/basic/array.h"

namespace trz::fuzz {

// The scratch installation with the game's rule tables read from it.
inline void GameInstall() {
  static const bool ready = [] {
    ScratchInstall();
    game::BasicArrays();
    return true;
  }();
  (void)ready;
}

// Runs one reader on the current input. A reader ends a bad file with its message; an
// exception that still escapes would reach the program's event dispatcher, which
// reports it in a message box, so it is not a fault of the kind fuzzing looks for
// (undefined behaviour, crashes, hangs, huge allocations). TRZ_FUZZ_STRICT=1 in the
// environment makes such an exception abort, to find readers that miss a check.
inline void RunReader(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::exception&) {
    if (StrictExceptions()) throw;
  }
  game::ClearMessageBoxHistory();
  EndInput();
}

}  // namespace trz::fuzz
