// The colour rules of the seasonal tile-sheet set. They need no window, so that other
// programs' builders (the sample installation's) make the set with the same code.

#include "mapeditor/bitmaps/seasonal_sheets.h"

#include <vector>

#include "mapeditor/bitmaps/image_bytes.h"
#include "platform/basic/strings.h"
#include "platform/files/paths.h"
#include "platform/gdi/picture_io.h"

namespace mapeditor {

namespace b = platform::basic;
namespace files = platform::files;

ShadeTablePair ShadeTables;

namespace {

struct Rgb {
  uint8_t red, green, blue;
};
// Both channel values, 195 and 119, exceed 255 when multiplied by 2.25, so LightShade turns this
// colour into pure white.
constexpr Rgb kWinterColour = {195, 195, 119};
// The mud colours, in the order a pixel is compared with them.
constexpr Rgb kMudColours[7] = {{179, 179, 115}, {239, 219, 127}, {227, 199, 119}, {207, 207, 119},
                                {223, 219, 123}, {219, 191, 111}, {239, 235, 163}};

// The match is exact; a colour one step away is left unchanged, and the fourth byte is not
// compared.
bool Matches(const uint8_t* p, const Rgb& c) {
  return p[kRed] == c.red && p[kGreen] == c.green && p[kBlue] == c.blue;
}

void Shade(uint8_t* p, const std::array<uint8_t, 256>& table) {
  for (int c : {kRed, kGreen, kBlue}) p[c] = table[p[c]];
}

// The product is held in 32 bits until it is limited, since 2.25 * 255 = 573 does not fit a byte.
// The cast drops the fraction: 0.75 * 179 = 134.25 gives 134.
uint8_t TableEntry(int i, double factor) {
  int32_t v = static_cast<int32_t>(static_cast<double>(static_cast<float>(i)) * factor);
  ByteMe(v);
  return static_cast<uint8_t>(v);
}

}  // namespace

void ByteMe(int32_t& TempVar) {
  if (TempVar > 255) TempVar = 255;
  if (TempVar < 0) TempVar = 0;
}

void ClampByte(int32_t& value) {
  ByteMe(value);
}

void BuildShadeTables() {
  for (int i = 0; i <= 255; ++i) ShadeTables.DarkShade[i] = TableEntry(i, 0.75);
  for (int i = 0; i <= 255; ++i) ShadeTables.LightShade[i] = TableEntry(i, 2.25);
}

void ApplySeasonalRule(SeasonalRule rule, std::span<uint8_t> pixels) {
  const auto& dark = ShadeTables.DarkShade;
  // The test on i + 3 leaves out an incomplete last pixel and also copes with an empty span.
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    uint8_t* p = pixels.data() + i;
    switch (rule) {
      case SeasonalRule::Darken:
        Shade(p, dark);
        break;
      case SeasonalRule::RedOnly:
        p[kGreen] = p[kBlue] = 0;
        break;
      case SeasonalRule::Winter:
        if (Matches(p, kWinterColour)) Shade(p, ShadeTables.LightShade);
        break;
      case SeasonalRule::Mud:
        // A match is darkened twice: (179, 179, 115) becomes (134, 134, 86), then (100, 100, 64).
        // The loop runs on, but a darkened red is at most 134 and the lowest mud red is 179, so no
        // pixel matches again.
        for (const Rgb& mud : kMudColours)
          if (Matches(p, mud))
            for (int c : {kRed, kGreen, kBlue}) p[c] = dark[dark[p[c]]];
        break;
    }
  }
}

platform::gdi::Surface MakeSeasonalSheet(const platform::gdi::Surface& from, SeasonalRule rule) {
  BuildShadeTables();
  platform::gdi::Surface out = from;
  const platform::gdi::BitmapInfo info = platform::gdi::GetObject(out);
  // The bytes go through a local buffer, so a picture held in ImageBytes is not disturbed. The
  // rules step four bytes at a time over whole rows, so the picture must have four bytes per
  // pixel.
  std::vector<uint8_t> bytes(static_cast<std::size_t>(info.widthBytes) * info.height);
  const auto count = static_cast<int32_t>(bytes.size());
  platform::gdi::GetBitmapBits(out, count, bytes.data());
  ApplySeasonalRule(rule, bytes);
  platform::gdi::SetBitmapBits(out, count, bytes.data());
  return out;
}

std::string SeasonalBase(const std::string& sourcePath) {
  std::string base = sourcePath;
  if (b::EqualsNoCase(b::Right(base, 4), ".bmp")) base = b::Left(base, b::Len(base) - 4);
  const std::string name = files::FileNamePart(base);
  // The length test keeps a sheet named just "l.bmp" from losing its whole name. Any final "l" is
  // taken as the mark: "F\hill.bmp" gives "F\hil".
  if (name.size() > 1 && (name.back() == 'l' || name.back() == 'L')) base.pop_back();
  return base;
}

}  // namespace mapeditor
