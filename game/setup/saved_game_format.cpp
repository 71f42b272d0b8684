// The items of the saved-game layout, in file order, for writing and reading.

#include "game/setup/saved_game_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/move_state.h"
#include "game/commands/question_window.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/rules/calendar.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/force_tables.h"
#include "game/setup/map_loading.h"
#include "game/setup/saved_game_archive.h"
#include "game/setup/scenario_settings.h"
#include "game/setup/scenario_state.h"
#include "game/view/view_settings.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_table_checks.h"
#include "game/world/map_cells.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/side_to_move.h"
#include "game/world/spotting.h"
#include "game/world/transport_pool.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"

namespace game {

namespace files = platform::files;
using basic::Dim;

namespace {

// Copies the bytes of an open work file whole, or writes them back from the start.
void WorkFileCopy(SavedGameArchive& ar, int number, std::string_view path, bool length_only_when_empty) {
  if (!files::IsOpen(number)) files::OpenBinary(number, path);
  files::BinaryFile& work = files::Binary(number);
  int32_t length = ar.Reading() ? 0 : static_cast<int32_t>(work.Lof());
  ar.I32(length);
  ar.Check(length >= 0, "it holds a work file of negative length");
  if (length_only_when_empty && length == 0) return;
  if (ar.Reading()) {
    ar.Require(length);
    work.PutBytes(1, ar.File().GetBytes(static_cast<std::size_t>(length)));
  } else {
    ar.File().PutBytes(work.GetBytes(1, static_cast<std::size_t>(length)));
  }
}

void LoadMapForGame() {
  std::string error;
  if (ScenarioFile == kWorldScenarioFile) {
    // A world game is played on windows of the world: the tables take the window's size.
    DiscardWorldTables();
    if (!LoadWorldDimensionsChecked(error)) throw SavedGameError(error);
    return;
  }
  if (!load_map(error)) throw SavedGameError(error);
}

void LoadNationList(uint8_t stored_count) {
  LoadNations(DataSetFolder);
  if (NationCount != stored_count)
    throw SavedGameError("it was saved with " + std::to_string(stored_count) + " nations, and the equipment set " +
                         DataSetFolder + " has " + std::to_string(NationCount));
}

// Decides the length of the reserve tables. Games of scenario type 0 keep them per
// side, all others per nation; the scenario type is stored only further on, so the
// reader looks ahead under each length: the stored type must agree with it, and the
// check marker (or, in files without markers, the terrain layer of the map) must
// stand where that length puts it. Files without the stored type, and files where
// both lengths fit, keep the rule that a game with fewer sides than nations is one of
// type 0.
}  // namespace

void RefuseObjectivesSharingAHex() {
  // Each objective hex has one record, which a capture updates: a second record on the
  // hex would keep its old owner.
  int col = 0, row = 0;
  if (HexNamedTwice(ObjectiveCount, MapMaxCol, MapMaxRow, ObjectiveHexes(Objectives), col, row))
    throw SavedGameError("it places two objectives at " + std::to_string(col) + "," + std::to_string(row));
}

void CheckDaysPerTurn(const SavedGameArchive& ar) {
  ar.Check(std::isfinite(DaysPerTurn) && DaysPerTurn >= 0 && DaysPerTurn <= 366,
           "it holds a turn length out of range (days per turn)");
}

namespace {

bool ReservesPerSide(SavedGameArchive& ar) {
  const int64_t n1 = NationCount + 1, s1 = SideCount + 1;
  const bool guess = SideCount < NationCount;
  if (ar.Version() < 590 || n1 == s1) return guess;
  files::BinaryFile& f = ar.File();
  const int64_t here = f.Position();
  const int64_t hexes = static_cast<int64_t>(MapMaxCol + 1) * (MapMaxRow + 1);
  auto i16_at = [&](int64_t offset, int16_t& v) {
    if (offset < 0 || ar.Remaining() < offset + 2) return false;
    v = f.GetInt16(here + offset);
    return true;
  };
  // -1: the length cannot be the writer's; higher is a better fit.
  auto score = [&](int64_t k, bool per_side) {
    const int64_t at83 = 8 * k + 4 * n1 + 4 + 4 * n1 + 2 * n1 * n1 + 4 + 8 * n1 + 4 + 4 * n1 + 4;
    int16_t type = 0;
    if (!i16_at(at83, type) || (per_side ? type != 0 : type == 0)) return -1;
    const int64_t at85 = at83 + 2 + (ar.Version() >= 604 ? 4 : 0);
    if (ar.Version() >= 786) {
      const int64_t replacement = per_side ? 0 : 8 * n1;
      int64_t at93 = at85 + 7 * hexes + replacement + 2 + 2 * n1 + 2;
      // A world game holds its world objective records in front of the marker.
      int16_t world_objectives = 0;
      if (type == 2 && i16_at(at93, world_objectives) && world_objectives >= 0)
        at93 += 2 + 11 * (static_cast<int64_t>(world_objectives) + 1);
      int16_t marker = 0;
      return i16_at(at93, marker) && marker == 13 ? 2 : -1;
    }
    if (ar.Version() >= 609 && ar.Remaining() >= at85 + hexes) {
      // The terrain layer as saved against the map's.
      int64_t same = 0, k2 = 0;
      for (int r = 0; r <= MapMaxRow; ++r)
        for (int c = 0; c <= MapMaxCol; ++c, ++k2) same += f.GetByte(here + at85 + k2) == HexLayers(c, r, 0);
      return same * 2 > hexes ? 2 : 1;
    }
    return 1;
  };
  const int side_score = score(s1, true), nation_score = score(n1, false);
  f.Seek(here);
  if (side_score != nation_score) return side_score > nation_score;
  return guess;
}

void SideAndHexItems(SavedGameArchive& ar) {
  const bool r = ar.Reading();
  ar.I16(SideCount);
  ar.Check(SideCount >= 2 && SideCount <= kMaxSides, "it holds " + std::to_string(SideCount) + " sides");
  const Dim c(0, MapMaxCol), rw(0, MapMaxRow), s(0, SideCount);
  ar.Table(HexOwner, c, rw, Dim(0, 1));
  ar.Table(HexGroundUnit, c, rw);
  ar.Table(HexAirUnit, c, rw);
  if (r) {
    RedimSideTables(SideCount);
    SpotMap.Redim(Dim(0, 1), c, rw);
  }
  ar.Table(SideIsAI, s);
  ar.Table(SideDeployed, s);
  ar.Table(SidePrestige, s);
  ar.Table(PrestigeInterval, s);
  ar.Table(PrestigePool, s);
  ar.Table(SideObjectiveCount, s);
  if (ar.Version() < 648) {
    basic::Array<int16_t> discarded;
    ar.Table(discarded, s);
    ar.Table(discarded, s);
  }
  ar.StringTable(SideName, s);
}

void UnitItems(SavedGameArchive& ar) {
  const bool r = ar.Reading();
  ar.I16(UnitCount);
  ar.Check(UnitCount >= 0, "it holds a negative unit count");
  if (r) {
    files::Close(kUnitNameFile);
    if (!OpenUnitNameFile()) throw SavedGameError("the unit-name work file cannot be opened");
  }
  WorkFileCopy(ar, kUnitNameFile, kUnitNamesPath, false);
  if (r) {
    // The stored bounds must fit the rest of the file before the tables are sized.
    ar.Require(static_cast<int64_t>(UnitCount + 1) * (67 + 31) * 2);
    UnitData.Redim(Dim(0, UnitCount), Dim(0, UnitFieldMax));
    UnitStrengthTile.Redim(Dim(0, 1), Dim(0, UnitCount));
    UnitCombatTally.Redim(Dim(0, UnitCount));
  }
  uint8_t stored_nations = NationCount;
  if (ar.Version() >= 582) ar.U8(stored_nations);
  if (ar.Version() >= 694) {
    ar.ShortString(DataSetFolder);
    if (r) DataSetFolder = SafeOrEmpty(DataSetFolder);
  }
  if (r) LoadNationList(stored_nations);
  const Dim u(0, UnitCount);
  if (ar.Version() >= 733) {
    ar.Table(UnitData, u, Dim(0, FieldNumber(UnitField::Last)));
  } else if (!r) {
    ar.Table(UnitData, u, Dim(0, FieldNumber(UnitField::DivisionLeader)));
  } else {
    basic::Array<int16_t> older;
    // Older files end at the division leader: they lack the own-nation field.
    constexpr int kOlderLast = FieldNumber(UnitField::DivisionLeader);
    ar.Table(older, u, Dim(0, kOlderLast));
    UnitData.Redim(u, Dim(0, UnitFieldMax));
    for (int k = 0; k <= kOlderLast; ++k)
      for (int row = 1; row <= UnitCount; ++row) UnitData(row, k) = older(row, k);
  }
  ar.Table(UnitTransport, u, Dim(0, FieldNumber(TransportField::Last)));
  ar.I16(ObjectiveCount);
  ar.Check(ObjectiveCount >= 0, "it holds a negative objective count");
  ar.Table(Objectives, Dim(0, ObjectiveCount), Dim(0, FieldNumber(ObjectiveField::Last)));
  if (r) RefuseObjectivesSharingAHex();
}

void NationAndSideItems(SavedGameArchive& ar) {
  const Dim n(0, NationCount), s(0, SideCount), classes(0, 17);
  ar.Table(NationSide, n);
  ar.Table(NationTileRow, n);
  ar.Table(NationSpareValues, n);
  ar.Table(AirBudget, n);
  for (basic::Array<int16_t>* t : {&AirTransportAvailable, &AirTransportInUse, &NavalTransportAvailable,
                                   &NavalTransportInUse}) {
    if (ar.Version() >= 554) {
      ar.Table(*t, s);
    } else {
      // Earlier layouts held the counts as bytes.
      basic::Array<uint8_t> bytes;
      if (!ar.Reading()) {
        bytes.Redim(s);
        for (int k = 0; k <= SideCount; ++k) bytes(k) = static_cast<uint8_t>(t->InBounds(k) ? (*t)(k) : 0);
      }
      ar.Table(bytes, s);
      if (ar.Reading()) {
        t->Redim(s);
        for (int k = 0; k <= SideCount; ++k) (*t)(k) = bytes(k);
      }
    }
  }
  ar.Table(SideAirTransport, s, Dim(0, FieldNumber(TransportField::Last)));
  ar.Table(SideNavalTransport, s, Dim(0, FieldNumber(TransportField::Last)));
  ar.Table(LossTable, n, classes);
  ar.Table(DestroyedUnitsTable, n, classes);
}

void CalendarAndOptionItems(SavedGameArchive& ar) {
  ar.I16(CurSide);
  ar.I16(TurnNumber);
  ar.U8(GameDay);
  ar.U8(GameMonth);
  ar.I16(GameYear);
  ar.U8(MaxCoreUnits(1));
  ar.U8(MaxAuxUnits(1));
  ar.U8(MaxCoreUnits(2));
  ar.U8(MaxAuxUnits(2));
  ar.I16(ScenarioTurns);
  ar.U8(StartDay);
  ar.U8(StartMonth);
  ar.I16(StartYearBase);
  ar.Variant(DaysPerTurn);
  CheckDaysPerTurn(ar);
  ar.I16(CurSide);
  ar.U8(CurWeather);
  ar.U8(GroundCondition);
  ar.U8(WeatherZone);
  ar.I16(OobLoadedFlag);
  ar.I16(HexOutlinesOn);
  ar.I16(AirfieldCount);
  ar.I16(UnitListMode);
  ar.I16(AutoSave);
  ar.I16(SupplyRule);
  ar.I16(PrestigeProduction);
  ar.U8(ShowUnspotted);
  ar.U8(NavalTransport);
  ar.ShortString(ScenarioDescription);
}

void PoliticsAndEconomyItems(SavedGameArchive& ar) {
  const bool r = ar.Reading();
  const Dim n(0, NationCount), c(0, MapMaxCol), rw(0, MapMaxRow);
  ar.Table(Prestige, n);
  ar.Table(AtWar, n, n);
  ar.Table(Allied, n, n);
  ar.I16(CombatOverruns);
  ar.U8(WeatherRules);
  if (WeatherRules == 1) ar.Table(WeatherMap, c, rw);
  if (r) {
    files::Close(kBombFile);
    if (!files::OpenBinary(kBombFile, kBombPath)) throw SavedGameError("the bomb-damage work file cannot be opened");
  }
  WorkFileCopy(ar, kBombFile, kBombPath, true);
  ar.Table(NationAI, n);
  const bool per_side = r ? ReservesPerSide(ar) : ScenarioType == 0;
  if (r && per_side) ScenarioType = 0;
  const Dim reserves = per_side ? Dim(0, SideCount) : n;
  ar.Table(AmmoReserve, reserves);
  ar.Table(FuelReserve, reserves);
  ar.Table(ProductionRate, n);
  ar.F32(AiSetting);
  ar.Table(NationProduction, n);
  ar.Table(NationalMod, n, n);
  ar.I16(AiWar);
  ar.I16(PoliticsOn);
  ar.Table(NationRefund, n, Dim(0, 1));
  ar.I16(NavalAirRules);
  ar.I16(NavalSpeedMultiplier);
  ar.Table(NavalBudget, n);
  ar.Table(Reserves, n);
  if (ar.Version() >= 580) {
    ar.I16(AlliedEquipmentPurchase);
    ar.I16(Partisans);
  }
  if (ar.Version() >= 590) ar.I16(ScenarioType);
  if (r && (ScenarioType == 2) != (ScenarioFile == kWorldScenarioFile))
    throw SavedGameError("its scenario type " + std::to_string(ScenarioType) + " does not fit its scenario " +
                         ScenarioFile);
  if (ar.Version() >= 604) {
    ar.I32(AiExperienceBonus);
  } else if (AiSetting > 1.0f) {
    const double bonus = std::nearbyint((static_cast<double>(AiSetting) - 1.0) * 100);
    ar.Check(bonus <= 1e9, "it holds an AI setting out of range");
    AiExperienceBonus = static_cast<int32_t>(bonus);
  }
  if (ar.Version() >= 609) ar.Table(HexLayers, c, rw, Dim(0, 6));
  if (r) {
    ReplacementPool.Redim(n);
    ReplacementExp.Redim(n);
    PoliticalStatus.Redim(n);
  }
  if (ar.Version() >= 612) {
    if (ScenarioType >= 1) {
      ar.Table(ReplacementPool, n);
      ar.Table(ReplacementExp, n);
      // A placement draws its experience from the pool as a 16-bit unit field, and a
      // disbanded unit's strength is added to the pool.
      if (r)
        for (int k = 0; k <= NationCount; ++k)
          ar.Check(ReplacementPool(k) >= 0 && ReplacementPool(k) <= INT32_MAX - INT16_MAX &&
                       ReplacementExp(k) >= INT16_MIN && ReplacementExp(k) <= INT16_MAX,
                   [&] {
                     return "it holds a replacement pool out of range (" +
                            std::to_string(ReplacementPool(k)) + " points of experience " +
                            std::to_string(ReplacementExp(k)) + ")";
                   });
    } else if (r) {
      ReplacementPool.Erase();
      ReplacementExp.Erase();
    }
  }
  if (ar.Version() >= 615) ar.I16(ReplacementRule);
  if (ar.Version() >= 619) {
    ar.Table(PoliticalStatus, n);
    ar.I16(CombatSystem);
  }
}

void LaterItems(SavedGameArchive& ar) {
  const bool r = ar.Reading();
  const int v = ar.Version();
  const Dim n(0, NationCount), c(0, MapMaxCol), rw(0, MapMaxRow);
  if (r) {
    WorldObjectiveCount = 0;
    WorldObjectives.Erase();
    WorldObjectivePos.Erase();
  }
  if (v >= 786 && ScenarioType == 2) {
    ar.I16(WorldObjectiveCount);
    const int64_t world_hexes = (static_cast<int64_t>(WorldMaxCol) + 1) * (WorldMaxRow + 1);
    ar.Check(WorldObjectiveCount >= 0 && WorldObjectiveCount <= world_hexes,
             "it holds " + std::to_string(WorldObjectiveCount) + " world objectives");
    ar.Table(WorldObjectives, Dim(0, 6), Dim(0, WorldObjectiveCount));
    ar.Table(WorldObjectivePos, Dim(0, 1), Dim(0, WorldObjectiveCount));
    // A record off the world would never be captured, yet the computer's budget
    // would count it.
    if (r)
      for (int k = 1; k <= WorldObjectiveCount; ++k)
        if (!InWorld(WorldObjectivePos(0, k), WorldObjectivePos(1, k)))
          throw SavedGameError("it places world objective " + std::to_string(k) +
                               " off the world, at " + std::to_string(WorldObjectivePos(0, k)) +
                               "," + std::to_string(WorldObjectivePos(1, k)));
    // The world keeps one record per world hex, the one its index names.
    int col = 0, row = 0;
    if (r && HexNamedTwice(WorldObjectiveCount, WorldMaxCol, WorldMaxRow, WorldObjectiveHexes(WorldObjectivePos),
                           col, row))
      throw SavedGameError("it places two world objectives on world hex " + std::to_string(col) + "," +
                           std::to_string(row));
  }
  if (v >= 786) ar.Marker("Error Point 1");
  if (v >= 630) {
    ar.I16(SectorCol);
    ar.I16(SectorRow);
  }
  if (v >= 632 && ScenarioType == 2) ar.Table(WorldOwner, Dim(0, WorldMaxCol), Dim(0, WorldMaxRow));
  if (v >= 786) ar.Marker("Error Point 2");
  if (v >= 639) {
    ar.ShortString(HistoryLogPath);
    if (r) HistoryLogPath = SafeOrEmpty(HistoryLogPath);
  }
  if (r) {
    for (auto* t : {&NationExtraA, &NationExtraB, &NationExtraC, &ResearchPurchases}) t->Redim(n);
    ResearchSpending.Redim(n);
    RailPoints.Redim(n);
    RailPointsUsed.Redim(n);
    ObjectiveSupplied.Redim(Dim(0, ObjectiveCount));
    // Held only by files of the unit supply rule: never the last game's.
    UnitSupplyTurns.Redim(Dim(0, UnitCount));
    PoliticalAI.Redim(n);
    StrategicAI.Redim(n);
    TacticalAI.Redim(n);
    ScenarioBytes.Redim(n);
  }
  if (v >= 641) {
    ar.Table(ResearchPurchases, n);
    ar.Table(ResearchSpending, n);
    ar.Table(NationExtraB, n);
    ar.Table(NationExtraA, n);
    if (SupplyRule == 4) ar.Table(UnitSupplyTurns, Dim(0, UnitCount));
  }
  if (v >= 648) {
    ar.I16(RailMovementRule);
    ar.Table(RailPoints, n);
    ar.Table(RailPointsUsed, n);
  }
  if (v >= 656) ar.Table(TruceTurn, n, n);
  if (v >= 657) ar.Table(ReparationsTable, n, n, Dim(0, 1));
  if (v >= 658) ar.I32(AvgProduction);
  if (v >= 660) ar.I16(TrainingPenalty);
  if (v >= 665) {
    if (!r) {
      // The table is the objectives' of the window played; a window loaded since the
      // table was last built may hold fewer objectives than it has entries.
      if (ObjectiveSupplied.Dims() != 1 || ObjectiveSupplied.LBound() != 0 ||
          ObjectiveSupplied.UBound() != ObjectiveCount)
        ObjectiveSupplied.RedimPreserve(Dim(0, ObjectiveCount));
      ObjectiveSupplied(ObjectiveCount) = 13;
    }
    ar.Table(ObjectiveSupplied, Dim(0, ObjectiveCount));
  }
  if (v >= 786) ar.Marker("Error at point 3");
  if (v >= 686) {
    ar.Table(PoliticalAI, n);
    ar.Table(StrategicAI, n);
    ar.Table(TacticalAI, n);
  }
  if (v >= 696) {
    // The table's own count and its size agree after a load whatever the file holds;
    // slots once given to carriers stay in the table, so the count may exceed the
    // units in play.
    int16_t slots = HangarTable.InBounds(HangarField::SlotCount, 0) ? HangarTable(HangarField::SlotCount, 0) : 0;
    ar.I16(slots);
    ar.Check(slots >= 0, "it holds " + std::to_string(slots) + " hangar slots");
    ar.Table(HangarTable, Dim(0, FieldNumber(HangarField::Last)), Dim(0, slots));
    if (r) HangarTable(HangarField::SlotCount, 0) = slots;
  }
  if (v >= 717) {
    ar.Table(NationAggrieved, n);
    ar.StringTable(NationName, n);
    ar.Table(NationHome, n);
    ar.Table(NationMedals, n);
  }
  if (v >= 752) ar.I16(LendLease);
  if (v >= 766) ar.Table(ResearchLevel, n, Dim(0, ClassMax), Dim(0, 30));
  if (v >= 767) ar.I16(ResearchOption);
  if (v >= 786) ar.Marker("Error at point RD_Opt");
  if (v >= 783) {
    ar.Table(UnitOrd, Dim(0, UnitCount));
  } else if (r) {
    UnitOrd.Redim(Dim(0, UnitCount));
    for (int u = 1; u <= UnitCount; ++u) UnitOrd(u) = static_cast<uint8_t>(UnitData(u, UnitField::BombLoad) & 0xFF);
  }
  if (v >= 786) ar.Marker("Error at UnitOrd() array");
  if (v >= 791) {
    if (SupplyRule > 1) ar.Table(SupplyMap, c, rw);
    ar.I16(HalfSizeUnits);
  }
  if (v >= 799) ar.Table(ScenarioBytes, n);
}

// The funds paid into each unit and not given back, in a block of its own after every
// item of the layout, named by its tag: a file without it (an older one, or one written
// before the block) is read as before, and a reader that does not know the block ignores
// it as it ignores any bytes after the last item. Each amount is one 32-bit value, never
// negative.
constexpr const char* kPaidBlockTag = "UnitPaid";

// Reads past the tag of an optional block when the file holds it here (true); otherwise
// leaves the position where it was (false). A file whose last bytes are the start of the
// tag was cut inside it, and is refused as every file cut short is.
bool ReadOptionalBlockTag(SavedGameArchive& ar, const std::string& tag) {
  files::BinaryFile& f = ar.File();
  const int64_t here = f.Position();
  // The tag as written: a length byte, then its characters.
  const std::string written = static_cast<char>(tag.size()) + tag;
  const int64_t length = static_cast<int64_t>(written.size());
  const std::size_t held = static_cast<std::size_t>(std::clamp<int64_t>(ar.Remaining(), 0, length));
  const bool tagged = held > 0 && f.GetBytes(here, held) == written.substr(0, held);
  f.Seek(here);
  if (!tagged) return false;
  ar.Require(length);
  f.Seek(here + length);
  return true;
}

void PaidItems(SavedGameArchive& ar) {
  if (!ar.Reading()) {
    // The table is kept with the units; were it ever out of step, the units hold what the
    // load of a file without it would give them.
    if (!PaidTableFitsUnits()) BoundAllPaidByRefundRule();
    std::string tag = kPaidBlockTag;
    ar.ShortString(tag);
    int16_t count = UnitCount;
    ar.I16(count);
    ar.Table(UnitPaid, Dim(0, UnitCount));
    return;
  }
  UnitPaid.Erase();
  if (!ReadOptionalBlockTag(ar, kPaidBlockTag)) return;
  int16_t count = 0;
  ar.I16(count);
  ar.Check(count == UnitCount, "it holds paid funds for " + std::to_string(count) + " units, not " +
                                   std::to_string(UnitCount));
  ar.Table(UnitPaid, Dim(0, UnitCount));
  for (int u = 0; u <= UnitCount; ++u)
    ar.Check(UnitPaid(u) >= 0 && (u > 0 || UnitPaid(u) == 0), [&] {
      return "it holds the paid funds of unit " + std::to_string(u) + " out of range (" +
             std::to_string(UnitPaid(u)) + ")";
    });
}

// The funds paid into each side's pools of air and naval transports, in a block of its
// own after the units' paid funds, read and skipped the same way: the count of sides,
// then for each side 0 to that count its air pool and its naval pool, 32-bit, never
// negative. A file without it gives each pool what the refund rule gives for its free
// transports.
constexpr const char* kPoolPaidBlockTag = "PoolPaid";

void PoolPaidItems(SavedGameArchive& ar) {
  const Dim sides(0, SideCount), kinds(0, 1);
  if (!ar.Reading()) {
    if (!PoolPaidFitsSides()) BoundPoolPaidByRefundRule();
    std::string tag = kPoolPaidBlockTag;
    ar.ShortString(tag);
    int16_t count = SideCount;
    ar.I16(count);
    ar.Table(TransportPoolPaid, sides, kinds);
    return;
  }
  TransportPoolPaid.Erase();
  if (!ReadOptionalBlockTag(ar, kPoolPaidBlockTag)) return;
  int16_t count = 0;
  ar.I16(count);
  ar.Check(count == SideCount, "it holds transport pools for " + std::to_string(count) + " sides, not " +
                                   std::to_string(SideCount));
  ar.Table(TransportPoolPaid, sides, kinds);
  for (int s = 0; s <= SideCount; ++s)
    for (int k = 0; k <= 1; ++k)
      ar.Check(TransportPoolPaid(s, k) >= 0, [&] {
        return "it holds the paid funds of side " + std::to_string(s) +
               "'s transport pool out of range (" + std::to_string(TransportPoolPaid(s, k)) + ")";
      });
}

// What the side to move and the people see, and the zones of control the side to move
// knows of, in a block of its own after the transport pools, read and skipped the same
// way: a flag (1 when the block holds them, 0 when the game had no tables of the map's
// shape), then both layers of SpotMap (one byte a cell: 0 unseen, 1 seen, 2 sighted from
// afar) and both layers of ZOCMap (1 in a zone), as the map shapes them. Both change with
// each move, sighting and fight of the turn, so no walk over the units at the load
// could give them back; the units' sighting marks are unit fields, saved with them. A
// file without the block has its sight and zones worked out again when it is opened.
constexpr const char* kSightBlockTag = "SightMap";

// Set by the last read: the file held the sight, and SpotMap and ZOCMap hold it as saved.
bool sightRead = false;

bool HasMapShape(const basic::Array<uint8_t>& a) {
  return a.Dims() == 3 && a.LBound(1) == 0 && a.UBound(1) == 1 && a.LBound(2) == 0 &&
         a.UBound(2) == MapMaxCol && a.LBound(3) == 0 && a.UBound(3) == MapMaxRow;
}

void SightItems(SavedGameArchive& ar) {
  const Dim layers(0, 1), c(0, MapMaxCol), rw(0, MapMaxRow);
  if (!ar.Reading()) {
    std::string tag = kSightBlockTag;
    ar.ShortString(tag);
    int16_t held = HasMapShape(SpotMap) && HasMapShape(ZOCMap) ? 1 : 0;
    ar.I16(held);
    if (held == 1) {
      ar.Table(SpotMap, layers, c, rw);
      ar.Table(ZOCMap, layers, c, rw);
    }
    return;
  }
  sightRead = false;
  if (!ReadOptionalBlockTag(ar, kSightBlockTag)) return;
  int16_t held = 0;
  ar.I16(held);
  ar.Check(held == 0 || held == 1, "it holds a sight block marked " + std::to_string(held));
  if (held == 0) return;
  // Read straight into the game's own tables, whose storage the load has sized already:
  // the largest map's two tables are tens of megabytes each, which fresh tables would
  // allocate and touch again. A load has discarded the game before it from its start, and
  // a refused one discards whatever it read, so nothing of a refused file stays in them.
  ar.Table(SpotMap, layers, c, rw);
  ar.Table(ZOCMap, layers, c, rw);
  // The largest map holds tens of millions of cells: the message is made only for the
  // cell that fails.
  for (const uint8_t cell : std::as_const(SpotMap))
    ar.Check(cell <= 2, [&] { return "it holds a sight mark of " + std::to_string(cell); });
  for (const uint8_t cell : std::as_const(ZOCMap))
    ar.Check(cell <= 1,
             [&] { return "it holds a zone of control mark of " + std::to_string(cell); });
  sightRead = true;
}

// Every side's unit limits: the layout's own items hold those of sides 1 and 2 only, and a
// game of more sides (each nation's own side among them) counts its purchases for the
// others as core or auxiliary by theirs. A block of its own after the sight: the count of
// sides, then each side's core limit, then each side's auxiliary limit, a byte each. A file
// without it leaves the other sides none, as before.
constexpr const char* kSideLimitsBlockTag = "SideLimits";

void SideLimitItems(SavedGameArchive& ar) {
  const Dim s(0, SideCount);
  if (!ar.Reading()) {
    std::string tag = kSideLimitsBlockTag;
    ar.ShortString(tag);
    int16_t count = SideCount;
    ar.I16(count);
    ar.Table(MaxCoreUnits, s);
    ar.Table(MaxAuxUnits, s);
    return;
  }
  if (!ReadOptionalBlockTag(ar, kSideLimitsBlockTag)) return;
  int16_t count = 0;
  ar.I16(count);
  ar.Check(count == SideCount, "it holds unit limits for " + std::to_string(count) +
                                   " sides, not " + std::to_string(SideCount));
  // The limits of sides 1 and 2 stand in the layout's own items: the block holds the same.
  const uint8_t core1 = MaxCoreUnits(1), aux1 = MaxAuxUnits(1), core2 = MaxCoreUnits(2),
                aux2 = MaxAuxUnits(2);
  ar.Table(MaxCoreUnits, s);
  ar.Table(MaxAuxUnits, s);
  ar.Check(MaxCoreUnits(1) == core1 && MaxAuxUnits(1) == aux1 && MaxCoreUnits(2) == core2 &&
               MaxAuxUnits(2) == aux2,
           "its unit limits of sides 1 and 2 are given twice, and differ");
}

// What the game's last acts leave for the next ones to read, which the layout's own items
// do not hold: the unit that moved last and may move on (another unit's move ends its
// own), the sighting stamp of the last move and whether its last sight walk saw anew
// (the next sight walk, a reinforcement's among them, writes them into the units it
// spots), the unit the last supply search found (a resupply under the depot rule draws
// on it when the unit has no supplier of its own), each unit's supplier (held by the
// layout under the depot rule alone) and hits in combat, each nation's last air attacker
// and last unit to give support fire and its purchase-list entries per class (the
// research phase counts them), whether a stacked air strike was seen, and what the
// computer carries from one of its turns to the next: the transport rule of its last
// division build-up, its purchase rule and the class and entry of its next purchase, its
// stance, posture, air threat, fuel shortfall, phase and side-wide step, the price of its
// guard units and the unit that last blocked its move. A block of its own
// after the unit limits; a file without it starts them as a new game does.
constexpr const char* kLastActsBlockTag = "LastActs";

void LastActsItems(SavedGameArchive& ar) {
  const Dim n(0, NationCount), u(0, UnitCount), classes(0, ClassTableMax());
  int16_t* const scalars[] = {&AttackState,
                              &SpotStamp,
                              &SpottedCount,
                              &SupplySourceUnit,
                              &StackedAirStrikeSeen,
                              &TransportChoice,
                              &PurchaseMode,
                              &AIStance,
                              &AIPosture,
                              &AIPhaseCode,
                              &SideAIPhasesDone,
                              &GuardUnitsPrice,
                              &MoveBlockingUnit,
                              &AirThreat,
                              &AIBuyClass,
                              &PlannedBuyEntry,
                              &BuyEngineer,
                              &UpgradePricing};
  basic::Array<int16_t>* const perNation[] = {&LastAirAttacker, &LastSupportUnit};
  basic::Array<int16_t>* const perUnit[] = {&UnitSupplyTurns, &UnitCombatTally};
  if (!ar.Reading()) {
    std::string tag = kLastActsBlockTag;
    ar.ShortString(tag);
    int16_t units = UnitCount, nations = NationCount;
    ar.I16(units);
    ar.I16(nations);
    for (int16_t* v : scalars) ar.I16(*v);
    ar.I32(FuelShortfall);
    for (basic::Array<int16_t>* t : perNation) ar.Table(*t, n);
    for (basic::Array<int16_t>* t : perUnit) ar.Table(*t, u);
    ar.Table(ClassPermission, n, classes);
    return;
  }
  AttackState = 0;
  if (!ReadOptionalBlockTag(ar, kLastActsBlockTag)) return;
  int16_t units = 0, nations = 0;
  ar.I16(units);
  ar.I16(nations);
  ar.Check(units == UnitCount && nations == NationCount,
           "it holds the last acts of " + std::to_string(units) + " units and " +
               std::to_string(nations) + " nations, not " + std::to_string(UnitCount) + " and " +
               std::to_string(NationCount));
  for (int16_t* v : scalars) ar.I16(*v);
  ar.I32(FuelShortfall);
  for (basic::Array<int16_t>* t : perNation) ar.Table(*t, n);
  for (basic::Array<int16_t>* t : perUnit) ar.Table(*t, u);
  ar.Table(ClassPermission, n, classes);
  // What names a unit names one of the game, or none; the move executor marks a blocked
  // walk with a value of its own below 0.
  const auto check_unit = [&](int v, const char* what) {
    ar.Check(v >= 0 && v <= UnitCount, [&] {
      return "it names unit " + std::to_string(v) + " of " + std::to_string(UnitCount) + " as " +
             what;
    });
  };
  check_unit(AttackState, "the unit that moved last");
  check_unit(SupplySourceUnit, "the last supply source");
  ar.Check(MoveBlockingUnit <= UnitCount,
           "it names unit " + std::to_string(MoveBlockingUnit) + " as the last to block a move");
  for (int k = 0; k <= NationCount; ++k) {
    check_unit(LastAirAttacker(k), "a nation's last air attacker");
    check_unit(LastSupportUnit(k), "a nation's last support unit");
  }
  for (int k = 0; k <= UnitCount; ++k) check_unit(UnitSupplyTurns(k), "a unit's supplier");
  ar.Check(StackedAirStrikeSeen >= 0 && StackedAirStrikeSeen <= 1 && TransportChoice >= -1 &&
               TransportChoice <= 1 && PurchaseMode >= kPurchaseCheapest &&
               PurchaseMode <= kPurchaseEngineer && AIStance >= kStancePeace &&
               AIStance <= kStanceDefend,
           "it holds a choice of the computer that it has no rule for");
}

// A world game's airfield table, in a block of its own after the last acts, written for
// world games alone. The window's table is the window file's, each airfield's side and
// kind as the window's load and the turns since have set them (the kind tells the supply
// rule whether the airfield serves), which the map's hexes cannot give again. The count,
// then the table (airfield fastest, the fields Side to Kind). A file without it has its
// table built from its map, as before.
constexpr const char* kAirfieldsBlockTag = "Airfields";

// Set by the last read: the file held the airfield table, and the game holds it as saved.
bool airfieldsRead = false;

// True when (col, row) is a hex of airfield terrain of the window the file holds.
bool AirfieldHex(int col, int row) {
  const auto& layers = std::as_const(HexLayers);
  return layers.InBounds(col, row, 0) && layers(col, row, 0) == kTerrainAirfield;
}

// The hexes of airfield terrain of the window the file holds, read in the order they lie
// in memory and without telling the table's watches (a read changes nothing).
int AirfieldHexesOfWindow() {
  int count = 0;
  ForEachMapCell(std::as_const(HexLayers), 0,
                 [&count](int, int, uint8_t terrain) { count += terrain == kTerrainAirfield; });
  return count;
}

void AirfieldItems(SavedGameArchive& ar) {
  const Dim fields(0, FieldNumber(AirfieldField::Last));
  if (!ar.Reading()) {
    if (ScenarioType != 2) return;
    std::string tag = kAirfieldsBlockTag;
    ar.ShortString(tag);
    int16_t count = AirfieldCount;
    ar.I16(count);
    ar.Table(AirfieldTable, Dim(0, count), fields);
    return;
  }
  airfieldsRead = false;
  if (!ReadOptionalBlockTag(ar, kAirfieldsBlockTag)) return;
  ar.Check(ScenarioType == 2, "it holds a world window's airfields in a game that is no world");
  // The table holds one row for each airfield hex of the window the file holds, as the
  // window's file and every rebuild of the table from the map give it: a count that does
  // not fit would read the table across the block after it.
  const int hexes = AirfieldHexesOfWindow();
  int16_t count = 0;
  ar.I16(count);
  ar.Check(count == hexes, [&] {
    return "it holds " + std::to_string(count) + " airfields where its window has " + std::to_string(hexes);
  });
  basic::Array<int16_t> table;
  ar.Table(table, Dim(0, count), fields);
  std::vector<uint8_t> taken(static_cast<std::size_t>(MapMaxCol + 1) * static_cast<std::size_t>(MapMaxRow + 1), 0);
  for (int k = 1; k <= count; ++k) {
    const int side = table(k, FieldNumber(AirfieldField::Side));
    const int col = table(k, FieldNumber(AirfieldField::Col)),
              row = table(k, FieldNumber(AirfieldField::Row));
    ar.Check(
        side >= 0 && side <= SideCount && col >= 0 && col <= MapMaxCol && row >= 0 &&
            row <= MapMaxRow,
        [&] { return "it holds airfield " + std::to_string(k) + " off the window or of no side"; });
    uint8_t& mark = taken[static_cast<std::size_t>(row) * (MapMaxCol + 1) + col];
    ar.Check(AirfieldHex(col, row) && mark == 0, [&] {
      return "it holds airfield " + std::to_string(k) + " on a hex that is no airfield of its window, or twice";
    });
    mark = 1;
  }
  AirfieldCount = count;
  AirfieldTable = std::move(table);
  airfieldsRead = true;
}

// The nation that acts for the side to move (CurNation), in a block of its own after the
// airfields: the side's acting nation is the person's choice among its nations (a pick, a
// row of the nations list), which the side to move alone does not give back. A 16-bit
// nation number, 0 for none. A file without it opens with the side's acting nation as a
// side's start chooses it.
constexpr const char* kActingNationBlockTag = "ActingNation";

// Set by the last read: the acting nation the file held, -1 when it held none.
int actingNationRead = -1;

void ActingNationItems(SavedGameArchive& ar) {
  if (!ar.Reading()) {
    std::string tag = kActingNationBlockTag;
    ar.ShortString(tag);
    // The nation a load makes acting: one of another side (a change of sides while the
    // side moved) gives way to the side's acting nation, so the file opens as it reads.
    int16_t nation = static_cast<int16_t>(ActingNationFor(CurSide, CurNation));
    ar.I16(nation);
    return;
  }
  actingNationRead = -1;
  if (!ReadOptionalBlockTag(ar, kActingNationBlockTag)) return;
  int16_t nation = 0;
  ar.I16(nation);
  ar.Check(nation >= 0 && nation <= NationCount, "it names nation " + std::to_string(nation) + " of " +
                                                      std::to_string(NationCount) + " as the acting one");
  actingNationRead = nation;
}

// The records of the last purchase, in a block of their own after the acting nation: the
// entry chosen and its transport's, the unit and transport records built from them, the
// unit's name and what was paid for it. A purchase builds them afresh, but they stay from
// one purchase to the next, and a game opened must hold what the game saved holds. The
// count of purchase columns and of unit fields, then the chosen entry and transport
// (columns 0 to the last), the unit and transport records (fields 0 to the last), the
// name, and the paid funds (32-bit, never negative). A file without it starts them empty,
// as a new game does.
constexpr const char* kPurchaseBlockTag = "Purchase";

void ClearPurchaseRecords() {
  ChosenPurchase.Redim(Dim(0, FieldNumber(PurchaseColumn::Last)));
  ChosenTransport.Redim(Dim(0, FieldNumber(PurchaseColumn::Last)));
  NewUnit.Redim(Dim(0, UnitFieldMax));
  NewTransport.Redim(Dim(0, UnitFieldMax));
  NewUnitName.clear();
  NewUnitPaid = 0;
}

void PurchaseItems(SavedGameArchive& ar) {
  const Dim columns(0, FieldNumber(PurchaseColumn::Last)), fields(0, UnitFieldMax);
  auto records = [&] {
    ar.Table(ChosenPurchase, columns);
    ar.Table(ChosenTransport, columns);
    ar.Table(NewUnit, fields);
    ar.Table(NewTransport, fields);
    ar.ShortString(NewUnitName);
    ar.I32(NewUnitPaid);
  };
  if (!ar.Reading()) {
    std::string tag = kPurchaseBlockTag;
    ar.ShortString(tag);
    int16_t columnCount = FieldNumber(PurchaseColumn::Last), fieldCount = UnitFieldMax;
    ar.I16(columnCount);
    ar.I16(fieldCount);
    records();
    return;
  }
  ClearPurchaseRecords();
  if (!ReadOptionalBlockTag(ar, kPurchaseBlockTag)) return;
  int16_t columnCount = 0, fieldCount = 0;
  ar.I16(columnCount);
  ar.I16(fieldCount);
  ar.Check(columnCount == FieldNumber(PurchaseColumn::Last) && fieldCount == UnitFieldMax,
           "it holds purchase records of " + std::to_string(columnCount) + " columns and " +
               std::to_string(fieldCount) + " fields, not " +
               std::to_string(FieldNumber(PurchaseColumn::Last)) + " and " +
               std::to_string(UnitFieldMax));
  records();
  ar.Check(NewUnitPaid >= 0, "it holds the paid funds of its last purchase out of range (" +
                                 std::to_string(NewUnitPaid) + ")");
}

}  // namespace

void TransferSavedGame(SavedGameArchive& ar) {
  const bool r = ar.Reading();
  if (r) ForgetBlocksOfLastRead();
  ar.I16(CampaignMode);
  std::string campaign = CampaignMode == -1 ? CampaignFile : std::string("Scenario");
  ar.ShortString(campaign);
  // A single scenario's file holds "Scenario" there: it names no campaign.
  if (r) CampaignFile = CampaignMode == -1 ? SafeOrEmpty(campaign) : std::string();
  ar.ShortString(ScenarioFile);
  ar.ShortString(MapFileName);
  if (r) {
    ScenarioFile = SafeOrEmpty(ScenarioFile);
    MapFileName = SafeOrEmpty(MapFileName);
    LoadMapForGame();
  }
  ar.ShortString(StrategicMapFile);
  if (r) StrategicMapFile = SafeOrEmpty(StrategicMapFile);
  SideAndHexItems(ar);
  UnitItems(ar);
  NationAndSideItems(ar);
  CalendarAndOptionItems(ar);
  PoliticsAndEconomyItems(ar);
  LaterItems(ar);
  PaidItems(ar);
  PoolPaidItems(ar);
  SightItems(ar);
  SideLimitItems(ar);
  LastActsItems(ar);
  AirfieldItems(ar);
  ActingNationItems(ar);
  PurchaseItems(ar);
}

void ForgetBlocksOfLastRead() {
  sightRead = false;
  airfieldsRead = false;
  actingNationRead = -1;
}

int SavedGameActingNation() {
  return actingNationRead;
}

bool SavedGameHeldSight() {
  return sightRead;
}

bool SavedGameHeldAirfields() {
  return airfieldsRead;
}

}  // namespace game
