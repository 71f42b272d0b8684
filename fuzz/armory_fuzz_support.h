#pragma once
// Set-up shared by the fuzz targets of the equipment editor's readers: the scratch
// installation, the editor's main window loaded under the headless back end.

#include <exception>
#include <functional>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "fuzz/fuzz_support.h"

namespace trz::fuzz {

inline void ArmoryInstall() {
  static const bool ready = [] {
    ScratchInstall();
    return true;
  }();
  (void)ready;
}

// Runs one editor command on the current input; see RunReader of the game's targets
// for the exceptions that escape it.
inline void RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception&) {
    if (StrictExceptions()) throw;
  }
  equipeditor::CloseEquipmentFiles();
  EndInput();
}

}  // namespace trz::fuzz
