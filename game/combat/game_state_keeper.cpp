#include "game/combat/game_state_keeper.h"

#include <cstring>

#include "game/opponent/move_executor.h"
#include "game/world/buying.h"

namespace game {

namespace keeper_detail {

// The tests' watches over purchases and moves: callbacks only.
template <>
struct HoldsNoState<PurchaseHooks> : std::true_type {};
template <>
struct HoldsNoState<MoveHooks> : std::true_type {};

}  // namespace keeper_detail

}  // namespace game

// The list of every variable of the game's headers, generated at build time.
#include "game_state_list.inc"

namespace game {

GameStateKeeper::GameStateKeeper() : random_(platform::basic::GetRandomState()) {
  KeepEveryGameVariable(*this);
}

GameStateKeeper::~GameStateKeeper() {
  for (auto& j : journals_) {
    j->Stop();
    j->GiveBack();
  }
  for (const Copy& c : copies_) std::memcpy(c.at, bytes_.data() + c.offset, c.size);
  for (auto& [at, value] : strings_) *at = std::move(value);
  platform::basic::SetRandomState(random_);
}

std::size_t GameStateKeeper::Bytes() const {
  std::size_t bytes = bytes_.capacity() + copies_.capacity() * sizeof(Copy);
  for (const auto& j : journals_) bytes += j->Bytes();
  for (const auto& s : strings_) bytes += sizeof(s) + s.second.capacity();
  return bytes;
}

}  // namespace game
