/*
 * Holds one process-wide list of decoded pictures behind a mutex, keyed by path and checked
 * against the file's full bytes. A lookup copies the picture out while the lock is held and renews
 * its use stamp. Storing first drops the path's old entry, then evicts the entries with the
 * smallest stamps until the new one fits.
 */
#include "platform/gdi/remembered_pictures.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>

namespace platform::gdi {
namespace {

// A picture of at most 1024 x 1024 pixels is remembered (a window's background is
// 720 x 520), and all of them with their files' bytes take at most 16 MiB.
constexpr std::size_t kLargestPicture = std::size_t{4} << 20;
constexpr std::size_t kBudget = std::size_t{16} << 20;

struct Remembered {
  std::filesystem::path file;
  std::vector<uint8_t> bytes;
  Surface picture;
  uint64_t lastUse = 0;

  // Four bytes per pixel plus the file: a 720 x 520 picture counts 1,497,600 bytes before its
  // file's bytes.
  std::size_t Size() const {
    return bytes.size() + static_cast<std::size_t>(picture.Width()) *
                              static_cast<std::size_t>(picture.Height()) * 4;
  }
};

struct Memory {
  std::mutex lock;
  std::vector<Remembered> pictures;
  uint64_t uses = 0;
};

Memory& TheMemory() {
  // Never destroyed: a picture may be loaded while the program ends.
  static auto* memory = new Memory;
  return *memory;
}

}  // namespace

bool FindRememberedPicture(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                           Surface& out) {
  Memory& m = TheMemory();
  const std::lock_guard hold(m.lock);
  for (Remembered& r : m.pictures) {
    if (r.file != file) continue;
    // RememberPicture keeps at most one entry per path, so a mismatch ends the search; the stale
    // entry stays until it is replaced.
    if (!std::equal(r.bytes.begin(), r.bytes.end(), bytes.begin(), bytes.end())) return false;
    r.lastUse = ++m.uses;
    out = r.picture;
    return true;
  }
  return false;
}

void RememberPicture(const std::filesystem::path& file, std::vector<uint8_t> bytes,
                     const Surface& picture) {
  Memory& m = TheMemory();
  const std::lock_guard hold(m.lock);
  // Comes before the size check, so a picture too large to keep still removes the outdated one.
  std::erase_if(m.pictures, [&](const Remembered& r) { return r.file == file; });
  const std::size_t pixels =
      static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  if (pixels * 4 > kLargestPicture) return;
  Remembered fresh{file, std::move(bytes), picture, ++m.uses};
  std::size_t total = fresh.Size();
  for (const Remembered& r : m.pictures) total += r.Size();
  while (total > kBudget && !m.pictures.empty()) {
    const auto oldest = std::min_element(
        m.pictures.begin(), m.pictures.end(),
        [](const Remembered& a, const Remembered& b) { return a.lastUse < b.lastUse; });
    total -= oldest->Size();
    m.pictures.erase(oldest);
  }
  m.pictures.push_back(std::move(fresh));
}

}  // namespace platform::gdi
