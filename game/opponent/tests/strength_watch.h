#pragma once
// A watch over every unit's strength in a game under test: after every step of the
// computer's turns, every move of the move executor, every attack's start and every new
// turn, no unit in the table holds more strength than it may hold. What a unit may hold
// is read from the unit's own record: its maximum strength, and for a unit whose maximum
// reaches the replacement cap of 10, ten plus one point per full hundred of experience
// when that is more (what elite replacements give a veteran). The watch works the limit
// out itself; it only learns from the game when to look.
//
// The watch chains itself after the hooks it finds set (the attack and move watches of
// the fixture) and puts them back when it ends.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/attack.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/move_executor.h"
#include "game/world/game_state.h"
#include "game/world/unit_state.h"

namespace game::testing {

class StrengthWatch {
 public:
  StrengthWatch() {
    keptStep_ = TurnStepWatcher;
    keptAttack_ = AttackWatcher;
    keptMoved_ = MoveWatcher.moved;
    TurnStepWatcher = [this](std::string_view step) {
      if (keptStep_) keptStep_(step);
      Look("at the start of step " + std::string(step));
    };
    AttackWatcher = [this](int a, int d, int kind) {
      if (keptAttack_) keptAttack_(a, d, kind);
      Look("as unit " + std::to_string(a) + " attacks unit " + std::to_string(d));
    };
    MoveWatcher.moved = [this](int u) {
      if (keptMoved_) keptMoved_(u);
      Look("after a move of unit " + std::to_string(u));
    };
  }
  ~StrengthWatch() {
    TurnStepWatcher = keptStep_;
    AttackWatcher = keptAttack_;
    MoveWatcher.moved = keptMoved_;
  }
  StrengthWatch(const StrengthWatch&) = delete;
  StrengthWatch& operator=(const StrengthWatch&) = delete;

  // What the unit may hold, from its own record.
  static int MostStrength(int u) {
    const int most = UnitData(u, UnitField::MaxStrength);
    if (most < 10) return most;
    return std::max(most, 10 + UnitData(u, UnitField::Experience) / 100);
  }

  // Looks over every unit now; `when` names the moment for the report.
  void Look(const std::string& when) {
    ++looks_;
    if (!UnitData.IsAllocated()) return;
    for (int u = 1; u <= UnitCount; ++u) {
      const int strength = UnitData(u, UnitField::Strength);
      if (strength <= 0 || strength <= MostStrength(u)) continue;
      ++faultCount_;
      if (faults_.size() < kKept)
        faults_.push_back("turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) + ", " + when +
                          " (the look before: " + lastLook_ + "): unit " + std::to_string(u) + " of class " +
                          std::to_string(UnitData(u, UnitField::Class)) + " holds strength " +
                          std::to_string(strength) + ", maximum strength " +
                          std::to_string(UnitData(u, UnitField::MaxStrength)) + ", experience " +
                          std::to_string(UnitData(u, UnitField::Experience)));
    }
    lastLook_ = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) + ", " + when;
  }

  int looks() const { return looks_; }
  int faultCount() const { return faultCount_; }
  std::string Describe() const {
    std::string text = std::to_string(faultCount_) + " units above their strength in " + std::to_string(looks_) + " looks";
    for (const auto& f : faults_) text += "\n  " + f;
    return text;
  }

 private:
  static constexpr std::size_t kKept = 10;

  std::function<void(std::string_view)> keptStep_;
  std::function<void(int, int, int)> keptAttack_;
  std::function<void(int)> keptMoved_;
  int looks_ = 0, faultCount_ = 0;
  std::string lastLook_ = "none";
  std::vector<std::string> faults_;
};

}  // namespace game::testing
