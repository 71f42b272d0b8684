#pragma once
// A small world of sectors written into the test's installation: 5 x 4 sectors of 4 x 2
// hexes, so a window is 13 x 7 hexes (columns 0 to 12, rows 0 to 6) and the world 20
// columns wide. Every window file is of clear terrain; a test may give a window its
// own objective table.

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/airfield_fields.h"
#include "game/world/objective_fields.h"
#include "game/world/terrain_codes.h"
#include "game/world/world_sectors.h"
#include "world_fixture.h"

namespace game::testing {

inline constexpr WorldSize kSmallWorld{4, 3, 4, 2};

// An objective row of a window file.
struct WindowObjective {
  int col = 0, row = 0, owner = 0;
};

// An airfield of a window file: its hex is of airfield terrain and held by `owner`; the
// file's airfield row gives it `side`.
struct WindowAirfield {
  int col = 0, row = 0, owner = 0, side = 0;
};

// The bytes of a window map file of (maxCol + 1) x (maxRow + 1) clear hexes with the
// given objectives and airfields.
inline std::string WindowMapBytes(int maxCol, int maxRow,
                                  const std::vector<WindowObjective>& objectives,
                                  const std::vector<WindowAirfield>& airfields = {}) {
  std::string b = "Version ";
  auto i16 = [&b](int v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  i16(1);
  i16(maxCol);
  i16(maxRow);
  const std::size_t hexes =
      static_cast<std::size_t>(maxCol + 1) * static_cast<std::size_t>(maxRow + 1);
  const auto hex = [maxCol](int col, int row) { return static_cast<std::size_t>(row) * (maxCol + 1) + col; };
  for (int layer = 0; layer <= 6; ++layer) {
    std::string cells(hexes, layer == 0 ? '\1' : '\0');
    if (layer == 0)
      for (const WindowAirfield& a : airfields) cells[hex(a.col, a.row)] = static_cast<char>(kTerrainAirfield);
    b += cells;
  }
  for (std::size_t h = 0; h < hexes; ++h) i16(0);  // tiles
  std::string owners(2 * hexes, '\0');             // owners, then features
  for (const WindowAirfield& a : airfields) owners[hex(a.col, a.row)] = static_cast<char>(a.owner);
  b += owners;
  for (std::size_t h = 0; h < hexes; ++h) i16(0);  // deployment
  for (std::size_t h = 0; h < hexes; ++h) i16(1);  // land masses
  const int n = static_cast<int>(objectives.size());
  i16(n);
  for (int f = 0; f <= FieldNumber(ObjectiveField::Last); ++f) {
    i16(0);
    for (const WindowObjective& o : objectives) {
      const int values[] = {o.col, o.row, o.owner, 0, o.owner, 3};
      i16(values[f]);
    }
  }
  i16(static_cast<int>(airfields.size()));
  for (int f = 0; f <= 3; ++f) {
    i16(0);
    for (const WindowAirfield& a : airfields) {
      const int values[] = {a.side, a.col, a.row, kAirfieldFromMap};
      i16(values[f]);
    }
  }
  return b;
}

// Sizes the small world and writes every window's map file, (sc, sr) for sc 0 to 4 and
// sr 0 to 1, into the running test's fresh installation folder; window (0, 0) is
// loaded next by the caller.
inline void WriteSmallWorld() {
  const fs::path root = FreshInstallFolder();
  ApplyWorldSize(kSmallWorld);
  for (int sc = 0; sc <= kSmallWorld.across; ++sc)
    for (int sr = 0; sr <= kSmallWorld.down - 2; ++sr)
      WriteFile(root / "world" / ("s" + SectorCode(sc, sr) + ".map"),
                WindowMapBytes(3 * kSmallWorld.width, 3 * kSmallWorld.height, {}));
}

// Replaces the map file of window (sc, sr) with one holding the given objectives and
// airfields.
inline void WriteWindowObjectives(int sc, int sr, const std::vector<WindowObjective>& objectives,
                                  const std::vector<WindowAirfield>& airfields = {}) {
  WriteFile(platform::files::InstallFolder() / "world" / ("s" + SectorCode(sc, sr) + ".map"),
            WindowMapBytes(3 * kSmallWorld.width, 3 * kSmallWorld.height, objectives, airfields));
}

}  // namespace game::testing
