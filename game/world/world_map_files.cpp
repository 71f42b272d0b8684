#include "game/world/world_map_files.h"

#include <string>

#include "game/world/airfield_fields.h"
#include "game/world/hex_table_checks.h"
#include "game/world/objective_fields.h"
#include "platform/files/binary_file.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

namespace {

// Bytes per hex of the five layers of both layouts: 7 terrain and hex-side bytes, a
// tile number, two control bytes, a deployment value and a land-mass number.
constexpr int64_t kBytesPerHex = 7 + 2 + 2 + 2 + 2;
constexpr int64_t kHeaderBytes = 8 + 2 + 2 + 2;

class Reader {
 public:
  Reader(files::BinaryFile& f, std::string& error) : f_(f), error_(error), length_(f.Lof()) {}

  bool Fail(const std::string& what) {
    error_ = "The map file " + f_.Name() + " " + what;
    return false;
  }
  // True when n more bytes lie in the file from the read position.
  bool Has(int64_t n) const { return n >= 0 && f_.Position() - 1 + n <= length_; }

  bool Layers(int maxCol, int maxRow, WorldMapLayers& out) {
    if (length_ < kHeaderBytes) return Fail("is too short to be a map.");
    f_.Seek(1);
    out.tag = f_.GetBytes(8);
    out.version = f_.GetInt16();
    out.maxCol = f_.GetInt16();
    out.maxRow = f_.GetInt16();
    if (out.maxCol != maxCol || out.maxRow != maxRow)
      return Fail("holds a map of " + std::to_string(out.maxCol + 1) + " x " + std::to_string(out.maxRow + 1) +
                  " hexes; the world needs " + std::to_string(maxCol + 1) + " x " + std::to_string(maxRow + 1) + ".");
    const int64_t hexes = static_cast<int64_t>(maxCol + 1) * (maxRow + 1);
    if (!Has(hexes * kBytesPerHex + 2)) return Fail("ends before its hex layers.");
    const basic::Dim c(0, maxCol), r(0, maxRow);
    out.layers.Redim(c, r, basic::Dim(0, 6));
    out.tile.Redim(c, r);
    out.owner.Redim(c, r, basic::Dim(0, 1));
    out.deployment.Redim(c, r);
    out.landmass.Redim(c, r);
    f_.GetArray(out.layers);
    f_.GetArray(out.tile);
    f_.GetArray(out.owner);
    f_.GetArray(out.deployment);
    f_.GetArray(out.landmass);
    return Table(out.objectiveCount, out.objectives, FieldNumber(ObjectiveField::Last), hexes, "objective") &&
           InMap(out.objectives, out.objectiveCount, FieldNumber(ObjectiveField::Col), FieldNumber(ObjectiveField::Row),
                 maxCol, maxRow, "an objective");
  }

  // A count and the rows 0 to count of a table with fields 0 to last.
  bool Table(int& count, basic::Array<int16_t>& table, int last, int64_t most, const char* what) {
    count = f_.GetInt16();
    if (count < 0 || count > most) return Fail("holds " + std::to_string(count) + " " + what + " rows.");
    if (!Has(static_cast<int64_t>(count + 1) * (last + 1) * 2)) return Fail(std::string("ends in its ") + what + " table.");
    table.Redim(basic::Dim(0, count), basic::Dim(0, last));
    f_.GetArray(table);
    return true;
  }

  // Rows 1 to count must name a hex of the map in fields colField and rowField.
  bool InMap(const basic::Array<int16_t>& table, int count, int colField, int rowField, int maxCol, int maxRow,
             const char* what) {
    for (int k = 1; k <= count; ++k) {
      const int c = table(k, colField), r = table(k, rowField);
      if (c < 0 || r < 0 || c > maxCol || r > maxRow)
        return Fail("places " + std::string(what) + " at " + std::to_string(c) + "," + std::to_string(r) +
                    ", off the map.");
    }
    return true;
  }

  // No two of the objective rows 1 to count name the same hex of the map.
  bool OneObjectivePerHex(const basic::Array<int16_t>& table, int count, int maxCol, int maxRow) {
    int c = 0, r = 0;
    if (HexNamedTwice(count, maxCol, maxRow, ObjectiveHexes(table), c, r))
      return Fail("places two objectives at " + std::to_string(c) + "," + std::to_string(r) + ".");
    return true;
  }

  files::BinaryFile& f_;
  std::string& error_;
  int64_t length_;
};

}  // namespace

bool ReadSectorMapFile(files::BinaryFile& f, int maxCol, int maxRow, WorldMapLayers& out, std::string& error) {
  Reader reader(f, error);
  return reader.Layers(maxCol, maxRow, out);
}

bool ReadWindowMapFile(files::BinaryFile& f, int maxCol, int maxRow, WindowMapData& out, std::string& error) {
  Reader reader(f, error);
  if (!reader.Layers(maxCol, maxRow, out)) return false;
  // The world keeps one objective record per hex, which the window's objectives
  // update: a window naming a hex twice is damaged (the build makes one per hex).
  if (!reader.OneObjectivePerHex(out.objectives, out.objectiveCount, maxCol, maxRow)) return false;
  if (!reader.Has(2)) return reader.Fail("ends before its airfield table.");
  const int64_t hexes = static_cast<int64_t>(maxCol + 1) * (maxRow + 1);
  return reader.Table(out.airfieldCount, out.airfields, FieldNumber(AirfieldField::Last), hexes, "airfield") &&
         reader.InMap(out.airfields, out.airfieldCount, FieldNumber(AirfieldField::Col), FieldNumber(AirfieldField::Row),
                      maxCol, maxRow, "an airfield");
}

}  // namespace game
