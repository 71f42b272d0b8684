/*
 * Collects text or bytes in memory and writes them in one go when Save is called. Both writers end
 * in WriteBytes, which makes the parent folders and replaces the file. Nothing reaches the disk
 * without Save, since the destructor does not write.
 */
#include "sample/output_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/basic/format.h"

namespace sample {

void MakeFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The error code is left aside because the outcome decides: a folder that is there, new or old,
  // is enough.
  if (!fs::is_directory(folder))
    throw std::runtime_error("cannot create the folder " + folder.string());
}

namespace {
void WriteBytes(const fs::path& file, const char* data, std::size_t size) {
  if (file.has_parent_path()) MakeFolder(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  out.write(data, static_cast<std::streamsize>(size));
  // Closing flushes the buffer, so a full disk may show only now; hence the second test comes
  // after it.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}
}  // namespace

std::string ReadInputText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + " not found.");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string NumberText(double value) {
  return platform::basic::WriteNumber(value);
}

TextFile::TextFile(fs::path file) : file_(std::move(file)) {}

void TextFile::Line(std::string_view text) {
  text_.append(text);
  text_.append("\r\n");
}

void TextFile::Record(std::initializer_list<platform::files::WriteItem> items) {
  Line(platform::files::FormatWriteRecord(items));
}

void TextFile::Save() {
  WriteBytes(file_, text_.data(), text_.size());
}

TextFile::~TextFile() = default;

void ByteWriter::Int16(int value) {
  // Keeps the low 16 bits, low byte first: 569 is 0x0239 and becomes 39 02, and -2 becomes FE FF.
  const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  Byte(v & 0xFF);
  Byte(v >> 8);
}

void ByteWriter::Int32(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) Byte((v >> (8 * i)) & 0xFF);
}

void ByteWriter::Fixed(std::string_view text, int length) {
  for (int i = 0; i < length; ++i)
    Byte(i < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[i]) : ' ');
}

void ByteWriter::Raw(std::string_view text) {
  for (char c : text) Byte(static_cast<unsigned char>(c));
}

void ByteWriter::Save(const fs::path& file) const {
  WriteBytes(file, reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
}

}  // namespace sample
