// The wartime turn of a computer nation: the set-up done once per turn, the
// preparation that opens its body (posture, stance, air threat, research, home
// objectives, budget moves), and the end of the turn.

#include <algorithm>
#include <chrono>
#include <exception>

#include "game/combat/combat_records.h"
#include "game/commands/orders.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchase_support.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/turn_internal.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_entry.h"
#include "game/world/world_objectives.h"
#include "game/commands/order_state.h"
#include "game/world/hex_stacks.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"

namespace game {

namespace turn {

WartimeFigures Figures;

namespace {

std::vector<TurnStep> trace;

int32_t& Funds() { return Prestige(CurNation); }

// Creates the capture-turn file of the scenario empty when it is missing; its
// contents are kept from game to game.
void TouchCaptureTurnFile() {
  platform::files::MkDir("\\ai");
  const int f = platform::files::FreeFile();
  if (platform::files::OpenBinary(f, CaptureTurnFilePath())) platform::files::Close(f);
}

void RollPosture() {
  int r = 1;
  if (TurnNumber != 1) r = platform::basic::Roll(100);
  if (NationAI(CurNation) < 10) r = 1;
  if (r <= 6) {
    const int posture = platform::basic::Roll(9);
    const int k = platform::basic::Roll(9) - 1;
    NationAI(CurNation) = static_cast<int16_t>(posture * 10 + k);
  }
  AIPosture = static_cast<int16_t>(PostureOf(NationAI(CurNation)));
  PurchaseMode = static_cast<int16_t>(PurchaseModeOf(NationAI(CurNation)));
}

bool UsesFuel(int mode) { return At8(MoveModeUsesFuel, mode) == 1; }

void CountFuelShortfall() {
  FuelShortfall = 0;
  if (SupplyRule != 2 && SupplyRule != 3) return;
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || !Alive(u) || U(u, UnitField::Class) == kClassSupply) continue;
    const bool transport = U(u, UnitField::OrganicTransport) > 0;
    const int tMode = transport ? UnitTransport(u, TransportField::MoveMode) : -1;
    if (!UsesFuel(U(u, UnitField::MoveMode)) && !(transport && UsesFuel(tMode))) continue;
    const int need = std::max<int>(U(u, UnitField::MoveRate), transport ? UnitTransport(u, TransportField::MoveRate) : 0);
    if (U(u, UnitField::Fuel) < need) FuelShortfall += need - U(u, UnitField::Fuel);
  }
}

void RebuildPurchaseList() {
  ClearPurchaseList();
  LoadNationEquipment(0, CurNation);
  if (AlliedEquipmentPurchase > 0) BuildPurchaseLists();
  int16_t index = 0, cls = kClassFighter, equipment = 0, move = 0, cost = 0;
  BestEquipmentForClass(index, cls, equipment, move, cost);
  Figures.fighterPrice = cost;
  int16_t inf = kClassInfantry;
  cost = 0;
  index = 0;
  CheapestEquipment(index, inf, cost);
  Figures.infantryPrice = cost;
}

void Dismount() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || !OnTheMap(u) || U(u, UnitField::Mounted) != 1 ||
        U(u, UnitField::OrganicTransport) <= 0 || !Alive(u) || !Free(u))
      continue;
    CurUnit = static_cast<int16_t>(u);
    MountDismount(CurUnit);
  }
}

void BuyResearch() {
  // Worked out in full width: a dear infantry price must not wrap into a threshold
  // below zero that would buy research every turn.
  const int threshold = (Figures.infantryPrice + 10) * 10;
  if (Reserves(CurNation) <= threshold) return;
  ResearchPurchases(CurNation) = Wrap16(ResearchPurchases(CurNation) + 1);
  ResearchSpending(CurNation) += 1.0f;
  Reserves(CurNation) = Wrap16(Reserves(CurNation) - 100);
}

int32_t SumClasses(const basic::Array<int32_t>& table) {
  int32_t sum = 0;
  for (int c = 0; c <= 14; ++c) sum += At32(table, c);
  return sum;
}

int32_t Economy(int n) { return At32(NationProduction, n) + At(ResearchPurchases, n); }

void SumEconomies() {
  Figures.sideEconomy = Figures.enemyEconomy = 0;
  for (int n = 1; n <= NationCount; ++n) {
    if (SideOfNation(n) == CurSide) Figures.sideEconomy += Economy(n);
    if (IsAtWar(CurNation, n)) Figures.enemyEconomy += Economy(n);
  }
}

void Dominate() {
  NationAI(CurNation) = static_cast<int16_t>(AIPosture * 10 + 3);
  PurchaseMode = kPurchaseBestValue;
}

void WeighAirThreat() {
  AirThreat = 0;
  if (ScenarioType <= 0 || TurnNumber <= 1) return;
  long alliedSum = 0, enemySum = 0, enemyAmmo = 0;
  int allied = 0, enemy = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Class) != kClassFighter || !Alive(u) || !OnTheMap(u) || U(u, UnitField::MaxStrength) <= 5)
      continue;
    const int n = U(u, UnitField::Nation);
    if (IsAllied(CurNation, n)) {
      alliedSum += U(u, UnitField::Experience);
      ++allied;
    } else if (IsAtWar(CurNation, n)) {
      enemySum += U(u, UnitField::Experience);
      enemyAmmo += U(u, UnitField::MaxAmmo);
      ++enemy;
    }
  }
  const double alliedAverage = allied > 0 ? platform::basic::RoundHalfEven(static_cast<double>(alliedSum) / allied) : 0;
  const double enemyAverage = enemy > 0 ? platform::basic::RoundHalfEven(static_cast<double>(enemySum) / enemy) : 0;
  const long k = enemy > 0 ? enemyAmmo / enemy + 2 : 0;
  if (alliedAverage - enemyAverage < -100 && allied < k * enemy) {
    AirThreat = 1;
  } else if (allied < 3 * enemy) {
    AirThreat = 2;
  }
}

long Losses(bool ownSide) {
  long sum = 0;
  for (int n = 1; n <= NationCount; ++n) {
    const bool counts = ownSide ? SideOfNation(n) == CurSide : IsAtWar(CurNation, n);
    if (!counts) continue;
    for (int c = 0; c <= 10; ++c)
      if (DestroyedUnitsTable.InBounds(n, c)) sum += DestroyedUnitsTable(n, c);
  }
  return sum;
}

void SetStance() {
  const long sideLost = Losses(true), enemyLost = Losses(false);
  const auto& f = Figures;
  if (ScenarioType == 1) {
    if (f.enemyEconomy * 2 < f.sideEconomy && f.enemyUnits * 2 < f.sideUnits) {
      AIStance = kStanceAttack;
    } else if (f.sideEconomy < f.enemyEconomy && f.sideUnits < f.enemyUnits) {
      AIStance = kStanceDefend;
    }
  } else if (ScenarioType == 0) {
    if (TurnNumber == 1) {
      if (AIStance == 0 && f.enemyUnits < f.sideUnits) AIStance = kStanceAttack;
    } else {
      if (sideLost * 2 < enemyLost && f.enemyUnits < f.sideUnits) AIStance = kStanceAttack;
      if (enemyLost * 2 < sideLost && f.sideUnits * 2 < f.enemyUnits) AIStance = kStanceDefend;
    }
  }
}

void CountHomeObjectives() {
  auto& f = Figures;
  f.homeTotal = f.homeHeld = f.homePortsHeld = f.homeAirfieldsHeld = f.homeOwned = 0;
  const int home = At(NationHome, CurNation);
  for (int o = 1; o <= ObjectiveCount; ++o) {
    const int owner = Objectives(o, ObjectiveField::OwnerNation);
    if (owner == home) ++f.homeOwned;
    if (Objectives(o, ObjectiveField::HomeNation) != home) continue;
    ++f.homeTotal;
    if (owner != CurNation) continue;
    ++f.homeHeld;
    if (Objectives(o, ObjectiveField::TurnsHeld) <= 1) continue;
    const int c = Objectives(o, ObjectiveField::Col), r = Objectives(o, ObjectiveField::Row);
    const int terrain = HexLayers.InBounds(c, r, 0) ? HexLayers(c, r, 0) : -1;
    if (terrain == kTerrainPort) ++f.homePortsHeld;
    if (terrain == kTerrainAirfield) ++f.homeAirfieldsHeld;
  }
  // A nation without home objectives counts as holding all of them; one that has lost
  // them all holds none.
  if (f.homeTotal == 0) f.homeTotal = f.homeHeld = 1;
}

void TopUpAirBudget() {
  const auto& f = Figures;
  if (AirBudget(CurNation) <= 0 || f.homeHeld < 0.9 * f.homeTotal || f.homeOwned < f.homeTotal || AirThreat <= 0 ||
      f.sideEconomy < f.enemyEconomy)
    return;
  // Each share moves only as far as the 16-bit air budget holds it; the rest stays.
  if (Funds() > 24) {
    const int32_t x = static_cast<int32_t>(0.75 * Funds());
    Funds() -= purchase::MoveIntoAccount(AirBudget(CurNation), x);
  }
  if (Reserves(CurNation) > 500) {
    const int h = Reserves(CurNation) / 2;
    const int32_t moved = purchase::MoveIntoAccount(AirBudget(CurNation), h);
    Reserves(CurNation) = static_cast<int16_t>(Reserves(CurNation) - moved);
  }
}

void DefensivePosture() {
  const auto& f = Figures;
  if (f.homeHeld < 0.9 * f.homeTotal) {
    AIStance = kStanceDefend;
    AIThreatCheck();
    AIPosture = kPostureDefensive;
  }
  if (AIPosture == kPostureDefensive) {
    if (AIStance != kStanceDefend) {
      const int k = platform::basic::Roll(9) - 1;
      NationAI(CurNation) = static_cast<int16_t>(70 + k);
      PurchaseMode = static_cast<int16_t>(PurchaseModeOf(NationAI(CurNation)));
      AIPosture = static_cast<int16_t>(PostureOf(NationAI(CurNation)));
    }
    if (f.homeHeld < 0.95 * f.homeTotal) {
      // The budgets join the reserves as far as the 16-bit reserves hold them.
      for (auto* account : {&AirBudget, &NavalBudget}) {
        int16_t& from = (*account)(CurNation);
        from = static_cast<int16_t>(from - purchase::MoveIntoAccount(Reserves(CurNation), from));
      }
    }
  }
  if (NavalEmbarkation == 1) AIPosture = kPostureEmbarkation;
}

void EndOfTurn(int side) {
  // The marks of the turn go; a unit yet to enter play took no part in it.
  for (int u = 1; u <= UnitCount; ++u)
    if (!UnitYetToEnter(u)) W(u, UnitField::OpponentMark) = 0;
  CurUnit = 0;
  ActionHexCol = ActionHexRow = 0;
  AITurnRunning = 0;
  SetMapPointer(1);
  if (ScenarioType == 0) {
    if (SidePrestige.InBounds(side)) SidePrestige(side) = Funds();
    Funds() = 0;
    for (int u = 1; u <= UnitCount; ++u) {
      if (U(u, UnitField::OwnNation) <= 0) continue;
      W(u, UnitField::Nation) = W(u, UnitField::OwnNation);
      W(u, UnitField::OwnNation) = 0;
    }
  }
  SideAIPhasesDone = 1;
}

// The side whose view the people's view is: the last side people played before the
// side to move, in the order of the sides (from the side before it back round to the
// one after it); 0 when people play none.
int PeoplesSide() {
  for (int k = 1; k <= SideCount; ++k) {
    const int side = ((CurSide - k) % SideCount + SideCount) % SideCount + 1;
    if (SideIsAI.InBounds(side) && SideIsAI(side) == 0) return side;
  }
  return 0;
}

// The economy line while the computer moves: before a person, the figures of the side
// the person plays (its acting nation's), not the computer nation's; else the moving
// nation's. The line is read in either case, which may change CurNation.
void ShowEconomyLineOfTheTurn() {
  EconomyText();
  const int side = PeoplesViewShown() ? PeoplesSide() : 0;
  if (side == 0) {
    uLabel2();
    return;
  }
  const int nation = ActingNation(side);
  if (MainWindowLoaded() && nation != 0) MainWindow().Label2.SetCaption(EconomyTextOf(side, nation));
}

}  // namespace

void EnsureNationTables() {
  const basic::Dim nations(0, NationCount);
  auto grow = [&](auto& table) {
    if (!table.InBounds(static_cast<int>(NationCount))) table.RedimPreserve(nations);
  };
  grow(Prestige);
  grow(Reserves);
  grow(AirBudget);
  grow(NavalBudget);
  grow(NationAI);
  grow(ResearchPurchases);
  grow(ResearchSpending);
  grow(NationProduction);
  grow(PoliticalStatus);
}

void RecordStep(std::string_view name) {
  if (TurnStepWatcher) TurnStepWatcher(name);
  if (!TurnTraceOn) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  trace.push_back({std::string(name), AIPhaseCode, CurNation,
                   std::chrono::duration_cast<std::chrono::microseconds>(now).count()});
}

void Caption(std::string_view text) { SetPhaseCaption(text); }

int CountedClass(int u) {
  return U(u, UnitField::Mounted) == 1 ? UnitTransport(u, TransportField::Class) : U(u, UnitField::Class);
}

int MayBuy(int unitClass) {
  return ClassPermission.InBounds(CurNation, unitClass) ? ClassPermission(CurNation, unitClass) : 0;
}

void WartimeBody() {
  auto& f = Figures;
  RecordStep("Preparation");
  Dismount();
  if (ScenarioType != 2) BuildObjectiveLists();
  AIStance = kStanceNormal;
  {
    int enemyCount = 0, zero = 0, minCol = 0, minRow = 0, maxCol = 0, maxRow = 0;
    int32_t meanCol = 0, meanRow = 0;
    TallyForcesByClass(enemyCount, zero, meanCol, meanRow, minCol, minRow, maxCol, maxRow);
  }
  BuyResearch();
  bool navalSurplus = true;
  for (int c : {kClassSubmarine, kClassLtCapitalShip, kClassHvCapitalShip})
    if (!(At32(AIClassTotals2, c) * 6 < At32(AIClassTotals3, c))) navalSurplus = false;
  if (navalSurplus) {
    Funds() += NavalBudget(CurNation);
    NavalBudget(CurNation) = 0;
  }
  f.enemyUnits = SumClasses(AIClassTotals2);
  f.sideUnits = SumClasses(AIClassTotals3);
  f.nationUnits = SumClasses(AIClassTotals);
  if (f.sideUnits == 0 && Funds() == 0 && Reserves(CurNation) == 0 && NavalBudget(CurNation) == 0 &&
      AirBudget(CurNation) == 0) {
    PhaseSequence(true);
    return;
  }
  SumEconomies();
  if (f.enemyEconomy < f.sideEconomy && f.enemyUnits < f.sideUnits && f.enemyUnits < f.nationUnits) Dominate();
  WeighAirThreat();
  SetStance();
  int32_t enemyProduction = 0;
  for (int n = 1; n <= NationCount; ++n)
    if (IsAtWar(CurNation, n)) enemyProduction += At32(NationProduction, n);
  if (2 * enemyProduction < At32(NationProduction, CurNation)) Dominate();
  if (ScenarioType == 0) {
    for (int u = 1; u <= UnitCount; ++u) {
      if (U(u, UnitField::Side) != CurSide) continue;
      W(u, UnitField::OwnNation) = W(u, UnitField::Nation);
      W(u, UnitField::Nation) = CurNation;
    }
  } else if (TurnNumber == 1) {
    CheckGroups();
    RecordStep("AIPurchasePlan");
    AIPurchasePlan();
  }
  CountHomeObjectives();
  TopUpAirBudget();
  DefensivePosture();
  PhaseSequence(false);
}

namespace {

// The wartime turn after its set-up, to its end.
void WartimeTurnBody(int16_t nation, int16_t side) {
  MoveCostMapMode = 0;
  AITurnRunning = -1;
  if (SideIsComputer(side)) StrategicViewOn = 0;
  SetMapPointer(11);
  ViewMode = 0;
  AIBuyClass = -1;
  if (PrestigeProduction == 2 && TurnNumber > 1) Funds() = 0;
  TouchCaptureTurnFile();
  // The economy line may change CurNation; the nation is put back before anything
  // else of its turn is decided.
  ShowEconomyLineOfTheTurn();
  CurNation = nation;
  platform::basic::Randomize();
  RollPosture();
  CountFuelShortfall();
  RebuildPurchaseList();
  Figures.airfieldGate = Figures.infantryPrice;
  if (PrestigeProduction == 1 && MayBuy(kClassFighter) == 0) {
    Funds() += AirBudget(CurNation);
    AirBudget(CurNation) = 0;
  }
  ResetUnitTurnFlags();
  for (int u = 1; u <= UnitCount; ++u)
    if (U(u, UnitField::Side) == side && U(u, UnitField::Spotted) < 0) W(u, UnitField::Spotted) = 0;
  if (ScenarioType == 2) {
    PlayWorldWindows();
  } else {
    WartimeBody();
  }
  CurNation = nation;
  EndOfTurn(side);
}

}  // namespace

}  // namespace turn

bool TurnTraceOn = false;
std::function<void(std::string_view step)> TurnStepWatcher;
std::vector<TurnStep>& TurnTrace() { return turn::trace; }

void AITurn() {
  using namespace turn;
  const int16_t nation = CurNation;
  const int16_t side = CurSide;
  RecordStep("Set-up");
  EnsureNationTables();
  if (ScenarioType == 0 && SidePrestige.InBounds(side)) Funds() = SidePrestige(side);
  try {
    WartimeTurnBody(nation, side);
  } catch (const std::exception&) {
    // The turn ends where an error stopped it, as a whole turn ends: the side's units
    // go back to their own nations and the funds to the side. The driver reports the
    // error and goes on with the next nation.
    CurNation = nation;
    EndOfTurn(side);
    throw;
  }
  RecordStep("End of turn");
}

}  // namespace game
