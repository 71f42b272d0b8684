#pragma once
// Arrays with an explicit lower and upper bound per dimension, as the original's
// runtime had them ("0 to MapMaxCol"). The first index varies fastest, which is the
// layout that whole-array file reads and writes rely on. Every access is checked.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/basic/zeroed_storage.h"

namespace platform::basic {

struct SubscriptOutOfRange : std::out_of_range {
  SubscriptOutOfRange() : std::out_of_range("Subscript out of range") {}
  explicit SubscriptOutOfRange(const std::string& what) : std::out_of_range(what) {}
};

// One dimension's bounds, both inclusive. An upper bound below the lower bound gives
// an empty dimension.
struct Dim {
  int lo = 0;
  int hi = -1;
  Dim() = default;
  Dim(int upper) : lo(0), hi(upper) {}  // "Dim a(10)" means 0 to 10
  Dim(int lower, int upper) : lo(lower), hi(upper) {}
  int Count() const { return hi >= lo ? hi - lo + 1 : 0; }
  bool operator==(const Dim&) const = default;
};

// Told before elements of an array it watches may change, so that it can keep their
// old values: a range of elements in storage order (an element reached through a
// non-const access, which may be written), or the whole array (a new shape, an
// assignment, a fill, or raw access through data(), Bytes(), begin() or end()). An
// array may have several watches; it tells each, newest first. A watch may remove
// itself from the array while it is told (and add or remove watches of other arrays),
// but no other watch of the same array.
class ArrayWatch {
 public:
  virtual void BeforeChange(std::size_t first, std::size_t count) = 0;
  virtual void BeforeWholeChange() = 0;

 protected:
  ArrayWatch() = default;
  ArrayWatch(const ArrayWatch&) = delete;
  ArrayWatch& operator=(const ArrayWatch&) = delete;
  ~ArrayWatch() = default;

 private:
  template <typename>
  friend class Array;
  ArrayWatch* next_ = nullptr;
};

template <typename T>
class Array {
 public:
  using value_type = T;
  static constexpr int kMaxDims = 4;

  Array() = default;
  // A copy or a move takes the elements and the shape; the watches stay with the array
  // they watch.
  Array(const Array& o) : data_(o.data_), bounds_(o.bounds_), dims_(o.dims_) {}
  Array(Array&& o) noexcept : bounds_(o.bounds_), dims_(o.dims_) {
    o.TellWhole();
    data_ = std::move(o.data_);
  }
  Array& operator=(const Array& o) {
    if (this == &o) return *this;
    TellWhole();
    data_ = o.data_;
    bounds_ = o.bounds_;
    dims_ = o.dims_;
    return *this;
  }
  Array& operator=(Array&& o) noexcept {
    if (this == &o) return *this;
    TellWhole();
    o.TellWhole();
    data_ = std::move(o.data_);
    bounds_ = o.bounds_;
    dims_ = o.dims_;
    return *this;
  }
  ~Array() = default;

  explicit Array(Dim a) { Redim(a); }
  Array(Dim a, Dim b) { Redim(a, b); }
  Array(Dim a, Dim b, Dim c) { Redim(a, b, c); }
  Array(Dim a, Dim b, Dim c, Dim d) { Redim(a, b, c, d); }

  // Re-dimensions the array; every element starts at its default (0, empty).
  void Redim(Dim a) { RedimDims({&a, 1}); }
  void Redim(Dim a, Dim b) { RedimDims(std::array{a, b}); }
  void Redim(Dim a, Dim b, Dim c) { RedimDims(std::array{a, b, c}); }
  void Redim(Dim a, Dim b, Dim c, Dim d) { RedimDims(std::array{a, b, c, d}); }
  void RedimDims(std::span<const Dim> dims) {
    if (dims.empty() || dims.size() > kMaxDims) throw SubscriptOutOfRange();
    TellWhole();
    SetShape(dims.data(), static_cast<int>(dims.size()));
    const std::size_t count = TotalCount();
    if (count <= data_.capacity()) {
      data_.assign(count, T{});
    } else {
      // A fresh allocation holds zeros already: the new elements are not written.
      Storage fresh;
      fresh.resize(count);
      data_.swap(fresh);
    }
  }

  // Re-dimensions and keeps every element whose indexes lie inside both shapes.
  void RedimPreserve(Dim a) { RedimPreserveDims({&a, 1}); }
  void RedimPreserve(Dim a, Dim b) { RedimPreserveDims(std::array{a, b}); }
  void RedimPreserve(Dim a, Dim b, Dim c) { RedimPreserveDims(std::array{a, b, c}); }
  void RedimPreserve(Dim a, Dim b, Dim c, Dim d) { RedimPreserveDims(std::array{a, b, c, d}); }
  void RedimPreserveDims(std::span<const Dim> dims) {
    TellWhole();
    Array<T> old = std::move(*this);
    RedimDims(dims);
    if (old.dims_ != dims_ || old.data_.empty()) return;
    CopyOverlap(old);
  }

  void Erase() {
    TellWhole();
    data_.clear();
    dims_ = 0;
  }

  // Asks that the storage be faulted in small pages from now on (see zeroed_storage.h):
  // for a large table that its users write a few rows at a time. No element changes. A
  // new allocation (a new shape that needs more room) starts with the default again.
  void PreferSmallPages() const {
    if constexpr (ZeroedAllocator<T>::kPlain)
      zeroed::PreferSmallPages(const_cast<T*>(data_.data()), data_.capacity() * sizeof(T));
  }

  bool IsAllocated() const { return dims_ > 0; }
  int Dims() const { return dims_; }
  std::size_t Count() const { return data_.size(); }
  // Bounds of a dimension numbered from 1, as LBound/UBound take them.
  int LBound(int dim = 1) const { return Bound(dim).lo; }
  int UBound(int dim = 1) const { return Bound(dim).hi; }

  template <typename... I>
  T& operator()(I... idx) {
    const std::size_t offset = Offset(idx...);
    Tell(offset, 1);
    return data_[offset];
  }
  template <typename... I>
  const T& operator()(I... idx) const {
    return data_[Offset(idx...)];
  }
  // True when the indexes lie inside the bounds.
  template <typename... I>
  bool InBounds(I... idx) const {
    static_assert(sizeof...(I) >= 1 && sizeof...(I) <= kMaxDims);
    if (static_cast<int>(sizeof...(I)) != dims_) return false;
    int list[] = {static_cast<int>(idx)...};
    for (int d = 0; d < dims_; ++d)
      if (list[d] < bounds_[d].lo || list[d] > bounds_[d].hi) return false;
    return true;
  }

  void Fill(const T& value) {
    TellWhole();
    std::fill(data_.begin(), data_.end(), value);
  }

  // Elements in storage order (first index fastest).
  T* data() {
    TellWhole();
    return data_.data();
  }
  const T* data() const { return data_.data(); }
  auto begin() {
    TellWhole();
    return data_.begin();
  }
  auto end() {
    TellWhole();
    return data_.end();
  }
  auto begin() const { return data_.begin(); }
  auto end() const { return data_.end(); }

  // The raw bytes of the whole array, for whole-array file reads and writes.
  std::span<std::byte> Bytes()
    requires std::is_trivially_copyable_v<T>
  {
    TellWhole();
    return {reinterpret_cast<std::byte*>(data_.data()), data_.size() * sizeof(T)};
  }
  std::span<const std::byte> Bytes() const
    requires std::is_trivially_copyable_v<T>
  {
    return {reinterpret_cast<const std::byte*>(data_.data()), data_.size() * sizeof(T)};
  }

  // count elements from first in storage order, to be written.
  std::span<T> Elements(std::size_t first, std::size_t count) {
    if (first > data_.size() || count > data_.size() - first) throw SubscriptOutOfRange();
    if (count > 0) Tell(first, count);
    return {data_.data() + first, count};
  }

  bool operator==(const Array& o) const { return data_ == o.data_ && bounds_ == o.bounds_ && dims_ == o.dims_; }

  // A watch is told of every change from now on until it is removed; it must be removed
  // before it is destroyed.
  void AddWatch(ArrayWatch* watch) {
    watch->next_ = watch_;
    watch_ = watch;
  }
  void RemoveWatch(ArrayWatch* watch) {
    for (ArrayWatch** w = &watch_; *w != nullptr; w = &(*w)->next_)
      if (*w == watch) {
        *w = watch->next_;
        watch->next_ = nullptr;
        return;
      }
  }

 private:
  // The accessors test only whether a watch is set, inline; telling the watches is kept
  // out of line, so that an accessor stays small enough to be inlined wherever it is
  // used and costs one well-predicted test while no watch is set.
  void Tell(std::size_t first, std::size_t count) {
    if (watch_ != nullptr) [[unlikely]]
      TellWatches(first, count);
  }
  void TellWhole() {
    if (watch_ != nullptr) [[unlikely]]
      TellWatchesWhole();
  }
  // Each watch's successor is taken before the watch is told: a watch may remove itself
  // as it is told, and the older watches are told all the same.
  [[gnu::noinline, gnu::cold]] void TellWatches(std::size_t first, std::size_t count) {
    for (ArrayWatch *w = watch_, *next; w != nullptr; w = next) {
      next = w->next_;
      w->BeforeChange(first, count);
    }
  }
  [[gnu::noinline, gnu::cold]] void TellWatchesWhole() {
    for (ArrayWatch *w = watch_, *next; w != nullptr; w = next) {
      next = w->next_;
      w->BeforeWholeChange();
    }
  }

  void SetShape(const Dim* list, int n) {
    dims_ = n;
    for (int d = 0; d < n; ++d) bounds_[d] = list[d];
  }
  std::size_t TotalCount() const {
    std::size_t n = 1;
    for (int d = 0; d < dims_; ++d) n *= static_cast<std::size_t>(bounds_[d].Count());
    return n;
  }
  const Dim& Bound(int dim) const {
    if (dim < 1 || dim > dims_) throw SubscriptOutOfRange();
    return bounds_[dim - 1];
  }
  template <typename... I>
  std::size_t Offset(I... idx) const {
    static_assert(sizeof...(I) >= 1 && sizeof...(I) <= kMaxDims);
    if (static_cast<int>(sizeof...(I)) != dims_) throw SubscriptOutOfRange();
    const int list[] = {static_cast<int>(idx)...};
    std::size_t offset = 0;
    std::size_t stride = 1;
    for (int d = 0; d < dims_; ++d) {
      const Dim& b = bounds_[d];
      if (list[d] < b.lo || list[d] > b.hi) throw SubscriptOutOfRange();
      offset += static_cast<std::size_t>(list[d] - b.lo) * stride;
      stride *= static_cast<std::size_t>(b.Count());
    }
    return offset;
  }
  void CopyOverlap(const Array<T>& old) {
    std::array<int, kMaxDims> lo{}, hi{}, cur{};
    for (int d = 0; d < dims_; ++d) {
      lo[d] = std::max(old.bounds_[d].lo, bounds_[d].lo);
      hi[d] = std::min(old.bounds_[d].hi, bounds_[d].hi);
      if (hi[d] < lo[d]) return;
      cur[d] = lo[d];
    }
    for (;;) {
      data_[RawOffset(cur)] = old.data_[old.RawOffset(cur)];
      int d = 0;
      while (d < dims_) {
        if (++cur[d] <= hi[d]) break;
        cur[d] = lo[d];
        ++d;
      }
      if (d == dims_) return;
    }
  }
  std::size_t RawOffset(const std::array<int, kMaxDims>& idx) const {
    std::size_t offset = 0, stride = 1;
    for (int d = 0; d < dims_; ++d) {
      offset += static_cast<std::size_t>(idx[d] - bounds_[d].lo) * stride;
      stride *= static_cast<std::size_t>(bounds_[d].Count());
    }
    return offset;
  }

  using Storage = std::vector<T, ZeroedAllocator<T>>;
  Storage data_;
  std::array<Dim, kMaxDims> bounds_{};
  int dims_ = 0;
  ArrayWatch* watch_ = nullptr;
};

}  // namespace platform::basic
