// The unit panel while the computer moves in a game a person plays: the status lines
// and the stack strip name and show a computer unit only where the map shows it to the
// people, and let it go when it walks out of their sight; the person's own units show
// wherever they stand.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/commands/orders.h"
#include "game/commands/unit_panels.h"
#include "game/view/tests/hex_pictures.h"
#include "game/view/tests/sample_game.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"
#include "platform/basic/format.h"

namespace game {
namespace {

// Germany plays side 1 (a person), Britain side 2 (the computer).
constexpr int kGermanSide = 1, kBritishSide = 2;

void Show_StackOf(int u) {
  Show_Stack(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
}

// The units the stack strip shows.
std::vector<int> Strip() {
  std::vector<int> units;
  if (StackPanelUnits.IsAllocated())
    for (int k = 1; k <= StackPanelUnits.UBound(1); ++k)
      if (StackPanelUnits(k) > 0) units.push_back(StackPanelUnits(k));
  return units;
}

// True when the status lines name unit u.
bool Named(int u) {
  return MainWindow().Label4.Caption().rfind("[" + platform::basic::Str(u) + "]", 0) == 0;
}

class PeoplesViewPanel : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("duel.scn");
    CurUnit = 0;
    SideIsAI(kGermanSide) = 0;
    SideIsAI(kBritishSide) = 1;
    // Germany's view kept in layer 0 at the end of its turn; Britain moves on its own.
    TurnNumber = 2;
    Spotting(kGermanSide);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(0, c, r) = SpotMap(1, c, r);
    Spotting(kBritishSide);
  }
  static void Spotting(int side) {
    CurSide = static_cast<int16_t>(side);
    for (int n = NationCount; n >= 1; --n)
      if (NationSide(n) == side) CurNation = static_cast<int16_t>(n);
    UpdateSpotting(1);
  }
  static int Find(int side, const std::function<bool(int col, int row)>& test) {
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == side && testing::AloneOnItsHex(u) &&
          test(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)))
        return u;
    return 0;
  }
};

TEST_F(PeoplesViewPanel, ItNamesAndShowsTheComputersUnitsOnlyWhereThePeopleSeeThem) {
  const int rearGerman = Find(kGermanSide, [](int c, int r) { return SpotMap(1, c, r) != 1; });
  const int rearBriton = Find(kBritishSide, [](int c, int r) { return SpotMap(0, c, r) != 1; });
  const int frontBriton = Find(kBritishSide, [](int c, int r) { return SpotMap(0, c, r) == 1; });
  ASSERT_GT(rearGerman, 0);
  ASSERT_GT(rearBriton, 0);
  ASSERT_GT(frontBriton, 0);
  ASSERT_GE(UnitData(frontBriton, UnitField::Spotted), 0);

  // The computer takes up a unit out of the people's sight: nothing of it shows.
  uLabel4(frontBriton);
  ASSERT_TRUE(Named(frontBriton));
  uLabel4(rearBriton);
  EXPECT_EQ(MainWindow().Label4.Caption(), "");
  Show_StackOf(rearBriton);
  EXPECT_TRUE(Strip().empty());
  // Units that the people see: the British one at the front and their own in the rear.
  uLabel4(frontBriton);
  EXPECT_TRUE(Named(frontBriton));
  Show_StackOf(frontBriton);
  EXPECT_EQ(Strip(), std::vector<int>{frontBriton});
  uLabel4(rearGerman);
  EXPECT_TRUE(Named(rearGerman));
  Show_StackOf(rearGerman);
  EXPECT_EQ(Strip(), std::vector<int>{rearGerman});

  // The British unit walks out of the people's sight: at the next picture of the map
  // the panel lets it go.
  uLabel4(frontBriton);
  Show_StackOf(frontBriton);
  const int col = UnitData(frontBriton, UnitField::Col),
            row = UnitData(frontBriton, UnitField::Row);
  const int spot = SpotMap(0, col, row);
  SpotMap(0, col, row) = 0;
  BlitPic1();
  EXPECT_EQ(MainWindow().Label4.Caption(), "");
  EXPECT_TRUE(Strip().empty());
  SpotMap(0, col, row) = static_cast<uint8_t>(spot);

  // Germany to move: the panel is Germany's own again, whatever layer 0 holds.
  Spotting(kGermanSide);
  uLabel4(rearGerman);
  EXPECT_TRUE(Named(rearGerman));
}

}  // namespace
}  // namespace game
