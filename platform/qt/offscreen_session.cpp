// The offscreen test session of the Qt back end.

#include "platform/qt/offscreen_session.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QWidget>
#include <set>

#include "platform/qt/run_program.h"
#include "platform/ui/backend.h"

#if defined(__SANITIZE_ADDRESS__)
// GUI tests load Qt's platform, font and style libraries, which keep allocations for
// the life of the process; reports of those at exit would hide real failures.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
#endif

namespace platform::qt {
namespace {

// With TRZ_OFFSCREEN_FULL_HD set, the offscreen platform's screen is the same 1920 x
// 1080 screen as the headless back end's, so that windows laid out from the screen's
// size look as they do on a desktop.
void UseFullHdOffscreenScreen() {
  if (qEnvironmentVariableIsEmpty("TRZ_OFFSCREEN_FULL_HD")) return;
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && platform != QStringLiteral("offscreen")) return;
  const QString file = QDir::temp().filePath(QStringLiteral("trz-offscreen-screen.json"));
  QFile config(file);
  if (config.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    config.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                 R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
  }
}

QApplication* EnsureApplication() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
  UseFullHdOffscreenScreen();
  static int argc = 1;
  static char name[] = "trz-gui-test";
  static char* argv[] = {name, nullptr};
  // Lives for the rest of the process: Qt allows one application object per process.
  auto* app = new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ApplyApplicationStyle();
  return app;
}

}  // namespace

OffscreenSession::OffscreenSession() {
  EnsureApplication();
  backend_ = std::make_unique<QtBackend>();
  previous_ = ui::SetBackend(backend_.get());
}

void OffscreenSession::CloseBoxesNoOneAnswers(std::vector<QString> expected,
                                              std::function<void(const std::string&)> unanswered) {
  boxWatch_ = std::make_unique<QTimer>();
  boxWatch_->setInterval(50);
  QObject::connect(boxWatch_.get(), &QTimer::timeout,
                   [this, expected = std::move(expected), unanswered = std::move(unanswered)] {
                     auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                     if (!dialog) return;
                     if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                       if (std::find(expected.begin(), expected.end(), box->text()) != expected.end()) {
                         ++expectedAnswered_;
                         box->done(QMessageBox::Ok);
                         return;
                       }
                       unanswered("A message box opened with no one to answer it: " + box->text().toStdString());
                     } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
                       unanswered("An input box opened with no one to answer it: " +
                                  input->labelText().toStdString());
                     } else {
                       unanswered("A dialog opened with no one to answer it: " + dialog->windowTitle().toStdString());
                     }
                     dialog->done(QDialog::Rejected);
                   });
  boxWatch_->start();
}

OffscreenSession::~OffscreenSession() {
  // Windows still loaded are unloaded while the back end is there to see it.
  for (ui::Form* form : ui::AllForms()) {
    if (form->IsLoaded()) form->Unload();
  }
  ui::SetBackend(previous_);
  backend_.reset();
}

void OffscreenSession::ProcessEvents(int ms) {
  QElapsedTimer timer;
  timer.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  } while (timer.elapsed() < ms);
}

QImage OffscreenSession::Grab(const ui::Form& form) {
  QWidget* window = backend_->WindowOf(form);
  if (!window) return {};
  ProcessEvents(20);
  backend_->PollNow();
  return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int DistinctColours(const QImage& image, int limit) {
  std::set<QRgb> colours;
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      colours.insert(line[x] | 0xFF000000u);
      if (static_cast<int>(colours.size()) >= limit) return limit;
    }
  }
  return static_cast<int>(colours.size());
}

}  // namespace platform::qt
