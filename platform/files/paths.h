#pragma once
// Maps the programs' Windows-style path strings onto the real file system.
//
// The programs keep paths as the original built them: "\data\hex_info.txt" (rooted at
// the installation folder), "data\x" (relative to the current folder), AppPath() &
// "\sav\a.sav", "C:\games\trz\map.map". Resolve turns such a string into a real
// path; below the installation folder (and below the current folder for relative
// strings) every component is matched case-insensitively against what exists, so
// "\Data\HEX_INFO.TXT" finds "data/hex_info.txt". Components that do not exist keep
// the given spelling, so new files can be created.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::files {

// The real path of a program path string:
// - absolute Linux paths ("/tmp/x") stay as they are (matched case-insensitively
//   component by component where the exact spelling does not exist);
// - a string that begins with AppPath() is taken below the installation folder;
// - a string beginning with "\" (or "/" followed by nothing that exists from the
//   root) is taken below the installation folder: "\data\x" -> <install>/data/x;
// - a drive-letter string "C:\a\b" names "/a/b": the one drive of this system is the
//   file system root;
// - anything else is relative to the current folder.
// Backslashes and slashes both separate components; "." components are dropped.
std::filesystem::path Resolve(std::string_view path);

// The name of a real path in messages: below the installation folder its path there
// in the programs' form ("\scenario\test.oob", which resolves to the same file),
// never the machine's full path; anywhere else the real path as it is.
std::string ToProgramPath(const std::filesystem::path& path);

// True when the path names an existing plain file (the `Dir(path) <> ""` test). A
// path whose last component holds "*" or "?" is a pattern: true when any plain file
// matches it.
bool Exists(std::string_view path);
// True when the path names an existing folder.
bool FolderExists(std::string_view path);

// Makes a name from a file, saved game or user safe to use as ONE path component:
// path separators ("/", "\"), drive colons, the pattern characters "*" and "?" and
// control characters become "_"; runs of dots shrink to one dot; leading dots and
// blanks and trailing blanks are dropped; the result is at most 200 bytes and never empty ("_"
// for an empty name). Plain names come back unchanged ("Germany", "Case Yellow",
// "bttl0012.log").
std::string SafeName(std::string_view name);

// The last component of a program path string ("\sav\a.sav" -> "a.sav").
std::string FileNamePart(std::string_view path);
// The extension of the last component without the dot ("" when none).
std::string ExtensionPart(std::string_view path);

}  // namespace platform::files
