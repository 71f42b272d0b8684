#include "game/setup/older_saved_games.h"

#include <algorithm>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/rules/calendar.h"
#include "game/screens/force_tables.h"
#include "game/setup/map_loading.h"
#include "game/setup/saved_game_archive.h"
#include "game/setup/saved_game_format.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_settings.h"
#include "game/setup/scenario_state.h"
#include "game/setup/scenario_start.h"
#include "game/view/view_settings.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/basic/strings.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"

namespace game {

namespace files = platform::files;
using basic::Dim;

namespace {

int16_t GetI16(SavedGameArchive& ar) {
  int16_t v = 0;
  ar.I16(v);
  return v;
}

int32_t GetI32(SavedGameArchive& ar) {
  int32_t v = 0;
  ar.I32(v);
  return v;
}

uint8_t GetU8(SavedGameArchive& ar) {
  uint8_t v = 0;
  ar.U8(v);
  return v;
}

std::string GetName20(SavedGameArchive& ar) {
  ar.Require(20);
  return basic::RTrim(ar.File().GetBytes(20));
}

bool Ended(SavedGameArchive& ar) { return ar.Remaining() <= 0; }

// The value in front of an optional block; once the file has ended it reads as 0, as
// reads past the end do.
int32_t LeadingValue(SavedGameArchive& ar, int bytes) {
  if (Ended(ar)) return 0;
  return bytes == 2 ? GetI16(ar) : GetI32(ar);
}

void ReadHeadAndMap(SavedGameArchive& ar) {
  ar.I16(CampaignMode);
  ar.ShortString(CampaignFile);
  // A single scenario's file holds "Scenario" there: it names no campaign.
  CampaignFile = CampaignMode == -1 ? SafeOrEmpty(CampaignFile) : std::string();
  ar.ShortString(ScenarioFile);
  ScenarioFile = SafeOrEmpty(ScenarioFile);
  ar.ShortString(MapFileName);
  MapFileName = SafeOrEmpty(MapFileName);
  // The older layout has no place for the world's owners, objectives and window.
  if (ScenarioFile == kWorldScenarioFile)
    throw SavedGameError("it is a world-of-sectors game in the older layout, which holds no world tables");
  std::string error;
  if (!load_map(error)) throw SavedGameError(error);
  // The airfield table (and its count) is built from the map after the reading, once
  // the sides that own the airfields are known, as after a headed file: a count alone
  // would name rows the table does not hold.
  ar.ShortString(StrategicMapFile);
  StrategicMapFile = SafeOrEmpty(StrategicMapFile);
  ar.I16(SideCount);
  ar.Check(SideCount >= 2 && SideCount <= kMaxSides, "it holds " + std::to_string(SideCount) + " sides");
  ar.Require(static_cast<int64_t>(MapMaxCol + 1) * (MapMaxRow + 1) * 6);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      ar.U8(HexOwner(c, r, 0));
      ar.U8(HexOwner(c, r, 1));
      ar.I16(HexGroundUnit(c, r));
      ar.I16(HexAirUnit(c, r));
    }
}

// The layout keeps rail points per side, where the game keeps them per nation: the
// points are built per nation once the game is read, as a new game of the scenario has
// them, and the points each side had used are returned (index 0 to SideCount) for its
// nations.
std::vector<int16_t> ReadSides(SavedGameArchive& ar) {
  const int s = SideCount;
  std::vector<int16_t> used(static_cast<std::size_t>(s) + 1, 0);
  RedimSideTables(s);
  SpotMap.Redim(Dim(0, 1), Dim(0, MapMaxCol), Dim(0, MapMaxRow));
  for (int k = 0; k <= s; ++k) {
    ar.I16(SideIsAI(k));
    GetI32(ar);
    GetI32(ar);
    ar.U8(SideDeployed(k));
    ar.I32(SidePrestige(k));
    ar.U8(PrestigeInterval(k));
    ar.I16(PrestigePool(k));
    ar.I16(SideObjectiveCount(k));
    GetI16(ar);
    used[static_cast<std::size_t>(k)] = GetI16(ar);
    SideName(k) = GetName20(ar);
  }
  return used;
}

// Each nation is charged the rail points its side had used.
void ChargeUsedRailPoints(const std::vector<int16_t>& used_by_side) {
  const Dim nd(0, NationCount);
  RailPoints.Redim(nd);
  RailPointsUsed.Redim(nd);
  for (int k = 1; k <= NationCount; ++k) {
    const std::size_t side = NationSide(k);
    if (side < used_by_side.size()) RailPointsUsed(k) = used_by_side[side];
  }
}

void ReadUnits(SavedGameArchive& ar) {
  ar.I16(UnitCount);
  ar.Check(UnitCount >= 0, "it holds a negative unit count");
  ar.Require(static_cast<int64_t>(UnitCount) * (20 + 136 + 62));
  files::Close(kUnitNameFile);
  files::Kill(kUnitNamesPath);
  if (!OpenUnitNameFile()) throw SavedGameError("the unit-name work file cannot be opened");
  UnitData.Redim(Dim(0, UnitCount), Dim(0, UnitFieldMax));
  UnitStrengthTile.Redim(Dim(0, 1), Dim(0, UnitCount));
  UnitCombatTally.Redim(Dim(0, UnitCount));
  NationProduction.Redim(Dim(0, NationCount));
  for (int u = 1; u <= UnitCount; ++u) {
    WriteUnitName(u, GetName20(ar));
    for (int f = 0; f <= UnitFieldMax; ++f) ar.I16(UnitData(u, f));
    if (UnitData(u, UnitField::Class) < kClassGroundTransport && UnitData(u, UnitField::Mounted) == 1) UnitData(u, UnitField::Mounted) = 0;
  }
  UnitTransport.Redim(Dim(0, UnitCount), Dim(0, FieldNumber(TransportField::Last)));
  for (int u = 1; u <= UnitCount; ++u)
    for (int k = 0; k <= FieldNumber(TransportField::Last); ++k) ar.I16(UnitTransport(u, k));
}

void ReadObjectivesAndNations(SavedGameArchive& ar) {
  const int s = SideCount, n = NationCount, k_sides = s <= 3 ? s : 2;
  ar.I16(ObjectiveCount);
  ar.Check(ObjectiveCount >= 0, "it holds a negative objective count");
  ar.Require((static_cast<int64_t>(ObjectiveCount) + 1) * 12);
  Objectives.Redim(Dim(0, ObjectiveCount), Dim(0, FieldNumber(ObjectiveField::Last)));
  for (int k = 0; k <= ObjectiveCount; ++k)
    for (int f = 0; f <= FieldNumber(ObjectiveField::Last); ++f) ar.I16(Objectives(k, f));
  RefuseObjectivesSharingAHex();
  SideNationsAvailable.Redim(Dim(0, k_sides), Dim(0, 6));
  for (int k = 0; k <= k_sides; ++k)
    for (int e = 0; e <= 6; ++e) ar.U8(SideNationsAvailable(k, e));
  const Dim nd(0, n), sd(0, s);
  NationSide.Redim(nd);
  NationTileRow.Redim(nd);
  NationSpareValues.Redim(nd);
  AirBudget.Redim(nd);
  for (int k = 0; k <= n; ++k) {
    ar.U8(NationSide(k));
    ar.I16(NationTileRow(k));
    ar.I16(NationSpareValues(k));
    ar.I16(AirBudget(k));
  }
  for (auto* t : {&AirTransportAvailable, &AirTransportInUse, &NavalTransportAvailable, &NavalTransportInUse})
    t->Redim(sd);
  for (int k = 0; k <= s; ++k) {
    AirTransportAvailable(k) = GetU8(ar);
    AirTransportInUse(k) = GetU8(ar);
    NavalTransportAvailable(k) = GetU8(ar);
    NavalTransportInUse(k) = GetU8(ar);
    AirTransportInUse(k) = std::min(AirTransportInUse(k), AirTransportAvailable(k));
    NavalTransportInUse(k) = std::min(NavalTransportInUse(k), NavalTransportAvailable(k));
  }
  SideAirTransport.Redim(sd, Dim(0, FieldNumber(TransportField::Last)));
  SideNavalTransport.Redim(sd, Dim(0, FieldNumber(TransportField::Last)));
  for (int k = 0; k <= s; ++k)
    for (int e = 0; e <= FieldNumber(TransportField::Last); ++e) {
      ar.I16(SideAirTransport(k, e));
      ar.I16(SideNavalTransport(k, e));
    }
  SideLossFactors.Redim(Dim(0, k_sides), Dim(0, 17));
  SideLossUnits.Redim(Dim(0, k_sides), Dim(0, 17));
  for (int k = 0; k <= k_sides; ++k)
    for (int c = 0; c <= 17; ++c) {
      ar.I32(SideLossFactors(k, c));
      ar.I32(SideLossUnits(k, c));
    }
  LossTable.Redim(nd, Dim(0, 17));
  DestroyedUnitsTable.Redim(nd, Dim(0, 17));
  Prestige.Redim(nd);
  for (int k = 0; k <= n; ++k) {
    for (int c = 0; c <= 17; ++c) {
      LossTable(k, c) = GetI16(ar);
      DestroyedUnitsTable(k, c) = GetI16(ar);
    }
    ar.I32(Prestige(k));
  }
}

void ReadCalendarAndOptions(SavedGameArchive& ar) {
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
  for (int k = 0; k < 4; ++k) {
    double skipped = 0;
    ar.Variant(skipped);
  }
  ar.I16(CurSide);
  ar.U8(CurWeather);
  ar.U8(GroundCondition);
  ar.U8(WeatherZone);
  ar.I16(OobLoadedFlag);
  ar.I16(HexOutlinesOn);
  GetI16(ar);
  ar.I16(UnitListMode);
  ar.I16(AutoSave);
  ar.I16(SupplyRule);
  ar.I16(PrestigeProduction);
  ar.U8(ShowUnspotted);
  ar.U8(NavalTransport);
  ar.ShortString(ScenarioDescription);
}

void ReadRelations(SavedGameArchive& ar) {
  const int n = NationCount;
  for (int k = 0; k <= n; ++k) ar.I32(Prestige(k));
  AtWar.Redim(Dim(0, n), Dim(0, n));
  Allied.Redim(Dim(0, n), Dim(0, n));
  for (int a = 0; a <= n; ++a)
    for (int b = 0; b <= n; ++b) {
      ar.U8(AtWar(a, b));
      ar.U8(Allied(a, b));
    }
}

void ReadOptionalBlocks(SavedGameArchive& ar) {
  const int n = NationCount;
  const Dim nd(0, n);
  const int16_t overruns = static_cast<int16_t>(LeadingValue(ar, 2));
  if (!Ended(ar)) {
    CombatOverruns = overruns;
    ar.U8(WeatherRules);
    if (WeatherRules == 1) {
      WeatherMap.Redim(Dim(0, MapMaxCol), Dim(0, MapMaxRow));
      for (int r = 0; r <= MapMaxRow; ++r)
        for (int c = 0; c <= MapMaxCol; ++c) {
          ar.U8(WeatherMap(c, r));
          CurWeather = WeatherMap(c, r);
        }
    }
    files::Close(kBombFile);
    if (!files::OpenBinary(kBombFile, kBombPath)) throw SavedGameError("the bomb-damage work file cannot be opened");
    ar.Require(static_cast<int64_t>(MapMaxCol + 1) * (MapMaxRow + 1));
    // Only damage is written: the file of a game without any stays empty, as a new
    // game's, and a hex beyond the file's end reads as undamaged.
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (const uint8_t damage = GetU8(ar); damage != 0) WriteBombDamage(c, r, damage);
  } else {
    if (WeatherRules == 1) WeatherMap.Redim(Dim(0, MapMaxCol), Dim(0, MapMaxRow));
    BombFile();
  }

  const int16_t first_ai = static_cast<int16_t>(LeadingValue(ar, 2));
  for (auto* t : {&PoliticalAI, &StrategicAI, &TacticalAI}) t->Redim(nd);
  NationAI.Redim(nd);
  if (!Ended(ar)) {
    if (n >= 1) NationAI(1) = first_ai;
    for (int k = 2; k <= n; ++k) ar.I16(NationAI(k));
  } else {
    for (int k = 1; k <= n; ++k)
      NationAI(k) = NationSide(k) == 0 ? 1 : (SideIsAI.InBounds(NationSide(k)) ? SideIsAI(NationSide(k)) : 1);
  }

  LeadingValue(ar, 4);
  FuelReserve.Redim(nd);
  AmmoReserve.Redim(nd);
  ProductionRate.Redim(nd);
  ProductionRate.Fill(1.0f);
  if (!Ended(ar)) {
    for (int k = 1; k <= n; ++k) {
      ar.I32(AmmoReserve(k));
      ar.I32(FuelReserve(k));
    }
    // A stored 0.0 stands for the normal rate; a nation out of play (no side) keeps
    // its 0.0, as the game gives it.
    for (int k = 0; k <= n; ++k) {
      ar.F32(ProductionRate(k));
      if (ProductionRate(k) == 0.0f && (k == 0 || NationSide(k) != 0)) ProductionRate(k) = 1.0f;
    }
    ar.F32(AiSetting);
    for (int k = 0; k <= n; ++k) ar.I32(NationProduction(k));
  } else {
    for (int k = 1; k <= ObjectiveCount; ++k) {
      const int col = Objectives(k, ObjectiveField::Col), row = Objectives(k, ObjectiveField::Row);
      if (!OnMap(col, row)) continue;
      const int owner = HexOwner(col, row, 0), feature = HexOwner(col, row, 1);
      if (owner > n) continue;
      FuelReserve(owner) += 4 * feature;
      AmmoReserve(owner) += 2 * feature;
    }
  }

  LeadingValue(ar, 2);
  if (!Ended(ar)) {
    NationalMod.Redim(nd, nd);
    for (int a = 1; a <= n; ++a)
      for (int b = 1; b <= n; ++b) ar.I16(NationalMod(a, b));
  } else {
    std::string error;
    if (!load_nMod(error)) throw SavedGameError(error);
  }

  LeadingValue(ar, 2);
  if (!Ended(ar)) {
    ar.I16(AiWar);
    ar.I16(PoliticsOn);
  } else {
    AiWar = 0;
    PoliticsOn = 0;
  }

  NationRefund.Redim(nd, Dim(0, 1));
  LeadingValue(ar, 4);
  if (!Ended(ar)) {
    for (int k = 1; k <= n; ++k) {
      ar.I32(NationRefund(k, 0));
      ar.I32(NationRefund(k, 1));
    }
  }

  LeadingValue(ar, 2);
  if (!Ended(ar)) {
    ar.I16(NavalAirRules);
    ar.I16(NavalSpeedMultiplier);
  }
}

// Games of the older side model had fewer sides than nations; every nation without
// a side gets one of its own, computer-controlled.
void ConvertSideModel() {
  const int s = SideCount, n = NationCount;
  GrowSideTables(s + n);
  for (int k = 1; k <= n; ++k) {
    if (NationSide(k) != 0) continue;
    NationSide(k) = static_cast<uint8_t>(std::min(s + k, kMaxSides));
    SideIsAI(NationSide(k)) = 1;
    NationAI(k) = 1;
  }
  for (int side = s + 1; side <= SideCount; ++side) {
    SideIsAI(side) = 1;
    if (SideName(side).empty() && side - s <= n) SideName(side) = NationName(side - s);
  }
  SideLossFactors.RedimPreserve(Dim(0, 2), Dim(0, 17));
  SideLossUnits.RedimPreserve(Dim(0, 2), Dim(0, 17));
  const Dim sides(0, SideCount);
  SideDeployed.Redim(sides);
  SidePrestige.Redim(sides);
  PrestigeInterval.Redim(sides);
  PrestigePool.Redim(sides);
  SideObjectiveCount.Redim(sides);
  PoliticsOn = -1;
}

// A unit's maximum strength is made from its experience where the file holds none the
// game can have (1 to 15): a maximum the game gave the unit otherwise (a bought unit's
// 10 whatever its experience, a half-size unit's) is kept.
void SetMaximumStrengths() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::MaxStrength) >= 1 && UnitData(u, UnitField::MaxStrength) <= 15) continue;
    UnitData(u, UnitField::MaxStrength) = static_cast<int16_t>(IsSpecialEquipment(UnitData(u, UnitField::Equipment)) ? 1 : std::min(UnitData(u, UnitField::Experience) / 100 + 10, 15));
    KeepStrengthWithinMaximum(u);
  }
}

void GiveSidesToNationsWithout() {
  bool moved = false;
  for (int k = 1; k <= NationCount; ++k) {
    if (NationSide(k) != 0) continue;
    const int side = std::min(k + 2, kMaxSides);
    if (side > SideCount) GrowSideTables(side);
    NationSide(k) = static_cast<uint8_t>(side);
    NationAI(k) = 1;
    moved = true;
  }
  if (!moved) return;
  for (int u = 1; u <= UnitCount; ++u) UnitData(u, UnitField::Side) = static_cast<int16_t>(SideOfNation(UnitData(u, UnitField::Nation)));
  for (int k = 0; k <= ObjectiveCount; ++k) Objectives(k, ObjectiveField::OwnerSide) = static_cast<int16_t>(SideOfNation(Objectives(k, ObjectiveField::OwnerNation)));
}

// The tables that later layouts added: the older layout holds none of them, so the
// game starts them as a new game does, never with what the game played before this
// load left in them.
void StartLaterTablesAfresh() {
  const Dim nations(0, NationCount), units(0, UnitCount);
  ReplacementPool.Redim(nations);
  ReplacementExp.Redim(nations);
  PoliticalStatus.Redim(nations);
  for (auto* t : {&NationExtraA, &NationExtraB, &NationExtraC, &ResearchPurchases})
    t->Redim(nations);
  ResearchSpending.Redim(nations);
  ScenarioBytes.Redim(nations);
  ObjectiveSupplied.Redim(Dim(0, ObjectiveCount));
  UnitSupplyTurns.Redim(units);
  // Files without the orders table keep each unit's order in its bomb-load field.
  UnitOrd.Redim(units);
  for (int u = 1; u <= UnitCount; ++u)
    UnitOrd(u) = static_cast<uint8_t>(UnitData(u, UnitField::BombLoad) & 0xFF);
  WorldObjectiveCount = 0;
  WorldObjectives.Erase();
  WorldObjectivePos.Erase();
}

}  // namespace

void GrowSideTables(int count) {
  const Dim sides(0, count), fields(0, FieldNumber(TransportField::Last));
  for (auto* t : {&SideIsAI, &AirTransportAvailable, &AirTransportInUse,
                  &NavalTransportAvailable, &NavalTransportInUse, &PrestigePool, &SideObjectiveCount})
    t->RedimPreserve(sides);
  for (auto* t : {&MaxAuxUnits, &MaxCoreUnits, &SideDeployed, &PrestigeInterval}) t->RedimPreserve(sides);
  SidePrestige.RedimPreserve(sides);
  SideName.RedimPreserve(sides);
  SideAirTransport.RedimPreserve(sides, fields);
  SideNavalTransport.RedimPreserve(sides, fields);
  SideCount = static_cast<int16_t>(count);
}

void LoadSavedGameOld(std::string_view path) {
  files::BinaryFile f;
  if (!f.OpenReadOnly(path)) throw SavedGameError("it cannot be opened");
  SavedGameArchive ar(f, true, 0);
  ReadHeadAndMap(ar);
  const std::vector<int16_t> rail_used = ReadSides(ar);
  ReadUnits(ar);
  ReadObjectivesAndNations(ar);
  ChargeUsedRailPoints(rail_used);
  ReadCalendarAndOptions(ar);
  ReadRelations(ar);
  ReadOptionalBlocks(ar);
  f.Close();
  BuildHexPixelTable();
  if (SideCount < NationCount) ConvertSideModel();
  SetMaximumStrengths();
  GiveSidesToNationsWithout();
  StartLaterTablesAfresh();
  // The deployment marks follow the nations' sides, which the steps above settle.
  RebuildDeploymentHexes();
}

}  // namespace game
