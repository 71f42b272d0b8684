#pragma once
// A sample scenario in the main window with the sides shared between people and the
// computer as a test asks, for the tests of what a person sees of the computer's turn.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "game/commands/question_window.h"
#include "game/setup/game_end.h"
#include "game/view/tests/sample_game.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"

namespace game::testing {

class HiddenMovesView : public SampleView {
 protected:
  // The people play the sides of `people` (a bit per side), the computer the others;
  // every nation is run as its side is.
  void Sides(unsigned people) {
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = (people >> s) & 1u ? 0 : 1;
    for (int n = 1; n <= NationCount; ++n) {
      const int side = NationSide(n);
      const uint8_t level = side >= 1 && ((people >> side) & 1u) ? 0 : 1;
      NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = level;
    }
    GameOver = 0;
    EmailGame = 0;
    AutoSave = 0;
    DialogMode = 0;
    NewsKind = 0;
    TurnNumber = 1;
  }
  static int NationNamed(std::string_view name) {
    for (int n = 1; n <= NationCount; ++n)
      if (NationName(n) == name) return n;
    return 0;
  }
};

}  // namespace game::testing
