// How a computer unit reacts when enemy aircraft can reach its hex: it takes its
// better-defending form, then by class a damaged warship heads for port, a carrier
// hunts, a loaded transport lands its passenger, supply units and hard-pressed units
// run away, and a ground unit left at sea steps ashore.

#include <algorithm>

#include "game/commands/orders.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/decision_helpers.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/search_helpers.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/ai_cost_maps.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/move_range.h"
#include "game/world/options_state.h"
#include "game/world/threat_tests.h"
#include "game/world/transports.h"

namespace game {

using namespace decide;

namespace {

// A warship below this strength looks for a port.
constexpr int kDamagedShip = 10;
// A transport above this strength lands its passenger by choice.
constexpr int kSeaworthyTransport = 9;
// Beyond this distance a damaged warship heads for a port on the way.
constexpr int kFarPort = 25;
// A port's stack unit with less experience than this is disbanded to make room.
constexpr int kSeasonedUnit = 10;
constexpr int kEnemyAirRingLimit = 12;
constexpr int kSupplyEnemyRadius = 7;
// Ring-search selectors.
constexpr int kSelectorEmptyHex = 0;
constexpr int kSelectorAlliedArtillery = 20 + kClassArtillery;
constexpr int kSelectorLandingBeside = 55;
// The own-objective kind of a port that can base the ship.
constexpr int kObjectivePort = 14;

int Ring(int& col, int& row, int selector) {
  int aux = 0, found = 0;
  SearchHexRings(col, row, 1, selector, aux, found);
  return found;
}

bool IsWaterTerrain(int terrain) {
  return InlandWater(terrain);
}

void WarshipToPort(int u, int threat) {
  const int x = Col(u), y = Row(u);
  if (Strength(u) < kDamagedShip && F(u, UnitField::Fuel) >= F(u, UnitField::MoveRate) &&
      !Moved(u) && Terrain(x, y) != kTerrainPort) {
    int obj = 0;
    FindNearestOwnObjective(x, y, kObjectivePort, obj);
    if (obj > 0) {
      int16_t tc = Objectives(obj, ObjectiveField::Col), tr = Objectives(obj, ObjectiveField::Row);
      int d = HexDistance(tc, tr, x, y);
      if (d > kFarPort) {
        int16_t o2 = 0, qc = tc, qr = tr;
        TransportDestination(qc, qr, o2, u);
        if (o2 > 0 && o2 <= ObjectiveCount) {
          tc = Objectives(o2, ObjectiveField::Col);
          tr = Objectives(o2, ObjectiveField::Row);
          d = HexDistance(tc, tr, x, y);
        }
      }
      const bool near = d <= F(u, UnitField::MoveRate);
      if (near) {
        // A full port: its first unit acts, and is disbanded when it is still there.
        const int top = GroundHead(tc, tr);
        if (top != 0 && GroundStrength(tc, tr) + Strength(u) > StackLimit && !Moved(top)) {
          int16_t t = static_cast<int16_t>(top);
          AIUnitAttackOrAdvance(t);
          int16_t still = static_cast<int16_t>(GroundHead(tc, tr));
          if (still != 0 && !Moved(still) && F(still, UnitField::Experience) < kSeasonedUnit &&
              F(still, UnitField::SupplyState) > -1)
            AIDisbandUnit(still);
        }
      }
      // The route map toward the port tells whether the ship can get there. A far port
      // is sailed for along it; a port within one move is laid out only for the test
      // (never reading a map left by an earlier search), and the move plans its own way.
      AITargetCostMap(tc, tr, 0);
      const bool reachable = Cost(Col(u), Row(u)) > 0;
      if (near) MoveCostMapMode = 0;
      if (IsUnit(u) && Strength(u) > 0 && reachable && !OnHex(u, tc, tr)) AIMoveUnitTo(u, tc, tr);
    }
  }
  if (Strength(u) > 0 && threat > Strength(u) / 2) RunAway();
}

// Returns true when the passenger was landed by choice and the reaction ends there.
bool TransportLands(int u) {
  if (F(u, UnitField::Passenger) <= 0) return false;
  const int x = Col(u), y = Row(u);
  if (Strength(u) <= kSeaworthyTransport) {
    if (Terrain(x, y) == kTerrainPort && LandingAdmitsPassenger(u, x, y)) DisembarkPassenger(u, x, y);
    return false;
  }
  int16_t c = static_cast<int16_t>(x), r = static_cast<int16_t>(y);
  int tc = x, tr = y, dist = -1;
  FindNearestEnemyAirThreat(tc, tr, dist, kEnemyAirRingLimit);
  if (dist >= 0) {
    int lc = x, lr = y;
    if (Ring(lc, lr, kSelectorLandingBeside) != 0) {
      DisembarkPassenger(u, lc, lr);
      return true;
    }
    AIAdvanceGroup(u);
    if (!Moved(u)) {
      int16_t flag = 0;
      AIThreatResponse(c, r, flag);
      if (flag > 0) AIMoveUnitTo(u, c, r);
    }
  }
  // A port held by another nation than its home one takes the passenger, when the
  // transport got there or beside it and the port's stack takes it; a port the response
  // chose but the transport did not reach, or a hex where a scan ended, lands nothing.
  if (NewUnitPlacement == 1 && OnMap(c, r) && Terrain(c, r) == kTerrainPort && IsUnit(u) && Strength(u) > 0 &&
      F(u, UnitField::Passenger) > 0 && HexDistance(Col(u), Row(u), c, r) <= 1 && LandingAdmitsPassenger(u, c, r)) {
    const int obj = ObjectiveAtHex(c, r);
    if (obj > 0 && Objectives(obj, ObjectiveField::OwnerNation) !=
                       Objectives(obj, ObjectiveField::HomeNation)) {
      DisembarkPassenger(u, c, r);
      return true;
    }
  }
  return false;
}

void SupplyUnitWithdraws(int u) {
  if (Moved(u)) return;
  if (F(u, UnitField::Mounted) == 0 && F(u, UnitField::OrganicTransport) > 0) {
    int16_t unit = static_cast<int16_t>(u);
    MountDismount(unit);
  }
  if (F(u, UnitField::MoveRate) <= 0) return;
  int c = Col(u), r = Row(u), dist = -1, enemy = 0;
  FindEnemyNearHex(c, r, dist, kSupplyEnemyRadius, enemy);
  if (dist >= 0) RunAway();
}

void OtherUnitReacts(int u, int threat) {
  const int x = Col(u), y = Row(u);
  const int layer = F(u, UnitField::StackLayer);
  if (Fired(u) && F(u, UnitField::Moved) != kMovedThisTurn &&
      Strength(u) < F(u, UnitField::MaxStrength) && ZOCMap.InBounds(layer, x, y) &&
      ZOCMap(layer, x, y) > 0) {
    int c = x, r = y;
    if (Ring(c, r, kSelectorAlliedArtillery) == 0 && IsWaterTerrain(Terrain(x, y))) RunAway();
  }
  if (Strength(u) > 0 && Strength(u) - threat < 1) RunAway();
}

// A ground unit left on a sea hex steps onto the first empty neighbour it can enter.
void StepAshore(int u) {
  const int x = Col(u), y = Row(u);
  if (Strength(u) < 1 || Terrain(x, y) != kTerrainSea ||
      F(u, UnitField::MoveMode) == kMoveModeNaval || F(u, UnitField::StackLayer) != kLayerSurface ||
      F(u, UnitField::MapPresence) != kOnMap || Moved(u))
    return;
  int c = x, r = y;
  if (Ring(c, r, kSelectorEmptyHex) == 0) return;
  AIMoveUnitTo(u, c, r);
  if (!Moved(u) && F(u, UnitField::Mounted) == 0 && F(u, UnitField::OrganicTransport) > 0) {
    int16_t unit = static_cast<int16_t>(u);
    MountDismount(unit);
    AIMoveUnitTo(u, c, r);
  }
}

}  // namespace

void AIGroundAttack() {
  const int u = CurUnit;
  if (!IsUnit(u) || Strength(u) < 1) return;
  const int16_t phase = AIPhaseCode;
  MoveCostMapMode = 0;
  AirLayerOn = static_cast<int16_t>(IsAirUnit(u) ? -1 : 0);
  const int threat = TestUnitAtHex(Col(u), Row(u), u, -1);
  if (threat == 0) {
    AIPhaseCode = phase;
    return;
  }
  if (!Moved(u) && ((F(u, UnitField::Mounted) == 1 && Class(u) == kClassGroundTransport) ||
                    F(u, UnitField::OrganicTransport) > 0)) {
    if (F(u, UnitField::GroundDefence) <
        UnitTransport(u, FieldNumber(EquipmentField::GroundDefence))) {
      int16_t unit = static_cast<int16_t>(u);
      MountDismount(unit);
    }
  }
  switch (Class(u)) {
    case kClassArtillery:
      break;
    case kClassSubmarine:
    case kClassLtCapitalShip:
    case kClassHvCapitalShip:
      WarshipToPort(u, threat);
      break;
    case kClassCarrier:
      CarrierHuntEnemy(u);
      break;
    case kClassNavalTransport:
      if (TransportLands(u)) return;
      break;
    case kClassSupply:
      SupplyUnitWithdraws(u);
      break;
    default:
      OtherUnitReacts(u, threat);
      break;
  }
  CurUnit = static_cast<int16_t>(u);
  StepAshore(u);
  AIPhaseCode = phase;
}

void AIAdvanceGroup(int unit) {
  if (!IsUnit(unit) || !IsUnit(CurUnit)) return;
  const int transport = CurUnit;
  int c = Col(unit), r = Row(unit);
  if (Ring(c, r, kSelectorLandingBeside) != 0) {
    DisembarkPassenger(transport, c, r);
    return;
  }
  for (int d = 1; d <= 6; ++d) {
    int nc = Col(unit), nr = Row(unit);
    HexStep(nc, nr, d);
    if (!OnMap(nc, nr) || Terrain(nc, nr) == kTerrainSea) continue;
    const int top = GroundHead(nc, nr);
    if (top == 0 || !Friendly(Nation(top), Nation(transport)) || Moved(top)) continue;
    int16_t t = static_cast<int16_t>(top);
    AIUnitAttackOrAdvance(t);
    int lc = Col(transport), lr = Row(transport);
    if (Ring(lc, lr, kSelectorLandingBeside) != 0) {
      DisembarkPassenger(transport, lc, lr);
      RedrawBuffers();
      return;
    }
  }
  CurUnit = static_cast<int16_t>(unit);
  BuildMoveRange(0);
  const int allowance = OverlayKind;
  // The ring searches below may mark the cost map; the walk reads its own copy.
  const basic::Array<int16_t> reach = MoveCostMap;
  search::WalkRings(Col(unit), Row(unit), allowance, [&](int hc, int hr, int, int) {
    const int cost = reach(hc, hr);
    if (cost <= 0 || cost > allowance) return true;
    int lc = hc, lr = hr;
    if (Ring(lc, lr, kSelectorLandingBeside) == 0) return true;
    AIMoveUnitTo(CurUnit, hc, hr);
    return false;
  });
}

}  // namespace game
