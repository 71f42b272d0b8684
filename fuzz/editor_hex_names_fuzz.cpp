// The map editor's reader of the hex-name pair (".ndx" index and ".str" records): the
// input's first two bytes choose the map size, the rest is split between the two
// files; every hex's name is read and one is written back.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "platform/files/install_folder.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const std::filesystem::path root =
      trz::fuzz::ProcessTempPath("trz_fuzz_hex_names");
  std::filesystem::create_directories(root);
  platform::files::SetInstallFolder(root);
  mapeditor::MapMaxCol = static_cast<int16_t>(data[0] % 40);
  mapeditor::MapMaxRow = static_cast<int16_t>(data[1] % 40);
  const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t cut = rest.size() / 2;
  Write(root / "fuzz.ndx", rest.substr(0, cut));
  Write(root / "fuzz.str", rest.substr(cut));
  mapeditor::HexNameIndexPath = mapeditor::ProgramPath("\\fuzz.ndx");
  mapeditor::HexNameStringPath = mapeditor::ProgramPath("\\fuzz.str");
  mapeditor::ReopenHexNameFiles();
  for (int r = 0; r <= mapeditor::MapMaxRow; ++r)
    for (int c = 0; c <= mapeditor::MapMaxCol; ++c) {
      const std::string name = mapeditor::ReadHexName(c, r);
      if (!name.empty() && name.size() != mapeditor::kHexNameLength) __builtin_trap();
    }
  mapeditor::WriteHexName(mapeditor::MapMaxCol, mapeditor::MapMaxRow, "Name");
  if (mapeditor::ReadHexName(mapeditor::MapMaxCol, mapeditor::MapMaxRow).substr(0, 4) != "Name")
    __builtin_trap();
  mapeditor::CloseHexNameFiles();
  return 0;
}
