#pragma once
// What every fuzz target needs around its reader: a scratch installation folder of
// its own (the sample installation's data, generated once per process), the fuzz
// input written into one of its files, and a clean slate between inputs.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace trz::fuzz {

// The scratch installation of this process: generated from the sample inputs on first
// use, set as the platform's installation folder, removed when the process ends.
const std::filesystem::path& ScratchInstall();

// A path of this process's own in the temporary folder, so that fuzzing processes run
// side by side never write over each other's input.
std::filesystem::path ProcessTempPath(std::string_view name);

// Replaces a file of the scratch installation (a path relative to it, with "/").
void PutFile(const std::string& relative, std::string_view bytes);
// Restores a file of the scratch installation as the sample generator wrote it.
void RestoreFile(const std::string& relative);

// The input as text.
inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Splits an input for a reader of several files at the separator kNextFile, into at
// most parts pieces; missing pieces are empty and marked absent in present.
inline constexpr std::string_view kNextFile = "\n#next-file#\n";
std::vector<std::string_view> SplitInput(const uint8_t* data, size_t size, int parts,
                                         std::vector<bool>* present = nullptr);

// After each input: closes every open file number and forgets the message boxes the
// headless back end recorded, so that memory does not grow over millions of inputs.
void EndInput();

// True when TRZ_FUZZ_STRICT=1: exceptions that escape a reader abort the run.
bool StrictExceptions();

}  // namespace trz::fuzz
