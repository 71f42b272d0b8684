#pragma once
// Signed 16-bit integers as the editor's binary files store them: two bytes, low byte
// first. The one reader and writer of every file layout of the document.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mapeditor {

// The value at byte offset `at`; the caller has checked that two bytes are there.
inline int16_t Int16At(std::string_view bytes, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) |
                              (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// Appends v as two bytes, low byte first.
inline void PutInt16(std::string& out, int v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

}  // namespace mapeditor
