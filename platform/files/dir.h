#pragma once
// Folder listings and whole-file operations on program path strings.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

// Names of the plain files matching a pattern: the folder part of the pattern is
// resolved like any path, the last component may hold "*" (any run of characters)
// and "?" (one character), matched case-insensitively. Folders, hidden and dot files
// are left out. Names only, sorted case-insensitively (ties by byte order). An exact
// name lists that one file when it exists. "*.*" matches every name, also those
// without a dot; a pattern ending in a dot ("*.") matches names without a dot. A
// missing folder gives an empty list.
std::vector<std::string> Dir(std::string_view pattern);
// The first match of Dir(pattern), or "" (the original's `Dir(path) <> ""` idiom).
std::string DirFirst(std::string_view pattern);

// Sub-folders of a folder (no dot folders), sorted case-insensitively.
std::vector<std::string> ListFolders(std::string_view path);

// True when name matches a pattern with "*" and "?" (case-insensitive).
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Length of a file in bytes; -1 when it does not exist.
int64_t FileLen(std::string_view path);
// Deletes a file; false when it does not exist or cannot be deleted.
bool Kill(std::string_view path);
// Deletes every plain file matching a pattern. Each file is tried once, so a file
// that cannot be deleted never makes this loop forever. Returns how many were deleted.
int KillPattern(std::string_view pattern);
// Copies a file, replacing the target. False when the source is missing or the
// target cannot be written.
bool FileCopy(std::string_view from, std::string_view to);
// Creates a folder (and missing parents). True when it exists afterwards.
bool MkDir(std::string_view path);
// Renames or moves a file. False when the source is missing or the target exists.
bool Name(std::string_view from, std::string_view to);

// The current folder (absolute) and changing it (ChDir). ChDir resolves like any path
// and returns false when the folder does not exist.
std::string CurDir();
bool ChDir(std::string_view path);

}  // namespace platform::files
