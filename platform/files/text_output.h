#pragma once
// Writing text files in the original's forms: quoted records (`Write #`) and raw lines
// (`Print #`) with the line end each format asks for.

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform::files {

enum class Mode { Output, Append };
enum class LineEnd { CRLF, CR, LF, None };

// One item of a `Write #` record: text is written in double quotes, numbers by
// basic::WriteNumber.
struct WriteItem {
  std::variant<std::string, double> value;
  WriteItem(std::string_view s) : value(std::string(s)) {}
  WriteItem(const std::string& s) : value(s) {}
  WriteItem(const char* s) : value(std::string(s)) {}
  WriteItem(double d) : value(d) {}
  WriteItem(float d) : value(static_cast<double>(d)) {}
  WriteItem(int d) : value(static_cast<double>(d)) {}
  WriteItem(long d) : value(static_cast<double>(d)) {}
  WriteItem(long long d) : value(static_cast<double>(d)) {}
  WriteItem(short d) : value(static_cast<double>(d)) {}
  WriteItem(unsigned char d) : value(static_cast<double>(d)) {}
  WriteItem(unsigned d) : value(static_cast<double>(d)) {}
};

class TextOutput {
 public:
  TextOutput() = default;
  ~TextOutput();
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  TextOutput(TextOutput&& other) noexcept;
  TextOutput& operator=(TextOutput&& other) noexcept;

  // Opens a program path string. Output replaces the file (a missing one is created);
  // Append adds to its end. False when it cannot be opened (a missing folder, no
  // permission).
  bool Open(std::string_view path, Mode mode = Mode::Output);
  bool OpenReal(const std::filesystem::path& path, Mode mode = Mode::Output);
  // Flushes and closes; false when writing failed.
  bool Close();
  bool IsOpen() const { return file_ != nullptr; }

  // One `Write #` record: items separated by commas, strings in quotes, CR LF at the end.
  void WriteItems(std::initializer_list<WriteItem> items);
  // A raw line: the characters as given, then the line end.
  void PrintLine(std::string_view text, LineEnd end = LineEnd::CRLF);
  // Raw characters without a line end.
  void Print(std::string_view text) { PrintLine(text, LineEnd::None); }

  // False after a write failed.
  bool Good() const { return good_; }

 private:
  void Write(std::string_view bytes);
  std::FILE* file_ = nullptr;
  std::string name_;
  bool good_ = true;
};

// The text of one `Write #` record without the line end ("\"abc\",3").
std::string FormatWriteRecord(std::initializer_list<WriteItem> items);

// Appends one quoted record ("text" CR LF) to a file, opening and closing it
// (created when missing). False when it cannot be written.
bool AppendQuotedLine(std::string_view path, std::string_view text);
// Appends one raw line to a file, opening and closing it.
bool AppendLine(std::string_view path, std::string_view text, LineEnd end = LineEnd::CRLF);
// Replaces a file with the given bytes. False when it cannot be written.
bool WriteWholeFile(std::string_view path, std::string_view bytes);
// Reads a whole file; false when it is missing or cannot be read.
bool ReadWholeFile(std::string_view path, std::string& bytes);

}  // namespace platform::files
