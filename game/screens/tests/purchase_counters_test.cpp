// The counters of the purchase and upgrade windows stand on the window's background
// picture, as the map's counters stand on the terrain: the see-through corners of a
// counter's cell show the picture, the counter's own pixels are drawn, and a page
// turned over the cells leaves nothing of the counters shown before.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/screens/purchase_window.h"
#include "game/screens/tests/screens_fixture.h"
#include "game/screens/upgrade_window.h"
#include "game/view/bitmap_resources.h"
#include "game/view/map_view.h"
#include "platform/gdi/blit.h"

namespace game {
namespace {

namespace gdi = platform::gdi;

// The chit inside its 60 x 50 cell, as the sample's counters place it.
constexpr int kChitLeft = 13, kChitTop = 9, kChitWidth = 34, kChitHeight = 39;
constexpr int kCounters = 16;

// The pixel word of counter n's chit.
uint32_t Body(int n) {
  return 0x800000u + 0x000C10u * static_cast<uint32_t>(n);
}

// A background that differs from pixel to pixel and is nowhere black.
gdi::Surface Background() {
  gdi::Surface s(720, 520);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.Row(y)[x] = 0x203020u + static_cast<uint32_t>((x * 3 + y * 5) % 64);
  return s;
}

class PurchaseCountersTest : public testing::ScreensWorld {
 protected:
  void SetUp() override {
    ScreensWorld::SetUp();
    UnitIconWidth = 60;
    UnitIconHeight = 50;
    // One row of cells: cell 0 holds nothing (see-through), cell n a chit of its own
    // colour on a black picture ground, its mask black under the chit, white elsewhere.
    UnitIconsDC = std::make_shared<gdi::Surface>(kCounters * 60, 50);
    UnitIconsMaskDC = std::make_shared<gdi::Surface>(kCounters * 60, 50);
    gdi::FillRect(*UnitIconsMaskDC, 0, 0, kCounters * 60, 50, 0xFFFFFF);
    for (int n = 1; n < kCounters; ++n) {
      const int x = n * 60 + kChitLeft;
      gdi::FillRect(*UnitIconsDC, x, kChitTop, kChitWidth, kChitHeight,
                    gdi::Surface::ToColour(Body(n)));
      gdi::FillRect(*UnitIconsMaskDC, x, kChitTop, kChitWidth, kChitHeight, 0x000000);
    }
    UnitIconsPerRow = kCounters;
    FactorsDC.reset();
  }
  void TearDown() override {
    if (PurchaseWindow().IsLoaded()) PurchaseWindow().Unload();
    if (UpgradeWindow().IsLoaded()) UpgradeWindow().Unload();
    UnitIconsDC.reset();
    UnitIconsMaskDC.reset();
    UnitIconsPerRow = 0;
    ScreensWorld::TearDown();
  }

  // The cell at (x, y) of a window: the background around the chit, and counter n's
  // chit (the background too for counter 0).
  static void ExpectCell(const gdi::Surface& window, const gdi::Surface& ground, int x, int y,
                         int n) {
    const std::vector<std::pair<int, int>> around = {{1, 1},  {58, 1},  {1, 48}, {58, 48},
                                                     {6, 25}, {53, 25}, {30, 49}};
    for (const auto& [dx, dy] : around)
      EXPECT_EQ(window.Row(y + dy)[x + dx] & 0xFFFFFFu, ground.Row(y + dy)[x + dx])
          << "beside the counter at " << dx << "," << dy;
    const uint32_t centre = n > 0 ? Body(n) : ground.Row(y + 20)[x + 30];
    EXPECT_EQ(window.Row(y + 20)[x + 30] & 0xFFFFFFu, centre) << "counter " << n;
  }
};

TEST_F(PurchaseCountersTest, PurchaseCellsShowTheirCountersOnTheBackgroundPageAfterPage) {
  const gdi::Surface ground = Background();
  Form5& w = PurchaseWindow();
  w.Show();
  w.SetPicture(ground);
  session_.Select(w.List1, kClassInfantry);
  // The infantry page: Rifles (counter 1) and Rifles 43 (counter 9).
  ExpectCell(w.hDC(), ground, w.Label18(0).Left(), w.Label18(0).Top(), 1);
  ExpectCell(w.hDC(), ground, w.Label18(1).Left(), w.Label18(1).Top(), 9);
  for (int c = 0; c <= 5; ++c)
    if (PurchaseFirstRow + c <= ClassEntryNames.UBound() &&
        EquipAvail(PurchaseColumn::Equipment,
                   ClassEntries(PurchaseColumn::Equipment, PurchaseFirstRow + c)) ==
            testing::kRifles) {
      session_.Click(w.Label18(c));
      break;
    }
  ASSERT_EQ(w.TransportPageLoaded, 1);
  // The first transport page: Truck (2), Rail Cars (7) and two lorries (10); the
  // second: three lorries and an empty cell, drawn over the first page's counters.
  const int first[] = {2, 7, 10, 10}, second[] = {10, 10, 10, 0};
  for (int c = 0; c <= 3; ++c) {
    SCOPED_TRACE("first page, cell " + std::to_string(c));
    ExpectCell(w.hDC(), ground, w.Label19(c).Left(), w.Label19(c).Top(), first[c]);
  }
  session_.Click(w.Label13);
  ASSERT_EQ(TransportFirstRow, 5);
  for (int c = 0; c <= 3; ++c) {
    SCOPED_TRACE("second page, cell " + std::to_string(c));
    ExpectCell(w.hDC(), ground, w.Label19(c).Left(), w.Label19(c).Top(), second[c]);
  }
}

TEST_F(PurchaseCountersTest, TheUpgradedUnitAndItsCandidatesStandOnTheBackground) {
  const gdi::Surface ground = Background();
  const int u = AddEquippedUnit(testing::kRifles, testing::kTruck);
  SideIsAI(1) = 0;  // the window is opened by the person of the side to move
  CurUnit = static_cast<int16_t>(u);
  Upgrade& w = UpgradeWindow();
  w.Show();
  w.SetPicture(ground);
  w.Label12_Click();  // a page turned: the candidates and the unit's pictures again
  ExpectCell(w.hDC(), ground, w.Label1(0).Left(), w.Label1(0).Top(), 1);
  ExpectCell(w.hDC(), ground, w.Label1(1).Left(), w.Label1(1).Top(), 2);
  ExpectCell(w.hDC(), ground, w.Label18(0).Left(), w.Label18(0).Top(), 1);
}

}  // namespace
}  // namespace game
