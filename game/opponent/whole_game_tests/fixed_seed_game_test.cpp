// A fixed seed plays one game, whatever the build: the all-computer northern front,
// opened from the title screen as a person opens it, ends in the same state under the
// sanitizers' unoptimised build as under the optimised ones. The state at the start of
// every turn is compared with the one recorded here, so that a read of memory no one
// wrote, or a choice that depends on the order of something unordered, shows as the
// first turn whose state differs, in whichever build runs the test.
//
// A change that makes the computer play another game on purpose records the new states:
// the failure prints them.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/scenario_state.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

uint64_t Fnv(uint64_t h, std::span<const std::byte> bytes) {
  for (std::byte b : bytes) h = (h ^ static_cast<uint64_t>(b)) * 1099511628211ull;
  return h;
}

// The game's state: every unit's record and organic transport, the map's terrain and
// owners, the supply and sight maps, every nation's funds, reserves and relations.
uint64_t StateHash() {
  uint64_t h = 14695981039346656037ull;
  const auto add = [&h](const auto& table) { h = Fnv(h, table.Bytes()); };
  add(std::as_const(UnitData));
  add(std::as_const(UnitTransport));
  add(std::as_const(HexLayers));
  add(std::as_const(HexOwner));
  add(std::as_const(SupplyMap));
  add(std::as_const(SpotMap));
  add(std::as_const(Prestige));
  add(std::as_const(Reserves));
  add(std::as_const(FuelReserve));
  add(std::as_const(AmmoReserve));
  add(std::as_const(AtWar));
  add(std::as_const(Allied));
  add(std::as_const(TruceTurn));
  add(std::as_const(NationSide));
  const int16_t turn = TurnNumber;
  h = Fnv(h, std::as_bytes(std::span(&turn, 1)));
  return h;
}

std::string Listed(const std::vector<uint64_t>& hashes) {
  std::string text;
  for (uint64_t h : hashes) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%016" PRIx64 "ull, ", h);
    text += hex;
  }
  return text;
}

class FixedSeedGame : public testing::WholeGameFixture {
 protected:
  FixedSeedGame() : WholeGameFixture(20261214u) {}
};

TEST_F(FixedSeedGame, TheAllComputerNorthernFrontPlaysTheRecordedGameInEveryBuild) {
  // The state at every showing of the AI options window between turns, and at the end.
  const std::vector<uint64_t> recorded = {0x383b3af9e64b1466ull, 0xe4ea9f16108a0092ull, 0xec3a6b79017aca3dull, 0x1e53236ec6bbd082ull,
                                           0xbd56a740fade508full, 0xfc2648854e2af9e1ull, 0x79f54ef8dcde167eull};
  std::vector<uint64_t> states;
  maxTurns_ = 6;
  atNewTurn_ = [&] { states.push_back(StateHash()); };
  ASSERT_TRUE(OpenFromTitle("northern.scn", Players::Computer));
  HistoryLogPath = "whole";
  EndTurn();
  states.push_back(StateHash());
  for (std::size_t i = 0; i < states.size() && i < recorded.size(); ++i)
    if (states[i] != recorded[i]) {
      ADD_FAILURE() << "state " << i + 1 << " of " << states.size() << " differs from the recorded game";
      break;
    }
  EXPECT_EQ(states.size(), recorded.size());
  if (states != recorded) std::printf("the states of this game: %s\n", Listed(states).c_str());
}

}  // namespace
}  // namespace game
