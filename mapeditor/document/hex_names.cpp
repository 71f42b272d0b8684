/*
 * Keeps the names of hexes in two open files, going from a hex to its index slot and from the
 * reference there to a fixed-length record. Reading and writing do nothing unless both files are
 * open and the hex is on the map. Slot positions depend on the map's width, so the map size must
 * be set before the files are opened or used.
 */
#include "mapeditor/document/hex_names.h"

#include "mapeditor/document/editor_state.h"
#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"

namespace mapeditor {

namespace files = platform::files;
namespace b = platform::basic;

namespace {

// File positions count from 1. With MapMaxCol = 9, hex (3, 2) has its slot at 4 * (3 + 10 * 2) + 1
// = 93.
int64_t SlotPosition(int col, int row) {
  return 4 * (static_cast<int64_t>(col) + (MapMaxCol + 1) * static_cast<int64_t>(row)) + 1;
}

bool PairOpen() {
  return files::IsOpen(kHexNameIndexFile) && files::IsOpen(kHexNameStringFile);
}

}  // namespace

std::string WithExtension(std::string_view path, std::string_view extension) {
  return b::Left(path, b::Len(path) - 3) + std::string(extension);
}

std::string ReadHexName(int col, int row) {
  if (!PairOpen() || !OnMap(col, row)) return "";
  const int32_t ref = files::Binary(kHexNameIndexFile).GetInt32(SlotPosition(col, row));
  if (ref < 1) return "";
  return files::Binary(kHexNameStringFile).GetFixedString(ref, kHexNameLength);
}

void WriteHexName(int col, int row, std::string_view name) {
  if (!PairOpen() || !OnMap(col, row)) return;
  files::BinaryFile& index = files::Binary(kHexNameIndexFile);
  files::BinaryFile& strings = files::Binary(kHexNameStringFile);
  const int64_t pos = SlotPosition(col, row);
  // Only the reference is cleared; the old record stays in the string file, and a later name for
  // this hex gets a new one.
  if (name.empty()) {
    index.PutInt32(pos, 0);
    return;
  }
  // A hex that already has a record overwrites it in place. A new record starts one byte past the
  // end, so the first in an empty file is at 1 and 0 stays free to mean no name.
  int32_t ref = index.GetInt32(pos);
  // A damaged (negative) slot is treated as no name: the hex gets a new record.
  if (ref < 1) ref = static_cast<int32_t>(strings.Lof() + 1);
  index.PutInt32(pos, ref);
  strings.PutFixedString(ref, name, kHexNameLength);
}

void CloseHexNameFiles() {
  files::Close(kHexNameIndexFile);
  files::Close(kHexNameStringFile);
}

void ReopenHexNameFiles() {
  CloseHexNameFiles();
  files::OpenBinary(kHexNameIndexFile, HexNameIndexPath);
  files::OpenBinary(kHexNameStringFile, HexNameStringPath);
}

namespace {

// The program folder's file named after the map, with another extension.
std::string ProgramFolderPair(std::string_view extension) {
  std::string below(1, '\\');
  below += WithExtension(MapFileName, extension);
  return ProgramPath(below);
}

}  // namespace

void OpenHexNameFiles() {
  CloseHexNameFiles();
  // Only a path made up here has its old file deleted; a path already set is opened as it is.
  if (HexNameIndexPath.empty()) {
    HexNameIndexPath = ProgramFolderPair("ndx");
    if (files::Exists(HexNameIndexPath)) files::Kill(HexNameIndexPath);
  }
  if (files::OpenBinary(kHexNameIndexFile, HexNameIndexPath)) {
    // All slots at once: one write of zeros.
    const std::string zeros(static_cast<std::size_t>(4) * (MapMaxCol + 1) * (MapMaxRow + 1), '\0');
    files::Binary(kHexNameIndexFile).PutBytes(1, zeros);
  }
  if (HexNameStringPath.empty()) {
    HexNameStringPath = ProgramFolderPair("str");
    if (files::Exists(HexNameStringPath)) files::Kill(HexNameStringPath);
  }
  files::OpenBinary(kHexNameStringFile, HexNameStringPath);
}

// Shortens the caller's string itself as well as returning it.
std::string TrimName(std::string& text) {
  // Fixed-width names end in NULs, blanks or both, in either order.
  while (!text.empty() && (text.back() == '\0' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace mapeditor
