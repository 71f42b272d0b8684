#include "game/world/click_range.h"

#include <cstdint>

#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

// The unit's state a range depends on, and the map as it was built.
struct RangeNote {
  bool noted = false;
  ClickMap purpose = ClickMap::MoveRange;
  int unit = 0;
  int col = 0, row = 0, layer = 0, mode = 0, rate = 0, used = 0, fuel = 0, strength = 0;
  int lowCol = 0, highCol = -1, lowRow = 0, highRow = -1;
  uint64_t fingerprint = 0;
};

RangeNote note;

// A hash of the map's values that the hexes holding 0 do not change: the sum of a mix of
// each other hex's place and value. Where the map is known to hold 0 outside a box (a
// move range), the box alone is read.
uint64_t Fingerprint() {
  uint64_t h = 1469598103934665603ull;
  if (!MoveCostMap.IsAllocated() || MoveCostMap.Dims() != 2) return h;
  const basic::Array<int16_t>& map = MoveCostMap;
  movement::Box box{map.LBound(1), map.UBound(1), map.LBound(2), map.UBound(2)};
  movement::Box known;
  if (map.LBound(1) == 0 && map.LBound(2) == 0 && movement::CostMapExtentKnown(known)) box = known;
  for (int r = box.r0; r <= box.r1; ++r)
    for (int c = box.c0; c <= box.c1; ++c) {
      const auto v = static_cast<uint16_t>(map(c, r));
      if (v == 0) continue;
      // The finishing mix of splitmix64 over the hex's place and value.
      uint64_t x = (static_cast<uint64_t>(static_cast<uint32_t>(c)) << 40) ^ (static_cast<uint64_t>(static_cast<uint32_t>(r)) << 16) ^ v;
      x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
      x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
      h += x ^ (x >> 31);
    }
  return h;
}

// The map's bounds, the only part of a note that a map built for no unit has.
RangeNote ShapeOfMap() {
  RangeNote n;
  if (MoveCostMap.IsAllocated()) {
    n.lowCol = MoveCostMap.LBound(1);
    n.highCol = MoveCostMap.UBound(1);
    n.lowRow = MoveCostMap.LBound(2);
    n.highRow = MoveCostMap.UBound(2);
  }
  return n;
}

RangeNote NoteOf(int unit) {
  RangeNote n = ShapeOfMap();
  n.unit = unit;
  n.col = UnitData(unit, UnitField::Col);
  n.row = UnitData(unit, UnitField::Row);
  n.layer = UnitData(unit, UnitField::StackLayer);
  n.mode = UnitData(unit, UnitField::MoveMode);
  n.rate = UnitData(unit, UnitField::MoveRate);
  n.used = UnitData(unit, UnitField::MovesUsed);
  n.fuel = UnitData(unit, UnitField::Fuel);
  n.strength = UnitData(unit, UnitField::Strength);
  return n;
}

bool SameShape(const RangeNote& a, const RangeNote& b) {
  return a.lowCol == b.lowCol && a.highCol == b.highCol && a.lowRow == b.lowRow &&
         a.highRow == b.highRow;
}

bool IsUnitRow(int unit) {
  return unit >= 1 && unit <= UnitCount;
}

}  // namespace

void NoteClickMap(ClickMap purpose, int unit) {
  if (!IsUnitRow(unit)) {
    ForgetClickMap();
    return;
  }
  note = NoteOf(unit);
  note.noted = true;
  note.purpose = purpose;
  note.fingerprint = Fingerprint();
}

void NoteClickMarks(ClickMap purpose) {
  note = ShapeOfMap();
  note.noted = true;
  note.purpose = purpose;
  note.fingerprint = Fingerprint();
}

bool ClickMarksHeld(ClickMap purpose) {
  if (!note.noted || note.unit != 0 || note.purpose != purpose || !MoveCostMap.IsAllocated())
    return false;
  return SameShape(note, ShapeOfMap()) && Fingerprint() == note.fingerprint;
}

bool ClickMapHeld(ClickMap purpose) {
  if (!IsUnitRow(note.unit) || note.purpose != purpose) return false;
  return SameShape(note, NoteOf(note.unit)) && Fingerprint() == note.fingerprint;
}

bool ClickMapHolds(ClickMap purpose, int unit) {
  if (note.unit != unit || !ClickMapHeld(purpose)) return false;
  const RangeNote now = NoteOf(unit);
  return now.col == note.col && now.row == note.row && now.layer == note.layer &&
         now.mode == note.mode && now.rate == note.rate && now.used == note.used &&
         now.fuel == note.fuel && now.strength == note.strength;
}

void ForgetClickMap() {
  note = RangeNote{};
}

}  // namespace game
