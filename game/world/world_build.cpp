// Building the window files of a world from its sector maps, once per installation,
// and reading a map file's own hex-side layers back for the repairs of the production
// phase.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/setup/scenario_state.h"
#include "game/view/world_view.h"
#include "game/world/airfield_fields.h"
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_folder_kept.h"
#include "game/world/world_map_files.h"
#include "game/world/world_sectors.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/picture_io.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;
namespace gdi = platform::gdi;

namespace {

// Turns held by the owner of an objective made from the map.
constexpr int16_t kTurnsHeldFromMap = 3;

std::string SectorPath(int sc, int sr, std::string_view extension) {
  return std::string(kWorldSectorsFolder) + SectorCode(sc, sr) + "." + std::string(extension);
}

bool ReadSector(int sc, int sr, WorldMapLayers& sector, std::string& error) {
  const std::string path = SectorPath(sc, sr, "map");
  files::BinaryFile f;
  if (!files::Exists(path) || !f.OpenReadOnly(path)) {
    error = path + " not found.";
    return false;
  }
  return ReadSectorMapFile(f, SectorWidth, SectorHeight, sector, error);
}

// The whole content of a file, "" when it is missing.
std::string WholeFile(const std::string& path) {
  files::BinaryFile f;
  if (!files::Exists(path) || !f.OpenReadOnly(path)) return "";
  return f.GetBytes(1, static_cast<std::size_t>(f.Lof()));
}

// The place names of a window: the nine sector string files run together, and an
// index of the window's own hexes whose entries point into the joined strings.
struct WindowNames {
  basic::Array<int32_t> index;  // (col, row) 1-based position in strings, 0 none
  std::string strings;

  void Start() {
    index.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    strings.clear();
  }
  void AddSector(int sc, int sr, int i, int j) {
    const std::string sector_index = WholeFile(SectorPath(sc, sr, "ndx"));
    const std::string sector_strings = WholeFile(SectorPath(sc, sr, "str"));
    const int64_t offset = static_cast<int64_t>(strings.size());
    const int64_t length = static_cast<int64_t>(sector_strings.size());
    for (int y = 1; y <= SectorHeight; ++y)
      for (int x = 1; x <= SectorWidth; ++x) {
        const std::size_t at = (static_cast<std::size_t>(SectorWidth + 1) * y + x) * 4;
        if (at + 4 > sector_index.size()) continue;
        int32_t entry = 0;
        for (int b = 3; b >= 0; --b) entry = (entry << 8) | static_cast<uint8_t>(sector_index[at + b]);
        // An entry must name a whole 20-character record of the sector's strings.
        if (entry <= 0 || entry + 19 > length || offset + entry > INT32_MAX) continue;
        index(SectorWidth * i + x, SectorHeight * j + y) = static_cast<int32_t>(offset + entry);
      }
    strings += sector_strings;
  }
  bool Write(const std::string& base) const {
    NoteWorldFileChange(base + ".ndx");
    NoteWorldFileChange(base + ".str");
    files::Kill(base + ".ndx");
    files::Kill(base + ".str");
    files::BinaryFile ndx, str;
    if (!ndx.Open(base + ".ndx") || !str.Open(base + ".str")) return false;
    // The index is stored row by row, like every hex-name index.
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int c = 0; c <= MapMaxCol; ++c) ndx.PutInt32(index(c, r));
    if (!strings.empty()) str.PutBytes(1, strings);
    return true;
  }
};

// Copies sector (i, j) of the window into the window's tables, leaving out the
// sector's column 0 and row 0, and enters its objectives' home nations.
void PlaceSector(const WorldMapLayers& s, int i, int j, basic::Array<uint8_t>& home) {
  for (int x = 1; x <= SectorWidth; ++x)
    for (int y = 1; y <= SectorHeight; ++y) {
      const int c = SectorWidth * i + x, r = SectorHeight * j + y;
      for (int layer = 0; layer <= 6; ++layer) HexLayers(c, r, layer) = s.layers(x, y, layer);
      HexTile(c, r) = s.tile(x, y);
      HexOwner(c, r, 0) = s.owner(x, y, 0);
      HexOwner(c, r, 1) = s.owner(x, y, 1);
      HexLandmass(c, r) = s.landmass(x, y);
    }
  for (int k = 1; k <= s.objectiveCount; ++k) {
    const int h = s.objectives(k, ObjectiveField::HomeNation);
    const int c = s.objectives(k, ObjectiveField::Col) + SectorWidth * i, r = s.objectives(k, ObjectiveField::Row) + SectorHeight * j;
    if (h > 0 && home.InBounds(c, r)) home(c, r) = static_cast<uint8_t>(h);
  }
}

// The window's objective and airfield tables from its hexes, column by column: every
// hex with a feature is an objective (its owner also its home nation unless the
// sector maps name another), every airfield hex an airfield. Their sides are the world's
// (WorldNationSide): the files are the same whichever game or load builds them.
void BuildWindowTables(const basic::Array<uint8_t>& home) {
  int objectives = 0, airfields = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (HexOwner(c, r, 1) != 0) ++objectives;
      if (HexLayers(c, r, 0) == kTerrainAirfield) ++airfields;
    }
  ObjectiveCount = static_cast<int16_t>(objectives);
  Objectives.Redim(basic::Dim(0, objectives), basic::Dim(0, 5));
  AirfieldCount = static_cast<int16_t>(airfields);
  AirfieldTable.Redim(basic::Dim(0, airfields), basic::Dim(0, 3));
  int k = 0, a = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      const int owner = HexOwner(c, r, 0);
      if (HexOwner(c, r, 1) != 0) {
        ++k;
        Objectives(k, ObjectiveField::Col) = static_cast<int16_t>(c);
        Objectives(k, ObjectiveField::Row) = static_cast<int16_t>(r);
        Objectives(k, ObjectiveField::OwnerNation) = static_cast<int16_t>(owner);
        Objectives(k, ObjectiveField::OwnerSide) = static_cast<int16_t>(WorldSideOfNation(owner));
        Objectives(k, ObjectiveField::HomeNation) = static_cast<int16_t>(owner);
        Objectives(k, ObjectiveField::TurnsHeld) = kTurnsHeldFromMap;
        const int h = home(c, r);
        if (h != owner) Objectives(k, ObjectiveField::HomeNation) = static_cast<int16_t>(h);
        if (Objectives(k, ObjectiveField::HomeNation) == 0) Objectives(k, ObjectiveField::HomeNation) = static_cast<int16_t>(owner);
      }
      if (HexLayers(c, r, 0) == kTerrainAirfield) {
        ++a;
        AirfieldTable(a, AirfieldField::Side) = static_cast<int16_t>(WorldSideOfNation(owner));
        AirfieldTable(a, AirfieldField::Col) = static_cast<int16_t>(c);
        AirfieldTable(a, AirfieldField::Row) = static_cast<int16_t>(r);
        AirfieldTable(a, AirfieldField::Kind) = kAirfieldFromMap;
      }
    }
}

bool WriteWindowMap(const std::string& path, const std::string& tag) {
  NoteWorldFileChange(path);
  files::Kill(path);
  files::BinaryFile f;
  if (!f.Open(path)) return false;
  std::string fixed_tag = tag;
  fixed_tag.resize(8, ' ');
  f.PutBytes(1, fixed_tag);
  f.PutInt16(GameVersion);
  f.PutInt16(MapMaxCol);
  f.PutInt16(MapMaxRow);
  f.PutArray(HexLayers);
  f.PutArray(HexTile);
  f.PutArray(HexOwner);
  basic::Array<int16_t> deployment(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  f.PutArray(deployment);
  f.PutArray(HexLandmass);
  f.PutInt16(ObjectiveCount);
  f.PutArray(Objectives);
  f.PutInt16(AirfieldCount);
  f.PutArray(AirfieldTable);
  return true;
}

void ClearWindowTables() {
  const basic::Dim c(0, MapMaxCol), r(0, MapMaxRow);
  HexLayers.Redim(c, r, basic::Dim(0, 6));
  HexTile.Redim(c, r);
  HexOwner.Redim(c, r, basic::Dim(0, 1));
  HexLandmass.Redim(c, r);
}

// Removes the window files of an unfinished build, so that the next start builds
// again instead of finding half a world.
void RemoveWindowFiles() {
  for (int sc = 0; sc <= SectorsAcross; ++sc)
    for (int sr = 0; sr <= SectorsDown; ++sr)
      for (const char* ext : {".map", ".ndx", ".str", ".bmp", ".tmp"}) {
        NoteWorldFileChange(WindowBasePath(sc, sr) + ext);
        files::Kill(WindowBasePath(sc, sr) + ext);
      }
}

}  // namespace

bool BuildWorldFromSectors(std::string& error) {
  WorldSize size;
  if (!ReadWorldDescription(size, error)) return false;
  if (!WorldNationSide.IsAllocated() && !ReadWorldNationSides()) {
    error = "The world's windows cannot be built: the order of battle of " + std::string(kWorldScenarioFile) +
            " cannot be read.";
    return false;
  }
  ApplyWorldSize(size);
  // Every sector map is checked before anything is written.
  for (int sc = 0; sc <= SectorsAcross; ++sc)
    for (int sr = 0; sr <= SectorsDown; ++sr) {
      WorldMapLayers sector;
      if (!ReadSector(sc, sr, sector, error)) return false;
    }
  SectorCount = static_cast<int16_t>(SectorsAcross * SectorsDown);
  MapMaxCol = static_cast<int16_t>(3 * SectorWidth);
  MapMaxRow = static_cast<int16_t>(3 * SectorHeight);
  StrategicMapDC = std::make_shared<gdi::Surface>(3 * SectorWidth, 3 * SectorHeight);
  BuildHexPixelTable();
  const basic::Dim c(0, MapMaxCol), r(0, MapMaxRow);
  MoveCostMap.Redim(c, r);
  HexAirUnit.Redim(c, r);
  HexGroundUnit.Redim(c, r);
  SpotMap.Redim(basic::Dim(0, 1), c, r);
  if (WeatherRules == 1) WeatherMap.Redim(c, r);
  basic::Array<uint8_t> home(c, r);
  files::Close(kHexNameIndexFile);
  files::Close(kHexNameStringFile);
  files::MkDir(std::string(kWorldFolder.substr(0, kWorldFolder.size() - 1)));
  for (const char* name : {"world.ndx", "world.str", "control.dat"}) NoteWorldFileChange(std::string(kWorldFolder) + name);
  files::Kill(std::string(kWorldFolder) + "world.ndx");
  files::Kill(std::string(kWorldFolder) + "world.str");
  WindowNames names;
  for (int wc = 0; wc <= SectorsAcross; ++wc)
    for (int wr = 0; wr <= SectorsDown - 2; ++wr) {
      ClearWindowTables();
      home.Redim(c, r);
      names.Start();
      std::string tag;
      gdi::FillRect(*StrategicMapDC, 0, 0, StrategicMapDC->Width(), StrategicMapDC->Height(), 0);
      for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j) {
          int sc = wc + i;
          if (sc > SectorsAcross) sc -= SectorsAcross + 1;
          const int sr = wr + j;
          names.AddSector(sc, sr, i, j);
          const auto picture = LoadBitmapDC(SectorPath(sc, sr, "bmp"));
          WorldMapLayers sector;
          if (!ReadSector(sc, sr, sector, error)) {
            RemoveWindowFiles();
            return false;
          }
          if (tag.empty()) tag = sector.tag;
          gdi::BitBlt(*StrategicMapDC, i * SectorWidth, j * SectorHeight, SectorWidth + 1, SectorHeight + 1,
                      *picture, 0, 0, gdi::SRCCOPY);
          PlaceSector(sector, i, j, home);
        }
      ShowStrategicPicture(*StrategicMapDC);
      const std::string base = WindowBasePath(wc, wr);
      BuildWindowTables(home);
      BuildLandMassIds();
      // Window (0, 0) is written last under its own name: its map file tells later
      // starts that the world is built.
      const std::string map_path = wc == 0 && wr == 0 ? base + ".tmp" : base + ".map";
      NoteWorldFileChange(base + ".bmp");
      files::Kill(base + ".bmp");
      if (!gdi::SaveBmp(*StrategicMapDC, files::Resolve(base + ".bmp"), 24) || !names.Write(base) ||
          !WriteWindowMap(map_path, tag)) {
        error = "The window files " + base + " cannot be written.";
        RemoveWindowFiles();
        return false;
      }
    }
  NoteWorldFileChange(WindowBasePath(0, 0) + ".map");
  if (!files::Name(WindowBasePath(0, 0) + ".tmp", WindowBasePath(0, 0) + ".map")) {
    error = "The window file " + WindowBasePath(0, 0) + ".map cannot be written.";
    RemoveWindowFiles();
    return false;
  }
  files::Kill(std::string(kWorldFolder) + "control.dat");
  files::BinaryFile control;
  control.Open(std::string(kWorldFolder) + "control.dat");
  files::OpenBinary(kHexNameIndexFile, std::string(kWorldFolder) + "world.ndx");
  files::OpenBinary(kHexNameStringFile, std::string(kWorldFolder) + "world.str");
  for (int u = 1; u <= UnitCount; ++u) UnitData(u, UnitField::MapPresence) = kOffMapAboard;
  SectorCol = 0;
  SectorRow = 0;
  return LoadMapSectorChecked(error);
}

namespace {

// The map file HexMoveData was last read from whole, while the table stands as it was
// read: its real path, length and time of writing and the map's size. The first change
// of the table (the movement solvers use it between reloads) ends the watch.
class LoadedLinks final : private basic::ArrayWatch {
 public:
  struct Stamp {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    int cols = -1, rows = -1;
    bool operator==(const Stamp&) const = default;
  };

  static Stamp StampOf(std::string_view programPath) {
    Stamp s;
    std::error_code error;
    s.path = files::Resolve(programPath);
    s.size = std::filesystem::file_size(s.path, error);
    if (error) return {};
    s.written = std::filesystem::last_write_time(s.path, error);
    if (error) return {};
    s.cols = MapMaxCol;
    s.rows = MapMaxRow;
    return s;
  }

  bool Holds(const Stamp& s) const { return watching_ && s.cols >= 0 && s == stamp_; }

  void Loaded(const Stamp& s) {
    Forget();
    // A file written less than two seconds before it was read is read again next time:
    // a write within the file system's tick of the time it keeps would not change it.
    if (s.cols < 0 || std::filesystem::file_time_type::clock::now() - s.written < std::chrono::seconds(2)) return;
    stamp_ = s;
    HexMoveData.AddWatch(this);
    watching_ = true;
  }

  void Forget() {
    if (watching_) HexMoveData.RemoveWatch(this);
    watching_ = false;
  }

 private:
  void BeforeChange(std::size_t, std::size_t) override { Forget(); }
  void BeforeWholeChange() override { Forget(); }

  Stamp stamp_;
  bool watching_ = false;
};

LoadedLinks& LastLoad() {
  // Never destroyed: it may watch the table until the program ends.
  static auto* loaded = new LoadedLinks;
  return *loaded;
}

}  // namespace

bool LoadWorldDirData() {
  const std::string path = ScenarioType == 2 ? WindowBasePath(SectorCol, SectorRow) + ".map"
                                             : ScenarioFolder + files::SafeName(MapFileName);
  // A file read already, unchanged since, into a table unchanged since, is not read again.
  const LoadedLinks::Stamp stamp = LoadedLinks::StampOf(path);
  if (LastLoad().Holds(stamp)) return true;
  LastLoad().Forget();
  // Whatever the file holds, HexMoveData keeps the size of the map in play.
  HexMoveData.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow), basic::Dim(0, 6));
  std::string error;
  files::BinaryFile f;
  if (!files::Exists(path) || !f.OpenReadOnly(path)) {
    error = path + " not found.";
  } else if (f.Lof() < 14) {
    error = "The map file " + path + " is too short to be a map.";
  } else {
    f.Seek(9);
    f.GetInt16();  // the map's version
    const int w = f.GetInt16(), h = f.GetInt16();
    if (w != MapMaxCol || h != MapMaxRow) {
      error = "The map file " + path + " holds a map of " + std::to_string(w + 1) + " x " +
              std::to_string(h + 1) + " hexes, not the " + std::to_string(MapMaxCol + 1) + " x " +
              std::to_string(MapMaxRow + 1) + " of the map in play.";
    } else if (f.Lof() < 14 + static_cast<int64_t>(w + 1) * (h + 1) * 7) {
      error = "The map file " + path + " ends before its hex layers.";
    } else {
      f.GetArray(HexMoveData);
      LastLoad().Loaded(stamp);
      return true;
    }
  }
  ReportGameError(error);
  return false;
}

}  // namespace game
