#pragma once
// Change stamps for the ring relaxations: a hex needs to be evaluated again only when
// one of its neighbours changed (value or path counter) after its last evaluation. A
// skipped evaluation would have found exactly what the last one found, so skipping it
// changes no result; the relaxations skip under map-wide ground conditions, where an
// evaluation leaves nothing else behind, and under per-hex weather only where the caller
// leaves behind the ground condition that the evaluations in full would have left.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/world/move_cost_rules.h"

namespace game::movement {

class RelaxationStamps {
 public:
  // Starts a solver call over a map of the grid's size. The tables are kept between
  // calls; a call allocates nothing once they have grown to the map. Under per-hex
  // weather it skips only for a caller that leaves the ground condition behind itself
  // as the evaluations in full would (groundLeftByCaller).
  void Begin(const Grid& g, bool groundLeftByCaller = false) {
    if (evaluated_.size() != g.plane || tick_ > 0xF0000000u) {
      evaluated_.assign(g.plane, 0);
      changed_.assign(g.plane, 0);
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
  std::vector<uint32_t> evaluated_;
  std::vector<uint32_t> changed_;
  uint32_t tick_ = 0;
  uint32_t start_ = 0;
  bool enabled_ = true;
};

}  // namespace game::movement
