#include "game/setup/map_loading.h"

#include <utility>

#include "game/commands/question_window.h"
#include "game/setup/scenario_settings.h"
#include "game/setup/scenario_state.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/hex_table_checks.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/war_and_truce.h"
#include "game/world/work_files.h"
#include "platform/files/binary_file.h"
#include "platform/files/paths.h"

namespace game {

bool MapReloadInPlace = false;

namespace files = platform::files;
namespace basic = platform::basic;

namespace {

// Bytes per hex of the five layers that every map holds: 7 terrain and hex-side
// bytes, a tile number, two control bytes, a deployment value and a land-mass number.
constexpr int64_t kBytesPerHex = 7 + 2 + 2 + 2 + 2;

bool SameShape(const basic::Array<uint8_t>& a, int w, int h) {
  return a.IsAllocated() && a.UBound(1) == w && a.UBound(2) == h;
}

}  // namespace

bool load_map(std::string& error) {
  const std::string map_name = files::SafeName(MapFileName);
  if (!files::Exists(ScenarioFolder + ReplaceExtension(map_name, "ndx")))
    ScenarioFolder = ScenarioFolder == "\\scenario\\" ? "\\scenario\\kwlq\\" : "\\scenario\\";
  const std::string path = ScenarioFolder + map_name;
  files::BinaryFile f;
  if (!files::Exists(path) || !f.OpenReadOnly(path)) {
    error = path + " not found.";
    return false;
  }
  const int64_t length = f.Lof();
  if (length < 14) {
    error = "The map file " + path + " is too short to be a map.";
    return false;
  }
  f.Seek(9);
  const int16_t version = f.GetInt16();
  const int w = f.GetInt16();
  const int h = f.GetInt16();
  if (w < 0 || h < 0 || w >= kMaxMapSide || h >= kMaxMapSide) {
    error = "The map file " + path + " has an impossible size (" + std::to_string(w) + " x " + std::to_string(h) + ").";
    return false;
  }
  const int64_t hexes = static_cast<int64_t>(w + 1) * (h + 1);
  int64_t needed = 14 + hexes * kBytesPerHex + (version > 544 ? 2 : 0);
  if (length < needed) {
    error = "The map file " + path + " ends before its hex layers.";
    return false;
  }
  int objectives = -1;
  basic::Array<int16_t> objective_table;
  if (version > 544) {
    objectives = f.GetInt16(needed - 1);
    if (objectives < 0 || length < needed + (static_cast<int64_t>(objectives) + 1) * 12) {
      error = "The map file " + path + " ends before its objective table.";
      return false;
    }
    objective_table.Redim(basic::Dim(0, objectives), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
    f.Seek(needed + 1);
    f.GetArray(objective_table);
    // Each objective hex has one record, which a capture updates: a second record on
    // the hex would keep its old owner. The map editor makes one per hex.
    int col = 0, row = 0;
    if (HexNamedTwice(objectives, w, h, ObjectiveHexes(objective_table), col, row)) {
      error = "The map file " + path + " places two objectives at " + std::to_string(col) + "," +
              std::to_string(row) + ".";
      return false;
    }
  }
  if (MapReloadInPlace) {
    // The debug window reloads a running game's map into the tables it has.
    if (!SameShape(HexLayers, w, h)) {
      error = "The map file " + path + " does not have the size of the map in play.";
      return false;
    }
  }
  MapVersion = version;
  MapMaxCol = static_cast<int16_t>(w);
  MapMaxRow = static_cast<int16_t>(h);
  if (!MapReloadInPlace) RedimMapArrays();
  f.Seek(15);
  f.GetArray(HexLayers);
  f.GetArray(HexTile);
  f.GetArray(HexOwner);
  f.GetArray(MoveCostMap);
  f.GetArray(HexLandmass);
  if (version > 544) {
    ObjectiveCount = static_cast<int16_t>(objectives);
    Objectives = std::move(objective_table);
  }
  AirfieldCount = 0;
  f.Close();
  if (CampaignMode == -1) {
    for (int c = 0; c <= w; ++c)
      for (int r = 0; r <= h; ++r)
        if (MoveCostMap(c, r) >= 1 && HexOwner(c, r, 0) == 0)
          HexOwner(c, r, 0) = static_cast<uint8_t>(MoveCostMap(c, r) & 0xFF);
  }
  // The deployment layer read into the cost map covers a part of the map at most: the
  // first clear of the cost map (the game's first pick) writes 0 over that part alone.
  movement::LearnCostMapExtent();
  // A map without its hex-name pair is played without place names.
  OpenHexNameFiles(path);
  return true;
}

bool load_nMod(std::string& error) {
  const int n = NationCount;
  NationalMod.Redim(basic::Dim(0, n), basic::Dim(0, n));
  if (PoliticsOn == -1) {
    const std::string path = "\\scenario\\" + files::SafeName(ReplaceExtension(ScenarioFile, "pol"));
    files::BinaryFile f;
    if (!files::Exists(path) || !f.OpenReadOnly(path)) return true;
    const int64_t expected = static_cast<int64_t>(n) * n * 2;
    if (f.Lof() != expected) {
      error = "The political modifiers file " + path + " holds " + std::to_string(f.Lof()) + " bytes; the " +
              std::to_string(n) + " nations of the equipment set need " + std::to_string(expected) + ".";
      return false;
    }
    f.Seek(1);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        const int16_t v = f.GetInt16();
        NationalMod(i, j) = v;
        if (TurnNumber != 0) continue;
        if (v == -100) {
          SetAtWar(i, j, 1);
        } else if (v == 100) {
          Allied(i, j) = 1;
          Allied(j, i) = 1;
        }
      }
    return true;
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const int si = SideOfNation(i), sj = SideOfNation(j);
      if (si <= 0 || sj <= 0) continue;
      if (si != sj) {
        SetAtWar(i, j, 1);
      } else {
        Allied(i, j) = 1;
        Allied(j, i) = 1;
      }
    }
  return true;
}

}  // namespace game
