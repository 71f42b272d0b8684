// The Name Unit window and the unit panel's labels of the main window.

#include <gtest/gtest.h>

#include "game/commands/name_unit_window.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_menu.h"
#include "game/commands/waiting_command.h"
#include "game/view/main_window.h"
#include "game/world/engine.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/work_files.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

// Each test starts from a new map with four units, and the tests depend on the order in which
// SetUp adds them: the headquarters numbers typed as text later, "1" to "4", are unit_, friend_,
// enemy_ and dead_. Adding a unit between them would shift those numbers.
class NameUnit : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshInstallFolder();
    OrdersMap({".....", ".....", "....."});
    // The name reads and writes below need this file open. A failed ASSERT in SetUp makes the test
    // body be skipped, and TearDown still runs and closes the files.
    ASSERT_TRUE(OpenUnitNameFile());
    unit_ = AddMover(1, 1, 1, kLeg, 3);
    friend_ = AddMover(2, 2, 1, kLeg, 3);  // nation 2, side 1
    enemy_ = AddMover(3, 3, 1, kLeg, 3);
    dead_ = AddMover(1, 4, 1, kLeg, 3);
    // Strength 0 marks the unit destroyed while its number stays in the table, so typing 4 gets
    // the same-side message, not the one for a unit that does not exist.
    UnitData(dead_, UnitField::Strength) = 0;
    WriteUnitName(unit_, "1st Rifles");
    UnitData(unit_, UnitField::DivisionLeader) = static_cast<int16_t>(friend_);
    CurUnit = static_cast<int16_t>(unit_);
  }
  void TearDown() override { platform::files::CloseAll(); }
  int unit_ = 0, friend_ = 0, enemy_ = 0, dead_ = 0;
};

TEST_F(NameUnit, OpensWithTheNameAndHeadquartersOfTheUnit) {
  platform::headless::Session s;
  // Registered before RenameUnit because the handler runs while that call is showing the modal
  // window; its closing click on Label1(0), the cancel button, lets the call return.
  s.OnModal<Form10>([&](Form10& f) {
    EXPECT_EQ(f.Caption(), "Name Unit");
    EXPECT_EQ(f.Text1.Text(), "1st Rifles");
    EXPECT_EQ(f.Text2.Text(), std::to_string(friend_));
    EXPECT_EQ(f.ActiveControl(), &f.Text1);
    // Enter and Escape edit the box; they neither confirm nor cancel.
    s.PressKey(f, ui::vbKeyReturn);
    s.PressKey(f, ui::vbKeyEscape);
    EXPECT_TRUE(f.IsLoaded());
    s.Click(f.Label1(0));
  });
  RenameUnit();
  EXPECT_FALSE(NameUnitWindow().IsLoaded());
}

TEST_F(NameUnit, OkWritesTheNameAndCheckedHeadquarters) {
  platform::headless::Session s;
  // button is the index into Label1: 1 confirms, 0 cancels. messages holds only what this case
  // adds to the message history.
  struct Case {
    const char* name;
    int button;
    std::string typedName;
    std::string typedHq;
    std::string nameAfter;  // trimmed
    int hqAfter;
    std::vector<std::string> messages;
  };
  const std::string invalid = "Invalid HQ unit. Unit does not exist.";
  const std::string sameSide = "HQ unit must be the same side as this unit.";
  const std::vector<Case> cases = {
      {"allied headquarters of the side", 1, "Guards", "2", "Guards", 2, {}},
      {"own number", 1, "Guards", "1", "Guards", 1, {}},
      {"no headquarters", 1, "Guards", "0", "Guards", 0, {}},
      {"long name cut to 20", 1, "The Very Long Name Of A Unit", "0", "The Very Long Name O", 0, {}},
      {"enemy headquarters refused, name kept", 1, "Guards", "3", "Guards", 0, {sameSide}},
      {"destroyed headquarters refused", 1, "Guards", "4", "Guards", 0, {sameSide}},
      {"number beyond the table", 1, "Guards", "99", "Guards", 0, {invalid}},
      {"negative number names no unit", 1, "Guards", "-3", "Guards", 0, {invalid}},
      {"not a number", 1, "Guards", "abc", "Guards", 0, {}},
      {"cancel checks the number but writes nothing", 0, "Guards", "99", "1st Rifles", 2, {invalid}},
  };
  // The handler is registered once, ahead of the loop, and reads the case through this pointer, so
  // the pointer must be set before each showing.
  const Case* current = nullptr;
  s.OnModal<Form10>([&](Form10& f) {
    f.Text1.SetText(current->typedName);
    f.Text2.SetText(current->typedHq);
    s.Click(f.Label1(current->button));
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    current = &c;
    // Name and headquarters are put back on each pass, so the cancel case finds "1st Rifles" and 2
    // from here, not what the case before it wrote.
    WriteUnitName(unit_, "1st Rifles");
    UnitData(unit_, UnitField::DivisionLeader) = static_cast<int16_t>(friend_);
    // The history keeps growing from case to case, so its length is noted here and only the
    // messages past it are compared.
    const size_t before = MessageWindowHistory().size();
    ShowNameUnitWindow();
    EXPECT_EQ(TrimRecordString(ReadUnitName(unit_)), c.nameAfter);
    // The stored name has a fixed length of 20: "Guards" takes 6 characters and comes back with 14
    // of padding, which is why the line above trims it.
    EXPECT_EQ(ReadUnitName(unit_).size(), 20u);
    // With OK, a refused number clears the old headquarters: typing 99 leaves 0, not the 2 set
    // before. Cancel leaves the 2.
    EXPECT_EQ(UnitData(unit_, UnitField::DivisionLeader), c.hqAfter);
    const auto& h = MessageWindowHistory();
    EXPECT_EQ(std::vector<std::string>(h.begin() + static_cast<long>(before), h.end()), c.messages);
  }
}

TEST_F(NameUnit, WithoutAValidUnitOkWritesNothing) {
  platform::headless::Session s;
  // Overrides the unit chosen in SetUp; units count from 1, so 0 names none.
  CurUnit = 0;
  s.OnModal<Form10>([&](Form10& f) {
    f.Text1.SetText("Ghost");
    s.Click(f.Label1(1));
  });
  ShowNameUnitWindow();
  EXPECT_EQ(TrimRecordString(ReadUnitName(unit_)), "1st Rifles");
}

TEST(PanelLabels, LoadCoreAuxiliaryAndFlightDeck) {
  platform::headless::Session s;
  MainWindow().Show();
  OrdersMap({".....", ".....", "....."});
  Form1& f = MainWindow();
  const int plane = AddMover(1, 1, 1, kAir, 8, 2, 1);
  CurUnit = static_cast<int16_t>(plane);
  CurSide = 1;
  TurnNumber = 1;
  AITurnRunning = 0;

  // Bombs clear a torpedo load and leave any other mission.
  struct LoadCase {
    int before;
    bool torpedoes;
    int after;
  };
  // Mission 5 is the torpedo load. Bombs turn 5 into 0 but leave 4 alone, while torpedoes replace
  // whatever was there, here 2, with 5.
  for (const LoadCase& c : {LoadCase{5, false, 0}, LoadCase{4, false, 4}, LoadCase{2, true, 5}}) {
    UnitData(plane, UnitField::Mission) = static_cast<int16_t>(c.before);
    // Offered to the plane as its pick offers it.
    ASSERT_TRUE(OpenUnitWindow(UnitWindow::WeaponChoice, plane));
    ShowWeaponChoice(c.before == 5);
    EXPECT_TRUE(f.Label11.Visible());
    EXPECT_EQ(f.Label11.Caption(), "Bombs");
    EXPECT_EQ(f.Label12.Caption(), "Torpedoes");
    s.Click(c.torpedoes ? f.Label12 : f.Label11);
    EXPECT_EQ(UnitData(plane, UnitField::Mission), c.after);
    // Bold follows the label clicked, not the mission: in the second case Bombs turns bold
    // although the mission stays 4.
    EXPECT_EQ(f.Label12.FontBold(), c.torpedoes);
    EXPECT_EQ(f.Label11.FontBold(), !c.torpedoes);
  }
  // Choosing torpedoes closes the unit menu.
  DialogMode = kMenuAltitude;
  ShowForm20(false);
  s.Click(f.Label12);
  EXPECT_FALSE(UnitMenuWindow().IsLoaded());

  // Core and auxiliary: pressed looks sunken, the release sets the status in bold.
  UnitData(plane, UnitField::Core) = kAuxiliaryUnit;
  s.MouseDown(f.Label13, ui::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(f.Label13.BorderStyle(), 1);
  s.MouseUp(f.Label13, ui::vbLeftButton, 0, 1, 1);
  EXPECT_EQ(f.Label13.BorderStyle(), 0);
  EXPECT_EQ(UnitData(plane, UnitField::Core), kCoreUnit);
  EXPECT_TRUE(f.Label13.FontBold());
  EXPECT_FALSE(f.Label14.FontBold());
  s.Click(f.Label14);
  EXPECT_EQ(UnitData(plane, UnitField::Core), kAuxiliaryUnit);
  EXPECT_TRUE(f.Label14.FontBold());
  EXPECT_FALSE(f.Label13.FontBold());

  // The flight deck of anything but a carrier does nothing; the orders line neither.
  s.Click(f.Label6);
  s.Click(f.Label8);
  EXPECT_EQ(CurUnit, plane);

  // The next pick shows its own unit's mark, or none where the panel shows no mark for
  // it (a nation wholly played by a person, a unit not in play): never the plane's.
  const int other = AddMover(1, 2, 1, kLeg, 3);
  UnitData(other, UnitField::Core) = kCoreUnit;
  struct PickCase {
    const char* what;
    int nationAI;
    bool inPlay;
    bool core, aux;
  };
  const PickCase picks[] = {{"a nation played by a person", 0, true, false, false},
                            {"a nation the computer helps play", 1, true, true, false},
                            {"a unit not in play", 1, false, false, false}};
  for (const PickCase& c : picks) {
    SCOPED_TRACE(c.what);
    // Repeated on each pass, since the pick before may have changed the marks; without a bold
    // Label14 to begin with, expecting no mark would prove nothing.
    MarkCoreOrAux(false);  // the plane's auxiliary mark
    NationAI(1) = static_cast<int16_t>(c.nationAI);
    SideIsAI(1) = 0;
    // Nothing puts the unit back on the map, so the case that removes it has to stay last.
    if (!c.inPlay) RemoveUnitFromHex(other);
    CurUnit = static_cast<int16_t>(other);
    PickUpStuff();
    EXPECT_EQ(f.Label13.FontBold(), c.core);
    EXPECT_EQ(f.Label14.FontBold(), c.aux);
  }
}

}  // namespace
}  // namespace game
