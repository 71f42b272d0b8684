#pragma once
// Small helpers that the computer opponent's searches share: the ring walk with its
// direction, unit and objective field readers, and the tests every scan repeats.

#include <algorithm>
#include <utility>

#include "game/commands/question_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"

namespace game::search {

// The distance a search returns when it found nothing (the 16-bit pattern 65535).
constexpr int kNothing = -1;

inline int F(int unit, UnitField field) { return std::as_const(UnitData)(unit, field); }
// On the map: map state 0 or more.
inline bool OnTheMap(int unit) { return F(unit, UnitField::MapPresence) >= kOnMap; }
// A unit whose column and row a search may read as a hex of the map in play.
inline bool HexInPlay(int unit) { return UnitHexInPlay(unit); }
// Arrived: the entry turn is not after the current turn.
inline bool Arrived(int unit) { return F(unit, UnitField::EntryTurn) <= TurnNumber; }
// The land mass of a hex, -1 off the map.
inline int Landmass(int col, int row) { return OnMap(col, row) ? HexLandmass(col, row) : -1; }
inline int ObjCol(int obj) { return Objectives(obj, ObjectiveField::Col); }
inline int ObjRow(int obj) { return Objectives(obj, ObjectiveField::Row); }
// Element i of an objective list when it names a row of Objectives, else 0.
inline int ListedObjective(const platform::basic::Array<int16_t>& list, int i) {
  if (!list.InBounds(i)) return 0;
  const int o = list(i);
  return o >= 1 && o <= ObjectiveCount && Objectives.InBounds(o, ObjectiveField::Last) ? o : 0;
}

// The walk of every ring search: rings 1 to radius around (col, row), each starting at
// (col, row - ring) and stepping ring times in each direction 1 to 6;
// visit(c, r, ring, direction) for every hex of the map in play (in a world game not the
// window's column 0 and row 0, which hold no hex of the world, so that no search offers
// them to a move, a landing, a boarding or a retreat), direction being the one the walk
// moves in on that side of the ring. A visit returning false ends the walk. The rings
// stop at the map (RingsReachingMap): a radius may come from a unit's values.
template <typename Visit>
void WalkRings(int col, int row, int radius, Visit&& visit) {
  const int rings = RingsReachingMap(col, row, radius);
  for (int ring = 1; ring <= rings; ++ring) {
    RingHexesWalked += 6 * static_cast<uint64_t>(ring);
    int c = col, r = row - ring;
    for (int d = 1; d <= 6; ++d)
      for (int i = 0; i < ring; ++i) {
        HexStep(c, r, d);
        if (MapHexInPlay(c, r) && !visit(c, r, ring, d)) return;
      }
  }
}

}  // namespace game::search
