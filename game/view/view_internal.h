#pragma once
// Small helpers the map view's files share: safe reads of the tables whose index may
// lie outside them.

#include <cstdint>

#include "game/world/equipment_fields.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/transport_fields.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game::view {

// A flag of the view (the bars' paging and following, ScrollState and
// SettingScrollBars) set for a stretch of code and set to its value after it however the
// stretch ends: an error escaping a window load or a redraw made inside it does not
// leave the bars unable to page or to follow.
class FlagForAStretch {
 public:
  FlagForAStretch(int16_t& flag, int16_t during, int16_t after) : flag_(flag), after_(after) {
    flag_ = during;
  }
  ~FlagForAStretch() { flag_ = after_; }
  FlagForAStretch(const FlagForAStretch&) = delete;
  FlagForAStretch& operator=(const FlagForAStretch&) = delete;

 private:
  int16_t& flag_;
  int16_t after_;
};

// Field f of unit u, 0 when u is not a unit row.
inline int Unit(int u, UnitField f) {
  return UnitData.InBounds(u, FieldNumber(f)) ? UnitData(u, f) : 0;
}
// Field f of unit u's organic transport record, 0 outside the table.
inline int Transport(int u, TransportField f) {
  return UnitTransport.InBounds(u, FieldNumber(f)) ? UnitTransport(u, f) : 0;
}
// SideIsAI of a side, 0 for a side outside the table.
inline int SideAI(int side) {
  return SideIsAI.InBounds(side) ? SideIsAI(side) : 0;
}
// True when no side is played by a person: whoever looks at the map then plays none of
// them and sees every unit of every side on lit ground, whatever the side to move has
// spotted.
inline bool WholeMapShown() { return !PersonPlaysASide(); }
// SpotMap(layer, col, row), 0 outside the map.
inline int Spot(int layer, int col, int row) {
  return SpotMap.InBounds(layer, col, row) ? SpotMap(layer, col, row) : 0;
}
// Whose sight the map's units are drawn by: every unit while nobody plays; the people's
// view (spotting layer 0) while a computer-run side moves, or no side does, in a game a
// person plays; else the view of the side to move (layer 1), a person's.
enum class MapSight { Whole, People, SideToMove };
inline MapSight CurrentMapSight() {
  if (WholeMapShown()) return MapSight::Whole;
  const bool sideToMove = CurSide >= 1 && CurSide <= SideCount && SideAI(CurSide) == 0;
  return sideToMove ? MapSight::SideToMove : MapSight::People;
}
// What the map's sight holds at a hex: 1 seen, 2 sighted from afar or own territory out
// of sight (only aircraft show there, as a silhouette), 0 unseen.
inline int HexSight(MapSight sight, int col, int row) {
  if (sight == MapSight::Whole) return 1;
  return Spot(sight == MapSight::People ? 0 : 1, col, row);
}

// While one lives, the hex painters read bomb damage from one copy of bomb.dat taken
// when it was made, instead of one file read per hex (a full redraw or a strip).
class BombDamageSnapshot {
 public:
  BombDamageSnapshot();
  ~BombDamageSnapshot();
  BombDamageSnapshot(const BombDamageSnapshot&) = delete;
  BombDamageSnapshot& operator=(const BombDamageSnapshot&) = delete;
};
// The hex's bomb damage; BombDamage is left as it was.
int HexBombDamage(int col, int row);

}  // namespace game::view
