// The labels of a person's side from the first thing its start shows: the economy line
// holds the side's own production and reserves (not the side's before, whose turn has
// just ended) and the date line the side and its turn; and after a saved game is
// opened, the economy line shows at once.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/title_window.h"
#include "game/view/battle_effects.h"
#include "game/view/tests/sample_game.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

// Germany plays side 1, Britain side 2.
constexpr int kGermanSide = 1, kBritishSide = 2;

struct Labels {
  std::string economy, date;
  bool operator==(const Labels&) const = default;
  friend void PrintTo(const Labels& l, std::ostream* os) {
    *os << "{\"" << l.economy << "\", \"" << l.date << "\"}";
  }
};
Labels Shown() {
  return {MainWindow().Label2.Caption(), MainWindow().Label7.Caption()};
}

class SideStartLabels : public testing::SampleView {
 protected:
  // Germany a person's side, Britain the computer's or a second person's.
  void Sides(bool hotSeat) {
    const auto people = [hotSeat](int side) {
      return side == kGermanSide || (hotSeat && side == kBritishSide);
    };
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = people(s) ? 0 : 1;
    for (int n = 1; n <= NationCount; ++n) {
      const uint8_t level = people(NationSide(n)) ? 0 : 1;
      NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = level;
    }
    GameOver = 0;
    EmailGame = 0;
    AutoSave = 0;
    DialogMode = 0;
    NewsKind = 0;
  }
  static int FirstNation(int side) {
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) == side) return n;
    return 0;
  }
  // The labels the side shows in its own turn, with its first nation acting.
  static Labels LabelsOfSide(int side) {
    const int16_t curSide = CurSide, curNation = CurNation;
    CurSide = static_cast<int16_t>(side);
    CurNation = static_cast<int16_t>(FirstNation(side));
    uLabel2();
    MainWindow().Label7.SetCaption(TurnBannerText());
    const Labels labels = Shown();
    CurSide = curSide;
    CurNation = curNation;
    return labels;
  }
};

TEST_F(SideStartLabels, FromTheNewTurnsNewsToTheReinforcementNoticeTheLabelsAreTheStartingSides) {
  // The labels at the first news window of turn 3 and behind the reinforcement notice.
  Labels atNews, atNotice;
  bool news = false, notice = false;
  session.Backend().OnRefresh([&](const platform::headless::RefreshRecord& r) {
    if (news || r.form != &MessageWindow() || TurnNumber != 3) return;
    news = true;
    atNews = Shown();
  });
  for (const bool hotSeat : {false, true}) {
    SCOPED_TRACE(hotSeat ? "hot seat" : "against the computer");
    Open("duel.scn");
    Sides(hotSeat);
    // Britain has played its second turn; Germany's third begins with the new turn's
    // news and the arrival of two of its units.
    TurnNumber = 2;
    const Labels germanBefore = LabelsOfSide(kGermanSide);
    const Labels british = LabelsOfSide(kBritishSide);
    CurSide = kBritishSide;
    CurNation = static_cast<int16_t>(FirstNation(kBritishSide));
    UpdateSpotting(1);
    // What Britain's turn left in view.
    MainWindow().Label2.SetCaption(british.economy);
    MainWindow().Label7.SetCaption(british.date);
    ASSERT_NE(germanBefore.economy, british.economy);

    news = notice = false;
    session.AnswerMsgBox([&](std::string_view prompt) {
      if (prompt == "Re-inforcements have arrived.") {
        notice = true;
        atNotice = Shown();
      }
      return platform::ui::vbOK;
    });
    EndTurn();
    ASSERT_EQ(TurnNumber, 3);
    ASSERT_EQ(CurSide, kGermanSide);
    ASSERT_TRUE(news);
    ASSERT_TRUE(notice);
    // What Germany's start ends with: its figures after this turn's production, the
    // date and turn of its banner.
    const Labels germanAtStart = Shown();
    EXPECT_NE(germanAtStart.date, british.date);
    // The news of the new turn come before its production: Germany's figures as they
    // stood, under Germany's new date and turn.
    EXPECT_EQ(atNews.economy, germanBefore.economy);
    EXPECT_EQ(atNews.date, germanAtStart.date);
    // Behind the notice, Germany's figures of this turn.
    EXPECT_EQ(atNotice.economy, germanAtStart.economy);
    EXPECT_EQ(atNotice.date, germanAtStart.date);
    MainWindow().Unload();
    platform::files::CloseAll();
  }
}

TEST_F(SideStartLabels, AnOpenedSavedGameShowsTheSidesFiguresAtOnce) {
  Open("duel.scn");
  Sides(false);
  TurnNumber = 2;
  CurSide = kGermanSide;
  CurNation = static_cast<int16_t>(FirstNation(kGermanSide));
  UpdateSpotting(1);
  const Labels german = LabelsOfSide(kGermanSide);
  ASSERT_FALSE(german.economy.empty());
  ASSERT_TRUE(Save_Game("\\sav\\labels.sav"));
  MainWindow().Unload();
  ListMode = "sav";
  SelectedFile = "labels.sav";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  ASSERT_EQ(CurSide, kGermanSide);
  EXPECT_EQ(Shown(), german);
}

}  // namespace
}  // namespace game
