#include "platform/basic/random.h"

#include <chrono>

#include "platform/basic/clock.h"
#include "platform/basic/numbers.h"

namespace platform::basic {

namespace {

// PCG32 (XSH RR): small, fast and of good statistical quality.
struct Pcg32 {
  uint64_t state = 0;
  uint64_t inc = 0;
  void Seed(uint64_t seed, uint64_t stream = 0x5851F42D4C957F2DULL) {
    state = 0;
    inc = (stream << 1u) | 1u;
    Next();
    state += seed;
    Next();
  }
  uint32_t Next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
};

// The generator starts from a fixed seed so that a program that never reseeds repeats
// the same sequence on every run.
constexpr uint32_t kStartSeed = 0x2F6B1D3Au;

Pcg32& Generator() {
  static Pcg32 g = [] {
    Pcg32 p;
    p.Seed(kStartSeed);
    return p;
  }();
  return g;
}

std::function<uint32_t()>& SeedSource() {
  static std::function<uint32_t()> source;
  return source;
}

uint64_t Mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDULL;
  x ^= x >> 33;
  return x;
}

uint32_t ClockSeed() {
  // Under virtual time the seed follows the virtual clock, so runs repeat. Under the
  // real clock it mixes in the high-resolution clock, so that two reseeds in one
  // millisecond still differ.
  if (IsVirtualClock()) return static_cast<uint32_t>(Mix(static_cast<uint64_t>(ClockMilliseconds())));
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<uint32_t>(Mix(static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(GetTickCount()) << 32)));
}

}  // namespace

float Rnd() {
  // 24 random bits give every single-precision step in [0, 1) without rounding to 1.
  return static_cast<float>(Generator().Next() >> 8) * (1.0f / 16777216.0f);
}

void Randomize() {
  auto& source = SeedSource();
  Randomize(source ? source() : ClockSeed());
}

void Randomize(uint32_t seed) { Generator().Seed(seed); }

void SetSeedSource(std::function<uint32_t()> source) { SeedSource() = std::move(source); }

RandomState GetRandomState() { return {Generator().state, Generator().inc}; }

void SetRandomState(const RandomState& at) {
  Generator().state = at.state;
  Generator().inc = at.inc;
}

int Roll(int n) {
  if (n <= 1) {
    Rnd();  // draws in the same order whatever n is
    return 1;
  }
  return static_cast<int>(Int(static_cast<double>(n) * static_cast<double>(Rnd()))) + 1;
}

}  // namespace platform::basic
