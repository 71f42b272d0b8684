// The sample installation (data and pictures) for one test case, in a folder of the
// case's own: generated once per run of the test program and copied for each case, so
// that what one case writes (saved games, window files, damaged files) reaches no other.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "sample/art/art.h"
#include "sample/generator.h"
#include "platform/files/tests/process_scratch.h"

namespace sample::testing {

namespace fs = std::filesystem;

// Generating takes seconds under the sanitizers; a copy takes a fraction of that. The
// generated original belongs to this process and goes when it ends.
inline const fs::path& GeneratedOriginal() {
  struct Original {
    fs::path folder = trz_testing::ProcessScratchRoot() / ("installation_" + std::to_string(::getpid()));
    Original() {
      fs::remove_all(folder);
      GenerateInstallation(folder, DefaultInputsFolder());
      art::WriteArt(folder, art::DefaultArtInputs());
    }
    ~Original() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  };
  static const Original original;
  return original.folder;
}

// Empties `folder` and fills it with a copy of the sample installation.
inline void FreshInstallation(const fs::path& folder) {
  const fs::path& original = GeneratedOriginal();
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(original, folder, fs::copy_options::recursive);
}

}  // namespace sample::testing
