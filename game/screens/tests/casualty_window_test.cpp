// The casualty viewer: the side and nation columns from the loss tables, and the
// lost-unit list over loss logs that are missing, empty, whole and cut short.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/tests/combat_fixture.h"
#include "game/screens/casualty_window.h"
#include "game/world/nations.h"
#include "game/world/tests/world_fixture.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using testing::CombatTest;

// Builds one 26-byte log record: nation, 20 name bytes, column, row, each number as two bytes with
// the low one first. A negative number keeps its two's complement bits, so nation -1 goes out as
// FF FF.
std::string Record(int nation, const std::string& name, int col, int row) {
  std::string r;
  auto i16 = [&r](int v) {
    r += static_cast<char>(v & 0xFF);
    r += static_cast<char>((v >> 8) & 0xFF);
  };
  i16(nation);
  std::string padded = name;
  // Each name must fill exactly 20 bytes, or the next record would start at the wrong offset.
  // "Unit0" gets 15 spaces here; the expected list line has 16, the last one being the list's own
  // gap before the hex.
  padded.resize(20, ' ');
  r += padded;
  i16(col);
  i16(row);
  return r;
}

class Casualties : public CombatTest {
 public:
  void SetUp() override {
    CombatTest::SetUp();
    MakeNations({1, 2, 3});
    NationName(1) = "Ruritania";
    NationName(2) = "Borduria";
    NationName(3) = "Syldavia";
    SideName(1) = "Allies";
    SideName(2) = "Axis";
    SortNationNames();
    CurSide = 1;
  }
  void TearDown() override {
    // A test may end with the window still open, as the columns test does, so it is closed here
    // before the base fixture goes down.
    if (CasualtyWindow().IsLoaded()) CasualtyWindow().Unload();
    CombatTest::TearDown();
  }
  void WriteLog(const std::string& bytes) { testing::WriteFile(dir_ / "1 .log", bytes); }
  // As a member it outlives TearDown, so the window is unloaded while the session still exists.
  platform::headless::Session session;
};

TEST_F(Casualties, TheLostUnitListFollowsTheLog) {
  std::string twelve;
  for (int k = 0; k < 12; ++k) twelve += Record(1, "Unit" + std::to_string(k), k, 2 * k);
  struct Case {
    const char* what;
    bool exists;
    std::string bytes;
    std::vector<std::string> first;
    int count;
  };
  const std::vector<Case> cases = {
      {"missing: no list", false, "", {}, 0},
      {"empty: an empty list", true, "", {}, 0},
      {"whole: one entry a record", true, twelve, {"Ruritania: Unit0" + std::string(16, ' ') + "(0,0)"}, 12},
      {"cut short: the tail is left out", true, twelve + "x", {"Ruritania: Unit0" + std::string(16, ' ') + "(0,0)"}, 12},
      {"a nation outside the table", true, Record(99, "Ghost", 3, 4) + Record(-1, "Nobody", 1, 1),
       {"Nation 99: Ghost" + std::string(16, ' ') + "(3,4)", "Nation -1: Nobody" + std::string(15, ' ') + "(1,1)"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without a log, otherwise the one before would still be read; removing an
    // absent file is no error.
    std::filesystem::remove(dir_ / "1 .log");
    if (c.exists) WriteLog(c.bytes);
    Form3& f = CasualtyWindow();
    f.Show();
    // A missing and an empty log both count 0 entries; only the list's visibility tells them
    // apart.
    EXPECT_EQ(f.List1.Visible(), c.exists);
    EXPECT_EQ(f.List1.ListCount(), c.count);
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(f.List1.List(static_cast<int>(i)), c.first[i]);
    if (c.count == 12) {
      // Records count from 1 here, with 0 for the column and 1 for the row. The twelfth was made
      // with k = 11, hence 11 and 22; its list line, counted from 0, is 11.
      EXPECT_EQ(f.CasualtyHexes(12, 0), 11);
      EXPECT_EQ(f.CasualtyHexes(12, 1), 22);
      f.List1.SetListIndex(11);  // no map open: nothing to centre, nothing breaks
    }
    f.Unload();
  }
}

TEST_F(Casualties, SideAndNationColumns) {
  LossTable(1, kClassInfantry) = 7;
  DestroyedUnitsTable(1, kClassInfantry) = 1;
  LossTable(2, kClassTank) = 12;
  DestroyedUnitsTable(2, kClassTank) = 2;
  LossTable(3, kClassTank) = 5;  // side 3: in no side column
  CurUnit = 0;
  Form3& f = CasualtyWindow();
  f.Show();
  EXPECT_EQ(f.Label2(0).Caption(), "Allies");
  // Class rows have a space before the closing bracket, the total in label 19 has none.
  EXPECT_EQ(f.Label2(1).Caption(), "7 (1 )");
  EXPECT_EQ(f.Label2(2).Caption(), "0 (0 )");
  EXPECT_EQ(f.Label2(19).Caption(), "7 (1)");
  // Nation 3 also lost 5 tanks, so 12 rather than 17 shows that they are not added to side 2.
  EXPECT_EQ(f.Label3(2).Caption(), "12 (2 )");
  EXPECT_EQ(f.Label3(19).Caption(), "12 (2)");
  // The starting nation: the first of the side to move.
  EXPECT_EQ(f.CasualtyNation, 1);
  EXPECT_EQ(f.Label7.Caption(), "Ruritania");
  EXPECT_EQ(f.Label8(0).Caption(), "7");
  EXPECT_EQ(f.Label8(18).Caption(), "7");
  // The line is found by its opening text because its place depends on the sorting. Selecting it
  // changes the nation shown, and nation 3's losses appear here though no side column has them.
  for (int i = 0; i < f.List2.ListCount(); ++i)
    if (f.List2.List(i).rfind("Syldavia", 0) == 0) f.List2.SetListIndex(i);
  EXPECT_EQ(f.CasualtyNation, 3);
  EXPECT_EQ(f.Label8(1).Caption(), "5");
  EXPECT_EQ(f.Label8(18).Caption(), "5");
}

}  // namespace
}  // namespace game
