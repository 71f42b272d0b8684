// The counters of the panels as a person sees them on the Qt back end (offscreen), over
// the sample installation: the stack strip and the transport slot of the main window
// with a unit of a stack selected, and the unit cells of the purchase window. Around
// each counter, wherever neither the counter nor a mark drawn over it covers the cell,
// the window's own ground shows, as the terrain shows around the map's counters; and
// the counter's own pixels are the counter sheet's.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/unit_panels.h"
#include "game/screens/purchase_state.h"
#include "game/screens/purchase_window.h"
#include "game/tests/smoke_session.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/equipment_fields.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/gdi/surface.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

namespace gdi = platform::gdi;

QPoint HexCentre(int col, int row) {
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  return {x + HexColStep / 2 - ScrollCol * HexColStep, y + HexRowStep / 2 - ScrollRow * HexRowStep};
}

int Named(const std::string& name) {
  for (int u = 1; u <= UnitCount; ++u)
    if (ReadUnitName(u).rfind(name, 0) == 0) return u;
  return 0;
}

bool SeeThrough(const gdi::Surface& mask, int x, int y) {
  return (mask.Row(y)[x] & 0xFFFFFFu) != 0;
}

// What the counter cell at (x, y) of a picture shows against counter n of the sheet:
// the pixels of the cell left to the ground that differ from it, and the counter's
// own pixels that differ from the sheet's. The marker frames drawn over the cell and
// the rows above `fromRow` (a caption's) are left out, and so is the strength figure.
struct CellCheck {
  int groundMismatches = 0;
  int groundPixels = 0;
  int counterMismatches = 0;
  int counterPixels = 0;
};
CellCheck CheckCell(const QImage& shot, int x, int y, int n,
                    const std::function<QRgb(int, int)>& ground,
                    const std::vector<int>& markerFrames, int fromRow = 0) {
  CellCheck c;
  const int sx = (n % UnitIconsPerRow) * UnitIconWidth, sy = (n / UnitIconsPerRow) * UnitIconHeight;
  for (int j = fromRow; j < UnitIconHeight; ++j)
    for (int i = 0; i < UnitIconWidth; ++i) {
      bool marked = false;
      for (int frame : markerFrames)
        marked = marked || !SeeThrough(*ExplosionMaskDC, frame * TileWidth + i, j);
      const bool figure = i >= 22 && i < 38 && j >= 34 && j < 48;
      if (marked || figure) continue;
      const QRgb shown = shot.pixel(x + i, y + j) & 0xFFFFFFu;
      if (SeeThrough(*UnitIconsMaskDC, sx + i, sy + j)) {
        ++c.groundPixels;
        c.groundMismatches += shown != (ground(x + i, y + j) & 0xFFFFFFu) ? 1 : 0;
      } else {
        ++c.counterPixels;
        c.counterMismatches += shown != (UnitIconsDC->Row(sy + j)[sx + i] & 0xFFFFFFu) ? 1 : 0;
      }
    }
  return c;
}

void ExpectOnGround(const CellCheck& c) {
  EXPECT_GT(c.groundPixels, 0);
  EXPECT_EQ(c.groundMismatches, 0) << "of " << c.groundPixels << " pixels around the counter";
  EXPECT_GT(c.counterPixels, 0);
  EXPECT_EQ(c.counterMismatches, 0) << "of " << c.counterPixels << " pixels of the counter";
}

TEST(PanelCountersSmoke, StripTransportSlotAndPurchaseCellsShowTheirWindowsGround) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("duel.scn");
  Form1& f = MainWindow();
  f.Show();
  session.ProcessEvents(100);
  TurnNumber = 1;
  QDir().mkpath(TRZ_TEST_TMP);

  // A stack: a second unit of the side joins the pioneers, who have their transport.
  const int unit = Named("1st Pioneer Bn");
  ASSERT_GT(unit, 0);
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  int other = 0;
  for (int u = 1; u <= UnitCount && other == 0; ++u)
    if (u != unit && UnitData(u, UnitField::Side) == UnitData(unit, UnitField::Side) &&
        UnitData(u, UnitField::MapPresence) >= 0 && UnitData(u, UnitField::Strength) > 0 &&
        UnitData(u, UnitField::StackLayer) == kLayerSurface && StackAdmitsUnit(u, col, row))
      other = u;
  ASSERT_GT(other, 0);
  RemoveUnitFromHex(other);
  PutUnitInHex(col, row, other);
  Center_Hex(col, row);
  RedrawBuffers();
  const QPoint p = HexCentre(col, row);
  f.Picture1_MouseDown(platform::ui::vbLeftButton, 0, static_cast<float>(p.x()),
                       static_cast<float>(p.y()));
  // The pioneers chosen in the strip, as a press on their counter there does.
  CurUnit = static_cast<int16_t>(unit);
  Show_Stack(col, row);
  ASSERT_EQ(f.Label6.Caption(), "Transport");
  ASSERT_GE(StackPanelUnits.UBound(1), 2);
  session.ProcessEvents(100);
  const QImage shot = session.Grab(f);
  shot.save(QStringLiteral(TRZ_TEST_TMP "/panel_counters_stack.png"));
  const QRgb back = gdi::Surface::FromColour(f.BackColor());
  const auto windowGround = [back](int, int) { return back; };
  ASSERT_TRUE(UnitIconsDC && UnitIconsMaskDC && ExplosionMaskDC);

  const int stripX = f.Picture3.Left() + f.Picture4.Left(),
            stripY = f.Picture3.Top() + f.Picture4.Top();
  for (int k = 1; k <= StackPanelUnits.UBound(1); ++k) {
    const int u = StackPanelUnits(k);
    SCOPED_TRACE("strip slot " + std::to_string(k) + ": " + ReadUnitName(u));
    std::vector<int> frames = {kMarkerReadyToFire, kMarkerCannotFire, kMarkerNotMoved,
                               kMarkerMoved};
    if (u == CurUnit) frames.push_back(kMarkerSelected);
    ExpectOnGround(CheckCell(shot, stripX + (k - 1) * TileWidth, stripY,
                             UnitData(u, UnitField::Icon), windowGround, frames));
  }
  {
    SCOPED_TRACE("transport slot");
    // The slot keeps its size; its caption takes the top line only.
    const int captionBottom = static_cast<int>(f.TextHeight(f.Label6.Caption())) + 1;
    ExpectOnGround(CheckCell(shot, f.Label6.Left(), f.Label6.Top(),
                             UnitTransport(unit, TransportField::Icon), windowGround, {},
                             captionBottom));
  }

  Prestige(CurNation) = 900;
  Form5& buy = PurchaseWindow();
  buy.Show();
  buy.List1.SetListIndex(kClassInfantry);
  session.ProcessEvents(100);
  const QImage purchase = session.Grab(buy);
  purchase.save(QStringLiteral(TRZ_TEST_TMP "/panel_counters_purchase.png"));
  const gdi::Surface& picture = buy.Picture();
  ASSERT_FALSE(picture.Empty());
  const auto background = [&picture](int x, int y) { return picture.Row(y)[x]; };
  const int count = ClassRowCount(PurchaseClass);
  ASSERT_GT(count, 0);
  for (int c = 0; c <= 5 && PurchaseFirstRow + c <= count; ++c) {
    SCOPED_TRACE("purchase cell " + std::to_string(c));
    ExpectOnGround(CheckCell(purchase, buy.Label18(c).Left(), buy.Label18(c).Top(),
                             ClassEntries(EquipmentField::Icon, PurchaseFirstRow + c), background,
                             {}));
  }
  buy.Unload();
  f.Unload();
}

}  // namespace
}  // namespace game
