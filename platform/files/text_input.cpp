/*
 * Holds a whole text in memory and hands it out item by item or line by line from one read
 * position. Open and OpenReal load a file and pass it to OpenText, which sets the state the reads
 * share: the position, the logical end and a flag saying that the last item ended at a comma. The
 * numeric reads go through ReadItem, then convert and check the range. Reads at the end and values
 * that do not fit leave by exception.
 */
#include "platform/files/text_input.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>

#include "platform/basic/numbers.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"

namespace platform::files {

namespace {
constexpr char kCtrlZ = 26;
// Line ends are not blanks here, because they separate items.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool TextInput::Open(std::string_view path) { return OpenReal(Resolve(path)); }

bool TextInput::OpenReal(const std::filesystem::path& path) {
  // Closing first means a failed open leaves the reader closed, not still on the former text.
  Close();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  // Binary mode keeps CR, LF and Ctrl-Z bytes as they are for the parsing below.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  OpenText(std::move(text), ToProgramPath(path));
  return true;
}

void TextInput::OpenText(std::string text, std::string name) {
  data_ = std::move(text);
  name_ = std::move(name);
  pos_ = 0;
  // The first Ctrl-Z counts even inside quotes. For "a,b", Ctrl-Z, "c,d" the end is 3; the later
  // bytes stay in data_ but are not read.
  end_ = data_.find(kCtrlZ);
  if (end_ == std::string::npos) end_ = data_.size();
  open_ = true;
  after_comma_ = false;
}

void TextInput::Close() {
  data_.clear();
  data_.shrink_to_fit();
  pos_ = end_ = 0;
  open_ = false;
  after_comma_ = false;
}

void TextInput::SkipBlanks() {
  while (!AtEnd() && IsBlank(data_[pos_])) ++pos_;
}

void TextInput::SkipLineEnd() {
  if (AtEnd()) return;
  if (data_[pos_] == '\r') {
    ++pos_;
    // CR LF is one line end; taken as two, it would give ReadLine() an extra empty line.
    if (!AtEnd() && data_[pos_] == '\n') ++pos_;
  } else if (data_[pos_] == '\n') {
    ++pos_;
  }
}

bool TextInput::Eof() {
  if (!open_) return true;
  // A comma promises one more item, even if it is empty and nothing follows.
  if (after_comma_) return false;
  // Looks ahead with a copy of the position, so a ReadLine() after Eof() still gets leading blanks
  // and blank lines.
  std::size_t p = pos_;
  while (p < end_ && (IsBlank(data_[p]) || data_[p] == '\r' || data_[p] == '\n')) ++p;
  return p >= end_;
}

// Passes over whatever follows an item up to its separator, then the separator itself.
void TextInput::EndItem() {
  while (!AtEnd() && data_[pos_] != ',' && !AtLineEnd()) ++pos_;
  if (AtEnd()) {
    after_comma_ = false;
  } else if (data_[pos_] == ',') {
    ++pos_;
    after_comma_ = true;
  } else {
    SkipLineEnd();
    after_comma_ = false;
  }
}

std::string TextInput::ReadItem() {
  if (!open_) ThrowEnd();
  SkipBlanks();
  // After a comma the line end must stay, as it closes an empty item: "a,\r\nb" would otherwise
  // lose its middle item.
  if (!after_comma_) {
    while (AtLineEnd()) {
      SkipLineEnd();
      SkipBlanks();
    }
  }
  if (AtEnd()) {
    if (after_comma_) {
      // Clearing the flag makes "a," give its empty item once; the next read throws.
      after_comma_ = false;
      return {};
    }
    ThrowEnd();
  }
  if (AtLineEnd()) {  // a comma right before the line end: an empty item
    SkipLineEnd();
    after_comma_ = false;
    return {};
  }
  // Kept for ThrowRange(), since pos_ will have moved past the separator, perhaps to the next
  // line.
  item_pos_ = pos_;
  std::string item;
  if (data_[pos_] == '"') {
    const std::size_t start = pos_ + 1;
    std::size_t close = data_.find('"', start);
    // The search runs over all of data_, so a quote found beyond a Ctrl-Z is cut back to the
    // logical end.
    if (close == std::string::npos || close > end_) close = end_;
    item = data_.substr(start, close - start);
    pos_ = close < end_ ? close + 1 : end_;
  } else {
    const std::size_t start = pos_;
    while (!AtEnd() && data_[pos_] != ',' && !AtLineEnd()) ++pos_;
    std::size_t stop = pos_;
    while (stop > start && IsBlank(data_[stop - 1])) --stop;
    item = data_.substr(start, stop - start);
  }
  EndItem();
  return item;
}

void TextInput::Skip(int count) {
  for (int i = 0; i < count; ++i) ReadItem();
}

int16_t TextInput::ReadInt() {
  const std::string item = ReadItem();
  // Rounding comes before the check: 32767.4 becomes 32767 and fits, while 32767.5 becomes 32768
  // and throws. The item is consumed either way.
  const double v = basic::RoundHalfEven(basic::Val(item));
  if (v < -32768.0 || v > 32767.0) ThrowRange(item, "a 16-bit integer");
  return static_cast<int16_t>(v);
}

int32_t TextInput::ReadLong() {
  const std::string item = ReadItem();
  const double v = basic::RoundHalfEven(basic::Val(item));
  if (v < -2147483648.0 || v > 2147483647.0) ThrowRange(item, "a 32-bit integer");
  return static_cast<int32_t>(v);
}

uint8_t TextInput::ReadByte() {
  const std::string item = ReadItem();
  const double v = basic::RoundHalfEven(basic::Val(item));
  if (v < 0.0 || v > 255.0) ThrowRange(item, "a byte (0 to 255)");
  return static_cast<uint8_t>(v);
}

float TextInput::ReadSingle() {
  const std::string item = ReadItem();
  const double v = basic::Val(item);
  // Checked while still a double, because converting a value outside the float range is undefined.
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
    ThrowRange(item, "a single-precision number");
  return static_cast<float>(v);
}

double TextInput::ReadDouble() { return basic::Val(ReadItem()); }

std::string TextInput::ReadLine() {
  // Tests the bare position, so trailing blank lines can still be read here when Eof() is already
  // true.
  if (!open_ || AtEnd()) ThrowEnd();
  after_comma_ = false;
  const std::size_t start = pos_;
  while (!AtEnd() && !AtLineEnd()) ++pos_;
  std::string line = data_.substr(start, pos_ - start);
  SkipLineEnd();
  return line;
}

int TextInput::LineNumber() const { return LineAt(pos_); }

int TextInput::LineAt(std::size_t pos) const {
  int line = 1;
  for (std::size_t i = 0; i < pos && i < data_.size(); ++i) {
    if (data_[i] == '\n') ++line;
    else if (data_[i] == '\r' && (i + 1 >= data_.size() || data_[i + 1] != '\n')) ++line;
  }
  return line;
}

void TextInput::ThrowEnd() const {
  throw EndOfFile("Input past end of file: " + (name_.empty() ? std::string("(no file open)") : name_));
}

void TextInput::ThrowRange(const std::string& item, const char* type) const {
  std::ostringstream msg;
  msg << "Bad value \"" << item << "\" in " << name_ << " (line " << LineAt(item_pos_) << "): it does not fit "
      << type;
  throw FileFormatError(msg.str());
}

}  // namespace platform::files
