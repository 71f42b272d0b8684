// The equipment editor importing a CSV file of records.

#include "fuzz/armory_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::ArmoryInstall();
  trz::fuzz::PutFile("fuzz.csv", trz::fuzz::AsText(data, size));
  trz::fuzz::RunCommand([] { equipeditor::ImportCSVFile(equipeditor::ProgramFile("\\fuzz.csv")); });
  return 0;
}
