// The equipment editor reading a nations file into its nation lists.

#include "fuzz/armory_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::ArmoryInstall();
  trz::fuzz::PutFile("fuzz_nations.txt", trz::fuzz::AsText(data, size));
  trz::fuzz::RunCommand([] {
    std::string path = equipeditor::ProgramFile("\\fuzz_nations.txt");
    equipeditor::ReadNationsFile(path);
  });
  return 0;
}
