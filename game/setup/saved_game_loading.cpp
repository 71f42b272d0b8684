#include "game/setup/saved_game_loading.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/campaign_deployment.h"
#include "game/commands/move_state.h"
#include "game/commands/move_undo.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/nation_control.h"
#include "game/opponent/opponent.h"
#include "game/rules/calendar.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/screens/screens.h"
#include "game/setup/game_discard.h"
#include "game/setup/map_loading.h"
#include "game/setup/new_game.h"
#include "game/setup/older_saved_games.h"
#include "game/setup/options_file.h"
#include "game/setup/order_of_battle.h"
#include "game/setup/saved_game_archive.h"
#include "game/setup/saved_game_format.h"
#include "game/setup/scenario_settings.h"
#include "game/setup/scenario_state.h"
#include "game/setup/transport_types.h"
#include "game/view/display_options.h"
#include "game/view/view_settings.h"
#include "game/view/world_view.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_cells.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/side_to_move.h"
#include "game/world/spotting.h"
#include "game/world/transport_pool.h"
#include "game/world/transports.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_folder_kept.h"
#include "game/world/world_map_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"

namespace game {

namespace files = platform::files;
using basic::Dim;

namespace {

// The player's message for a saved game that cannot be loaded.
std::string CannotLoad(const std::string& path, std::string reason) {
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  return "The saved game " + path + " cannot be loaded: " + reason + ".";
}

// A copy of the world's owners, rewritten with every save of a world game.
void WriteWorldControlFile() {
  NoteWorldFileChange(std::string(kWorldFolder) + "control.dat");
  files::BinaryFile f;
  if (f.Open(std::string(kWorldFolder) + "control.dat") && WorldOwner.IsAllocated()) f.PutArray(1, WorldOwner);
}

void WriteSupplyMapFile() {
  const std::string path = "\\ai\\supply.map";
  files::MkDir("\\ai");
  files::Kill(path);
  files::BinaryFile f;
  if (!f.Open(path)) return;
  if (SupplyMap.IsAllocated()) f.PutArray(SupplyMap);
}

void ClearUnknownOwners() {
  // The owners are read in the order they lie in memory; only a hex to clear is written.
  ForEachMapCell(std::as_const(HexOwner), 0, [](int c, int r, uint8_t owner) {
    if (owner <= NationCount) return;
    HexOwner(c, r, 0) = 0;
    HexOwner(c, r, 1) = 0;
  });
  for (int k = 1; k <= ObjectiveCount; ++k) {
    if (Objectives(k, ObjectiveField::OwnerNation) > NationCount) Objectives(k, ObjectiveField::OwnerNation) = 0;
    if (Objectives(k, ObjectiveField::HomeNation) > NationCount) Objectives(k, ObjectiveField::HomeNation) = 0;
  }
}

void MatchTransportCounts() {
  for (int k = 1; k <= SideCount; ++k) {
    if (NavalTransportAvailable(k) < NavalTransportInUse(k)) NavalTransportAvailable(k) = NavalTransportInUse(k);
    if (AirTransportAvailable(k) < AirTransportInUse(k)) AirTransportAvailable(k) = AirTransportInUse(k);
    if (SideNavalTransport(k, TransportField::Equipment) == 0 && SideNavalTransport(k, TransportField::Class) > 0) BuildAirNavTranArrays();
    if (SideAirTransport(k, TransportField::Equipment) == 0 && SideAirTransport(k, TransportField::Class) > 0) BuildAirNavTranArrays();
  }
}

// A world game: the index of the world objectives from the restored records, and the
// files of the window it was saved in. The file holds the window as it was played (its
// hexes, objectives and airfields, its units on their hexes, the sight and zones of the
// side to move), so the window is not loaded anew from its map file: that would lift the
// units off the map and place them again, take the objectives and airfields as the map
// file has them and walk the sight afresh, which is another game than the one saved.
// Only what the file does not hold is opened: the window's hex names and picture.
void FinishWorldGame(int version) {
  if (version < 637) {
    SectorColSaved = SectorCol;
    SectorRowSaved = SectorRow;
  }
  RebuildObjectiveIndex();
  if (TurnNumber >= 1) HomeObjectiveValuesOfRecords();
  SectorColSaved = SectorCol;
  SectorRowSaved = SectorRow;
  const std::string base = WindowBasePath(SectorCol, SectorRow);
  WindowMapData window;
  {
    files::BinaryFile f;
    std::string error;
    if (!files::Exists(base + ".map") || !f.OpenReadOnly(base + ".map"))
      throw SavedGameError("the world has no window " + base + ".map");
    if (!ReadWindowMapFile(f, MapMaxCol, MapMaxRow, window, error)) throw SavedGameError(error);
  }
  // What the file does not hold of the window's hexes: their tiles and land masses, which
  // no act of the game changes.
  HexTile = std::move(window.tile);
  HexLandmass = std::move(window.landmass);
  // A file written before it held the window's airfields takes them as the window file
  // gives them.
  if (!SavedGameHeldAirfields()) {
    AirfieldCount = static_cast<int16_t>(window.airfieldCount);
    AirfieldTable = std::move(window.airfields);
  }
  GiveWindowItsNationsSides();
  OpenHexNameFiles(base + ".map");
  OpenWindowPicture(base);
  if (TurnNumber > 0) SetSectorLabel(SectorCode(SectorCol, SectorRow));
  // The ends of the map view's scroll bars page the world window.
  ScrollState = -1;
}

// The first layout versions that hold a table; files before them (and the older
// layout, version 0) leave it to be built.
constexpr int kRailPointsPerNationSince = 648;
constexpr int kControlLevelsSince = 686;
constexpr int kHangarTableSince = 696;

// Each nation's rail points as a new game of the scenario gives them: under the
// rail-point rule a tenth of the production its order of battle gives the nation (of
// the production the game holds when the scenario's file cannot be read), none under
// the other rule. Points a side had used this turn stay used by each of its nations,
// never beyond the nation's own points.
void BuildRailPointsPerNation(const std::vector<ScenarioNation>& scenario, bool read) {
  const basic::Dim n(0, NationCount);
  if (!RailPoints.IsAllocated() || RailPoints.LBound() != 0 || RailPoints.UBound() != NationCount)
    RailPoints.Redim(n);
  if (!RailPointsUsed.IsAllocated() || RailPointsUsed.LBound() != 0 || RailPointsUsed.UBound() != NationCount)
    RailPointsUsed.Redim(n);
  for (int k = 0; k <= NationCount; ++k) {
    RailPoints(k) = 0;
    if (k >= 1 && (ScenarioType == 1 || ScenarioType == 2) && RailMovementRule == 0)
      RailPoints(k) = RailPointsOfProduction(read ? scenario[static_cast<std::size_t>(k)].production
                                                  : (ProductionRate.InBounds(k) ? ProductionRate(k) : 0.0f));
    RailPointsUsed(k) = static_cast<int16_t>(std::clamp<int>(RailPointsUsed(k), 0, RailPoints(k)));
  }
}

// Each nation's political, strategic and tactical levels as the AI options window
// opens a new game of the scenario with them: the strategic and political levels the
// computer's where the side the scenario gives the nation is the computer's (a nation
// the scenario does not list has none), the tactical level the computer's where the
// nation is.
void GiveNewGameControlLevels(const std::vector<ScenarioNation>& scenario, bool read) {
  const basic::Dim n(0, NationCount);
  for (auto* t : {&PoliticalAI, &StrategicAI, &TacticalAI}) t->Redim(n);
  for (int k = 1; k <= NationCount; ++k) {
    const int side = read ? scenario[static_cast<std::size_t>(k)].side : NationSide(k);
    const uint8_t computer = side >= 1 && SideIsAI.InBounds(side) && SideIsAI(side) != 0 ? 1 : 0;
    PoliticalAI(k) = computer;
    StrategicAI(k) = computer;
    TacticalAI(k) = NationAI.InBounds(k) && NationAI(k) > 0 ? 1 : 0;
  }
}

// The tables that a saved game does not hold, built from the game just read (its map,
// units, nations and scenario) as a scenario's start builds them, and what its layout
// version (0 for the older layout) does not hold given the values a new game of the
// scenario starts with. Every layout's load runs these, so that no table of the game
// played before the load outlives it and both layouts of one game play on alike.
void BuildTablesNotStored(int version) {
  ClearUnknownOwners();
  LoadScenarioHcd();
  BuildHexPixelTable();
  if (!SavedGameHeldAirfields()) BuildAirfieldTable();
  BuildAlliedCarrierList();
  // A file that holds no paid funds (an older layout, or a headed file written without
  // the block) leaves each unit what the refund rule gives for it, as before.
  if (!PaidTableFitsUnits()) BoundAllPaidByRefundRule();
  // Likewise the transport pools of a file that holds none for them.
  if (!PoolPaidFitsSides()) BoundPoolPaidByRefundRule();
  if (version < kHangarTableSince) BuildHangarTableFromAircraft();
  if (version >= kRailPointsPerNationSince && version >= kControlLevelsSince) return;
  std::vector<ScenarioNation> scenario;
  const bool read = ReadOrderOfBattleNations(ScenarioOrderOfBattleFile(ScenarioFile), scenario);
  if (version < kRailPointsPerNationSince) BuildRailPointsPerNation(scenario, read);
  if (version < kControlLevelsSince) GiveNewGameControlLevels(scenario, read);
}

// The steps after reading a headed file.
void FinishHeadedFile(int version) {
  if (version >= 791) WriteSupplyMapFile();
  BuildTablesNotStored(version);
  if (ScenarioType == 2) FinishWorldGame(version);
  RebuildDeploymentHexes();
  MatchTransportCounts();
}

// The steps after reading an older file (which has built its own deployment hexes and
// started the tables of later layouts afresh).
void FinishOlderFile() {
  // No unit has moved last in a file that does not say which.
  AttackState = 0;
  BuildTablesNotStored(0);
  MatchTransportCounts();
}

// Every unit's type is a record of the equipment file of the game's set, as the order
// of battle's reader requires of a scenario's units: a file cut short below a unit's
// type would give it a blank type (no moves, no cost) and play on. Its values that a walk
// over the map counts in hexes (recon, weapon range, maximum fuel), its own and its
// transport's, keep within the limits that the equipment reader holds them to.
void RefuseUnitsTheGameCannotHold() {
  const int types = EquipmentRecordCount();
  for (int u = 1; u <= UnitCount; ++u) {
    const std::string unit = "unit " + std::to_string(u) + ": ";
    const int type = UnitData(u, UnitField::Equipment);
    if (type < 0 || type >= types)
      throw SavedGameError(unit + "equipment type " + std::to_string(type) +
                           " is not in the equipment set");
    for (const EquipmentValueLimit& limit : kEquipmentValueLimits) {
      const int field = FieldNumber(limit.field);
      for (const int value : {static_cast<int>(UnitData(u, field + kEquipmentCopyOffset)),
                              static_cast<int>(UnitTransport(u, field))})
        if (value != WithinLimit(limit, value))
          throw SavedGameError(unit + limit.what + " " + std::to_string(value) + " outside " +
                               std::to_string(limit.low) + " to " + std::to_string(limit.high));
    }
  }
}

// The options a saved game holds are the rules its game goes on with: a value that no
// rule of the game knows is damage, refused as other values out of range are.
void RefuseOptionsWithoutARule() {
  const std::string option = SavedOptionOutOfRange();
  if (!option.empty())
    throw SavedGameError("it holds the option " + option + ", which the game has no rule for");
}

// Older files stored air transports that carried nobody with another record; they
// are re-equipped and seated on their hex again. The repair restores the record only:
// the unit keeps its fuel and ammunition (within what its equipment holds), stands
// where it stood, and boards nothing. Under the standard rule a boarding would put the
// air transport aboard a new transport drawn from its side's pool, which the same
// moment saved by this version never does: the repair gives the game that version
// holds, whatever nation or unit the game before it left current.
void RepairEmptyAirTransports() {
  for (int u = 1; u <= UnitCount; ++u) {
    // A destroyed transport is out of play: it is not seated again.
    if (UnitData(u, UnitField::Class) != kClassAirTransport || UnitData(u, UnitField::Strength) <= 0 ||
        UnitData(u, UnitField::Passenger) != 0 || UnitData(u, UnitField::MapPresence) <= kCarried)
      continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    RemoveUnitFromHex(u);
    CopyEquipmentRecordToUnit(u, UnitData(u, UnitField::Equipment));
    KeepSuppliesWithinEquipment(u);
    if (OnMap(col, row)) PutUnitInHex(col, row, u);
  }
}

// A naval transport that names a passenger which is not aboard it leaves play the
// way the unit check retires an empty transport: out of its stack, with no strength,
// one fewer of its side's transports in use. A transport that names nobody (or
// itself) is a ship of the scenario in its own right and stays; so does the unit it
// named, which stands or rides wherever its own fields say.
void RetireTransportsOfMissingPassengers() {
  for (int i = 1; i <= UnitCount; ++i) {
    if (UnitData(i, UnitField::Class) != kClassNavalTransport ||
        UnitData(i, UnitField::Strength) <= 0)
      continue;
    const int p = UnitData(i, UnitField::Passenger);
    if (p == i) {
      // Carrying itself is carrying nobody.
      UnitData(i, UnitField::Passenger) = 0;
      continue;
    }
    if (p == 0 || (IsUnit(p) && UnitData(p, UnitField::CarriedBy) == i)) continue;
    TransportBackToPool(i);
    RemoveUnitFromHex(i);
    UnitData(i, UnitField::Passenger) = 0;
    UnitData(i, UnitField::Strength) = 0;
  }
}

// Whether the side's turn 0 is over in the game just read: any later turn, a single
// game (its opening placed every side), or a campaign side already marked deployed;
// never the side whose deployment list was open at the save (it opens again).
bool TurnZeroOverForSide(int side) {
  if (UnitListMode == -1 && CurSide == side) return false;
  if (TurnNumber >= 1 || CampaignMode != -1) return true;
  return SideDeployed.InBounds(side) && SideDeployed(side) != 0;
}

// The side to move sees what a unit the load put in play sees, as the other units' sight
// is marked (1 seen, 2 sighted from afar), in the view of the side and the people's: the
// sight the file holds was seen without it. Only cells are lit; no unit's sighting mark
// changes, as none would by a unit standing still.
void SeeFromUnitPlacedAtTheLoad(int u) {
  if (UnitData(u, UnitField::Side) != CurSide) return;
  for (int layer = 0; layer <= 1; ++layer) MarkUnitSight(layer, u);
}

// No deployment list is offered to a side past its turn 0: what an older game left
// waiting there enters play at the load, on the hexes the deployment rule gives (its
// own hex of the side while free, else the side's first free mark). A unit its player
// was to place that an older order of battle held off the map (entry turn -1, aboard
// nothing, in no stack) waits first, as the order of battle now gives it. The side to
// move sees from where its own units were placed.
void PlaceUnitsLeftWaitingPastTurnZero() {
  if (ScenarioType == 2) return;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::EntryTurn) == -1 && UnitData(u, UnitField::Strength) > 0 &&
        UnitData(u, UnitField::MapPresence) == kOffMapAboard && UnitData(u, UnitField::CarriedBy) == 0 &&
        !UnitListedInItsStack(u))
      UnitData(u, UnitField::MapPresence) = kWaitingForDeployment;
  for (int side = 1; side <= SideCount; ++side) {
    if (!TurnZeroOverForSide(side)) continue;
    std::vector<int> waiting;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == side && UnitWaitsForDeployment(u)) waiting.push_back(u);
    if (waiting.empty()) continue;
    PlaceWaitingUnitsOnDeploymentHexes(side);
    for (const int u : waiting)
      if (UnitInPlay(u)) SeeFromUnitPlacedAtTheLoad(u);
  }
}

}  // namespace

void RebuildDeploymentHexes() {
  if (UnitListMode != -1) return;
  // The deployment list reopens on the marks its own rule builds for the side, whatever
  // the side: the map file's layers, or anything else the cost map holds after the load,
  // are no deployment hexes.
  MarkDeploymentHexes(CurSide);
}

void FinishLoadedGame(int version) {
  ValidateUnits();
  // A game saved before waiting units had a state of their own holds them as units on
  // the map in no stack: they wait as the game's own do.
  SettleWaitingUnits();
  RecomputeNationAI();
  LoadHexTileTypes();
  if (NavalTransport == 0) {
    if (version < 598) ReequipMismatchedUnits();
    RetireTransportsOfMissingPassengers();
  }
  SetUnitStrengthTiles();
  if (ScenarioType == 0) CountCoreAuxUnits();
  {
    // A game saved without a turn length plays on with turns of one day.
    int16_t turn = TurnNumber, month = GameMonth, day = GameDay, year = GameYear;
    TurnToDate(turn, month, day, year);
  }
  CalcGameYear();
  // A file of the older layout gives every nation a side and a row of its own: its rows
  // are numbered from the sides as a scenario's are. A later file's rows are the game's.
  if (version == 0)
    LoadNationTiles();
  else
    LoadNationTilesOfSavedGame();
  if (version < 789) RepairEmptyAirTransports();
  ObjectiveSupplyFlag.Redim(Dim(0, ObjectiveCount));
  PlaceUnitsLeftWaitingPastTurnZero();
}

namespace {

// While a save is written under "View ALL Units", the game holds the side's own sight:
// the spotting map and the units' spotted marks that the display lifted. The display's
// all-seeing sight comes back when the save is written, so the running game goes on as it
// was shown.
class OwnSightWhileSaving {
 public:
  OwnSightWhileSaving() {
    if (!ViewAllUnitsOwnSight(spots_, spotted_)) return;
    on_ = true;
    Swap();
  }
  ~OwnSightWhileSaving() {
    if (on_) Swap();
  }
  OwnSightWhileSaving(const OwnSightWhileSaving&) = delete;
  OwnSightWhileSaving& operator=(const OwnSightWhileSaving&) = delete;

 private:
  void Swap() {
    std::swap(SpotMap, spots_);
    for (int u = 1; u <= UnitCount && u < static_cast<int>(spotted_.size()); ++u)
      std::swap(UnitData(u, UnitField::Spotted), spotted_[static_cast<std::size_t>(u)]);
  }
  bool on_ = false;
  basic::Array<uint8_t> spots_;
  std::vector<int16_t> spotted_;
};

}  // namespace

void SetUnitStrengthTiles() {
  files::BinaryFile f;
  const std::string path = EquipmentFolderPath() + "trzeqp.eqp";
  if (!f.OpenReadOnly(path)) FileMustExist(path);
  for (int u = 1; u <= UnitCount; ++u) {
    const int nation = UnitData(u, UnitField::Nation);
    const int number = UnitData(u, UnitField::Equipment);
    const int16_t row = f.IsOpen() && number >= 0 ? f.GetInt16(static_cast<int64_t>(number) * 92 + 38 * 2 + 1) : 0;
    UnitStrengthTile(0, u) = static_cast<uint8_t>(NationTileRow.InBounds(nation) ? NationTileRow(nation) & 0xFF : 0);
    UnitStrengthTile(1, u) = static_cast<uint8_t>(row & 0xFF);
  }
}

bool Save_Game(std::string_view path) {
  // A command waiting for its click is not saved: it ends, and a bought unit waiting for
  // its placement is refunded, so the file holds the funds as they are without it.
  EndWaitingCommand(WaitingEnd::Save);
  // A person's save is one of their acts: the acting nation is a nation of the side to
  // move, the one the file holds and a load gives back.
  KeepActingNationOfSideToMove();
  ValidateUnits();
  // A save holds the side's own sight, whatever the Strategic View displays.
  const OwnSightWhileSaving ownSight;
  if (ScenarioType == 2) WriteWorldControlFile();
  files::Kill(path);
  files::BinaryFile f;
  if (!f.Open(path)) {
    ShowMessageBox(std::string(path) + " cannot be written.");
    return false;
  }
  f.PutBytes(kSavedGameHeader);
  f.PutInt16(GameVersion);
  SavedGameArchive ar(f, false, GameVersion);
  TransferSavedGame(ar);
  // The check value the save wrote into the game is no step of a move.
  KeepSavedMarkInMoveRecord();
  return true;
}

namespace {
bool loadedSight = false;
}  // namespace

bool LoadedGameHoldsItsSight() {
  return loadedSight;
}

bool LoadSavedGame(std::string_view path) {
  const std::string name(path);
  loadedSight = false;
  files::BinaryFile f;
  if (!files::Exists(path) || !f.OpenReadOnly(path)) {
    AbandonLoad(name + " not found.");
    return false;
  }
  const StateBeforeLoad before;
  // A refused load leaves the world folder as it found it: the window files it built for
  // an installation that had none, the objective index it wrote.
  WorldFolderKept worldFolder;
  ResetForNewGame();
  // No unit or nation is current while the game is read and repaired: the game played
  // before this load does not reach into it through them (the side to move comes from
  // the file, the nation of the side once the game is open).
  CurUnit = 0;
  CurNation = 0;
  ScenarioType = 1;
  // Files that do not name their equipment set (older ones) were played with the
  // default set; the set of the game played before this load must not decide them.
  DataSetFolder = "default";
  LoadNations(DataSetFolder);
  // The work files are made afresh from the copies in the saved game; bytes left from
  // an earlier game would otherwise come back in the next save.
  CloseWorkFiles();
  ForgetBlocksOfLastRead();
  int version = 0;
  try {
    const bool headed = f.GetBytes(1, kSavedGameHeader.size()) == kSavedGameHeader;
    if (!headed) {
      f.Close();
      LoadSavedGameOld(path);
    } else {
      SavedGameArchive ar(f, true, 0);
      int16_t stored = 0;
      ar.I16(stored);
      version = stored;
      ar.Check(version > 0, "it holds no valid layout version");
      SavedGameArchive items(f, true, version);
      // Bytes after the last item (a later version's items, or padding) are ignored.
      TransferSavedGame(items);
      f.Close();
    }
    RefuseOptionsWithoutARule();
    RefuseUnitsTheGameCannotHold();
    if (headed) {
      FinishHeadedFile(version);
    } else {
      FinishOlderFile();
    }
    FinishLoadedGame(version);
    loadedSight = headed && SavedGameHeldSight();
    // The game opens with the nation that acted at the save (a file without it, with the
    // side's acting nation), through the one place that sets who acts.
    SetSideToMove(CurSide, SavedGameActingNation());
  } catch (const SavedGameError& e) {
    worldFolder.GiveBack();
    before.Refuse(CannotLoad(name, e.what()));
    return false;
  } catch (const files::FileFormatError& e) {
    worldFolder.GiveBack();
    before.Refuse(CannotLoad(name, e.what()));
    return false;
  } catch (const basic::SubscriptOutOfRange&) {
    worldFolder.GiveBack();
    before.Refuse(CannotLoad(name, "it names a unit, hex or nation that it does not hold"));
    return false;
  }
  return true;
}

}  // namespace game
