/*
 * Answers yes-or-no questions about hexes, mainly by testing the ring of neighbours, and derives
 * tables from the loaded map: region numbers, objective lists and corrected airfield tiles.
 * HexesLinkedBySea works on the numbers that BuildLandMassIds writes, so these must be rebuilt
 * after terrain changes between sea and land. The objective lists are a snapshot of ownership, war
 * and alliance for CurNation and CurSide and go stale when any of these change. The tile searches
 * read their data file afresh at each call.
 */
#include "game/world/map_predicates.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/commands/question_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_cells.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "platform/files/binary_file.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace files = platform::files;

namespace {

bool IsInlandWater(int terrain) {
  return terrain == kTerrainRiver || terrain == kTerrainLake || terrain == kTerrainCanal;
}

// Calls visit(c, r) for every neighbour on the map, by the neighbour walk.
template <typename Visit>
bool AnyNeighbour(int col, int row, Visit&& test) {
  bool found = false;
  WalkRing(col, row, 1, [&](int c, int r) {
    if (OnMap(c, r) && test(c, r)) found = true;
    return !found;
  });
  return found;
}

}  // namespace

int NextToAirfield(int col, int row) {
  if (OnMap(col, row) && HexLayers(col, row, 0) == kTerrainAirfield) return 1;
  return AnyNeighbour(col, row, [](int c, int r) { return HexLayers(c, r, 0) == kTerrainAirfield; }) ? 1 : 0;
}

// Open sea does not count: a hex whose only water neighbours are kTerrainSea gives 0.
int HexIsCoastal(int col, int row) {
  return AnyNeighbour(col, row, [](int c, int r) { return IsInlandWater(HexLayers(c, r, 0)); }) ? 1 : 0;
}

// Unlike NextToAirfield this has no OnMap test, so the hex must lie on the map.
int HexIsWater(int col, int row) { return IsInlandWater(HexLayers(col, row, 0)) ? 1 : 0; }

int HexRoadAccess(int col, int row) {
  // Const access keeps a mere question from being reported to the table's watches as a possible
  // write.
  const auto& layers = std::as_const(HexLayers);
  bool linked = false;
  for (int d = 1; d <= 6 && !linked; ++d) linked = layers(col, row, d) != 0;
  if (!linked) return 0;
  const int t = layers(col, row, 0);
  if (t != kTerrainCity && t != kTerrainAirfield && t != kTerrainPort) return 1;
  return AnyNeighbour(col, row, [](int c, int r) { return std::as_const(HexOwner)(c, r, 0) != 0; }) ? 1 : 0;
}

int HexesLinkedBySea(int col1, int row1, int col2, int row2) {
  const int target = HexLandmass(col2, row2);
  // Equal numbers mean one connected region, so two hexes of the same land mass count as linked
  // without any sea.
  if (HexLandmass(col1, row1) == target) return 1;
  for (int d = 1; d <= 6; ++d) {
    int nc = col1, nr = row1;
    HexStep(nc, nr, d);
    if (!OnMap(nc, nr) || HexLayers(nc, nr, 0) != kTerrainSea) continue;
    const int sea = HexLandmass(nc, nr);
    if (sea == target) return 1;
    // Hex 2 must touch the very sea that hex 1 touches: with hex 1 on land 1 and hex 2 on land 2,
    // both beside sea 4, the answer is 1; beside seas 4 and 5 it is 0.
    for (int e = 1; e <= 6; ++e) {
      int mc = col2, mr = row2;
      HexStep(mc, mr, e);
      if (OnMap(mc, mr) && HexLandmass(mc, mr) == sea && HexLayers(mc, mr, 0) == kTerrainSea) return 1;
    }
  }
  return 0;
}

int ObjectiveAtHex(int col, int row) {
  for (int k = 1; k <= ObjectiveCount; ++k) {
    if (Objectives(k, ObjectiveField::Col) == col && Objectives(k, ObjectiveField::Row) == row) return k;
  }
  return 0;
}

void BuildLandMassIds() {
  SetMapPointer(11);
  HexLandmass.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  std::vector<std::pair<int, int>> queue;
  // Flood-fills the region of one kind (land or sea) from a hex with a number.
  auto fill = [&](int c0, int r0, int16_t number, bool land) {
    queue.clear();
    queue.emplace_back(c0, r0);
    // A hex is numbered when it is queued, not when it is taken out, so none enters the queue
    // twice and the fill ends.
    HexLandmass(c0, r0) = number;
    for (std::size_t i = 0; i < queue.size(); ++i) {
      // The pair must be copied: emplace_back below may move the queue's storage and leave a
      // reference dangling.
      const auto [c, r] = queue[i];
      for (int d = 1; d <= 6; ++d) {
        int nc = c, nr = r;
        HexStep(nc, nr, d);
        if (!OnMap(nc, nr) || HexLandmass(nc, nr) != 0) continue;
        // Only kTerrainSea separates regions; rivers, lakes and canals belong to the land around
        // them.
        if ((HexLayers(nc, nr, 0) != kTerrainSea) != land) continue;
        HexLandmass(nc, nr) = number;
        queue.emplace_back(nc, nr);
      }
    }
  };
  int next = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (HexLandmass(c, r) == 0 && HexLayers(c, r, 0) != kTerrainSea) fill(c, r, static_cast<int16_t>(++next), true);
  // Leaves one number unused between land and sea: with 2 land masses the first sea is 4, and with
  // none it is 3.
  next = std::max(next, 1) + 1;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (HexLandmass(c, r) == 0 && HexLayers(c, r, 0) == kTerrainSea) fill(c, r, static_cast<int16_t>(++next), false);
  SetMapPointer(1);
}

void BuildObjectiveLists() {
  // The sides come first because the tests below compare them with CurSide; they are refreshed
  // even when the next line returns and leaves the lists as they were.
  for (int k = 1; k <= ObjectiveCount; ++k) Objectives(k, ObjectiveField::OwnerSide) = static_cast<int16_t>(SideOfNation(Objectives(k, ObjectiveField::OwnerNation)));
  if (CurNation > NationCount) return;
  auto mod = [](int a, int b) { return NationalMod.InBounds(a, b) ? NationalMod(a, b) : 0; };
  bool at_war = false;
  for (int n = 0; n <= NationCount; ++n) at_war = at_war || IsAtWar(CurNation, n);
  bool any_war_target = false;
  if (at_war) {
    for (int k = 1; k <= ObjectiveCount; ++k) any_war_target = any_war_target || IsAtWar(Objectives(k, ObjectiveField::OwnerNation), CurNation);
  }
  // Applies when the nation is at war but no objective belongs to an enemy, which would otherwise
  // leave the target list empty.
  const bool world_rule = at_war && ScenarioType == 2 && !any_war_target;
  int threshold = 1;
  if (world_rule) {
    for (int k = 1; k <= ObjectiveCount; ++k) {
      if (Objectives(k, ObjectiveField::OwnerSide) == CurSide) continue;
      const int o = Objectives(k, ObjectiveField::OwnerNation);
      // The lowest modifier in either direction, capped at 1. With owner A at 1 and 2 and owner B
      // at 0 and 1 the threshold is 0: A lies above it both ways and is passed over, while B
      // becomes a target unless allied.
      threshold = std::min({threshold, mod(CurNation, o), mod(o, CurNation)});
    }
  }
  auto is_target = [&](int k) {
    const int o = Objectives(k, ObjectiveField::OwnerNation);
    if (world_rule) {
      if (Objectives(k, ObjectiveField::OwnerSide) == CurSide) return false;
      return !((mod(CurNation, o) > threshold && mod(o, CurNation) > threshold) || IsAllied(o, CurNation));
    }
    if (at_war) return IsAtWar(o, CurNation);
    if (Objectives(k, ObjectiveField::OwnerSide) == CurSide) return false;
    // At peace one modifier below 1 in either direction is enough: 0 and 2 make a target, 1 and 1
    // do not.
    return !((mod(CurNation, o) >= 1 && mod(o, CurNation) >= 1) || IsAllied(o, CurNation));
  };
  std::vector<int16_t> own, target;
  for (int k = 1; k <= ObjectiveCount; ++k) {
    if (Objectives(k, ObjectiveField::OwnerSide) == CurSide) own.push_back(static_cast<int16_t>(k));
    if (is_target(k)) target.push_back(static_cast<int16_t>(k));
  }
  OwnObjCount = static_cast<int16_t>(own.size());
  TargetObjCount = static_cast<int16_t>(target.size());
  // Element 0 stays unused, so an empty list still has valid bounds.
  OwnObjList.Redim(basic::Dim(0, OwnObjCount));
  TargetObjList.Redim(basic::Dim(0, TargetObjCount));
  for (int i = 0; i < OwnObjCount; ++i) OwnObjList(i + 1) = own[i];
  for (int i = 0; i < TargetObjCount; ++i) TargetObjList(i + 1) = target[i];
}

void FindTileForTerrain() {
  const std::string path = "\\data\\hexdata.txt";
  files::TextInput in;
  if (!in.Open(path)) {
    ShowMessageBox(path + " not found.");
    return;
  }
  try {
    const int n = in.ReadInt();
    for (int tile = 0; tile < n; ++tile) {
      if (in.ReadInt() == LastAnswer) {
        LastAnswer = static_cast<int16_t>(tile);
        // Must leave at once: LastAnswer now holds a tile number and would be compared as a
        // terrain code on the next round.
        return;
      }
    }
  } catch (const files::FileFormatError& e) {
    ShowMessageBox(std::string("Error reading ") + path + ": " + e.what());
  }
}

int FirstTileOfTerrain(int terrain) {
  files::TextInput in;
  if (!in.Open("\\data\\hexdata.txt")) return -1;
  try {
    const int n = in.ReadInt();
    // A file shorter than its stated count ends the search quietly with -1.
    for (int tile = 0; tile < n && !in.Eof(); ++tile)
      if (in.ReadInt() == terrain) return tile;
  } catch (const files::FileFormatError&) {
  }
  return -1;
}

void LoadHexTileTypes() {
  const std::string path = "\\mapedit\\tiletype.dat";
  files::BinaryFile f;
  if (!f.OpenReadOnly(path)) {
    ShowMessageBox(path + " not found.");
    return;
  }
  const int64_t count = f.Lof();
  std::vector<uint8_t> types(static_cast<std::size_t>(count));
  // Byte positions in the file start at 1, so tile t is read from position t + 1.
  for (int64_t t = 0; t < count; ++t) types[static_cast<std::size_t>(t)] = f.GetByte(t + 1);
  int airfield_tile = -1;
  for (std::size_t t = 0; t < types.size(); ++t) {
    if (types[t] == kTerrainAirfield) {
      airfield_tile = static_cast<int>(t);
      break;
    }
  }
  if (airfield_tile < 0) return;
  ForEachMapCell(std::as_const(HexLayers), 0, [&](int c, int r, uint8_t terrain) {
    if (terrain != kTerrainAirfield) return;
    const int tile = std::as_const(HexTile)(c, r);
    // A tile number beyond the file counts as wrong: with 300 types, tile 300 is replaced. Any
    // airfield tile already in place is kept, even if it is not the lowest.
    const bool is_airfield = tile >= 0 && tile < static_cast<int>(types.size()) && types[tile] == kTerrainAirfield;
    if (!is_airfield) HexTile(c, r) = static_cast<int16_t>(airfield_tile);
  });
}

}  // namespace game
