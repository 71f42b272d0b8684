// The counters of the stack strip and of the transport slot beside it stand on the
// main window's ground, as the map's counters stand on the terrain: the see-through
// corners of a counter's cell show the ground, the counter's own pixels are drawn, and
// nothing drawn in the slot before stays around a new counter.

#include <gtest/gtest.h>

#include <memory>

#include "game/commands/hangar_window.h"
#include "game/commands/tests/panels_fixture.h"
#include "game/world/carriers.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "platform/gdi/blit.h"

namespace game {
namespace {

using namespace testing;
namespace gdi = platform::gdi;

// Pixel words of the little sheets below.
constexpr uint32_t kInfantryBody = 0xC02020;   // counter 1
constexpr uint32_t kTransportBody = 0x2060C0;  // counter 2
constexpr uint32_t kSelectedMark = 0xFFFF00;
// The chit inside its 60 x 50 cell, as the sample's counters place it.
constexpr int kChitLeft = 13, kChitTop = 9, kChitWidth = 34, kChitHeight = 39;

// A counter sheet of one row: cell 0 holds nothing (see-through), cells 1 and 2 a chit
// of one colour on a black picture ground, with its mask black under the chit and
// white elsewhere; and a marker strip that is see-through but for a yellow line along
// the top of the selection frame. Puts them where the programs read them, and takes
// them away again at the end.
class PanelSheets {
 public:
  PanelSheets() {
    TileWidth = 60;
    TileHeight = 50;
    UnitIconWidth = 60;
    UnitIconHeight = 50;
    UnitIconsDC = std::make_shared<gdi::Surface>(3 * 60, 50);
    UnitIconsMaskDC = std::make_shared<gdi::Surface>(3 * 60, 50);
    gdi::FillRect(*UnitIconsMaskDC, 0, 0, 3 * 60, 50, 0xFFFFFF);
    const uint32_t bodies[] = {kInfantryBody, kTransportBody};
    for (int n = 1; n <= 2; ++n) {
      const int x = n * 60 + kChitLeft;
      gdi::FillRect(*UnitIconsDC, x, kChitTop, kChitWidth, kChitHeight,
                    gdi::Surface::ToColour(bodies[n - 1]));
      gdi::FillRect(*UnitIconsMaskDC, x, kChitTop, kChitWidth, kChitHeight, 0x000000);
    }
    UnitIconsPerRow = 3;
    ExplosionDC = std::make_shared<gdi::Surface>(9 * 60, 50);
    ExplosionMaskDC = std::make_shared<gdi::Surface>(9 * 60, 50);
    gdi::FillRect(*ExplosionMaskDC, 0, 0, 9 * 60, 50, 0xFFFFFF);
    const int mark = kMarkerSelected * 60;
    gdi::FillRect(*ExplosionDC, mark + 5, 2, 50, 2, gdi::Surface::ToColour(kSelectedMark));
    gdi::FillRect(*ExplosionMaskDC, mark + 5, 2, 50, 2, 0x000000);
    FactorsDC.reset();
  }
  ~PanelSheets() {
    UnitIconsDC.reset();
    UnitIconsMaskDC.reset();
    ExplosionDC.reset();
    ExplosionMaskDC.reset();
    UnitIconsPerRow = 0;
  }
};

uint32_t At(const gdi::Surface& s, int x, int y) {
  return s.Row(y)[x] & 0xFFFFFFu;
}

// The panels' map and a main window loaded afresh over it, so that its strip is laid
// out in full whatever an earlier case left of the window.
void PanelCountersMap() {
  if (MainWindowLoaded()) MainWindow().Unload();
  OrdersMap({"....."});
  PanelsMap({"....."});
}

// Points of a cell at (x, y) outside the chit: its four corners, beside the chit on
// either side and below it.
std::vector<std::pair<int, int>> AroundTheChit(int x, int y) {
  return {{x + 1, y + 1},  {x + 58, y + 1},  {x + 1, y + 48}, {x + 58, y + 48},
          {x + 6, y + 25}, {x + 53, y + 25}, {x + 30, y + 49}};
}

TEST(PanelCounters, TheStripShowsEachCounterOnTheStripsGroundWithItsMarks) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelCountersMap();
  PanelSheets sheets;
  const int first = Fighter(1, 2, 0, "First");
  const int second = Fighter(1, 2, 0, "Second");
  for (const int u : {first, second}) UnitData(u, UnitField::Icon) = 1;
  CurUnit = static_cast<int16_t>(second);
  Show_Stack(2, 0);
  ASSERT_EQ(StackPanelUnits.UBound(1), 2);

  Form1& f = MainWindow();
  const gdi::Surface& strip = f.Picture4.hDC();
  const uint32_t ground = gdi::Surface::FromColour(f.Picture4.BackColor()) & 0xFFFFFFu;
  ASSERT_NE(ground, 0u) << "the strip's ground is not black";
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const int x = (k - 1) * TileWidth;
    for (const auto& [px, py] : AroundTheChit(x, 0))
      EXPECT_EQ(At(strip, px, py), ground) << "at " << px << "," << py;
    EXPECT_EQ(At(strip, x + 30, 20), kInfantryBody) << "the counter itself";
    // The selection mark of the current unit (the head of the stack) lies on the ground.
    const bool selected = StackPanelUnits(k) == CurUnit;
    EXPECT_EQ(At(strip, x + 30, 2), selected ? kSelectedMark : ground);
  }
}

TEST(PanelCounters, TheTransportSlotShowsItsCounterOnTheWindowsGroundAndNothingOfTheSlotBefore) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelCountersMap();
  PanelSheets sheets;
  Form1& f = MainWindow();
  const uint32_t ground = gdi::Surface::FromColour(f.BackColor()) & 0xFFFFFFu;
  ASSERT_NE(ground, 0u) << "the window's ground is not black";
  const int x = f.Label6.Left(), y = f.Label6.Top();
  // What a carrier's flight deck left in the slot: a black field reaching past the
  // counter's cell.
  gdi::FillRect(f.hDC(), x + 6, y + 5, 60, 50, 0x000000);

  const int walker = Fighter(1, 2, 0, "Walker");
  UnitData(walker, UnitField::Icon) = 1;
  UnitData(walker, UnitField::OrganicTransport) = 3;
  UnitData(walker, UnitField::Mounted) = 0;
  UnitTransport(walker, TransportField::Icon) = 2;
  Show_Passengers(walker);
  ASSERT_EQ(f.Label6.Caption(), "Transport");
  const gdi::Surface& window = f.hDC();
  for (const auto& [px, py] : AroundTheChit(x, y))
    EXPECT_EQ(At(window, px, py), ground) << "at " << px - x << "," << py - y;
  EXPECT_EQ(At(window, x + 63, y + 52), ground) << "the deck's corner";
  EXPECT_EQ(At(window, x + 30, y + 20), kTransportBody) << "the transport's counter";

  // A unit without a transport shows counter 0, which holds nothing here: the slot is
  // the window's ground again.
  const int alone = Fighter(1, 3, 0, "Alone");
  Show_Passengers(alone);
  for (const auto& [px, py] : AroundTheChit(x, y))
    EXPECT_EQ(At(window, px, py), ground) << "at " << px - x << "," << py - y;
  EXPECT_EQ(At(window, x + 30, y + 20), ground) << "the transport shown before";
}

TEST(PanelCounters, TheHangarDeckShowsEachAircraftOnTheDecksGround) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelCountersMap();
  PanelSheets sheets;
  // A carrier at (2, 0) with two aircraft aboard.
  const int carrier = AddMover(1, 2, 0, kNaval, 4, 3);
  UnitData(carrier, UnitField::Class) = kClassCarrier;
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 1));
  HangarTable(HangarField::SlotCount, 0) = 1;
  HangarTable(HangarField::Carrier, 1) = static_cast<int16_t>(carrier);
  HangarTable(HangarField::Capacity, 1) = 20;
  int next = 0;
  for (int k = 0; k < 2; ++k) {
    const int a = AddMover(1, 2, 0, kAir, 8, 2, 1);
    RemoveUnitFromHex(a);
    UnitData(a, UnitField::MapPresence) = kCarried;
    UnitData(a, UnitField::AboardCarrier) = static_cast<int16_t>(carrier);
    UnitData(a, UnitField::Icon) = 1;
    UnitData(a, UnitField::NextInHangar) = static_cast<int16_t>(next);
    next = a;
  }
  HangarTable(HangarField::FirstAircraft, 1) = static_cast<int16_t>(next);
  CurUnit = static_cast<int16_t>(carrier);
  ShowHangarDeckWindow();
  Form22& w = HangarDeckWindow();
  const gdi::Surface& deck = w.Picture1.hDC();
  const uint32_t ground = gdi::Surface::FromColour(w.Picture1.BackColor()) & 0xFFFFFFu;
  ASSERT_NE(ground, 0u) << "the deck's ground is not black";
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const int x = k * UnitIconWidth;
    // The strength cell (left black by the empty factor sheet here) lies below the chit.
    for (const auto& [px, py] : AroundTheChit(x, 0))
      if (py < 36) EXPECT_EQ(At(deck, px, py), ground) << "at " << px << "," << py;
    EXPECT_EQ(At(deck, x + 30, 20), kInfantryBody) << "the aircraft's counter";
  }
  w.Unload();
}

}  // namespace
}  // namespace game
