#pragma once
// The installation folder: the folder of the running program, where every data path
// of the programs is rooted. Tests point it at a fixture folder of their own.

#include <filesystem>
#include <string>

namespace platform::files {

// Sets the installation folder (made absolute).
void SetInstallFolder(const std::filesystem::path& folder);
// The installation folder; by default the folder of the running executable.
const std::filesystem::path& InstallFolder();
// The installation folder as a string without a trailing separator, as programs
// prefix it to their "\data\..." paths.
std::string AppPath();

}  // namespace platform::files
