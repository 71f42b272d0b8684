// The two sample scenarios read back as the game reads them: settings, map file with
// its companions, order of battle, political modifiers and bonus file; and what each
// scenario must offer the player.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/gdi/picture_io.h"
#include "sample/art/counter_catalogue.h"
#include "sample/art/tile_catalogue.h"
#include "sample/equipment_catalogue.h"
#include "sample/map_model.h"
#include "sample/nations_table.h"
#include "sample/tests/installation_fixture.h"

namespace sample::testing {
namespace {

// One unit record, with members in the order ReadOob takes them from the file. type, trans1 and
// trans2 are equipment numbers; the tests below use type and trans1 as indexes into
// EquipmentSet(). An entry above 0 is counted as a later arrival, and -1 is a separate mark.
struct OobUnit {
  std::string name;
  int col, row, strength, entrench, side, nation, type, experience, entry, trans1, trans2;
};

// Sides and nations are numbered from 1, but the vectors start at index 0, so side s is found at
// index s - 1. Sides 1 and 2 are the alliances, and nation n standing alone has side 2 + n.
struct Oob {
  int sides = 0;
  std::vector<std::string> sideNames;
  std::map<int, int> nationSide;  // nation -> side
  std::vector<OobUnit> units;
  int turns = 0, day = 0, month = 0, year = 0;
  std::vector<int> airTransports, navalTransports;
};

// The order of battle read item by item in the layout of the game's reader, up to its
// last item (the first-turn multiplier), which must be the end of the file.
Oob ReadOob(const fs::path& file) {
  // Reading is purely by position: each Skip passes over items whose content is not tested. One
  // item too many or too few shifts everything after it, so the calls must keep the exact order of
  // the file.
  auto in = OpenItems(file);
  Oob o;
  in.Skip();
  o.sides = in.ReadInt();
  in.Skip();
  for (int s = 0; s < o.sides; ++s) o.sideNames.push_back(in.ReadItem());
  in.Skip();
  // The number of nations in play, which may be smaller than the number of sides.
  const int m = in.ReadInt();
  in.Skip();
  for (int k = 0; k < m; ++k) {
    const int n = in.ReadInt();
    // Nation numbers start at 1 and kNations at 0. The at() call throws on a number outside the
    // table instead of reading past it.
    EXPECT_EQ(in.ReadItem(), kNations.at(n - 1).name);
    in.ReadSingle();
    o.nationSide[n] = in.ReadByte();
    in.ReadInt();
  }
  in.Skip();
  const int u = in.ReadInt();
  in.Skip();
  for (int k = 0; k < u; ++k) {
    OobUnit x;
    x.name = in.ReadItem();
    x.col = in.ReadInt();
    x.row = in.ReadInt();
    x.strength = in.ReadInt();
    x.entrench = in.ReadInt();
    x.side = in.ReadInt();
    x.nation = in.ReadInt();
    x.type = in.ReadInt();
    x.experience = in.ReadInt();
    x.entry = in.ReadInt();
    x.trans1 = in.ReadInt();
    x.trans2 = in.ReadInt();
    o.units.push_back(x);
  }
  // This block has two entries of six bytes however many sides there are, so the loop does not run
  // to o.sides like those further down.
  for (int s = 0; s < 2; ++s) {
    in.Skip();
    for (int k = 0; k < 6; ++k) in.ReadByte();
  }
  in.Skip(7);
  for (int s = 0; s < o.sides; ++s) {
    in.Skip();
    in.ReadByte();
    in.Skip();
    in.ReadByte();
  }
  in.Skip();
  o.turns = in.ReadInt();
  in.Skip();
  o.day = in.ReadByte();
  o.month = in.ReadByte();
  o.year = in.ReadInt();
  in.Skip(2);
  in.Skip();
  EXPECT_GT(in.ReadDouble(), 0);
  for (int s = 0; s < o.sides; ++s) in.Skip(2);  // prestige pools
  for (int s = 0; s < o.sides; ++s) {            // prestige intervals
    in.Skip();
    in.ReadByte();
  }
  in.Skip(5);
  for (int s = 0; s < o.sides; ++s) {
    in.Skip();
    EXPECT_NE(in.ReadLong(), -1);
  }
  for (int s = 0; s < o.sides; ++s) {
    in.Skip();
    o.airTransports.push_back(in.ReadInt());
  }
  for (int s = 0; s < o.sides; ++s) {
    in.Skip();
    o.navalTransports.push_back(in.ReadInt());
  }
  in.Skip(9);
  in.Skip();
  EXPECT_GT(in.ReadSingle(), 0);
  // Reaching the end exactly here confirms the skip counts above: a leftover item means that the
  // reader and the file disagree on the layout.
  EXPECT_TRUE(in.Eof()) << "items after the first-turn multiplier";
  return o;
}

// The map file is kept as raw bytes, and each accessor works out its own offset. After a 14-byte
// header come, per hex, 7 one-byte layers, a 2-byte tile, 2 one-byte ownership planes, a 2-byte
// deployment value and a 2-byte land mass, 15 bytes in all. The objectives follow.
struct MapFile {
  int version = 0, maxCol = 0, maxRow = 0;
  std::vector<std::uint8_t> bytes;
  // maxCol and maxRow are the highest indexes, not sizes, so both need one added: 29 and 19 give
  // 30 * 20 = 600 hexes.
  int Hexes() const { return (maxCol + 1) * (maxRow + 1); }
  // Layer 0 is the terrain and layers 1 to 6 are the links across the six hex sides. Hexes lie row
  // by row within a layer: on a 30 x 20 map, layer 1 at column 3, row 2 is byte 14 + (1 * 20 + 2)
  // * 30 + 3 = 677.
  int Layer(int col, int row, int layer) const {
    return bytes.at(14 + (static_cast<std::size_t>(layer) * (maxRow + 1) + row) * (maxCol + 1) +
                    col);
  }
  // Tiles start after the seven byte layers, at 14 + 7 * 600 = 4214 on a map of 600 hexes, and
  // take two bytes each.
  int Tile(int col, int row) const {
    return Int16At(bytes, 14 + 7 * Hexes() + 2 * (row * (maxCol + 1) + col));
  }
  // Plane 0 holds the owning nation and plane 1 the feature of the hex, with 0 for no feature.
  int Owner(int col, int row, int plane) const {
    return bytes.at(14 + 9 * Hexes() +
                    (static_cast<std::size_t>(plane) * (maxRow + 1) + row) * (maxCol + 1) + col);
  }
  int Deployment(int col, int row) const {
    return Int16At(bytes, 14 + 11 * Hexes() + 2 * (row * (maxCol + 1) + col));
  }
  int Landmass(int col, int row) const {
    return Int16At(bytes, 14 + 13 * Hexes() + 2 * (row * (maxCol + 1) + col));
  }
  int ObjectiveCount() const { return Int16At(bytes, 14 + 15 * Hexes()); }
  // The table is stored field by field, not objective by objective. Each field has
  // ObjectiveCount() + 1 slots because rows count from 1 and slot 0 is unused here. With 4
  // objectives, field 2 of row 1 lies 2 * (2 * 5 + 1) = 22 bytes into the table.
  int Objective(int row, int field) const {
    return Int16At(bytes, 16 + 15 * Hexes() + 2 * (field * (ObjectiveCount() + 1) + row));
  }
};

MapFile ReadMap(const fs::path& file) {
  MapFile m;
  m.bytes = ReadBytes(file);
  EXPECT_GE(m.bytes.size(), 14u);
  EXPECT_EQ(std::string(m.bytes.begin(), m.bytes.begin() + 8), "Version ");
  m.version = Int16At(m.bytes, 8);
  m.maxCol = Int16At(m.bytes, 10);
  m.maxRow = Int16At(m.bytes, 12);
  const std::size_t a = static_cast<std::size_t>(m.Hexes());
  const std::size_t n = static_cast<std::size_t>(m.ObjectiveCount());
  // The exact size ties the header to the content: a wrong column, row or objective count fails
  // here. The 12 * (n + 1) bytes are six 2-byte fields with the extra slot 0 in each.
  EXPECT_EQ(m.bytes.size(), 14 + 15 * a + 2 + 12 * (n + 1) + 2 + 7)
      << "layout of version 569 with the set name";
  return m;
}

struct Settings {
  std::vector<std::string> items;
};

// The parameter is the base name that all files of one scenario share; the tests add the
// extensions.
class ScenarioFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(ScenarioFiles, SettingsNameTheFilesAndTheSetting) {
  const fs::path folder = GeneratedInstallation() / "scenario";
  const std::string base = GetParam();
  const auto items = AllItems(folder / (base + ".scn"));
  // Fatal on purpose, since the lines below index the items up to 13.
  ASSERT_EQ(items.size(), 14u);
  EXPECT_EQ(items[0], base + ".map");
  EXPECT_EQ(items[1], base + ".bmp");
  EXPECT_EQ(items[2], base + ".oob");
  EXPECT_TRUE(items[4] == "clear" || items[4] == "overcast" || items[4] == "rain" ||
              items[4] == "snow");
  EXPECT_TRUE(items[6] == "dry" || items[6] == "muddy" || items[6] == "frozen");
  EXPECT_TRUE(items[10] == "true" || items[10] == "false");
  EXPECT_EQ(items[12], "1");
  EXPECT_EQ(items[13], "default");
  const auto description = AllItems(folder / (base + ".txt"));
  EXPECT_GE(description.size(), 6u);
  for (const char* ext : {".map", ".bmp", ".oob", ".ndx", ".str", ".ctl", ".pol", ".ppt"})
    EXPECT_TRUE(fs::exists(folder / (base + ext))) << base << ext;
}

TEST_P(ScenarioFiles, MapAndCompanionsAgree) {
  const fs::path folder = GeneratedInstallation() / "scenario";
  const std::string base = GetParam();
  const MapFile m = ReadMap(folder / (base + ".map"));
  EXPECT_EQ(m.version, 569);
  const int a = m.Hexes();
  // Control file: the two ownership planes of the map.
  const auto control = ReadBytes(folder / (base + ".ctl"));
  // The size must hold before the comparison, because std::equal takes its length from the control
  // file alone and reads as many bytes from the map.
  ASSERT_EQ(control.size(), static_cast<std::size_t>(2 * a));
  EXPECT_TRUE(std::equal(control.begin(), control.end(), m.bytes.begin() + 14 + 9 * a));
  // Strategic picture: a dot per hex.
  platform::gdi::Surface picture;
  ASSERT_TRUE(platform::gdi::LoadPicture(folder / (base + ".bmp"), picture));
  EXPECT_EQ(picture.Width(), m.maxCol + 1);
  EXPECT_EQ(picture.Height(), m.maxRow + 1);
  // Hex names: a slot per hex pointing at 20-byte records.
  const auto index = ReadBytes(folder / (base + ".ndx"));
  const auto strings = ReadBytes(folder / (base + ".str"));
  ASSERT_EQ(index.size(), static_cast<std::size_t>(4 * a));
  EXPECT_EQ(strings.size() % 20, 0u);
  int named = 0;
  for (int k = 0; k < a; ++k) {
    // A reference is a byte position counted from 1, and anything below 1 means that the hex has
    // no name. Reference 21 is the second record: (21 - 1) % 20 is 0, and it ends at byte 40.
    const int ref = Int32At(index, 4 * k);
    if (ref < 1) continue;
    ++named;
    EXPECT_EQ((ref - 1) % 20, 0);
    EXPECT_LE(static_cast<std::size_t>(ref - 1 + 20), strings.size());
  }
  // This compares totals only; it does not show that each objective hex is itself named.
  EXPECT_GE(named, m.ObjectiveCount());
  // Political modifiers: nation by nation.
  EXPECT_EQ(ReadBytes(folder / (base + ".pol")).size(),
            static_cast<std::size_t>(2 * kNationCount * kNationCount));

  // Every hex: a known terrain, links on both sides of a hex side, a tile of the
  // sheet showing that terrain, land masses apart from the sea areas.
  const int sheet = art::SheetTileCount();
  // Highest land mass number found on land. It is final only after the whole map has been walked,
  // which is why the sea hexes are tested in a second pass.
  int k = 0;  // land masses
  for (int c = 0; c <= m.maxCol; ++c)
    for (int r = 0; r <= m.maxRow; ++r) {
      const int t = m.Layer(c, r, 0);
      ASSERT_LT(t, art::kTerrainCount);
      // Both this range and the terrain range are fatal checks, so that TileTerrain is not asked
      // about a tile outside the sheet.
      const int tile = m.Tile(c, r);
      ASSERT_TRUE(tile >= 0 && tile < sheet) << c << "," << r;
      EXPECT_EQ(art::TileTerrain(tile), t) << "tile " << tile << " at " << c << "," << r;
      if (t != art::kSea) k = std::max(k, m.Landmass(c, r));
      if (t == art::kRiver || t == art::kLake || t == art::kCanal) {
        // A bridge runs straight across: no link, or links on two opposite sides.
        std::vector<int> sides;
        for (int d = 1; d <= 6; ++d)
          if (m.Layer(c, r, d) != 0) sides.push_back(d);
        // The sides are collected in rising order, so opposite ones differ by exactly 3: sides 2
        // and 5 pass, while 1 and 3 would be a bend and fail.
        EXPECT_TRUE(sides.empty() || (sides.size() == 2 && sides[1] - sides[0] == 3))
            << "bridge at " << c << "," << r;
      }
      for (int d = 1; d <= 6; ++d) {
        const int v = m.Layer(c, r, d);
        if (v == 0) continue;
        const Hex n = Step({c, r}, d);
        // A link leading off the map stops the test here, before Layer would compute an offset
        // from a column or row that does not exist.
        ASSERT_TRUE(n.col >= 0 && n.row >= 0 && n.col <= m.maxCol && n.row <= m.maxRow);
        // Side d of one hex is side d + 3 or d - 3 of its neighbour, so 2 meets 5. The value must
        // match too, so a road cannot continue as a railway.
        EXPECT_EQ(m.Layer(n.col, n.row, d > 3 ? d - 3 : d + 3), v)
            << "one-sided link at " << c << "," << r;
      }
    }
  for (int c = 0; c <= m.maxCol; ++c)
    for (int r = 0; r <= m.maxRow; ++r)
      if (m.Layer(c, r, 0) == art::kSea) {
        // Sea areas are numbered from at least two above the highest land mass: with k = 3 they
        // start at 5 or more. On a map without land, the max keeps the lowest allowed number at 3.
        EXPECT_GE(m.Landmass(c, r), std::max(k, 1) + 2);
      } else {
        EXPECT_GE(m.Landmass(c, r), 1);
      }
  // Objectives: column by column, on featured owned hexes, field 5 = 3.
  for (int o = 1; o <= m.ObjectiveCount(); ++o) {
    // Fields 0 and 1 are the column and row of the objective, and field 2 repeats the owner from
    // plane 0.
    const int c = m.Objective(o, 0), r = m.Objective(o, 1);
    EXPECT_NE(m.Owner(c, r, 1), 0);
    EXPECT_EQ(m.Objective(o, 2), m.Owner(c, r, 0));
    EXPECT_EQ(m.Objective(o, 5), 3);
    // Equal columns are allowed, as several objectives may share one; their order by row is not
    // tested.
    if (o > 1) {
      EXPECT_LE(m.Objective(o - 1, 0), c);
    }
  }
}

TEST_P(ScenarioFiles, OrderOfBattleReadsBackAndFitsTheMap) {
  const fs::path folder = GeneratedInstallation() / "scenario";
  const std::string base = GetParam();
  const Oob o = ReadOob(folder / (base + ".oob"));
  const MapFile m = ReadMap(folder / (base + ".map"));
  // Two alliance sides, then one side per nation of the set.
  ASSERT_EQ(o.sides, 2 + kNationCount);
  // Nation n has side 2 + n, which is index 1 + n in the names: nation 9 is side 11, at index 10.
  for (int n = 1; n <= kNationCount; ++n) EXPECT_EQ(o.sideNames[1 + n], kNations[n - 1].name);
  const auto& set = EquipmentSet();
  // Total strength per stack, keyed by entry turn, column, row and equipment field 15. Units that
  // differ in that field may share a hex without adding up.
  std::map<std::tuple<int, int, int, int>, int> stacks;
  for (const OobUnit& u : o.units) {
    // Number 0 is refused as a unit type. The check is fatal because the type indexes the set
    // without a bounds check below.
    ASSERT_TRUE(u.type > 0 && u.type < static_cast<int>(set.size())) << u.name;
    EXPECT_EQ(o.nationSide.at(u.nation), u.side) << u.name;
    ASSERT_TRUE(u.col >= 0 && u.row >= 0 && u.col <= m.maxCol && u.row <= m.maxRow) << u.name;
    const auto& f = set[u.type].fields;
    // Field 44 restricts equipment to one nation; 0 leaves it open to all.
    EXPECT_TRUE(f[44] == 0 || f[44] == u.nation) << u.name;
    const int t = m.Layer(u.col, u.row, 0);
    // Field 16 is the move mode. Naval units need sea or port, land units must stay off water, and
    // aircraft may stand over any terrain.
    if (f[16] == kNavalMode) {
      EXPECT_TRUE(t == art::kSea || t == art::kPort) << u.name;
    } else if (f[16] != kAirMode) {
      EXPECT_TRUE(t != art::kSea && t != art::kRiver && t != art::kLake && t != art::kCanal)
          << u.name;
    }
    if (u.trans1 > 0) {
      EXPECT_EQ(set.at(u.trans1).fields[1], kGroundTransport) << u.name;
      // The transport's counter is in the colours of the unit's nation.
      EXPECT_EQ(set.at(u.trans1).fields[23] / art::kCounterSymbolCount, u.nation) << u.name;
    }
    EXPECT_LE(u.name.size(), 20u);
    // The max counts entry -1 together with 0, while later arrivals are summed per turn. Strengths
    // 10 and 5 under one key make 15 and just pass the limit below; 10 and 10 would not.
    stacks[{std::max(u.entry, 0), u.col, u.row, f[15]}] += u.strength;
  }
  for (const auto& [where, strength] : stacks) EXPECT_LE(strength, 15);
  // Every side that fights has air and naval transport types in its lists and counts.
  EXPECT_GT(o.airTransports[0], 0);
  EXPECT_GT(o.navalTransports[1], 0);
}

// Each TEST_P above runs once per name listed here, so a new scenario gets all of these checks by
// adding its base name.
INSTANTIATE_TEST_SUITE_P(Sample, ScenarioFiles, ::testing::Values("duel", "northern"));

TEST(SampleScenarios, DuelIsSmallWithEveryUnitClass) {
  const fs::path folder = GeneratedInstallation() / "scenario";
  const Oob o = ReadOob(folder / "duel.oob");
  const MapFile m = ReadMap(folder / "duel.map");
  EXPECT_EQ(m.maxCol + 1, 30);
  EXPECT_EQ(m.maxRow + 1, 20);
  EXPECT_EQ(o.turns, 10);
  EXPECT_EQ(o.nationSide.size(), 2u);
  std::set<int> classes;
  // Field 1 of the equipment is the unit class; the set drops repeats, leaving one entry for each
  // class present.
  for (const auto& u : o.units) classes.insert(EquipmentSet()[u.type].fields[1]);
  for (int c = 0; c <= kClassMax; ++c) EXPECT_TRUE(classes.count(c)) << "class " << c << " missing";
}

TEST(SampleScenarios, NorthernFrontHasAlliancesANeutralAndEveryFeature) {
  const fs::path folder = GeneratedInstallation() / "scenario";
  const Oob o = ReadOob(folder / "northern.oob");
  const MapFile m = ReadMap(folder / "northern.map");
  EXPECT_EQ(m.maxCol + 1, 80);
  EXPECT_EQ(m.maxRow + 1, 50);
  std::map<int, int> perSide;
  for (const auto& [nation, side] : o.nationSide) ++perSide[side];
  EXPECT_TRUE(perSide[1] >= 2 && perSide[1] <= 3);
  EXPECT_TRUE(perSide[2] >= 2 && perSide[2] <= 3);
  int neutrals = 0;
  // A neutral nation is recognised by standing on its own side, 2 + nation, instead of alliance
  // side 1 or 2.
  for (const auto& [nation, side] : o.nationSide) neutrals += side == 2 + nation ? 1 : 0;
  EXPECT_EQ(neutrals, 1);
  EXPECT_GE(o.units.size(), 140u);
  int later = 0, placed = 0, carriers = 0;
  for (const auto& u : o.units) {
    later += u.entry > 0;
    placed += u.entry == -1;
    carriers += EquipmentSet()[u.type].fields[1] == kAircraftCarrier;
  }
  EXPECT_GT(later, 5);
  EXPECT_GT(placed, 0);
  EXPECT_GT(carriers, 0);
  // Looking up a missing key in these maps gives 0, so a terrain or feature that never occurs
  // fails its check below instead of throwing.
  std::map<int, int> terrains, features;
  int bridges = 0, roads = 0, rails = 0, deployment = 0;
  for (int c = 0; c <= m.maxCol; ++c)
    for (int r = 0; r <= m.maxRow; ++r) {
      const int t = m.Layer(c, r, 0);
      ++terrains[t];
      ++features[m.Owner(c, r, 1)];
      deployment += m.Deployment(c, r) > 0;
      // A link is stored in both hexes it joins and is therefore counted twice. That does no harm,
      // as the totals are only compared with 0.
      for (int d = 1; d <= 6; ++d) {
        const int v = m.Layer(c, r, d);
        roads += v == 1;
        rails += v == 2;
        if (v != 0 && t == art::kRiver) ++bridges;
      }
    }
  for (int t : {art::kSea, art::kRiver, art::kCity, art::kAirfield, art::kPort, art::kMountains,
                art::kForest, art::kTundra})
    EXPECT_GT(terrains[t], 0) << "terrain " << t;
  EXPECT_GT(features[1], 0);
  EXPECT_GT(features[2], 0);
  EXPECT_GT(features[3], 0);
  EXPECT_GT(bridges, 0);
  EXPECT_GT(roads, 0);
  EXPECT_GT(rails, 0);
  EXPECT_GT(deployment, 0);
}

}  // namespace
}  // namespace sample::testing
