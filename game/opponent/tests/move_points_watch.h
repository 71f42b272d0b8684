#pragma once
// A watch over every move of the move executor in a game under test (the computer's
// moves, a person's standing orders, the T key): each move that spends points must leave
// the unit's moves-used field within its move rate, however many moves the unit made in
// the turn and whoever ordered them. The rate is the one the move began with, or the
// one it ended with where that is higher (a naval supply unit sent far, a rail ride's
// stand-in; a unit that dismounts at its end keeps what it spent riding). An aircraft
// under the naval and air rules flies by its fuel instead of its rate; its fuel must not
// go below nothing. The executor only says when a unit's move begins and ends; the watch
// reads the unit's points, rate and fuel itself, before and after.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/opponent/move_executor.h"
#include "game/world/game_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"

namespace game::testing {

class MovePointsWatch {
 public:
  MovePointsWatch() {
    MoveWatcher.moving = [this](int unit) { Moving(unit); };
    MoveWatcher.moved = [this](int unit) { Moved(unit); };
  }
  ~MovePointsWatch() { MoveWatcher = {}; }
  MovePointsWatch(const MovePointsWatch&) = delete;
  MovePointsWatch& operator=(const MovePointsWatch&) = delete;

  int moves() const { return moves_; }
  int faultCount() const { return faultCount_; }
  std::string Describe() const {
    std::string text = std::to_string(faultCount_) + " of " + std::to_string(moves_) + " moves beyond the move points";
    for (const auto& f : faults_) text += "\n  " + f;
    return text;
  }

 private:
  static constexpr std::size_t kKept = 10;

  // The unit's moves used and move rate as its move begins, by unit (a move may make
  // others, clearing its way).
  struct Start {
    int used = 0, rate = 0;
  };

  void Moving(int u) {
    if (IsUnit(u))
      starts_[u] = {UnitData(u, UnitField::MovesUsed), UnitData(u, UnitField::MoveRate)};
  }

  void Moved(int u) {
    const auto it = starts_.find(u);
    if (it == starts_.end()) return;
    const Start start = it->second;
    starts_.erase(it);
    Check(u, start.used, start.rate);
  }

  void Check(int u, int before, int rateBefore) {
    ++moves_;
    if (!IsUnit(u)) return;
    const int used = UnitData(u, UnitField::MovesUsed);
    const int rate = std::max<int>(rateBefore, UnitData(u, UnitField::MoveRate));
    const bool byFuel = NavalAirRules == 1 && UnitData(u, UnitField::StackLayer) != kLayerSurface;
    std::string fault;
    if (byFuel && UnitData(u, UnitField::Fuel) < 0)
      fault = "fuel " + std::to_string(UnitData(u, UnitField::Fuel));
    else if (!byFuel && used > before && used > rate)
      fault = std::to_string(used) + " points used of " + std::to_string(rate) + " (" + std::to_string(before) +
              " before this move)";
    if (fault.empty()) return;
    ++faultCount_;
    if (faults_.size() < kKept)
      faults_.push_back("turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) + ": unit " +
                        std::to_string(u) + " (class " + std::to_string(UnitData(u, UnitField::Class)) + ", at " +
                        std::to_string(UnitData(u, UnitField::Col)) + "," +
                        std::to_string(UnitData(u, UnitField::Row)) + ", mounted " +
                        std::to_string(UnitData(u, UnitField::Mounted)) + "): " + fault);
  }

  std::map<int, Start> starts_;
  int moves_ = 0;
  int faultCount_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace game::testing
