// Shared helpers of the sample tests: a freshly generated installation (data half) in
// a folder of the test's own, and small readers of the files in the layouts the
// programs read them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/text_input.h"
#include "sample/generator.h"
#include "platform/files/tests/process_scratch.h"

namespace sample::testing {

namespace fs = std::filesystem;

// A folder below the test area, emptied first.
inline fs::path FreshFolder(const std::string& name) {
  const fs::path folder = trz_testing::ProcessScratchRoot() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The data half of the installation, generated once per test program run (each test
// case runs in a process of its own).
inline const fs::path& GeneratedInstallation() {
  static const fs::path folder = [] {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        info ? std::string(info->test_suite_name()) + "_" + info->name() : "install";
    fs::path f = FreshFolder("gen_" + name);
    GenerateInstallation(f, DefaultInputsFolder());
    return f;
  }();
  return folder;
}

inline std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::vector<std::uint8_t> bytes;
  std::FILE* f = std::fopen(file.string().c_str(), "rb");
  if (!f) return bytes;
  int c;
  while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
  std::fclose(f);
  return bytes;
}

inline int Int16At(const std::vector<std::uint8_t>& b, std::size_t offset) {
  return static_cast<std::int16_t>(b.at(offset) | (b.at(offset + 1) << 8));
}

inline std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t offset) {
  return static_cast<std::int32_t>(b.at(offset) | (b.at(offset + 1) << 8) |
                                   (b.at(offset + 2) << 16) |
                                   (static_cast<std::uint32_t>(b.at(offset + 3)) << 24));
}

// Opens a text file for item reading; fails the test when it is missing.
inline platform::files::TextInput OpenItems(const fs::path& file) {
  platform::files::TextInput in;
  EXPECT_TRUE(in.OpenReal(file)) << file;
  return in;
}

// All items of a text file.
inline std::vector<std::string> AllItems(const fs::path& file) {
  auto in = OpenItems(file);
  std::vector<std::string> items;
  while (!in.Eof()) items.push_back(in.ReadItem());
  return items;
}

}  // namespace sample::testing
