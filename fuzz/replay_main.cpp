// The main of a fuzz target in the ordinary build: feeds every input named on the
// command line to LLVMFuzzerTestOneInput once, without fuzzing. An argument is a
// file, a folder (every file below it) or a folder and a file-name pattern
// ("install/scenario/*.map"). A missing folder gives no inputs (a target may have no
// committed corpus yet); the empty input always runs.

#include <fnmatch.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

void Collect(const std::string& arg, std::vector<fs::path>& inputs) {
  const fs::path path(arg);
  const std::string name = path.filename().string();
  std::error_code ec;
  if (name.find_first_of("*?[") != std::string::npos) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec))
      if (entry.is_regular_file() && fnmatch(name.c_str(), entry.path().filename().c_str(), FNM_CASEFOLD) == 0)
        found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
  } else if (fs::is_directory(path, ec)) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(path, ec))
      if (entry.is_regular_file()) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
  } else if (fs::exists(path, ec)) {
    inputs.push_back(path);
  } else {
    std::fprintf(stderr, "replay: %s does not exist\n", arg.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  std::vector<fs::path> inputs;
  for (int k = 1; k < argc; ++k) Collect(argv[k], inputs);
  LLVMFuzzerTestOneInput(nullptr, 0);
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "replay: %s (%zu bytes)\n", input.c_str(), bytes.size());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  std::fprintf(stderr, "replay: %zu inputs done\n", inputs.size() + 1);
  return 0;
}
