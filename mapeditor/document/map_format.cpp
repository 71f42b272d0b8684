/*
 * Turns the bytes of a map file into a MapFileContents and the document's global arrays back into
 * such bytes, with helpers that move whole files between disk and memory. Parsing fills only the
 * caller's structure; the document changes when InstallMap moves the arrays in. The writer puts
 * the items in the order in which the parser takes them and copies array memory as it lies, so a
 * change to one side needs the same change in the other.
 */
#include "mapeditor/document/map_format.h"

#include <cstring>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/little_endian.h"
#include "platform/files/binary_file.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"

namespace mapeditor {

namespace files = platform::files;

namespace {

// Cursor over the file's bytes. Int16 and Fill make no bounds check, so the caller must first
// compare Remaining with what it is about to take.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  int16_t Int16() {
    const int16_t v = Int16At(bytes_, pos_);
    pos_ += 2;
    return v;
  }
  template <typename T>
  void Fill(basic::Array<T>& a) {
    // The array's earlier Redim decides how many bytes are taken here.
    auto dest = a.Bytes();
    std::memcpy(dest.data(), bytes_.data() + pos_, dest.size());
    pos_ += dest.size();
  }
  std::string Text(std::size_t n) {
    std::string s(bytes_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  void Skip(std::size_t n) { pos_ += n; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

template <typename T>
void PutArray(std::string& out, const basic::Array<T>& a) {
  const auto bytes = a.Bytes();
  out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

bool HasMapHeader(std::string_view bytes) {
  return bytes.substr(0, kMapHeader.size()) == kMapHeader;
}

bool ParseMapFile(std::string_view bytes, std::string_view name, MapFileContents& out,
                  std::string& error) {
  const std::string file(name);
  if (!HasMapHeader(bytes)) {
    error = "The file " + file + " is not a map file.";
    return false;
  }
  ByteReader in(bytes);
  in.Skip(kMapHeader.size());
  if (in.Remaining() < 6) {
    error = "The map file " + file + " ends in its header.";
    return false;
  }
  out.version = in.Int16();
  out.maxCol = in.Int16();
  out.maxRow = in.Int16();
  // Checked before the sizes are used: a negative size would make the hex count meaningless, and
  // the upper limit keeps the arrays bounded.
  if (out.maxCol < 0 || out.maxRow < 0 || out.maxCol > kMaxMapIndex || out.maxRow > kMaxMapIndex) {
    error = "The map file " + file + " has an impossible size (" + std::to_string(out.maxCol) +
            " x " + std::to_string(out.maxRow) + ").";
    return false;
  }
  const std::size_t hexes = static_cast<std::size_t>(out.maxCol + 1) * (out.maxRow + 1);
  // A hex takes 15 bytes: 7 for the layers, 2 for the tile, 2 for the ownership planes, 2 for
  // deployment and 2 for the land mass. With maxCol 9 and maxRow 4 that is 50 hexes and 750 bytes.
  if (in.Remaining() < hexes * 15) {
    error = "The map file " + file + " ends before its hex layers.";
    return false;
  }
  const basic::Dim cols(0, out.maxCol), rows(0, out.maxRow);
  out.layers.Redim(cols, rows, basic::Dim(0, 6));
  out.tiles.Redim(cols, rows);
  out.owners.Redim(cols, rows, basic::Dim(0, 1));
  out.deployment.Redim(cols, rows);
  out.landmass.Redim(cols, rows);
  in.Fill(out.layers);
  in.Fill(out.tiles);
  in.Fill(out.owners);
  in.Fill(out.deployment);
  in.Fill(out.landmass);
  out.hasObjectives = out.version > kLastVersionWithoutObjectives;
  out.numObjectives = 0;
  out.objectives.Erase();
  out.nationSet.clear();
  if (out.hasObjectives) {
    if (in.Remaining() < 2) {
      error = "The map file " + file + " ends before its objective table.";
      return false;
    }
    out.numObjectives = in.Int16();
    // Row 0 is stored too, so a count of 3 means four rows of kObjectiveFieldCount 16-bit fields.
    // A negative count is refused before it can size the table.
    if (out.numObjectives < 0 || in.Remaining() < static_cast<std::size_t>(out.numObjectives + 1) *
                                                      2 * kObjectiveFieldCount) {
      error = "The map file " + file + " ends before its objective table.";
      return false;
    }
    out.objectives.Redim(basic::Dim(0, out.numObjectives), basic::Dim(0, kObjectiveFieldCount - 1));
    in.Fill(out.objectives);
  }
  // A file that stops right after the objectives still loads, with an empty name.
  if (out.version >= kFirstVersionWithNationSet && in.Remaining() >= 2) {
    const int length = in.Int16();
    if (length < 0 || in.Remaining() < static_cast<std::size_t>(length)) {
      error = "The map file " + file + " ends in the name of its nation set.";
      return false;
    }
    out.nationSet = in.Text(static_cast<std::size_t>(length));
  }
  return true;
}

std::string MapFileBytes(bool withNationSet) {
  std::string out(kMapHeader);
  PutInt16(out, MapFileVersion);
  PutInt16(out, MapMaxCol);
  PutInt16(out, MapMaxRow);
  PutArray(out, HexLayers);
  PutArray(out, HexTile);
  PutArray(out, HexOwner);
  PutArray(out, HexDeployment);
  PutArray(out, HexLandmass);
  PutInt16(out, NumObjectives);
  // The parser works out the table's size from the count alone, so a table of another size would
  // shift the name that follows it.
  if (Objectives.IsAllocated() && Objectives.UBound(1) == NumObjectives) {
    PutArray(out, Objectives);
  } else {
    // A table out of step with its count is written as the count's rows of zeros.
    out.append(static_cast<std::size_t>(NumObjectives + 1) * 2 * kObjectiveFieldCount, '\0');
  }
  if (withNationSet) {
    PutInt16(out, static_cast<int>(NationSetName.size()));
    out += NationSetName;
  }
  return out;
}

std::string ControlFileBytes() {
  std::string out;
  PutArray(out, HexOwner);
  return out;
}

bool ReadWholeFile(std::string_view path, std::string& bytes) {
  files::BinaryFile f;
  if (!files::Exists(path) || !f.OpenReadOnly(path)) return false;
  bytes = f.GetBytes(1, static_cast<std::size_t>(f.Lof()));
  return true;
}

bool WriteWholeFile(std::string_view path, std::string_view bytes) {
  // The new contents replace the file: nothing of a longer old file may stay behind.
  if (files::Exists(path)) files::Kill(path);
  files::BinaryFile f;
  if (!f.Open(path)) return false;
  f.PutBytes(1, bytes);
  // Closed first so that the length read below is that of the finished file; a differing length
  // counts as failure.
  f.Close();
  return files::FileLen(path) == static_cast<int64_t>(bytes.size());
}

void InstallMap(MapFileContents& map) {
  MapMaxCol = map.maxCol;
  MapMaxRow = map.maxRow;
  HexLayers = std::move(map.layers);
  HexTile = std::move(map.tiles);
  HexOwner = std::move(map.owners);
  HexDeployment = std::move(map.deployment);
  HexLandmass = std::move(map.landmass);
  // Needs the new MapMaxCol and MapMaxRow, which is why the sizes are set first.
  HexOriginalOwner.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  StartNewDocument();
}

}  // namespace mapeditor
