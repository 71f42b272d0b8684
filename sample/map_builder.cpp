/*
 * Turns a text script into a map: parsing splits it into grids and numbered commands, the grids
 * are laid down first, and the commands then run in script order on the result. That order
 * matters, as ownership skips sea, deployment looks at ownership, and roads are routed over the
 * terrain and links present at that moment. Routes come from a shortest-path search that reuses
 * links already laid. Script errors are thrown as std::runtime_error and can leave the map partly
 * changed. FinishMap belongs at the end, once the script has been applied.
 */
#include "sample/map_builder.h"

#include <limits>
#include <queue>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "sample/art/tile_catalogue.h"
#include "sample/output_files.h"
#include "sample/terrain_table.h"

namespace sample {

// Case matters: r is river and R rough, f forest and F fortified, t town and T tundra. The set
// must match kChars in CharForTerrain, or printed terrain could not be used in a script again.
int TerrainForChar(char c) {
  switch (c) {
    case '~':
      return art::kSea;
    case '.':
      return art::kClear;
    case 'r':
      return art::kRiver;
    case 'M':
      return art::kMountains;
    case 'h':
      return art::kHills;
    case 'C':
      return art::kCity;
    case 'A':
      return art::kAirfield;
    case 's':
      return art::kSwamp;
    case 'f':
      return art::kForest;
    case 't':
      return art::kTown;
    case 'b':
      return art::kBocage;
    case 'l':
      return art::kLake;
    case 'n':
      return art::kCanal;
    case 'd':
      return art::kDesert;
    case 'P':
      return art::kPort;
    case 'R':
      return art::kRough;
    case 'j':
      return art::kJungle;
    case 'F':
      return art::kFortified;
    case 'T':
      return art::kTundra;
    default:
      return -1;
  }
}

char CharForTerrain(int code) {
  // The position is the terrain code: 5 gives C and 18, the last, gives T. The minus 1 leaves out
  // the closing null, so 19 gives a question mark, as negative codes do, and TerrainForChar
  // rejects that character.
  static constexpr char kChars[] = "~.rMhCAsftblndPRjFT";
  return code >= 0 && code < static_cast<int>(sizeof(kChars)) - 1 ? kChars[code] : '?';
}

// Column 0 sits under the # and the others show their last digit, so column 12 is headed 2. The #
// also makes Parse skip the header. The row number after each row is for the eye: Parse wants rows
// of exactly the map's width, so it must be cut before the text goes into a script.
std::string MapGridsText(const SampleMap& map) {
  std::string header = "#";
  for (int c = 1; c <= map.MaxCol(); ++c) header += static_cast<char>('0' + c % 10);
  std::string text = header + "\n[terrain]\n";
  for (int r = 0; r <= map.MaxRow(); ++r) {
    for (int c = 0; c <= map.MaxCol(); ++c) text += CharForTerrain(map.Terrain({c, r}));
    text += "  " + std::to_string(r) + "\n";
  }
  text += header + "\n[owner]\n";
  for (int r = 0; r <= map.MaxRow(); ++r) {
    for (int c = 0; c <= map.MaxCol(); ++c) {
      const int o = map.Owner({c, r});
      text += o == 0 ? '.' : o == 10 ? 'a' : static_cast<char>('0' + o);
    }
    text += "  " + std::to_string(r) + "\n";
  }
  return text;
}

namespace {

// Cost of entering a hex; a negative one bars it. Only the proportions matter: one mountain hex
// costs 30, so going round through nine clear hexes at 3 each, 27 in all, is still preferred.
int StepCost(int terrain) {
  switch (terrain) {
    case art::kSea:
      return -1;
    case art::kLake:
      return -1;
    case art::kCity:
    case art::kTown:
    case art::kPort:
    case art::kAirfield:
      return 2;
    case art::kClear:
    case art::kDesert:
    case art::kTundra:
      return 3;
    case art::kRiver:
    case art::kCanal:
      return 4;
    case art::kHills:
    case art::kRough:
    case art::kBocage:
    case art::kFortified:
      return 6;
    case art::kForest:
      return 5;
    case art::kMountains:
      return 30;
    case art::kSwamp:
    case art::kJungle:
      return 20;
    default:
      return 5;
  }
}

[[noreturn]] void Fail(const std::string& name, int line, const std::string& what) {
  throw std::runtime_error(name + " line " + std::to_string(line) + ": " + what);
}

// A missing argument arrives as an empty token and fails the comma test. Text that is no number,
// or too large for an int, makes stoi throw, which is turned into an error with the script's name
// and line.
Hex ParseHex(const std::string& token, const std::string& name, int line) {
  const auto comma = token.find(',');
  if (comma == std::string::npos) Fail(name, line, "expected column,row but found " + token);
  try {
    return {std::stoi(token.substr(0, comma)), std::stoi(token.substr(comma + 1))};
  } catch (const std::exception&) {
    Fail(name, line, "expected column,row but found " + token);
  }
}

// Takes the text between the first and the last quote, so quotes inside a name survive. With no
// quote, or only one, the result is empty.
std::string QuotedRest(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  const auto a = rest.find('"');
  const auto b = rest.rfind('"');
  if (a == std::string::npos || b == a) return {};
  return rest.substr(a + 1, b - a - 1);
}

struct Grids {
  int cols = 0, rows = 0;
  std::vector<std::string> terrain, owner;
};

void ApplyCommands(SampleMap& map, const std::vector<std::pair<int, std::string>>& lines,
                   const std::string& name) {
  for (const auto& line : lines) {
    // Plain names, not a structured binding: lambdas below use them.
    const int number = line.first;
    const std::string& text = line.second;
    std::istringstream in(text);
    std::string cmd;
    in >> cmd;
    auto checkHex = [&](Hex h) {
      if (!map.OnMap(h)) Fail(name, number, "hex off the map");
      return h;
    };
    if (cmd == "road" || cmd == "rail") {
      std::vector<Hex> points;
      std::string tok;
      while (in >> tok) points.push_back(checkHex(ParseHex(tok, name, number)));
      // Each pair of successive points is a search of its own: three points make two routes, a
      // single point none.
      for (std::size_t i = 1; i < points.size(); ++i)
        if (!TraceRoute(map, points[i - 1], points[i], cmd == "rail" ? kRailLink : kRoadLink))
          Fail(name, number, "no land route for the " + cmd);
    } else if (cmd == "place") {
      std::string tok, kind;
      in >> tok >> kind;
      const Hex h = checkHex(ParseHex(tok, name, number));
      int feature = kNoFeature;
      if (kind == "primary")
        feature = kPrimary;
      else if (kind == "secondary")
        feature = kSecondary;
      else if (kind == "oil")
        feature = kOil;
      else if (kind != "none")
        Fail(name, number, "unknown place kind " + kind);
      map.SetFeature(h, feature);
      map.SetName(h, QuotedRest(in));
    } else if (cmd == "terrain") {
      std::string tok, ch;
      in >> tok >> ch;
      const Hex h = checkHex(ParseHex(tok, name, number));
      const int t = ch.size() == 1 ? TerrainForChar(ch[0]) : -1;
      if (t < 0) Fail(name, number, "unknown terrain character " + ch);
      map.SetTerrain(h, t);
    } else if (cmd == "owner") {
      std::string a, b;
      int nation = 0;
      in >> nation >> a >> b;
      const Hex p = checkHex(ParseHex(a, name, number));
      const Hex q = checkHex(ParseHex(b, name, number));
      // Min and max let the corners come in any order. Sea is skipped, but rivers and lakes in the
      // box change hands.
      for (int c = std::min(p.col, q.col); c <= std::max(p.col, q.col); ++c)
        for (int r = std::min(p.row, q.row); r <= std::max(p.row, q.row); ++r)
          if (map.Terrain({c, r}) != art::kSea) map.SetOwner({c, r}, nation);
    } else if (cmd == "name") {
      std::string tok;
      in >> tok;
      const Hex h = checkHex(ParseHex(tok, name, number));
      map.SetName(h, QuotedRest(in));
    } else if (cmd == "home") {
      std::string tok;
      int nation = 0;
      in >> tok >> nation;
      map.SetHomeNation(checkHex(ParseHex(tok, name, number)), nation);
    } else if (cmd == "deploy") {
      int nation = 0;
      std::string a, b;
      in >> nation >> a >> b;
      const Hex p = checkHex(ParseHex(a, name, number));
      const Hex q = checkHex(ParseHex(b, name, number));
      for (int c = std::min(p.col, q.col); c <= std::max(p.col, q.col); ++c)
        for (int r = std::min(p.row, q.row); r <= std::max(p.row, q.row); ++r) {
          const Hex h{c, r};
          const int t = map.Terrain(h);
          // Ownership is read as it stands now, so the owner commands for this area must come
          // before deploy.
          if (map.Owner(h) == nation && t != art::kSea && !IsWaterTerrain(t))
            map.SetDeployment(h, nation);
        }
    } else {
      Fail(name, number, "unknown command " + cmd);
    }
  }
}

// Touches no map, so a malformed line is reported before anything is changed. Without a size line
// cols stays 0 and the first grid row fails the length test; a script of commands alone needs no
// size.
void Parse(std::string_view text, const std::string& name, Grids& grids,
           std::vector<std::pair<int, std::string>>& commands) {
  std::istringstream in{std::string(text)};
  std::string line;
  std::string section;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline keeps the carriage return of Windows line ends, which would make each grid row one
    // character too long.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      section = line;
      continue;
    }
    if (section.empty()) {
      std::istringstream words(line);
      std::string key;
      words >> key;
      if (key != "size") Fail(name, number, "expected size or a section");
      words >> grids.cols >> grids.rows;
      if (grids.cols < 2 || grids.rows < 2) Fail(name, number, "bad map size");
    } else if (section == "[terrain]") {
      if (static_cast<int>(line.size()) != grids.cols)
        Fail(name, number, "terrain row of the wrong length");
      grids.terrain.push_back(line);
    } else if (section == "[owner]") {
      if (static_cast<int>(line.size()) != grids.cols)
        Fail(name, number, "owner row of the wrong length");
      grids.owner.push_back(line);
    } else if (section == "[script]") {
      commands.emplace_back(number, line);
    } else {
      Fail(name, number, "unknown section " + section);
    }
  }
}

}  // namespace

// Links are laid only after the goal is reached, so a false result leaves the map unchanged. Equal
// hexes give true and lay nothing.
bool TraceRoute(SampleMap& map, Hex from, Hex to, int linkValue) {
  // Dijkstra over (hex, direction of arrival) so that water is only crossed straight.
  const int cols = map.MaxCol() + 1;
  const int n = map.HexCount() * 7;
  // Seven states per hex: 0 for a start without direction, 1 to 6 for the direction travelled on
  // arrival. With 10 columns, column 3, row 2 entered in direction 4 is (2 * 10 + 3) * 7 + 4 =
  // 165; dividing by 7 gives back hex 23 and remainder 4.
  auto key = [cols](Hex h, int dir) { return (h.row * cols + h.col) * 7 + dir; };
  std::vector<int> dist(static_cast<std::size_t>(n), std::numeric_limits<int>::max());
  std::vector<int> prev(static_cast<std::size_t>(n), -1);
  using Item = std::pair<int, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  // A route that starts on a bridge goes on straight across it.
  int startDir = 0;
  // A link in direction d is where the road came from, so travel goes on the opposite way. With
  // several links the highest d decides; with none the start may be left in any direction.
  if (IsWaterTerrain(map.Terrain(from)))
    for (int d = 1; d <= 6; ++d)
      if (map.LinkValue(from, d) != 0) startDir = Opposite(d);
  dist[key(from, startDir)] = 0;
  open.push({0, key(from, startDir)});
  int goal = -1;
  while (!open.empty()) {
    const auto [d, k] = open.top();
    open.pop();
    // A state that gets cheaper is pushed again, not updated in place, so its outdated entries
    // turn up later and are dropped here.
    if (d != dist[k]) continue;
    const int hexIndex = k / 7;
    const int arrived = k % 7;
    const Hex h{hexIndex % cols, hexIndex / cols};
    if (h == to) {
      goal = k;
      break;
    }
    const bool onWater = IsWaterTerrain(map.Terrain(h));
    for (int dir = 1; dir <= 6; ++dir) {
      if (onWater && arrived != 0 && dir != arrived) continue;  // straight across water
      const Hex nb = Step(h, dir);
      if (!map.OnMap(nb)) continue;
      int cost = StepCost(map.Terrain(nb));
      // Tested before the discount below, so an existing link cannot open sea or lake.
      if (cost < 0) continue;
      // Three clear hexes along a finished link cost 3 instead of 9, which makes routes merge
      // rather than run side by side.
      if (map.LinkValue(h, dir) >= linkValue) cost = 1;  // follow what is already built
      const int nk = key(nb, dir);
      if (d + cost < dist[nk]) {
        dist[nk] = d + cost;
        prev[nk] = k;
        open.push({dist[nk], nk});
      }
    }
  }
  if (goal < 0) return false;
  std::vector<Hex> path;
  // Walks back until the start's prev of -1, so the goal comes first and the loop below connects
  // each hex to the one after it on the way.
  for (int k = goal; k >= 0; k = prev[k]) path.push_back({(k / 7) % cols, (k / 7) / cols});
  for (std::size_t i = 1; i < path.size(); ++i)
    map.ConnectNeighbours(path[i], path[i - 1], linkValue);
  return true;
}

void ApplyMapScriptText(SampleMap& map, std::string_view text, const std::string& name) {
  Grids grids;
  std::vector<std::pair<int, std::string>> commands;
  Parse(text, name, grids, commands);
  if (!grids.terrain.empty()) {
    if (grids.cols != map.MaxCol() + 1 || grids.rows != map.MaxRow() + 1 ||
        static_cast<int>(grids.terrain.size()) != grids.rows)
      throw std::runtime_error(name + ": the terrain grid does not match the map size");
    for (int r = 0; r < grids.rows; ++r)
      for (int c = 0; c < grids.cols; ++c) {
        const int t = TerrainForChar(grids.terrain[r][c]);
        if (t < 0)
          throw std::runtime_error(name + ": unknown terrain character '" + grids.terrain[r][c] +
                                   "'");
        map.SetTerrain({c, r}, t);
      }
  }
  if (!grids.owner.empty()) {
    if (static_cast<int>(grids.owner.size()) != map.MaxRow() + 1)
      throw std::runtime_error(name + ": the owner grid does not match the map size");
    for (int r = 0; r <= map.MaxRow(); ++r)
      for (int c = 0; c <= map.MaxCol(); ++c) {
        const char ch = grids.owner[r][c];
        const int nation = ch == '.'                  ? 0
                           : ch == 'a'                ? 10
                           : (ch >= '1' && ch <= '9') ? ch - '0'
                                                      : -1;
        if (nation < 0) throw std::runtime_error(name + ": unknown owner character '" + ch + "'");
        map.SetOwner({c, r}, nation);
      }
  }
  ApplyCommands(map, commands, name);
}

SampleMap ReadMapScriptText(std::string_view text, const std::string& name) {
  Grids grids;
  std::vector<std::pair<int, std::string>> commands;
  Parse(text, name, grids, commands);
  if (grids.cols == 0) throw std::runtime_error(name + ": no size line");
  // The constructor takes the highest indices, not counts: a size of 40 by 30 gives columns 0 to
  // 39 and rows 0 to 29. The parse above serves only to find this size; the next call parses the
  // text again and applies it.
  SampleMap map(grids.cols - 1, grids.rows - 1);
  ApplyMapScriptText(map, text, name);
  return map;
}

SampleMap ReadMapScript(const std::filesystem::path& file) {
  return ReadMapScriptText(ReadInputText(file), file.string());
}

void ApplyMapScript(SampleMap& map, const std::filesystem::path& file) {
  ApplyMapScriptText(map, ReadInputText(file), file.string());
}

void CheckPortsBesideTheSea(const SampleMap& map, const std::string& name) {
  for (int c = 0; c <= map.MaxCol(); ++c)
    for (int r = 0; r <= map.MaxRow(); ++r) {
      if (map.Terrain({c, r}) != art::kPort) continue;
      bool sea = false;
      for (int d = 1; d <= 6; ++d) {
        const Hex n = Step({c, r}, d);
        // Only sea counts, so a port with nothing but lake or river beside it is reported.
        // Neighbours off the map are ruled out before their terrain is read.
        if (map.OnMap(n) && map.Terrain(n) == art::kSea) sea = true;
      }
      if (!sea)
        throw std::runtime_error(name + ": the port at " + std::to_string(c) + "," +
                                 std::to_string(r) + " has no sea beside it");
    }
}

// Call it after the last change to the map: nothing else here works out land masses or tiles
// again.
void FinishMap(SampleMap& map) {
  map.ComputeLandmasses();
  map.ChooseTiles();
}

}  // namespace sample
