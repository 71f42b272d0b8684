// The three tile information windows on the sample installation's tile sheet: they
// show what the per-tile files hold and write what the map maker sets.
#include <gtest/gtest.h>

#include <string>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/tests/editor_test.h"
#include "mapeditor/windows/tile_info_windows.h"
#include "mapeditor/windows/tile_palette.h"
#include "platform/basic/format.h"

namespace mapeditor::testing {
namespace {

namespace b = platform::basic;

class TileWindows : public EditorTest {
 protected:
  std::string File(const char* name) { return ReadBytes(root / "mapedit" / name); }
  void SetByte(const char* name, std::size_t position, char value) {
    std::string bytes = File(name);
    if (bytes.size() <= position) bytes.resize(position + 1, '\0');
    bytes[position] = value;
    WriteBytes(root / "mapedit" / name, bytes);
  }
  // Opens a window from the palette's popup menu on a right click on tile `tile`.
  void OpenFromPalette(ui::Menu& entry, int tile) {
    Form2& palette = TilePalette();
    s->ChoosePopup(&entry);
    PressTile(tile, ui::vbRightButton);
    (void)palette;
  }
  // A press on a tile of the palette's top row.
  void PressTile(int tile, int button = ui::vbLeftButton) {
    const float x = static_cast<float>(tile * TileWidth + TileWidth / 2);
    const float y = static_cast<float>(TileHeight / 2);
    s->MouseDown(TilePalette().Picture2, button, 0, x, y);
    s->MouseUp(TilePalette().Picture2, button, 0, x, y);
  }
  static int FirstTile(bool (*fits)(int)) {
    for (int t = 0; t <= TileCount; ++t)
      if (fits(t)) return t;
    return -1;
  }
};

TEST_F(TileWindows, RoadConnectionsShowAndSaveTheRoadSides) {
  const int t = FirstTile([](int u) { return RoadMarkOfTile(u) == 1 && u > 15; });
  ASSERT_GT(t, 0);
  const std::string before = File("roadinfo.dat");
  SelectedTile = static_cast<int16_t>(t);
  TilePalette().mRoads_Click();
  Form11& w = RoadConnectionsWindow();
  EXPECT_EQ(RoadConnectionsOpen, 1);
  EXPECT_EQ(w.Label1.Caption(), std::to_string(t) + " " + TerrainNames(TileTerrain(t)));
  int marked = 0;
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(w.Image2[s].Tag(), std::to_string(before[6 * t + s])) << "side " << s;
    marked += before[6 * t + s] != 0;
  }
  ASSERT_GT(marked, 0);

  // A toggled mark is lost when another tile is shown before Save.
  s->Click(w.Image2[0]);
  s->MouseDown(w.Label3[1], 1, 0, 5, 5);
  EXPECT_EQ(SelectedTile, t + 1);
  s->PressKey(w, kKeyBack);
  EXPECT_EQ(SelectedTile, t);
  EXPECT_EQ(File("roadinfo.dat"), before);

  // Toggle the north mark and save with the key; then clear every mark and save.
  s->Click(w.Image2[0]);
  s->PressKey(w, kKeySave);
  std::string want = before;
  want[6 * t] = before[6 * t] ? 0 : 1;
  EXPECT_EQ(File("roadinfo.dat"), want);
  for (int s2 = 0; s2 < 6; ++s2)
    if (w.Image2[s2].Tag() != "0") s->Click(w.Image2[s2]);
  s->MouseDown(w.Label3[2], 1, 0, 5, 5);
  EXPECT_EQ(File("roadinfo.dat").substr(6 * t, 6), std::string(6, '\0'));
  EXPECT_EQ(TileIsRoad(t), 0);
  EXPECT_EQ(w.Label3[2].BorderStyle(), 1);
  EXPECT_TRUE(w.Label3[2].FontBold());

  // A side byte of 2 shows marked and is saved as a road side.
  SetByte("roadinfo.dat", 6 * t + 3, 2);
  w.GetStuff();
  EXPECT_EQ(w.Image2[3].Tag(), "2");
  w.SaveStuff();
  EXPECT_EQ(File("roadinfo.dat")[6 * t + 3], 1);
  EXPECT_EQ(TileIsRoad(t), 1);

  // Stepping wraps at the ends of the sheet; a palette click shows its tile.
  SelectedTile = TileCount;
  w.nTile();
  EXPECT_EQ(SelectedTile, 0);
  w.pTile();
  EXPECT_EQ(SelectedTile, TileCount);
  PressTile(3);
  EXPECT_EQ(SelectedTile, 3);
  EXPECT_EQ(w.Label1.Caption().substr(0, 2), "3 ");
  s->Close(w);
  EXPECT_EQ(RoadConnectionsOpen, 0);
}

TEST_F(TileWindows, TerrainPatternWindowRebuildsThePatternFiles) {
  // A tile of ordinary land that takes part in terrain-based drawing.
  const std::string flags = File("ptiles.dat");
  int t = -1;
  for (int u = 0; u <= TileCount && t < 0; ++u)
    if (TileTerrain(u) == kTerrainPlain && u < static_cast<int>(flags.size()) && flags[u] == 1)
      t = u;
  ASSERT_GE(t, 0);
  const std::string sides = File("patterns.dat").substr(6 * t, 6);
  std::string key;
  for (int s = 0; s < 6; ++s) key += sides[s] ? static_cast<char>('1' + s) : '0';
  SelectedTile = static_cast<int16_t>(t);
  TilePalette().mPatterns_Click();
  Form13& w = TilePatternsWindow();
  EXPECT_EQ(w.PatternKey, key);
  EXPECT_TRUE(w.Option1[1].Value());
  EXPECT_EQ(w.Label1.Caption(), b::Format(t, "000") + ": " + TerrainNames(kTerrainPlain));
  EXPECT_EQ(w.Label4.Caption(), "Mark adjacent " + TerrainNames(kTerrainPlain) + " hexes.");

  // Saving lists the tile under its key with every other tile of that key.
  char line[8];
  std::snprintf(line, sizeof line, "%03d\r\n", t);
  s->Click(w.Command1[2]);
  EXPECT_NE(File(("t01/" + key + ".txt").c_str()).find(line), std::string::npos);

  // A changed mark moves the tile to the file of its new key.
  s->Click(w.Image2[3]);
  std::string key2 = key;
  key2[3] = key[3] == '0' ? '4' : '0';
  s->Click(w.Command1[2]);
  EXPECT_EQ(w.PatternKey, key2);
  EXPECT_EQ(File(("t01/" + key2 + ".txt").c_str()).find(line) != std::string::npos, true);
  EXPECT_EQ(File(("t01/" + key + ".txt").c_str()).find(line), std::string::npos);
  EXPECT_EQ(File("patterns.dat")[6 * t + 3], key2[3] == '0' ? 0 : 1);

  // NO hides the marks and, saved, takes the tile out of every file.
  s->Click(w.Option1[0]);
  EXPECT_FALSE(w.Image2[0].ShownVisible());
  EXPECT_FALSE(w.Label4.ShownVisible());
  s->Click(w.Command1[2]);
  EXPECT_EQ(File(("t01/" + key2 + ".txt").c_str()).find(line), std::string::npos);
  EXPECT_EQ(File("ptiles.dat")[t], 0);
  s->Click(w.Option1[1]);
  EXPECT_TRUE(w.Image2[0].ShownVisible());

  // A port tile asks for port or ocean neighbours.
  const int port = FirstTile([](int u) { return TileTerrain(u) == kTerrainPort; });
  ASSERT_GE(port, 0);
  SelectedTile = static_cast<int16_t>(port);
  w.GetStuff();
  EXPECT_EQ(w.Label4.Caption(), "Mark adjacent port, or ocean hexes.");
}

TEST_F(TileWindows, TileTerrainTypeWindowSavesPicksAtOnce) {
  const int t = 20;
  SelectedTile = t;
  const int terrain = TileTerrain(t);
  TilePalette().mTerrain_Click();
  Form14& w = TerrainTypeWindow();
  EXPECT_EQ(w.List1.ListCount(), MaxTerrainCode + 1);
  EXPECT_EQ(w.List1.ListIndex(), terrain);
  EXPECT_EQ(w.Label4.Caption(), TerrainNames(terrain));
  EXPECT_FALSE(w.Label4.FontBold());

  // Stepping shows the next tile and saves nothing.
  const std::string types = File("tiletype.dat"), random = File("randomtile.dat");
  s->Click(w.Command1[1]);
  EXPECT_EQ(SelectedTile, t + 1);
  s->Click(w.Command1[0]);
  EXPECT_EQ(File("tiletype.dat"), types);
  EXPECT_EQ(File("randomtile.dat"), random);

  // A pick in the list is written at once, with the random option as it stands.
  const int other = terrain == 3 ? 4 : 3;
  s->Select(w.List1, other);
  EXPECT_EQ(File("tiletype.dat")[t], other);
  EXPECT_EQ(TileTerrain(t), other);
  EXPECT_EQ(w.Label1.Caption(), "0020 " + TerrainNames(other));
  EXPECT_EQ(File("randomtile.dat")[t], w.Option1[1].Value() ? 1 : 0);
  s->Click(w.Option1[1]);
  EXPECT_EQ(File("randomtile.dat")[t], 1);
  s->Click(w.Option1[0]);
  EXPECT_EQ(File("randomtile.dat")[t], 0);

  // A stored terrain that differs from the one in memory shows bold.
  SetByte("tiletype.dat", t, static_cast<char>(terrain));
  w.GetStuff();
  EXPECT_TRUE(w.Label4.FontBold());
  EXPECT_EQ(w.Label4.Caption(), TerrainNames(terrain));
  EXPECT_EQ(w.Label1.Caption(), "20 " + TerrainNames(other));
  // The keys step and save; a stored random byte of 2 is saved back as 1.
  SetByte("randomtile.dat", t, 2);
  w.GetStuff();
  EXPECT_TRUE(w.Option1[1].Value());
  s->PressKey(w, kKeySave);
  EXPECT_EQ(File("randomtile.dat")[t], 1);
  EXPECT_EQ(File("tiletype.dat")[t], terrain);  // the list shows the stored terrain
  EXPECT_EQ(TileTerrain(t), terrain);
  s->PressKey(w, kKeyNext);
  EXPECT_EQ(SelectedTile, t + 1);
  EXPECT_TRUE(w.List1.Enabled());
}

}  // namespace
}  // namespace mapeditor::testing
