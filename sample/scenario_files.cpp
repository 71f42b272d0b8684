/*
 * Turns a scenario script into a Scenario, checks it against a map and writes the game's scenario
 * files from it. ReadScenarioScriptText reads the script line by line in one pass, so a command
 * can only use what earlier lines have set up: a unit takes its side from the nation lines above
 * it. The first error in the script throws, while CheckScenario gathers its problems and throws
 * them together. WriteScenario checks nothing itself, so a caller that wants the map rules kept
 * runs CheckScenario first. Nations and sides count from 1 in the script and the files, and their
 * vectors hold number n at index n - 1.
 */
#include "sample/scenario_files.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "sample/art/tile_catalogue.h"
#include "sample/equipment_catalogue.h"
#include "sample/nations_table.h"
#include "sample/output_files.h"
#include "sample/terrain_table.h"

namespace sample {
namespace {

// Marked noreturn so that Number and Real may end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& name, int line, const std::string& what) {
  throw std::runtime_error(name + " line " + std::to_string(line) + ": " + what);
}

// The match is exact, including case. The result counts from 1, which leaves 0 free to mean an
// unknown name.
int NationNumber(const std::string& text) {
  for (int n = 1; n <= kNationCount; ++n)
    if (kNations[n - 1].name == text) return n;
  return 0;
}

// The next word, or a quoted text.
std::string Word(std::istringstream& in) {
  in >> std::ws;
  // Quotes let a text hold blanks. There is no escape for a quote inside the text, and a missing
  // closing quote takes the rest of the line. At the end of the line the result is an empty
  // string, which Number and Real then report as a missing number.
  if (in.peek() == '"') {
    in.get();
    std::string text;
    std::getline(in, text, '"');
    return text;
  }
  std::string w;
  in >> w;
  return w;
}

int Number(std::istringstream& in, const std::string& name, int line) {
  const std::string w = Word(in);
  try {
    std::size_t used = 0;
    const int v = std::stoi(w, &used);
    // stoi stops at the first character that does not fit, so "12x" gives 12 with used = 2 against
    // a size of 3. The throw lands in the handler below, which also catches empty words and values
    // too large for an int.
    if (used != w.size()) throw std::invalid_argument(w);
    return v;
  } catch (const std::exception&) {
    Fail(name, line, "expected a number but found '" + w + "'");
  }
}

double Real(std::istringstream& in, const std::string& name, int line) {
  const std::string w = Word(in);
  try {
    return std::stod(w);
  } catch (const std::exception&) {
    Fail(name, line, "expected a number but found '" + w + "'");
  }
}

}  // namespace

// Sides count from 1, so 0 is free to mean that the nation is not in play. The reader relies on
// this both to refuse a nation listed twice and to refuse units of an unlisted nation.
int Scenario::SideOf(int nation) const {
  for (const auto& n : nations)
    if (n.nation == nation) return n.side;
  return 0;
}

// The name serves only for error messages; baseName becomes the stem of the files that
// WriteScenario creates.
Scenario ReadScenarioScriptText(const std::string& text, const std::string& name,
                                const std::string& baseName) {
  Scenario s;
  s.file = baseName;
  // All sides exist before the first command, so their number does not depend on the script. Index
  // 1 + n holds side 2 + n, the own side of nation n: nation 3 has side 5 at index 4. A side
  // command later renames side 1 or 2.
  s.sides.resize(2 + kNationCount);
  s.sides[0].name = std::string(kAllianceSides[0]);
  s.sides[1].name = std::string(kAllianceSides[1]);
  for (int n = 1; n <= kNationCount; ++n) s.sides[1 + n].name = std::string(kNations[n - 1].name);
  // Pairs of nations without a relation command keep attitude 0.
  s.attitudes.assign(kNationCount, std::vector<int>(kNationCount, 0));

  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // getline leaves the carriage return of a CRLF file, which would otherwise become part of an
    // unquoted last word or keep a blank line from being empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only a # in the first column starts a comment; an indented one is read as a command and
    // fails as unknown.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    const std::string cmd = Word(in);
    // Each call consumes the next word of the line, so calls must follow the order of the fields
    // in the script.
    auto nation = [&]() {
      const std::string n = Word(in);
      const int v = NationNumber(n);
      if (v == 0) Fail(name, number, "unknown nation " + n);
      return v;
    };
    if (cmd == "title")
      s.title = Word(in);
    else if (cmd == "description")
      s.description.push_back(Word(in));
    else if (cmd == "map")
      s.mapBase = Word(in);
    else if (cmd == "type")
      s.type = Number(in, name, number);
    else if (cmd == "turns")
      s.turns = Number(in, name, number);
    else if (cmd == "date") {
      s.day = Number(in, name, number);
      s.month = Number(in, name, number);
      s.year = Number(in, name, number);
    } else if (cmd == "days")
      s.daysPerTurn = Real(in, name, number);
    else if (cmd == "weather")
      s.weather = Word(in);
    else if (cmd == "ground")
      s.ground = Word(in);
    else if (cmd == "zone")
      s.zone = Word(in);
    else if (cmd == "surprise") {
      while (in >> std::ws, !in.eof()) s.surprise.push_back(Number(in, name, number));
    } else if (cmd == "politics")
      s.politics = Word(in);
    else if (cmd == "multiplier")
      s.multiplier = Real(in, name, number);
    else if (cmd == "side") {
      const int side = Number(in, name, number);
      if (side < 1 || side > 2) Fail(name, number, "alliance sides are 1 and 2");
      ScenarioSide& sd = s.sides[side - 1];
      sd.name = Word(in);
      // Skipping blanks before testing for the end keeps trailing blanks from being read as one
      // more, empty key.
      while (in >> std::ws, !in.eof()) {
        const std::string key = Word(in);
        // The value is read before the key is judged, so the pairs may come in any order. A key
        // given twice keeps the later value, and one left out keeps its default.
        const int v = Number(in, name, number);
        if (key == "core")
          sd.maxCore = v;
        else if (key == "aux")
          sd.maxAux = v;
        else if (key == "prestige")
          sd.prestige = v;
        else if (key == "pool")
          sd.pool = v;
        else if (key == "interval")
          sd.interval = v;
        else if (key == "air")
          sd.airTransports = v;
        else if (key == "naval")
          sd.navalTransports = v;
        else
          Fail(name, number, "unknown side value " + key);
      }
    } else if (cmd == "nation" || cmd == "neutral") {
      ScenarioNation n;
      n.nation = nation();
      // A neutral nation has no side in the script: its side follows from its number, so nation 4
      // stands on side 6.
      n.side = cmd == "neutral" ? 2 + n.nation : Number(in, name, number);
      if (n.side < 1 || n.side > 2 + kNationCount) Fail(name, number, "bad side");
      n.production = Real(in, name, number);
      // This looks before the nation is added, so that SideOf has one answer for each nation.
      if (s.SideOf(n.nation) != 0) Fail(name, number, "nation listed twice");
      s.nations.push_back(n);
    } else if (cmd == "relation") {
      const int a = nation();
      const int b = nation();
      const int v = Number(in, name, number);
      // Both directions are stored, so the table stays symmetric; a later relation for the same
      // pair replaces both.
      s.attitudes[a - 1][b - 1] = v;
      s.attitudes[b - 1][a - 1] = v;
    } else if (cmd == "bonus") {
      const int turn = Number(in, name, number);
      const int n = nation();
      s.bonuses.push_back({turn, n, Real(in, name, number)});
    } else if (cmd == "unit") {
      ScenarioUnit u;
      u.line = number;
      u.nation = nation();
      // The side is not in the unit line but copied from the nation, whose command must therefore
      // come earlier in the script.
      u.side = s.SideOf(u.nation);
      if (u.side == 0) Fail(name, number, "the unit's nation is not in play");
      const std::string design = Word(in);
      // The design is checked for this nation before its equipment number is looked up. The
      // transport below follows the same order.
      if (!Fields(design, u.nation)) Fail(name, number, "the nation does not field " + design);
      u.equipment = EquipmentNumber(design, u.nation);
      const std::string where = Word(in);
      const auto comma = where.find(',');
      if (comma == std::string::npos) Fail(name, number, "expected column,row");
      u.hex = {std::stoi(where.substr(0, comma)), std::stoi(where.substr(comma + 1))};
      u.strength = Number(in, name, number);
      u.experience = Number(in, name, number);
      u.entryTurn = Number(in, name, number);
      const std::string transport = Word(in);
      // A dash leaves transport at 0, the value the order of battle then carries for no transport.
      if (transport != "-") {
        if (!Fields(transport, u.nation)) Fail(name, number, "unknown transport " + transport);
        u.transport = EquipmentNumber(transport, u.nation);
        if (EquipmentSet()[u.transport].fields[1] != kGroundTransport)
          Fail(name, number, transport + " is not a ground transport");
      }
      u.name = Word(in);
      if (u.name.size() > 20) Fail(name, number, "unit name longer than 20 characters");
      s.units.push_back(u);
    } else {
      Fail(name, number, "unknown command " + cmd);
    }
  }
  // Tested after the loop because the map command may stand anywhere; the line reported is the
  // last one read.
  if (s.mapBase.empty()) Fail(name, number, "no map named");
  return s;
}

Scenario ReadScenarioScript(const std::filesystem::path& file, const std::string& baseName) {
  return ReadScenarioScriptText(ReadInputText(file), file.string(), baseName);
}

// Problems are collected as text, so one run shows them all, each unit's with its script line.
void CheckScenario(const Scenario& s, const SampleMap& map) {
  std::string problems;
  std::map<std::tuple<int, int, int, int>, int>
      stacks;  // (entry turn, column, row, air) -> strength
  for (const ScenarioUnit& u : s.units) {
    const std::string at = "line " + std::to_string(u.line) + ": ";
    // A unit off the map is skipped before its terrain is asked for, and it does not count towards
    // a stack.
    if (!map.OnMap(u.hex)) {
      problems += at + "off the map\n";
      continue;
    }
    const auto& f = EquipmentSet()[u.equipment].fields;
    const int terrain = map.Terrain(u.hex);
    const bool air = f[16] == kAirMode;
    const bool naval = f[16] == kNavalMode;
    if (naval && terrain != art::kSea && terrain != art::kPort) problems += at + "a ship on land\n";
    if (!air && !naval && (terrain == art::kSea || IsWaterTerrain(terrain)))
      problems += at + "a land unit on water\n";
    if (u.strength < 1 || u.strength > 15) problems += at + "strength out of range\n";
    // Entry turns -1 and 0 share a key, since both kinds of unit are there from the start. Units
    // arriving on different turns, and air and surface units, are summed apart. Strengths 10 and 6
    // on one hex at turn 0 make 16 and exceed the limit of 15, but with the second arriving on
    // turn 3 both pass.
    stacks[{std::max(u.entryTurn, 0), u.hex.col, u.hex.row, air ? 1 : 0}] += u.strength;
  }
  for (const auto& [key, strength] : stacks)
    if (strength > 15)
      problems += "stack over the limit at " + std::to_string(std::get<1>(key)) + "," +
                  std::to_string(std::get<2>(key)) + "\n";
  if (!problems.empty()) throw std::runtime_error("scenario " + s.file + ":\n" + problems);
}

void WriteScenario(const fs::path& folder, const Scenario& s) {
  {
    TextFile scn(folder / (s.file + ".scn"));
    scn.Line(s.mapBase + ".map");
    scn.Line(s.mapBase + ".bmp");
    scn.Line(s.file + ".oob");
    scn.Line("weather," + s.weather);
    scn.Line("ground conditions," + s.ground);
    scn.Line("weather zone," + s.zone);
    scn.Line("Politics," + s.politics);
    scn.Line("Scenario Type," + std::to_string(s.type));
    scn.Line("default");
    scn.Save();
  }
  {
    TextFile txt(folder / (s.file + ".txt"));
    txt.Record({s.title});
    for (const auto& line : s.description) txt.Record({line});
    txt.Save();
  }
  {
    TextFile oob(folder / (s.file + ".oob"));
    const int sides = s.SideCount();
    // Writes one value for all sides in side order before the next kind of value begins, each
    // under its own label line.
    auto perSide = [&](const std::string& rest, auto value) {
      for (int n = 1; n <= sides; ++n) {
        oob.Line("* Side " + std::to_string(n) + rest);
        oob.Line(NumberText(value(s.sides[n - 1])));
      }
    };
    oob.Line("* Movement sequences or sides");
    oob.Line(NumberText(sides));
    oob.Line("* sequence/side names");
    for (const auto& side : s.sides) oob.Record({side.name});
    oob.Line("* Total number of nations in the scenario");
    oob.Line(NumberText(static_cast<double>(s.nations.size())));
    oob.Line("* Nation Number-Nation name-production-move sequence-strength tile-id number");
    for (const auto& n : s.nations)
      oob.Record({n.nation, std::string(kNations[n.nation - 1].name), n.production, n.side,
                  kNations[n.nation - 1].tileRow});
    oob.Line("* number of starting units in scenario");
    oob.Line(NumberText(static_cast<double>(s.units.size())));
    oob.Line(
        "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of "
        "entry-trans1-trans2");
    for (const auto& u : s.units)
      oob.Record({u.name, u.hex.col, u.hex.row, u.strength, u.entrenchment, u.side, u.nation,
                  u.equipment, u.experience, u.entryTurn, u.transport, 0});
    for (int side = 1; side <= 2; ++side) {
      oob.Line("* Side " + std::to_string(side) + " Nations Available");
      // The line always has six numbers, with unused places 0: nations 1 and 4 on a side give
      // "1,4,0,0,0,0". Neutral nations appear in neither list, as their sides lie above 2.
      std::array<int, 6> list{};
      int k = 0;
      for (const auto& n : s.nations)
        if (n.side == side && k < 6) list[k++] = n.nation;
      std::string text;
      for (int i = 0; i < 6; ++i) text += (i ? "," : "") + std::to_string(list[i]);
      oob.Line(text);
    }
    oob.Line("* 6 unknown bytes");
    oob.Line("0,0,0,0,0,0");
    // Here the two limits alternate side by side, which perSide cannot do, as it finishes one
    // value for all sides first.
    for (int n = 1; n <= sides; ++n) {
      oob.Line("* Side " + std::to_string(n) + " max Core units");
      oob.Line(NumberText(s.sides[n - 1].maxCore));
      oob.Line("* Side " + std::to_string(n) + " max Aux units");
      oob.Line(NumberText(s.sides[n - 1].maxAux));
    }
    oob.Line("* Scenario Turns");
    oob.Line(NumberText(s.turns));
    oob.Line("* Day Month Year");
    oob.Line(std::to_string(s.day) + "," + std::to_string(s.month) + "," + std::to_string(s.year));
    oob.Line("* unknown byte");
    oob.Line("0");
    oob.Line("* Days per turn");
    oob.Line(NumberText(s.daysPerTurn));
    perSide(" prestige pool", [](const ScenarioSide& d) { return d.pool; });
    perSide(" prestige interval", [](const ScenarioSide& d) { return d.interval; });
    oob.Line("* number of core and aux units starting on map for side 1 and side 2 (old stuff)");
    oob.Line("0,0,0,0");
    perSide(" prestige", [](const ScenarioSide& d) { return d.prestige; });
    perSide(" Air transport available", [](const ScenarioSide& d) { return d.airTransports; });
    perSide(" Naval transport available", [](const ScenarioSide& d) { return d.navalTransports; });
    oob.Line("* 8 unknown bytes");
    oob.Line("0,0,0,0,0,0,0,0");
    oob.Line("* first turn multiplier");
    oob.Line(NumberText(s.multiplier));
    oob.Save();
  }
  // The attitudes go out as 16-bit numbers, row by row, with no header or count, so the size of
  // the table follows from the number of nations alone.
  ByteWriter pol;
  for (int i = 0; i < kNationCount; ++i)
    for (int j = 0; j < kNationCount; ++j) pol.Int16(s.attitudes[i][j]);
  pol.Save(folder / (s.file + ".pol"));
  if (!s.bonuses.empty()) {
    TextFile ppt(folder / (s.file + ".ppt"));
    ppt.Record({"Bonus production points: turn, nation, amount"});
    for (const auto& b : s.bonuses) ppt.Record({b.turn, b.nation, b.amount});
    ppt.Save();
  }
  // The items are written as the script gave them, so the closing -1 has to be among them.
  if (!s.surprise.empty()) {
    TextFile spr(folder / (s.file + ".spr"));
    spr.Record({"Surprise of the first turn: 1 = every side but side 1 has fired its shots, -1 ends the list"});
    for (int item : s.surprise) spr.Record({item});
    spr.Save();
  }
}

}  // namespace sample
