/*
 * Finds, measures, copies, renames and deletes files and folders named by program path strings,
 * which Resolve turns into real paths. A listing splits its pattern into folder and name, walks
 * that one folder, keeps the matching names and sorts them; the pattern delete works from the same
 * listing. File system errors are collected in error codes and come back as false, -1 or a shorter
 * or empty result. ChDir changes the current folder of the whole process.
 */
#include "platform/files/dir.h"

#include <algorithm>
#include <system_error>

#include "platform/basic/strings.h"
#include "platform/files/paths.h"

namespace platform::files {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Only A to Z are changed; all other bytes, such as those of accented letters, must match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Match(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with back-tracking to the last "*".
  std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  // For "aab" against "*ab", the star first takes nothing and "a" matches, then "b" fails on the
  // second "a". The star takes one character, the match restarts at the second "a" and succeeds.
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // The last star swallows one more character and the pattern resumes just after it. Earlier
      // stars never need another try.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // With the name used up, only stars may be left over: "ab" matches "ab*" but not "ab?".
  return p == pattern.size();
}

void SortNames(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // Names that differ only in case are ordered by their bytes, so the order does not depend on
    // how the folder was read.
    if (basic::EqualsNoCase(a, b)) return a < b;
    return basic::LessNoCase(a, b);
  });
}

// Splits a pattern into its folder part (kept with its trailing separator, "" for
// none) and its last component.
void SplitPattern(std::string_view pattern, std::string& folder, std::string& name) {
  // The scan runs back to the last separator: "maps\*.map" gives "maps\" and "*.map", while
  // "maps\" leaves an empty name.
  std::size_t i = pattern.size();
  while (i > 0 && !IsSeparator(pattern[i - 1])) --i;
  folder = std::string(pattern.substr(0, i));
  name = std::string(pattern.substr(i));
  if (i == 0 && name.size() >= 2 && name[1] == ':') {  // "C:*.map"
    folder = name.substr(0, 2) + "\\";
    name = name.substr(2);
  }
}

fs::path FolderOf(const std::string& folder) {
  if (folder.empty()) return Resolve("");
  return Resolve(folder);
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // The plain match comes first; the special forms below apply only to names without a dot.
  // "readme" fails "*.*" here and then matches its shortened form "*".
  if (Match(name, pattern)) return true;
  // "*.*" and "x.*" also match names without an extension.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos)
    return Match(name, pattern.substr(0, pattern.size() - 2));
  // "*." matches names without an extension.
  if (pattern.size() >= 2 && pattern.back() == '.' && pattern[pattern.size() - 2] != '.' &&
      name.find('.') == std::string_view::npos)
    return Match(name, pattern.substr(0, pattern.size() - 1));
  return false;
}

std::vector<std::string> Dir(std::string_view pattern) {
  std::string folder, name;
  SplitPattern(pattern, folder, name);
  std::vector<std::string> names;
  if (name.empty()) return names;
  const fs::path dir = FolderOf(folder);
  std::error_code ec;
  // A missing or unreadable folder sets ec at once, so the loop is skipped and the list is empty.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.empty() || entry[0] == '.') continue;
    // Each entry has its own error code, so one that cannot be examined is skipped without ending
    // the walk.
    std::error_code fec;
    if (!it->is_regular_file(fec)) continue;
    if (MatchesPattern(entry, name)) names.push_back(entry);
  }
  SortNames(names);
  return names;
}

std::string DirFirst(std::string_view pattern) {
  auto names = Dir(pattern);
  return names.empty() ? std::string() : names.front();
}

std::vector<std::string> ListFolders(std::string_view path) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(Resolve(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.empty() || entry[0] == '.') continue;
    std::error_code fec;
    if (it->is_directory(fec)) names.push_back(entry);
  }
  SortNames(names);
  return names;
}

int64_t FileLen(std::string_view path) {
  std::error_code ec;
  const fs::path p = Resolve(path);
  // The -1 covers folders and missing files alike and keeps them apart from an empty file, which
  // gives 0.
  if (!fs::is_regular_file(p, ec)) return -1;
  const auto size = fs::file_size(p, ec);
  return ec ? -1 : static_cast<int64_t>(size);
}

bool Kill(std::string_view path) {
  std::error_code ec;
  const fs::path p = Resolve(path);
  if (!fs::is_regular_file(p, ec)) return false;
  return fs::remove(p, ec) && !ec;
}

int KillPattern(std::string_view pattern) {
  std::string folder, name;
  SplitPattern(pattern, folder, name);
  const fs::path dir = FolderOf(folder);
  int deleted = 0;
  // The list is complete before the first removal, so deleting cannot disturb the folder walk.
  // Only files actually removed are counted.
  for (const auto& entry : Dir(pattern)) {
    std::error_code ec;
    if (fs::remove(dir / entry, ec) && !ec) ++deleted;
  }
  return deleted;
}

bool FileCopy(std::string_view from, std::string_view to) {
  std::error_code ec;
  const fs::path src = Resolve(from);
  const fs::path dst = Resolve(to);
  if (!fs::is_regular_file(src, ec)) return false;
  // Both paths may lead to the same file. The copy is then already done, whereas copy_file would
  // report an error.
  if (fs::exists(dst, ec) && fs::equivalent(src, dst, ec)) return true;
  fs::copy_file(src, dst, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

bool MkDir(std::string_view path) {
  std::error_code ec;
  const fs::path p = Resolve(path);
  fs::create_directories(p, ec);
  // The end state decides, not whether anything was created, so an existing folder also gives
  // true. Missing parents are created too.
  return fs::is_directory(p, ec);
}

bool Name(std::string_view from, std::string_view to) {
  std::error_code ec;
  const fs::path src = Resolve(from);
  const fs::path dst = Resolve(to);
  // A rename on POSIX systems silently replaces an existing file, so a taken target name is
  // refused beforehand.
  if (!fs::exists(src, ec) || fs::exists(dst, ec)) return false;
  fs::rename(src, dst, ec);
  return !ec;
}

std::string CurDir() {
  std::error_code ec;
  return fs::current_path(ec).string();
}

bool ChDir(std::string_view path) {
  std::error_code ec;
  const fs::path p = Resolve(path);
  if (!fs::is_directory(p, ec)) return false;
  fs::current_path(p, ec);
  return !ec;
}

}  // namespace platform::files
