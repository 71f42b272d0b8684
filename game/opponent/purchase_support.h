#pragma once
// Small helpers shared by the computer opponent's purchase procedures.

#include <algorithm>
#include <cstdint>

#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/purchase_lists.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"

namespace game::purchase {

// The 16-bit value of a whole number (low 16 bits, signed).
inline int16_t Wrap16(int32_t v) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v)));
}

// True when CurNation's purchase list holds the class.
inline bool Listed(int cls) {
  return cls >= 0 && ClassPermission.InBounds(CurNation, cls) &&
         ClassPermission(CurNation, cls) > 0;
}
inline int Permission(int cls) {
  return Listed(cls) ? ClassPermission(CurNation, cls) : 0;
}

// True when the computer decides CurNation's purchases.
inline bool StrategicComputer() {
  return StrategicAI.InBounds(CurNation) && StrategicAI(CurNation) != 0;
}

// The funds of CurNation (0 for a number outside the table).
inline int32_t Funds() {
  return Prestige.InBounds(CurNation) ? Prestige(CurNation) : 0;
}
inline void SetFunds(int32_t v) {
  if (Prestige.InBounds(CurNation)) Prestige(CurNation) = v;
}
// A 16-bit account of CurNation (Reserves, AirBudget, NavalBudget).
inline int16_t Account(const platform::basic::Array<int16_t>& a) {
  return a.InBounds(CurNation) ? a(CurNation) : 0;
}
// Sets a 16-bit account of CurNation; a value past the account's range is held at its
// end, never wrapped round into the other sign.
inline void SetAccount(platform::basic::Array<int16_t>& a, int32_t v) {
  if (a.InBounds(CurNation))
    a(CurNation) = static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}
// Moves an amount (of either sign) into a 16-bit account, no farther than the account's
// range holds, and returns what was moved, for the caller to take from the funds or the
// account it came from: money merged into an account is kept whole, never wrapped round
// nor cut off.
inline int32_t MoveIntoAccount(int16_t& account, int64_t amount) {
  const int64_t total = std::clamp<int64_t>(account + amount, INT16_MIN, INT16_MAX);
  const auto moved = static_cast<int32_t>(total - account);
  account = static_cast<int16_t>(total);
  return moved;
}

// Column k of purchase entry e (0 outside the list).
inline int Entry(EquipmentField k, int e) {
  return e >= 1 && e <= EquipAvailCount && EquipAvail.InBounds(FieldNumber(k), e) ? EquipAvail(k, e)
                                                                                  : 0;
}
inline int EntryEquipment(int e) {
  return e >= 1 && e <= EquipAvailCount &&
                 EquipAvail.InBounds(FieldNumber(PurchaseColumn::Equipment), e)
             ? EquipAvail(PurchaseColumn::Equipment, e)
             : 0;
}

// A roll 1..n.
inline int Roll(int n) {
  return platform::basic::Roll(n);
}

// Hex tests.
inline int Terrain(int c, int r) {
  return OnMap(c, r) ? HexLayers(c, r, 0) : -1;
}
inline int Feature(int c, int r) {
  return OnMap(c, r) ? HexOwner(c, r, 1) : 0;
}
inline int HexNation(int c, int r) {
  return OnMap(c, r) ? HexOwner(c, r, 0) : 0;
}
inline bool IsMainObjective(int c, int r) {
  return Feature(c, r) == 2 || Feature(c, r) == 3;
}
inline bool IsWaterTerrain(int t) {
  return t == kTerrainRiver || t == kTerrainLake || t == kTerrainCanal;
}
inline int SurfaceHead(int c, int r) {
  return OnMap(c, r) ? HexGroundUnit(c, r) : 0;
}
inline int AirHead(int c, int r) {
  return OnMap(c, r) ? HexAirUnit(c, r) : 0;
}
inline bool InEnemyZone(int c, int r) {
  return ZOCMap.InBounds(0, c, r) && ZOCMap(0, c, r) == 1;
}

// Field of an Objectives row.
inline int Obj(int o, ObjectiveField f) {
  return Objectives.InBounds(o, FieldNumber(f)) ? Objectives(o, f) : 0;
}
// The Objectives row at position i of the own or target list (0 outside it).
inline int OwnObjective(int i) {
  return i >= 1 && i <= OwnObjCount && OwnObjList.InBounds(i) ? OwnObjList(i) : 0;
}
inline int TargetObjective(int i) {
  return i >= 1 && i <= TargetObjCount && TargetObjList.InBounds(i) ? TargetObjList(i) : 0;
}

// AIBuyUnitAt at a copy of the hex; returns the result code.
int BuyAtHex(int c, int r);
// The number of enemy units whose weapons reach the hex.
int EnemyFireOn(int c, int r);
// How many units of CurSide of the class stand within the distance; last := the last met.
int FriendlyNear(int c, int r, int distance, int cls, int& last);
// CountForcesNear around a copy of the hex: the enemy count, and the friendly count.
int EnemyCountNear(int c, int r, int radius, int selector, int& friendly);
// Distance from the hex to the nearest enemy land unit or enemy-owned road hex found
// within the radius (0 on the hex), -1 when none.
int EnemyNearDistance(int c, int r, int radius);
// The Objectives row of the nearest target objective with any feature, 0 none.
int NearestFeaturedTarget(int c, int r);
// The unit classes of a hex's stack: true when some unit of the layer matches.
template <class Pred>
bool StackHas(int first, Pred pred) {
  int guard = UnitCount + 1;
  for (int u = first; u >= 1 && u <= UnitCount && guard-- > 0;
       u = UnitData(u, UnitField::NextInStack))
    if (pred(u)) return true;
  return false;
}

// The stacking check of every placement into an occupied hex: the world test admits
// a unit of the buying nation (CurNation) into the hex's surface stack, and the stack
// has room for `strength` more points.
bool SurfaceStackAdmits(int c, int r, int strength);

}  // namespace game::purchase
