/*
 * Loads and saves picture files and copies raw pixel bytes in and out of surfaces. LoadPicture
 * reads the whole file, asks the remembered pictures for a match and only then decodes, choosing
 * the decoder by the first two bytes. The save functions check the surface against the limits of
 * the format before they encode and write it. The one state kept here is an atomic count of
 * decoding attempts.
 */
#include "platform/gdi/picture_io.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/gdi/picture_codecs.h"
#include "platform/gdi/remembered_pictures.h"

namespace platform::gdi {
namespace {

constexpr uintmax_t kMaxFileSize = 256u << 20;

std::atomic<uint64_t> decodedCount{0};

bool ReadWholeFile(const std::filesystem::path& file, std::vector<uint8_t>& bytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size == 0 || size > kMaxFileSize) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  // A read that comes up short, for instance because the file shrank after its size was taken,
  // counts as failure.
  return static_cast<uintmax_t>(in.gcount()) == size;
}

bool WriteWholeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered bytes, so the stream is tested only afterwards; a late write error
  // would otherwise go unreported.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

bool LoadPicture(const std::filesystem::path& file, Surface& out) {
  // Emptied first, so an unreadable file does not leave the previous picture in place.
  out = Surface();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(file, bytes)) return false;
  if (FindRememberedPicture(file, bytes, out)) return true;
  // Counted before decoding, so failed attempts are included and remembered pictures are not.
  // Relaxed order is enough because the counter guards no other data.
  decodedCount.fetch_add(1, std::memory_order_relaxed);
  const bool bmp = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
  const bool ok = bmp ? DecodeBmp(bytes, out) : DecodeWithStb(bytes, out);
  // The bytes are moved, so this must stay after decoding, their last use here.
  if (ok) RememberPicture(file, std::move(bytes), out);
  return ok;
}

uint64_t PicturesDecoded() { return decodedCount.load(std::memory_order_relaxed); }

bool SaveBmp(const Surface& s, const std::filesystem::path& file, int bitsPerPixel) {
  if (s.Empty() || (bitsPerPixel != 24 && bitsPerPixel != 32)) return false;
  return WriteWholeFile(file, EncodeBmp(s, bitsPerPixel));
}

bool SaveGif(const Surface& s, const std::filesystem::path& file) {
  if (s.Empty() || s.Width() > 65535 || s.Height() > 65535) return false;
  return WriteWholeFile(file, EncodeGif(s));
}

BitmapInfo GetObject(const Surface& s) {
  BitmapInfo info;
  info.width = s.Width();
  info.height = s.Height();
  // Each pixel is a 4-byte word and no padding is counted: a width of 5 gives 20.
  info.widthBytes = 4 * s.Width();
  return info;
}

namespace {
int32_t ByteCount(const Surface& s, int32_t count) {
  // Computed in 64 bits to avoid overflow. A 3 x 2 surface has 24 bytes, so a count of 100 becomes
  // 24 and a negative one becomes 0.
  const long long total = 4LL * s.Width() * s.Height();
  return static_cast<int32_t>(std::clamp<long long>(count, 0, total));
}
}  // namespace

// A pixel word holds, from its lowest byte up: blue, green, red and the fourth byte.
int32_t GetBitmapBits(const Surface& s, int32_t count, uint8_t* bytes) {
  const int32_t n = ByteCount(s, count);
  const uint32_t* px = s.Pixels();
  // Shifting makes the byte order independent of the machine: byte 6 is bits 16 to 23 of word 1,
  // its red.
  for (int32_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(px[i / 4] >> (8 * (i % 4)));
  return n;
}

int32_t SetBitmapBits(Surface& s, int32_t count, const uint8_t* bytes) {
  const int32_t n = ByteCount(s, count);
  uint32_t* px = s.Pixels();
  for (int32_t i = 0; i < n; ++i) {
    const int shift = 8 * (i % 4);
    // Replaces one byte and keeps the other three, so a count of 6 changes word 0 wholly but only
    // blue and green of word 1.
    px[i / 4] = (px[i / 4] & ~(0xFFu << shift)) | (static_cast<uint32_t>(bytes[i]) << shift);
  }
  return n;
}

}  // namespace platform::gdi
