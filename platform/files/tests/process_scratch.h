#pragma once
// The scratch folders of one run of a test program live below a folder of the run's own,
// TRZ_TEST_TMP/run-<process id>, so two runs of one program side by side (two builds of
// one tree, a seed sweep beside ctest) never meet in a folder. A run that passes removes
// its folder when it ends; a failed run leaves it for a look.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace trz_testing {

class ProcessScratch {
 public:
  ProcessScratch() : root_(std::filesystem::path(TRZ_TEST_TMP) / ("run-" + std::to_string(::getpid()))) {
    std::error_code ec;
    // A folder of this number left by an earlier run that failed, or was stopped.
    std::filesystem::remove_all(root_, ec);
    std::filesystem::create_directories(root_);
  }
  ~ProcessScratch() {
    const auto* unit = ::testing::UnitTest::GetInstance();
    if (unit != nullptr && unit->Passed()) {
      std::error_code ec;
      std::filesystem::current_path(std::filesystem::path(TRZ_TEST_TMP), ec);
      std::filesystem::remove_all(root_, ec);
    }
  }
  ProcessScratch(const ProcessScratch&) = delete;
  ProcessScratch& operator=(const ProcessScratch&) = delete;

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// The run's own scratch folder, made at its first use.
inline const std::filesystem::path& ProcessScratchRoot() {
  static const ProcessScratch scratch;
  return scratch.Root();
}

}  // namespace trz_testing
