#pragma once
// Writers of the saved-game layouts that the game reads but no longer writes, for the
// tests of the loads: the game in play in the older layout (no header, tables
// interleaved per side, nation, unit and hex, every optional block present), and in the
// headed layout of an earlier version, as that version's game wrote it.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/screens/force_tables.h"
#include "game/setup/saved_game_archive.h"
#include "game/setup/saved_game_format.h"
#include "game/setup/scenario_state.h"
#include "game/view/view_settings.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"

namespace game::testing {

// Little-endian bytes in the encodings of the saved-game layouts.
struct LayoutBytes {
  std::string b;
  LayoutBytes& U8(int v) {
    b.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  LayoutBytes& I16(int v) { return U8(v).U8(v >> 8); }
  LayoutBytes& I32(int32_t v) { return I16(v & 0xFFFF).I16((v >> 16) & 0xFFFF); }
  LayoutBytes& F32(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    return I32(static_cast<int32_t>(u));
  }
  // A variant holding a double.
  LayoutBytes& Double(double v) {
    uint64_t u = 0;
    std::memcpy(&u, &v, 8);
    I16(5);
    return I32(static_cast<int32_t>(u & 0xFFFFFFFF)).I32(static_cast<int32_t>(u >> 32));
  }
  LayoutBytes& Short(const std::string& s) {
    U8(static_cast<int>(s.size()));
    b += s;
    return *this;
  }
  LayoutBytes& Fixed(std::string s, int n) {
    s.resize(static_cast<std::size_t>(n), ' ');
    b += s;
    return *this;
  }
};

template <typename T>
inline int LayoutAt(const basic::Array<T>& table, int i) {
  return table.InBounds(i) ? static_cast<int>(table(i)) : 0;
}

template <typename T>
inline int LayoutAt(const basic::Array<T>& table, int i, int j) {
  return table.InBounds(i, j) ? static_cast<int>(table(i, j)) : 0;
}

// The game in play written in the older layout, every optional block present.
inline std::string OlderLayoutOfTheGame() {
  const int s = SideCount, n = NationCount, k_sides = s <= 3 ? s : 2;
  LayoutBytes b;
  // The campaign item as the game writes it: the campaign's file in a campaign's game.
  b.I16(CampaignMode)
      .Short(CampaignMode == -1 ? CampaignFile : std::string("Scenario"))
      .Short(ScenarioFile)
      .Short(MapFileName)
      .Short(StrategicMapFile)
      .I16(s);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      b.U8(HexOwner(c, r, 0)).U8(HexOwner(c, r, 1)).I16(HexGroundUnit(c, r)).I16(HexAirUnit(c, r));
  // The layout keeps rail points per side: a side's are its nations' most.
  std::vector<int> railPoints(static_cast<std::size_t>(s) + 1, 0), railUsed(railPoints);
  for (int n = 1; n <= NationCount; ++n) {
    const std::size_t side = NationSide(n);
    if (side >= railPoints.size()) continue;
    railPoints[side] = std::max(railPoints[side], LayoutAt(RailPoints, n));
    railUsed[side] = std::max(railUsed[side], LayoutAt(RailPointsUsed, n));
  }
  for (int k = 0; k <= s; ++k)
    b.I16(SideIsAI(k))
        .I32(0)
        .I32(0)
        .U8(SideDeployed(k))
        .I32(SidePrestige(k))
        .U8(PrestigeInterval(k))
        .I16(PrestigePool(k))
        .I16(SideObjectiveCount(k))
        .I16(railPoints[static_cast<std::size_t>(k)])
        .I16(railUsed[static_cast<std::size_t>(k)])
        .Fixed(SideName(k), 20);
  b.I16(UnitCount);
  for (int u = 1; u <= UnitCount; ++u) {
    b.Fixed(ReadUnitName(u), 20);
    for (int f = 0; f <= UnitFieldMax; ++f) b.I16(UnitData(u, f));
  }
  for (int u = 1; u <= UnitCount; ++u)
    for (int e = 0; e <= FieldNumber(TransportField::Last); ++e) b.I16(UnitTransport(u, e));
  b.I16(ObjectiveCount);
  for (int k = 0; k <= ObjectiveCount; ++k)
    for (int f = 0; f <= FieldNumber(ObjectiveField::Last); ++f) b.I16(Objectives(k, f));
  for (int k = 0; k <= k_sides; ++k)
    for (int e = 0; e <= 6; ++e) b.U8(LayoutAt(SideNationsAvailable, k, e));
  for (int k = 0; k <= n; ++k)
    b.U8(NationSide(k)).I16(NationTileRow(k)).I16(LayoutAt(NationSpareValues, k)).I16(AirBudget(k));
  for (int k = 0; k <= s; ++k)
    b.U8(AirTransportAvailable(k))
        .U8(AirTransportInUse(k))
        .U8(NavalTransportAvailable(k))
        .U8(NavalTransportInUse(k));
  for (int k = 0; k <= s; ++k)
    for (int e = 0; e <= FieldNumber(TransportField::Last); ++e)
      b.I16(SideAirTransport(k, e)).I16(SideNavalTransport(k, e));
  for (int k = 0; k <= k_sides; ++k)
    for (int c = 0; c <= 17; ++c) b.I32(LayoutAt(SideLossFactors, k, c)).I32(LayoutAt(SideLossUnits, k, c));
  for (int k = 0; k <= n; ++k) {
    for (int c = 0; c <= 17; ++c) b.I16(LossTable(k, c)).I16(DestroyedUnitsTable(k, c));
    b.I32(Prestige(k));
  }
  b.I16(CurSide).I16(TurnNumber).U8(GameDay).U8(GameMonth).I16(GameYear);
  b.U8(MaxCoreUnits(1)).U8(MaxAuxUnits(1)).U8(MaxCoreUnits(2)).U8(MaxAuxUnits(2));
  b.I16(ScenarioTurns).U8(StartDay).U8(StartMonth).I16(StartYearBase).Double(DaysPerTurn);
  for (int k = 0; k < 4; ++k) b.Double(0);
  b.I16(CurSide)
      .U8(CurWeather)
      .U8(GroundCondition)
      .U8(WeatherZone)
      .I16(OobLoadedFlag)
      .I16(HexOutlinesOn);
  b.I16(AirfieldCount);
  b.I16(UnitListMode)
      .I16(AutoSave)
      .I16(SupplyRule)
      .I16(PrestigeProduction)
      .U8(ShowUnspotted)
      .U8(NavalTransport)
      .Short(ScenarioDescription);
  for (int k = 0; k <= n; ++k) b.I32(Prestige(k));
  for (int a = 0; a <= n; ++a)
    for (int c = 0; c <= n; ++c) b.U8(AtWar(a, c)).U8(Allied(a, c));
  // The optional blocks: weather and bomb damage, the nations' control, the reserves and
  // production, the attitudes, the computer's wars, the refunds, the naval rules.
  b.I16(CombatOverruns).U8(WeatherRules);
  if (WeatherRules == 1)
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int c = 0; c <= MapMaxCol; ++c) b.U8(WeatherMap(c, r));
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      ReadBombDamage(c, r);
      b.U8(BombDamage);
    }
  for (int k = 1; k <= n; ++k) b.I16(NationAI(k));
  b.I32(0);
  for (int k = 1; k <= n; ++k) b.I32(AmmoReserve(k)).I32(FuelReserve(k));
  for (int k = 0; k <= n; ++k) b.F32(ProductionRate(k));
  b.F32(AiSetting);
  for (int k = 0; k <= n; ++k) b.I32(NationProduction(k));
  b.I16(0);
  for (int a = 1; a <= n; ++a)
    for (int c = 1; c <= n; ++c) b.I16(NationalMod(a, c));
  b.I16(0).I16(AiWar).I16(PoliticsOn);
  b.I32(0);
  for (int k = 1; k <= n; ++k) b.I32(NationRefund(k, 0)).I32(NationRefund(k, 1));
  b.I16(0).I16(NavalAirRules).I16(NavalSpeedMultiplier);
  return b.b;
}

// Writes the game in play to path in the headed layout of the given version, as that
// version's game wrote it; false when the file cannot be written.
inline bool SaveAtVersion(const std::string& path, int version) {
  platform::files::Kill(path);
  platform::files::BinaryFile f;
  if (!f.Open(path)) return false;
  f.PutBytes(kSavedGameHeader);
  f.PutInt16(static_cast<int16_t>(version));
  SavedGameArchive ar(f, false, version);
  TransferSavedGame(ar);
  return true;
}

}  // namespace game::testing
