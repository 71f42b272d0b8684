// Writing the files of the sample installation: text files with CR LF line ends (raw
// lines, or records in the quoted `Write #` form) and little-endian binary files.
// Every writer replaces an existing file and creates the missing folders on the way;
// a file that cannot be written throws std::runtime_error naming it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/text_output.h"

namespace sample {

namespace fs = std::filesystem;

class TextFile {
 public:
  explicit TextFile(fs::path file);
  // A raw line followed by CR LF.
  void Line(std::string_view text);
  // One quoted record: strings in double quotes, numbers plain, commas between, CR LF.
  void Record(std::initializer_list<platform::files::WriteItem> items);
  // Writes the file (nothing is written before); throws when it cannot.
  void Save();
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

 private:
  fs::path file_;
  std::string text_;
};

// Bytes of a binary file, put together little-endian.
class ByteWriter {
 public:
  void Byte(int value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
  void Int16(int value);
  void Int32(std::int32_t value);
  // Exactly length bytes: the text cut or padded with blanks.
  void Fixed(std::string_view text, int length);
  void Raw(std::string_view text);
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }
  void Save(const fs::path& file) const;

 private:
  std::vector<std::uint8_t> bytes_;
};

// Creates a folder with its parents; throws when it cannot.
void MakeFolder(const fs::path& folder);

// The whole of an input file, byte for byte; throws "<file> not found." when it cannot
// be opened.
std::string ReadInputText(const fs::path& file);

// A number as the quoted record form writes it (12, -3, 2.5).
std::string NumberText(double value);

}  // namespace sample
