#pragma once
// A watch over every purchase of a game under test, fed by the purchase step where it
// charges and by the placement of a bought unit: no purchase is charged more than the
// funds (or the budget standing in for them) it was tested against, so none leaves
// them below 0; and every bought unit stands on a hex of the map that its own move
// table takes under that hex's ground condition.

#include <string>
#include <vector>

#include "game/world/buying.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/weather_codes.h"

namespace game::testing {

class PurchaseWatch {
 public:
  PurchaseWatch() {
    PurchaseWatcher.charged = [this](int nation, int32_t funds, int32_t price) { Charged(nation, funds, price); };
    PurchaseWatcher.placed = [this](int unit) { Placed(unit); };
  }
  ~PurchaseWatch() { PurchaseWatcher = {}; }
  PurchaseWatch(const PurchaseWatch&) = delete;
  PurchaseWatch& operator=(const PurchaseWatch&) = delete;

  int purchases() const { return purchases_; }
  int placements() const { return placements_; }
  int faultCount() const { return faultCount_; }
  std::string Describe() const {
    std::string text = std::to_string(faultCount_) + " faults in " + std::to_string(purchases_) + " purchases and " +
                       std::to_string(placements_) + " placements";
    for (const auto& f : faults_) text += "\n  " + f;
    return text;
  }

 private:
  static constexpr std::size_t kKept = 10;

  void Fault(const std::string& what) {
    ++faultCount_;
    if (faults_.size() < kKept)
      faults_.push_back("turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) + ": " + what);
  }

  void Charged(int nation, int32_t funds, int32_t price) {
    ++purchases_;
    if (funds - price < 0)
      Fault("nation " + std::to_string(nation) + " charged " + std::to_string(price) + " against funds of " +
            std::to_string(funds));
  }

  void Placed(int u) {
    ++placements_;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    const int mode = UnitData(u, UnitField::MoveMode);
    if (!OnMap(col, row)) {
      Fault("unit " + std::to_string(u) + " placed off the map at " + std::to_string(col) + "," + std::to_string(row));
      return;
    }
    const int terrain = HexLayers(col, row, 0);
    const int ground = WeatherRules == 1 ? GroundOfWeather(WeatherMap(col, row)) : GroundCondition;
    if (!MoveCostTable.InBounds(terrain, mode, ground) || MoveCostTable(terrain, mode, ground) >= 255)
      Fault("unit " + std::to_string(u) + " of class " + std::to_string(UnitData(u, UnitField::Class)) + " and move mode " +
            std::to_string(mode) + " placed on terrain " + std::to_string(terrain) + " at " + std::to_string(col) + "," +
            std::to_string(row) + ", which its move table refuses");
  }

  int purchases_ = 0;
  int placements_ = 0;
  int faultCount_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace game::testing
