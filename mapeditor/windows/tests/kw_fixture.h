#pragma once
// Hand-made files of the family's first game for the import tests: a KW map (".set"),
// a KW scenario ("game0NN.scn") and an older equipment file naming the unit types,
// built byte by byte from their layouts.

#include <cstdint>
#include <string>
#include <vector>

namespace mapeditor::testing {

class Bytes {
 public:
  Bytes& U8(int v) {
    b.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  Bytes& I16(int v) { return U8(v).U8(v >> 8); }
  Bytes& Text(const std::string& s, std::size_t width) {
    std::string t = s;
    t.resize(width, '\0');
    b += t;
    return *this;
  }
  std::string b;
};

// A KW map of (w + 1) x (h + 1) hexes; the per-hex vectors run row by row.
inline std::string KWMapFile(int w, int h, const std::vector<int>& road,
                             const std::vector<int>& owner, const std::vector<int>& tile) {
  Bytes f;
  f.Text("KW map", 101).I16(w).I16(h).Text("", 18);
  const std::size_t n = static_cast<std::size_t>(w + 1) * (h + 1);
  for (std::size_t i = 0; i < n; ++i) f.I16(static_cast<int>(i));  // names, not taken over
  for (std::size_t i = 0; i < n; ++i) f.U8(road.at(i));
  for (std::size_t i = 0; i < n; ++i) f.U8(owner.at(i));
  for (std::size_t i = 0; i < n; ++i) f.U8(0);
  for (std::size_t i = 0; i < n; ++i) f.I16(tile.at(i));
  return f.b;
}

struct KWFixtureUnit {
  int type, trans1, nation, trans2, x, y, strength, entrenchment, experience;
};

// A KW scenario: side 1 nations {a1, 0...}, side 2 nations {b1, b2, 0...}; victory
// values as given (then -1), deployment hexes, units and a trailing piece of a record.
inline std::string KWScenarioFile(int a1, int b1, int b2, const std::vector<int>& victory,
                                  const std::vector<std::pair<int, int>>& deployment,
                                  const std::vector<KWFixtureUnit>& units) {
  Bytes f;
  const int nations[12] = {a1, b1, 0, b2, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int v : nations) f.U8(v);
  for (int v = 1; v <= 6; ++v) f.U8(v);  // 12..17 copied
  f.U8(10).U8(5).U8(12).U8(20);          // core, aux, X, turns
  f.U8(1).U8(9).U8(39).U8(7).U8(3);      // day, month, year, copied, days per turn
  f.I16(100).I16(-5).U8(2).U8(3);        // pools, intervals
  f.U8(9).U8(8).U8(7).U8(6);             // 33..36 copied
  Bytes vict;
  for (int v : victory) vict.I16(v);
  vict.I16(-1);
  vict.b.resize(80, '\0');
  f.b += vict.b;
  f.I16(static_cast<int>(deployment.size()) + 1);
  for (auto [x, y] : deployment) f.I16(x).I16(y);
  f.I16(0).I16(0).I16(300).I16(200).U8(1).U8(2).U8(3).U8(4);
  for (int v = 11; v <= 18; ++v) f.U8(v);
  for (const auto& u : units)
    f.I16(u.type)
        .I16(u.trans1)
        .U8(u.nation)
        .I16(u.trans2)
        .I16(u.x)
        .I16(u.y)
        .U8(u.strength)
        .U8(u.entrenchment)
        .U8(u.experience);
  f.U8(1).U8(2).U8(3);  // a trailing piece of a record
  return f.b;
}

// An older equipment file whose records carry the names.
inline std::string OlderEquipmentFile(const std::vector<std::string>& names) {
  Bytes f;
  f.I16(static_cast<int>(names.size()));
  for (const auto& n : names) f.Text(n, 20).Text("", 30);
  return f.b;
}

}  // namespace mapeditor::testing
