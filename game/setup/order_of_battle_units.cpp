// Completing the units of an order of battle from their equipment records.

#include "game/setup/order_of_battle.h"

#include <algorithm>

#include "game/world/equipment_records.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"

namespace game {

void CompleteUnitFromEquipment(int u) {
  auto& d = UnitData;
  for (int f : {5, 6, 8, 13, 14, 22, 26, 29, 51, 54}) d(u, f) = 0;
  const int experience = d(u, 10);
  d(u, 15) = static_cast<int16_t>(IsSpecialEquipment(d(u, 9)) ? 1 : std::min(10 + experience / 100, 15));
  d(u, 24) = movement::ModeUsesFuel(EqpRec(16)) ? EqpRec(18) : 0;
  d(u, 25) = EqpRec(19);
  d(u, 27) = static_cast<int16_t>(d(u, 11) == 0 ? 0 : -2);
  d(u, 28) = static_cast<int16_t>(d(u, 4) == 1 ? 1 : 0);
  for (int k = 1; k <= 9; ++k) d(u, 30 + k) = EqpRec(k);
  if (d(u, 39) == 2) {
    d(u, 40) = EqpRec(10);
  } else if (d(u, 31) == 14) {
    d(u, 40) = EqpRec(41);
  } else {
    d(u, 40) = 0;
  }
  for (int k = 11; k <= 20; ++k) d(u, 30 + k) = EqpRec(k);
  d(u, 52) = EqpRec(22);
  d(u, 53) = EqpRec(23);
  for (int k = 27; k <= 30; ++k) d(u, 30 + k) = EqpRec(k);
  d(u, 61) = EqpRec(35);
  d(u, 62) = EqpRec(36);
  d(u, 63) = 1;
  // The strength figure drawn on the counter: the nation's row and the type's column.
  const int nation = d(u, 7);
  UnitStrengthTile(0, u) = static_cast<uint8_t>(NationTileRow.InBounds(nation) ? NationTileRow(nation) & 0xFF : 0);
  UnitStrengthTile(1, u) = static_cast<uint8_t>(EqpRec(38) & 0xFF);

  // Aircraft carry no organic transport.
  if (d(u, 45) == 1) d(u, 30) = 0;
  if (d(u, 30) > 0) {
    ReadEquipmentRecord(d(u, 30));
    for (int k = 1; k <= 30; ++k) UnitTransport(u, k) = EqpRec(k);
    if (d(u, 58) < 100) d(u, 58) = static_cast<int16_t>(d(u, 58) + 1900);
    if (d(u, 59) < 100) d(u, 59) = static_cast<int16_t>(d(u, 59) + 1900);
    if (movement::ModeUsesFuel(EqpRec(16))) d(u, 24) = UnitTransport(u, 18);
  }
}

}  // namespace game
