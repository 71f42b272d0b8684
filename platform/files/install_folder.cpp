/*
 * Holds one process-wide folder, found from the executable on first use and replaced by
 * SetInstallFolder; both getters read that same object.
 */
#include "platform/files/install_folder.h"

#include <system_error>

namespace platform::files {

namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the current folder serves instead.
  if (ec || exe.empty()) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::filesystem::path& Folder() {
  static std::filesystem::path folder = ExecutableFolder();
  return folder;
}

}  // namespace

void SetInstallFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // Made absolute now, so a later change of the current folder does not move it.
  auto abs = std::filesystem::absolute(folder, ec);
  auto p = (ec ? folder : abs).lexically_normal();
  // "a/b/" -> "a/b", so that AppPath() never ends with a separator.
  if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
  Folder() = p;
}

const std::filesystem::path& InstallFolder() { return Folder(); }

std::string AppPath() {
  std::string s = Folder().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace platform::files
