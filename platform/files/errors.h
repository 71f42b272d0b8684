#pragma once
// Errors of the file layer. Readers throw them; callers catch them and report a clear
// message naming the file.

#include <stdexcept>
#include <string>

namespace platform::files {

// A file's contents do not match what the reader expects (a number out of range, a
// malformed value). what() names the file.
struct FileFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reading past the end of a file. what() names the file.
struct EndOfFile : FileFormatError {
  using FileFormatError::FileFormatError;
};

// A file could not be opened, read or written (permissions, a missing folder).
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace platform::files
