#pragma once
// The seasonal tile-sheet set that the game draws its map with: from the dry lit sheet
// ("...l.bmp") the Bitmap Utility's "Create Seasonal Versions" makes six sheets of the
// same layout by fixed colour rules, pixel by pixel:
//   "d.bmp"  darken (every colour byte v becomes DarkShade(v))      dark, dry ground
//   "r.bmp"  red only (green and blue become 0)                     overlay view
//   "wl.bmp" winter colour (195, 195, 119) turns white              lit, frozen ground
//   "wd.bmp" darken, from "wl.bmp"                                  dark, frozen ground
//   "ml.bmp" the seven mud colours turn dark brown                  lit, muddy ground
//   "md.bmp" darken, from "ml.bmp"                                  dark, muddy ground
// The rules work on pixels of four bytes (blue, green, red, a fourth byte left alone),
// the layout of ImageBytes and of a picture's bitmap bits.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"

namespace mapeditor {

enum class SeasonalRule { Darken, RedOnly, Winter, Mud };

// One sheet of the set: the suffix that follows the base name, the sheet it is made
// from ("" the source, else the suffix of a sheet made before it) and its rule.
struct SeasonalSheet {
  const char* suffix;
  const char* from;
  SeasonalRule rule;
};
// The six sheets in the order they are made.
inline constexpr std::array<SeasonalSheet, 6> kSeasonalSheets = {{
    {"d.bmp", "", SeasonalRule::Darken},
    {"r.bmp", "", SeasonalRule::RedOnly},
    {"wl.bmp", "", SeasonalRule::Winter},
    {"wd.bmp", "wl.bmp", SeasonalRule::Darken},
    {"ml.bmp", "", SeasonalRule::Mud},
    {"md.bmp", "ml.bmp", SeasonalRule::Darken},
}};

// The shade tables: DarkShade(i) = the whole part of 0.75 i, LightShade(i) = the whole
// part of 2.25 i, each held within 0 to 255 by ByteMe.
struct ShadeTablePair {
  std::array<uint8_t, 256> DarkShade{};
  std::array<uint8_t, 256> LightShade{};
};
extern ShadeTablePair ShadeTables;
void BuildShadeTables();
// Limits a value to a byte: 256 and more become 255, below 0 becomes 0.
void ByteMe(int32_t& TempVar);
void ClampByte(int32_t& value);

// Applies a rule to pixels of four bytes each (BuildShadeTables first).
void ApplySeasonalRule(SeasonalRule rule, std::span<uint8_t> pixels);

// One sheet of the set made from a picture (builds the shade tables itself).
platform::gdi::Surface MakeSeasonalSheet(const platform::gdi::Surface& from, SeasonalRule rule);

// The base name of a lit sheet's set: its path without ".bmp" and without the "l" that
// marks the lit sheet ("F\mapl.bmp" gives "F\map"); a name without that "l" keeps its
// whole name ("F\sheet.bmp" gives "F\sheet").
std::string SeasonalBase(const std::string& sourcePath);

// The path of the background map picture chosen with Options, "Background Bitmap"
// ("" until one is chosen).
extern std::string BackgroundPicturePath;

// The six sheets made from the background map picture instead, beside it and named
// after it (base: its path less ".bmp"), with the progress in the main window's Label3.
void BuildMapImageVariants();

}  // namespace mapeditor
