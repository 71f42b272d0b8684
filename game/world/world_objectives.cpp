#include "game/world/world_objectives.h"

#include <cmath>

#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_table_checks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/world_folder_kept.h"
#include "game/world/world_sectors.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

int16_t WorldObjectiveCount = 0;
basic::Array<uint8_t> WorldObjectives;
basic::Array<int16_t> WorldObjectivePos;
basic::Array<int32_t> HomeObjectiveValue;

namespace {

constexpr int kCaptureTurnFile = 18;
// Turns held recorded for an objective when the records are made.
constexpr int kTurnsHeldWhenMade = 3;
// Type codes of the tagged home objective values of mobj.dat.
constexpr int16_t kTagEmpty = 0;
constexpr int16_t kTagInteger = 2;
constexpr int16_t kTagLong = 3;
constexpr int16_t kTagDouble = 5;

std::string ObjectiveFilePath() { return std::string(kWorldFolder) + "mobj.dat"; }
std::string IndexFilePath() { return std::string(kWorldFolder) + "mobjective.ndx"; }

int64_t IndexPosition(int worldCol, int worldRow) {
  return 2 * ((static_cast<int64_t>(WorldMaxCol) + 1) * worldRow + worldCol) + 1;
}

void StartTables() {
  WorldObjectiveCount = 0;
  WorldObjectives.Redim(basic::Dim(0, 6), basic::Dim(0, 0));
  WorldObjectivePos.Redim(basic::Dim(0, 1), basic::Dim(0, 0));
  SideObjectiveCount.Redim(basic::Dim(0, SideCount));
  HomeObjectiveValue.Redim(basic::Dim(0, NationCount));
}

void AppendRecord(int sc, int sr, int owner, int feature, int home, int terrain, int worldCol, int worldRow) {
  const int n = WorldObjectiveCount + 1;
  WorldObjectiveCount = static_cast<int16_t>(n);
  WorldObjectives.RedimPreserve(basic::Dim(0, 6), basic::Dim(0, n));
  WorldObjectivePos.RedimPreserve(basic::Dim(0, 1), basic::Dim(0, n));
  const int fields[7] = {sc, sr, owner, feature, home, kTurnsHeldWhenMade, terrain};
  for (int f = 0; f <= 6; ++f) WorldObjectives(f, n) = static_cast<uint8_t>(fields[f]);
  WorldObjectivePos(0, n) = static_cast<int16_t>(worldCol);
  WorldObjectivePos(1, n) = static_cast<int16_t>(worldRow);
}

// A world objective record's feature value counts towards the home objective value of
// its home nation's home (the nation whose homeland it lies in); an airfield counts for
// none. The one rule for the values, whether they are made with the records or rebuilt
// from the records a saved game holds.
void CountHomeObjectiveValue(int n) {
  if (!WorldObjectives.InBounds(static_cast<int>(kWorldObjTerrain), n) ||
      WorldObjectives(kWorldObjTerrain, n) == kTerrainAirfield)
    return;
  const int home = WorldObjectives(kWorldObjHome, n);
  const int home_of = NationHome.InBounds(home) ? NationHome(home) : home;
  if (HomeObjectiveValue.InBounds(home_of)) HomeObjectiveValue(home_of) += WorldObjectives(kWorldObjFeature, n);
}

// Records the objectives of the loaded window that lie in sectors not visited yet.
// A window column i x W + x (x = 1 to W) belongs to the window's sector i.
void RecordWindowObjectives(const basic::Array<uint8_t>& visited) {
  for (int k = 1; k <= ObjectiveCount; ++k) {
    const int col = Objectives(k, ObjectiveField::Col), row = Objectives(k, ObjectiveField::Row);
    if (col < 1 || row < 1) continue;
    const int sc = (col - 1) / SectorWidth + SectorCol;
    const int sr = (row - 1) / SectorHeight + SectorRow;
    if (Objectives(k, ObjectiveField::HomeNation) == 0) Objectives(k, ObjectiveField::HomeNation) = Objectives(k, ObjectiveField::OwnerNation);
    if (sc > SectorsAcross || sr > SectorsDown || visited(sc, sr) != 0) continue;
    const int owner = Objectives(k, ObjectiveField::OwnerNation), home = Objectives(k, ObjectiveField::HomeNation);
    const int side = SideOfNation(owner);
    if (SideObjectiveCount.InBounds(side)) ++SideObjectiveCount(side);
    const int terrain = HexLayers(col, row, 0), feature = HexOwner(col, row, 1);
    AppendRecord(sc, sr, owner, feature, home, terrain, col + SectorCol * SectorWidth, row + SectorRow * SectorHeight);
    CountHomeObjectiveValue(WorldObjectiveCount);
  }
}

void RecordWindowOwners() {
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      const int owner = HexOwner(x, y, 0);
      const int wc = SectorCol * SectorWidth + x, wr = SectorRow * SectorHeight + y;
      if (owner != 0 && wc <= WorldMaxCol && WorldOwner.InBounds(wc, wr)) WorldOwner(wc, wr) = static_cast<uint8_t>(owner);
    }
}

// Walks the world in windows: the owners of every world hex go into WorldOwner and,
// when make is true, each sector's objectives into the records. False when some sector
// is in no window that can be read.
bool WalkWindows(bool make) {
  return VisitWorldWindows([make](const basic::Array<uint8_t>& visited) {
    RecordWindowOwners();
    if (make) RecordWindowObjectives(visited);
  });
}

}  // namespace

void WriteWorldObjectiveFile(files::BinaryFile& f) {
  f.Seek(1);
  f.PutInt16(WorldObjectiveCount);
  f.PutArray(WorldObjectives);
  f.PutArray(WorldObjectivePos);
  for (int m = 0; m <= NationCount; ++m) {
    const int32_t value = HomeObjectiveValue.InBounds(m) ? HomeObjectiveValue(m) : 0;
    if (value == 0) {
      f.PutInt16(kTagEmpty);
    } else {
      f.PutInt16(kTagLong);
      f.PutInt32(value);
    }
  }
  for (int s = 0; s <= SideCount; ++s) f.PutInt16(SideObjectiveCount.InBounds(s) ? SideObjectiveCount(s) : 0);
}

bool ReadWorldObjectiveFile(files::BinaryFile& f, std::string& error) {
  const int64_t length = f.Lof();
  auto fail = [&](const std::string& what) {
    error = "The world objective file " + f.Name() + " " + what;
    return false;
  };
  if (length < 2) return fail("is too short.");
  f.Seek(1);
  const int n = f.GetInt16();
  const int64_t hexes = (static_cast<int64_t>(WorldMaxCol) + 1) * (WorldMaxRow + 1);
  if (n < 0 || n > hexes) return fail("holds " + std::to_string(n) + " objectives.");
  if (length < 2 + static_cast<int64_t>(n + 1) * 11) return fail("ends in its objective records.");
  basic::Array<uint8_t> records(basic::Dim(0, 6), basic::Dim(0, n));
  basic::Array<int16_t> positions(basic::Dim(0, 1), basic::Dim(0, n));
  f.GetArray(records);
  f.GetArray(positions);
  for (int k = 1; k <= n; ++k)
    if (!InWorld(positions(0, k), positions(1, k))) return fail("places an objective off the world.");
  // One world hex holds one objective record, the one its index entry names.
  int c = 0, r = 0;
  if (HexNamedTwice(n, WorldMaxCol, WorldMaxRow, WorldObjectiveHexes(positions), c, r))
    return fail("places two objectives on world hex " + std::to_string(c) + "," + std::to_string(r) + ".");
  basic::Array<int32_t> values(basic::Dim(0, NationCount));
  for (int m = 0; m <= NationCount; ++m) {
    if (f.Position() + 1 > length) return fail("ends in its home objective values.");
    const int16_t tag = f.GetInt16();
    if (tag == kTagEmpty) continue;
    const int width = tag == kTagInteger ? 2 : tag == kTagLong ? 4 : tag == kTagDouble ? 8 : 0;
    if (width == 0) return fail("holds a home objective value of unknown type " + std::to_string(tag) + ".");
    if (f.Position() - 1 + width > length) return fail("ends in its home objective values.");
    if (tag == kTagInteger) values(m) = f.GetInt16();
    if (tag == kTagLong) values(m) = f.GetInt32();
    if (tag == kTagDouble) {
      const double v = f.GetDouble();
      values(m) = std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(std::nearbyint(v)) : 0;
    }
  }
  if (length - (f.Position() - 1) != 2 * (static_cast<int64_t>(SideCount) + 1))
    return fail("was made for another number of nations or sides.");
  basic::Array<int16_t> sides(basic::Dim(0, SideCount));
  f.GetArray(sides);
  WorldObjectiveCount = static_cast<int16_t>(n);
  WorldObjectives = std::move(records);
  WorldObjectivePos = std::move(positions);
  HomeObjectiveValue = std::move(values);
  SideObjectiveCount = std::move(sides);
  return true;
}

bool PrepareWorldMapTables(int flag, std::string& error) {
  SetPhaseCaption("Preparing World Map Tables");
  SetMapPointer(11);
  WorldOwner.Redim(basic::Dim(0, WorldMaxCol), basic::Dim(0, WorldMaxRow));
  bool made = false;
  std::string stored_error;
  {
    files::BinaryFile f;
    if (files::Exists(ObjectiveFilePath()) && f.OpenReadOnly(ObjectiveFilePath()))
      made = ReadWorldObjectiveFile(f, stored_error);
  }
  // The owners of every world hex come from the windows in any case; the records are
  // made afresh when mobj.dat is missing or was made for other nations or sides.
  const int16_t count = WorldObjectiveCount;
  auto records = WorldObjectives;
  auto positions = WorldObjectivePos;
  auto values = HomeObjectiveValue;
  auto sides = SideObjectiveCount;
  if (!made) StartTables();
  const bool whole = WalkWindows(!made);
  if (made) {
    WorldObjectiveCount = count;
    WorldObjectives = std::move(records);
    WorldObjectivePos = std::move(positions);
    HomeObjectiveValue = std::move(values);
    SideObjectiveCount = std::move(sides);
  } else if (whole) {
    // Records that miss a sector are kept for this game only, never stored for the next.
    NoteWorldFileChange(ObjectiveFilePath());
    files::Kill(ObjectiveFilePath());
    files::BinaryFile f;
    if (f.Open(ObjectiveFilePath())) WriteWorldObjectiveFile(f);
  }
  RebuildObjectiveIndex();
  if (flag == 0) {
    for (int m = 1; m <= NationCount; ++m) {
      const int32_t v = HomeObjectiveValue.InBounds(m) ? HomeObjectiveValue(m) : 0;
      if (v > 0 && ProductionRate.InBounds(m)) ProductionRate(m) = ProductionRate(m) / static_cast<float>(v);
    }
  }
  SetMapPointer(1);
  if (!whole) error = "The world tables lack the sectors that no window left can show.";
  return whole;
}

void RebuildObjectiveIndex() {
  NoteWorldFileChange(IndexFilePath());
  files::Kill(IndexFilePath());
  files::BinaryFile f;
  if (!f.Open(IndexFilePath())) return;
  for (int n = 1; n <= WorldObjectiveCount; ++n) {
    const int c = WorldObjectivePos(0, n), r = WorldObjectivePos(1, n);
    if (!InWorld(c, r) || !WorldOwner.InBounds(c, r)) continue;
    const int o = WorldOwner(c, r);
    const int recorded = WorldObjectives(kWorldObjOwner, n);
    if (o != 0 && o != recorded && !(Allied.InBounds(o, recorded) && Allied(o, recorded) != 0)) {
      WorldObjectives(kWorldObjOwner, n) = static_cast<uint8_t>(o);
      WorldObjectives(kWorldObjTurnsHeld, n) = 1;
    } else if (o == 0) {
      WorldOwner(c, r) = static_cast<uint8_t>(recorded);
    }
    f.PutInt16(IndexPosition(c, r), static_cast<int16_t>(n));
  }
}

void HomeObjectiveValuesOfRecords() {
  HomeObjectiveValue.Redim(basic::Dim(0, NationCount));
  for (int n = 1; n <= WorldObjectiveCount; ++n) CountHomeObjectiveValue(n);
}

int WorldObjectiveAt(int worldCol, int worldRow) {
  if (!InWorld(worldCol, worldRow)) return 0;
  files::BinaryFile f;
  if (!files::Exists(IndexFilePath()) || !f.OpenReadOnly(IndexFilePath())) return 0;
  const int n = f.GetInt16(IndexPosition(worldCol, worldRow));
  return n >= 0 && n <= WorldObjectiveCount ? n : 0;
}

void ReadWorldObjectiveIndex(int col, int row, int16_t& n) {
  n = static_cast<int16_t>(WorldObjectiveAt(WindowToWorldColumn(col), WindowToWorldRow(row)));
}

void UpdateWorldOwner(int col, int row) {
  const int c = WindowToWorldColumn(col), r = WindowToWorldRow(row);
  if (!OnMap(col, row) || !WorldOwner.InBounds(c, r)) return;
  WorldOwner(c, r) = HexOwner(col, row, 0);
  const int n = WorldObjectiveAt(c, r);
  // Record 0 is no objective.
  if (n < 1 || !WorldObjectives.InBounds(static_cast<int>(kWorldObjTurnsHeld), n)) return;
  WorldObjectives(kWorldObjOwner, n) = WorldOwner(c, r);
  WorldObjectives(kWorldObjTurnsHeld, n) = 0;
}

std::string CaptureTurnFilePath() { return "\\ai\\" + files::SafeName(ScenarioFile); }

void UpdateCaptureTurn(int k) {
  if (k < 1) return;
  files::MkDir("\\ai");
  if (!files::OpenBinary(kCaptureTurnFile, CaptureTurnFilePath())) return;
  files::BinaryFile& f = files::Binary(kCaptureTurnFile);
  const int16_t stored = f.GetInt16(2 * static_cast<int64_t>(k));
  // No turn stored is 0; a negative entry of a damaged file counts as none too, else
  // the objective could never record a capture again.
  if (stored <= 0 || stored > TurnNumber) f.PutInt16(2 * static_cast<int64_t>(k), TurnNumber);
  files::Close(kCaptureTurnFile);
}

int16_t ReadAIFileWord(int k) {
  if (k < 1 || !files::IsOpen(kCaptureTurnFile)) return 0;
  return files::Binary(kCaptureTurnFile).GetInt16(2 * static_cast<int64_t>(k));
}

}  // namespace game
