// The map model of the generator: hex geometry, land masses, road tracing, the map
// script and the layout of the map file pair.
#include "sample/map_model.h"

#include <gtest/gtest.h>

#include "sample/art/tile_catalogue.h"
#include "sample/map_builder.h"
#include "sample/tests/installation_fixture.h"

namespace sample::testing {
namespace {

TEST(MapGeometry, NeighboursAndDistancesFollowTheColumnParity) {
  struct Case {
    Hex from;
    int direction;
    Hex to;
  };
  const Case cases[] = {
      {{4, 4}, 1, {5, 5}}, {{4, 4}, 2, {4, 5}}, {{4, 4}, 3, {3, 5}}, {{4, 4}, 4, {3, 4}},
      {{4, 4}, 5, {4, 3}}, {{4, 4}, 6, {5, 4}}, {{5, 4}, 1, {6, 4}}, {{5, 4}, 3, {4, 4}},
      {{5, 4}, 4, {4, 3}}, {{5, 4}, 6, {6, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Step(c.from, c.direction), c.to)
        << c.from.col << "," << c.from.row << " d" << c.direction;
    EXPECT_EQ(NeighbourDirection(c.from, c.to), c.direction);
    EXPECT_EQ(Step(c.to, Opposite(c.direction)), c.from);
    EXPECT_EQ(Distance(c.from, c.to), 1);
  }
  EXPECT_EQ(Distance({0, 0}, {0, 7}), 7);
  EXPECT_EQ(Distance({0, 0}, {6, 0}), 6);
  EXPECT_EQ(Distance({0, 0}, {4, 2}), 4);
  EXPECT_EQ(Distance({3, 3}, {3, 3}), 0);
}

SampleMap MapOf(const std::vector<std::string>& rows) {
  SampleMap m(static_cast<int>(rows[0].size()) - 1, static_cast<int>(rows.size()) - 1);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
      m.SetTerrain({c, r}, TerrainForChar(rows[r][c]));
  return m;
}

TEST(MapLandmasses, NumbersLandFirstThenSeaAreasFromKPlusTwo) {
  SampleMap sea = MapOf({"~~~~", "~~~~", "~~~~"});
  sea.ComputeLandmasses();
  EXPECT_EQ(sea.Landmass({0, 0}), 3);  // no land: K counts as 1
  EXPECT_EQ(sea.Landmass({3, 2}), 3);

  // Two islands (the first met in column order is 1) and a lake inside the second.
  SampleMap islands = MapOf({"~~~~~~~~~", "~.~~...~~", "~~~~.l.~~", "~~~~...~~", "~~~~~~~~~"});
  islands.ComputeLandmasses();
  EXPECT_EQ(islands.Landmass({1, 1}), 1);
  EXPECT_EQ(islands.Landmass({4, 2}), 2);
  EXPECT_EQ(islands.Landmass({5, 2}), 2);  // a lake hex is land to the land masses
  EXPECT_EQ(islands.Landmass({0, 0}), 4);
  EXPECT_EQ(islands.Landmass({8, 4}), 4);
}

TEST(MapRoads, RoadsCrossRiversStraightAndNeverTheSea) {
  SampleMap m = MapOf({".....r.....", ".....r.....", ".....r.....", ".....r.....", "~~~~~~~~~~~"});
  ASSERT_TRUE(TraceRoute(m, {1, 1}, {9, 2}, kRoadLink));
  int bridges = 0;
  for (int r = 0; r <= 3; ++r) {
    std::vector<int> sides;
    for (int d = 1; d <= 6; ++d)
      if (m.LinkValue({5, r}, d)) sides.push_back(d);
    if (sides.empty()) continue;
    ++bridges;
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(sides[1] - sides[0], 3);
  }
  EXPECT_EQ(bridges, 1);
  for (int c = 0; c <= 10; ++c)
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(m.LinkValue({c, 4}, d), 0);
  // Links are kept on both sides of every hex side.
  for (int c = 0; c <= 10; ++c)
    for (int r = 0; r <= 4; ++r)
      for (int d = 1; d <= 6; ++d)
        if (m.LinkValue({c, r}, d)) {
          EXPECT_EQ(m.LinkValue(Step({c, r}, d), Opposite(d)), m.LinkValue({c, r}, d));
        }

  SampleMap split = MapOf({"..~..", "..~..", "..~.."});
  EXPECT_FALSE(TraceRoute(split, {0, 1}, {4, 1}, kRoadLink));
}

TEST(MapScript, ReportsTheLineOfAMistake) {
  const char* good =
      "size 4 3\n[terrain]\n....\n.C..\n~~~~\n[owner]\n1111\n1111\n....\n[script]\n"
      "place 1,1 primary \"Capital\"\nroad 0,0 3,1\ndeploy 1 0,0 3,1\n";
  SampleMap m = ReadMapScriptText(good, "good");
  EXPECT_EQ(m.Terrain({1, 1}), art::kCity);
  EXPECT_EQ(m.HexFeature({1, 1}), kPrimary);
  EXPECT_EQ(m.Name({1, 1}), "Capital");
  EXPECT_EQ(m.Deployment({0, 0}), 1);
  EXPECT_EQ(m.Deployment({0, 2}), 0);  // sea is no deployment hex
  struct Bad {
    const char* text;
    const char* message;
  };
  const Bad bad[] = {
      {"size 4 3\n[terrain]\n....\n.C.\n~~~~\n", "wrong length"},
      {"size 4 3\n[terrain]\n....\n.Q..\n~~~~\n", "unknown terrain"},
      {"size 4 3\n[script]\nplace 9,9 primary \"X\"\n", "line 3"},
      {"size 4 3\n[script]\nfly 1,1\n", "unknown command"},
      {"size 4 3\n[terrain]\n....\n....\n~~~~\n[script]\nroad 0,0 0,2\n", "no land route"},
  };
  for (const Bad& b : bad) {
    try {
      ReadMapScriptText(b.text, "bad");
      ADD_FAILURE() << "accepted: " << b.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
}

TEST(MapFiles, LayoutMatchesTheMapFileOfVersion569) {
  // 33 x 31 hexes without objectives: 15382 bytes with the set name "default",
  // a control file of 2046 bytes, 4 bytes of name index per hex.
  SampleMap m(32, 30);
  for (int c = 0; c <= 32; ++c)
    for (int r = 0; r <= 30; ++r) m.SetTerrain({c, r}, art::kClear);
  m.SetName({2, 3}, "A very long place name indeed");
  FinishMap(m);
  const fs::path folder = FreshFolder("map_layout");
  m.Write(folder, "plain");
  EXPECT_EQ(fs::file_size(folder / "plain.map"), 15382u);
  EXPECT_EQ(fs::file_size(folder / "plain.ctl"), 2046u);
  EXPECT_EQ(fs::file_size(folder / "plain.ndx"), 4u * 33 * 31);
  const auto strings = ReadBytes(folder / "plain.str");
  ASSERT_EQ(strings.size(), 20u);
  EXPECT_EQ(std::string(strings.begin(), strings.end()), "A very long place na");
  const auto index = ReadBytes(folder / "plain.ndx");
  EXPECT_EQ(Int32At(index, 4 * (2 + 33 * 3)), 1);

  // An objective needs an owner; it lands in the table with its home nation.
  m.SetOwner({5, 6}, 4);
  m.SetFeature({5, 6}, kPrimary);
  m.SetFeature({7, 7}, kSecondary);  // no owner: not an objective
  m.SetOwner({1, 2}, 1);
  m.SetFeature({1, 2}, kOil);
  m.SetHomeNation({1, 2}, 6);
  const auto objectives = m.Objectives();
  ASSERT_EQ(objectives.size(), 2u);
  EXPECT_EQ(objectives[0], (std::array<int, 6>{1, 2, 1, 0, 6, 3}));
  EXPECT_EQ(objectives[1], (std::array<int, 6>{5, 6, 4, 0, 4, 3}));
}

}  // namespace
}  // namespace sample::testing
