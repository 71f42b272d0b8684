// The undo of the last move: the game as it stood before the move and as the move left
// it, the test that nothing but looking has changed it since, and the undo itself.

#include "game/commands/move_undo.h"

#include <string>
#include <utility>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/move_state.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/waiting_command.h"
#include "game/rules/calendar.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"

namespace game {

namespace {

template <typename T>
using Table = basic::Array<T>;

// Fields that looking at units writes, and the undo's comparison passes over: the
// command bar settles the supply state of the unit it shows (under supply rule 4 also
// of its source), and the cycling keys mark a unit without orders done for this turn,
// to pass it over. The undo leaves the done mark as looking wrote it; a supply state
// that a selection settled after the move was settled against the units as the move
// left them, and the end of the side reads it (the loss out of supply), so the undo
// gives it back as it stood before the move.
bool LookKeptByTheUndo(int field) {
  return field == FieldNumber(UnitField::Orders);
}

int16_t AsTheGameHoldsIt(int field, int16_t value) {
  return field == FieldNumber(UnitField::Orders) && value == kOrdersDone ? kOrdersNone : value;
}

// The units' names as the unit-name work file holds them, opened as every reader of a
// name opens it.
std::string UnitNameBytes() {
  if (!platform::files::IsOpen(kUnitNameFile))
    platform::files::OpenBinary(kUnitNameFile, kUnitNamesPath);
  if (!platform::files::IsOpen(kUnitNameFile)) return {};
  platform::files::BinaryFile& f = platform::files::Binary(kUnitNameFile);
  return f.GetBytes(1, static_cast<std::size_t>(f.Lof()));
}

// Writes the names back; a file that grew since (a row added for a transport) is made
// anew, since writing never shortens a file.
void GiveBackUnitNames(const std::string& bytes) {
  if (UnitNameBytes() == bytes) return;
  platform::files::Close(kUnitNameFile);
  platform::files::Kill(kUnitNamesPath);
  if (!platform::files::OpenBinary(kUnitNameFile, kUnitNamesPath)) return;
  if (!bytes.empty()) platform::files::Binary(kUnitNameFile).PutBytes(1, bytes);
}

// The rules, the calendar and the window the game is played under, as a saved game holds
// them: none of them is a step of a turn, and a change of any (the game options window)
// ends the undo of a move made under the others.
std::vector<double> Settings() {
  const auto v = [](auto value) { return static_cast<double>(value); };
  return {v(SupplyRule),
          v(PrestigeProduction),
          v(NavalTransport),
          v(WeatherRules),
          v(CombatOverruns),
          v(AiWar),
          v(PoliticsOn),
          v(NavalAirRules),
          v(NavalSpeedMultiplier),
          v(AlliedEquipmentPurchase),
          v(Partisans),
          v(ReplacementRule),
          v(CombatSystem),
          v(RailMovementRule),
          v(TrainingPenalty),
          v(LendLease),
          v(ResearchOption),
          v(HalfSizeUnits),
          v(AiSetting),
          v(AiExperienceBonus),
          v(DisbandOption),
          v(NewUnitPlacement),
          v(NavalEmbarkation),
          v(ShowUnspotted),
          v(AvgProduction),
          v(CurWeather),
          v(GroundCondition),
          v(WeatherZone),
          v(TurnNumber),
          v(CurSide),
          v(GameDay),
          v(GameMonth),
          v(GameYear),
          v(ScenarioTurns),
          v(SectorCol),
          v(SectorRow)};
}

// Everything of the game that a step of a person's turn may change, which is everything
// a saved game holds: the units, their stacks and names, the map's owners and terrain,
// the funds, reserves and pools, the objectives, the hangars, the transports, the rail
// points, the sides' and nations' relations (wars, alliances, truces, the sides the
// nations stand on and who plays them), the losses, research, weather and supply maps,
// the world's tables, the rules and calendar, and the side's sight with the zones of
// control it marks. The view a selection builds (the move-cost map, the overlay) is not
// part of it.
struct Game {
  int16_t unitCount = 0;
  Table<int16_t> units, transports, ground, air, objectives, hangar, rail, reserves, airBudget,
      navalBudget, airInUse, navalInUse, supplyTurns;
  Table<int32_t> funds, sideFunds, fuelReserve, ammoReserve, pool, poolExperience, refund;
  Table<uint8_t> owner, layers, spot, zoc, objectiveSupplied;
  // Compared whole: looking at units writes none of them.
  Table<int16_t> sideAI, prestigePool, sideObjectives, tileRow, spareValues, airAvailable,
      navalAvailable, sideAirTransport, sideNavalTransport, nationAI, nationalMod, politicalStatus,
      worldObjectivePos, researchPurchases, extraA, extraB, railPoints, truce, reparations, home,
      medals, researchLevel, supplyMap;
  Table<uint8_t> sideDeployed, prestigeInterval, nationSide, atWar, allied, weather,
      worldObjectives, worldOwner, politicalAI, strategicAI, tacticalAI, aggrieved, unitOrd,
      scenarioBytes;
  Table<int32_t> losses, destroyed, production, unitPaid;
  Table<float> productionRate, researchSpending;
  Table<std::string> sideNames, nationNames;
  std::string unitNames;
  std::vector<double> settings;

  // Every table with its copy, in one list for taking, comparing and giving back.
  template <typename F>
  void ForEach(F&& f) {
    f(units, UnitData);
    f(transports, UnitTransport);
    f(ground, HexGroundUnit);
    f(air, HexAirUnit);
    f(objectives, Objectives);
    f(hangar, HangarTable);
    f(rail, RailPointsUsed);
    f(reserves, Reserves);
    f(airBudget, AirBudget);
    f(navalBudget, NavalBudget);
    f(airInUse, AirTransportInUse);
    f(navalInUse, NavalTransportInUse);
    f(supplyTurns, UnitSupplyTurns);
    f(funds, Prestige);
    f(sideFunds, SidePrestige);
    f(fuelReserve, FuelReserve);
    f(ammoReserve, AmmoReserve);
    f(pool, ReplacementPool);
    f(poolExperience, ReplacementExp);
    f(refund, NationRefund);
    f(owner, HexOwner);
    f(layers, HexLayers);
    f(spot, SpotMap);
    f(zoc, ZOCMap);
    f(objectiveSupplied, ObjectiveSupplied);
    WholeTables(*this, f);
  }

  // The tables compared whole, with their copies.
  template <typename Self, typename F>
  static void WholeTables(Self& g, F&& f) {
    f(g.sideAI, SideIsAI);
    f(g.sideDeployed, SideDeployed);
    f(g.prestigeInterval, PrestigeInterval);
    f(g.prestigePool, PrestigePool);
    f(g.sideObjectives, SideObjectiveCount);
    f(g.sideNames, SideName);
    f(g.nationSide, NationSide);
    f(g.tileRow, NationTileRow);
    f(g.spareValues, NationSpareValues);
    f(g.airAvailable, AirTransportAvailable);
    f(g.navalAvailable, NavalTransportAvailable);
    f(g.sideAirTransport, SideAirTransport);
    f(g.sideNavalTransport, SideNavalTransport);
    f(g.losses, LossTable);
    f(g.destroyed, DestroyedUnitsTable);
    f(g.atWar, AtWar);
    f(g.allied, Allied);
    f(g.truce, TruceTurn);
    f(g.weather, WeatherMap);
    f(g.nationAI, NationAI);
    f(g.productionRate, ProductionRate);
    f(g.production, NationProduction);
    f(g.nationalMod, NationalMod);
    f(g.politicalStatus, PoliticalStatus);
    f(g.worldObjectives, WorldObjectives);
    f(g.worldObjectivePos, WorldObjectivePos);
    f(g.worldOwner, WorldOwner);
    f(g.researchPurchases, ResearchPurchases);
    f(g.researchSpending, ResearchSpending);
    f(g.extraA, NationExtraA);
    f(g.extraB, NationExtraB);
    f(g.railPoints, RailPoints);
    f(g.reparations, ReparationsTable);
    f(g.politicalAI, PoliticalAI);
    f(g.strategicAI, StrategicAI);
    f(g.tacticalAI, TacticalAI);
    f(g.aggrieved, NationAggrieved);
    f(g.nationNames, NationName);
    f(g.home, NationHome);
    f(g.medals, NationMedals);
    f(g.researchLevel, ResearchLevel);
    f(g.unitOrd, UnitOrd);
    f(g.supplyMap, SupplyMap);
    f(g.scenarioBytes, ScenarioBytes);
    f(g.unitPaid, UnitPaid);
  }

  void Take() {
    unitCount = UnitCount;
    ForEach([](auto& copy, const auto& table) { copy = table; });
    unitNames = UnitNameBytes();
    settings = Settings();
  }

  // True when every table compared whole, the names and the settings stand as taken.
  bool SameWhole() const {
    bool same = true;
    WholeTables(*this,
                [&same](const auto& copy, const auto& table) { same = same && copy == table; });
    return same && settings == Settings() && unitNames == UnitNameBytes();
  }

  // What looking at the other units wrote since the move, and the undo leaves as it
  // is, stays where the move did not write it; the mover is given back whole.
  void KeepLooks(const Game& after, int mover) {
    if (units.Count() != after.units.Count() || units.Count() != UnitData.Count()) return;
    for (int u = 0; u <= unitCount; ++u)
      for (int f = 0; f <= UnitFieldMax; ++f)
        if (u != mover && LookKeptByTheUndo(f) && units(u, f) == after.units(u, f))
          units(u, f) = UnitData(u, f);
  }

  void GiveBack() {
    UnitCount = unitCount;
    ForEach([](const auto& copy, auto& table) { table = copy; });
    GiveBackUnitNames(unitNames);
  }
};

// The funds the game stands on. Under shared funds a selection copies them between the
// side's entry and the entry of the selected unit's nation, so the side's other nations
// and its own entry echo the funds of the nation that moved; under factory production a
// selected factory's stock is copied into its nation's funds.
bool SameFunds(const Game& g, int nation) {
  if (PrestigeProduction == 2 && TurnNumber > 1) return true;
  if (g.funds == Prestige && g.sideFunds == SidePrestige) return true;
  if (ScenarioType != 0 || g.funds.Count() != Prestige.Count() || g.sideFunds.Count() != SidePrestige.Count())
    return false;
  const int side = NationSide.InBounds(nation) ? NationSide(nation) : -1;
  for (int n = Prestige.LBound(); n <= Prestige.UBound(); ++n) {
    const bool echo = n != nation && NationSide.InBounds(n) && NationSide(n) == side;
    if (!echo && (!g.funds.InBounds(n) || Prestige(n) != g.funds(n))) return false;
  }
  for (int s = SidePrestige.LBound(); s <= SidePrestige.UBound(); ++s)
    if (s != side && (!g.sideFunds.InBounds(s) || SidePrestige(s) != g.sideFunds(s))) return false;
  return true;
}

// True when the game stands as g holds it, but for what looking at units changes.
bool SameGame(const Game& g, int nation) {
  if (UnitCount != g.unitCount || UnitData.Count() != g.units.Count()) return false;
  // Row 0 is the scratch row, not a unit.
  for (int u = 1; u <= UnitCount; ++u)
    for (int f = 0; f <= UnitFieldMax; ++f)
      if (f != FieldNumber(UnitField::SupplyState) &&
          AsTheGameHoldsIt(f, UnitData(u, f)) != AsTheGameHoldsIt(f, g.units(u, f)))
        return false;
  // Under supply rule 4 the reserves shown are those of the selected unit's source.
  const bool reservesOfSelection = SupplyRule == 4;
  return g.transports == UnitTransport && g.ground == HexGroundUnit && g.air == HexAirUnit &&
         g.objectives == Objectives && g.hangar == HangarTable && g.rail == RailPointsUsed &&
         g.reserves == Reserves && g.airBudget == AirBudget && g.navalBudget == NavalBudget &&
         g.airInUse == AirTransportInUse && g.navalInUse == NavalTransportInUse &&
         g.supplyTurns == UnitSupplyTurns && SameFunds(g, nation) &&
         (reservesOfSelection || (g.fuelReserve == FuelReserve && g.ammoReserve == AmmoReserve)) &&
         g.pool == ReplacementPool && g.poolExperience == ReplacementExp &&
         g.refund == NationRefund && g.owner == HexOwner && g.layers == HexLayers &&
         g.spot == SpotMap && g.zoc == ZOCMap && g.objectiveSupplied == ObjectiveSupplied &&
         g.SameWhole();
}

// The units of other sides that the side sees on the map: on a hex of its sight, unless
// they escaped its spotting; aircraft also on a hex sighted from afar.
std::vector<bool> EnemiesShown(int side) {
  std::vector<bool> shown(static_cast<size_t>(UnitCount) + 1, false);
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) == side || UnitData(u, UnitField::Strength) <= 0 ||
        UnitData(u, UnitField::MapPresence) < kOnMap || !UnitHexInPlay(u))
      continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (!SpotMap.InBounds(1, col, row)) continue;
    const int sight = SpotMap(1, col, row);
    shown[static_cast<size_t>(u)] =
        (sight == 1 && UnitData(u, UnitField::Spotted) >= 0) ||
        (sight == 2 && UnitData(u, UnitField::StackLayer) == kLayerAir);
  }
  return shown;
}

bool ShowsMore(const std::vector<bool>& before, const std::vector<bool>& after) {
  for (size_t u = 1; u < after.size(); ++u)
    if (after[u] && (u >= before.size() || !before[u])) return true;
  return false;
}

// A move as the undo gives it back. It belongs to the unit that moved, so that selecting
// other units (or the same one again) in between cannot change what the undo restores.
struct MoveRecord {
  int unit = 0;
  int nation = 0, side = 0;
  Game before, after;
  std::vector<bool> shownBefore;
  bool sealed = false;
};

MoveRecord lastMove, pending;
// The move order now running kept its record, and its caller seals it.
bool keptThisOrder = false, sealedByCaller = false;
// The unit's real fields, kept by the caller of a move made with stand-in fields.
int standInUnit = 0;
std::vector<int16_t> standInRow;

std::vector<int16_t> ReadRow(int unit) {
  std::vector<int16_t> row(static_cast<size_t>(UnitFieldMax) + 1);
  for (int f = 0; f <= UnitFieldMax; ++f) row[static_cast<size_t>(f)] = UnitData(unit, f);
  return row;
}

void Seal(MoveRecord& r) {
  r.after.Take();
  r.sealed = true;
  // A move that showed the side an enemy it did not see before is not given back: the
  // person has looked at it.
  if (ShowsMore(r.shownBefore, EnemiesShown(r.side))) {
    ForgetLastMove();
    if (UndoBlocked == 0) UndoBlocked = 1;
  }
}

}  // namespace

void StartMoveRecord(int unit) {
  pending = {};
  keptThisOrder = false;
  sealedByCaller = IsUnit(unit) && standInUnit == unit;
  if (!IsUnit(unit)) return;
  pending.unit = unit;
  pending.nation = UnitData(unit, UnitField::Nation);
  pending.side = UnitData(unit, UnitField::Side);
  pending.before.Take();
  // A move with stand-in fields is given back to the unit's own fields.
  if (sealedByCaller && pending.before.units.InBounds(unit, UnitFieldMax))
    for (int f = 0; f <= UnitFieldMax; ++f) pending.before.units(unit, f) = standInRow[static_cast<size_t>(f)];
  standInUnit = 0;
  pending.shownBefore = EnemiesShown(pending.side);
}

void KeepMoveRecord() {
  lastMove = std::move(pending);
  pending = {};
  lastMove.sealed = false;
  keptThisOrder = true;
}

void SealMoveRecord() {
  if (keptThisOrder && !sealedByCaller && lastMove.unit != 0) Seal(lastMove);
}

void SealLastMove() {
  if (keptThisOrder && sealedByCaller && lastMove.unit != 0 && !lastMove.sealed) Seal(lastMove);
}

void MoveWithStandIns(int unit) {
  standInUnit = IsUnit(unit) ? unit : 0;
  if (standInUnit != 0) standInRow = ReadRow(unit);
}

void ForgetLastMove() {
  lastMove = {};
  keptThisOrder = false;
  standInUnit = 0;
}

void BlockUndo() {
  ForgetLastMove();
  UndoBlocked = 1;
}

void ClearUndoBlock() {
  if (UndoBlocked != 0) ForgetLastMove();
  UndoBlocked = 0;
}

bool UndoOfferedFor(int unit) {
  const MoveRecord& r = lastMove;
  return r.unit != 0 && r.unit == unit && r.sealed && UndoBlocked == 0 && SameGame(r.after, r.nation);
}

bool UndoOffered() {
  return UndoOfferedFor(UndoState);
}

void UndoMove() {
  // The selected unit's own last move, also when another unit was looked at in between;
  // else the move of the unit last moved. Nothing else is offered: the selection stays.
  const int u = UndoOfferedFor(CurUnit) ? CurUnit : UndoOfferedFor(UndoState) ? UndoState : 0;
  if (u == 0) return;
  // The unit goes back and is picked again: a command that waited ends first.
  EndWaitingCommand(WaitingEnd::UnitChange);
  CurUnit = static_cast<int16_t>(u);
  MoveRecord r = std::move(lastMove);
  ForgetLastMove();
  const int leftCol = UnitData(u, UnitField::Col), leftRow = UnitData(u, UnitField::Row);
  r.before.KeepLooks(r.after, u);
  r.before.GiveBack();

  ActionHexCol = UnitData(u, UnitField::Col);
  ActionHexRow = UnitData(u, UnitField::Row);
  UndoState = CurUnit;
  DrawIntoMapBuffer();
  Print_hex(leftCol, leftRow, 0);
  Print_hex(ActionHexCol, ActionHexRow, 0);
  Show_Stack(ActionHexCol, ActionHexRow);
  SetMapViewMode(0);
  // The side's sight is given back too: every hex is painted anew.
  RedrawBuffers();
  BlitPic1();
  // The unit stays selected as a new selection of it leaves it: its move range from the
  // hex it is back on lit, its readouts and its stack shown. Otherwise the map would
  // show the side's sight, which reads like a range, and the range left from the undone
  // move would stay in the cost map.
  PickUpStuff();
}

}  // namespace game
