#pragma once
// The program's one uniform random generator, giving single-precision values in [0, 1).
// It is deterministic for a given seed. "Reseed from the clock" asks a seed source,
// which is the platform clock by default (deterministic under virtual time) and can be
// replaced (the headless back end and the tests fix the seeds).

#include <cstdint>
#include <functional>

namespace platform::basic {

// The next value in [0, 1).
float Rnd();
// Reseeds from the seed source.
void Randomize();
// Reseeds with a fixed seed; the same seed gives the same sequence.
void Randomize(uint32_t seed);
// Replaces the seed source used by Randomize(); an empty function restores the clock.
void SetSeedSource(std::function<uint32_t()> source);
// Where the generator stands in its sequence: taken and put back, it repeats the values
// drawn since it was taken.
struct RandomState {
  uint64_t state = 0, inc = 0;
  bool operator==(const RandomState&) const = default;
};
RandomState GetRandomState();
void SetRandomState(const RandomState& at);
// A whole number 1..n: Int(n * Rnd()) + 1. Gives 1 when n <= 1 (still drawing one
// value, so the sequence does not depend on n).
int Roll(int n);

}  // namespace platform::basic
