// The map editor's reader of a nation set's nations file: any text loads as a set of 0
// to 255 nations or is refused with a message, leaving the set in use as it was.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/nation_set.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"
#include "platform/ui/constants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root =
      trz::fuzz::ProcessTempPath("trz_fuzz_nations");
  std::filesystem::create_directories(root / "set" / "nations");
  platform::files::SetInstallFolder(root);
  {
    std::ofstream out(root / "set" / "nations" / "nations.txt", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::headless::Session session;
  session.AnswerMsgBox(platform::ui::vbOK);
  mapeditor::NationCount = 0;
  mapeditor::NationName.Redim(platform::basic::Dim(0, 0));
  mapeditor::NationSetName = "set";
  if (mapeditor::LoadNationSet()) {
    if (mapeditor::NationCount < 0 || mapeditor::NationCount > mapeditor::kMaxNations)
      __builtin_trap();
    mapeditor::LoadFlagBitmaps();
  } else if (mapeditor::NationCount != 0) {
    __builtin_trap();
  }
  return 0;
}
