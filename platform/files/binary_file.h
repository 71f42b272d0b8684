#pragma once
// Binary file access with the original's rules (`Open ... For Binary`, `Get`, `Put`):
// - opening creates a missing file and never truncates an existing one;
// - positions are 1-based byte offsets; every Get/Put either names its position or
//   continues from the current one;
// - reads past the end copy only the bytes that exist and leave the rest of the
//   destination as it was; the typed Get functions start from 0 (or blanks for fixed
//   strings), so missing bytes read as 0;
// - writes past the end extend the file, the gap reads as zeros;
// - values are little-endian: u8, i16, i32, f32, f64; short strings (u8 length +
//   bytes), counted strings (i16 length + bytes), variants (i16 type code 5 + f64),
//   whole arrays with the first index fastest.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/basic/array.h"

namespace platform::files {

class BinaryFile {
 public:
  BinaryFile() = default;
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;

  // Opens a program path string for reading and writing, creating a missing file
  // (empty). The position starts at 1. False when it cannot be opened or created
  // (missing folder, no permission).
  bool Open(std::string_view path);
  bool OpenReal(const std::filesystem::path& path);
  // Opens an existing file for reading only (no creation); false when missing.
  // Puts on such a file throw FileError.
  bool OpenReadOnly(std::string_view path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // The file's name in messages: its path in the installation below the installation
  // folder, else its real path (see ToProgramPath).
  const std::string& Name() const { return name_; }

  // Current 1-based position (the next byte to read or write).
  int64_t Position() const { return pos_; }
  // Moves to a 1-based position (>= 1). Throws std::invalid_argument below 1.
  void Seek(int64_t position);
  // Position of the last byte read or written (Loc): Position() - 1.
  int64_t Loc() const { return pos_ - 1; }
  // Length of the file in bytes (asked of the file system, so writes through another
  // handle count).
  int64_t Lof() const;
  // True when the next position lies past the length.
  bool Eof() const { return pos_ > Lof(); }

  // Raw bytes. Read copies the bytes that exist from the position into dest and
  // returns how many; the rest of dest stays as it was. Both advance the position by
  // dest.size() / bytes.size().
  std::size_t ReadBytes(int64_t position, std::span<std::byte> dest);
  std::size_t ReadBytes(std::span<std::byte> dest) { return ReadBytes(pos_, dest); }
  void WriteBytes(int64_t position, std::span<const std::byte> bytes);
  void WriteBytes(std::span<const std::byte> bytes) { WriteBytes(pos_, bytes); }

  // Typed values at a position, or at the current position. Missing bytes read as 0.
  uint8_t GetByte(int64_t position);
  uint8_t GetByte() { return GetByte(pos_); }
  int16_t GetInt16(int64_t position);
  int16_t GetInt16() { return GetInt16(pos_); }
  int32_t GetInt32(int64_t position);
  int32_t GetInt32() { return GetInt32(pos_); }
  float GetSingle(int64_t position);
  float GetSingle() { return GetSingle(pos_); }
  double GetDouble(int64_t position);
  double GetDouble() { return GetDouble(pos_); }

  void PutByte(int64_t position, uint8_t v);
  void PutByte(uint8_t v) { PutByte(pos_, v); }
  void PutInt16(int64_t position, int16_t v);
  void PutInt16(int16_t v) { PutInt16(pos_, v); }
  void PutInt32(int64_t position, int32_t v);
  void PutInt32(int32_t v) { PutInt32(pos_, v); }
  void PutSingle(int64_t position, float v);
  void PutSingle(float v) { PutSingle(pos_, v); }
  void PutDouble(int64_t position, double v);
  void PutDouble(double v) { PutDouble(pos_, v); }

  // A fixed-length string of len bytes. Bytes past the end of the file read as blanks
  // (the callers preset their buffers to blanks). The string is returned as stored
  // (NULs included); trim it with basic::TrimRecordString.
  std::string GetFixedString(int64_t position, int len);
  std::string GetFixedString(int len) { return GetFixedString(pos_, len); }
  // Writes exactly len bytes: the text cut or padded with blanks.
  void PutFixedString(int64_t position, std::string_view text, int len);
  void PutFixedString(std::string_view text, int len) { PutFixedString(pos_, text, len); }

  // Short string: u8 length + bytes (texts longer than 255 are cut).
  std::string GetShortString();
  void PutShortString(std::string_view text);
  // Counted string: i16 length + bytes. A negative stored length reads as "".
  std::string GetCountedString();
  void PutCountedString(std::string_view text);
  // Variant holding a double: i16 type code 5 + f64. Throws FileFormatError when the
  // type code is neither 5 nor 0 (an empty variant reads as 0).
  double GetVariant();
  void PutVariant(double v);

  // n raw bytes as a string (missing bytes read as NUL), and raw bytes from a string;
  // for embedded copies of whole files and other byte blocks.
  std::string GetBytes(int64_t position, std::size_t n);
  std::string GetBytes(std::size_t n) { return GetBytes(pos_, n); }
  void PutBytes(int64_t position, std::string_view bytes);
  void PutBytes(std::string_view bytes) { PutBytes(pos_, bytes); }

  // String arrays: one counted string per element, in storage order.
  void GetStringArray(basic::Array<std::string>& a);
  void PutStringArray(const basic::Array<std::string>& a);
  // Variant arrays holding doubles: one variant per element, in storage order.
  void GetVariantArray(basic::Array<double>& a);
  void PutVariantArray(const basic::Array<double>& a);

  // Whole arrays with the first index fastest, no bounds or count in the file.
  template <typename T>
  void GetArray(basic::Array<T>& a) {
    ReadBytes(pos_, a.Bytes());
  }
  template <typename T>
  void GetArray(int64_t position, basic::Array<T>& a) {
    ReadBytes(position, a.Bytes());
  }
  template <typename T>
  void PutArray(const basic::Array<T>& a) {
    WriteBytes(pos_, a.Bytes());
  }
  template <typename T>
  void PutArray(int64_t position, const basic::Array<T>& a) {
    WriteBytes(position, a.Bytes());
  }

  // Every Put reaches the file at once, visible to other handles; Flush only asks the
  // system to write the data to the disk (slow: not for every record).
  void Flush();

 private:
  void CheckOpen() const;
  void CheckPosition(int64_t position) const;
  template <typename T>
  T GetValue(int64_t position);
  template <typename T>
  void PutValue(int64_t position, T v);

  int fd_ = -1;
  std::string name_;
  int64_t pos_ = 1;
  bool read_only_ = false;
};

}  // namespace platform::files
