// The windows around the main window on the Qt back end (offscreen): once a game is
// opened from the title screen the Start window is gone from the screen, and the
// Strategic View is owned by the main window, so that the window manager keeps it above
// the main window after a click on the command bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "game/commands/main_window_services.h"
#include "game/commands/unit_commands.h"
#include "game/opponent/opponent.h"
#include "game/screens/purchase_window.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/title_window.h"
#include "game/tests/smoke_session.h"
#include "game/view/main_window.h"
#include "game/view/strategic_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "platform/qt/offscreen_session.h"
#include "platform/ui/input.h"

namespace game {
namespace {

// A person's click on a button of the main window's command bar: pressed, released.
void PressBarButton(testing::SmokeSession& session, int button) {
  Form1& main = MainWindow();
  session.Backend().Deliver([&main, button] {
    platform::ui::input::MouseDown(main.Label5(button), 1, 0, 5, 5);
    platform::ui::input::MouseUp(main.Label5(button), 1, 0, 5, 5);
  });
}

// The top-level windows on the screen with the caption.
int ShownWindowsCalled(const QString& caption) {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() && w->windowTitle() == caption;
  return n;
}

TEST(WindowOrderSmoke, TheStartWindowGoesAndTheStrategicViewStaysAboveTheMainWindow) {
  testing::SmokeSession session;
  platform::files::CloseAll();
  platform::files::SetInstallFolder(testing::SampleFolder("WindowOrderSmoke"));
  // The AI options window of the opening: Done.
  QTimer answers;
  answers.setInterval(20);
  QObject::connect(&answers, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->windowTitle() != QStringLiteral("A I Options")) return;
    Form2& f = AIOptionsWindow();
    session.Backend().Deliver([&f] { platform::ui::input::Click(f.Label4); });
  });
  answers.start();
  Form4& title = TitleScreen();
  title.Show();
  title.Label5_Click();
  for (int i = 0; i < title.List1.ListCount(); ++i)
    if (title.List1.List(i) == "duel.scn") title.List1.SetListIndex(i);
  session.ProcessEvents(50);
  ASSERT_EQ(ShownWindowsCalled(QStringLiteral("Start")), 1);
  // A person's click on Open: pressed and released on the label.
  QWidget* titleCanvas = session.Backend().CanvasOf(title);
  const QPointF open(title.Label8.Left() + title.Label8.Width() / 2.0, title.Label8.Top() + title.Label8.Height() / 2.0);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, open, titleCanvas->mapToGlobal(open), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(titleCanvas, &event);
  }
  session.ProcessEvents(100);
  answers.stop();
  ASSERT_TRUE(MainWindowLoaded());
  EXPECT_EQ(ShownWindowsCalled(QStringLiteral("Start")), 0);

  // The first side's turn. The person opens the Strategic View from the command bar,
  // then clicks another button of the bar (hex names on, then off again).
  Form1& main = MainWindow();
  TurnNumber = 1;
  CurSide = 1;
  CurNation = 1;
  AITurnRunning = 0;
  GameOver = 0;
  ButtonStatus();
  PressBarButton(session, 16);
  session.ProcessEvents(100);
  ASSERT_TRUE(StrategicView().IsLoaded());
  QWidget* mainWindow = session.Backend().WindowOf(main);
  QWidget* view = session.Backend().WindowOf(StrategicView());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->windowHandle(), nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowHandle()->transientParent(), mainWindow->windowHandle());
  for (int click = 0; click < 2; ++click) PressBarButton(session, 14);
  session.ProcessEvents(100);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowHandle()->transientParent(), mainWindow->windowHandle());
  QDir().mkpath(TRZ_TEST_TMP);
  session.Grab(StrategicView()).save(QStringLiteral(TRZ_TEST_TMP "/window_order_strategic_view.png"));
  session.Grab(main).save(QStringLiteral(TRZ_TEST_TMP "/window_order_main_window.png"));
  StrategicView().Unload();
  main.Unload();
  platform::files::CloseAll();
}

// The economy line of the main window stays in sight while the purchase window is open:
// the window does not cover it.
TEST(WindowOrderSmoke, TheEconomyLineStaysWhileThePurchaseWindowIsOpen) {
  testing::SmokeSession session;
  platform::files::CloseAll();
  platform::files::SetInstallFolder(testing::SampleFolder("PurchaseEconomyLineSmoke"));
  testing::OpenSampleScenario("duel.scn");
  Form1& main = MainWindow();
  main.Show();
  session.ProcessEvents(100);
  TurnNumber = 1;
  AITurnRunning = 0;
  GameOver = 0;
  ButtonStatus();
  Prestige(CurNation) = 2000;
  uLabel2();
  const std::string before = main.Label2.Caption();
  session.ProcessEvents(100);
  const QImage shownBefore = session.Grab(main);
  QWidget* top = session.Backend().WindowOf(main);
  const QRect line(main.Label2.Left(), main.Label2.Top() + top->height() - session.Backend().CanvasOf(main)->height(),
                   main.Label2.Width(), main.Label2.Height());
  std::string whileOpen;
  QImage shownWhileOpen;
  QRect lineOnScreen, purchaseOnScreen;
  QTimer answers;
  answers.setInterval(50);
  QObject::connect(&answers, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->windowTitle() != QStringLiteral("Unit Purchase") || !whileOpen.empty()) return;
    whileOpen = main.Label2.Caption();
    shownWhileOpen = session.Grab(main);
    // Where the line stands on the screen, and where the purchase window does.
    QWidget* canvas = session.Backend().CanvasOf(main);
    lineOnScreen = QRect(canvas->mapToGlobal(QPoint(main.Label2.Left(), main.Label2.Top())),
                         QSize(main.Label2.Width(), main.Label2.Height()));
    purchaseOnScreen = modal->frameGeometry();
    Form5& w = PurchaseWindow();
    session.Backend().Deliver([&w] { platform::ui::input::Click(w.Label11); });
  });
  answers.start();
  PressBarButton(session, 20);
  session.ProcessEvents(200);
  answers.stop();
  EXPECT_EQ(whileOpen, before);
  ASSERT_FALSE(shownWhileOpen.isNull());
  QDir().mkpath(TRZ_TEST_TMP);
  shownBefore.copy(line).save(QStringLiteral(TRZ_TEST_TMP "/purchase_economy_line_before.png"));
  shownWhileOpen.copy(line).save(QStringLiteral(TRZ_TEST_TMP "/purchase_economy_line_open.png"));
  EXPECT_TRUE(shownWhileOpen.copy(line) == shownBefore.copy(line));
  // The purchase window leaves the line in sight.
  EXPECT_FALSE(lineOnScreen.isEmpty());
  EXPECT_FALSE(purchaseOnScreen.intersects(lineOnScreen))
      << "purchase window at " << purchaseOnScreen.x() << "," << purchaseOnScreen.y() << " "
      << purchaseOnScreen.width() << "x" << purchaseOnScreen.height() << "; line at " << lineOnScreen.x() << ","
      << lineOnScreen.y();
  main.Unload();
  platform::files::CloseAll();
}

}  // namespace
}  // namespace game
