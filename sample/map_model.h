// A hex map of the sample installation as the generator builds it, and the writers of
// its files: the map file (version 569), the starting-control file, the strategic
// picture (one dot per hex) and the hex-name pair.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sample {

// Hex features (layer 1 of the ownership): what the hex is worth.
enum Feature : int { kNoFeature = 0, kSecondary = 1, kPrimary = 2, kOil = 3 };

// Hex-side link values (layers 1 to 6 of the hex layers).
enum Link : int { kNoLink = 0, kRoadLink = 1, kRailLink = 2 };

struct Hex {
  int col = 0;
  int row = 0;
  bool operator==(const Hex&) const = default;
};

class SampleMap {
 public:
  SampleMap(int maxCol, int maxRow);

  int MaxCol() const { return maxCol_; }
  int MaxRow() const { return maxRow_; }
  int HexCount() const { return (maxCol_ + 1) * (maxRow_ + 1); }
  bool OnMap(int col, int row) const {
    return col >= 0 && row >= 0 && col <= maxCol_ && row <= maxRow_;
  }
  bool OnMap(Hex h) const { return OnMap(h.col, h.row); }

  // Per-hex values; every accessor checks the hex.
  int Terrain(Hex h) const { return terrain_[Index(h)]; }
  void SetTerrain(Hex h, int code) { terrain_[Index(h)] = static_cast<std::uint8_t>(code); }
  int LinkValue(Hex h, int direction) const { return links_[Index(h)][direction - 1]; }
  // Sets one hex side alone (copying a part of a map; Connect links both sides).
  void SetLinkValue(Hex h, int direction, int value) {
    links_[Index(h)][direction - 1] = static_cast<std::uint8_t>(value);
  }
  int Owner(Hex h) const { return owner_[Index(h)]; }
  void SetOwner(Hex h, int nation) { owner_[Index(h)] = static_cast<std::uint8_t>(nation); }
  int HexFeature(Hex h) const { return feature_[Index(h)]; }
  void SetFeature(Hex h, int feature) { feature_[Index(h)] = static_cast<std::uint8_t>(feature); }
  // Home nation of an objective (the nation it belongs to before any capture); 0 means
  // the owner.
  int HomeNation(Hex h) const { return home_[Index(h)] ? home_[Index(h)] : owner_[Index(h)]; }
  void SetHomeNation(Hex h, int nation) { home_[Index(h)] = static_cast<std::uint8_t>(nation); }
  int Deployment(Hex h) const { return deployment_[Index(h)]; }
  void SetDeployment(Hex h, int nation) {
    deployment_[Index(h)] = static_cast<std::int16_t>(nation);
  }
  int Tile(Hex h) const { return tile_[Index(h)]; }
  void SetTile(Hex h, int tile) { tile_[Index(h)] = static_cast<std::int16_t>(tile); }
  int Landmass(Hex h) const { return landmass_[Index(h)]; }
  const std::string& Name(Hex h) const { return names_[Index(h)]; }
  void SetName(Hex h, std::string name) { names_[Index(h)] = std::move(name); }

  // Links a hex side and the matching side of the neighbour (the larger value stays:
  // a rail over a road keeps the rail).
  void Connect(Hex a, int direction, int value);
  // Links two neighbouring hexes; false when they are not neighbours.
  bool ConnectNeighbours(Hex a, Hex b, int value);

  // Numbers the land masses and sea areas: land 1 .. K in the order a scan column by
  // column meets them, sea areas from K + 2 (K taken as 1 on a map without land).
  void ComputeLandmasses();
  // Chooses every hex's tile from its terrain, links and neighbours.
  void ChooseTiles();

  // Objectives in the order of the map file: every hex with a feature and an owner,
  // column by column, top to bottom. Fields: column, row, owner, 0, home nation, 3.
  std::vector<std::array<int, 6>> Objectives() const;

  // Writes <base>.map, <base>.ctl, <base>.bmp, <base>.ndx and <base>.str into folder.
  void Write(const std::filesystem::path& folder, const std::string& base) const;

 private:
  int Index(Hex h) const;
  int maxCol_;
  int maxRow_;
  std::vector<std::uint8_t> terrain_;
  std::vector<std::array<std::uint8_t, 6>> links_;
  std::vector<std::uint8_t> owner_;
  std::vector<std::uint8_t> feature_;
  std::vector<std::uint8_t> home_;
  std::vector<std::int16_t> deployment_;
  std::vector<std::int16_t> tile_;
  std::vector<std::int16_t> landmass_;
  std::vector<std::string> names_;
};

// Hex geometry of the maps: even columns lie half a row lower. Directions 1 south-east,
// 2 south, 3 south-west, 4 north-west, 5 north, 6 north-east.
Hex Step(Hex h, int direction);
int Opposite(int direction);
int Distance(Hex a, Hex b);
// Direction of a neighbour b of a (0 when b is not a neighbour).
int NeighbourDirection(Hex a, Hex b);

}  // namespace sample
