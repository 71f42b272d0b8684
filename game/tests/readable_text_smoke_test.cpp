// Texts a player must be able to read, on the Qt back end (offscreen) over the sample
// installation: each label's text, measured with the toolkit's font, fits its label;
// labels keep clear of each other and of the window's pictures. Each window is grabbed
// for a look.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/commands/question_window.h"
#include "game/screens/purchase_state.h"
#include "game/screens/purchase_window.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/tests/smoke_session.h"
#include "game/view/battle_effects.h"
#include "game/view/main_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_state.h"
#include "platform/basic/strings.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

namespace ui = platform::ui;

bool Overlap(const ui::PixelRect& a, const ui::PixelRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

bool Inside(const ui::PixelRect& inner, const ui::PixelRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width && inner.top + inner.height <= outer.top + outer.height;
}

std::string Describe(const ui::PixelRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") " + std::to_string(r.width) + " x " +
         std::to_string(r.height);
}

void Save(platform::qt::OffscreenSession& session, const ui::Form& form, const char* file) {
  session.ProcessEvents(100);
  QDir().mkpath(TRZ_TEST_TMP);
  session.Grab(form).save(QString(TRZ_TEST_TMP "/") + file);
}

// The AI Options window opened again at a later turn, as an all-computer game shows it
// at each new turn: every level's note stands in its own frame, clear of the others and
// of the list headings, and its text fits.
TEST(ReadableTextSmoke, AIOptionsNotesStayInTheirFramesAtEveryOpening) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  Form2& ai = AIOptionsWindow();
  for (int turn : {0, 3, 4}) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    TurnNumber = static_cast<int16_t>(turn);
    ai.Show();
    ai.List1.SetListIndex(0);
    session.ProcessEvents(50);
    for (int i = 0; i <= 2; ++i) {
      ui::Label& note = ai.Label12(i);
      SCOPED_TRACE(note.Caption());
      EXPECT_EQ(note.Container(), &ai.Frame3(i));
      EXPECT_TRUE(Inside(note.FormPixels(), ai.Frame3(i).FormPixels())) << Describe(note.FormPixels());
      EXPECT_TRUE(note.CaptionFits());
      for (ui::Label* heading : {&ai.Label1(0), &ai.Label1(1)})
        EXPECT_FALSE(Overlap(note.FormPixels(), heading->FormPixels())) << heading->Caption();
      for (int k = i + 1; k <= 2; ++k) EXPECT_FALSE(Overlap(note.FormPixels(), ai.Label12(k).FormPixels()));
    }
    for (int k = 0; k <= 1; ++k) EXPECT_FALSE(Overlap(ai.Label12(0).FormPixels(), ai.Option1(k).FormPixels()));
    for (int k = 0; k <= 1; ++k) EXPECT_FALSE(Overlap(ai.Label12(1).FormPixels(), ai.Option2(k).FormPixels()));
    for (int k = 0; k <= 2; ++k) EXPECT_FALSE(Overlap(ai.Label12(2).FormPixels(), ai.Option3(k).FormPixels()));
    if (turn == 3) Save(session, ai, "readable_ai_options_later_turn.png");
    ai.Unload();
  }
}

// The turn banner of the world game and of other texts in the message window: the text
// stays in the message label's place on the panel, in a smaller font where it needs one;
// only a text that no readable font holds there grows the panel, with the OK button
// below the text.
TEST(ReadableTextSmoke, MessagesStayOnTheMessagePanel) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("world.scn");
  TurnNumber = 1;
  CurSide = 1;
  struct Case {
    std::string text;
    bool onDesignPanel;
    const char* picture;
  } cases[] = {
      {TurnBannerText(), true, "readable_world_banner.png"},
      {"Border Duel\rJune  1,  1941\rAxis\r Turn #  10", true, nullptr},
      {"Unit: 12\rreached target.", true, nullptr},
      {"The whole world in twenty sectors: the fronts meet twice, and the front runs across the "
       "seam.\rSeptember  1,  1939\rAxis\r Turn #  1",
       false, "readable_long_message.png"},
  };
  ASSERT_NE(cases[0].text.find("September"), std::string::npos);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ShowMessageWindow(c.text, false);
    Form12& w = MessageWindow();
    if (c.picture) Save(session, w, c.picture);
    EXPECT_TRUE(w.Label2.CaptionFits());
    EXPECT_EQ(w.Label2.Left(), 8);
    EXPECT_EQ(w.Label2.Top(), 16);
    EXPECT_EQ(w.Label2.Width(), 105);
    EXPECT_EQ(w.ScaleWidth(), 122);
    EXPECT_LE(w.Label2.Top() + w.Label2.Height(), w.Label1.Top());  // the text ends above OK
    EXPECT_LE(w.Label1.Top() + w.Label1.Height(), w.ScaleHeight());
    if (c.onDesignPanel) {
      EXPECT_EQ(w.Label2.Height(), 57);
      EXPECT_EQ(w.ScaleHeight(), 113);
      EXPECT_EQ(w.Label1.Top(), 79);
    } else {
      EXPECT_GT(w.ScaleHeight(), 113);
    }
    CloseMessageWindow();
  }
}

// The description of each sample scenario on the title screen: its lines wrap inside
// the window, one below the other, clear of the list and the buttons, over the plain
// ground of the background picture and not over its scene.
TEST(ReadableTextSmoke, TitleScreenDescriptionsWrapBelowThePicturesScene) {
  testing::SmokeSession session;
  platform::files::CloseAll();
  platform::files::SetInstallFolder(testing::SampleFolder("ReadableTitleScreen"));
  Form4& title = TitleScreen();
  title.Show();
  title.Label5_Click();
  ASSERT_GE(title.List1.ListCount(), 3);
  const platform::gdi::Surface background = title.Picture();
  ASSERT_FALSE(background.Empty());
  const ui::PixelRect window{0, 0, title.ScaleWidth(), title.ScaleHeight()};
  std::vector<ui::Control*> others = {&title.List1, &title.Label2, &title.Label5, &title.Label6, &title.Label7,
                                      &title.Label11, &title.Label8, &title.Label1, &title.Label10,
                                      &title.Label12, &title.Label9};
  for (int row = 0; row < title.List1.ListCount(); ++row) {
    title.List1.SetListIndex(row);
    SCOPED_TRACE(title.List1.List(row));
    if (title.List1.List(row) == "duel.scn") Save(session, title, "readable_title_screen.png");
    int shown = 0;
    for (int i = 0; i <= 5; ++i) {
      ui::Label& line = title.Label4(i);
      if (!line.Visible()) continue;
      ++shown;
      SCOPED_TRACE(line.Caption());
      const ui::PixelRect r = line.FormPixels();
      EXPECT_TRUE(Inside(r, window)) << Describe(r);
      EXPECT_TRUE(line.CaptionFits());
      for (int k = i + 1; k <= 5; ++k) {
        if (title.Label4(k).Visible()) {
          EXPECT_FALSE(Overlap(r, title.Label4(k).FormPixels()));
        }
      }
      for (ui::Control* c : others) EXPECT_FALSE(Overlap(r, c->FormPixels())) << c->Name();
      // Under the text the picture is plain ground: one colour, no part of its scene.
      const uint32_t ground = background.Row(r.top)[r.left];
      int scene = 0;
      for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x) scene += background.Row(y)[x] != ground ? 1 : 0;
      EXPECT_EQ(scene, 0) << "pixels of the scene under " << Describe(r);
    }
    EXPECT_GE(shown, 3);
  }
  title.Unload();
  platform::files::CloseAll();
}

// The purchase window: each type's whole name under its picture, within its room; and
// after a type that takes no transport is chosen, the transport cells show the window's
// background as before a transport page was offered, not black boxes.
TEST(ReadableTextSmoke, PurchaseWindowShowsWholeNamesAndNoEmptyBlackCells) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  Form1& f = MainWindow();
  f.Show();
  Prestige(CurNation) = 900;
  Form5& buy = PurchaseWindow();
  buy.Show();
  int namesSeen = 0;
  for (int cls = 0; cls < buy.List1.ListCount(); ++cls) {
    buy.List1.SetListIndex(cls);
    for (int page = 0; page < 4; ++page) {
      for (int k = 0; k <= 5; ++k) {
        ui::Label& name = buy.Label14(k);
        if (!name.Visible()) continue;
        const int row = PurchaseFirstRow + k;
        SCOPED_TRACE(ClassEntryNames(row));
        ++namesSeen;
        EXPECT_EQ(name.Caption(), platform::basic::RTrim(ClassEntryNames(row)));
        EXPECT_TRUE(name.CaptionFits());
        const ui::PixelRect r = name.FormPixels();
        EXPECT_LE(r.left + r.width, buy.Label3(0).Left());  // clear of the statistics column
        EXPECT_LE(r.top + r.height, k + 2 <= 5 ? buy.Label18(k + 2).Top() : buy.Label2(2).Top());
        if (k % 2 == 0) {
          EXPECT_FALSE(Overlap(r, buy.Label14(k + 1).FormPixels()));
        }
      }
      if (!buy.Label12.Visible()) break;
      buy.Label12_Click();
      if (PurchaseFirstRow == 1) break;
    }
  }
  EXPECT_GT(namesSeen, 20);

  // A type with a transport page: the transports' names fit.
  buy.List1.SetListIndex(kClassInfantry);
  for (int s = 0; s <= 5 && buy.TransportPageLoaded != 1; ++s) buy.Label18_Click(s);
  ASSERT_EQ(buy.TransportPageLoaded, 1);
  for (int k = 0; k <= 3; ++k) {
    if (!buy.Label15(k).Visible()) continue;
    SCOPED_TRACE(buy.Label15(k).Caption());
    EXPECT_TRUE(buy.Label15(k).CaptionFits());
    const ui::PixelRect r = buy.Label15(k).FormPixels();
    EXPECT_LE(r.left + r.width, buy.Label3(0).Left());
    if (k % 2 == 0) {
      EXPECT_FALSE(Overlap(r, buy.Label15(k + 1).FormPixels()));
    }
  }
  Save(session, buy, "readable_purchase_infantry.png");

  // A tank takes no transport: its choice clears the transport cells.
  buy.List1.SetListIndex(kClassTank);
  buy.Label18_Click(0);
  ASSERT_EQ(buy.TransportPageLoaded, 0);
  Save(session, buy, "readable_purchase_tank.png");
  const platform::gdi::Surface& image = buy.Image();
  const platform::gdi::Surface& background = buy.Picture();
  ASSERT_FALSE(background.Empty());
  for (int k = 0; k <= 3; ++k) {
    const ui::PixelRect r = buy.Label19(k).FormPixels();
    int differing = 0, black = 0;
    for (int y = r.top; y < r.top + UnitIconHeight; ++y)
      for (int x = r.left; x < r.left + UnitIconWidth; ++x) {
        differing += image.Row(y)[x] != background.Row(y)[x] ? 1 : 0;
        black += platform::gdi::Surface::ToColour(image.Row(y)[x]) == 0 ? 1 : 0;
      }
    EXPECT_EQ(differing, 0) << "transport cell " << k;
    EXPECT_LT(black, UnitIconWidth * UnitIconHeight / 2) << "transport cell " << k;
  }
  buy.Unload();
  f.Unload();
}

}  // namespace
}  // namespace game
