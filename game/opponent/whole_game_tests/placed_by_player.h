#pragma once
// The units a scenario's order of battle leaves to their player to place at the start
// (entry turn -1), watched in a running game from outside: each must be in play by its
// side's first turn, on a hex its side may hold.

#include <filesystem>
#include <string>
#include <vector>

#include "game/commands/orders.h"
#include "game/setup/tests/oob_units.h"
#include "game/world/equipment_fields.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/strings.h"

namespace game::testing {

// The units of the installation's scenario ("duel.scn") its order of battle leaves to
// their player to place.
inline std::vector<OobUnitLine> ScenarioUnitsPlacedByPlayer(const std::filesystem::path& root,
                                                            const std::string& scenario) {
  const std::string base = scenario.substr(0, scenario.rfind('.'));
  return UnitsPlacedByPlayer(root / "scenario" / (base + ".oob"));
}

// The rows of the running game that hold the order of battle's unit: its name and side.
inline std::vector<int> RowsOf(const OobUnitLine& line) {
  std::vector<int> rows;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == line.Side() &&
        platform::basic::Trim(platform::basic::TrimRecordString(ReadUnitName(u))) == line.StoredName())
      rows.push_back(u);
  return rows;
}

// Each of the units that is not in play on a hex its side may hold (in its stack, on
// terrain that takes it, on a hex of a nation of its side, or of no nation for a ship),
// or is not in the game at all, named; empty when all are.
inline std::vector<std::string> PlacedByPlayerOutOfPlay(const std::vector<OobUnitLine>& lines) {
  std::vector<std::string> out;
  for (const OobUnitLine& line : lines) {
    const std::string who = "\"" + line.StoredName() + "\" of side " + std::to_string(line.Side());
    const std::vector<int> rows = RowsOf(line);
    if (rows.empty()) out.push_back(who + " is not in the game");
    for (int u : rows) {
      const std::string at = who + " (unit " + std::to_string(u) + ")";
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      if (!UnitInPlay(u)) {
        out.push_back(at + " is not in play: strength " + std::to_string(UnitData(u, UnitField::Strength)) +
                      ", entry turn " + std::to_string(UnitData(u, UnitField::EntryTurn)) + ", presence " +
                      std::to_string(UnitData(u, UnitField::MapPresence)));
        continue;
      }
      const std::string hex = "(" + std::to_string(col) + "," + std::to_string(row) + ")";
      const int owner = HexOwner(col, row, 0);
      const int ownerSide = owner >= 1 && NationSide.InBounds(owner) ? NationSide(owner) : 0;
      const bool ship = UnitData(u, UnitField::MoveMode) == kMoveModeNaval;
      if (!UnitMayBePlacedOn(u, col, row)) out.push_back(at + " stands at " + hex + " on terrain that does not take it");
      if (ownerSide != line.Side() && !(ship && ownerSide == 0))
        out.push_back(at + " stands at " + hex + ", a hex of side " + std::to_string(ownerSide));
      if (UnitData(u, UnitField::EntryTurn) != 0) out.push_back(at + " has entry turn " + std::to_string(UnitData(u, UnitField::EntryTurn)));
    }
  }
  return out;
}

}  // namespace game::testing
