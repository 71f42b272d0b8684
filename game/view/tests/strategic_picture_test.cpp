// The strategic picture (one pixel per hex) of a sample scenario: unit markers by
// display code, objective flags, the land-and-sea picture and the display options.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/screens/screens.h"
#include "game/view/bitmap_resources.h"
#include "game/view/display_options.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/view/tests/sample_game.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"

namespace game {
namespace {

namespace gdi = platform::gdi;
namespace files = platform::files;

class StrategicPicture : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("duel.scn");
    StrategicDisplay = 0;
    NewUnitPending = 0;
    FreeSetupMode = 0;
  }
  static const gdi::Surface& Picture() { return MainWindow().Picture2.Image(); }
  static uint32_t At(int x, int y) { return gdi::Surface::ToColour(Picture().Row(y)[x]); }
  // Only these units stand on the map; every other one is off it.
  static void OnlyOnMap(std::initializer_list<int> units) {
    for (int u = 1; u <= UnitCount; ++u) UnitData(u, UnitField::MapPresence) = -1;
    for (int u : units) UnitData(u, UnitField::MapPresence) = 0;
  }
  static bool Marker(int u, int size) {
    gdi::Surface cell(size, size);
    gdi::StretchBlt(cell, 0, 0, size, size, *SmallFlagStripDC, 9 * UnitData(u, UnitField::Nation), 0, 9, 9, gdi::SRCCOPY);
    for (int j = 0; j < size; ++j)
      for (int i = 0; i < size; ++i)
        if ((Picture().Row(UnitData(u, UnitField::Row) + j)[UnitData(u, UnitField::Col) + i] & 0xFFFFFF) != (cell.Row(j)[i] & 0xFFFFFF))
          return false;
    return true;
  }
  static int UnitOf(int side, int skip = 0) {
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == side && UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MaxStrength) >= 2 && skip-- == 0) return u;
    return 0;
  }
};

TEST_F(StrategicPicture, UnitsOfTheSideToMoveAndSpottedEnemies) {
  const int own = UnitOf(1), enemy = UnitOf(2);
  ASSERT_GT(own, 0);
  ASSERT_GT(enemy, 0);
  UnitData(own, UnitField::Col) = 3, UnitData(own, UnitField::Row) = 3;
  UnitData(enemy, UnitField::Col) = 15, UnitData(enemy, UnitField::Row) = 10;
  OnlyOnMap({own, enemy});
  SpotMap(1, 15, 10) = 1;
  ZoomMap();
  EXPECT_TRUE(Marker(own, 9));
  EXPECT_TRUE(Marker(enemy, 9));
  // Seen from afar: a black 6 x 6 square; not seen: nothing.
  SpotMap(1, 15, 10) = 2;
  ZoomMap();
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(15 + i, 10 + j), 0u);
  LoadStrategicMap();
  const gdi::Surface base = Picture();
  SpotMap(1, 15, 10) = 0;
  ZoomMap();
  EXPECT_EQ(At(15, 10), gdi::Surface::ToColour(base.Row(10)[15]));
  // While nobody plays, whoever looks sees every unit, seen by the side to move or not.
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
  ZoomMap();
  EXPECT_TRUE(Marker(enemy, 9));
  SideIsAI(1) = 0;
  // A supply unit of the side to move: the small marker.
  UnitData(own, UnitField::Class) = kClassSupply;
  ZoomMap();
  EXPECT_TRUE(Marker(own, 6));
}

TEST_F(StrategicPicture, PlacementSquaresWhileABoughtUnitWaits) {
  NewUnitPending = -1;
  StrategicDisplay = 402;
  CurNation = 1;
  MoveCostMap.Redim({0, MapMaxCol}, {0, MapMaxRow});
  MoveCostMap(12, 13) = 1;
  MoveCostMap(17, 19) = 1;  // the same 10 x 10 square
  LoadStrategicMap();
  const gdi::Surface base = Picture();
  OnlyOnMap({});
  ZoomMap();
  int changed = 0;
  for (int y = 0; y < base.Height(); ++y)
    for (int x = 0; x < base.Width(); ++x) changed += (base.Row(y)[x] ^ Picture().Row(y)[x]) & 0xFFFFFF ? 1 : 0;
  EXPECT_LE(changed, 81);
  EXPECT_GT(changed, 0);
  EXPECT_EQ(Picture().Row(10)[10] & 0xFFFFFF, SmallFlagStripDC->Row(0)[9] & 0xFFFFFF);
  NewUnitPending = 0;
}

TEST_F(StrategicPicture, CodesAboveZeroCloseTheDisplayOptions) {
  DisplayOptions().Load();
  StrategicDisplay = 0;
  ZoomMap();
  EXPECT_TRUE(DisplayOptions().IsLoaded());
  StrategicDisplay = 100;
  ZoomMap();
  EXPECT_FALSE(DisplayOptions().IsLoaded());
  // An unknown code draws only the base picture.
  StrategicDisplay = 150;
  ZoomMap();
  const gdi::Surface marked = Picture();
  LoadStrategicMap();
  EXPECT_TRUE(marked == Picture());
  StrategicDisplay = 0;
}

TEST_F(StrategicPicture, LandAndSeaPictureIsWrittenOnceAndPaintedAgainWhenRemoved) {
  const std::string path = "\\map1.bmp";
  ASSERT_FALSE(files::Exists(path));
  ZoomFlags(-1);
  ASSERT_TRUE(files::Exists(path));
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (HexOwner(c, r, 1) != 0) {
        const int side = NationSide(HexOwner(c, r, 0));
        EXPECT_EQ(At(c, r), side == CurSide ? 0xFF0000u : side == 0 ? 0u : 0xFFu);
      } else {
        EXPECT_EQ(At(c, r), HexLayers(c, r, 0) == 0 ? 0xFFFFC0u : 0xFFFFFFu);
      }
    }
  // A second display loads the file: a mark put into it shows.
  gdi::Surface file = platform::ui::LoadPictureFile(path);
  int sea = -1, seaRow = 0;
  for (int c = 0; c <= MapMaxCol && sea < 0; ++c)
    for (int r = 0; r <= MapMaxRow && sea < 0; ++r)
      if (HexLayers(c, r, 0) == 0 && HexOwner(c, r, 1) == 0) sea = c, seaRow = r;
  ASSERT_GE(sea, 0);
  file.Row(seaRow)[sea] = gdi::Surface::FromColour(0x00FF00);
  platform::ui::SavePicture(file, path);
  ZoomFlags(-1);
  EXPECT_EQ(At(sea, seaRow), 0x00FF00u);
  files::Kill(path);
  ZoomFlags(-1);
  EXPECT_EQ(At(sea, seaRow), 0xFFFFC0u);
  EXPECT_TRUE(files::Exists(path));
}

TEST_F(StrategicPicture, ObjectiveFlagsScaledToTheirCells) {
  ZoomFlags(0);
  int checked = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (HexOwner(c, r, 1) == 2 && checked == 0) {
        // The 21 x 14 flag scaled to 10 x 7: its top-left pixel is the flag's pixel (1, 1).
        EXPECT_EQ(Picture().Row(r)[c] & 0xFFFFFF, FlagStripDC->Row(1)[21 * HexOwner(c, r, 0) + 1] & 0xFFFFFF);
        ++checked;
      }
  EXPECT_EQ(checked, 1);
  ZoomFlags(-2);
  const gdi::Surface plain = Picture();
  LoadStrategicMap();
  EXPECT_TRUE(plain == Picture());
}

TEST_F(StrategicPicture, ViewAllUnitsAndResetRestoreSpottingAndSpottedFlags) {
  const auto spot = SpotMap;
  std::vector<int16_t> spotted;
  for (int u = 0; u <= UnitCount; ++u) spotted.push_back(UnitData(u, UnitField::Spotted));
  // The side's own picture, in the picture and in the open Strategic View.
  ZoomMap();
  const gdi::Surface own = Picture();
  Form18& view = StrategicView();
  view.Show();
  view.Blit18();
  const gdi::Surface ownView = view.Image();
  ZoomOpt& w = DisplayOptions();
  w.Label7_Click();
  EXPECT_EQ(StrategicDisplay, 700);
  EXPECT_EQ(files::FileLen("\\recon.tmp"), 2 * (MapMaxCol + 1) * (MapMaxRow + 1));
  for (int c = 0; c <= MapMaxCol; ++c) EXPECT_EQ(SpotMap(1, c, MapMaxRow), 1);
  EXPECT_FALSE(Picture() == own) << "View ALL Units marked no unit the side does not see";
  w.Label1_Click();
  EXPECT_EQ(StrategicDisplay, 0);
  EXPECT_TRUE(SpotMap == spot);
  // Reset Default leaves none of View ALL's markers: the picture and the view are the
  // side's own again at once.
  EXPECT_TRUE(Picture() == own) << "Reset Default kept View ALL's markers on the picture";
  EXPECT_TRUE(view.Image() == ownView) << "the Strategic View kept View ALL's markers";
  view.Unload();
  for (int u = 0; u <= UnitCount; ++u) EXPECT_EQ(UnitData(u, UnitField::Spotted), spotted[static_cast<size_t>(u)]) << u;
  // Choosing another display in between gives the spotting back as well.
  w.Label7_Click();
  w.Label4_Click(2);
  EXPECT_EQ(StrategicDisplay, 402);
  EXPECT_TRUE(SpotMap == spot);
  w.Unload();
}

// The duel's map fits the Strategic View many times over and is shown enlarged: a unit's
// marker there is one hex at the shown scale, and the hexes its marker covers on the
// picture at one pixel per hex show their own ground, as do those under an objective's
// flag.
TEST_F(StrategicPicture, MarkersOfTheEnlargedViewAreTheSizeOfAHex) {
  const int own = UnitOf(1), enemy = UnitOf(2);
  ASSERT_GT(own, 0);
  ASSERT_GT(enemy, 0);
  UnitData(own, UnitField::Col) = 3, UnitData(own, UnitField::Row) = 3;
  UnitData(enemy, UnitField::Col) = 12, UnitData(enemy, UnitField::Row) = 8;
  OnlyOnMap({own, enemy});
  SpotMap(1, 12, 8) = 2;  // seen from afar: the black square
  LoadStrategicMap();
  const gdi::Surface ground = Picture();
  ZoomMap();
  Form18& v = StrategicView();
  v.Show();
  const int cols = MapMaxCol + 1, rows = MapMaxRow + 1;
  const int k = std::min(v.ScaleWidth() / cols, v.ScaleHeight() / rows);
  ASSERT_GT(k, 2) << "the duel is not shown enlarged";
  v.Blit18();
  const gdi::Surface& shown = v.Image();
  // The middle of hex (col, row) at the shown scale.
  auto middle = [&](int col, int row) {
    return gdi::Surface::ToColour(shown.Row(row * k + k / 2)[col * k + k / 2]);
  };
  auto groundAt = [&](int col, int row) { return gdi::Surface::ToColour(ground.Row(row)[col]); };
  const int n = UnitData(own, UnitField::Nation);
  // The marker's cell scaled to k x k: its middle pixel is the cell's middle one.
  gdi::Surface cell(k, k);
  gdi::StretchBlt(cell, 0, 0, k, k, *SmallFlagStripDC, 9 * n, 0, 9, 9, gdi::SRCCOPY);
  EXPECT_EQ(middle(3, 3), gdi::Surface::ToColour(cell.Row(k / 2)[k / 2]));
  EXPECT_EQ(middle(12, 8), 0u) << "the unit seen from afar is not marked at its hex";
  for (const auto& [c, r] : {std::pair{4, 3}, std::pair{5, 5}, std::pair{3, 6}, std::pair{11, 6},
                            std::pair{13, 9}, std::pair{15, 11}})
    EXPECT_EQ(middle(c, r), groundAt(c, r)) << "hex " << c << "," << r << " lies under a marker";
  // Control flags (10 x 7 on the picture) are about a hex at the shown scale: a hex
  // with no flag on it or just left of or above it shows its ground.
  ZoomFlags(0);
  v.Blit18();
  auto flagged = [](int c, int r) {
    return c >= 0 && r >= 0 && HexOwner(c, r, 1) >= 1 && HexOwner(c, r, 1) <= 3;
  };
  int flags = 0, bare = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      flags += flagged(c, r) ? 1 : 0;
      if (flagged(c, r) || flagged(c - 1, r) || flagged(c, r - 1) || flagged(c - 1, r - 1)) continue;
      ++bare;
      EXPECT_EQ(middle(c, r), groundAt(c, r)) << "hex " << c << "," << r << " lies under a flag";
    }
  EXPECT_GT(flags, 0);
  EXPECT_GT(bare, flags);
  v.Unload();
}

TEST_F(StrategicPicture, StateDisplaysMarkTheSideToMovesUnits) {
  const int u = UnitOf(1);
  ASSERT_GT(u, 0);
  UnitData(u, UnitField::Col) = 4, UnitData(u, UnitField::Row) = 4;
  OnlyOnMap({u});
  LoadStrategicMap();
  const gdi::Surface base = Picture();
  const struct {
    int code, maxStrength, strength;
    bool marked;
  } cases[] = {{508, 5, 4, true},   {508, 10, 9, true},  {508, 15, 12, false}, {508, 1, 1, false},
               {507, 10, 9, true},  {507, 10, 10, false}};
  for (const auto& c : cases) {
    UnitData(u, UnitField::MaxStrength) = static_cast<int16_t>(c.maxStrength);
    UnitData(u, UnitField::Strength) = static_cast<int16_t>(c.strength);
    StrategicDisplay = static_cast<int16_t>(c.code);
    Show500();
    EXPECT_EQ(Marker(u, 9), c.marked) << c.code << " " << c.maxStrength << "/" << c.strength;
  }
  // Out of supply: no ammunition, whatever the supply state.
  UnitData(u, UnitField::Strength) = 10, UnitData(u, UnitField::MaxStrength) = 10, UnitData(u, UnitField::Ammo) = 0, UnitData(u, UnitField::SupplyState) = 1;
  StrategicDisplay = 504;
  Show500();
  EXPECT_TRUE(Marker(u, 9));
  StrategicDisplay = 0;
}

TEST_F(StrategicPicture, NavalTransportsShowOnlyWithCargo) {
  const int u = UnitOf(1);
  ASSERT_GT(u, 0);
  UnitData(u, UnitField::Col) = 6, UnitData(u, UnitField::Row) = 6;
  OnlyOnMap({u});
  UnitData(u, UnitField::Class) = kClassNavalTransport;
  UnitData(u, UnitField::OrganicTransport) = 0;
  int16_t cls = kClassNavalTransport;
  ShowClass(cls);
  EXPECT_FALSE(Marker(u, 9));
  UnitData(u, UnitField::OrganicTransport) = static_cast<int16_t>(UnitOf(1, 1));
  ShowClass(cls);
  EXPECT_TRUE(Marker(u, 9));
}

}  // namespace
}  // namespace game
