#pragma once
// Storage for the elements of arrays of plain values (numbers, flags, plain records):
// every allocation comes back all zero bytes, which is each such element's default, so
// that a new array needs no pass writing zeros. A large allocation is fresh pages from
// the system, which cost nothing until first touched and come in 2 MiB pages where the
// system gives them: a map's tables of many millions of hexes then start without
// touching the pages no pass reads, and the rest fault in 512 times fewer steps.
// Smaller ones come from the heap, which hands the memory of the last freed block to the
// next: storage that is made and freed again and again (a window's pictures at each
// showing) stays in pages already touched.

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace platform::basic {

namespace zeroed {

// From this size an allocation is its own mapping of fresh pages, unless its storage
// names another size.
inline constexpr std::size_t kOwnPagesFrom = std::size_t{1} << 18;
// From this size the mapping is aligned and asked for in large pages.
inline constexpr std::size_t kLargePage = std::size_t{1} << 21;
inline constexpr std::size_t kPage = std::size_t{1} << 12;

inline std::size_t MappedSize(std::size_t bytes) {
  const std::size_t unit = bytes >= kLargePage ? kLargePage : kPage;
  return (bytes + unit - 1) / unit * unit;
}

// bytes of zeros, of pages of their own from ownPagesFrom bytes; nullptr when the system
// has no memory for them.
inline void* Allocate(std::size_t bytes, std::size_t ownPagesFrom = kOwnPagesFrom) {
  if (bytes < ownPagesFrom) return std::calloc(bytes == 0 ? 1 : bytes, 1);
  const std::size_t size = MappedSize(bytes);
  if (size < kLargePage) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  }
  // Map one large page more than needed, keep the aligned stretch and give back the ends.
  const std::size_t span = size + kLargePage;
  void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = start + span, keptEnd = aligned + size;
  if (end > keptEnd) munmap(reinterpret_cast<void*>(keptEnd), end - keptEnd);
  void* p = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  madvise(p, size, MADV_HUGEPAGE);
#endif
  return p;
}

// Gives back what Allocate(bytes, ownPagesFrom) gave.
inline void Free(void* p, std::size_t bytes, std::size_t ownPagesFrom = kOwnPagesFrom) {
  if (p == nullptr) return;
  if (bytes < ownPagesFrom) {
    std::free(p);
    return;
  }
  munmap(p, MappedSize(bytes));
}

// Asks that what Allocate(bytes, ownPagesFrom) gave be faulted in small pages from now
// on, for storage that its users write a few rows at a time: a first touch then zeroes
// 4 KiB, not 2 MiB. Pages touched already stay as they are; smaller storage is left
// alone.
inline void PreferSmallPages(void* p, std::size_t bytes, std::size_t ownPagesFrom = kOwnPagesFrom) {
#ifdef MADV_NOHUGEPAGE
  if (p != nullptr && bytes >= ownPagesFrom && bytes >= kLargePage)
    madvise(p, MappedSize(bytes), MADV_NOHUGEPAGE);
#endif
}

}  // namespace zeroed

// An allocator whose elements of a plain type start as zeros without being written. Only
// memory it has just allocated holds zeros: a container must default-construct its
// elements only into a fresh allocation (an Array's new shape), never into capacity it
// used before. Allocations from OwnPagesFrom bytes are mappings of their own.
template <typename T, std::size_t OwnPagesFrom = zeroed::kOwnPagesFrom>
struct ZeroedAllocator {
  using value_type = T;
  static constexpr bool kPlain = std::is_trivial_v<T>;
  template <typename U>
  struct rebind {
    using other = ZeroedAllocator<U, OwnPagesFrom>;
  };

  ZeroedAllocator() noexcept = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U, OwnPagesFrom>&) noexcept {}

  T* allocate(std::size_t n) {
    if constexpr (!kPlain) {
      return std::allocator<T>().allocate(n);
    } else {
      if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
      void* p = zeroed::Allocate(n * sizeof(T), OwnPagesFrom);
      if (p == nullptr) throw std::bad_alloc();
      return static_cast<T*>(p);
    }
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if constexpr (!kPlain) {
      std::allocator<T>().deallocate(p, n);
    } else {
      zeroed::Free(p, n * sizeof(T), OwnPagesFrom);
    }
  }

  // A plain element made with no value is the zeros the allocation gave.
  template <typename U, typename... A>
  void construct(U* p, A&&... a) {
    if constexpr (sizeof...(A) == 0 && std::is_trivial_v<U>) {
      return;
    } else {
      ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
  }

  template <typename U>
  bool operator==(const ZeroedAllocator<U, OwnPagesFrom>&) const noexcept {
    return true;
  }
};

}  // namespace platform::basic
