// The explosion effects draw on the map picture, headless.

#include <memory>

#include "game/combat/explosions.h"
#include "game/combat/support_fire.h"
#include "game/combat/tests/combat_fixture.h"
#include "platform/gdi/blit.h"

namespace game::testing {
namespace {

class ExplosionsTest : public CombatTest {};

TEST_F(ExplosionsTest, RingsDrawAGrowingBallOfOneFamily) {
  ExplosionRings(3, 3);
  // Hex (3,3): pixel (135, 150); centre on the picture (135 + 30 - 45, 150 + 25 - 50).
  const auto& pic = MapPictureSurface();
  // Row takes y and the index is x, so this is the point (120, 125).
  const uint32_t centre = pic.Row(125)[120];
  EXPECT_NE(centre, 0u);
  // The outer ring (radius 15 to 18) is drawn, nothing beyond radius 18.
  EXPECT_NE(pic.Row(125)[120 + 14], 0u);
  EXPECT_EQ(pic.Row(125)[120 + 20], 0u);
}

TEST_F(ExplosionsTest, SinkingShipRestoresTheHexAndTheLayer) {
  auto strip = std::make_shared<platform::gdi::Surface>(420, 50);
  auto mask = std::make_shared<platform::gdi::Surface>(420, 50);
  platform::gdi::FillRect(*strip, 0, 0, 420, 50, 0x0000FF);
  X104DC = strip;
  X104MaskDC = mask;
  auto& pic = MapPictureSurface();
  platform::gdi::FillRect(pic, 0, 0, 400, 400, 0x336699);
  // A full copy, so the comparison below covers every pixel and not just those of the hex.
  const platform::gdi::Surface before = pic;
  // SetUp leaves this at 0, so only a value other than 0 can show that it is put back.
  AirLayerOn = -1;
  ExplosionAtHex(3, 3);
  EXPECT_EQ(AirLayerOn, -1);
  EXPECT_TRUE(pic == before);
  // SetUp does not clear these global pictures, so the test drops them itself; otherwise later
  // tests would draw with them.
  X104DC.reset();
  X104MaskDC.reset();
}

TEST_F(ExplosionsTest, FiringUnitsShowAMuzzleFlash) {
  auto flash = std::make_shared<platform::gdi::Surface>(60, 50);
  auto mask = std::make_shared<platform::gdi::Surface>(60, 50);
  platform::gdi::FillRect(*flash, 0, 0, 60, 50, 0x00FFFF);
  ExplosionDC = flash;
  ExplosionMaskDC = mask;
  // The gun's hex covers x from 90 to 149 and y from 100 to 149, so the sampled point (100, 110)
  // lies within its flash.
  const int gun = Unit(1, kClassArtillery, 3, 3);
  const int tank = Unit(2, kClassTank, 3, 6);
  float hits = 0, supp = 0;
  CalcAttackLosses(gun, tank, hits, supp, kEstimateAtDistance);
  const auto& pic = MapPictureSurface();
  // Hex (3,3) on the picture: (135 - 45, 150 - 50).
  EXPECT_EQ(platform::gdi::Surface::ToColour(pic.Row(110)[100]), 0x00FFFFu);
  ExplosionDC.reset();
  ExplosionMaskDC.reset();
}

}  // namespace
}  // namespace game::testing
