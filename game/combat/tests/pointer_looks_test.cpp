// A person's pointer moving over a window of the game is a look: whatever its handler
// writes of the game is given back when it ends, the view's own variables excepted,
// while the acts a move sets off and a person's input taken during the look stand.

#include "game/combat/pointer_looks.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/commands/unit_panels.h"
#include "game/world/game_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/headless/session.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace game {
namespace {

namespace ui = platform::ui;

// A window whose readout and button run what the test gives them.
class LookWindow : public ui::Form {
 public:
  LookWindow() : ui::Form("LookWindow") {
    Readout.MouseMove.Connect("Readout_MouseMove", [this](int, int, float, float) { look(); });
    Button.Click.Connect("Button_Click", [this] { press(); });
  }
  std::function<void()> look = [] {};
  std::function<void()> press = [] {};
  ui::Label Readout{this};
  ui::CommandButton Button{this};

 protected:
  void InitializeComponent() override {
    SetScaleMode(ui::vbPixels);
    Move(0, 0, 300 * 15, 200 * 15);
    Readout.Move(10, 10, 100, 20);
    Button.Move(10, 50, 80, 25);
  }
};

class PointerLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    KeepTheGameThroughPointerLooks();
    TurnNumber = 3;
    UnitCount = 2;
    UnitData.Redim(platform::basic::Dim(0, 2), platform::basic::Dim(0, UnitFieldMax));
    UnitData(1, UnitField::SupplyState) = 1;
    LastHoverUnit = 0;
    platform::basic::Randomize(77u);
    window_.Show();
  }
  void TearDown() override {
    window_.Unload();
    ui::SetEventRunner({});
  }
  void Look() { session_.MouseMove(window_.Readout, 0, 0, 5, 5); }

  platform::headless::Session session_;
  LookWindow window_;
};

TEST_F(PointerLooks, WhatALookWritesOfTheGameIsGivenBackButTheViewKeepsWhatItShows) {
  const float draw = platform::basic::Rnd();
  platform::basic::Randomize(77u);
  window_.look = [] {
    TurnNumber = 9;
    UnitData(1, UnitField::SupplyState) = -1;
    (void)platform::basic::Rnd();
    LastHoverUnit = 2;
  };
  Look();
  EXPECT_EQ(TurnNumber, 3);
  EXPECT_EQ(UnitData(1, UnitField::SupplyState), 1);
  EXPECT_EQ(platform::basic::Rnd(), draw) << "the look moved the random generator on";
  EXPECT_EQ(LastHoverUnit, 2) << "the unit the readout shows is the view's";
  // A look that fails is given back too.
  window_.look = [] {
    TurnNumber = 10;
    throw std::runtime_error("readout failed");
  };
  session_.AnswerMsgBox(ui::vbOK);
  Look();
  EXPECT_EQ(TurnNumber, 3);
}

TEST_F(PointerLooks, AnActThatALookSetsOffAndInputTakenDuringALookStand) {
  window_.press = [] { UnitData(2, UnitField::SupplyState) = 7; };
  window_.look = [this] {
    TurnNumber = 9;  // the look's own write, given back before the act
    {
      const ActInsideALook act;
      EXPECT_EQ(TurnNumber, 3) << "the act sees the game, not what the look wrote";
      UnitData(1, UnitField::SupplyState) = 5;
    }
    // A person's press taken while the look runs (a modal window, pending events).
    ui::input::Click(window_.Button);
    TurnNumber = 11;
    EXPECT_TRUE(PointerLookRunning());
  };
  Look();
  EXPECT_FALSE(PointerLookRunning());
  EXPECT_EQ(TurnNumber, 3);
  EXPECT_EQ(UnitData(1, UnitField::SupplyState), 5);
  EXPECT_EQ(UnitData(2, UnitField::SupplyState), 7);
  // Outside a look an act scope changes nothing and keeps nothing.
  {
    const ActInsideALook act;
    TurnNumber = 4;
  }
  EXPECT_EQ(TurnNumber, 4);
}

}  // namespace
}  // namespace game
