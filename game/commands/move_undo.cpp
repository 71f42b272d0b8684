// The undo of the last move: the record of every unit the move touched, the test that
// the record can still be given back exactly, and the undo itself.

#include "game/commands/move_undo.h"

#include <algorithm>
#include <vector>

#include "game/commands/move_state.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

using Row = std::vector<int16_t>;

Row ReadRow(int unit) {
  Row row(static_cast<size_t>(UnitFieldMax) + 1);
  for (int f = 0; f <= UnitFieldMax; ++f) row[f] = UnitData(unit, f);
  return row;
}

// Fields that change without any order of the unit: the stack link follows the
// other units of its hex, and the command bar settles the supply state of a selection.
bool Ignored(int field) {
  return field == FieldNumber(UnitField::NextInStack) ||
         field == FieldNumber(UnitField::SupplyState);
}

struct Touched {
  int unit = 0;
  Row before, after;
};

// A move as the undo gives it back. It belongs to the unit that moved, so that selecting
// other units (or the same one again) in between cannot change what the undo restores.
struct MoveRecord {
  int unit = 0;
  int col = 0, row = 0;                              // the start hex
  std::vector<Touched> units;                        // the mover first
  std::vector<int> stacksBefore[2], stacksAfter[2];  // the start hex's surface and air stacks
  int nation = 0;                                    // whose rail points the move used
  int16_t railBefore = 0, railAfter = 0;
  bool sealed = false;
};

MoveRecord lastMove, pending;
// The move order now running kept its record, and its caller seals it.
bool keptThisOrder = false, sealedByCaller = false;
// The unit's real fields, kept by the caller of a move made with stand-in fields.
int standInUnit = 0;
Row standInRow;

std::vector<int> StackList(int layer, int col, int row) {
  std::vector<int> units;
  WalkStack(FirstUnitInStack(layer, col, row), [&](int u) { units.push_back(u); });
  return units;
}

int16_t RailPointsOf(int nation) {
  return RailPointsUsed.InBounds(nation) ? RailPointsUsed(nation) : 0;
}

bool Touches(const MoveRecord& r, int unit) {
  return std::any_of(r.units.begin(), r.units.end(),
                     [&](const Touched& t) { return t.unit == unit; });
}

void Touch(MoveRecord& r, int unit) {
  if (IsUnit(unit) && !Touches(r, unit)) r.units.push_back({unit, ReadRow(unit), {}});
}

void Seal(MoveRecord& r) {
  for (Touched& t : r.units) t.after = ReadRow(t.unit);
  for (int l = 0; l <= 1; ++l) r.stacksAfter[l] = StackList(l, r.col, r.row);
  r.railAfter = RailPointsOf(r.nation);
  r.sealed = true;
}

// True when everything the move touched still stands as the move left it.
bool Unchanged(const MoveRecord& r) {
  for (const Touched& t : r.units) {
    if (!IsUnit(t.unit)) return false;
    for (int f = 0; f <= UnitFieldMax; ++f)
      if (!Ignored(f) && UnitData(t.unit, f) != t.after[f]) return false;
  }
  for (int l = 0; l <= 1; ++l) {
    if (StackList(l, r.col, r.row) != r.stacksAfter[l]) return false;
    // A unit of the start hex that is neither touched nor still there left it otherwise.
    for (int x : r.stacksBefore[l])
      if (!Touches(r, x) &&
          std::find(r.stacksAfter[l].begin(), r.stacksAfter[l].end(), x) == r.stacksAfter[l].end())
        return false;
  }
  return RailPointsOf(r.nation) == r.railAfter;
}

}  // namespace

void StartMoveRecord(int unit) {
  pending = {};
  keptThisOrder = false;
  sealedByCaller = IsUnit(unit) && standInUnit == unit;
  if (!IsUnit(unit)) return;
  pending.unit = unit;
  pending.col = UnitData(unit, UnitField::Col);
  pending.row = UnitData(unit, UnitField::Row);
  Touch(pending, unit);
  if (sealedByCaller) pending.units.front().before = standInRow;
  standInUnit = 0;
  // A transport's passenger rides along.
  const int cls = UnitData(unit, UnitField::Class);
  const int p = UnitData(unit, UnitField::Passenger);
  if ((cls == kClassNavalTransport || cls == kClassAirTransport || cls == kClassGroundTransport) &&
      p != unit && IsUnit(p) && UnitData(p, UnitField::MapPresence) < kOnMap)
    Touch(pending, p);
  // The move closes the move of the unit selected before it and of the last unit that
  // kept points: both may lose their moved mark to it.
  if (UndoState != unit) Touch(pending, UndoState);
  if (AttackState != unit) Touch(pending, AttackState);
  for (int l = 0; l <= 1; ++l) pending.stacksBefore[l] = StackList(l, pending.col, pending.row);
  pending.nation = CurNation;
  pending.railBefore = RailPointsOf(CurNation);
}

void TakeAlongInMoveRecord(int unit) {
  Touch(pending, unit);
}

void KeepMoveRecord() {
  lastMove = pending;
  lastMove.sealed = false;
  keptThisOrder = true;
}

void SealMoveRecord() {
  if (keptThisOrder && !sealedByCaller && lastMove.unit != 0) Seal(lastMove);
}

void SealLastMove() {
  if (keptThisOrder && sealedByCaller && lastMove.unit != 0 && !lastMove.sealed) Seal(lastMove);
}

void MoveWithStandIns(int unit) {
  standInUnit = IsUnit(unit) ? unit : 0;
  if (standInUnit != 0) standInRow = ReadRow(unit);
}

void ForgetLastMove() {
  lastMove = {};
  keptThisOrder = false;
  standInUnit = 0;
}

void BlockUndo() {
  ForgetLastMove();
  UndoBlocked = 1;
}

void ClearUndoBlock() {
  if (UndoBlocked != 0) ForgetLastMove();
  UndoBlocked = 0;
}

bool UndoOfferedFor(int unit) {
  const MoveRecord& r = lastMove;
  return r.unit != 0 && r.unit == unit && r.sealed && UndoBlocked == 0 && Unchanged(r);
}

bool UndoOffered() {
  return UndoOfferedFor(UndoState);
}

void UndoMove() {
  // The selected unit's own last move, also when another unit was looked at in between;
  // else the move of the unit last moved.
  const int u = UndoOfferedFor(CurUnit) ? CurUnit : UndoOfferedFor(UndoState) ? UndoState : 0;
  CurUnit = static_cast<int16_t>(u);
  if (u == 0) return;
  const MoveRecord r = lastMove;
  ForgetLastMove();
  const int leftCol = UnitData(u, UnitField::Col), leftRow = UnitData(u, UnitField::Row);
  // The units of the start hex leave their stacks, every touched unit gets its fields
  // back, and the start hex's stacks are built again in their order before the move.
  for (int l = 0; l <= 1; ++l)
    for (int x : r.stacksBefore[l])
      if (UnitData(x, UnitField::MapPresence) >= kOnMap) RemoveUnitFromHex(x);
  for (const Touched& t : r.units)
    for (int f = 0; f <= UnitFieldMax; ++f)
      if (f != FieldNumber(UnitField::NextInStack)) UnitData(t.unit, f) = t.before[f];
  for (int l = 0; l <= 1; ++l)
    for (auto x = r.stacksBefore[l].rbegin(); x != r.stacksBefore[l].rend(); ++x)
      PutUnitInHex(r.col, r.row, *x);
  if (RailPointsUsed.InBounds(r.nation)) RailPointsUsed(r.nation) = r.railBefore;

  ActionHexCol = UnitData(u, UnitField::Col);
  ActionHexRow = UnitData(u, UnitField::Row);
  UndoState = CurUnit;
  DrawIntoMapBuffer();
  Print_hex(leftCol, leftRow, 0);
  Print_hex(ActionHexCol, ActionHexRow, 0);
  Show_Stack(ActionHexCol, ActionHexRow);
  SetMapViewMode(0);
  RedrawBuffers();
  BlitPic1();
  // The unit stays selected as a new selection of it leaves it: its move range from the
  // hex it is back on lit, its readouts and its stack shown. Otherwise the map would
  // show the side's sight, which reads like a range, and the range left from the undone
  // move would stay in the cost map.
  PickUpStuff();
}

}  // namespace game
