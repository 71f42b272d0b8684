// The equipment editor's smaller readers, on the sample set opened as at start-up: the
// special-attribute table "\data\specattr.txt", the record copy file "\eqprec.tmp"
// read by Paste, and a purchase list (.eqs) read by "Update Nation fields from EQS
// files". The input is cut into the three files at kNextFile. Questions the update
// asks take their default button. The set's records are put back after each input.

#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/armory_fuzz_support.h"

namespace {

const char* const kRecords = "default/equipment/trzeqp.eqp";
const char* const kNames = "default/equipment/trzeqp.txt";

// Remembers the generated set so that RestoreFile can put it back.
void KeepGeneratedSet() {
  static const bool kept = [] {
    for (const char* file : {kRecords, kNames}) {
      std::ifstream in(trz::fuzz::ScratchInstall() / file, std::ios::binary);
      trz::fuzz::PutFile(file, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return true;
  }();
  (void)kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trz::fuzz::ArmoryInstall();
  KeepGeneratedSet();
  const auto parts = trz::fuzz::SplitInput(data, size, 3);
  trz::fuzz::PutFile("data/specattr.txt", parts[0]);
  trz::fuzz::PutFile("eqprec.tmp", parts[1]);
  trz::fuzz::PutFile("default/equipment/zz_fuzz.eqs", parts[2]);
  const std::string folder = (trz::fuzz::ScratchInstall() / "default" / "equipment").string();
  trz::fuzz::RunCommand([&] {
    for (int16_t record : {0, 1, 7}) equipeditor::ReadSpecialAttributes(record);
    equipeditor::PasteCopiedValues();
    if (equipeditor::OpenEquipmentSet(folder, "trzeqp.eqp")) equipeditor::UpdateNationsFromEQS();
  });
  trz::fuzz::PutFile("default/equipment/zz_fuzz.eqs", "");
  for (const char* file : {kRecords, kNames, "data/specattr.txt"}) trz::fuzz::RestoreFile(file);
  return 0;
}
