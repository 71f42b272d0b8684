// The pictures built per scenario from the nations in play: the three flag strips and
// the strength-digit sheet with each nation's row.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

namespace {

// The generic rows 0..G of the digit sheet: generic.bmp, axis_generic.bmp,
// allies_generic.bmp; G grows past 2 only when the sides outnumber the nations by more
// than two, and the rows above 2 repeat generic.bmp.
int GenericRows() {
  return std::max(SideCount - NationCount, 2);
}

std::shared_ptr<gdi::Surface> SheetWithGenericRows(int rows) {
  const int G = GenericRows();
  auto sheet = std::make_shared<gdi::Surface>(320, 24 * (rows + 1));
  static const char* const kGeneric[3] = {"generic.bmp", "axis_generic.bmp", "allies_generic.bmp"};
  for (int k = 0; k <= G; ++k) {
    const std::string path = std::string("\\nationtiles\\") + kGeneric[k <= 2 ? k : 0];
    FileMustExist(path);
    gdi::BitBlt(*sheet, 0, 24 * k, 320, 24, LoadFile(path), 0, 0, gdi::SRCCOPY);
  }
  return sheet;
}

// Each unit shows its figures on its nation's row.
void GiveUnitsTheirNationsRows() {
  for (int u = 1; u <= UnitCount; ++u) {
    if (!UnitStrengthTile.InBounds(0, u)) break;
    const int nation = UnitData(u, UnitField::Nation);
    const int row = NationTileRow.InBounds(nation) ? NationTileRow(nation) : 0;
    UnitStrengthTile(0, u) = static_cast<uint8_t>(row & 0xFF);
  }
}

// Whether the nations' rows are rows a game gives: each on a sheet of the generic rows
// and one row per nation, and each row above the generic ones the picture of one nation
// only. `last` is the last row of the sheet they need.
bool RowsFitASheet(int& last) {
  const int G = GenericRows();
  const int rows = G + NationCount;
  std::vector<int> pictureOf(static_cast<std::size_t>(rows) + 1, 0);
  last = G;
  for (int n = 1; n <= NationCount; ++n) {
    const int row = NationTileRow(n);
    if (row < 0 || row > 2 * rows + 1) return false;
    const int r = row / 2;
    last = std::max(last, r);
    if (r <= G || NationTileFile(n).empty()) continue;
    int& owner = pictureOf[static_cast<std::size_t>(r)];
    if (owner != 0) return false;
    owner = n;
  }
  return true;
}

}  // namespace

void LoadNationTiles() {
  const int G = GenericRows();
  int c = G;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) != 0 && !NationTileFile(n).empty()) ++c;

  auto sheet = SheetWithGenericRows(c);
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
  GiveUnitsTheirNationsRows();
}

void LoadNationTilesOfSavedGame() {
  // The rows are the game's as saved: numbered when the game began, a nation that
  // entered play since on the generic row it was given, one that left play on its own.
  // Numbering them again would move the figures of every nation after one that entered
  // play. Rows that no game gives are numbered as a new game numbers them.
  int last = 0;
  if (!NationTileRow.IsAllocated() || NationTileRow.UBound() < NationCount ||
      !RowsFitASheet(last)) {
    LoadNationTiles();
    return;
  }
  const int G = GenericRows();
  auto sheet = SheetWithGenericRows(last);
  for (int n = 1; n <= NationCount; ++n) {
    const int r = NationTileRow(n) / 2;
    if (r <= G) continue;
    const std::string file = NationTileFile(n);
    if (!file.empty()) gdi::BitBlt(*sheet, 0, 24 * r, 320, 24, LoadFile(file), 0, 0, gdi::SRCCOPY);
  }
  FactorsDC = std::move(sheet);
  GiveUnitsTheirNationsRows();
}

}  // namespace game
