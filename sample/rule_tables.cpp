/*
 * Holds the game rules as constant tables and small pure functions and writes them out as text
 * files. WriteRuleTables is the entry point and calls one writer per file; each writer builds its
 * text in a TextFile and saves it at the end. The writers share no changing state, so they do not
 * depend on each other's order. Class, mode and terrain numbers serve as array indexes throughout,
 * so the order of the tables here has to agree with the constants that number them.
 */
#include "sample/rule_tables.h"

#include <string>

#include "sample/art/tile_catalogue.h"
#include "sample/equipment_catalogue.h"
#include "sample/output_files.h"
#include "sample/terrain_table.h"

namespace sample {
namespace {

// The position is the class number: the class, combat and research writers look names up by index,
// and classnames.txt lists them in this order.
constexpr std::array<std::string_view, 20> kClassNames = {
    "Infantry",         "Tank",          "Recon",           "Anti-Tank",       "Artillery",
    "Anti-Aircraft",    "Air Defense",   "Fortification",   "Fighter",         "Tactical Bomber",
    "Level Bomber",     "Submarine",     "Lt Capital Ship", "Hv Capital Ship", "Aircraft Carrier",
    "Ground Transport", "Air Transport", "Naval Transport", "Supply",          "Factory"};

// The position is the mode number, and the second value goes to movemode.txt as the fuel flag. The
// numbers have to match the mode constants that MoveCost compares with.
constexpr std::array<MoveModeEntry, 10> kModes = {{{"Tracked", 1},
                                                   {"Half-tracked", 1},
                                                   {"Wheeled", 1},
                                                   {"Leg", 0},
                                                   {"Towed", 0},
                                                   {"Air", 1},
                                                   {"Naval", 1},
                                                   {"Mountain", 0},
                                                   {"Garrison", 0},
                                                   {"Rail", 0}}};

constexpr int X = 255;  // impassable
// One less than X, with every ordinary cost far below, so that the single test "dry >= W" in
// MoveCost catches both special values.
constexpr int W = 254;  // costs the whole move

// Dry costs of the ground modes: tracked, half-tracked, wheeled, leg, towed, mountain,
// garrison (modes 0 to 4, 7 and 8), per terrain code.
constexpr int kDryCost[art::kTerrainCount][7] = {
    {X, X, X, X, X, X, X},  // sea
    {1, 1, 2, 1, 2, 1, 1},  // clear
    {X, X, X, X, X, X, X},  // river: crossed by bridges and bridging engineers
    {W, W, X, 3, X, 2, 3},  // mountains
    {2, 2, 3, 2, 3, 1, 2},  // hills
    {1, 1, 1, 1, 1, 1, 1},  // city, also the cost of every step along a road or rail link
    {1, 1, 1, 1, 1, 1, 1},  // airfield
    {4, 4, X, 3, X, 3, 3},  // swamp
    {2, 2, 3, 2, 3, 2, 2},  // forest
    {1, 1, 1, 1, 1, 1, 1},  // town
    {3, 3, 3, 2, 3, 2, 2},  // bocage
    {X, X, X, X, X, X, X},  // lake
    {X, X, X, X, X, X, X},  // canal
    {2, 2, 2, 2, 3, 2, 2},  // desert
    {1, 1, 1, 1, 1, 1, 1},  // port
    {2, 2, 3, 2, 3, 1, 2},  // rough
    {4, 4, X, 3, X, 2, 3},  // jungle
    {2, 2, 2, 2, 2, 2, 2},  // fortified
    {2, 2, 3, 2, 3, 2, 2},  // tundra
};

// Packs the seven ground modes into the columns of kDryCost, closing the gap that air and naval
// leave before mountain. Any other mode gives -1, which MoveCost turns into impassable.
int GroundColumn(int mode) {
  switch (mode) {
    case kTracked:
      return 0;
    case kHalfTracked:
      return 1;
    case kWheeled:
      return 2;
    case kLeg:
      return 3;
    case kTowed:
      return 4;
    case kMountain:
      return 5;
    case kGarrison:
      return 6;
    default:
      return -1;
  }
}

// Terrain whose cost neither mud nor frost changes in MoveCost.
bool IsPaved(int terrain) {
  return terrain == art::kCity || terrain == art::kPort || terrain == art::kAirfield ||
         terrain == art::kTown;
}

void WriteClasses(const fs::path& data) {
  TextFile f(data / "classes.txt");
  f.Line(NumberText(kClassMax));
  f.Record(
      {"Attack ranges: one row per attacker class, one column per target class 0 to 19; 255 = "
       "cannot attack"});
  // The rows are put together by hand because Record takes a list fixed in the source, while these
  // columns come from a loop. That is also why the name is given its quotes here.
  for (int a = 0; a <= kClassMax; ++a) {
    std::string line = "\"" + std::string(kClassNames[a]) + "\"";
    for (int t = 0; t <= kClassMax; ++t) line += "," + NumberText(AttackRange(a, t));
    f.Line(line);
  }
  f.Save();
}

void WriteTerrain(const fs::path& data) {
  TextFile f(data / "terrain.txt");
  f.Record({"Terrain list"});
  f.Line(NumberText(kTerrainCount));
  f.Record(
      {"name, entrenchment step, maximum entrenchment, initiative cap, red, green, blue, sight "
       "blocking"});
  for (const TerrainRules& t : kTerrainRules) {
    // The colour is split into three decimal columns by shifting: 0x6A7A40 would be written as
    // 106, 122, 64. It comes from the same function as the dots of the strategic picture, so the
    // two agree.
    const auto rgb = art::TerrainDotColour(t.code);
    f.Record({std::string(art::TerrainName(t.code)), t.entrenchStep, t.entrenchMax, t.initiativeCap,
              static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
              static_cast<int>(rgb & 0xFF), t.sightBlock});
  }
  f.Save();
}

void WriteMoveCosts(const fs::path& data) {
  TextFile f(data / "movecost.txt");
  f.Record(
      {"Movement costs per mode and terrain: dry, muddy, frozen (255 impassable, 254 the whole "
       "move)"});
  f.Line(NumberText(kMoveModeCount));
  // One block per mode, opened by an unquoted line such as "*0 Tracked" and followed by one record
  // per terrain in code order. The last argument of MoveCost is the ground state, in the column
  // order dry, muddy, frozen.
  for (int m = 0; m < kMoveModeCount; ++m) {
    f.Line("*" + std::to_string(m) + " " + std::string(kModes[m].name));
    for (int t = 0; t < kTerrainCount; ++t)
      f.Record({std::string(art::TerrainName(t)), MoveCost(t, m, 0), MoveCost(t, m, 1),
                MoveCost(t, m, 2)});
  }
  f.Save();
}

void WriteMoveModes(const fs::path& data) {
  TextFile f(data / "movemode.txt");
  f.Record({"Movement modes: number, name, uses fuel (1 yes, 0 no)"});
  f.Line(NumberText(kMoveModeCount));
  for (int m = 0; m < kMoveModeCount; ++m)
    f.Record({m, std::string(kModes[m].name), kModes[m].usesFuel});
  f.Save();
}

void WriteMonths(const fs::path& data) {
  static constexpr std::string_view kMonths[12] = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
  TextFile f(data / "months.txt");
  for (auto m : kMonths) f.Record({std::string(m)});
  f.Save();
}

// Attack multiplier in tenths of a class on a terrain (optional combat system).
int CombatModifier(int terrain, int cls) {
  // The three groups share no terrain, so the order of the tests below does not matter. Terrain in
  // none of them, such as fortified or river, falls through to the last value of a line. For a
  // tank that makes 7 in forest, 8 in hills, 12 on clear ground and 10 on fortified ground, where
  // 10 leaves the attack unchanged.
  const bool closeTerrain = terrain == art::kCity || terrain == art::kForest ||
                            terrain == art::kJungle || terrain == art::kBocage ||
                            terrain == art::kTown || terrain == art::kPort;
  const bool rugged = terrain == art::kMountains || terrain == art::kSwamp ||
                      terrain == art::kRough || terrain == art::kHills;
  const bool open = terrain == art::kClear || terrain == art::kDesert || terrain == art::kTundra ||
                    terrain == art::kAirfield;
  switch (cls) {
    case kInfantry:
      return closeTerrain ? 12 : rugged ? 11 : 10;
    case kTank:
      return closeTerrain ? 7 : rugged ? 8 : open ? 12 : 10;
    case kRecon:
      // Rugged ground has no entry of its own here and ends at 10.
      return closeTerrain ? 8 : open ? 11 : 10;
    case kAntiTank:
      return closeTerrain ? 11 : 10;
    case kArtillery:
      return terrain == art::kMountains ? 8 : 10;
    case kFortification:
      return terrain == art::kFortified ? 12 : 10;
    case kTacticalBomber:
    case kLevelBomber:
      return closeTerrain ? 8 : 10;
    default:
      return 10;
  }
}

void WriteCombatModifiers(const fs::path& data) {
  TextFile f(data / "cmbtmod.txt");
  f.Record({"Attack multipliers in tenths under the optional combat system"});
  f.Record({"one row per terrain, one column per class 0 to 19"});
  // Built by hand like the rows of classes.txt, as the columns come from a loop.
  for (int t = 0; t < kTerrainCount; ++t) {
    std::string line = "\"" + std::string(art::TerrainName(t)) + "\"";
    for (int c = 0; c <= kClassMax; ++c) line += "," + NumberText(CombatModifier(t, c));
    f.Line(line);
  }
  f.Save();
}

// Research divisors of a class for columns 1 to 14: soft, hard, air, naval attack;
// ground, air, close defence; bomb load; initiative; range; spotting; move; price;
// fuel. 0 = research does not improve that value.
std::array<int, 14> ResearchRow(int cls) {
  // A row must spell out all 14 values in column order: a shorter list would still compile and
  // fill the end with zeros, which mean "not improved". Classes without a case get only ground
  // defence, air defence and price.
  switch (cls) {
    case kInfantry:
      return {3, 4, 0, 0, 3, 5, 3, 0, 5, 0, 6, 0, 4, 0};
    case kTank:
      return {3, 3, 0, 0, 3, 5, 5, 0, 5, 0, 6, 8, 4, 3};
    case kRecon:
      return {4, 4, 0, 0, 4, 6, 6, 0, 5, 0, 3, 6, 4, 3};
    case kAntiTank:
      return {5, 3, 0, 0, 4, 6, 5, 0, 5, 0, 6, 0, 4, 0};
    case kArtillery:
      return {3, 4, 0, 0, 5, 6, 6, 0, 6, 8, 6, 0, 4, 0};
    case kAntiAircraft:
    case kAirDefense:
      return {5, 5, 3, 0, 5, 4, 6, 0, 5, 8, 6, 0, 4, 0};
    case kFortification:
      return {4, 4, 6, 4, 3, 4, 3, 0, 6, 0, 6, 0, 4, 0};
    case kFighter:
      return {5, 6, 3, 0, 4, 3, 0, 0, 4, 0, 5, 6, 4, 3};
    case kTacticalBomber:
      return {3, 3, 5, 3, 4, 4, 0, 4, 5, 0, 5, 6, 4, 3};
    case kLevelBomber:
      return {3, 4, 0, 5, 4, 4, 0, 3, 6, 0, 6, 6, 4, 3};
    case kSubmarine:
      return {0, 0, 0, 3, 4, 0, 0, 0, 5, 0, 5, 6, 4, 3};
    case kLightCapitalShip:
    case kHeavyCapitalShip:
      return {5, 5, 4, 3, 4, 4, 0, 0, 5, 8, 5, 8, 4, 3};
    case kAircraftCarrier:
      return {0, 0, 4, 5, 4, 4, 0, 0, 6, 0, 5, 8, 4, 3};
    case kGroundTransport:
    case kAirTransport:
    case kNavalTransport:
      return {0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0, 6, 4, 3};
    default:
      return {0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 4, 0};
  }
}

void WriteResearch(const fs::path& data) {
  TextFile f(data / "rd.csv");
  f.Line(
      "Class,Soft,Hard,Air,Naval,GroundDef,AirDef,CloseDef,Bombs,Initiative,Range,Spotting,Move,"
      "Price,Fuel");
  // Plain comma-separated text without quotes, which works because no class name holds a comma.
  // Each row has the name and 14 values, matching the 15 headings above.
  for (int c = 0; c <= kClassMax; ++c) {
    std::string line(kClassNames[c]);
    for (int v : ResearchRow(c)) line += "," + std::to_string(v);
    f.Line(line);
  }
  f.Save();
}

// Next ground condition from the present one, the cloud level (0 clear, 1 overcast,
// 2 precipitation) and the cold flag.
int NextGround(int ground, int cloud, int cold) {
  // Ground is 0 dry, 1 muddy, 2 frozen. Precipitation overrides the present state: frozen when
  // cold, mud when warm.
  if (cloud == 2) return cold ? 2 : 1;
  // Cold without precipitation freezes mud only; dry ground stays dry and frozen ground stays
  // frozen.
  if (cold) return ground == 1 ? 2 : ground;
  // One step at a time, so frozen ground needs two warm clear turns to get dry: 2, 1, 0. Under a
  // warm overcast sky the ground stays as it is.
  if (cloud == 0) return ground == 0 ? 0 : ground - 1;  // frozen thaws to mud, mud dries
  return ground;
}

// Sky states of the weather codes (code = ground x 8 + sky).
enum Sky { kClear, kOvercast, kRain, kSnow, kStorm, kFog, kShowers, kSleet };

bool Precipitation(int sky) { return sky == kRain || sky == kSnow || sky == kStorm || sky == kShowers || sky == kSleet; }

// Next sky from the present one, the cloud level and the cold flag: heavy cloud brings
// rain or snow, and a storm where it already rained; light cloud after precipitation
// brings showers or sleet, and fog over wet warm ground; a storm clears to overcast.
int NextSky(int ground, int sky, int cloud, int cold) {
  if (cloud == 2) {
    if (cold) return kSnow;
    // Only rain or a storm leads to a storm; showers, snow and sleet start again with rain. A
    // storm goes on for as long as the heavy cloud stays warm.
    return sky == kRain || sky == kStorm ? kStorm : kRain;
  }
  if (cloud == 1) {
    if (Precipitation(sky)) return cold ? kSleet : kShowers;
    // Fog needs a clear sky at present, so it cannot follow itself: under continued light cloud it
    // turns to overcast.
    if (!cold && ground == 1 && sky == kClear) return kFog;
    return kOvercast;
  }
  // A storm takes one turn of overcast on the way; every other sky clears at once.
  return sky == kStorm ? kOvercast : kClear;
}

void WriteWeather(const fs::path& install) {
  static constexpr std::string_view kGround[3] = {"Dry", "Muddy", "Frozen"};
  static constexpr std::string_view kSky[8] = {"Clear", "Overcast", "Rain",    "Snow",
                                               "Storm", "Fog",      "Showers", "Sleet"};
  TextFile f(install / "weather.txt");
  f.Record(
      {"Weather codes (ground x 8 + sky): next code for cloud 0 warm, 0 cold, 1 warm, 1 cold, 2 "
       "warm, 2 cold"});
  for (int code = 0; code < 24; ++code) {
    const int ground = code / 8, sky = code % 8;
    const std::string name = std::string(kSky[sky]) + ", " + std::string(kGround[ground]);
    // Ground and sky both advance from the present state and are packed again as ground x 8 + sky.
    // Code 10 is rain on muddy ground, and its row reads 10, "Rain, Muddy", 0, 16, 14, 23, 12, 19;
    // the 14, for light cloud and warm, is 1 x 8 + 6, showers over mud.
    auto next = [&](int cloud, int cold) {
      return NextGround(ground, cloud, cold) * 8 + NextSky(ground, sky, cloud, cold);
    };
    f.Record({code, name, next(0, 0), next(0, 1), next(1, 0), next(1, 1), next(2, 0), next(2, 1)});
  }
  f.Save();
}

void WriteClassNames(const fs::path& data) {
  TextFile f(data / "classnames.txt");
  for (auto n : kClassNames) f.Record({std::string(n)});
  f.Save();
}

void WriteHexInfo(const fs::path& data) {
  TextFile f(data / "hex_info.txt");
  // Label and value pairs taken from the art constants, so the file follows the tile and counter
  // sizes when those change.
  f.Record({"tile width", art::kTileWidth});
  f.Record({"tile height", art::kTileHeight});
  f.Record({"top side width", art::kHexTopWidth});
  f.Record({"unit counter width", art::kUnitIconWidth});
  f.Record({"unit counter height", art::kUnitIconHeight});
  f.Save();
}

void WriteFlagOffsets(const fs::path& install) {
  TextFile f(install / "flags.xy");
  f.Line("20");
  f.Line("30");
  f.Save();
}

}  // namespace

// Hands out a reference to the constant table itself, which lives as long as the program, so
// callers may keep it.
const std::array<std::string_view, 20>& ClassNames() {
  return kClassNames;
}
const std::array<MoveModeEntry, 10>& MoveModes() {
  return kModes;
}

int MoveCost(int terrain, int mode, int ground) {
  // Comes before everything else because terrain indexes kDryCost further down; it holds for air
  // movement as well.
  if (terrain < 0 || terrain >= kTerrainCount) return X;
  if (mode == kAirMode) return 1;
  if (mode == kNavalMode) return terrain == art::kSea || terrain == art::kPort ? 1 : X;
  // The table has no rail column: rail movement costs 1 in a city or port and is impassable on all
  // other terrain.
  if (mode == kRail) return terrain == art::kCity || terrain == art::kPort ? 1 : X;
  const int col = GroundColumn(mode);
  if (col < 0) return X;
  const int dry = kDryCost[terrain][col];
  // Wheeled and towed units suffer more from mud and frost than the other ground modes.
  const bool wheels = mode == kWheeled || mode == kTowed;
  if (ground == 1) {  // mud: roads and towns stay, open ground gets heavy
    // The special values must leave before the arithmetic: 254 + 1 would turn "the whole move"
    // into "impassable", and the cap of 8 would make impassable ground passable.
    if (dry >= W || IsPaved(terrain)) return dry;
    // A dry cost of 2 becomes 4 for wheels and 3 for the other modes.
    return wheels ? std::min(dry * 2, 8) : dry + 1;
  }
  if (ground == 2) {  // frozen: rivers, lakes, canals and swamps carry troops
    // Has to stand before the test for special values, since a river is X when dry and would be
    // returned as impassable. A swamp gets cheaper too: 4 for tracked units when dry, 2 when
    // frozen.
    if (IsWaterTerrain(terrain) || terrain == art::kSwamp) return wheels ? 3 : 2;
    if (dry >= W || IsPaved(terrain)) return dry;
    return wheels ? dry + 1 : dry;
  }
  return dry;
}

int AttackRange(int a, int t) {
  // The range tests here and for ships rely on the class numbering: everything up to fortification
  // is ground, and submarine to aircraft carrier is an unbroken run of warships. A class inserted
  // into either run would change its target type unnoticed.
  const bool tGround =
      t <= kFortification || t == kGroundTransport || t == kSupplyUnit || t == kFactoryUnit;
  const bool tAir =
      t == kFighter || t == kTacticalBomber || t == kLevelBomber || t == kAirTransport;
  const bool tNaval = (t >= kSubmarine && t <= kAircraftCarrier) || t == kNavalTransport;
  // Submarines are split off because artillery, fortifications and other submarines reach ships on
  // the surface only, while fighters, bombers and capital ships reach both.
  const bool tSurfaceShip = tNaval && t != kSubmarine;
  bool can = false;
  switch (a) {
    case kInfantry:
    case kTank:
    case kRecon:
    case kAntiTank:
      can = tGround;
      break;
    case kArtillery:
    case kFortification:
      can = tGround || tSurfaceShip;
      break;
    case kAntiAircraft:
      can = tGround || tAir;
      break;
    case kAirDefense:
      can = tAir;
      break;
    case kFighter:
      can = tGround || tAir || tNaval;
      break;
    case kTacticalBomber:
    case kLevelBomber:
      can = tGround || tNaval;
      break;
    case kSubmarine:
      can = tSurfaceShip;
      break;
    case kLightCapitalShip:
    case kHeavyCapitalShip:
      can = tGround || tAir || tNaval;
      break;
    case kAircraftCarrier:
      can = tAir;
      break;
    // Transports, supply units and factories never attack.
    default:
      can = false;
      break;
  }
  // X is reused as the "cannot attack" value 255 that the heading of classes.txt announces. Every
  // possible attack has range 1 here.
  return can ? 1 : X;
}

// Most tables go into the data folder, but weather.txt and flags.xy lie in the installation folder
// itself. Missing folders are made on saving. A file that cannot be written throws and ends the
// run, leaving the files before it in place.
void WriteRuleTables(const fs::path& install) {
  const fs::path data = install / "data";
  WriteClasses(data);
  WriteTerrain(data);
  WriteMoveCosts(data);
  WriteMoveModes(data);
  WriteMonths(data);
  WriteCombatModifiers(data);
  WriteResearch(data);
  WriteClassNames(data);
  WriteHexInfo(data);
  WriteWeather(install);
  WriteFlagOffsets(install);
}

}  // namespace sample
