// The equipment editor importing a .kwf list of unit types.

#include "fuzz/armory_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::ArmoryInstall();
  trz::fuzz::PutFile("fuzz.kwf", trz::fuzz::AsText(data, size));
  trz::fuzz::RunCommand([] { equipeditor::ImportKwfFile(equipeditor::ProgramFile("\\fuzz.kwf")); });
  return 0;
}
