#pragma once
// An installation for the map editor's tests in the test's own folder: the editor's
// files of the generated sample installation (pictures, flags, rule tables, the
// default nation set, tile metadata and the sample maps), so that each test starts the
// editor on real data without touching the sample installation itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files/install_folder.h"
#include "platform/files/tests/process_scratch.h"

namespace mapeditor::testing {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Copies the editor's part of the sample installation into a fresh folder named for
// the running test and makes it the installation folder.
inline fs::path MakeEditorInstallation() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path root =
      trz_testing::ProcessScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path sample = TRZ_INSTALL_DIR;
  fs::create_directories(root / "bmp");
  for (const char* name : {"mapl", "blackhex", "hexp", "hexm", "fx2", "fx2m", "roads", "roadsm",
                           "roadsp", "rr", "rrm"})
    fs::copy(sample / "bmp" / (std::string(name) + ".bmp"),
             root / "bmp" / (std::string(name) + ".bmp"));
  for (const char* folder : {"flags", "data", "default/nations", "trz_info"})
    if (fs::exists(sample / folder)) {
      fs::create_directories(root / folder);
      fs::copy(sample / folder, root / folder, fs::copy_options::recursive);
    }
  fs::create_directories(root / "mapedit");
  for (const auto& entry : fs::directory_iterator(sample / "mapedit"))
    if (entry.is_regular_file()) fs::copy(entry.path(), root / "mapedit" / entry.path().filename());
  fs::copy(sample / "flags.xy", root / "flags.xy");
  fs::create_directories(root / "scenario");
  for (const char* base : {"duel", "northern"})
    for (const char* ext : {".map", ".ctl", ".bmp", ".ndx", ".str"})
      fs::copy(sample / "scenario" / (std::string(base) + ext),
               root / "scenario" / (std::string(base) + ext));
  platform::files::SetInstallFolder(root);
  return root;
}

}  // namespace mapeditor::testing
