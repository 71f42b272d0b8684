/*
 * Replaces a picture's colours with a smaller set chosen from the picture itself. Quantize counts
 * how often each 24-bit colour occurs, puts all of them in one Bucket and keeps cutting the bucket
 * with the widest channel range in two. Each bucket then yields one weighted average, and a second
 * pass over the pixels swaps each colour for the average of its bucket.
 */
#include "sample/art/quantize.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace sample::art {

namespace {

struct Entry {
  Rgb colour;
  uint32_t count;
};

struct Bucket {
  std::vector<Entry> entries;
  int Channel(const Entry& e, int c) const {
    return c == 0 ? RedOf(e.colour) : (c == 1 ? GreenOf(e.colour) : BlueOf(e.colour));
  }
  // The channel with the widest range and that range.
  std::pair<int, int> Widest() const {
    // The range starts at -1 so that a single colour, whose range is 0, still selects a channel.
    // On a tie the earlier channel wins, red before green before blue.
    int best = 0, range = -1;
    for (int c = 0; c < 3; ++c) {
      int lo = 255, hi = 0;
      for (const Entry& e : entries) {
        lo = std::min(lo, Channel(e, c));
        hi = std::max(hi, Channel(e, c));
      }
      if (hi - lo > range) {
        range = hi - lo;
        best = c;
      }
    }
    return {best, range};
  }
  Rgb Average() const {
    // Weighted by pixel count, so common colours pull the result towards themselves. The bucket
    // must not be empty, or n stays 0 and the division has no usable result.
    double r = 0, g = 0, b = 0, n = 0;
    for (const Entry& e : entries) {
      r += RedOf(e.colour) * double(e.count);
      g += GreenOf(e.colour) * double(e.count);
      b += BlueOf(e.colour) * double(e.count);
      n += e.count;
    }
    return MakeRgb(static_cast<int>(r / n + 0.5), static_cast<int>(g / n + 0.5),
                   static_cast<int>(b / n + 0.5));
  }
};

}  // namespace

Surface Quantize(const Surface& s, int maxColours) {
  std::unordered_map<Rgb, uint32_t> hist;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) ++hist[s.Row(y)[x] & 0xFFFFFF];
  // A picture with few enough colours comes back unchanged. An empty surface also leaves here, so
  // no empty bucket reaches Average.
  if (static_cast<int>(hist.size()) <= maxColours) return s;

  std::vector<Bucket> buckets(1);
  for (const auto& [c, n] : hist) buckets[0].entries.push_back({c, n});
  while (static_cast<int>(buckets.size()) < maxColours) {
    // Split the bucket with the widest colour range at its weighted median.
    int pick = -1, pickRange = 0;
    for (size_t i = 0; i < buckets.size(); ++i) {
      if (buckets[i].entries.size() < 2) continue;
      int r = buckets[i].Widest().second;
      if (r > pickRange) {
        pickRange = r;
        pick = static_cast<int>(i);
      }
    }
    if (pick < 0) break;
    Bucket& b = buckets[pick];
    int ch = b.Widest().first;
    std::sort(b.entries.begin(), b.entries.end(),
              [&](const Entry& l, const Entry& r) { return b.Channel(l, ch) < b.Channel(r, ch); });
    uint64_t total = 0;
    for (const Entry& e : b.entries) total += e.count;
    uint64_t acc = 0;
    size_t cut = 1;
    // The loop stops one short of the end and cut starts at 1, so both halves keep at least one
    // entry. Counts 5, 1, 1, 1 cut after the first; counts 1, 1, 1, 5 never reach half in time and
    // cut after the third.
    for (size_t i = 0; i + 1 < b.entries.size(); ++i) {
      acc += b.entries[i].count;
      cut = i + 1;
      if (acc * 2 >= total) break;
    }
    Bucket other;
    other.entries.assign(b.entries.begin() + static_cast<long>(cut), b.entries.end());
    b.entries.resize(cut);
    // This may move the vector's storage and leave b dangling, so b must not be used after it.
    buckets.push_back(std::move(other));
  }
  std::unordered_map<Rgb, Rgb> map;
  for (const Bucket& b : buckets) {
    Rgb avg = b.Average();
    for (const Entry& e : b.entries) map[e.colour] = avg;
  }
  Surface out = s;
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.Row(y)[x] = map[out.Row(y)[x] & 0xFFFFFF];
  return out;
}

}  // namespace sample::art
