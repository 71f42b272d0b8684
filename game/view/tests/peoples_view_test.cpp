// Whose sight the map's units are drawn by: while the computer moves in a game a person
// plays, what the people's side sees (spotting layer 0, the view the person's side left
// at the end of its turn), not what the moving computer side sees (layer 1); while a
// person's side moves, its own view; while nobody plays, every unit.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/commands/main_window_services.h"
#include "game/view/tests/hex_pictures.h"
#include "game/view/tests/sample_game.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"

namespace game {
namespace {

using testing::HexShows;

// Germany plays side 1 (a person), Britain side 2 (the computer).
constexpr int kGermanSide = 1, kBritishSide = 2;

class PeoplesView : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("duel.scn");
    LabelByte = 0;
    AirLayerOn = 0;
    CurUnit = 0;
    SideIsAI(kGermanSide) = 0;
    SideIsAI(kBritishSide) = 1;
    // Germany ends its turn: its view is kept in layer 0, as the turn sequence keeps it.
    Spotting(kGermanSide);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(0, c, r) = SpotMap(1, c, r);
    // Britain, the computer, moves on its own view.
    Spotting(kBritishSide);
  }
  static void Spotting(int side) {
    CurSide = static_cast<int16_t>(side);
    for (int n = NationCount; n >= 1; --n)
      if (NationSide(n) == side) CurNation = static_cast<int16_t>(n);
    UpdateSpotting(1);
  }
  // The first unit of the side alone on its hex for which `test` holds, 0 when none.
  static int Find(int side, const std::function<bool(int col, int row)>& test) {
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == side && testing::AloneOnItsHex(u) &&
          test(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)))
        return u;
    return 0;
  }
  // How the map shows the unit with the view on its hex.
  static HexShows Look(int u) {
    Center_Hex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
    return testing::HowTheHexShows(u);
  }
};

TEST_F(PeoplesView, WhileTheComputerMovesTheMapShowsWhatThePersonsSideSees) {
  const auto germans = [](int c, int r) { return SpotMap(0, c, r) == 1; };
  const auto britons = [](int c, int r) { return SpotMap(1, c, r) == 1; };
  // Units alone on their hexes, by who sees the hex.
  const int rearGerman = Find(kGermanSide, [&](int c, int r) { return !britons(c, r); });
  const int frontGerman = Find(kGermanSide, [&](int c, int r) { return britons(c, r); });
  const int rearBriton = Find(kBritishSide, [&](int c, int r) { return !germans(c, r); });
  const int frontBriton = Find(kBritishSide, [&](int c, int r) { return germans(c, r); });
  ASSERT_GT(rearGerman, 0);
  ASSERT_GT(frontGerman, 0);
  ASSERT_GT(rearBriton, 0);
  ASSERT_GT(frontBriton, 0);
  ASSERT_GE(UnitData(frontBriton, UnitField::Spotted), 0);
  const int otherRearGerman = Find(kGermanSide, [&](int c, int r) {
    return !britons(c, r) && HexGroundUnit(c, r) != rearGerman;
  });
  ASSERT_GT(otherRearGerman, 0);

  struct Case {
    const char* what;
    int unit;
    int spotted;  // field 8 for the case; 2: as the spotting left it
    HexShows expected;
  } cases[] = {
      {"a German unit that Britain does not see", rearGerman, 2, HexShows::Unit},
      {"a German unit at the front", frontGerman, 2, HexShows::Unit},
      // The computer's spotting roll missed it; the person knows where their unit is.
      {"a German unit the computer's spotting missed", otherRearGerman, -1, HexShows::Unit},
      {"a British unit out of Germany's sight", rearBriton, 2, HexShows::NoUnit},
      {"a British unit in Germany's sight", frontBriton, 2, HexShows::Unit},
      {"a British unit in Germany's sight that escaped its spotting", frontBriton, -1,
       HexShows::NoUnit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int16_t spotted = UnitData(c.unit, UnitField::Spotted);
    if (c.spotted != 2) UnitData(c.unit, UnitField::Spotted) = static_cast<int16_t>(c.spotted);
    EXPECT_EQ(Name(Look(c.unit)), Name(c.expected)) << "unit " << c.unit;
    // The panel names the unit exactly where the map draws it.
    EXPECT_EQ(UnitShownOnMap(c.unit), c.expected == HexShows::Unit) << "unit " << c.unit;
    UnitData(c.unit, UnitField::Spotted) = spotted;
  }
  EXPECT_TRUE(PeoplesViewShown());

  // Between two turns no side moves: still the people's view.
  CurSide = 0;
  EXPECT_EQ(Name(Look(rearGerman)), Name(HexShows::Unit));
  EXPECT_EQ(Name(Look(rearBriton)), Name(HexShows::NoUnit));

  // Nobody plays: every unit, the panel too.
  CurSide = kBritishSide;
  SideIsAI(kGermanSide) = 1;
  EXPECT_FALSE(PeoplesViewShown());
  for (const int u : {rearGerman, frontGerman, rearBriton, frontBriton}) {
    EXPECT_EQ(Name(Look(u)), Name(HexShows::Unit)) << "unit " << u;
    EXPECT_TRUE(UnitShownOnMap(u)) << "unit " << u;
  }
}

TEST_F(PeoplesView, APersonsSideToMoveSeesByItsOwnSpotting) {
  // Germany to move again: its own view in layer 1, whatever layer 0 holds.
  Spotting(kGermanSide);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(0, c, r) = 1;
  EXPECT_FALSE(PeoplesViewShown());
  const int german = Find(kGermanSide, [](int, int) { return true; });
  const int hidden = Find(kBritishSide, [](int c, int r) { return SpotMap(1, c, r) != 1; });
  const int seen = Find(kBritishSide, [](int c, int r) { return SpotMap(1, c, r) == 1; });
  ASSERT_GT(german, 0);
  ASSERT_GT(hidden, 0);
  ASSERT_GT(seen, 0);
  EXPECT_EQ(Name(Look(german)), Name(HexShows::Unit));
  EXPECT_EQ(Name(Look(hidden)), Name(HexShows::NoUnit));
  EXPECT_EQ(Name(Look(seen)), Name(HexShows::Unit));
}

}  // namespace
}  // namespace game
