// The main window's keys: a table of key, modifiers, state before and effect.

#include <gtest/gtest.h>

#include <functional>

#include "game/commands/main_window_services.h"
#include "game/commands/question_window.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/waiting_command.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_options_window.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/strategic_view.h"
#include "game/view/strategic_picture.h"
#include "game/world/engine.h"
#include "game/world/purchase_lists.h"
#include "game/world/platform_services.h"
#include "game/world/rule_tables.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

// Calls the key handler directly, with no event queue between. The handler gets a variable of its
// own to change, and the returned value is the key code as the handler left it, 0 when it used the
// key up.
int Press(int key, int shift = 0) {
  int code = key;
  MainWindow().Form_KeyDown(code, shift);
  return code;
}

// The cases share one session, one map and the unit u, and run from top to bottom. State a case
// leaves behind is there for the next one, so a case sets in its first function whatever its check
// depends on.
TEST(Keys, TableOfKeysModifiersAndStates) {
  platform::headless::Session s;
  OrdersMap({"....."});
  const int u = AddMover(1, 1, 0, kLeg, 3);
  // Sized after the unit is added, so that UnitCount already covers u and UnitDone(u) is a valid
  // element.
  UnitDone.Redim(basic::Dim(0, UnitCount));
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  // Class filters are 300 plus the class number, so 317 is the last one and the U key wraps from
  // there to 300.
  ClassMax = 17;
  struct Case {
    const char* name;
    int key, shift;
    // Sets the state the key is pressed in.
    std::function<void()> before;
    // Checks the effect and, where the case changed a state that would disturb later cases, puts
    // it back. The check has to be read before the state is restored.
    std::function<bool()> after;
  };
  const Case cases[] = {
      {"F marks the unit done over standing orders", 'F', 0,
       [&] {
         CurUnit = static_cast<int16_t>(u);
         UnitData(u, UnitField::Orders) = kOrdersGoTo;
       },
       [&] { return UnitData(u, UnitField::Orders) == kOrdersDone && UnitDone(u) == 1; }},
      {"Space keeps standing orders", ui::vbKeySpace, 0,
       [&] {
         CurUnit = static_cast<int16_t>(u);
         UnitData(u, UnitField::Orders) = kOrdersHold;
         // The F case above left this at 1; without the reset the check would hold even if Space
         // did nothing.
         UnitDone(u) = 0;
       },
       [&] { return UnitData(u, UnitField::Orders) == kOrdersHold && UnitDone(u) == 1; }},
      {"Space marks a unit without orders done", ui::vbKeySpace, 0,
       [&] {
         CurUnit = static_cast<int16_t>(u);
         UnitData(u, UnitField::Orders) = kOrdersNone;
         // Space must also drop a command that still waits for a click, so the check looks at both
         // the pending action and the kind of waiting command.
         StartWaitingCommand(WaitingKind::RailMove, u);
       },
       [&] {
         return UnitData(u, UnitField::Orders) == kOrdersDone && PendingUnitAction == 0 &&
                CurrentWaitingCommand().kind == WaitingKind::None;
       }},
      {"C toggles the core filter on", 'C', 0, [] { StrategicDisplay = 0; },
       [] { return StrategicDisplay == 100; }},
      {"C toggles the core filter off", 'C', 0, [] { StrategicDisplay = 100; },
       [] { return StrategicDisplay == 0; }},
      {"C from a class filter goes to core", 'C', 0, [] { StrategicDisplay = 305; },
       [] { return StrategicDisplay == 100; }},
      {"Shift+Ctrl+C does nothing", 'C', 3, [] { StrategicDisplay = 0; },
       [] { return StrategicDisplay == 0; }},
      {"Shift+C without a partner does not touch the filter", 'C', 1,
       [] {
         StrategicDisplay = 0;
         // With no combine offer standing, Shift+C has nothing to join, and it must not fall
         // through to the plain C filter toggle either.
         NewsKind = 0;
       },
       [] { return StrategicDisplay == 0; }},
      {"D under supply rule 4 without a unit waits for a depot", 'D', 0,
       [] {
         // Three conditions let D wait for a depot: supply rule 4, a supply type in GenericEqp1
         // and no unit selected. The D cases that follow break one condition each.
         SupplyRule = 4;
         GenericEqp1 = 1;
         CurUnit = 0;
         ForgetWaitingCommands();
       },
       [] { return DepotPlacementMode == 1; }},
      {"D with no supply type in the set says so and waits for nothing", 'D', 0,
       [] {
         SupplyRule = 4;
         GenericEqp1 = 0;
         CurUnit = 0;
         // The case before leaves a depot placement waiting; it has to go, or the mode would still
         // be 1 here without any key.
         ForgetWaitingCommands();
         // Emptied so that the message found afterwards can only come from this key press.
         ClearMessageBoxHistory();
       },
       [] {
         const bool told = !MessageBoxHistory().empty() &&
                           MessageBoxHistory().back().find("no supply unit") != std::string::npos;
         // Put back so that in the next two cases the lack of a supply type cannot be the reason
         // why D does nothing.
         GenericEqp1 = 1;
         return DepotPlacementMode == 0 && CurrentWaitingCommand().kind == WaitingKind::None && told;
       }},
      {"D with a unit selected does nothing", 'D', 0,
       [&] {
         SupplyRule = 4;
         CurUnit = static_cast<int16_t>(u);
         ForgetWaitingCommands();
       },
       [] { return DepotPlacementMode == 0; }},
      {"D under another rule does nothing", 'D', 0,
       [] {
         SupplyRule = 1;
         CurUnit = 0;
         ForgetWaitingCommands();
       },
       [] { return DepotPlacementMode == 0; }},
      {"F3 turns debug on", ui::vbKeyF3, 0, [] { DebugLevel = 0; },
       [] { return DebugLevel == 13; }},
      {"F3 after F12 turns debug off", ui::vbKeyF3, 0, [] { DebugLevel = 11; },
       [] { return DebugLevel == 0; }},
      {"F12 sets the hover debug", ui::vbKeyF12, 0, [] { DebugLevel = 0; },
       [] { return DebugLevel == 11; }},
      {"Shift+K toggles kamikaze mode", 'K', 1, [] { KamikazeMode = 0; },
       [] { return KamikazeMode == -1; }},
      {"Shift+K acts with no side to move", 'K', 1,
       [] {
         KamikazeMode = -1;
         // Unlike F in the next case, this toggle must work without a side: the mode goes from -1
         // back to 0.
         CurSide = 0;
       },
       [] {
         const bool ok = KamikazeMode == 0;
         CurSide = 1;
         return ok;
       }},
      {"keys do nothing with no side to move", 'F', 0,
       [&] {
         CurUnit = static_cast<int16_t>(u);
         UnitData(u, UnitField::Orders) = 0;
         CurSide = 0;
       },
       [&] {
         const bool ok = UnitData(u, UnitField::Orders) == 0;
         CurSide = 1;
         return ok;
       }},
      {"keys do nothing while the computer moves", 'F', 0,
       [&] {
         CurUnit = static_cast<int16_t>(u);
         UnitData(u, UnitField::Orders) = 0;
         // The loop sets CurSide again before each case but not this flag, so the check itself
         // must return it to 0 or the keys of later cases would be blocked.
         AITurnRunning = -1;
       },
       [&] {
         const bool ok = UnitData(u, UnitField::Orders) == 0;
         AITurnRunning = 0;
         return ok;
       }},
      // LastAnswer holds the answers of the computer's searches.
      {"a plain key while the computer moves leaves its answer", 'A', 0,
       [] {
         // Any value the key would not write itself will do; it must still be there after the
         // press.
         LastAnswer = 13;
         AITurnRunning = -1;
       },
       [] {
         const bool ok = LastAnswer == 13;
         AITurnRunning = 0;
         LastAnswer = 0;
         return ok;
       }},
      {"Shift+K while the computer moves leaves the kamikaze rule", 'K', 1,
       [] {
         KamikazeMode = 0;
         AITurnRunning = -1;
       },
       [] {
         const bool ok = KamikazeMode == 0;
         AITurnRunning = 0;
         return ok;
       }},
      {"L toggles the line-of-sight display", 'L', 0, [] { ShowLOSBlocking = 0; },
       [] { return ShowLOSBlocking == -1; }},
      {"U from no filter starts at the unit's class", 'U', 0,
       [&] {
         CurUnit = static_cast<int16_t>(u);
         UnitData(u, UnitField::Class) = 4;
         // 100 is the core filter and not a class filter, so U starts at the class of the current
         // unit: 300 + 4 = 304.
         StrategicDisplay = 100;
       },
       [] { return StrategicDisplay == 304; }},
      {"S under supply rule 4 gives a supply unit back its own movement", 'S', 0,
       [&] {
         SupplyRule = 4;
         CurUnit = static_cast<int16_t>(u);
         // The unit already has its own fuel 7, leg movement and rate 3. S must leave it with
         // exactly these values and still selected.
         UnitData(u, UnitField::Class) = kClassSupply;
         UnitData(u, UnitField::Fuel) = 7;
         UnitData(u, UnitField::MoveMode) = kLeg;
         UnitData(u, UnitField::MoveRate) = 3;
       },
       [&] {
         const bool ok = UnitData(u, UnitField::Fuel) == 7 && UnitData(u, UnitField::MoveMode) == kLeg &&
                         UnitData(u, UnitField::MoveRate) == 3 && CurUnit == u;
         // The class goes back to 0 so that u is no supply unit for whatever case comes after.
         UnitData(u, UnitField::Class) = 0;
         return ok;
       }},
      {"U wraps after the highest class", 'U', 0, [] { StrategicDisplay = 317; },
       [] { return StrategicDisplay == 300; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some cases set the side to 0, which blocks most keys, so it is set anew each time.
    CurSide = 1;
    // An exception fails only the case that raised it, and the rest of the table still runs.
    try {
      c.before();
      // The key code must come back as 0 even in the cases where the key has no effect.
      EXPECT_EQ(Press(c.key, c.shift), 0);
      EXPECT_TRUE(c.after());
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // The message list covers the whole session, so these two texts may come from any case: the
  // first from F3 with debug on, the second from L.
  const auto texts = s.MessageTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Debug Mode OFF"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Show LOS Blocking Terrain = True"), texts.end());
}

TEST(Keys, ShiftBAsksAndSaysNotAvailableYet) {
  platform::headless::Session s;
  OrdersMap({"..."});
  CurSide = 1;
  // The answer is queued before the key, because the box asks while Press is still running.
  s.AnswerMsgBox(ui::vbYes);
  Press('B', 1);
  const auto texts = s.MessageTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Break unit down into battalions ?");
  EXPECT_EQ(texts[1], "Not available yet.");
}

TEST(Keys, ShiftCCombinesTwoBattalionsOnYes) {
  platform::headless::Session s;
  OrdersMap({"..."});
  CurSide = 1;
  // Both units stand on the same hex with strength 5.
  const int a = AddMover(1, 1, 0, kLeg, 3, 0, 0, 5);
  const int b = AddMover(1, 1, 0, kLeg, 3, 0, 0, 5);
  for (int x : {a, b}) UnitData(x, UnitField::MaxStrength) = 5;
  UnitData(a, UnitField::Experience) = 100;
  UnitData(b, UnitField::Experience) = 200;
  CurUnit = static_cast<int16_t>(a);
  // This value together with CombinePartner forms the offer that Shift+C acts on.
  NewsKind = 12;
  CombinePartner = static_cast<int16_t>(b);
  std::string asked;
  bool yes = false;
  // Registered before the key because the window is modal and runs inside Press. It reads yes by
  // reference, so one handler answers No to the first press and Yes to the second.
  s.OnModal<Form13>([&](Form13& f) {
    asked = f.Label1.Caption();
    // Label3 is the Yes button of the window and Label2 the No button.
    ui::Label& button = yes ? f.Label3 : f.Label2;
    s.MouseDown(button, ui::vbLeftButton, 0, 1, 1);
    s.MouseUp(button, ui::vbLeftButton, 0, 1, 1);
  });
  Press('C', 1);
  // The question already states the result: strength 5 + 5 = 10 and experience (100 + 200) / 2 =
  // 150.
  EXPECT_EQ(asked, "Do you want to combine unit # " + std::to_string(a) + "\r and unit # " + std::to_string(b) +
                       "?\rNew unit strength = 10\rnew Unit Exp = 150");
  // No changes neither unit and keeps the offer standing, which is why the second press can ask
  // again.
  EXPECT_EQ(UnitData(b, UnitField::Strength), 5);
  EXPECT_EQ(NewsKind, 12);
  yes = true;
  Press('C', 1);
  EXPECT_EQ(UnitData(a, UnitField::Strength), 10);
  // The maximum becomes 15, not the sum 5 + 5.
  EXPECT_EQ(UnitData(a, UnitField::MaxStrength), 15);
  EXPECT_EQ(UnitData(a, UnitField::Experience), 150);
  // The partner is left with strength 0, and the hex names the surviving unit.
  EXPECT_EQ(UnitData(b, UnitField::Strength), 0);
  EXPECT_EQ(HexGroundUnit(1, 0), a);
}

// "View ALL Units" lifts the fog on the strategic picture; every way out of it gives
// the side's own spotting back, not only the display window's own buttons.
TEST(ViewAllUnits, EveryWayOutGivesTheSpottingBack) {
  platform::headless::Session s;
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"key A", [] { Press('A'); }},
      {"key C", [] { Press('C'); }},
      {"key U", [] { Press('U'); }},
      {"the Strategic View's units menu", [] { StrategicView().DisplayUnits_Click(); }},
      {"the end of the side", [] { ResetStrategicDisplay(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh map for each way out, so that no case starts from the spotting another one left.
    OrdersMap({".....", "....."});
    ClassMax = 17;
    CurSide = 1;
    CurUnit = 0;
    StrategicDisplay = 0;
    const int sub = AddMover(3, 4, 1, kNaval, 3);
    UnitData(sub, UnitField::Spotted) = -1;  // a hidden enemy
    // Nearly all of the map is unseen, so lifting the fog is bound to change it.
    SpotMap.Fill(0);
    SpotMap(1, 0, 0) = 1;
    // A copy taken before the fog is lifted, to compare with afterwards.
    const auto spot = SpotMap;
    DisplayOptions().Label7_Click();
    // These two checks make sure that the view is on and has changed the spotting; otherwise the
    // comparison after leaving would prove nothing.
    ASSERT_EQ(StrategicDisplay, 700);
    ASSERT_FALSE(SpotMap == spot);
    c.leave();
    // The ways out lead to different filters, so only leaving 700 is required.
    EXPECT_NE(StrategicDisplay, 700);
    EXPECT_TRUE(SpotMap == spot);
    EXPECT_EQ(UnitData(sub, UnitField::Spotted), -1);
    // A window left loaded would carry over into the next case.
    if (StrategicView().IsLoaded()) StrategicView().Unload();
    if (DisplayOptions().IsLoaded()) DisplayOptions().Unload();
  }
}

TEST(Keys, F2OpensTheGameOptionsModally) {
  platform::headless::Session s;
  OrdersMap({"..."});
  CurSide = 1;
  bool shown = false;
  // The handler has to close the window, since the key press waits for the modal window to end.
  s.OnModal<Form14>([&](Form14& f) {
    shown = true;
    s.Close(f);
  });
  Press(ui::vbKeyF2);
  EXPECT_TRUE(shown);
}

TEST(Keys, QuitAnsweredNoDuringTheComputersTurnOnlyOpensTheAIOptions) {
  platform::headless::Session s;
  OrdersMap({"..."});
  CurSide = 1;
  TurnNumber = 2;
  // Side and nation both belong to the computer and its turn is marked as running, as when the
  // player presses a key in the middle of it.
  SideIsAI(1) = 1;
  NationAI(1) = 1;
  AITurnRunning = -1;
  s.AnswerMsgBox(ui::vbNo);
  bool options = false;
  s.OnModal<Form2>([&](Form2& f) {
    options = true;
    s.Close(f);
  });
  Press('Q');
  EXPECT_TRUE(options);
  // No second computer turn ran inside the first: the side and the running flag stay.
  EXPECT_EQ(AITurnRunning, -1);
  EXPECT_EQ(CurSide, 1);
  EXPECT_EQ(TurnNumber, 2);
  // These are globals, so they are put back for the tests that follow.
  AITurnRunning = 0;
  SideIsAI(1) = 0;
  NationAI(1) = 0;
}

TEST(Keys, ArrowsScrollWithinTheBarsOnly) {
  platform::headless::Session s;
  OrdersMap({"..."});
  CurSide = 1;
  Form1& f = MainWindow();
  // The range is set by hand, so the result does not depend on the size of this one-row map.
  f.VScroll1.SetMin(0);
  f.VScroll1.SetMax(3);
  f.VScroll1.SetValue(0);
  // At the minimum Up must not go below 0, while Down then moves one step, from 0 to 1.
  Press(ui::vbKeyUp);
  EXPECT_EQ(f.VScroll1.Value(), 0);
  Press(ui::vbKeyDown);
  EXPECT_EQ(f.VScroll1.Value(), 1);
}

}  // namespace
}  // namespace game
