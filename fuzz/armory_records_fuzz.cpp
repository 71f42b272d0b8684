// The equipment editor opening a records file (.eqp) with its names file (given after
// kNextFile), listing every name and showing the first records.

#include "equipeditor/equipment_file.h"
#include "fuzz/armory_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::ArmoryInstall();
  std::vector<bool> present;
  const auto parts = trz::fuzz::SplitInput(data, size, 2, &present);
  trz::fuzz::PutFile("armory/fuzz.eqp", parts[0]);
  if (present[1]) {
    trz::fuzz::PutFile("armory/fuzz.txt", parts[1]);
  } else {
    // A names file that fits the records: blanks for each.
    trz::fuzz::PutFile("armory/fuzz.txt", std::string(parts[0].size() / 92 * 20, ' '));
  }
  const std::string folder = (trz::fuzz::ScratchInstall() / "armory").string();
  trz::fuzz::RunCommand([&] {
    if (!equipeditor::OpenEquipmentSet(folder, "fuzz.eqp")) return;
    equipeditor::Load_list1();
    for (int16_t n = 0; n < 4; ++n) equipeditor::read_unit(n);
  });
  return 0;
}
