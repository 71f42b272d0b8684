// The pictures loaded for a sample scenario: the strength-digit sheet and each
// nation's row, the flag strips, the counter sheet, BMP header reads and the outline
// grid.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/commands/question_window.h"
#include "game/view/bitmap_resources.h"
#include "game/view/tests/sample_game.h"
#include "game/view/view_settings.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/picture_io.h"

namespace game {
namespace {

namespace gdi = platform::gdi;
namespace files = platform::files;

// Loads the picture sheets for the sample scenario and compares them, block by block or whole,
// with the files they are built from. File decodes a source picture and SameBlock compares a
// rectangle of it with the place in the sheet where it should stand. Several tests rename a nation
// or change the data set and load again, to see which fallback picture, message or count a missing
// file gives. The sheets, names and settings are shared game state.
class BitmapResources : public testing::SampleView {
 protected:
  void SetUp() override { testing::OpenSampleScenario("duel.scn"); }
  static gdi::Surface File(const std::string& path) {
    gdi::Surface s;
    gdi::LoadPicture(files::Resolve(path), s);
    return s;
  }
  // Compares the low 24 bits of each pixel, so the top byte may differ. Both rectangles must lie
  // inside their surfaces, as the rows are indexed without a bounds check.
  static bool SameBlock(const gdi::Surface& a, int x, int y, const gdi::Surface& b, int sx, int sy, int w, int h) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if ((a.Row(y + j)[x + i] & 0xFFFFFF) != (b.Row(sy + j)[sx + i] & 0xFFFFFF)) return false;
    return true;
  }
};

TEST_F(BitmapResources, StrengthSheetHasTheGenericRowsThenOneRowPerNationWithAFile) {
  // Nation 2 of side 1 has no file of its own under another name.
  int inPlay = 0;
  for (int n = 1; n <= NationCount; ++n) inPlay += NationSide(n) != 0;
  // One nation in play loses its file below, so a second is needed to have a nation row to check.
  ASSERT_GE(inPlay, 2);
  int renamed = 0;
  for (int n = 1; n <= NationCount && renamed == 0; ++n)
    if (NationSide(n) != 0) renamed = n;
  NationName(renamed) = "Nowhere";
  LoadNationTiles();
  const int G = std::max(SideCount - NationCount, 2);
  EXPECT_EQ(FactorsDC->Width(), 320);
  // With G = 2 and three nations in play the sheet is 24 * 5 = 120 pixels high: generic rows 0 to
  // 2, then rows 3 and 4 for the two nations that have a file.
  EXPECT_EQ(FactorsDC->Height(), 24 * (G + inPlay));  // G + 1 generic rows, inPlay - 1 nation rows
  EXPECT_TRUE(SameBlock(*FactorsDC, 0, 24, File("\\nationtiles\\axis_generic.bmp"), 0, 0, 320, 24));
  // Tile rows count two for each 24-pixel row of the sheet. A nation without a file takes its
  // side's generic row, 2 for side 1, or row 0 when its side is above G.
  EXPECT_EQ(NationTileRow(renamed), NationSide(renamed) <= G ? 2 * NationSide(renamed) : 0);
  int row = G + 1;
  for (int n = 1; n <= NationCount; ++n) {
    // Skipped nations use up no row, so the rest follow without gaps: with G = 2 the first has
    // sheet row 3, tile row 6 and y = 72.
    if (NationSide(n) == 0 || n == renamed) continue;
    EXPECT_EQ(NationTileRow(n), 2 * row) << NationName(n);
    EXPECT_TRUE(SameBlock(*FactorsDC, 0, 24 * row, File("\\nationtiles\\" + files::SafeName(NationName(n)) + ".bmp"),
                          0, 0, 320, 24))
        << NationName(n);
    ++row;
  }
  for (int u = 1; u <= UnitCount; ++u) EXPECT_EQ(UnitStrengthTile(0, u), NationTileRow(UnitData(u, UnitField::Nation)) & 0xFF);
}

TEST_F(BitmapResources, FlagStripsHoldOneFlagPerNationAndTheBlankForAMissingOne) {
  LoadNationFlags();
  EXPECT_EQ(FlagStripDC->Width(), (NationCount + 1) * 21);
  EXPECT_EQ(FlagStrip2DC->Width(), (NationCount + 1) * 20);
  EXPECT_EQ(SmallFlagStripDC->Width(), (NationCount + 1) * 9);
  const std::string name = NationName(2);
  // Nation n's flag starts at n times the flag's width, so nation 2 stands at 2 * 21 = 42 here and
  // at 2 * 20 = 40 in the second strip.
  EXPECT_TRUE(SameBlock(*FlagStripDC, 42, 0, File("\\flags\\" + files::SafeName(name) + ".bmp"), 0, 0, 21, 14));
  NationName(2) = "Nowhere";
  const size_t messages = session.MessageBoxes().size();
  LoadNationFlags();
  // Each of the three strips reports its own missing file; the last message is the one for the 03
  // picture.
  ASSERT_EQ(session.MessageBoxes().size(), messages + 3);
  EXPECT_EQ(session.MessageBoxes().back().prompt, "\\flags\\Nowhere03.bmp not found.");
  EXPECT_TRUE(SameBlock(*FlagStrip2DC, 40, 0, File("\\flags\\blank02.bmp"), 0, 0, 20, 13));
}

TEST_F(BitmapResources, CounterSheetOfTheEquipmentSet) {
  DataSetFolder.clear();
  LoadEquipmentIcons();
  EXPECT_EQ(DataSetFolder, "default");
  EXPECT_EQ(UnitIconsPerRow, UnitIconsDC->Width() / UnitIconWidth);
  EXPECT_GT(UnitIconsPerRow, 0);
  DataSetFolder = "nosuchset";
  LoadEquipmentIcons();
  // A missing sheet leaves zero icons per row, not the count of the set loaded before.
  EXPECT_EQ(UnitIconsPerRow, 0);
  EXPECT_EQ(session.MessageBoxes().back().prompt, "\\nosuchset\\equipment\\iconsm.bmp not found.");
  DataSetFolder = "default";
}

TEST_F(BitmapResources, CounterSheetIsDecodedAgainOnlyWhenItsFileChanged) {
  // A set of its own: the sample's folders are shared links.
  const std::filesystem::path set = files::Resolve("\\cacheset\\equipment");
  std::filesystem::create_directories(set);
  for (const char* sheet : {"icons.bmp", "iconsm.bmp"})
    std::filesystem::copy_file(files::Resolve(std::string("\\default\\equipment\\") + sheet), set / sheet);
  DataSetFolder = "cacheset";
  LoadEquipmentIcons();
  // The handles are kept to compare identity, not pixels: an unchanged file must give back the
  // very same surface.
  const DC first = UnitIconsDC;
  const DC firstMask = UnitIconsMaskDC;
  LoadEquipmentIcons();
  EXPECT_EQ(UnitIconsDC, first);
  EXPECT_EQ(UnitIconsMaskDC, firstMask);
  // A rewritten sheet (another size) is read again.
  gdi::Surface wider(first->Width() + UnitIconWidth, first->Height());
  // Only icons.bmp is rewritten, one icon wider, so the mask's handle must survive the next load
  // while the counter sheet's is replaced.
  ASSERT_TRUE(gdi::SaveBmp(wider, set / "icons.bmp", 24));
  LoadEquipmentIcons();
  EXPECT_NE(UnitIconsDC, first);
  EXPECT_EQ(UnitIconsDC->Width(), wider.Width());
  EXPECT_EQ(UnitIconsMaskDC, firstMask);
  DataSetFolder = "default";
}

TEST_F(BitmapResources, BitmapHeaderGivesTheTileRowsAndAMissingFileIsNotCreated) {
  ReadBitmapSize("\\bmp\\mapl.bmp");
  EXPECT_EQ(DialogMode, LitTileSheets[0]->Height() / TileHeight);
  // The count must be above zero here so that the 0 after the missing file proves that the result
  // was reset.
  EXPECT_GT(DialogMode, 0);
  ReadBitmapSize("\\sav\\missing.bmp");
  EXPECT_EQ(DialogMode, 0);
  EXPECT_FALSE(files::Exists("\\sav\\missing.bmp"));
}

TEST_F(BitmapResources, OutlinesAreStampedIntoEveryTileAndRemovedByReloading) {
  MainWindow().Show();
  HexOutlinesOn = 0;
  // Copied by value, because the toggle draws into the sheet itself; the copy serves both as the
  // base of the expected picture and as the state to return to.
  const gdi::Surface lit = *LitTileSheets[1];
  ToggleHexOutlines();
  EXPECT_EQ(HexOutlinesOn, -1);
  gdi::Surface expected = lit;
  // The outline is stamped at the corner of each tile, 16 tiles across and as many rows as the
  // sheet's height holds.
  for (int y = 0; y < lit.Height() / TileHeight; ++y)
    for (int x = 0; x < 16; ++x)
      DrawMasked(expected, x * TileWidth, y * TileHeight, UnitIconWidth, UnitIconHeight, HexPlusDC, HexMinusDC, 0, 0);
  EXPECT_TRUE(*LitTileSheets[1] == expected);
  ToggleHexOutlines();
  EXPECT_EQ(HexOutlinesOn, 0);
  EXPECT_TRUE(*LitTileSheets[1] == lit);
}

}  // namespace
}  // namespace game
