/*
 * Turns program path strings into real paths and back. Resolve picks a starting folder from the
 * string's prefix and hands the remaining components to Walk, which matches them one at a time
 * against the disk through MatchEntry. Exists and FolderExists build on Resolve, while
 * ToProgramPath compares path components without looking at the disk. Results depend on the
 * installation folder and, for relative strings, on the current folder at the time of the call.
 */
#include "platform/files/paths.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/install_folder.h"

namespace platform::files {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Leading, doubled and trailing separators leave no empty parts: "\data\\x\" gives "data" and "x".
std::vector<std::string> Components(std::string_view s) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : s) {
    if (IsSeparator(c)) {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// The entry of folder whose name equals name, exactly or else without regard to case;
// "" when none. Among several case-insensitive matches the first in byte order wins,
// so the choice does not depend on the listing order.
std::string MatchEntry(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  if (fs::exists(folder / name, ec)) return name;
  std::string best;
  // With the error code overloads an unreadable folder ends the loop instead of throwing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (basic::EqualsNoCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  return best;
}

// Appends components to base, each matched case-insensitively while the folders
// exist; ".." steps up, "." is dropped.
fs::path Walk(fs::path base, const std::vector<std::string>& parts) {
  bool matching = true;
  for (const auto& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      // At the root there is nothing left to remove, so ".." stays there.
      if (base.has_relative_path()) base = base.parent_path();
      continue;
    }
    if (matching) {
      std::error_code ec;
      if (fs::is_directory(base, ec)) {
        const std::string found = MatchEntry(base, part);
        if (!found.empty()) {
          base /= found;
          continue;
        }
      }
      // From the first missing component on, the rest is appended as spelled without searching the
      // disk.
      matching = false;
    }
    base /= part;
  }
  return base;
}

bool HasDrive(std::string_view s) {
  return s.size() >= 2 && s[1] == ':' &&
         ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

}  // namespace

fs::path Resolve(std::string_view path) {
  const std::string app = AppPath();
  // The prefix must stop at a separator or at the end of the string: with AppPath() "/opt/game",
  // the path "/opt/game2/x" is not below it. This test has to precede the plain "/" case, which
  // would start at the root.
  if (!app.empty() && app != "/" && path.size() >= app.size() && path.substr(0, app.size()) == app &&
      (path.size() == app.size() || IsSeparator(path[app.size()]))) {
    return Walk(InstallFolder(), Components(path.substr(app.size())));
  }
  if (!path.empty() && path[0] == '\\') return Walk(InstallFolder(), Components(path));
  if (!path.empty() && path[0] == '/') return Walk(fs::path("/"), Components(path));
  if (HasDrive(path)) return Walk(fs::path("/"), Components(path.substr(2)));
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  if (ec) cwd = InstallFolder();
  if (path.empty()) return cwd;
  return Walk(cwd, Components(path));
}

std::string ToProgramPath(const fs::path& path) {
  // Below the installation folder the path is named as the programs name it there,
  // "\scenario\test.oob"; anywhere else by its real path.
  const fs::path real = path.lexically_normal();
  const fs::path install = InstallFolder().lexically_normal();
  if (!real.is_absolute() || install.empty()) return path.string();
  auto at = real.begin();
  for (auto it = install.begin(); it != install.end(); ++it) {
    if (it->empty()) continue;  // the trailing separator of a folder path
    if (at == real.end() || *at != *it) return path.string();
    ++at;
  }
  std::string below;
  for (; at != real.end(); ++at)
    if (!at->empty()) below += "\\" + at->string();
  // Nothing is left for the installation folder itself, which therefore keeps its real path.
  return below.empty() ? path.string() : below;
}

bool Exists(std::string_view path) {
  if (HasWildcard(FileNamePart(path))) return !Dir(path).empty();
  std::error_code ec;
  return fs::is_regular_file(Resolve(path), ec);
}

bool FolderExists(std::string_view path) {
  std::error_code ec;
  return fs::is_directory(Resolve(path), ec);
}

std::string SafeName(std::string_view name) {
  std::string s;
  s.reserve(name.size());
  for (char ch : name) {
    // Where char is signed, bytes above 127 would be negative and count as control characters; the
    // cast keeps UTF-8 letters intact.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 32 || c == 127 || ch == '/' || ch == '\\' || ch == ':' || ch == '*' || ch == '?') {
      s += '_';
    } else if (ch == '.' && !s.empty() && s.back() == '.') {
      continue;  // ".." and longer runs become one dot
    } else {
      s += ch;
    }
  }
  // "../../etc/passwd" has become "._._etc_passwd" by now; dropping the leading dot gives
  // "_._etc_passwd". A name of dots and blanks alone has nothing left and becomes "_".
  const std::size_t first = s.find_first_not_of(". ");
  if (first == std::string::npos) return "_";
  // The cut comes before the trimming, so a blank that lands at the end of the 200 bytes goes too.
  // The first character is never a blank, so the result cannot become empty.
  std::string out = s.substr(first, 200);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string FileNamePart(std::string_view path) {
  std::size_t i = path.size();
  while (i > 0 && !IsSeparator(path[i - 1])) --i;
  std::string_view name = path.substr(i);
  // A drive can still be here only when no separator was found, as in "C:a.sav".
  if (i == 0 && HasDrive(name)) name.remove_prefix(2);
  return std::string(name);
}

std::string ExtensionPart(std::string_view path) {
  // Taking the last component first keeps a dot in a folder name from counting as the extension.
  const std::string name = FileNamePart(path);
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  return name.substr(dot + 1);
}

}  // namespace platform::files
