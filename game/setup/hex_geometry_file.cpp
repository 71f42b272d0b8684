#include "game/setup/hex_geometry_file.h"

#include <cmath>

#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace files = platform::files;

namespace {

constexpr const char* kHexInfoPath = "\\data\\hex_info.txt";

// The leading number of the value item after the next label, rounded half to even; the
// default when the file has no further pair. NaN and infinities stay as they are, for
// the range check to refuse them.
double ReadValue(files::TextInput& in, double def) {
  if (in.Eof()) return def;
  in.ReadItem();  // label
  if (in.Eof()) return def;
  return std::nearbyint(in.ReadDouble());
}

bool Within(double v, int low, int high) { return v >= low && v <= high; }

}  // namespace

bool ReadHexGeometryFile(HexGeometryValues& values, std::string& problem) {
  values = HexGeometryValues{};
  problem.clear();
  files::TextInput in;
  if (!files::Exists(kHexInfoPath) || !in.Open(kHexInfoPath)) return true;
  double v[5] = {static_cast<double>(values.tileWidth), static_cast<double>(values.tileHeight),
                 static_cast<double>(values.topSide), static_cast<double>(values.iconWidth),
                 static_cast<double>(values.iconHeight)};
  try {
    for (double& x : v) x = ReadValue(in, x);
  } catch (const files::FileFormatError&) {
    // An item the reader cannot take keeps the defaults of it and of the items after it.
  }
  const bool usable = Within(v[0], kMinTileSize, kMaxGeometrySize) &&
                      Within(v[1], kMinTileSize, kMaxGeometrySize) && Within(v[2], 0, kMaxGeometrySize) &&
                      v[2] < v[0] && Within(v[3], kMinIconSize, kMaxGeometrySize) &&
                      Within(v[4], kMinIconSize, kMaxGeometrySize);
  if (!usable) {
    const std::string max = std::to_string(kMaxGeometrySize);
    problem = std::string(kHexInfoPath) +
              "\rholds a hex geometry the map cannot be drawn with: the tile " +
              "width and height must be " + std::to_string(kMinTileSize) + " to " + max +
              " pixels, the top side 0 to one less than the tile width, and the unit counter width "
              "and height " +
              std::to_string(kMinIconSize) + " to " + max +
              " pixels. No game can start until the file is mended.";
    return false;
  }
  values.tileWidth = static_cast<int>(v[0]);
  values.tileHeight = static_cast<int>(v[1]);
  values.topSide = static_cast<int>(v[2]);
  values.iconWidth = static_cast<int>(v[3]);
  values.iconHeight = static_cast<int>(v[4]);
  return true;
}

}  // namespace game
