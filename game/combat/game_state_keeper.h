#pragma once
// The whole state of the game kept while a look works on it: every variable the game's
// headers declare (named by a list generated from the headers at build time, so that a
// variable a header adds is kept without anyone listing it) and the random generator's
// place, given back as they stood when the keeper is destroyed. A table is kept by a
// journal of the pieces about to change, so a keeper costs what the look changes, not
// what the game holds; a single variable by a copy. Pictures and hooks hold no state of
// the game and are passed over.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/basic/array.h"
#include "platform/basic/array_journal.h"
#include "platform/basic/random.h"

namespace game {

class GameStateKeeper;
// Hands every variable of the game's headers to k.Keep (generated from the headers).
void KeepEveryGameVariable(GameStateKeeper& k);

class GameStateKeeper {
 public:
  GameStateKeeper();
  ~GameStateKeeper();
  GameStateKeeper(const GameStateKeeper&) = delete;
  GameStateKeeper& operator=(const GameStateKeeper&) = delete;

  template <typename T>
  void Keep(T& v);

  // The memory the keeper holds now, in bytes.
  std::size_t Bytes() const;

 private:
  struct Copy {
    void* at;
    std::size_t size, offset;
  };
  std::vector<std::unique_ptr<platform::basic::Journal>> journals_;
  std::vector<Copy> copies_;
  std::vector<unsigned char> bytes_;
  std::vector<std::pair<std::string*, std::string>> strings_;
  platform::basic::RandomState random_;
};

namespace keeper_detail {

template <typename T>
struct IsTable : std::false_type {};
template <typename T>
struct IsTable<platform::basic::Array<T>> : std::true_type {};

// Pictures (shared drawing surfaces), callbacks and the tests' hooks: no state of the game.
template <typename T>
struct HoldsNoState : std::false_type {};
template <typename T>
struct HoldsNoState<std::shared_ptr<T>> : std::true_type {};
template <typename T, std::size_t N>
struct HoldsNoState<std::array<T, N>> : HoldsNoState<T> {};
template <typename F>
struct HoldsNoState<std::function<F>> : std::true_type {};

template <typename T>
constexpr bool kUnkept = false;

}  // namespace keeper_detail

template <typename T>
void GameStateKeeper::Keep(T& v) {
  using namespace keeper_detail;
  if constexpr (IsTable<T>::value) {
    journals_.push_back(std::make_unique<platform::basic::ArrayJournal<typename T::value_type>>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    strings_.emplace_back(&v, v);
  } else if constexpr (HoldsNoState<T>::value) {
    return;
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    copies_.push_back({static_cast<void*>(&v), sizeof(T), bytes_.size()});
    bytes_.resize(bytes_.size() + sizeof(T));
    std::memcpy(bytes_.data() + copies_.back().offset, static_cast<const void*>(&v), sizeof(T));
  } else {
    static_assert(kUnkept<T>, "a variable of the game of a type the keeper cannot keep");
  }
}

}  // namespace game
