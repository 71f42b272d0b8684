// A person watching a game the computer plays alone, on the Qt back end (offscreen):
// the game is opened from the title screen with every side handed to the computer, and
// the map shows each side's units while its turn is played, where they move.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unordered_set>

#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/computer_turn.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/title_window.h"
#include "game/tests/smoke_session.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "platform/qt/offscreen_session.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/input.h"

namespace game {
namespace {

void AddColours(const DC& sheet, std::unordered_set<uint32_t>& colours) {
  if (!sheet) return;
  for (int y = 0; y < sheet->Height(); ++y)
    for (int x = 0; x < sheet->Width(); ++x) colours.insert(sheet->Row(y)[x] & 0xFFFFFFu);
}

// The colours of the unit counters that no tile, flag, marker or rail has (nor black or
// white): pixels of these colours on the map are units.
std::unordered_set<uint32_t> CounterOnlyColours() {
  std::unordered_set<uint32_t> counters, others{0x000000u, 0xFFFFFFu};
  AddColours(UnitIconsDC, counters);
  for (const auto& sheets : {LitTileSheets, FogTileSheets})
    for (const DC& sheet : sheets) AddColours(sheet, others);
  for (const DC* sheet : {&OverlayTileSheetDC, &FlagStripDC, &FlagStrip2DC, &SmallFlagStripDC, &ExplosionDC,
                          &RailDC, &X101DC, &X104DC, &CloudDC, &RainDC, &SnowDC})
    AddColours(*sheet, others);
  for (uint32_t c : others) counters.erase(c);
  return counters;
}

// The map picture of the main window as shown now.
QImage MapPicture(testing::SmokeSession& session) {
  const QImage window = session.Grab(MainWindow());
  QWidget* top = session.Backend().WindowOf(MainWindow());
  QWidget* map = session.Backend().WidgetOf(MainWindow().Picture1);
  if (!top || !map) return window;
  return window.copy(QRect(map->mapTo(top, QPoint(0, 0)), map->size()));
}

int UnitPixels(const QImage& picture, const std::unordered_set<uint32_t>& colours) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += colours.count(picture.pixel(x, y) & 0xFFFFFFu) ? 1 : 0;
  return n;
}

TEST(WatchedComputerGameSmoke, TheMapShowsTheUnitsOfEachSideWhileTheComputerPlaysIt) {
  testing::SmokeSession session;
  platform::files::CloseAll();
  platform::files::SetInstallFolder(testing::SampleFolder("WatchedComputerGameSmoke"));
  // The AI options window: at the opening every side goes to the computer, as a person
  // hands them over; at each new turn, Done. Result windows are closed as they show.
  bool opening = true;
  QTimer answers;
  answers.setInterval(20);
  QObject::connect(&answers, &QTimer::timeout, [&] {
    if (MessageWindow().IsLoaded() && MessageWindow().VisibleValue()) CloseMessageWindow();
    // The window is made (and loaded) on first use: it is touched only once it shows.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->windowTitle() != QStringLiteral("A I Options")) return;
    Form2& f = AIOptionsWindow();
    const bool first = opening;
    opening = false;
    session.Backend().Deliver([&f, first] {
      for (int i = 0; first && i < f.List1.ListCount(); ++i) {
        platform::ui::input::SelectItem(f.List1, i);
        platform::ui::input::Click(f.Label2(1));
      }
      platform::ui::input::Click(f.Label4);
    });
  });
  answers.start();
  Form4& title = TitleScreen();
  title.Show();
  title.Label5_Click();
  for (int i = 0; i < title.List1.ListCount(); ++i)
    if (title.List1.List(i) == "duel.scn") title.List1.SetListIndex(i);
  title.Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  for (int s = 1; s <= SideCount; ++s) ASSERT_EQ(SideIsAI(s), 1) << s;
  EXPECT_TRUE(PersonWatches());
  session.ProcessEvents(100);
  const std::unordered_set<uint32_t> colours = CounterOnlyColours();
  ASSERT_GT(colours.size(), 10u);
  // Before the first turn nobody's units are shown.
  const QImage opened = MapPicture(session);
  EXPECT_LT(UnitPixels(opened, colours), 200);

  // Pictures of the map every second and a half while the computer plays a side; once
  // both sides have shown units, the person closes the window, which ends the program.
  int most[3] = {0, 0, 0};
  QImage best[3];
  QElapsedTimer clock;
  QTimer look;
  look.setInterval(1500);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (AITurnRunning != -1 || !MainWindowLoaded() || CurSide < 1 || CurSide > 2) return;
    const int side = CurSide;
    const QImage picture = MapPicture(session);
    const int n = UnitPixels(picture, colours);
    if (n > most[side]) {
      most[side] = n;
      best[side] = picture;
    }
    if (most[1] >= 5000 && most[2] >= 5000) session.Backend().WindowOf(MainWindow())->close();
  });
  look.start();
  clock.start();
  try {
    EndTurn();
  } catch (const platform::ui::EndProgram&) {
  }
  std::printf("[ watched  ] %lld ms; unit pixels at most: side 1 %d, side 2 %d\n", clock.elapsed(), most[1],
              most[2]);
  QDir().mkpath(TRZ_TEST_TMP);
  opened.save(QStringLiteral(TRZ_TEST_TMP "/watched_game_opening.png"));
  for (int side : {1, 2}) {
    if (!best[side].isNull()) best[side].save(QString(TRZ_TEST_TMP "/watched_game_side_%1.png").arg(side));
    // Thousands of pixels: a good many counters, not a stray marker.
    EXPECT_GE(most[side], 5000) << "side " << side;
  }
  if (MainWindowLoaded()) MainWindow().Unload();
}

}  // namespace
}  // namespace game
