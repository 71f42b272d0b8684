// The pictures built per scenario from the nations in play: the three flag strips and
// the strength-digit sheet with each nation's row.

#include <string>

#include "game/view/bitmap_resources.h"
#include "game/world/engine.h"
#include "game/world/nation_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/picture_io.h"

namespace game {

namespace gdi = platform::gdi;
namespace files = platform::files;

namespace {

struct Strip {
  DC* dc;
  int w, h;
  const char* suffix;
};

gdi::Surface LoadFile(const std::string& path) {
  gdi::Surface s;
  gdi::LoadPicture(files::Resolve(path), s);
  return s;
}

// The strength-figure file of a nation: "<side>_<nation>.bmp", else "<nation>.bmp";
// "" when neither exists.
std::string NationTileFile(int n) {
  const int side = NationSide(n);
  const std::string sideName = SideName.InBounds(side) ? SideName(side) : std::string();
  const std::string own = "\\nationtiles\\" + files::SafeName(sideName) + "_" +
                          files::SafeName(NationName(n)) + ".bmp";
  if (files::Exists(own)) return own;
  const std::string plain = "\\nationtiles\\" + files::SafeName(NationName(n)) + ".bmp";
  if (files::Exists(plain)) return plain;
  return {};
}

}  // namespace

void LoadNationFlags() {
  const Strip strips[] = {{&FlagStripDC, 21, 14, ""},
                          {&FlagStrip2DC, 20, 13, "02"},
                          {&SmallFlagStripDC, 9, 9, "03"}};
  for (const Strip& s : strips) {
    auto strip = std::make_shared<gdi::Surface>((NationCount + 1) * s.w, s.h);
    for (int n = 1; n <= NationCount; ++n) {
      std::string path = "\\flags\\" + files::SafeName(NationName(n)) + s.suffix + ".bmp";
      if (!files::Exists(path)) {
        FileMustExist(path);
        path = std::string("\\flags\\blank") + s.suffix + ".bmp";
      }
      // A missing blank flag leaves the slot black.
      const gdi::Surface flag = LoadFile(path);
      gdi::BitBlt(*strip, n * s.w, 0, s.w, s.h, flag, 0, 0, gdi::SRCCOPY);
    }
    *s.dc = std::move(strip);
  }
}

void LoadNationTiles() {
  // Generic rows 0..G: generic.bmp, axis_generic.bmp, allies_generic.bmp; G grows
  // past 2 only when the sides outnumber the nations by more than two, and the rows
  // above 2 repeat generic.bmp.
  const int G = std::max(SideCount - NationCount, 2);
  int c = G;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) != 0 && !NationTileFile(n).empty()) ++c;

  auto sheet = std::make_shared<gdi::Surface>(320, 24 * (c + 1));
  static const char* const kGeneric[3] = {"generic.bmp", "axis_generic.bmp", "allies_generic.bmp"};
  for (int k = 0; k <= G; ++k) {
    const std::string path = std::string("\\nationtiles\\") + kGeneric[k <= 2 ? k : 0];
    FileMustExist(path);
    gdi::BitBlt(*sheet, 0, 24 * k, 320, 24, LoadFile(path), 0, 0, gdi::SRCCOPY);
  }
  int r = G + 1;
  for (int n = 1; n <= NationCount; ++n) {
    // A nation out of play has no row of its own.
    if (NationSide(n) == 0) {
      NationTileRow(n) = 0;
      continue;
    }
    const std::string file = NationTileFile(n);
    if (!file.empty()) {
      NationTileRow(n) = static_cast<int16_t>(2 * r);
      gdi::BitBlt(*sheet, 0, 24 * r, 320, 24, LoadFile(file), 0, 0, gdi::SRCCOPY);
      ++r;
    } else {
      NationTileRow(n) = 0;
      if (NationSide(n) <= G) NationTileRow(n) = static_cast<int16_t>(2 * NationSide(n));
    }
  }
  FactorsDC = std::move(sheet);

  for (int u = 1; u <= UnitCount; ++u) {
    if (!UnitStrengthTile.InBounds(0, u)) break;
    const int nation = UnitData(u, UnitField::Nation);
    const int row = NationTileRow.InBounds(nation) ? NationTileRow(nation) : 0;
    UnitStrengthTile(0, u) = static_cast<uint8_t>(row & 0xFF);
  }
}

}  // namespace game
