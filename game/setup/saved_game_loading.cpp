#include "game/setup/saved_game_loading.h"

#include <string>

#include "game/commands/move_state.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/nation_control.h"
#include "game/opponent/opponent.h"
#include "game/rules/calendar.h"
#include "game/screens/force_tables.h"
#include "game/screens/screens.h"
#include "game/setup/game_discard.h"
#include "game/setup/map_loading.h"
#include "game/setup/new_game.h"
#include "game/setup/older_saved_games.h"
#include "game/setup/options_file.h"
#include "game/setup/saved_game_archive.h"
#include "game/setup/saved_game_format.h"
#include "game/setup/scenario_state.h"
#include "game/setup/transport_types.h"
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
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/transports.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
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
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (HexOwner(c, r, 0) > NationCount) {
        HexOwner(c, r, 0) = 0;
        HexOwner(c, r, 1) = 0;
      }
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
// window it was saved in, with its units.
void FinishWorldGame(int version) {
  if (version < 637) {
    SectorColSaved = SectorCol;
    SectorRowSaved = SectorRow;
  }
  RebuildObjectiveIndex();
  SectorColSaved = SectorCol;
  SectorRowSaved = SectorRow;
  std::string error;
  if (!LoadMapSectorChecked(error)) throw SavedGameError(error);
  // The ends of the map view's scroll bars page the world window.
  ScrollState = -1;
}

// The tables that no layout of saved games holds, built from the game just read (its
// map, units, nations and scenario) as a scenario's start builds them. Every layout's
// load runs these, so that no table of the game played before the load outlives it.
void BuildTablesNotStored() {
  ClearUnknownOwners();
  LoadScenarioHcd();
  BuildHexPixelTable();
  BuildAirfieldTable();
  BuildAlliedCarrierList();
  // A file that holds no paid funds (an older layout, or a headed file written without
  // the block) leaves each unit what the refund rule gives for it, as before.
  if (!PaidTableFitsUnits()) BoundAllPaidByRefundRule();
}

// The steps after reading a headed file.
void FinishHeadedFile(int version) {
  if (version >= 791) WriteSupplyMapFile();
  BuildTablesNotStored();
  if (ScenarioType == 2) FinishWorldGame(version);
  RebuildDeploymentHexes();
  MatchTransportCounts();
  AttackState = 0;
}

// The steps after reading an older file (which has built its own deployment hexes and
// started the tables of later layouts afresh).
void FinishOlderFile() {
  BuildTablesNotStored();
  MatchTransportCounts();
}

// Every unit's type is a record of the equipment file of the game's set, as the order
// of battle's reader requires of a scenario's units: a file cut short below a unit's
// type would give it a blank type (no moves, no cost) and play on. Its recon value, its
// own or its transport's, spans no more rings than any map can hold.
void RefuseUnitsTheGameCannotHold() {
  const int types = EquipmentRecordCount();
  for (int u = 1; u <= UnitCount; ++u) {
    const std::string unit = "unit " + std::to_string(u) + ": ";
    const int type = UnitData(u, UnitField::Equipment);
    if (type < 0 || type >= types)
      throw SavedGameError(unit + "equipment type " + std::to_string(type) +
                           " is not in the equipment set");
    for (const int recon : {static_cast<int>(UnitData(u, UnitField::SpottingRange)),
                            static_cast<int>(UnitTransport(u, TransportField::SpottingRange))})
      if (recon < 0 || recon > kLargestMapReach)
        throw SavedGameError(unit + "recon value " + std::to_string(recon) + " outside 0 to " +
                             std::to_string(kLargestMapReach));
  }
}

// The options a saved game holds are the rules its game goes on with: a value that no
// rule of the game knows is damage, refused as other values out of range are.
void RefuseOptionsWithoutARule() {
  const std::string option = SavedOptionOutOfRange();
  if (!option.empty())
    throw SavedGameError("it holds the option " + option + ", which the game has no rule for");
}

void SetStrengthTiles() {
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

// Older files stored air transports that carried nobody with another record; they
// are re-equipped and seated on their hex again.
void RepairEmptyAirTransports() {
  const int16_t saved_ai = AITurnRunning;
  AITurnRunning = -1;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Class) != kClassAirTransport || UnitData(u, UnitField::Passenger) != 0 || UnitData(u, UnitField::MapPresence) <= kCarried) continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    RemoveUnitFromHex(u);
    ApplyEquipmentToUnit(u, UnitData(u, UnitField::Equipment));
    if (OnMap(col, row)) PutUnitInHex(col, row, u);
    const int16_t saved_nation = CurNation;
    const int16_t moved = UnitData(u, UnitField::Moved);
    CurNation = UnitData(u, UnitField::Nation);
    RestoreAirPassenger(u);
    CurNation = saved_nation;
    if (CurUnit >= 0 && CurUnit <= UnitCount) UnitData(CurUnit, UnitField::Moved) = moved;
  }
  AITurnRunning = saved_ai;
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
    const int side = UnitData(i, UnitField::Side);
    RemoveUnitFromHex(i);
    UnitData(i, UnitField::Passenger) = 0;
    UnitData(i, UnitField::Strength) = 0;
    if (NavalTransportInUse.InBounds(side) && NavalTransportInUse(side) > 0)
      NavalTransportInUse(side) -= 1;
  }
}

}  // namespace

void RebuildDeploymentHexes() {
  if (UnitListMode != -1 || CurSide == 1) return;
  // The deployment list reopens on the hexes of the side's units still to deploy.
  MoveCostMap.Redim(Dim(0, MapMaxCol), Dim(0, MapMaxRow));
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::EntryTurn) == -1 &&
        OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)))
      MoveCostMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) = 1;
}

void FinishLoadedGame(int version) {
  ValidateUnits();
  RecomputeNationAI();
  LoadHexTileTypes();
  if (NavalTransport == 0) {
    if (version < 598) ReequipMismatchedUnits();
    RetireTransportsOfMissingPassengers();
  }
  SetStrengthTiles();
  if (ScenarioType == 0) CountCoreAuxUnits();
  {
    // A game saved without a turn length plays on with turns of one day.
    int16_t turn = TurnNumber, month = GameMonth, day = GameDay, year = GameYear;
    TurnToDate(turn, month, day, year);
  }
  CalcGameYear();
  LoadNationTiles();
  if (version < 789) RepairEmptyAirTransports();
  ObjectiveSupplyFlag.Redim(Dim(0, ObjectiveCount));
}

bool Save_Game(std::string_view path) {
  // A command waiting for its click is not saved: it ends, and a bought unit waiting for
  // its placement is refunded, so the file holds the funds as they are without it.
  EndWaitingCommand(WaitingEnd::Save);
  ValidateUnits();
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
  return true;
}

bool LoadSavedGame(std::string_view path) {
  const std::string name(path);
  files::BinaryFile f;
  if (!files::Exists(path) || !f.OpenReadOnly(path)) {
    AbandonLoad(name + " not found.");
    return false;
  }
  ResetForNewGame();
  ScenarioType = 1;
  // Files that do not name their equipment set (older ones) were played with the
  // default set; the set of the game played before this load must not decide them.
  DataSetFolder = "default";
  LoadNations(DataSetFolder);
  // The work files are made afresh from the copies in the saved game; bytes left from
  // an earlier game would otherwise come back in the next save.
  CloseWorkFiles();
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
  } catch (const SavedGameError& e) {
    AbandonLoad(CannotLoad(name, e.what()));
    return false;
  } catch (const files::FileFormatError& e) {
    AbandonLoad(CannotLoad(name, e.what()));
    return false;
  } catch (const basic::SubscriptOutOfRange&) {
    AbandonLoad(CannotLoad(name, "it names a unit, hex or nation that it does not hold"));
    return false;
  }
  return true;
}

}  // namespace game
