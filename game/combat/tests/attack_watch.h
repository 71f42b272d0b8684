#pragma once
// A watch over every attack of a game under test: each real attack is checked as it
// begins, before anything of it happens. Both units stand on the map in play (on a hex
// of the loaded window in a world game), their nations are at war, the attacker is of
// the side to move and the defender lies within the reach a person's click allows;
// except an encounter on the move, where a moving unit runs into an unseen enemy or
// fights the enemy whose zone it enters, which no click chose.

#include <string>
#include <vector>

#include "game/combat/attack.h"
#include "game/commands/map_clicks.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game::testing {

class AttackWatch {
 public:
  AttackWatch() {
    AttackWatcher = [this](int a, int d, int kind) { Check(a, d, kind); };
  }
  ~AttackWatch() { AttackWatcher = {}; }
  AttackWatch(const AttackWatch&) = delete;
  AttackWatch& operator=(const AttackWatch&) = delete;

  int attacks() const { return attacks_; }
  int faultCount() const { return faultCount_; }
  // The first faults found, described.
  const std::vector<std::string>& faults() const { return faults_; }
  std::string Describe() const {
    std::string text = std::to_string(faultCount_) + " of " + std::to_string(attacks_) + " attacks at fault";
    for (const auto& f : faults_) text += "\n  " + f;
    return text;
  }

 private:
  static constexpr std::size_t kKept = 10;

  static bool Placed(int u) {
    return UnitData(u, UnitField::MapPresence) >= kOnMap &&
           OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
  }
  static std::string Name(int u) {
    return "unit " + std::to_string(u) + " (class " + std::to_string(UnitData(u, UnitField::Class)) + ", nation " +
           std::to_string(UnitData(u, UnitField::Nation)) + ", side " + std::to_string(UnitData(u, UnitField::Side)) +
           ", map state " + std::to_string(UnitData(u, UnitField::MapPresence)) + ", at " +
           std::to_string(UnitData(u, UnitField::Col)) + "," + std::to_string(UnitData(u, UnitField::Row)) + ")";
  }

  void Check(int a, int d, int kind) {
    ++attacks_;
    std::string fault;
    if (!IsUnit(a) || !IsUnit(d)) {
      fault = "a missing unit";
    } else {
      const int distance = HexDistance(UnitData(a, UnitField::Col), UnitData(a, UnitField::Row),
                                       UnitData(d, UnitField::Col), UnitData(d, UnitField::Row));
      const int reach = ClickAttackReach(a, d);
      if (!Placed(a)) fault += " the attacker is not on the map;";
      if (!Placed(d)) fault += " the defender is not on the map;";
      if (!IsAtWar(UnitData(a, UnitField::Nation), UnitData(d, UnitField::Nation))) fault += " not at war;";
      if (UnitData(a, UnitField::Side) != CurSide) fault += " the attacker's side is not the side to move;";
      if (distance > reach && kind != kAttackSurprised && !EncounterOnTheMove)
        fault += " distance " + std::to_string(distance) + " beyond the reach " + std::to_string(reach) + ";";
      if (!fault.empty()) fault = Name(a) + " on " + Name(d) + ":" + fault;
    }
    if (fault.empty()) return;
    ++faultCount_;
    if (faults_.size() < kKept)
      faults_.push_back("turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) + ": " + fault);
  }

  int attacks_ = 0;
  int faultCount_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace game::testing
