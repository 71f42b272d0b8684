// The turn of a computer nation at war with nobody: research, a new posture, regrouping,
// garrisons and refits, leaving neutral ground, moves to its own objectives and, with a
// computer strategic level, divisions and purchases. In a world of sectors the body runs
// once for every window holding one of the nation's world objectives.

#include <algorithm>

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/turn_internal.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/ai_move_cost_map.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/transports.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"

namespace game {

namespace {

using turn::U;
using turn::W;

// Hex tests handed to SearchHexRings: this one looks for a place beside a division leader, the
// next for the hex where a naval transport sets down its passenger.
constexpr int kSelectorEmptyEnterable = 0;
constexpr int kSelectorLandingBeside = 55;
// Objective kinds of FindNearestOwnObjective that the peacetime moves ask for.
constexpr int kKindLandGarrison = 4;
constexpr int kKindPort = 5;
constexpr int kKindAny = 0;
constexpr int kKindEmptyOnLand = 12;
constexpr int kKindSeaStation = 13;
// A peacetime purchase loop that spends something each time ends long before this.
constexpr int kMaxPeaceBuys = 1000;

// Buys at most one research step a turn, and only when the reserves exceed ten times the cheapest
// infantry price. With a price of 12 the threshold is 120: reserves of 120 buy nothing, while 121
// buy one step and leave 21.
void PeaceResearch() {
  int16_t index = 0, cls = kClassInfantry, cost = 0;
  CheapestEquipment(index, cls, cost);
  // In full width: a dear infantry price must not wrap into a negative threshold.
  const int threshold = 10 * cost;
  if (Reserves(CurNation) <= threshold) return;
  ResearchPurchases(CurNation) = turn::Wrap16(ResearchPurchases(CurNation) + 1);
  ResearchSpending(CurNation) += 1.0f;
  Reserves(CurNation) = turn::Wrap16(Reserves(CurNation) - 100);
}

// Packs two rolls into one number, the posture in the tens and the other roll less one in the
// units, so rolls of 7 and 4 store 73. AIPosture and PurchaseMode are then read back from the
// stored value, which keeps them in step with NationAI.
void RollPeacePosture() {
  const int posture = platform::basic::Roll(9);
  const int k = platform::basic::Roll(9) - 1;
  NationAI(CurNation) = static_cast<int16_t>(posture * 10 + k);
  AIPosture = static_cast<int16_t>(PostureOf(NationAI(CurNation)));
  PurchaseMode = static_cast<int16_t>(PurchaseModeOf(NationAI(CurNation)));
}

// Neutral means owned by a nation that is neither at war nor allied with CurNation. There is no
// separate case for CurNation's own hexes, so the two relation tests must rule them out. The map
// check comes first because the owner is looked up by the unit's coordinates.
bool OnNeutralGround(int u) {
  const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
  if (!OnMap(c, r)) return false;
  const int owner = HexOwner(c, r, 0);
  return owner != 0 && !IsAtWar(CurNation, owner) && !IsAllied(CurNation, owner);
}

void LeaveNeutralGround() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || !turn::OnTheMap(u) || !turn::Alive(u) || !OnNeutralGround(u)) continue;
    const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
    const int owner = HexOwner(c, r, 0);
    // A pair of nations outside the table counts as having no truce turn, which lets the unit
    // leave at once.
    const int truce = TruceTurn.InBounds(CurNation, owner) ? TruceTurn(CurNation, owner) : 0;
    // A unit stays only while a truce turn is set and not yet past and its supply state is not
    // negative. With a truce turn of 12 it stays on turn 12 and leaves on turn 13.
    if (!(truce == 0 || TurnNumber > truce || U(u, UnitField::SupplyState) < 0)) continue;
    CurUnit = static_cast<int16_t>(u);
    int obj = 0;
    FindNearestOwnObjective(c, r, U(u, UnitField::TargetType) == kTargetNaval ? kKindPort : kKindLandGarrison, obj);
    // obj starts at 0, so a search that finds nothing leaves the unit where it is.
    if (obj < 1 || obj > ObjectiveCount) continue;
    int16_t unit = static_cast<int16_t>(u);
    MoveUnitToTarget(unit, Objectives(obj, ObjectiveField::Col), Objectives(obj, ObjectiveField::Row));
  }
}

// Sorts the units on the map into three tallies by class: CurNation's own, those of nations with a
// positive NationalMod, and the rest. PeaceBody compares these to decide on air and naval
// purchases, so it must run before them. A unit counts only from the turn after its entry turn.
void Recount() {
  // The increments below need tables that start at zero; otherwise the body's run for a second
  // window would add to the counts of the first.
  for (auto* t : {&AIClassTotals2, &AIClassTotals, &AIClassTotals3}) t->Redim(basic::Dim(0, ClassMax));
  for (int u = 1; u <= UnitCount; ++u) {
    if (!turn::Alive(u) || !turn::OnTheMap(u) || U(u, UnitField::EntryTurn) >= TurnNumber) continue;
    const int cls = U(u, UnitField::Class);
    if (cls < 0 || cls > ClassMax) continue;
    CurUnit = static_cast<int16_t>(u);
    const int n = U(u, UnitField::Nation);
    if (n == CurNation) {
      ++AIClassTotals(cls);
    } else if (NationalMod.InBounds(CurNation, n) && NationalMod(CurNation, n) > 0) {
      ++AIClassTotals3(cls);
    } else {
      // Nations with a NationalMod of zero land here too, as do pairs outside the table, so this
      // tally is wider than declared enemies.
      ++AIClassTotals2(cls);
    }
  }
}

// Works in two steps for each free naval transport: it first heads for the division leader of its
// passenger, then, if still free, looks for a landing hex in the ring around it and puts the
// passenger ashore.
void NavalTransportsToLeaders() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || !turn::Alive(u) || !turn::OnTheMap(u) || !turn::Free(u) ||
        U(u, UnitField::Class) != kClassNavalTransport)
      continue;
    CurUnit = static_cast<int16_t>(u);
    const int passenger = U(u, UnitField::Passenger);
    const int leader = IsUnit(passenger) ? U(passenger, UnitField::DivisionLeader) : 0;
    // A passenger that leads its own division has nobody to follow, so the transport goes straight
    // to the landing search.
    if (IsUnit(leader) && leader != passenger) {
      int16_t unit = static_cast<int16_t>(u);
      MoveUnitToTarget(unit, U(leader, UnitField::Col), U(leader, UnitField::Row));
    }
    if (!turn::Free(u)) continue;
    // The position is read after the move, since the transport may now stand elsewhere. x and y go
    // in as the centre of the search and are used as the landing hex once found is positive.
    int x = U(u, UnitField::Col), y = U(u, UnitField::Row), aux = 0, found = 0;
    CurUnit = static_cast<int16_t>(u);
    SearchHexRings(x, y, 1, kSelectorLandingBeside, aux, found);
    if (found > 0) DisembarkPassenger(u, x, y);
  }
}

bool OnOwnOrAlliedFeature(int u) {
  const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
  return OnMap(c, r) && HexOwner(c, r, 1) != 0 && IsAllied(CurNation, HexOwner(c, r, 0));
}

// Picks an objective, lets a nearby place beside the division leader take precedence, then moves.
// If another unit blocks the way, that unit is moved first and the move is tried once more.
void MoveToOwnObjective(int u) {
  const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
  CurUnit = static_cast<int16_t>(u);
  int obj = 0;
  if (U(u, UnitField::MoveMode) == kMoveModeNaval && U(u, UnitField::Class) != kClassNavalTransport) {
    AdjacentHexChoice();
    // The coordinates are read from the unit again instead of from c and r, because
    // AdjacentHexChoice runs in between and may have changed them.
    FindNearestOwnObjective(U(u, UnitField::Col), U(u, UnitField::Row), kKindSeaStation, obj);
  } else {
    FindNearestOwnObjective(c, r, kKindEmptyOnLand, obj);
    // Drops an objective when the search's LastAnswer exceeds ten times the move rate: at rate 3,
    // an answer of 31 is dropped and 30 is kept. The search for any kind below then takes over.
    if (LastAnswer > 10 * U(u, UnitField::MoveRate)) obj = 0;
  }
  if (obj < 1) FindNearestOwnObjective(U(u, UnitField::Col), U(u, UnitField::Row), kKindAny, obj);
  const int leader = U(u, UnitField::DivisionLeader);
  if (IsUnit(leader) && leader != u) {
    int x = U(leader, UnitField::Col), y = U(leader, UnitField::Row), aux = 0, found = 0;
    CurUnit = static_cast<int16_t>(u);
    SearchHexRings(x, y, 1, kSelectorEmptyEnterable, aux, found);
    if (found > 0) {
      CurUnit = static_cast<int16_t>(u);
      AIMoveUnitTo(u, x, y);
      // Having moved toward its leader, the unit gives up the objective, so the function returns
      // below.
      if (U(u, UnitField::Moved) > 0) obj = 0;
    }
  }
  if (obj < 1 || obj > ObjectiveCount) return;
  const int oc = Objectives(obj, ObjectiveField::Col), orow = Objectives(obj, ObjectiveField::Row);
  // An objective within one move's distance is near enough. At move rate 4 a unit 4 hexes away
  // stays put, and one 5 hexes away sets out.
  if (HexDistance(U(u, UnitField::Col), U(u, UnitField::Row), oc, orow) <= U(u, UnitField::MoveRate)) return;
  CurUnit = static_cast<int16_t>(u);
  if (U(u, UnitField::OrganicTransport) > 0 && U(u, UnitField::Mounted) == 0) MountDismount(CurUnit);
  MoveCostMapMode = 0;
  int16_t unit = static_cast<int16_t>(u);
  MoveUnitToTarget(unit, static_cast<int16_t>(oc), static_cast<int16_t>(orow));
  if (!turn::Free(u) || MoveBlockingUnit <= 0 || !IsUnit(MoveBlockingUnit)) return;
  // Copied because the moves below may set MoveBlockingUnit again, while the blocker is still
  // needed afterwards.
  int16_t blocker = MoveBlockingUnit;
  CurUnit = blocker;
  // A blocker on the objective itself cannot be sent there, so it gets an attack or advance
  // decision instead; any other blocker is sent on toward the objective.
  if (U(blocker, UnitField::Col) == oc && U(blocker, UnitField::Row) == orow) {
    AIUnitAttackOrAdvance(blocker);
  } else {
    AIMoveUnitTo(blocker, oc, orow);
  }
  CurUnit = static_cast<int16_t>(u);
  // The blocker has not moved, so the cost map to the objective is worked out again, with CurUnit
  // back on the waiting unit, before the second try.
  if (U(blocker, UnitField::Moved) < 1) {
    int16_t result = 0;
    AIMoveCostMap(static_cast<int16_t>(oc), static_cast<int16_t>(orow), result);
  }
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, oc, orow);
}

// Plays one peacetime turn on the loaded map. The objective lists come first because the port loop
// reads them; existing units are regrouped and refitted before the count, and the count precedes
// the purchases that compare forces.
void PeaceBody() {
  SetMapPointer(11);
  BuildObjectiveLists();
  {
    int enemyCount = 0, zero = 0, minCol = 0, minRow = 0, maxCol = 0, maxRow = 0;
    int32_t meanCol = 0, meanRow = 0;
    TallyForcesByClass(enemyCount, zero, meanCol, meanRow, minCol, minRow, maxCol, maxRow);
  }
  if (SupplyRule == 3 && SideAIPhasesDone == 0) AISupplyUnits();
  AIStance = kStancePeace;
  AIRegroupArtilleryDivs();
  BuyAndPlaceUnits(4);
  ReGroupPhase();
  BridgesPhase();
  HomeNationHexes();
  GarrisonConquered();
  LeaveNeutralGround();
  RefitPhase();
  Recount();
  AIRebaseAirUnit();
  if (turn::At32(AIClassTotals, kClassFighter) < turn::At32(AIClassTotals2, kClassFighter)) BuyAirUnit();
  turn::Caption("Purchasing & Placing new units.");
  if (TurnNumber == 1) AIPurchasePlan();
  NavalTransportsToLeaders();
  CheckGroups();
  for (int i = 1; i <= OwnObjCount; ++i) {
    const int o = turn::At(OwnObjList, i);
    if (o < 1 || o > ObjectiveCount) continue;
    const int c = Objectives(o, ObjectiveField::Col), r = Objectives(o, ObjectiveField::Row);
    if (OnMap(c, r) && HexLayers(c, r, 0) == kTerrainPort) AIMoveRefitCandidates(c, r, 12);
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || !turn::Alive(u) || !turn::OnTheMap(u) ||
        U(u, UnitField::MaxStrength) <= 1 || U(u, UnitField::Class) == kClassFortification || OnOwnOrAlliedFeature(u) ||
        U(u, UnitField::MoveMode) == kMoveModeAir || !turn::Free(u))
      continue;
    MoveToOwnObjective(u);
  }
  // Runs after all the objective moves, so that units still mounted and free, including those
  // mounted for a move, end the turn dismounted.
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || !turn::Alive(u) || !turn::OnTheMap(u) || !turn::Free(u) ||
        U(u, UnitField::Mounted) != 1 || U(u, UnitField::OrganicTransport) <= 0)
      continue;
    CurUnit = static_cast<int16_t>(u);
    MountDismount(CurUnit);
  }
  // Divisions and the remaining purchases belong to a computer strategic level; a value of 0 ends
  // the body here.
  if (StrategicAI.InBounds(CurNation) && StrategicAI(CurNation) == 0) return;
  ManageDivisions();
  BuyLevelBombers();
  int32_t funds = GetPrestige();
  for (int i = 0; i < kMaxPeaceBuys && funds > 100; ++i) {
    funds = GetPrestige();
    AIPeaceBuy(0);
    const int32_t now = GetPrestige();
    // Stops when a round spent nothing, which would otherwise repeat to the limit, or when under
    // 100 is left. Funds going 350, 230, 90 give two rounds.
    if (now == funds || now < 100) break;
    funds = now;
  }
  BuyAndPlaceUnits(0);
  bool outnumberedAtSea = false;
  for (int c : {kClassSubmarine, kClassLtCapitalShip, kClassHvCapitalShip})
    if (turn::At32(AIClassTotals3, c) < turn::At32(AIClassTotals2, c)) outnumberedAtSea = true;
  if (NavalBudget(CurNation) > 100 && outnumberedAtSea) BuyNavalUnits();
}

// Columns run round the world. The second remainder brings negative columns into range: with
// SectorsAcross at 7 there are 8 columns, so -1 becomes 7 and 8 becomes 0.
int WrapSectorColumn(int col) {
  const int columns = SectorsAcross + 1;
  return columns > 0 ? ((col % columns) + columns) % columns : 0;
}

// Covers the nation's world objectives with windows of three by three sectors. Each pass takes the
// first objective whose sector is not yet done, loads its window if needed, marks the sectors it
// covers and runs PeaceBody, so objectives sharing a window are played together.
void PeaceWorldWindows() {
  if (SectorsAcross < 0 || SectorsDown < 0) return;
  basic::Array<uint8_t> done(basic::Dim(0, SectorsAcross), basic::Dim(0, SectorsDown));
  // Each window marks the sector of the record that chose it: at most one window per
  // record.
  for (int pass = 0; pass <= WorldObjectiveCount; ++pass) {
    int chosenCol = -1, chosenRow = -1;
    for (int k = 1; k <= WorldObjectiveCount; ++k) {
      if (!WorldObjectives.InBounds(static_cast<int>(kWorldObjOwner), k)) break;
      if (WorldObjectives(kWorldObjOwner, k) != CurNation) continue;
      const int c = WrapSectorColumn(WorldObjectives(kWorldObjSectorCol, k));
      const int r = std::min<int>(WorldObjectives(kWorldObjSectorRow, k), SectorsDown);
      if (done(c, r)) continue;
      chosenCol = c;
      chosenRow = r;
      break;
    }
    if (chosenCol < 0) return;
    // Rows do not wrap, so the window is pushed up to fit: with SectorsDown at 5, an objective in
    // row 5 gives rows 3 to 5.
    const int top = std::max(0, std::min(chosenRow, SectorsDown - 2));
    bool loaded = true;
    if (chosenCol != SectorCol || top != SectorRow) {
      SectorCol = static_cast<int16_t>(chosenCol);
      SectorRow = static_cast<int16_t>(top);
      loaded = LoadMapSector();
    }
    for (int c = chosenCol; c <= chosenCol + 2; ++c)
      for (int r = top; r <= top + 2; ++r) {
        // Carries the window across the seam: with SectorsAcross at 7, a window starting at column
        // 6 covers 6, 7 and 0.
        const int mc = c > SectorsAcross ? c - SectorsAcross - 1 : c;
        const int mr = std::min<int>(r, SectorsDown);
        if (done.InBounds(mc, mr)) done(mc, mr) = 1;
      }
    done(chosenCol, chosenRow) = 1;
    // A window that cannot be loaded is not played: the loaded one has had its turn.
    if (loaded) PeaceBody();
  }
}

}  // namespace

// Does the once-a-turn work first, so research is paid for once and every window shares one
// posture, then runs the body for the single map or for each world window. The nation's equipment
// is loaded before the purchase lists are built. CurNation and the map pointer are set back at the
// end for the caller.
void AIPeaceTurn() {
  const int16_t nation = CurNation;
  turn::EnsureNationTables();
  ClearPurchaseList();
  LoadNationEquipment(0, CurNation);
  AirThreat = 0;
  PeaceResearch();
  BuildPurchaseLists();
  RollPeacePosture();
  turn::RecordStep("Peacetime turn");
  if (ScenarioType == 2) {
    PeaceWorldWindows();
  } else {
    PeaceBody();
  }
  CurNation = nation;
  SetMapPointer(1);
}

}  // namespace game
