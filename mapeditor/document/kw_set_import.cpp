/*
 * Replaces the open map with a KW map and writes the order of battle of its scenario. The work has
 * two halves: first the map, scenario and equipment files are read and checked against the tile
 * sheet and nation set, then the document is changed. A refusal in the first half leaves the map
 * as it was, while trouble in the second is only reported. Columns move one to the right on the
 * way in, which leaves column 0 to be filled separately.
 */
#include "mapeditor/document/kw_set_import.h"

#include <vector>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/kw_scenario.h"
#include "mapeditor/document/little_endian.h"
#include "mapeditor/document/map_format.h"
#include "mapeditor/document/tile_metadata.h"
#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/ui/message_box.h"

namespace mapeditor {

namespace {

namespace ui = platform::ui;
namespace files = platform::files;

// The size is two 16-bit values, at 101 and 103, and they are the highest column and row, not
// counts.
constexpr std::size_t kSizeAt = 101;
constexpr std::size_t kLayersAt = 123;
// Name layer (2 bytes), road, owner and an unused byte layer, then the tile (2 bytes).
constexpr std::size_t kBytesPerHex = 7;

struct Side {
  uint8_t bit;
  int layer;
};
// Compass bits of the road byte and the hex side each stands for.
constexpr Side kRoadBits[] = {{128, 4}, {32, 3}, {16, 2}, {8, 1}, {2, 6}, {1, 5}};

// The message promises an unchanged map, so this may be called only before the first assignment to
// the document.
void Refuse(const std::string& text) {
  ui::MsgBox(text + " Nothing was imported; the map is unchanged.", ui::vbExclamation);
}

}  // namespace

// A road byte of 130 is 128 + 2 and sets sides 4 and 6. Bits 64 and 4 stand for no side and are
// ignored; element 0 stays 0.
void DecodeKWRoadByte(uint8_t road, uint8_t sides[7]) {
  for (int k = 0; k < 7; ++k) sides[k] = 0;
  for (const Side& s : kRoadBits)
    if (road & s.bit) sides[s.layer] = 1;
}

bool ParseKWMap(std::string_view bytes, std::string_view name, KWMap& out, std::string& error) {
  const std::string file(name);
  if (bytes.size() < kLayersAt) {
    error = "The KW map " + file + " is too short to be a map.";
    return false;
  }
  const int w = Int16At(bytes, kSizeAt), h = Int16At(bytes, kSizeAt + 2);
  // The editor's map is one column wider than the KW map.
  if (w < 0 || h < 0 || w + 1 > kMaxMapIndex || h > kMaxMapIndex) {
    error = "The KW map " + file + " gives an impossible map size.";
    return false;
  }
  // Highest indices 9 and 4 give 10 * 5 = 50 hexes, so the file needs at least 123 + 7 * 50 = 473
  // bytes.
  const std::size_t n = static_cast<std::size_t>(w + 1) * static_cast<std::size_t>(h + 1);
  if (bytes.size() < kLayersAt + kBytesPerHex * n) {
    error = "The KW map " + file + " ends before its last layer.";
    return false;
  }
  out = KWMap();
  out.maxCol = static_cast<int16_t>(w);
  out.maxRow = static_cast<int16_t>(h);
  out.sides.Redim(basic::Dim(0, w), basic::Dim(0, h), basic::Dim(0, 6));
  out.owner.Redim(basic::Dim(0, w), basic::Dim(0, h));
  out.tile.Redim(basic::Dim(0, w), basic::Dim(0, h));
  // Each layer is stored whole, one after another: 2n bytes of names, n of roads, n of owners, n
  // unused, then the tiles. The index i runs row by row, column fastest, in all of them.
  const std::size_t roads = kLayersAt + 2 * n, owners = kLayersAt + 3 * n, tiles = kLayersAt + 5 * n;
  std::size_t i = 0;
  for (int r = 0; r <= h; ++r)
    for (int c = 0; c <= w; ++c, ++i) {
      uint8_t sides[7];
      DecodeKWRoadByte(static_cast<uint8_t>(bytes[roads + i]), sides);
      for (int k = 1; k <= 6; ++k) out.sides(c, r, k) = sides[k];
      out.owner(c, r) = static_cast<uint8_t>(bytes[owners + i]);
      out.tile(c, r) = Int16At(bytes, tiles + 2 * i);
    }
  return true;
}

// Only tells the user; the import goes on without the file.
void CheckFileExists(const std::string& path) {
  if (!files::Exists(path)) ui::MsgBox(MessagePath(path) + " not found.", ui::vbOKOnly);
}

bool ImportKWSetIntoDocument() {
  namespace b = platform::basic;
  // Everything is read and checked before the map is replaced.
  std::string mapBytes, error;
  KWMap kw;
  if (!ReadWholeFile(KWSetPath, mapBytes)) {
    Refuse(MessagePath(KWSetPath) + " not found.");
    return false;
  }
  if (!ParseKWMap(mapBytes, MessagePath(KWSetPath), kw, error)) {
    Refuse(error);
    return false;
  }
  // Tiles are checked here because the copying below looks up their terrain without a test.
  for (int r = 0; r <= kw.maxRow; ++r)
    for (int c = 0; c <= kw.maxCol; ++c)
      if (kw.tile(c, r) < 0 || kw.tile(c, r) > TileCount) {
        Refuse("The KW map " + MessagePath(KWSetPath) + " uses tile " + std::to_string(kw.tile(c, r)) +
               ", which the tile sheet does not hold.");
        return false;
      }
  // The two characters before a dot and three-letter extension are the set's number: a path ending
  // in 07.map gives 07 and so game007.scn. The lower limit of 1 keeps the start valid for a very
  // short path.
  const std::string nn =
      files::SafeName(b::Mid(KWSetPath, std::max(1, b::Len(KWSetPath) - 5), 2));
  const std::string scenarioPath = LoadSaveFolder + "\\game0" + nn + ".scn";
  const std::string oobPath = ProgramPath("\\game0" + nn + ".oob");
  const std::string equipmentPath = ProgramPath("\\data\\tankgear.eqp");
  std::string scenarioBytes, equipment;
  KWScenario scn;
  if (!ReadWholeFile(scenarioPath, scenarioBytes)) {
    Refuse("The KW scenario " + MessagePath(scenarioPath) + " was not found.");
    return false;
  }
  if (!ParseKWScenario(scenarioBytes, MessagePath(scenarioPath), scn, error)) {
    Refuse(error);
    return false;
  }
  if (!ReadWholeFile(equipmentPath, equipment)) {
    Refuse("The equipment file " + MessagePath(equipmentPath) + ", which names the units, was not found.");
    return false;
  }
  // The first 12 head bytes are the nations of both sides.
  for (int k = 0; k < 12; ++k)
    if (scn.head[k] > NationCount) {
      Refuse("The KW scenario " + MessagePath(scenarioPath) + " names nation " + std::to_string(scn.head[k]) +
             ", which the nation set does not hold.");
      return false;
    }
  for (int r = 0; r <= kw.maxRow; ++r)
    for (int c = 0; c <= kw.maxCol; ++c)
      if (kw.owner(c, r) > NationCount) {
        Refuse("The KW map " + MessagePath(KWSetPath) + " names nation " + std::to_string(kw.owner(c, r)) +
               ", which the nation set does not hold.");
        return false;
      }
  CheckFileExists(ProgramPath("\\kw_files\\mapnames.str"));

  // The new map.
  MapMaxRow = kw.maxRow;
  MapMaxCol = static_cast<int16_t>(kw.maxCol + 1);
  // Both the index file and the arrays are sized from MapMaxCol and MapMaxRow, so the new size has
  // to be set before these calls.
  OpenHexNameFiles();
  AllocateMapArrays();
  StartNewDocument();
  for (int r = 0; r <= kw.maxRow; ++r)
    for (int c = 0; c <= kw.maxCol; ++c) {
      const int terrain = TerrainOfTile(kw.tile(c, r));
      // KW column c goes to column c + 1, and KW column 0 also fills column 0, which has no source
      // of its own. For other columns the second value is -1 and is skipped.
      for (const int col : {c + 1, c == 0 ? 0 : -1}) {
        if (col < 0) continue;
        HexLayers(col, r, 0) = static_cast<uint8_t>(terrain);
        for (int k = 1; k <= 6; ++k) HexLayers(col, r, k) = kw.sides(c, r, k);
        HexTile(col, r) = kw.tile(c, r);
      }
      // Owners go only to the shifted column, so column 0 stays without owner and objective.
      if (kw.owner(c, r) != 0) {
        HexOwner(c + 1, r, 0) = kw.owner(c, r);
        HexOwner(c + 1, r, 1) = kSecondaryObjective;
      }
    }
  // The scenario's marks; hexes that fall off the map are passed over.
  for (const auto& [x, y] : scn.victoryHexes)
    if (OnMap(x + 1, y) && x + 1 > 0) HexOwner(x + 1, y, 1) = kPrimaryObjective;
  // Each deployment hex first gets side 1's first nation; a unit found standing on it below
  // replaces that with its own nation.
  for (const auto& [x, y] : scn.deploymentHexes)
    if (OnMap(x + 1, y) && x + 1 > 0) HexDeployment(x + 1, y) = scn.Nation(1, 1);
  // Units the game could not place or equip are left out of the order of battle.
  KWScenario kept = scn;
  kept.units.clear();
  std::vector<std::string> names;
  for (const KWUnit& u : scn.units) {
    std::string name;
    if (u.nation == 0 || u.nation > NationCount || !OnMap(u.x + 1, u.y) || u.x + 1 < 1 ||
        !OlderEquipmentName(equipment, u.type, name))
      continue;
    // Unit and name are added together, so that the same index finds both when the text is
    // written.
    kept.units.push_back(u);
    names.push_back(name);
    if (HexDeployment(u.x + 1, u.y) > 0) HexDeployment(u.x + 1, u.y) = u.nation;
  }
  // One element more than there are nations, so that a nation's number is its index; element 0
  // stays empty.
  std::vector<OobNation> nations(NationCount + 1);
  for (int n = 1; n <= NationCount; ++n) nations[n] = {NationName(n), NationTileRow(n)};
  // The sides are worked out from the kept units, not from the full list, so that they match by
  // index.
  const std::string oob = OrderOfBattleText(kept, nations, names, UnitSides(kept));
  ImportedOOBPath = oobPath;
  files::Kill(oobPath);
  // The map has already been replaced by now, so a failed write is reported but the import still
  // counts as done.
  if (!WriteWholeFile(oobPath, oob))
    ui::MsgBox("The order of battle " + MessagePath(oobPath) + " could not be written.", ui::vbExclamation);
  const std::size_t left = scn.units.size() - kept.units.size();
  if (left > 0)
    ui::MsgBox(std::to_string(left) +
                   " units of the KW scenario were left out of the order of battle: their unit "
                   "type, nation or hex does not fit this map, nation set or equipment file.",
               ui::vbInformation);

  return true;
}

}  // namespace mapeditor
