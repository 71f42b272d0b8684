// GUI smoke tests of the Qt back end on the offscreen platform: windows show what the
// forms hold, the person's clicks and keys reach the handlers, modal loops end when
// their window goes, End leaves every loop.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/qt/list_views.h"
#include "platform/qt/offscreen_session.h"
#include "platform/ui/ui.h"
#include "platform/files/tests/process_scratch.h"

namespace platform::qt {
namespace {

using namespace platform::ui;

class Dialog : public Form {
 public:
  Dialog() { UI_HANDLE(Command1, Click, Command1_Click); }
  std::function<void()> onClick;
  CommandButton Command1{this};
  void Command1_Click() {
    if (onClick) onClick();
  }

 protected:
  void InitializeComponent() override {
    SetCaption("Question");
    SetScaleMode(vbPixels);
    SetBorderStyle(vbFixedDialog);
    SetInnerPixelSize(200, 100);
    Command1.Move(50, 30, 100, 30);
    Command1.SetCaption("OK");
  }
};

class MainForm : public Form {
 public:
  MainForm() {
    UI_HANDLE(Command1, Click, Command1_Click);
    UI_HANDLE(List1, Click, List1_Click);
    UI_HANDLE(Text1, Change, Text1_Change);
    UI_HANDLE(Check1, Click, Check1_Click);
    UI_HANDLE(VScroll1, Change, VScroll1_Change);
    UI_HANDLE(mExit, Click, mExit_Click);
    UI_HANDLE(mPopupA, Click, mPopupA_Click);
    UI_HANDLE(Label1, Click, Label1_Click);
    UI_HANDLE(Picture1, MouseDown, Picture1_MouseDown);
    UI_HANDLE(Text1, KeyDown, Text1_KeyDown);
  }
  int clicks = 0, listClicks = 0, textChanges = 0, checkClicks = 0, scrollChanges = 0,
      menuClicks = 0;
  int lastKeyDown = -1, lastShift = -1, lastKeyPress = -1;
  int labelClicks = 0, popupClicks = 0;
  float downX = -1, downY = -1;
  int downButton = 0;
  std::function<void()> onClick;
  std::function<void()> onListClick;

  Menu mFile{this};
  Menu mExit{this, &mFile};
  Menu mPopup{this};
  Menu mPopupA{this, &mPopup};
  Label Label1{this};
  ListBox List1{this};
  PictureBox Picture1{this};
  CommandButton Command1{this};
  TextBox Text1{this};
  CheckBox Check1{this};
  VScrollBar VScroll1{this};

  void Command1_Click() {
    ++clicks;
    if (onClick) onClick();
  }
  void List1_Click() {
    ++listClicks;
    if (onListClick) onListClick();
  }
  void Label1_Click() { ++labelClicks; }
  void mPopupA_Click() { ++popupClicks; }
  void Picture1_MouseDown(int Button, int Shift, float X, float Y) {
    (void)Shift;
    downButton = Button;
    downX = X;
    downY = Y;
  }
  void Text1_Change() { ++textChanges; }
  void Check1_Click() { ++checkClicks; }
  void VScroll1_Change() {
    ++scrollChanges;
    if (VScroll1.ChangedByUser()) ++scrollChangesByUser;
  }
  int scrollChangesByUser = 0;
  void mExit_Click() { ++menuClicks; }
  int keyDowns = 0, keyUps = 0, keyPresses = 0, textKeyDowns = 0;
  void Form_KeyDown(int& KeyCode, int Shift) override {
    ++keyDowns;
    lastKeyDown = KeyCode;
    lastShift = Shift;
  }
  void Form_KeyUp(int&, int) override { ++keyUps; }
  void Form_KeyPress(int& KeyAscii) override {
    ++keyPresses;
    lastKeyPress = KeyAscii;
  }
  void Text1_KeyDown(int&, int) { ++textKeyDowns; }
  int resizes = 0;
  void Form_Resize() override { ++resizes; }

 protected:
  void InitializeComponent() override {
    SetCaption("Smoke");
    SetScaleMode(vbPixels);
    SetInnerPixelSize(400, 240);
    mFile.SetCaption("&File");
    mExit.SetCaption("E&xit");
    mPopup.SetCaption("Pop");
    mPopup.SetVisible(false);
    mPopupA.SetCaption("First");
    Label1.Move(10, 10, 130, 20);
    Label1.SetCaption("Hello there");
    Label1.SetBackStyle(vbTransparent);
    Label1.SetForeColor(vbBlue);
    List1.Move(10, 40, 130, 100);
    List1.AddItem("Alpha");
    List1.AddItem("Beta");
    List1.AddItem("Gamma");
    Picture1.SetScaleMode(vbPixels);
    Picture1.Move(160, 10, 100, 80);
    Command1.Move(160, 120, 100, 30);
    Command1.SetCaption("Go");
    Text1.Move(10, 160, 130, 22);
    Check1.Move(160, 170, 120, 20);
    Check1.SetCaption("Tick");
    VScroll1.Move(300, 10, 17, 120);
    VScroll1.SetMin(10);
    VScroll1.SetMax(0);
    VScroll1.SetValue(10);
  }
  void Form_Load() override {
    SetBackColor(RGB(0, 96, 0));
    Picture1.Line(0, 0, 99, 79, vbRed, Canvas::BoxFilled);
    Picture1.Circle(50, 40, 20, vbYellow);
  }
};

class QtBackendTest : public ::testing::Test {
 protected:
  OffscreenSession session;
  MainForm form;
  // Context of the timers a test starts: they end with the test, so none fires in a
  // later test of the same run.
  QObject timers;

  void SetUp() override {
    form.Show();
    session.ProcessEvents();
  }
  QWidget* WidgetOf(Control& c) { return session.Backend().WidgetOf(c); }
};

TEST_F(QtBackendTest, WindowShowsSurfaceControlsAndPicture) {
  QImage image = session.Grab(form);
  ASSERT_FALSE(image.isNull());
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QStringLiteral(TRZ_TEST_TMP "/qt_smoke_window.png"));  // for a look by eye
  EXPECT_GE(DistinctColours(image), 8);
  int menu = session.Backend().Metrics().menuHeight;
  // The picture box's drawing: red fill, yellow ring.
  EXPECT_EQ(image.pixel(165, menu + 15) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(210, menu + 30) & 0xFFFFFF, 0xFFFF00u);
  // The window's green surface shows around the controls.
  EXPECT_EQ(image.pixel(380, menu + 230) & 0xFFFFFF, 0x006000u);
  // The transparent label's blue text lies on the green surface.
  int blue = 0;
  for (int y = menu + 10; y < menu + 30; ++y) {
    for (int x = 10; x < 140; ++x) {
      QRgb p = image.pixel(x, y);
      if (qBlue(p) > 128 && qGreen(p) < 96) ++blue;
    }
  }
  EXPECT_GT(blue, 10);
  EXPECT_EQ(session.Backend().WindowOf(form)->windowTitle(), QStringLiteral("Smoke"));
}

TEST_F(QtBackendTest, DrawingAfterShowAppearsAtRefresh) {
  form.Picture1.Line(0, 0, 99, 79, vbWhite, Canvas::BoxFilled);
  form.Picture1.Refresh();
  QImage image = session.Backend().WindowOf(form)->grab().toImage();
  int menu = session.Backend().Metrics().menuHeight;
  EXPECT_EQ(image.pixel(165, menu + 15) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(QtBackendTest, DrawingShowsWhenTheProgramWaits) {
  // Drawing through hDC tells nobody; a wait lets the window show it.
  gdi::Surface& dc = form.Picture1.hDC();
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) dc.Row(y)[x] = gdi::Surface::FromColour(vbCyan);
  }
  QElapsedTimer timer;
  timer.start();
  WaitMs(40);
  EXPECT_GE(timer.elapsed(), 40);
  QImage image = session.Backend().WindowOf(form)->grab().toImage();
  int menu = session.Backend().Metrics().menuHeight;
  EXPECT_EQ(image.pixel(165, menu + 15) & 0xFFFFFF, 0x00FFFFu);
}

TEST_F(QtBackendTest, ButtonListTextCheckAndScrollInputReachHandlers) {
  QTest::mouseClick(WidgetOf(form.Command1), Qt::LeftButton);
  EXPECT_EQ(form.clicks, 1);

  auto* list = static_cast<ListView*>(WidgetOf(form.List1));
  ASSERT_EQ(list->Model().rowCount(), 3);
  EXPECT_EQ(list->SelectedRow(), -1);  // taking the focus picked nothing
  EXPECT_EQ(form.listClicks, 0);
  QRect row = list->visualRect(list->Model().index(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(form.List1.ListIndexValue(), 1);
  EXPECT_EQ(form.listClicks, 1);
  // A second click on the picked entry picks it again.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(form.listClicks, 2);

  auto* text = static_cast<QLineEdit*>(WidgetOf(form.Text1));
  text->setFocus();
  QTest::keyClicks(text, "ab");
  EXPECT_EQ(form.Text1.TextValue(), "ab");
  EXPECT_EQ(form.textChanges, 2);

  QWidget* check = WidgetOf(form.Check1);
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
  EXPECT_EQ(form.Check1.ValueValue(), vbChecked);
  EXPECT_EQ(form.checkClicks, 1);
  EXPECT_TRUE(static_cast<QCheckBox*>(WidgetOf(form.Check1))->isChecked());

  // Min 10 at the top, Max 0 at the bottom: a step down lowers the value.
  auto* bar = static_cast<QScrollBar*>(WidgetOf(form.VScroll1));
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.VScroll1.ValueValue(), 9);
  EXPECT_EQ(form.scrollChanges, 1);
  EXPECT_EQ(form.scrollChangesByUser, 1) << "the bar's Change does not know it came from the user";
  EXPECT_EQ(bar->value(), 1);
  // An assignment from code is the program's own.
  form.VScroll1.SetValue(5);
  EXPECT_EQ(form.scrollChanges, 2);
  EXPECT_EQ(form.scrollChangesByUser, 1);
}

TEST_F(QtBackendTest, LabelsAndPicturesTakeTheMouseOnTheSurface) {
  QWidget* canvas = session.Backend().CanvasOf(form);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(20, 18));
  EXPECT_EQ(form.labelClicks, 1);
  // Picture boxes measure their own mouse events from their top-left corner.
  QTest::mousePress(WidgetOf(form.Picture1), Qt::RightButton, {}, QPoint(30, 25));
  EXPECT_EQ(form.downButton, vbRightButton);
  EXPECT_FLOAT_EQ(form.downX, 30);
  EXPECT_FLOAT_EQ(form.downY, 25);
  QTest::mouseRelease(WidgetOf(form.Picture1), Qt::RightButton, {}, QPoint(30, 25));
}

TEST_F(QtBackendTest, ListRefilledByItsOwnClickHandler) {
  // Clearing and refilling a list inside its Click must not leave Qt with rows it
  // already dropped.
  form.onListClick = [&] {
    form.List1.Clear();
    for (const char* name : {"One", "Two", "Three", "Four"}) form.List1.AddItem(name);
  };
  auto* list = static_cast<ListView*>(WidgetOf(form.List1));
  QRect row = list->visualRect(list->Model().index(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(form.listClicks, 1);
  EXPECT_EQ(list->Model().rowCount(), 4);
  EXPECT_EQ(list->Model().Rows().front(), QStringLiteral("One"));
  EXPECT_EQ(list->SelectedRow(), -1);
}

TEST_F(QtBackendTest, PopupMenuDeliversThePick) {
  QTimer::singleShot(50, [] {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
  });
  form.PopupMenu(form.mPopup, 0, 20, 20);
  EXPECT_EQ(form.popupClicks, 1);
}

TEST_F(QtBackendTest, ValuesSetByCodeShowInWidgets) {
  form.List1.AddItem("Delta");
  form.List1.SetListIndex(3);
  form.Text1.SetText("typed");
  form.Command1.SetCaption("Stop");
  form.VScroll1.SetValue(4);
  auto* list = static_cast<ListView*>(WidgetOf(form.List1));
  EXPECT_EQ(list->Model().rowCount(), 4);
  EXPECT_EQ(list->SelectedRow(), 3);
  EXPECT_EQ(form.listClicks, 1);  // the assignment raised Click, the widget did not again
  EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(form.Text1))->text(), QStringLiteral("typed"));
  EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(form.Command1))->text(), QStringLiteral("Stop"));
  EXPECT_EQ(static_cast<QScrollBar*>(WidgetOf(form.VScroll1))->value(), 6);
}

TEST_F(QtBackendTest, SelectionSetByCodeScrollsIntoView) {
  for (int i = 0; i < 40; ++i) form.List1.AddItem("Entry " + std::to_string(i));
  auto* list = static_cast<ListView*>(WidgetOf(form.List1));
  auto shown = [&](int row) {
    return list->viewport()->rect().contains(list->visualRect(list->Model().index(row)));
  };
  for (int row : {30, 42, 5, 38, 0}) {
    form.List1.SetListIndex(row);
    session.ProcessEvents();
    EXPECT_EQ(list->SelectedRow(), row);
    EXPECT_TRUE(shown(row)) << "row " << row;
  }
  // A list shorter than its entries (the editor's move modes) shows a selection made
  // past its visible rows as selected and in sight.
  form.List1.SetHeight(40);
  form.List1.SetListIndex(20);
  session.ProcessEvents();
  EXPECT_TRUE(shown(20));
}

TEST_F(QtBackendTest, KeysGoToTheWindowWithVirtualKeyCodes) {
  form.SetKeyPreview(true);
  QWidget* canvas = session.Backend().CanvasOf(form);
  QTest::keyClick(canvas, Qt::Key_A, Qt::ShiftModifier);
  EXPECT_EQ(form.lastKeyDown, vbKeyA);
  EXPECT_EQ(form.lastShift, vbShiftMask);
  QTest::keyClick(canvas, Qt::Key_F5);
  EXPECT_EQ(form.lastKeyDown, vbKeyF5);
  QTest::keyClick(canvas, Qt::Key_Escape);
  EXPECT_EQ(form.lastKeyPress, 27);
}

TEST_F(QtBackendTest, KeyLeftByAControlReachesTheHandlersOnce) {
  // Function keys and Enter are left by a text box and a list: the window's preview
  // and the control's own handler each see them once, never again from the window.
  form.SetKeyPreview(true);
  auto* text = static_cast<QLineEdit*>(WidgetOf(form.Text1));
  text->setFocus();
  form.Text1.SetFocus();
  session.ProcessEvents();
  ASSERT_EQ(form.ActiveControl(), &form.Text1);
  QTest::keyClick(text, Qt::Key_F1);
  EXPECT_EQ(form.keyDowns, 1);
  EXPECT_EQ(form.keyUps, 1);
  EXPECT_EQ(form.textKeyDowns, 1);
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(form.keyDowns, 2);
  EXPECT_EQ(form.textKeyDowns, 2);
  EXPECT_EQ(form.keyPresses, 1);
  // Typed characters still reach the box, once each.
  QTest::keyClicks(text, "xy");
  EXPECT_EQ(form.Text1.TextValue(), "xy");
  EXPECT_EQ(form.keyDowns, 4);
  EXPECT_EQ(form.keyPresses, 3);
  // Arrow keys still move the cursor in the box.
  QTest::keyClick(text, Qt::Key_Left);
  EXPECT_EQ(text->cursorPosition(), 1);
  EXPECT_EQ(form.keyDowns, 5);

  QWidget* list = WidgetOf(form.List1);
  list->setFocus();
  form.List1.SetFocus();
  session.ProcessEvents();
  QTest::keyClick(list, Qt::Key_F2);
  EXPECT_EQ(form.keyDowns, 6);
  EXPECT_EQ(form.keyUps, 6);
  EXPECT_EQ(form.lastKeyDown, vbKeyF2);
}

TEST_F(QtBackendTest, MenuEntryRunsItsClick) {
  FormView* view = session.Backend().ViewOf(form);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->menuBar, nullptr);
  EXPECT_TRUE(view->menuBar->isVisible());
  view->menus.at(&form.mExit)->trigger();
  EXPECT_EQ(form.menuClicks, 1);
  form.mExit.SetEnabled(false);
  EXPECT_FALSE(view->menus.at(&form.mExit)->isEnabled());
}

TEST_F(QtBackendTest, ModalWindowInsideHandlerReturnsWhenClosed) {
  Dialog dialog;
  bool returned = false;
  QElapsedTimer timer;
  form.onClick = [&] {
    // The close box of the dialog, pressed while the handler waits in Show.
    QTimer::singleShot(50, &timers, [&] {
      if (QWidget* w = session.Backend().WindowOf(dialog)) w->close();
    });
    QTimer::singleShot(3000, &timers, [&] { dialog.Unload(); });  // a stuck loop still ends
    timer.start();
    dialog.Show(vbModal);
    returned = true;
  };
  QTest::mouseClick(WidgetOf(form.Command1), Qt::LeftButton);
  EXPECT_TRUE(returned);
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_FALSE(dialog.IsLoaded());
}

TEST_F(QtBackendTest, EndInsideNestedHandlersLeavesEveryLoop) {
  Dialog dialog;
  dialog.onClick = [] { End(3); };
  form.onClick = [&] {
    QTimer::singleShot(30, &timers, [&] {
      if (QWidget* w = session.Backend().WidgetOf(dialog.Command1))
        QTest::mouseClick(w, Qt::LeftButton);
    });
    dialog.Show(vbModal);
  };
  int code = RunProgram([&] {
    QTimer::singleShot(30, &timers, [&] { QTest::mouseClick(WidgetOf(form.Command1), Qt::LeftButton); });
    QTimer::singleShot(3000, &timers, [&] { form.Unload(); });
  });
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(session.Backend().Quitting());
}

TEST_F(QtBackendTest, MessageBoxReturnsTheButtonPressed) {
  int answer = 0;
  QTimer::singleShot(50, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->text(), QStringLiteral("Quit?\nReally?"));
    box->button(QMessageBox::Yes)->click();
  });
  answer = MsgBox("Quit?\r\nReally?", vbYesNo + vbDefaultButton2, "Title");
  EXPECT_EQ(answer, vbYes);
}

TEST_F(QtBackendTest, WindowGeometryFollowsTheFormBothWays) {
  QWidget* window = session.Backend().WindowOf(form);
  int menu = session.Backend().Metrics().menuHeight;
  EXPECT_EQ(window->size(), QSize(400, 240 + menu));
  // The program sizes the window in twips (outer size).
  form.SetWidth(form.Width() + 100 * kTwipsPerPixel);
  EXPECT_EQ(window->width(), 500);
  // The person (window manager) resizes it: the form learns its new inner size.
  int before = form.resizes;
  window->resize(460, 300 + menu);
  session.ProcessEvents(20);
  EXPECT_EQ(form.ScaleWidth(), 460);
  EXPECT_EQ(form.ScaleHeight(), 300);
  EXPECT_GT(form.resizes, before);
  EXPECT_EQ(session.Backend().CanvasOf(form)->size(), QSize(460, 300));
}

TEST_F(QtBackendTest, SecondWindowLeavesTheOwnersTitleAndMenuInReach) {
  form.Move(300 * kTwipsPerPixel, 200 * kTwipsPerPixel);
  session.ProcessEvents(20);
  QWidget* owner = session.Backend().WindowOf(form);
  // Left and Top are the outer frame's corner.
  EXPECT_EQ(owner->frameGeometry().topLeft(), QPoint(300, 200));
  EXPECT_EQ(form.Left(), 300 * kTwipsPerPixel);
  // A window the program does not place opens below the owner's menu bar.
  Dialog dialog;
  dialog.Show();
  session.ProcessEvents(20);
  QWidget* second = session.Backend().WindowOf(dialog);
  QMenuBar* menuBar = session.Backend().ViewOf(form)->menuBar;
  QRect menuOnScreen(menuBar->mapToGlobal(QPoint(0, 0)), menuBar->size());
  EXPECT_GE(second->frameGeometry().top(), menuOnScreen.bottom() + 1);
  EXPECT_FALSE(second->frameGeometry().intersects(menuOnScreen));
  EXPECT_EQ(second->frameGeometry().topLeft(),
            QPoint(dialog.Left() / kTwipsPerPixel, dialog.Top() / kTwipsPerPixel));
  // One the program places goes exactly there.
  dialog.Move(20 * kTwipsPerPixel, 30 * kTwipsPerPixel);
  session.ProcessEvents(20);
  EXPECT_EQ(second->frameGeometry().topLeft(), QPoint(20, 30));
  dialog.Unload();
}

// A window shown beside the program's main window (the maximized one) is owned by it,
// so that the window manager keeps it above the main window whatever is clicked there;
// a window shown while no main window is up has no owner, and hiding a window unmaps it.
TEST_F(QtBackendTest, WindowsShownBesideTheMainWindowStayAboveIt) {
  struct Case {
    const char* what;
    bool mainMaximized;
    int modal;
    bool owned;
  } const cases[] = {
      {"modeless beside a maximized main window", true, vbModeless, true},
      {"modeless beside a window in its normal size", false, vbModeless, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form.SetWindowState(c.mainMaximized ? vbMaximized : vbNormal);
    session.ProcessEvents(20);
    Dialog tool;
    tool.Show(c.modal);
    session.ProcessEvents(20);
    QWidget* main = session.Backend().WindowOf(form);
    QWidget* second = session.Backend().WindowOf(tool);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->windowHandle(), nullptr);
    EXPECT_EQ(second->windowHandle()->transientParent() == main->windowHandle(), c.owned);
    // A click in the main window raises it; the owned window stays its.
    form.Show();
    session.ProcessEvents(20);
    EXPECT_EQ(second->windowHandle()->transientParent() == main->windowHandle(), c.owned);
    tool.Hide();
    session.ProcessEvents(20);
    EXPECT_FALSE(second->isVisible());
    tool.Unload();
  }
  form.SetWindowState(vbNormal);
}

// A tool window shown while no main window is up (the map editor's tile palette at
// start) is owned by the main window once that shows maximized, and by none while the
// main window is hidden. Another window shown before it (the title window a game is
// opened from) is not: it does not belong above the main window.
TEST_F(QtBackendTest, WindowShownBeforeTheMainWindowIsAdoptedByIt) {
  form.Hide();
  session.ProcessEvents(20);
  Dialog palette, title;
  palette.SetBorderStyle(vbSizableToolWindow);
  palette.Show();
  title.Show();
  session.ProcessEvents(20);
  QWindow* titleShown = session.Backend().WindowOf(title)->windowHandle();
  ASSERT_NE(titleShown, nullptr);
  QWindow* shown = session.Backend().WindowOf(palette)->windowHandle();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transientParent(), nullptr);
  form.SetWindowState(vbMaximized);
  form.Show();
  session.ProcessEvents(20);
  QWindow* main = session.Backend().WindowOf(form)->windowHandle();
  EXPECT_EQ(shown->transientParent(), main);
  EXPECT_EQ(titleShown->transientParent(), nullptr);
  form.Hide();
  session.ProcessEvents(20);
  EXPECT_EQ(shown->transientParent(), nullptr);
  form.Show();
  session.ProcessEvents(20);
  EXPECT_EQ(shown->transientParent(), main);
  EXPECT_EQ(titleShown->transientParent(), nullptr);
  palette.Unload();
  title.Unload();
  form.SetWindowState(vbNormal);
}

TEST_F(QtBackendTest, UnloadRemovesTheWindowAndReloadShowsDesignValues) {
  form.Command1.SetCaption("Changed");
  form.Unload();
  EXPECT_EQ(session.Backend().WindowOf(form), nullptr);
  form.Show();
  auto* button = static_cast<QPushButton*>(WidgetOf(form.Command1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Go"));
}

}  // namespace
}  // namespace platform::qt

namespace platform::qt {
namespace {

TEST(SoundPlayerTest, PlaysStopsAndStaysQuietWithoutFileOrDevice) {
  OffscreenSession session;
  // A short silent WAV: 8-bit mono PCM, 800 samples.
  std::filesystem::create_directories(TRZ_TEST_TMP);
  std::filesystem::path file = trz_testing::ProcessScratchRoot() / "click.wav";
  {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + 800);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16), u16(1), u16(1), u32(8000), u32(8000), u16(1), u16(8);
    std::fwrite("data", 1, 4, f);
    u32(800);
    for (int i = 0; i < 800; ++i) std::fputc(128, f);
    std::fclose(f);
  }
  QElapsedTimer timer;
  timer.start();
  PlaySound("\\missing.wav");  // a missing file is silent
  session.Backend().PlaySound("click.wav", file);
  session.Backend().PlaySound("click.wav", file);  // cuts off the first
  session.ProcessEvents(30);
  PlaySound("");                     // stops
  EXPECT_LT(timer.elapsed(), 5000);  // never waits for the sound
}

}  // namespace
}  // namespace platform::qt

namespace platform::qt {
namespace {

class FolderForm : public ui::Form {
 public:
  FolderForm() { UI_HANDLE(Dir1, Change, Dir1_Change); }
  ui::DirListBox Dir1{this};
  int changes = 0;
  void Dir1_Change() { ++changes; }

 protected:
  void InitializeComponent() override {
    SetScaleMode(ui::vbPixels);
    SetInnerPixelSize(200, 200);
    Dir1.Move(0, 0, 200, 200);
  }
};

TEST(FolderListTest, RowsShowTheFolderChainAndOpenOnActivation) {
  OffscreenSession session;
  std::filesystem::path root = trz_testing::ProcessScratchRoot() / "folders";
  std::filesystem::create_directories(root / "alpha");
  std::filesystem::create_directories(root / "beta");
  FolderForm form;
  form.Dir1.SetPathSilently(root.string());
  form.Show();
  auto* view = static_cast<ListView*>(session.Backend().WidgetOf(form.Dir1));
  ASSERT_NE(view, nullptr);
  const QStringList& rows = view->Model().Rows();
  ASSERT_GE(rows.size(), 3);
  EXPECT_EQ(rows.front(), QStringLiteral("/"));
  EXPECT_EQ(rows[rows.size() - 2].trimmed(), QStringLiteral("alpha"));
  EXPECT_EQ(rows.back().trimmed(), QStringLiteral("beta"));
  // The current folder's row is selected; opening "beta" makes it the path.
  EXPECT_EQ(view->SelectedRow(), rows.size() - 3);
  emit view->activated(view->Model().index(static_cast<int>(rows.size()) - 1));
  EXPECT_EQ(form.Dir1.PathValue(), (root / "beta").string());
  EXPECT_EQ(form.changes, 1);
  EXPECT_EQ(view->Model().Rows().back().trimmed(), QStringLiteral("beta"));
  form.Unload();
}

}  // namespace
}  // namespace platform::qt
