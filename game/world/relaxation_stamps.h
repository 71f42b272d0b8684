#pragma once
// Change stamps for the ring relaxations: a hex needs to be evaluated again only when
// one of its neighbours changed (value or path counter) after its last evaluation. A
// skipped evaluation would have found exactly what the last one found, so skipping it
// changes no result; the relaxations skip under map-wide ground conditions, where an
// evaluation leaves nothing else behind, and under per-hex weather only where the caller
// leaves behind the ground condition that the evaluations in full would have left.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "game/world/move_cost_rules.h"

namespace game::movement {

// A table of stamps that starts all 0 without writing them: its memory is taken zeroed
// from the allocator, which on a large map hands out fresh pages that the system maps
// only when first touched. A solver whose box covers a corner of a large map so pays
// for the part it reaches, not for the whole map, on its first call too.
class StampTable {
 public:
  // n stamps, all 0.
  void Reset(std::size_t n) {
    data_.reset(static_cast<uint32_t*>(std::calloc(n > 0 ? n : 1, sizeof(uint32_t))));
    if (!data_) throw std::bad_alloc();
    size_ = n;
  }
  std::size_t size() const { return size_; }
  uint32_t& operator[](std::size_t i) { return data_[i]; }
  uint32_t operator[](std::size_t i) const { return data_[i]; }

 private:
  struct Free {
    void operator()(uint32_t* p) const { std::free(p); }
  };
  std::unique_ptr<uint32_t[], Free> data_;
  std::size_t size_ = 0;
};

class RelaxationStamps {
 public:
  // Starts a solver call over a map of the grid's size. The tables are kept between
  // calls; a call allocates nothing once they have been sized to the map. Under per-hex
  // weather it skips only for a caller that leaves the ground condition behind itself
  // as the evaluations in full would (groundLeftByCaller).
  void Begin(const Grid& g, bool groundLeftByCaller = false) {
    if (evaluated_.size() != g.plane || tick_ > 0xF0000000u) {
      evaluated_.Reset(g.plane);
      changed_.Reset(g.plane);
      tick_ = 0;
    }
    start_ = ++tick_;
    enabled_ = (!g.hexWeather || groundLeftByCaller) && SkippingAllowed();
  }

  // Skipping can be switched off to compare results with and without it.
  static bool& SkippingAllowed() {
    static bool allowed = true;
    return allowed;
  }

  // False when the hex was evaluated in this call and no neighbour has changed since.
  bool NeedsEvaluation(const Grid& g, int col, int row, int i) const {
    if (!enabled_ || evaluated_[i] < start_) return true;
    const uint32_t last = evaluated_[i];
    for (int dir = 1; dir <= 6; ++dir) {
      int nc = col, nr = row;
      StepHex(nc, nr, dir);
      if (g.On(nc, nr) && changed_[g.Index(nc, nr)] > last) return true;
    }
    return false;
  }
  void Evaluated(int i) { evaluated_[i] = tick_; }
  void Changed(int i) { changed_[i] = ++tick_; }

 private:
  StampTable evaluated_;
  StampTable changed_;
  uint32_t tick_ = 0;
  uint32_t start_ = 0;
  bool enabled_ = true;
};

}  // namespace game::movement
