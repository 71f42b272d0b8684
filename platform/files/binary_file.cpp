/*
 * Reads and writes typed values at 1-based byte positions of one open file. The typed functions
 * all end in ReadBytes or WriteBytes, which check the handle and position, do the transfer and
 * then move pos_. Calls without a position continue from pos_, so a length or type code must be
 * read before the data it describes. The object owns its descriptor, and fd_ is -1 while no file
 * is open. A failed open is reported as false, whereas access to a closed file throws.
 */
#include "platform/files/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/files/errors.h"
#include "platform/files/paths.h"

namespace platform::files {

// Values are copied between memory and file with no byte swapping, so a big-endian build has to
// stop here.
static_assert(std::endian::native == std::endian::little,
              "the binary formats are little-endian and are read by copying bytes");

namespace {
// Variant type codes of the stored variants.
constexpr int16_t kVariantEmpty = 0;
constexpr int16_t kVariantInteger = 2;
constexpr int16_t kVariantLong = 3;
constexpr int16_t kVariantSingle = 4;
constexpr int16_t kVariantDouble = 5;
constexpr int16_t kVariantDate = 7;
constexpr int16_t kVariantBoolean = 11;

// The characters of a text as the bytes a file holds.
std::span<std::byte> BytesOf(std::string& s) {
  // The view is writable so that a read fills the string in place; the string needs its final size
  // beforehand, as a read never grows it.
  return std::as_writable_bytes(std::span<char>(s.data(), s.size()));
}
std::span<const std::byte> BytesOf(std::string_view s) {
  return std::as_bytes(std::span<const char>(s.data(), s.size()));
}
}  // namespace

BinaryFile::~BinaryFile() { Close(); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : fd_(other.fd_), name_(std::move(other.name_)), pos_(other.pos_), read_only_(other.read_only_) {
  // The source gives up the descriptor, otherwise its destructor would close the file this object
  // now uses.
  other.fd_ = -1;
}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  // Without this test a self-assignment would close the very descriptor it is about to keep.
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    name_ = std::move(other.name_);
    pos_ = other.pos_;
    read_only_ = other.read_only_;
    other.fd_ = -1;
  }
  return *this;
}

bool BinaryFile::Open(std::string_view path) { return OpenReal(Resolve(path)); }

bool BinaryFile::OpenReal(const std::filesystem::path& path) {
  // The earlier file is closed before anything can fail, so a false result leaves the object
  // closed and not on the old file.
  Close();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  // There is no O_TRUNC, so existing contents stay. O_CLOEXEC keeps the descriptor from leaking
  // into programs started by exec.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  fd_ = fd;
  name_ = ToProgramPath(path);
  pos_ = 1;
  read_only_ = false;
  return true;
}

bool BinaryFile::OpenReadOnly(std::string_view path) {
  Close();
  const auto real = Resolve(path);
  std::error_code ec;
  // Only regular files pass; a folder or a device gives false just as a missing file does.
  if (!std::filesystem::is_regular_file(real, ec)) return false;
  const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  fd_ = fd;
  name_ = ToProgramPath(real);
  pos_ = 1;
  read_only_ = true;
  return true;
}

void BinaryFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  // The -1 makes a second Close harmless, which the destructor and the open functions rely on.
  fd_ = -1;
  pos_ = 1;
}

void BinaryFile::CheckOpen() const {
  if (fd_ < 0) throw FileError("Bad file name or number: the file is not open");
}

void BinaryFile::CheckPosition(int64_t position) const {
  CheckOpen();
  if (position < 1) throw FileFormatError("Bad record number " + std::to_string(position) + " in " + name_);
}

void BinaryFile::Seek(int64_t position) {
  if (position < 1) throw std::invalid_argument("Bad record number " + std::to_string(position));
  // Neither the length nor an open file is checked: a position past the end is allowed, and a
  // write there extends the file.
  pos_ = position;
}

int64_t BinaryFile::Lof() const {
  // A closed file has length 0, so Eof is true for it: position 1 lies past 0.
  if (fd_ < 0) return 0;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  return static_cast<int64_t>(st.st_size);
}

std::size_t BinaryFile::ReadBytes(int64_t position, std::span<std::byte> dest) {
  CheckPosition(position);
  std::size_t done = 0;
  // pread may deliver fewer bytes than asked for, hence the loop. It ignores the descriptor's own
  // offset, so pos_ is the only position that counts; position 1 is offset 0.
  while (done < dest.size()) {
    const ssize_t n = ::pread(fd_, dest.data() + done, dest.size() - done,
                              static_cast<off_t>(position - 1 + static_cast<int64_t>(done)));
    if (n < 0) {
      // A signal interrupted the call before any byte was moved, so the same piece is asked for
      // again.
      if (errno == EINTR) continue;
      throw FileError("Cannot read " + name_ + ": " + std::strerror(errno));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The position moves by the full size even after a short read: 4 bytes asked for at position 9
  // of a 10-byte file return 2 and leave the position at 13. When an error throws, it stays
  // unchanged.
  pos_ = position + static_cast<int64_t>(dest.size());
  return done;
}

void BinaryFile::WriteBytes(int64_t position, std::span<const std::byte> bytes) {
  CheckPosition(position);
  if (read_only_) throw FileError("Cannot write " + name_ + ": it is open for reading only");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                               static_cast<off_t>(position - 1 + static_cast<int64_t>(done)));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError("Cannot write " + name_ + ": " + std::strerror(errno));
    }
    done += static_cast<std::size_t>(n);
  }
  // Reached only when all bytes are written. After an error the position is the old one, though
  // part of the data may already be in the file.
  pos_ = position + static_cast<int64_t>(bytes.size());
}

template <typename T>
T BinaryFile::GetValue(int64_t position) {
  // The zeros stand in for bytes past the end: if only the low byte 5 of an int16 exists, the
  // value read is 5.
  T v{};
  ReadBytes(position, std::as_writable_bytes(std::span<T, 1>(&v, 1)));
  return v;
}

template <typename T>
void BinaryFile::PutValue(int64_t position, T v) {
  WriteBytes(position, std::as_bytes(std::span<const T, 1>(&v, 1)));
}

uint8_t BinaryFile::GetByte(int64_t position) { return GetValue<uint8_t>(position); }
int16_t BinaryFile::GetInt16(int64_t position) { return GetValue<int16_t>(position); }
int32_t BinaryFile::GetInt32(int64_t position) { return GetValue<int32_t>(position); }
float BinaryFile::GetSingle(int64_t position) { return GetValue<float>(position); }
double BinaryFile::GetDouble(int64_t position) { return GetValue<double>(position); }

void BinaryFile::PutByte(int64_t position, uint8_t v) { PutValue(position, v); }
void BinaryFile::PutInt16(int64_t position, int16_t v) { PutValue(position, v); }
void BinaryFile::PutInt32(int64_t position, int32_t v) { PutValue(position, v); }
void BinaryFile::PutSingle(int64_t position, float v) { PutValue(position, v); }
void BinaryFile::PutDouble(int64_t position, double v) { PutValue(position, v); }

std::string BinaryFile::GetFixedString(int64_t position, int len) {
  std::string s(len > 0 ? static_cast<std::size_t>(len) : 0u, ' ');
  ReadBytes(position, BytesOf(s));
  return s;
}

void BinaryFile::PutFixedString(int64_t position, std::string_view text, int len) {
  // Cut first, then pad: with len 4, "abcdef" becomes "abcd" and "ab" gets two blanks. A negative
  // len counts as 0.
  std::string s(text.substr(0, len > 0 ? static_cast<std::size_t>(len) : 0u));
  s.resize(len > 0 ? static_cast<std::size_t>(len) : 0u, ' ');
  WriteBytes(position, BytesOf(s));
}

std::string BinaryFile::GetShortString() {
  const uint8_t len = GetByte();
  std::string s(len, '\0');
  ReadBytes(BytesOf(s));
  return s;
}

void BinaryFile::PutShortString(std::string_view text) {
  // 255 is the largest length one byte can hold; a longer text would store a wrapped length and
  // put later reads out of step.
  const std::string_view t = text.substr(0, 255);
  PutByte(static_cast<uint8_t>(t.size()));
  WriteBytes(BytesOf(t));
}

std::string BinaryFile::GetCountedString() {
  const int16_t len = GetInt16();
  // Nothing more is read for a length of 0 or below, so the position stays right after the two
  // length bytes.
  if (len <= 0) return {};
  std::string s(static_cast<std::size_t>(len), '\0');
  ReadBytes(BytesOf(s));
  return s;
}

void BinaryFile::PutCountedString(std::string_view text) {
  // A length of 32768 would be stored as a negative int16 and read back as "".
  const std::string_view t = text.substr(0, 32767);
  PutInt16(static_cast<int16_t>(t.size()));
  WriteBytes(BytesOf(t));
}

double BinaryFile::GetVariant() {
  // Kept from before the type code is read, so that the error message names the byte where the
  // variant starts.
  const int64_t at = pos_;
  const int16_t code = GetInt16();
  // The code decides how many bytes follow (0, 2, 4 or 8), and reading exactly those leaves the
  // position at the next variant. A code missing past the end reads as 0, hence as empty.
  switch (code) {
    case kVariantEmpty: return 0.0;
    case kVariantInteger:
    case kVariantBoolean: return GetInt16();
    case kVariantLong: return GetInt32();
    case kVariantSingle: return GetSingle();
    case kVariantDouble:
    case kVariantDate: return GetDouble();
    default: break;
  }
  throw FileFormatError("Unexpected value type " + std::to_string(code) + " at byte " + std::to_string(at) +
                        " of " + name_);
}

void BinaryFile::PutVariant(double v) {
  // This always takes 10 bytes, whatever type was read from the same place; a stored integer
  // variant takes only 4.
  PutInt16(kVariantDouble);
  PutDouble(v);
}

std::string BinaryFile::GetBytes(int64_t position, std::size_t n) {
  std::string s(n, '\0');
  ReadBytes(position, BytesOf(s));
  return s;
}

void BinaryFile::PutBytes(int64_t position, std::string_view bytes) {
  WriteBytes(position, BytesOf(bytes));
}

void BinaryFile::GetStringArray(basic::Array<std::string>& a) {
  // The file holds no count, so the array must already have the shape it was written with.
  for (auto& s : a) s = GetCountedString();
}

void BinaryFile::PutStringArray(const basic::Array<std::string>& a) {
  for (const auto& s : a) PutCountedString(s);
}

void BinaryFile::GetVariantArray(basic::Array<double>& a) {
  for (auto& v : a) v = GetVariant();
}

void BinaryFile::PutVariantArray(const basic::Array<double>& a) {
  for (double v : a) PutVariant(v);
}

void BinaryFile::Flush() {
  // Every Put reaches the file at once (nothing is buffered here), so other handles
  // and programs see it; Flush only asks the system to write it to the disk.
  if (fd_ >= 0) ::fdatasync(fd_);
}

}  // namespace platform::files
