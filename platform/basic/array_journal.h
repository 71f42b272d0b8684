#pragma once
// Journals of changes: what a part of the program's state held when the journal opened,
// kept piece by piece as the pieces are about to change, so that the journal can tell
// whether that part stands as it did and give it back. A journal costs what is changed
// (or reached to be changed) while it is open, not what the part holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/basic/array.h"

namespace platform::basic {

class Journal {
 public:
  virtual ~Journal() = default;
  // No later change is noted; what was kept stays.
  virtual void Stop() = 0;
  // True when the part stands as it did when the journal opened. Changes made after
  // Stop are not seen.
  virtual bool Unchanged() const = 0;
  // Puts back what the part held when the journal opened, as far as the changes made
  // before Stop reach.
  virtual void GiveBack() = 0;
  // The memory the journal holds, in bytes.
  virtual std::size_t Bytes() const = 0;
};

// The journal of one array: each block of elements is kept as it stood before its first
// possible change (a non-const access counts as one, since it may write), and the
// whole array, once, before the array is reshaped, assigned or reached through a raw
// pointer. The array must outlive the journal or the journal must be stopped first.
template <typename T>
class ArrayJournal final : public Journal, private ArrayWatch {
 public:
  explicit ArrayJournal(Array<T>& array) : array_(&array), count_(array.Count()) {
    marks_.resize((Blocks() + kBlocksPerPage - 1) / kBlocksPerPage);
    array.AddWatch(this);
  }
  ~ArrayJournal() override { Stop(); }

  void Stop() override {
    if (watching_) array_->RemoveWatch(this);
    watching_ = false;
  }

  bool Unchanged() const override {
    if (whole_) return *whole_ == *array_;
    if (array_->Count() != count_) return false;
    const T* now = std::as_const(*array_).data();
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
      const std::size_t first = blocks_[k] * kBlock;
      const std::size_t n = std::min(kBlock, count_ - first);
      if (!std::equal(now + first, now + first + n, values_.begin() + static_cast<std::ptrdiff_t>(k * kBlock)))
        return false;
    }
    return true;
  }

  void GiveBack() override {
    if (whole_) {
      *array_ = *whole_;
      return;
    }
    if (array_->Count() != count_) return;
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
      const std::size_t first = blocks_[k] * kBlock;
      const std::size_t n = std::min(kBlock, count_ - first);
      const auto from = values_.begin() + static_cast<std::ptrdiff_t>(k * kBlock);
      std::copy(from, from + static_cast<std::ptrdiff_t>(n), array_->Elements(first, n).begin());
    }
  }

  std::size_t Bytes() const override {
    std::size_t bytes = values_.capacity() * sizeof(T) + blocks_.capacity() * sizeof(std::size_t) +
                        marks_.capacity() * sizeof(marks_[0]);
    for (const auto& page : marks_) bytes += page.capacity() * sizeof(uint64_t);
    if (whole_) bytes += whole_->Count() * sizeof(T);
    return bytes;
  }

 private:
  // A block is 256 bytes of elements; the marks of 4,096 blocks make a page, made when
  // one of its blocks is first kept.
  static constexpr std::size_t kBlock = sizeof(T) >= 256 ? 1 : 256 / sizeof(T);
  static constexpr std::size_t kBlocksPerPage = 4096;

  std::size_t Blocks() const { return (count_ + kBlock - 1) / kBlock; }

  void BeforeChange(std::size_t first, std::size_t count) override {
    if (whole_ || !watching_ || count == 0 || first >= count_) return;
    const std::size_t last = std::min(first + count, count_) - 1;
    for (std::size_t b = first / kBlock; b <= last / kBlock; ++b) Keep(b);
  }

  void BeforeWholeChange() override {
    if (whole_ || !watching_) return;
    whole_.emplace(*array_);
    // The blocks kept so far hold older values than the array now does.
    T* at = whole_->Count() == count_ ? whole_->data() : nullptr;
    for (std::size_t k = 0; at != nullptr && k < blocks_.size(); ++k) {
      const std::size_t first = blocks_[k] * kBlock;
      const auto from = values_.begin() + static_cast<std::ptrdiff_t>(k * kBlock);
      std::copy(from, from + static_cast<std::ptrdiff_t>(std::min(kBlock, count_ - first)), at + first);
    }
    blocks_ = {};
    values_ = {};
    marks_ = {};
  }

  void Keep(std::size_t block) {
    std::vector<uint64_t>& page = marks_[block / kBlocksPerPage];
    if (page.empty()) page.assign(kBlocksPerPage / 64, 0);
    uint64_t& word = page[(block % kBlocksPerPage) / 64];
    const uint64_t bit = uint64_t{1} << (block % 64);
    if ((word & bit) != 0) return;
    word |= bit;
    blocks_.push_back(block);
    const T* from = std::as_const(*array_).data() + block * kBlock;
    const std::size_t n = std::min(kBlock, count_ - block * kBlock);
    values_.insert(values_.end(), from, from + n);
    values_.resize(blocks_.size() * kBlock);
  }

  Array<T>* array_;
  std::size_t count_;
  bool watching_ = true;
  std::vector<std::vector<uint64_t>> marks_;
  std::vector<std::size_t> blocks_;
  std::vector<T> values_;
  std::optional<Array<T>> whole_;
};

}  // namespace platform::basic
