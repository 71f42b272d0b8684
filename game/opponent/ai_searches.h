#pragma once
// The computer opponent's searches: the ring search around a hex with its selectors,
// the objective finders, the unit finders and counts, and the force tallies and unit
// marks that open a computer nation's turn.
//
// Conventions of every search here: results come back through the reference
// arguments each procedure names, and nothing else is written unless its comment says
// so. A distance found nothing is -1 (the 16-bit pattern 65535) unless a search names
// another value; a unit found nothing is 0 (or -1 where said), an objective 0. A
// strict comparison keeps the first candidate in search order, one that accepts an
// equal distance keeps the last. A hex argument that is not written keeps the
// caller's value. Every walk around a centre visits rings 1 to the radius, each ring
// starting north of the centre and going round clockwise (WalkRing), hexes off the
// map skipped.

#include <cstdint>

#include "game/opponent/cost_map_threats.h"
#include "game/world/unit_fields.h"
#include "platform/basic/array.h"

namespace game {

// ---- Ring search --------------------------------------------------------------------

// Looks at the centre (x, y) and the rings 1 to radius around it and applies the test
// of the selector to each hex on the map. found := 0 on entry; then, by selector:
//   0  first hex whose layer stack is empty and that CurUnit could enter: found 1, x y.
//   1  enemy-topped layer stacks of the rings (plus, for an air CurUnit, the enemy
//      units of the centre's air stack): found := the count; x, y, aux := the last
//      such hex and its direction code.
//   4  first hex CurUnit may step into after an attack (not water, stacking allows);
//      under hex weather sets GroundCondition from each hex tested.
//   5  a safe inland hex (no zone of control, not coastal) where CurUnit fits; stops
//      at one held by CurSide. x, y, aux.
//   6  an allied free naval transport on the centre (MoveCostMap of the centre := 1)
//      or in the rings: found 1, aux := the transport (the last one met).
//   7  found := the number of ring hexes topped by an allied non-supply unit.
//   20 + k (k 0..17): found := the first allied unit of class k on the last ring hex
//      holding one.
//   40 first empty sea or port hex (stops), else the allied one with the weakest
//      stack: found 1, x, y, aux.
//   45 clears MoveCostMap, then marks embarkation points with 1 (ports and empty sea
//      hexes; under the stay-on-map rule hexes with a free allied naval transport,
//      aux := it); found 1 when any.
//   47 a rail transport of CurSide on the centre (free) or in the rings: found := it.
//   48 marks MoveCostMap 1 on the centre and ring hexes holding a free rail transport
//      of CurSide; found stays 0.
//   51 an empty land hex next to the enemy, preferably beside own artillery: x, y.
//   54 first land hex passable for move mode 0: found 1, x, y (a cost of 254 does
//      not stop the walk).
//   55 a hex CurUnit may move or land into (see ring_search.cpp): found 1, x, y; in a
//      human side's turn marks MoveCostMap 1 on the matches of ring 1.
//   57 found 1 when the centre or a ring hex is an airfield.
//   60 a hex for an air unit away from threats: found 1, x, y.
//   63 the last enemy-topped ground stack: found 1, x, y, aux.
//   64 found := the number of hexes passing the move-or-land test of selector 55.
//   67 found := the number of land hexes.
//   69 found 1 when an empty land hex (not water, not rough or worse) is in the rings.
// Unknown selectors find nothing. A selector that records a hex without stopping
// walks its later rings around the centre the caller gave.
void SearchHexRings(int& x, int& y, int radius, int selector, int& aux, int& found);
// The move-or-land test of selector 55 for the current transport's own hex: true when
// its passenger may land where the transport stands (land or a port, room, no unit of
// a nation it is not allied with). Under the standard rule the transport itself,
// which leaves play as it lands its passenger, is not counted in the stack.
bool TransportMayLandOnItsHex();

// ---- Objective finders --------------------------------------------------------------

// The Objectives row of the nearest target objective (TargetObjList) of the kind (1,
// 7, 9, 10, 12, 13, 18, 19) to (x, y); 0 when none. Earlier list rows win ties.
void FindNearestTargetObjective(int x, int y, int kind, int& obj);
// The same over OwnObjList for kinds 0 to 8, 10 to 15, 17 to 19, 21, 22; LastAnswer
// := the best distance (kind 8: the best threat distance), or the kind's start bound
// when nothing was found.
void FindNearestOwnObjective(int x, int y, int kind, int& obj);
// The value of guarding the objective hex (x, y) and its rings up to radius; halved
// for a coastal centre, whose surroundings are not added.
void ObjectiveHexValue(int x, int y, double& value, int radius);
// The nearest own port of CurNation linked by sea to (x, y), else the nearest own-side
// port of kind 13 of FindNearestOwnObjective; obj is expected to be 0 on entry.
void FindReachablePortObjective(int x, int y, int& obj);
// Sends the nearest free computer sea transport of CurSide toward the own port nearest
// (x, y) that is linked by sea to it.
void SendTransportToPort(int x, int y);

// ---- Unit finders and counts --------------------------------------------------------

// Nearest unit at war with CurNation with strength above 0 within maxDist, on the map or
// carried; in a world game on the map only (inside the loaded window). Equal distances
// keep the higher unit number. Nothing: dist -1, unit 0.
void FindNearestEnemyUnit(int x, int y, int& dist, int maxDist, int& unit);
// Nearest enemy aircraft on the map; dist := the best distance (MapMaxCol + MapMaxRow
// when none), unit unchanged when none.
void FindNearestEnemyAirUnit(int x, int y, int& dist, int& unit);
// Distance of the nearest enemy surface unit on the map within maxDist, else -1.
void FindNearestEnemySurfaceUnit(int x, int y, int& dist, int maxDist);
// Nearest enemy unit of the class (own or transport's) on the land mass of (x, y).
void FindNearestUnitOfClass(int x, int y, int& dist, int maxDist, int unitClass, int& unit);
// Nearest unit of CurSide of the class (own or transport's), other than CurUnit.
void FindNearestFriendlyOfClass(int x, int y, int& dist, int maxDist, int unitClass, int& unit);
// Nearest enemy soft or hard target on the map; x, y := its hex.
void FindNearestEnemySoftTarget(int& x, int& y, int& dist, int maxDist);
// Nearest target objective of feature 2 or 3 within maxDist; x, y := its hex, (0, 0)
// and dist -1 when none.
void NearestPrimaryObjective(int& x, int& y, int& dist, int maxDist);
// The enemy on the centre (dist 0), else the nearest enemy surface unit or enemy-owned
// road hex (unit -1) in rings 1 to radius; x, y := the ring hex found.
void FindEnemyNearHex(int& x, int& y, int& dist, int radius, int& unit);
// For an aircraft CurUnit: the distance to the nearest enemy fighter (32000 when
// none). Otherwise the first ring (1 to limit + 1) holding a seen enemy or an unseen
// enemy-owned feature hex: x, y := it, dist := the ring; 0 for the centre; -1 none.
void FindNearestEnemyAirThreat(int& x, int& y, int& dist, int limit);
// Ring of the first empty hex not owned by an ally of CurNation, -1 when none.
void NearestFreeNonAlliedHex(int x, int y, int& dist, int radius);
// An empty enemy-owned road hex without a zone of control to occupy, within the move
// range of CurUnit when it lies on the last ring; x, y := it.
void FindGrabHex(int& x, int& y, int& dist, int radius);
// Whether an air transport at (x, y) is at risk: result := CurUnit's distance when it
// could not fly back, else an enemy unit that can reach class 16 there, else the count
// of enemy guns reaching the hex; 0 when safe.
void FindEnemyReachingHex(int x, int y, int& result);
// The number of enemy units whose weapon range reaches (x, y); in a world game only
// those on the map.
void CountEnemyFireOnHex(int x, int y, int unused, int& count);
// A running nearest over the units of CurSide of the class within maxDist: count :=
// how often a unit at least as near as the earlier ones was met, lastUnit := the
// nearest; LastAnswer := 0.
void CountFriendlyUnitsNear(int x, int y, int maxDist, int unitClass, int& count, int& lastUnit);
// A fighter to escort `escorted` to (x, y), 0 when none.
void FindFriendlyAirNear(int x, int y, int escorted, int& fighter);
// The nearest free full-strength computer unit of the class (-1 any class) within
// distLimit; distLimit := the distance last measured.
void FindRefitCandidate(int x, int y, int& distLimit, int unitClass, int& unit);
// The nearest computer unit of the class on u0's side (and land mass, except for
// aircraft) free to join u0's group; -1 when none.
void FindNearestAIUnitSameLand(int u0, int unitClass, int& result, int maxDist);
// A carrier of CurSide with room for CurUnit that lies nearer to (x, y) than CurUnit;
// carrier unchanged when none.
void FindNearestCarrierWithRoom(int x, int y, int& carrier);
// The carrier phase's recovery step: does nothing.
void FindRecoveryCarrier();
// (ListEnemyUnitsForCostMap, the enemy fire zones of the route planner, is declared in
// cost_map_threats.h.)

// ---- Force tallies and unit marks ---------------------------------------------------

// Units per class (0 to ClassMax) of CurNation, of the nations at war with it and of
// CurSide, rebuilt by TallyForcesByClass.
extern platform::basic::Array<int32_t> AIClassTotals;
extern platform::basic::Array<int32_t> AIClassTotals2;
extern platform::basic::Array<int32_t> AIClassTotals3;
// The computer's stance from turn 2 on: 1 attack, 2 defend.
extern int16_t AIStance;

// The unit's strength in one attack (SoftAttack to NavalAttack), with experience,
// initiative and its transport's attack value.
int16_t UnitAttackStrength(int unit, UnitField field);
// Counts the enemy and own forces for CurNation: enemy count, mean position and box,
// the three class tables, and the stance from the two sides' attack strengths.
void TallyForcesByClass(int& enemyCount, int& zero, int32_t& meanCol, int32_t& meanRow, int& minCol, int& minRow,
                        int& maxCol, int& maxRow);
// Marks the units of CurNation that need no move decision this turn (moved 7).
void MarkImmobileUnits();
// Marks the fuel-using aircraft of CurNation on or beside an own airfield done
// (moved 3). Leaves CurUnit past the last unit.
void AIMarkFuelUnitsDone();
// found := 1 when an enemy unit or enemy-owned hex lies within the unit's attack reach.
void AttackRangeByClass(int unit, int& found);
// CurUnit's exposure: 6 with enemy warships near (a roll of 1 gives 0), else the air
// threat (1 or 0) at the enemy's mean position or at its own hex.
void UnitExposureRoll(int& value);
// Mode 1: the nearest own-side port with room for a carrier group (objective). Mode 2:
// the hex of the nearest supplied supply ship or supplied own port (col, row).
void AIFindSupplyUnit(int& col, int& row, int& objective, int mode);

}  // namespace game
