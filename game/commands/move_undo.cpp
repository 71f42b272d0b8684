// The undo of the last move: the game as it stood before the move and as the move left
// it, the test that nothing but looking has changed it since, and the undo itself.

#include "game/commands/move_undo.h"

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/question_window.h"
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
#include "game/world/spotting.h"
#include "game/world/transport_pool.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/basic/array_journal.h"
#include "platform/basic/random.h"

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

// The rules, the calendar and the window the game is played under, as a saved game holds
// them: none of them is a step of a turn, and a change of any (the game options window)
// ends the undo of a move made under the others. The undo gives them back as they stood
// before the move, which is as they stand when it is offered.
auto Settings() {
  return std::tie(SupplyRule, PrestigeProduction, NavalTransport, WeatherRules, CombatOverruns, AiWar, PoliticsOn,
                  NavalAirRules, NavalSpeedMultiplier, AlliedEquipmentPurchase, Partisans, ReplacementRule,
                  CombatSystem, RailMovementRule, TrainingPenalty, LendLease, ResearchOption, HalfSizeUnits,
                  AiSetting, AiExperienceBonus, DisbandOption, NewUnitPlacement, NavalEmbarkation, ShowUnspotted,
                  AvgProduction, WeatherZone, TurnNumber, CurSide, GameDay, GameMonth, GameYear, ScenarioTurns,
                  SectorCol, SectorRow);
}

// The move's own bookkeeping: the unit whose move stays open until another unit of the
// side moves, and the stamp and count its sightings wrote. The move writes them, nothing
// but a move or the turn's order changes them, and the undo gives them back.
auto MoveVariables() { return std::tie(AttackState, SpotStamp, SpottedCount); }

// What the move writes and looking writes as well: the weather and ground of the last hex
// a route or a range read, the support unit
// the threat tests keep per nation, the question window's last answer, and the random
// generator, from which the question window's picture and the weather view draw. The
// undo gives back what they held before the move, and does not ask them to stand as the
// move left them. A move whose recon rolled for a submarine is not given back at all
// (its recon blocks the undo), so the undo never lets a roll be made again.
auto LookedVariables() {
  return std::tie(CurWeather, GroundCondition, LastSupportUnit, LastAnswer);
}

// The tables of the game that hold a value for every hex: the stacks, the owners and
// terrain, the side's sight and the zones of control it marks, the weather and supply
// maps and the world's owners. The record keeps a journal of each rather than a copy,
// so that it costs what the move changes, not what the map holds.
auto JournaledTables() {
  return std::tie(HexGroundUnit, HexAirUnit, HexOwner, HexLayers, SpotMap, ZOCMap, WeatherMap, SupplyMap,
                  WorldOwner);
}

// The other tables of the game that a step of a person's turn may change, which with
// the units, the funds, the reserves and the per-hex tables is everything a saved game
// holds: they hold a value for each unit, nation, side, objective or carrier, and the
// record copies them whole, compares them exactly and gives them back. A table added
// to this list is taken, compared and given back with the others.
auto CopiedTables() {
  return std::tie(UnitTransport, Objectives, HangarTable, RailPointsUsed, Reserves, AirBudget, NavalBudget,
                  AirTransportInUse, NavalTransportInUse, UnitSupplyTurns, ReplacementPool, ReplacementExp,
                  NationRefund, ObjectiveSupplied, SideIsAI, SideDeployed, PrestigeInterval, PrestigePool,
                  SideObjectiveCount, SideName, NationSide, NationTileRow, NationSpareValues,
                  AirTransportAvailable, NavalTransportAvailable, SideAirTransport, SideNavalTransport,
                  LossTable, DestroyedUnitsTable, AtWar, Allied, TruceTurn, NationAI, ProductionRate,
                  NationProduction, NationalMod, PoliticalStatus, WorldObjectives, WorldObjectivePos,
                  ResearchPurchases, ResearchSpending, NationExtraA, NationExtraB, RailPoints, ReparationsTable,
                  PoliticalAI, StrategicAI, TacticalAI, NationAggrieved, NationName, NationHome, NationMedals,
                  ResearchLevel, UnitOrd, ScenarioBytes, UnitPaid,
                  TransportPoolPaid);
}

// Copies of a tuple of tables, one of each.
template <typename Tables>
struct CopiesOf;
template <typename... T>
struct CopiesOf<std::tuple<T&...>> {
  using type = std::tuple<T...>;
};
template <typename Tables>
using CopiesOfT = typename CopiesOf<Tables>::type;
using Copies = CopiesOfT<decltype(CopiedTables())>;

template <typename T>
std::size_t TableBytes(const Table<T>& t) {
  std::size_t bytes = sizeof(t) + t.Count() * sizeof(T);
  if constexpr (std::is_same_v<T, std::string>)
    for (const std::string& text : t) bytes += text.capacity();
  return bytes;
}

// A journal of every per-hex table and of the unit names.
using Journals = std::vector<std::unique_ptr<basic::Journal>>;

Journals OpenJournals() {
  Journals journals;
  std::apply(
      [&journals](auto&... table) {
        (journals.push_back(
             std::make_unique<basic::ArrayJournal<typename std::remove_cvref_t<decltype(table)>::value_type>>(
                 table)),
         ...);
      },
      JournaledTables());
  journals.push_back(std::make_unique<UnitNameJournal>());
  return journals;
}

bool Unchanged(const Journals& journals) {
  for (const auto& j : journals)
    if (!j->Unchanged()) return false;
  return true;
}

std::size_t JournalBytes(const Journals& journals) {
  std::size_t bytes = 0;
  for (const auto& j : journals) bytes += j->Bytes();
  return bytes;
}

// The game as it stood at a moment of a move, but for the per-hex tables and the unit
// names, which the journals of the record hold: the units, the funds and the
// reserves, which the comparison reads with what looking at units writes in mind, the
// other tables, and the rules and calendar.
struct Game {
  int16_t unitCount = 0;
  Table<int16_t> units;
  Table<int32_t> funds, sideFunds, fuelReserve, ammoReserve;
  Copies tables;
  CopiesOfT<decltype(Settings())> settings;
  CopiesOfT<decltype(MoveVariables())> moveVariables;
  CopiesOfT<decltype(LookedVariables())> looked;
  basic::RandomState random;

  void Take() {
    unitCount = UnitCount;
    units = UnitData;
    funds = Prestige;
    sideFunds = SidePrestige;
    fuelReserve = FuelReserve;
    ammoReserve = AmmoReserve;
    tables = CopiedTables();
    settings = Settings();
    moveVariables = MoveVariables();
    looked = LookedVariables();
    random = basic::GetRandomState();
  }

  // True when the copied tables, the settings and the move's own variables stand as
  // taken.
  bool SameTables() const {
    return settings == Settings() && moveVariables == MoveVariables() && tables == CopiedTables();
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

  void GiveBack() const {
    UnitCount = unitCount;
    UnitData = units;
    Prestige = funds;
    SidePrestige = sideFunds;
    FuelReserve = fuelReserve;
    AmmoReserve = ammoReserve;
    CopiedTables() = tables;
    Settings() = settings;
    MoveVariables() = moveVariables;
    GiveBackLooks();
  }

  // What looking writes as well: given back last, after what the undo draws and picks.
  void GiveBackLooks() const {
    LookedVariables() = looked;
    basic::SetRandomState(random);
  }

  std::size_t Bytes() const {
    std::size_t bytes = sizeof(*this);
    for (const auto* t : {&units}) bytes += TableBytes(*t);
    for (const auto* t : {&funds, &sideFunds, &fuelReserve, &ammoReserve}) bytes += TableBytes(*t);
    std::apply([&bytes](const auto&... t) { ((bytes += TableBytes(t)), ...); }, tables);
    return bytes;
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

// True when the game stands as g holds it, but for what looking at units changes and
// for the per-hex tables and names, which the journals compare.
// A right click that drops the mover with points left closes it; the undo opens it again
// with the rest of the move, so that closing does not end the undo.
bool SameGame(const Game& g, int nation, int mover) {
  if (UnitCount != g.unitCount || UnitData.Count() != g.units.Count()) return false;
  const int moved = FieldNumber(UnitField::Moved);
  // Row 0 is the scratch row, not a unit.
  for (int u = 1; u <= UnitCount; ++u)
    for (int f = 0; f <= UnitFieldMax; ++f)
      if (f != FieldNumber(UnitField::SupplyState) &&
          AsTheGameHoldsIt(f, UnitData(u, f)) != AsTheGameHoldsIt(f, g.units(u, f)) &&
          !(u == mover && f == moved && g.units(u, f) == 0 && UnitData(u, f) == 1))
        return false;
  // Under supply rule 4 the reserves shown are those of the selected unit's source.
  const bool reservesOfSelection = SupplyRule == 4;
  return SameFunds(g, nation) &&
         (reservesOfSelection || (g.fuelReserve == FuelReserve && g.ammoReserve == AmmoReserve)) &&
         g.SameTables();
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
// The journals opened at the start of the move hold the per-hex tables and names as
// they stood before it; those opened when it ends show whether anything changed them
// since.
struct MoveRecord {
  int unit = 0;
  int nation = 0, side = 0;
  Game before, after;
  Journals during, since;
  std::vector<bool> shownBefore;
  bool sealed = false;

  std::size_t Bytes() const {
    return sizeof(*this) + before.Bytes() + after.Bytes() + JournalBytes(during) + JournalBytes(since) +
           shownBefore.capacity() / 8;
  }
};

// The records live as long as the program: their journals watch the game's tables.
MoveRecord& lastMove = *new MoveRecord;
MoveRecord& pending = *new MoveRecord;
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
  for (auto& j : r.during) j->Stop();
  r.since = OpenJournals();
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
  pending.during = OpenJournals();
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
  // An order that was not kept leaves the last move as the one to undo.
  pending = {};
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
  pending = {};
  keptThisOrder = false;
  standInUnit = 0;
}

void BlockUndo() {
  ForgetLastMove();
  UndoBlocked = 1;
}

void ClearUndoBlock() {
  // A ride that starts here keeps its unit's own fields for its record.
  const int rider = standInUnit;
  if (UndoBlocked != 0) ForgetLastMove();
  standInUnit = rider;
  UndoBlocked = 0;
}

bool UndoOfferedFor(int unit) {
  const MoveRecord& r = lastMove;
  return r.unit != 0 && r.unit == unit && r.sealed && UndoBlocked == 0 && SameGame(r.after, r.nation, r.unit) &&
         Unchanged(r.since);
}

bool UndoOffered() {
  return UndoOfferedFor(UndoState);
}

std::size_t UndoRecordBytes() { return lastMove.Bytes() + pending.Bytes(); }

namespace {

// The copy of the last objective's supply mark takes what the game holds now; every
// other table's copy is left as it is.
template <typename Live, typename Copy>
void TakeObjectiveMark(const Live& live, Copy& copy) {
  if constexpr (std::is_same_v<Live, std::remove_cvref_t<decltype(ObjectiveSupplied)>> &&
                std::is_same_v<Live, Copy>) {
    if (static_cast<const void*>(&live) != static_cast<const void*>(&ObjectiveSupplied)) return;
    const int last = ObjectiveCount;
    if (!live.InBounds(last) || !copy.IsAllocated()) return;
    if (!copy.InBounds(last)) copy.RedimPreserve(basic::Dim(0, last));
    copy(last) = live(last);
  }
}

template <std::size_t... I>
void TakeObjectiveMarkInto(Copies& copies, std::index_sequence<I...>) {
  auto live = CopiedTables();
  (TakeObjectiveMark(std::get<I>(live), std::get<I>(copies)), ...);
}

}  // namespace

void KeepSavedMarkInMoveRecord() {
  // The save writes the last objective's supply mark (the file's check value) into the
  // game: the state the move left takes it, so that the save does not end the undo, and
  // the undo gives the game back as it stood before the move, the mark too.
  for (MoveRecord* r : {&lastMove, &pending})
    if (r->unit != 0) TakeObjectiveMarkInto(r->after.tables, std::make_index_sequence<std::tuple_size_v<Copies>>{});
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
  r.since.clear();
  r.before.KeepLooks(r.after, u);
  r.before.GiveBack();
  for (auto& j : r.during) j->GiveBack();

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
  // The range and the redrawing read weather and may draw numbers, as looking does:
  // those go back to the move's start last.
  r.before.GiveBackLooks();
}

}  // namespace game
