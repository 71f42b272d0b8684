/*
 * Keeps a table of the map's airfields with their owning sides, draws from it the list the acting
 * side may use, and judges from that list whether an aircraft can still land after a flight. The
 * list holds row numbers of the table and depends on CurSide and CurNation, so it must be built
 * again after the table is rebuilt, its sides are refreshed or the turn passes to another nation.
 * Only SetAirfieldOwner does this by itself.
 */
#include "game/world/airfields.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_cells.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace basic = platform::basic;

basic::Array<int16_t> AirfieldTable(basic::Dim(0, 0), basic::Dim(0, FieldNumber(AirfieldField::Last)));
int16_t AirfieldCount = 0;
basic::Array<int16_t> OwnAirfieldList(basic::Dim(0, 0));

namespace {
int16_t SideOfHexOwner(int col, int row) {
  return static_cast<int16_t>(SideOfNation(std::as_const(HexOwner)(col, row, 0)));
}
}  // namespace

void BuildAirfieldTable() {
  // The airfields are numbered column by column, each column from its first row. The
  // terrain is read in the order it lies in memory, row by row, and the hexes found are
  // then put in the numbering's order.
  std::vector<std::pair<int, int>> fields;  // (col, row)
  ForEachMapCell(std::as_const(HexLayers), 0, [&](int c, int r, uint8_t terrain) {
    if (terrain == kTerrainAirfield) fields.emplace_back(c, r);
  });
  // Pairs sort by column, then row, so (3, 9) is numbered before (4, 1).
  std::sort(fields.begin(), fields.end());
  const int count = static_cast<int>(fields.size());
  AirfieldCount = static_cast<int16_t>(count);
  AirfieldTable.Redim(basic::Dim(0, count), basic::Dim(0, FieldNumber(AirfieldField::Last)));
  int k = 0;
  for (const auto& [c, r] : fields) {
    ++k;
    AirfieldTable(k, AirfieldField::Side) = SideOfHexOwner(c, r);
    AirfieldTable(k, AirfieldField::Col) = static_cast<int16_t>(c);
    AirfieldTable(k, AirfieldField::Row) = static_cast<int16_t>(r);
    AirfieldTable(k, AirfieldField::Kind) = 3;
  }
}

void ForgetAirfields() {
  AirfieldCount = 0;
  AirfieldTable.Redim(basic::Dim(0, 0), basic::Dim(0, FieldNumber(AirfieldField::Last)));
  OwnAirfieldList.Redim(basic::Dim(0, 0));
}

void UpdateAirfieldSides() {
  for (int k = 1; k <= AirfieldCount; ++k) {
    const int c = AirfieldTable(k, AirfieldField::Col), r = AirfieldTable(k, AirfieldField::Row);
    // A row need not come from this map's terrain, as a sector map file may supply it; one that
    // lies off the map keeps its side.
    if (!OnMap(c, r)) continue;
    const int16_t side = SideOfHexOwner(c, r);
    if (AirfieldTable(k, AirfieldField::Side) != side) AirfieldTable(k, AirfieldField::Side) = side;
  }
}

// Changes the table but not the hex owner. With CurSide 0 the list goes by HexOwner, so there the
// hex's owner must be set before this call to count.
void SetAirfieldOwner(int col, int row, int side) {
  for (int k = 1; k <= AirfieldCount; ++k) {
    if (AirfieldTable(k, AirfieldField::Col) == col && AirfieldTable(k, AirfieldField::Row) == row) {
      AirfieldTable(k, AirfieldField::Side) = static_cast<int16_t>(side);
      break;
    }
  }
  BuildOwnAirfieldList();
}

void BuildOwnAirfieldList() {
  std::vector<int16_t> rows;
  for (int k = 1; k <= AirfieldCount; ++k) {
    if (CurSide != 0) {
      if (AirfieldTable(k, AirfieldField::Side) == CurSide) rows.push_back(static_cast<int16_t>(k));
    } else {
      const int c = AirfieldTable(k, AirfieldField::Col), r = AirfieldTable(k, AirfieldField::Row);
      if (OnMap(c, r) && HexOwner(c, r, 0) == CurNation) rows.push_back(static_cast<int16_t>(k));
    }
  }
  OwnAirfieldList.Redim(basic::Dim(0, static_cast<int>(rows.size())));
  // The count goes into element 0, so the list has one element even when no airfield qualifies.
  OwnAirfieldList(0) = static_cast<int16_t>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) OwnAirfieldList(static_cast<int>(i) + 1) = rows[i];
}

int NearestOwnAirfield(int col, int row, int& entry) {
  entry = 0;
  int best = 1000;
  const int n = OwnAirfieldList.InBounds(0) ? OwnAirfieldList(0) : 0;
  for (int i = 1; i <= n; ++i) {
    const int k = OwnAirfieldList(i);
    const int d = HexDistance(col, row, AirfieldTable(k, AirfieldField::Col), AirfieldTable(k, AirfieldField::Row));
    // On equal distances the airfield with the lower row number stays.
    if (d < best) {
      best = d;
      entry = k;
    }
  }
  return best;
}

// Compares the way from the target hex to the nearest landing place with the fuel left after the
// flight there. With fuel 10, distance 4 and move rate 12, h is 6 and 10 - 6 + 1 = 5: a landing
// place up to 5 hexes off gives 1, one at 7 gives 0, and one at 12, over 10 + 1, gives -1.
int AirRangeCheck(int col, int row, int unit) {
  const int fuel = UnitData(unit, UnitField::Fuel);
  const int d0 = HexDistance(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row), col, row);
  // The flight out is charged at no less than half the move rate, however near the hex is.
  const int h = std::max(d0, UnitData(unit, UnitField::MoveRate) / 2);
  if (d0 > fuel) return 0;
  int entry = 0;
  int a = NearestOwnAirfield(col, row, entry);
  const int cls = UnitData(unit, UnitField::Class);
  // A carrier is looked for only when the airfields are too far, and only for these two classes.
  if ((cls == kClassFighter || cls == kClassTacticalBomber) && a > fuel - h + 1) {
    int carrier = 0;
    const int dc = NearestCarrierWithRoom(UnitData(unit, UnitField::Side), col, row, carrier);
    if (carrier != 0 && dc < a) a = dc;
  }
  int result = 1;
  // A landing place on the target hex or next to it passes without the fuel tests: with fuel 3 and
  // h 6 the first limit would be -2 and refuse it.
  if (a > 1) {
    if (a > fuel - h + 1) result = 0;
    if (a > fuel + 1) result = -1;
  }
  return result;
}

}  // namespace game
