/*
 * Keeps one generated installation per process and swaps fuzz input into its files. The first
 * ScratchInstall call generates the folder, and PutFile goes through that call, so a target can
 * write a file without set-up of its own. PutFile also saves what it first overwrites in a map
 * shared with RestoreFile, which writes it back through PutFile. SplitInput cuts one input into
 * the contents of several files, and EndInput clears platform state between inputs.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/headless/headless_backend.h"
#include "sample/generator.h"

namespace trz::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

// The generated contents of files replaced by PutFile, for RestoreFile.
std::map<std::string, std::string>& Originals() {
  static std::map<std::string, std::string> originals;
  return originals;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RemoveScratch() {
  std::error_code ec;
  if (!Folder().empty()) fs::remove_all(Folder(), ec);
}

}  // namespace

const fs::path& ScratchInstall() {
  if (Folder().empty()) {
    const fs::path folder = fs::temp_directory_path() / ("trz-fuzz-" + std::to_string(getpid()));
    fs::remove_all(folder);
    sample::GenerateInstallation(folder, sample::DefaultInputsFolder());
    // Set only after generation has succeeded, so an exception leaves the path empty and the next
    // call starts over.
    Folder() = folder;
    std::atexit(RemoveScratch);
    platform::files::SetInstallFolder(folder);
    platform::headless::Install();
  }
  return Folder();
}

fs::path ProcessTempPath(std::string_view name) {
  return fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
}

void PutFile(const std::string& relative, std::string_view bytes) {
  const fs::path path = ScratchInstall() / relative;
  // Only the first replacement saves the contents, since a later one would save fuzz input. A file
  // that did not exist is saved as empty, so RestoreFile leaves an empty file.
  if (!Originals().count(relative)) Originals()[relative] = fs::exists(path) ? ReadWhole(path) : std::string();
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RestoreFile(const std::string& relative) {
  auto it = Originals().find(relative);
  if (it != Originals().end()) PutFile(relative, it->second);
}

std::vector<std::string_view> SplitInput(const uint8_t* data, size_t size, int parts, std::vector<bool>* present) {
  std::string_view rest = AsText(data, size);
  std::vector<std::string_view> pieces;
  if (present) present->clear();
  for (int k = 0; k < parts; ++k) {
    // A null pointer marks the input as used up, while an empty rest after a separator still
    // points into it: with two parts, "a" and a separator give two present pieces, "a" alone gives
    // one.
    const bool has = k == 0 || rest.data() != nullptr;
    if (present) present->push_back(has);
    if (!has) {
      pieces.emplace_back();
      continue;
    }
    const size_t at = k + 1 < parts ? rest.find(kNextFile) : std::string_view::npos;
    if (at == std::string_view::npos) {
      pieces.push_back(rest);
      rest = std::string_view();
    } else {
      pieces.push_back(rest.substr(0, at));
      rest = rest.substr(at + kNextFile.size());
    }
  }
  return pieces;
}

bool StrictExceptions() {
  static const bool strict = [] {
    const char* v = std::getenv("TRZ_FUZZ_STRICT");
    return v != nullptr && std::string_view(v) == "1";
  }();
  return strict;
}

void EndInput() {
  platform::files::CloseAll();
  if (auto* backend = platform::headless::Current()) backend->ClearRecords();
}

}  // namespace trz::fuzz
