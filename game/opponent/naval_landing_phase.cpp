// Naval transports bring their passengers ashore: the landing phase puts them on land
// beside the transport with a chance that grows near the target objective, and the
// amphibious assault sails artillery division leaders to a staging objective and lands
// the other members of a division beside their leader.

#include "game/opponent/ai_searches.h"
#include "game/opponent/air_naval_helpers.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/opponent.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/amphibious_route.h"
#include "game/world/map_predicates.h"
#include "game/world/options_state.h"
#include "game/world/transports.h"
#include "platform/basic/random.h"

namespace game {

using namespace phases;

namespace {

constexpr int kTransportPhase = 7;
// The landing passes: a transport with at most k landing hexes around it tries in pass k.
constexpr int kLandingPasses = 6;
// Orders of a transport that lands whenever its roll allows, far from its objective.
constexpr int kOrdersLandAnywhere = 6;
// Beyond this distance from its target objective a transport does not land.
constexpr int kLandingDistance = 13;

int ObjCol(int o) {
  return Objectives(o, ObjectiveField::Col);
}
int ObjRow(int o) {
  return Objectives(o, ObjectiveField::Row);
}
int Passenger(int t) {
  const int p = U(t, UnitField::Passenger);
  return IsUnit(p) ? p : 0;
}

enum class Landing { kNone, kLanded };

// One transport's turn in a pass with threshold k.
Landing TryLanding(int t, int k) {
  int obj = U(t, UnitField::TargetObjective);
  if (obj > ObjectiveCount || Passenger(t) == 0) return Landing::kNone;
  int distance = 0, modifier = 0;
  if (obj < 1) {
    FindNearestTargetObjective(ColOf(t), RowOf(t), 1, obj);
    if (obj <= 0 || obj > ObjectiveCount) return Landing::kNone;
    U(t, UnitField::TargetObjective) = Narrow(obj);
  } else {
    modifier = Terrain(ObjCol(obj), ObjRow(obj)) == kTerrainPort ? 25 : -50;
  }
  // In a captured port the passenger goes ashore at once under the home-placement rule.
  if (NewUnitPlacement == 1 && Terrain(ColOf(t), RowOf(t)) == kTerrainPort) {
    const int here = ObjectiveAtHex(ColOf(t), RowOf(t));
    // The passenger joins the port's stack only where that stack takes it.
    if (here > 0 && Objectives(here, ObjectiveField::OwnerNation) !=
                        Objectives(here, ObjectiveField::HomeNation) &&
        LandingAdmitsPassenger(t, ColOf(t), RowOf(t))) {
      CurUnit = Narrow(t);
      DisembarkPassenger(t, ColOf(t), RowOf(t));
    }
  }
  if (!Alive(t) || Passenger(t) == 0) return Landing::kNone;
  CurUnit = Narrow(t);
  int c = ColOf(t), r = RowOf(t), aux = 0, count = 0;
  SearchHexRings(c, r, 1, 64, aux, count);
  if (count > k) return Landing::kNone;
  c = ColOf(t);
  r = RowOf(t);
  int found = 0;
  SearchHexRings(c, r, 1, 55, aux, found);
  if (found != 1 || !OnMap(c, r)) return Landing::kNone;
  int chance = 25;
  if (U(t, UnitField::Orders) != kOrdersLandAnywhere) {
    distance = DistanceTo(t, ObjCol(obj), ObjRow(obj));
    chance = 100 - distance;
    if (chance < 0) chance = 1;
  }
  // Beside an enemy-held feature hex the transport lands almost surely.
  if (IsAtWar(HexOwner(c, r, 0), CurNation) && HexOwner(c, r, 1) != 0) {
    distance = 1;
    modifier = -99;
  }
  if (distance >= kLandingDistance) return Landing::kNone;
  const int roll = static_cast<int>(platform::basic::Rnd() * 100) + 1 + modifier;
  if (roll > chance) return Landing::kNone;
  const int p = Passenger(t);
  CurUnit = Narrow(t);
  if (ZOCMap.InBounds(0, c, r) && ZOCMap(0, c, r) != 0 && ClassOf(p) == kClassArtillery) {
    // Artillery is not put ashore into an enemy zone of control; the transport may
    // move away instead.
    int16_t rc = Narrow(c), rr = Narrow(r), code = 0;
    AIThreatResponse(rc, rr, code);
    CurUnit = Narrow(t);
    if (code > 0 && OnMap(rc, rr)) AIMoveUnitTo(t, rc, rr);
    return Landing::kNone;
  }
  DisembarkPassenger(t, c, r);
  return U(t, UnitField::CarriedBy) == 0 ? Landing::kLanded : Landing::kNone;
}

bool LandingCandidate(int t) {
  return ClassOf(t) == kClassNavalTransport && Unmoved(t) && Alive(t) &&
         U(t, UnitField::Nation) == CurNation && Due(t) && OnTheMap(t);
}

bool SailingTransport(int t) {
  return ClassOf(t) == kClassNavalTransport && U(t, UnitField::Nation) == CurNation && Alive(t) &&
         Unmoved(t) && U(t, UnitField::MapPresence) >= kCarried && Passenger(t) > 0;
}

}  // namespace

void AINavalLandingPhase() {
  SetPhaseCaption("Naval Landing Phase");
  // Every landing empties a transport, so the restarts are bounded by the transports.
  int restarts = UnitCount + 1;
  for (int k = 1; k <= kLandingPasses; ++k) {
    bool landed = false;
    const int last = UnitCount;
    for (int t = 1; t <= last && !landed; ++t) {
      CurUnit = Narrow(t);
      if (!LandingCandidate(t)) continue;
      landed = TryLanding(t, k) == Landing::kLanded;
    }
    if (landed && restarts-- > 0) k = 0;
  }
}

void AIAmphibiousAssault() {
  SetPhaseCaption("Amphibious Assault Div.s");
  AIPhaseCode = kTransportPhase;
  const int last = UnitCount;
  // Transports carrying artillery (division leaders) sail for a staging objective.
  for (int t = 1; t <= last; ++t) {
    CurUnit = Narrow(t);
    if (!SailingTransport(t)) continue;
    const int p = Passenger(t);
    if (ClassOf(p) != kClassArtillery) continue;
    U(p, UnitField::Col) = U(t, UnitField::Col);
    U(p, UnitField::Row) = U(t, UnitField::Row);
    int obj = 0;
    FindNearestOwnObjective(ColOf(t), RowOf(t), 17, obj);
    if (obj <= 0 || obj > ObjectiveCount) continue;
    int16_t oc = Narrow(ObjCol(obj)), orow = Narrow(ObjRow(obj)), result = 0;
    CurUnit = Narrow(t);
    Solve_Amphib(oc, orow, result);
    CurUnit = Narrow(t);
    AIMoveUnitTo(t, ObjCol(obj), ObjRow(obj));
  }
  // Transports carrying other division members follow their leader and land beside it.
  for (int t = 1; t <= last; ++t) {
    CurUnit = Narrow(t);
    if (!SailingTransport(t)) continue;
    const int leader = U(Passenger(t), UnitField::DivisionLeader);
    if (!IsUnit(leader) || U(leader, UnitField::Nation) != CurNation || !Alive(leader)) continue;
    const int carrier = U(leader, UnitField::CarriedBy);
    if (U(leader, UnitField::MapPresence) == kCarried && IsUnit(carrier) &&
        ClassOf(carrier) == kClassNavalTransport) {
      U(leader, UnitField::Col) = U(carrier, UnitField::Col);
      U(leader, UnitField::Row) = U(carrier, UnitField::Row);
    }
    int16_t goalCol = Narrow(ColOf(leader)), goalRow = Narrow(RowOf(leader));
    for (int d = 1; d <= 6; ++d) {
      int nc = 0, nr = 0;
      if (!NeighbourOnMap(ColOf(leader), RowOf(leader), d, nc, nr) ||
          SurfaceStackTop(nc, nr) != 0 || Terrain(nc, nr) == kTerrainSea)
        continue;
      goalCol = Narrow(nc);
      goalRow = Narrow(nr);
      break;
    }
    if (!OnMap(goalCol, goalRow)) continue;
    int16_t unit = Narrow(t);
    CurUnit = unit;
    MoveUnitToTarget(unit, goalCol, goalRow);
  }
  AIPhaseCode = 0;
}

}  // namespace game
