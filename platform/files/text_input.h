#pragma once
// Reading text files item by item, as the original's `Input #` did.
//
// Rules (the same for every reader):
// - Items are separated by commas and by line ends; a line end is CR LF, CR alone or
//   LF alone. Items are taken strictly in sequence regardless of the line layout.
// - Leading blanks and tabs of an item are skipped.
// - An item beginning with a double quote runs to the next double quote (it may contain
//   commas and line ends) and loses its quotes; characters between the closing quote
//   and the next separator are skipped.
// - An unquoted item runs to the next comma or line end; its trailing blanks are
//   trimmed.
// - A comma followed (after blanks) by a line end gives an empty item, which the line
//   end ends: "a,\r\nb" is the three items "a", "" and "b"; "a,,b" has an empty middle
//   item.
// - Empty lines are skipped: at the start of a line, blank lines and line ends are
//   passed over before the next item, so a blank line never gives an item.
// - A Ctrl-Z byte (26) ends the file.
// - Eof() is true when nothing but blanks and line ends remain.
// Numeric reads take the leading number of the item's text (0 when it does not begin
// with one); whole-number targets round halves to even and must fit their type.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::files {

class TextInput {
 public:
  TextInput() = default;
  // Opens a program path string (see Resolve). False when the file does not exist or
  // cannot be read.
  bool Open(std::string_view path);
  // Opens a real path.
  bool OpenReal(const std::filesystem::path& path);
  // Reads from a text held in memory; name is used in error messages.
  void OpenText(std::string text, std::string name = "text");
  void Close();
  bool IsOpen() const { return open_; }

  // True when no further item (or line) remains.
  bool Eof();

  // The next item as text. Throws EndOfFile when none remains.
  std::string ReadItem();
  // Reads an item and drops it (a label in a table file).
  void Skip(int count = 1);

  // Leading number of the next item, rounded half to even; throws FileFormatError
  // when it does not fit a 16-bit integer.
  int16_t ReadInt();
  // Same for a 32-bit integer.
  int32_t ReadLong();
  // Same for a byte 0..255.
  uint8_t ReadByte();
  // Leading number of the next item as single or double.
  float ReadSingle();
  double ReadDouble();

  // The rest of the current line (`Line Input`): everything up to the next line end,
  // which is consumed. Throws EndOfFile at the end of the file.
  std::string ReadLine();

  // The name used in error messages: a file's path in the installation below the
  // installation folder, else its real path (see ToProgramPath).
  const std::string& Name() const { return name_; }
  // 1-based line number of the read position, for messages.
  int LineNumber() const;

 private:
  [[noreturn]] void ThrowEnd() const;
  [[noreturn]] void ThrowRange(const std::string& item, const char* type) const;
  bool AtEnd() const { return pos_ >= end_; }
  bool AtLineEnd() const { return !AtEnd() && (data_[pos_] == '\r' || data_[pos_] == '\n'); }
  void SkipBlanks();
  void SkipLineEnd();
  void EndItem();
  int LineAt(std::size_t pos) const;

  std::string data_;
  std::string name_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool open_ = false;
  bool after_comma_ = false;  // the last item ended at a comma
  std::size_t item_pos_ = 0;  // where the last item began, for messages
};

}  // namespace platform::files
