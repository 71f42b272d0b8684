// What the window manager of a real X display is told of the program's windows: the
// owner (WM_TRANSIENT_FOR) of a window shown beside the main window, of one shown
// before it, and of modal windows, read back from an X server the test starts (Xvfb).
// Without an Xvfb program the tests are skipped.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/offscreen_session.h"
#include "platform/ui/ui.h"

namespace platform::qt {
namespace {

using namespace platform::ui;

// An X server of the test's own on a free display (Xvfb picks it with -displayfd).
class XServer {
 public:
  ~XServer() { Stop(); }

  // Starts the server; false (with the reason in `why`) when it cannot be had.
  bool Start(std::string& why) {
    std::string program = FindProgram("Xvfb");
    if (program.empty()) {
      why = "no Xvfb program on PATH";
      return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      why = "no pipe";
      return false;
    }
    pid_ = fork();
    if (pid_ < 0) {
      why = "no fork";
      close(fds[0]);
      close(fds[1]);
      return false;
    }
    if (pid_ == 0) {
      close(fds[0]);
      int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
      std::string fd = std::to_string(fds[1]);
      execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
            "1280x1024x24", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
      pollfd p{fds[0], POLLIN, 0};
      int ready = poll(&p, 1, 200);
      if (ready < 0 && errno != EINTR) break;
      if (ready <= 0) continue;
      char c = 0;
      ssize_t n = read(fds[0], &c, 1);
      if (n <= 0 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty()) {
      why = "Xvfb did not start";
      Stop();
      return false;
    }
    display_ = ":" + number;
    return true;
  }

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    QElapsedTimer timer;
    timer.start();
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (timer.elapsed() > 5000) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      QThread::msleep(10);
    }
    pid_ = -1;
  }

  const std::string& Display() const { return display_; }

 private:
  static std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
      size_t end = dirs.find(':', start);
      if (end == std::string::npos) end = dirs.size();
      std::string candidate = dirs.substr(start, end - start) + "/" + name;
      if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
      start = end + 1;
    }
    return {};
  }

  pid_t pid_ = -1;
  std::string display_;
};

class Window : public Form {
 public:
  Window(std::string caption, int border) : caption_(std::move(caption)), border_(border) {}

 protected:
  void InitializeComponent() override {
    SetCaption(caption_);
    SetScaleMode(vbPixels);
    SetBorderStyle(border_);
    SetInnerPixelSize(240, 160);
  }

 private:
  std::string caption_;
  int border_;
};

class WindowOwnerHintsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new XServer;
    if (!server_->Start(why_)) return;
    qputenv("DISPLAY", QByteArray::fromStdString(server_->Display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    static int argc = 1;
    static char name[] = "trz-x11-test";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Connection()) why_ = "Qt did not open the X display";
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    if (!app_ || !Connection()) GTEST_SKIP() << why_;
    session_ = std::make_unique<OffscreenSession>();
  }
  void TearDown() override { session_.reset(); }

  static xcb_connection_t* Connection() {
    auto* x11 = app_ ? app_->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
  }

  QWidget* WindowOf(const Form& form) { return session_->Backend().WindowOf(form); }
  static xcb_window_t Id(QWidget* window) { return static_cast<xcb_window_t>(window->winId()); }

  // Lets events run until `done` holds (at most `ms` milliseconds).
  bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
      if (timer.elapsed() > ms) return false;
      session_->ProcessEvents(10);
    }
    return true;
  }

  static xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        Connection(), xcb_intern_atom(Connection(), 0, std::string(name).size(), name), nullptr);
    xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
  }

  // The 32-bit values of a window's property as the X server holds it now (through
  // Qt's own connection, so every request Qt made before has been served).
  static std::vector<uint32_t> Property(QWidget* window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        Connection(),
        xcb_get_property(Connection(), 0, Id(window), property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
      const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
      values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
  }
  static xcb_window_t TransientFor(QWidget* window) {
    std::vector<uint32_t> v = Property(window, XCB_ATOM_WM_TRANSIENT_FOR);
    return v.empty() ? xcb_window_t{XCB_WINDOW_NONE} : v[0];
  }
  static bool Holds(const std::vector<uint32_t>& values, xcb_atom_t atom) {
    return std::find(values.begin(), values.end(), atom) != values.end();
  }

  static XServer* server_;
  static QApplication* app_;
  static std::string why_;
  std::unique_ptr<OffscreenSession> session_;
  QObject timers_;
};

XServer* WindowOwnerHintsTest::server_ = nullptr;
QApplication* WindowOwnerHintsTest::app_ = nullptr;
std::string WindowOwnerHintsTest::why_;

// A plain sizable window shown beside the maximized main window is told to the window
// manager as the main window's: after its first show, after the main window is shown
// again (a click there), after a hide and show, and after its border style changes.
// It stays a normal window with its minimize, maximize and close buttons, not modal.
TEST_F(WindowOwnerHintsTest, PlainWindowBesideTheMainWindowNamesItsOwner) {
  Window main("Main", vbSizable);
  main.SetWindowState(vbMaximized);
  main.Show();
  Window view("Strategic", vbSizable);
  view.Show();
  session_->ProcessEvents(20);
  xcb_window_t mainId = Id(WindowOf(main));
  QWidget* shown = WindowOf(view);
  EXPECT_EQ(TransientFor(shown), mainId);
  main.Show();
  session_->ProcessEvents(20);
  EXPECT_EQ(TransientFor(shown), mainId);
  view.Hide();
  view.Show();
  session_->ProcessEvents(20);
  EXPECT_EQ(TransientFor(shown), mainId);

  std::vector<uint32_t> type = Property(shown, Atom("_NET_WM_WINDOW_TYPE"));
  ASSERT_FALSE(type.empty());
  EXPECT_EQ(type[0], Atom("_NET_WM_WINDOW_TYPE_NORMAL"));
  EXPECT_FALSE(Holds(Property(shown, Atom("_NET_WM_STATE")), Atom("_NET_WM_STATE_MODAL")));
  std::vector<uint32_t> motif = Property(shown, Atom("_MOTIF_WM_HINTS"));
  ASSERT_GE(motif.size(), 2u);
  const uint32_t functions = motif[1];
  const uint32_t kMinimize = 1u << 3, kMaximize = 1u << 4, kClose = 1u << 5, kResize = 1u << 1;
  EXPECT_EQ(functions & (kMinimize | kMaximize | kClose | kResize),
            kMinimize | kMaximize | kClose | kResize);

  view.SetBorderStyle(vbFixedSingle);
  session_->ProcessEvents(20);
  EXPECT_EQ(TransientFor(shown), mainId);
}

// A tool window shown before the main window (the map editor's tile palette at start)
// is adopted by the main window once that shows maximized; a window whose owner goes
// has its owner hint removed.
TEST_F(WindowOwnerHintsTest, WindowShownBeforeTheMainWindowIsAdoptedByIt) {
  Window palette("Tiles", vbSizableToolWindow);
  palette.Show();
  session_->ProcessEvents(20);
  Window main("Main", vbSizable);
  main.SetWindowState(vbMaximized);
  main.Show();
  session_->ProcessEvents(20);
  QWidget* shown = WindowOf(palette);
  EXPECT_EQ(TransientFor(shown), Id(WindowOf(main)));
  main.Hide();
  session_->ProcessEvents(20);
  EXPECT_EQ(TransientFor(shown), static_cast<xcb_window_t>(XCB_WINDOW_NONE));
  main.Show();
  session_->ProcessEvents(20);
  EXPECT_EQ(TransientFor(shown), Id(WindowOf(main)));
}

// A window shown before the main window that is not a tool window (the title window a
// saved game is opened from) is not adopted when the main window shows: it belongs
// beside the map, not above it, and the main window may cover it. A plain window shown
// beside the main window is its again when the main window, hidden a while, returns.
TEST_F(WindowOwnerHintsTest, OnlyWindowsThatBelongAboveTheMainWindowAreAdopted) {
  struct Case {
    const char* what;
    int border;
    bool adopted;
  } const cases[] = {
      {"title window of a fixed border", vbFixedSingle, false},
      {"plain sizable window", vbSizable, false},
      {"dialog-bordered window", vbFixedDialog, false},
      {"fixed tool window", vbFixedToolWindow, true},
      {"sizable tool window", vbSizableToolWindow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window early("Start", c.border);
    early.Show();
    session_->ProcessEvents(20);
    Window main("Main", vbSizable);
    main.SetWindowState(vbMaximized);
    main.Show();
    session_->ProcessEvents(20);
    const xcb_window_t mainId = Id(WindowOf(main));
    // The toolkit itself names the program's group for a window of a dialog's border
    // that has no owner; any other window without one names none.
    const auto ownerAsTold = [&](QWidget* w) {
      const xcb_window_t told = TransientFor(w);
      return told == mainId || told == XCB_WINDOW_NONE ? told : xcb_window_t{XCB_WINDOW_NONE};
    };
    const xcb_window_t none = XCB_WINDOW_NONE;
    EXPECT_EQ(ownerAsTold(WindowOf(early)), c.adopted ? mainId : none);
    EXPECT_EQ(WindowOf(early)->windowHandle()->transientParent(),
              c.adopted ? WindowOf(main)->windowHandle() : nullptr);
    // A window shown beside the main window, after a hide and show of the main window.
    Window view("Strategic", vbSizable);
    view.Show();
    session_->ProcessEvents(20);
    EXPECT_EQ(TransientFor(WindowOf(view)), mainId);
    main.Hide();
    session_->ProcessEvents(20);
    main.Show();
    session_->ProcessEvents(20);
    EXPECT_EQ(TransientFor(WindowOf(view)), mainId);
    EXPECT_EQ(ownerAsTold(WindowOf(early)), c.adopted ? mainId : none);
    view.Unload();
    main.Unload();
    early.Unload();
    session_->ProcessEvents(20);
  }
}

// A modal window, of a dialog's border or a plain one, is owned by the window the
// person was using when it opened, so no window it blocks can cover it; with none of
// the program's windows active, by the main window.
TEST_F(WindowOwnerHintsTest, ModalWindowsNameTheWindowTheyBlock) {
  struct Case {
    const char* what;
    int border;
    bool viewActive;
  } const cases[] = {
      {"dialog over the active owned window", vbFixedDialog, true},
      {"plain window over the active owned window", vbFixedSingle, true},
      {"dialog over the active main window", vbFixedDialog, false},
      {"plain window over the active main window", vbSizable, false},
  };
  Window main("Main", vbSizable);
  main.SetWindowState(vbMaximized);
  main.Show();
  Window view("Strategic", vbSizable);
  view.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* active = c.viewActive ? WindowOf(view) : WindowOf(main);
    active->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == active; }));
    Window modal("Options", c.border);
    xcb_window_t told = XCB_WINDOW_NONE;
    std::vector<uint32_t> state;
    QTimer::singleShot(100, &timers_, [&] {
      if (QWidget* w = WindowOf(modal)) {
        told = TransientFor(w);
        state = Property(w, Atom("_NET_WM_STATE"));
      }
      modal.Unload();
    });
    modal.Show(vbModal);
    EXPECT_EQ(told, Id(active));
    EXPECT_TRUE(Holds(state, Atom("_NET_WM_STATE_MODAL")));
    // The owned window itself is still the main window's, and not modal.
    EXPECT_EQ(TransientFor(WindowOf(view)), Id(WindowOf(main)));
  }
}

}  // namespace
}  // namespace platform::qt
