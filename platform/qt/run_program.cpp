// The programs' entry point on the Qt back end.

#include "platform/qt/run_program.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <exception>
#include <filesystem>

#include "platform/files/install_folder.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/backend.h"
#include "platform/ui/program.h"

namespace platform::qt {

namespace {

// Fusion, with plain text buttons in message boxes and dialogs.
class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == QStyle::SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

void ApplyApplicationStyle() {
  // When Qt has no Fusion style to offer, the application keeps the style it already has.
  // Otherwise the proxy owns the Fusion style and the application owns the proxy.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(new ProgramStyle(fusion));
  }
  RegisterFonts();
  ui::FontInfo normal;
  QApplication::setFont(ToQFont(normal));
}

int RunProgram(int argc, char** argv, const char* title, const std::function<void()>& start) {
  // QApplication keeps a reference to this count and may change it, so it must live as long as the
  // application object.
  int qtArgc = argc;
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName(QString::fromLatin1(title));
  // The back end's loops end on their own conditions; closing or hiding the last window must not
  // make Qt quit by itself.
  QApplication::setQuitOnLastWindowClosed(false);
  ApplyApplicationStyle();

  std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
  files::SetInstallFolder(folder);
  std::error_code ec;
  // A failure is ignored: the program then runs in the folder it was started from.
  std::filesystem::current_path(files::InstallFolder(), ec);

  int exitCode = 0;
  {
    // This inner block destroys the back end while the QApplication still exists, after the
    // previous back end is set again.
    QtBackend backend;
    ui::Backend* previous = ui::SetBackend(&backend);
    ui::App.SetTitle(title);
    try {
      exitCode = ui::RunProgram(start);
    } catch (const std::exception& e) {
      QMessageBox::critical(nullptr, QString::fromLatin1(title),
                            QStringLiteral("The program stopped after an error:\n") +
                                QString::fromLocal8Bit(e.what()));
      exitCode = 1;
    }
    ui::SetBackend(previous);
  }
  return exitCode;
}

}  // namespace platform::qt
