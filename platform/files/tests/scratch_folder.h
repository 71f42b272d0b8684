#pragma once
// A fresh scratch folder per test case below TRZ_TEST_TMP, made the installation
// folder and the current folder, so test cases running in parallel never meet.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/files/install_folder.h"
#include "platform/files/tests/process_scratch.h"

namespace platform::files::testing {

class ScratchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = trz_testing::ProcessScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    SetInstallFolder(root_);
    std::filesystem::current_path(root_);
  }

  const std::filesystem::path& Root() const { return root_; }

  // Writes bytes to a file below the scratch folder (relative path with "/").
  void WriteFile(const std::string& rel, std::string_view bytes) const {
    const auto p = root_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::string ReadFile(const std::string& rel) const {
    std::ifstream in(root_ / rel, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path root_;
};

}  // namespace platform::files::testing
