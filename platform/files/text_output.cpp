/*
 * Writes records and raw lines through a C file handle, with small helpers that open, write and
 * close in one call. Public writes end in Write(), which notes a failure in good_ and does not
 * throw, so a caller can write everything and look at the result of Close() once. TextOutput owns
 * its handle: moving passes it on, and the destructor closes what is still open.
 */
#include "platform/files/text_output.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/basic/format.h"
#include "platform/files/paths.h"

namespace platform::files {

namespace {

const char* EndText(LineEnd end) {
  switch (end) {
    case LineEnd::CRLF: return "\r\n";
    case LineEnd::CR: return "\r";
    case LineEnd::LF: return "\n";
    case LineEnd::None: break;
  }
  return "";
}

}  // namespace

// The result of closing is lost here, so a caller who must know whether the data arrived calls
// Close() first.
TextOutput::~TextOutput() { Close(); }

TextOutput::TextOutput(TextOutput&& other) noexcept
    : file_(other.file_), name_(std::move(other.name_)), good_(other.good_) {
  // Without this both objects would close the same handle.
  other.file_ = nullptr;
}

TextOutput& TextOutput::operator=(TextOutput&& other) noexcept {
  if (this != &other) {
    // Closes the file held so far, whose handle would otherwise leak when it is replaced.
    Close();
    file_ = other.file_;
    name_ = std::move(other.name_);
    good_ = other.good_;
    other.file_ = nullptr;
  }
  return *this;
}

bool TextOutput::Open(std::string_view path, Mode mode) { return OpenReal(Resolve(path), mode); }

bool TextOutput::OpenReal(const std::filesystem::path& path, Mode mode) {
  Close();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  // Binary mode, so the line ends reach the file exactly as given on every platform.
  file_ = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
  name_ = ToProgramPath(path);
  // Starts afresh, so a failure on an earlier file does not count against this one.
  good_ = file_ != nullptr;
  return good_;
}

bool TextOutput::Close() {
  // Closing again is harmless and repeats the recorded result.
  if (!file_) return good_;
  // Buffered bytes may reach the disk only now, so a full disk can first show up here.
  if (std::fclose(file_) != 0) good_ = false;
  file_ = nullptr;
  return good_;
}

void TextOutput::Write(std::string_view bytes) {
  if (!file_) {
    // Writing with no file open counts as a failure, which Good() and Close() then report.
    good_ = false;
    return;
  }
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) good_ = false;
}

std::string FormatWriteRecord(std::initializer_list<WriteItem> items) {
  std::string line;
  bool first = true;
  for (const auto& item : items) {
    // The comma goes before each item but the first: one left at the end of the line would read
    // back as an extra empty item.
    if (!first) line += ',';
    first = false;
    if (const auto* s = std::get_if<std::string>(&item.value)) {
      // The text goes out as it is: a double quote inside it ends the item early for a
      // reader, which the writers that care check before writing.
      line += '"';
      line += *s;
      line += '"';
    } else {
      line += basic::WriteNumber(std::get<double>(item.value));
    }
  }
  return line;
}

void TextOutput::WriteItems(std::initializer_list<WriteItem> items) {
  Write(FormatWriteRecord(items));
  Write("\r\n");
}

void TextOutput::PrintLine(std::string_view text, LineEnd end) {
  Write(text);
  Write(EndText(end));
}

bool AppendQuotedLine(std::string_view path, std::string_view text) {
  TextOutput out;
  if (!out.Open(path, Mode::Append)) return false;
  out.WriteItems({WriteItem(text)});
  // Covers a failed write as well as a failed flush; the destructor then finds nothing left to
  // close.
  return out.Close();
}

bool AppendLine(std::string_view path, std::string_view text, LineEnd end) {
  TextOutput out;
  if (!out.Open(path, Mode::Append)) return false;
  out.PrintLine(text, end);
  return out.Close();
}

bool WriteWholeFile(std::string_view path, std::string_view bytes) {
  TextOutput out;
  // Opening already empties an existing file, so its old contents are gone even if the write then
  // fails.
  if (!out.Open(path, Mode::Output)) return false;
  out.Print(bytes);
  return out.Close();
}

bool ReadWholeFile(std::string_view path, std::string& bytes) {
  const auto real = Resolve(path);
  std::error_code ec;
  // Returns before bytes is touched, so the caller's string keeps its contents when the file is
  // missing.
  if (!std::filesystem::is_regular_file(real, ec)) return false;
  std::ifstream in(real, std::ios::binary);
  if (!in) return false;
  // Takes every byte, including a Ctrl-Z and what follows it, where TextInput would stop.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace platform::files
