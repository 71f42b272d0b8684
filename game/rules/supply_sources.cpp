// The advanced supply rule. Primary sources are found once per game: primary
// objectives or oil hexes with at least six such hexes of their owner around them. In
// each phase a primary source of the side is live when its own flood reaches at least
// ten of the side's primary or oil hexes and supply units; live sources flood, then
// every own objective the supply reaches floods in turn, stage after stage, and the
// side's supply units carry the chain further.

#include <algorithm>
#include <string>

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/rules/supply.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_entry.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/format.h"
#include "platform/ui/backend.h"
#include "platform/ui/program.h"

namespace game {

int16_t SupplyRange = 24;

namespace {

constexpr int kSourceBox = 16;         // half side of the box counted around a source
constexpr int kSourceMinimum = 6;      // primary or oil hexes that make a source
constexpr int kLiveMinimum = 10;       // what a source's flood must reach to be live
constexpr int kSecondaryRange = 25;
constexpr uint8_t kExcluded = 255;
constexpr uint8_t kHighestMark = 254;  // counts and stage numbers stop below the exclusion mark
constexpr int16_t kUnreached = -1;
constexpr int16_t kBlocked = -2;

uint8_t Mark(int value) { return static_cast<uint8_t>(std::min<int>(value, kHighestMark)); }

int Feature(int c, int r) { return HexOwner(c, r, 1); }
int Owner(int c, int r) { return HexOwner(c, r, 0); }
int ObjCol(int i) { return Objectives(i, ObjectiveField::Col); }
int ObjRow(int i) { return Objectives(i, ObjectiveField::Row); }

void LetWindowsRun() { LetEventsRun(); }

void Caption3(const std::string& text) { SetPhaseCaption(text); }

// Every hex unreached, but enemy zones of control without an allied unit and neutral
// land block.
void MarkAdvancedBlocks() {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      int16_t value = kUnreached;
      if (ZOCMap(0, c, r) != 0) {
        const int head = HexGroundUnit(c, r);
        if (!(head > 0 && IsAllied(UnitData(head, UnitField::Nation), CurNation))) value = kBlocked;
      }
      const int owner = Owner(c, r);
      if (owner != 0 && !IsAllied(owner, CurNation) && !IsAtWar(owner, CurNation)) value = kBlocked;
      SupplyMap(c, r) = value;
    }
}

void Flood(int col, int row, int range) {
  int16_t c = static_cast<int16_t>(col), r = static_cast<int16_t>(row);
  SupplyMap(col, row) = 1;
  SpreadSupply(c, r, static_cast<int16_t>(range));
}

int SignedSupply(int col, int row) { return SupplyMap(col, row); }

bool InRange(int value) { return value >= 1 && value <= SupplyRange; }

// A live supply unit of CurSide.
bool SideSupplyUnit(int u) {
  return UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::Class) == kClassSupply &&
         UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) > -1;
}

// Primary objectives and oil of the side, not in an enemy zone of control and not
// bombed flat, keep their source flag; everything else is excluded for the phase.
void ClassifyObjectives() {
  for (int i = 1; i <= ObjectiveCount; ++i) {
    const int c = ObjCol(i), r = ObjRow(i);
    bool excluded = !OnMap(c, r) || Feature(c, r) < 2 ||
                    SideOfNation(Objectives(i, ObjectiveField::OwnerNation)) != CurSide;
    if (!excluded && ZOCMap(0, c, r) != 0) excluded = true;
    if (!excluded) {
      ReadBombDamage(c, r);
      if (BombDamage >= 200) excluded = true;
    }
    const uint8_t flag = ObjectiveSupplyFlag.InBounds(i) ? ObjectiveSupplyFlag(i) : 0;
    ObjectiveSupplied(i) = excluded ? kExcluded : flag;
  }
}

// The live count of a primary source: the side's primary and oil hexes its own flood
// reaches in its box, and the side's supply units standing in the box.
int LiveCount(int col, int row) {
  const int c0 = std::max(0, col - SupplyRange), c1 = std::min<int>(MapMaxCol, col + SupplyRange);
  const int r0 = std::max(0, row - SupplyRange), r1 = std::min<int>(MapMaxRow, row + SupplyRange);
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r)
      if (SignedSupply(c, r) > kBlocked) SupplyMap(c, r) = kUnreached;
  Flood(col, row, SupplyRange);
  int count = 0;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      if (InRange(SignedSupply(c, r)) && Feature(c, r) > 1 && SideOfNation(Owner(c, r)) == CurSide) ++count;
      WalkStack(HexGroundUnit(c, r), [&](int u) {
        if (!SideSupplyUnit(u)) return;
        ++count;
        ShowActionHex(c, r);
      });
    }
  return count;
}

void CheckPrimarySources() {
  for (int i = 1; i <= ObjectiveCount; ++i) {
    const int mark = ObjectiveSupplied(i);
    if (mark < 2 || mark > kHighestMark) continue;
    // The line under the small scroll bar, which keeps the person's own figures while
    // the computer moves in front of them.
    SetTraceLabelCaption(platform::basic::CStr(i));
    LetWindowsRun();
    const int count = LiveCount(ObjCol(i), ObjRow(i));
    ObjectiveSupplied(i) = count >= kLiveMinimum ? Mark(count) : 0;
  }
}

// Own objectives that the supply has reached become sources of range 25, until a pass
// finds no more.
void ActivateSecondarySources(int stage) {
  bool any = true;
  while (any) {
    any = false;
    for (int i = 1; i <= ObjectiveCount; ++i) {
      if (ObjectiveSupplied(i) != 0) continue;
      const int c = ObjCol(i), r = ObjRow(i);
      if (!OnMap(c, r) || !InRange(SignedSupply(c, r))) continue;
      Flood(c, r, kSecondaryRange);
      ObjectiveSupplied(i) = Mark(stage);
      any = true;
    }
  }
}

// The side's unmoved supply units: one at the edge of the supply extends the chain;
// one inside it, or cut off, floods as a source of its own. True when one extended.
bool ExtendBySupplyUnits() {
  bool extended = false;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Moved) != kNotMoved || !SideSupplyUnit(u)) continue;
    const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
    if (!OnMap(c, r)) continue;
    if (SignedSupply(c, r) == SupplyRange) {
      Flood(c, r, SupplyRange);
      UnitData(u, UnitField::Moved) = kMovedThisTurn;
      extended = true;
    }
    if (SignedSupply(c, r) < SupplyRange) {
      Flood(c, r, SupplyRange);
      if (LastAnswer == 1) UnitData(u, UnitField::Moved) = kMovedThisTurn;
    }
  }
  return extended;
}

void ReadBackSupply() {
  for (int u = 1; u <= UnitCount; ++u) {
    // A unit yet to enter play stands on no hex: it gets no supply state.
    if (UnitData(u, UnitField::Side) != CurSide || UnitYetToEnter(u)) continue;
    FreeHeldUnit(u, kMovedCannotMove);
    const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
    if (!OnMap(c, r)) continue;
    int value = SignedSupply(c, r);
    if (value > SupplyRange) value = -1;
    const int terrain = HexLayers(c, r, 0);
    if (value == -1 && (terrain == kTerrainCity || terrain == kTerrainPort)) value = SupplyRange;
    UnitData(u, UnitField::SupplyState) = static_cast<int16_t>(value);
  }
}

}  // namespace

void InitSupplySources() {
  ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
  ObjectiveSupplyFlag.Redim(basic::Dim(0, ObjectiveCount));
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  MoveCostMap.Fill(-1);
  for (int i = 1; i <= ObjectiveCount; ++i) {
    const int oc = ObjCol(i), orow = ObjRow(i);
    if (!OnMap(oc, orow) || Feature(oc, orow) < 2) continue;
    const int owner = Objectives(i, ObjectiveField::OwnerNation);
    const int c0 = std::max(0, oc - kSourceBox), c1 = std::min<int>(MapMaxCol, oc + kSourceBox);
    const int r0 = std::max(0, orow - kSourceBox), r1 = std::min<int>(MapMaxRow, orow + kSourceBox);
    int count = 0;
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r)
        if (Feature(c, r) > 1 && Owner(c, r) == owner) ++count;
    if (count >= kSourceMinimum) ObjectiveSupplyFlag(i) = ObjectiveSupplied(i) = Mark(count);
  }
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  for (int i = 1; i <= ObjectiveCount; ++i)
    if (ObjectiveSupplyFlag(i) != 0 && OnMap(ObjCol(i), ObjRow(i))) MoveCostMap(ObjCol(i), ObjRow(i)) = 1;
}

void SupplyPhaseSources() {
  SupplyRange = 24;
  ObjectiveSupplied.Redim(basic::Dim(0, ObjectiveCount));
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  BuildEnemyZOC();
  SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));

  // Supply units: a naval one moves two ranges a turn; a mounted one of the side
  // walks so it can act as a depot. Their maximum strength follows their strength up
  // but never down, so battle damage to a supply unit can still be replaced.
  for (int u = 1; u <= UnitCount; ++u) {
    if (!IsSupplyUnit(u) || UnitYetToEnter(u)) continue;
    int16_t& maxStrength = UnitData(u, UnitField::MaxStrength);
    maxStrength = std::max(maxStrength, UnitData(u, UnitField::Strength));
    if (UnitData(u, UnitField::TargetType) == kTargetNaval)
      UnitData(u, UnitField::MoveRate) = static_cast<int16_t>(2 * SupplyRange);
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::MapPresence) >= -1 &&
        UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::Mounted) == 1) {
      int16_t unit = static_cast<int16_t>(u);
      MountDismount(unit);
    }
  }

  MarkAdvancedBlocks();
  ClassifyObjectives();
  Caption3("Checking Primary Supply Sources");
  CheckPrimarySources();

  Caption3("Extending Supply Chain");
  LetWindowsRun();
  MarkAdvancedBlocks();
  for (int i = 1; i <= ObjectiveCount; ++i) {
    const int mark = ObjectiveSupplied(i);
    if (mark >= 2 && mark <= kHighestMark && OnMap(ObjCol(i), ObjRow(i))) Flood(ObjCol(i), ObjRow(i), SupplyRange);
  }

  for (int stage = 2;; ++stage) {
    Caption3("Supply chain " + platform::basic::CStr(stage));
    Pause(500);
    LetWindowsRun();
    ActivateSecondarySources(stage);
    if (!ExtendBySupplyUnits()) break;
  }
  ReadBackSupply();
}

}  // namespace game
