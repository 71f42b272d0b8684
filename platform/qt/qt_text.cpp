// Latin-1 text, colours and fonts for the Qt widgets.

#include "platform/qt/qt_text.h"

#include <QFontDatabase>
#include <algorithm>
#include <filesystem>

namespace platform::qt {
namespace {

// Converts the toolkit's message text and font descriptions into Qt strings and fonts. Asking for
// the family name or a font first registers the font files, once per process. The family name
// found then stays in this variable, which later calls share.
QString g_family;

// Tries the folders in order and stops at the first copy Qt accepts; the result is empty when none
// works.
QString RegisterFile(const char* name) {
  const char* folders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                           "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
  for (const char* folder : folders) {
    std::filesystem::path file = std::filesystem::path(folder) / name;
    std::error_code ec;
    // With the error code, a folder that is absent or unreadable counts as not found instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    int id = QFontDatabase::addApplicationFont(QString::fromStdString(file.string()));
    if (id < 0) continue;
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) return families.front();
  }
  return {};
}

}  // namespace

QString ToQStringLines(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += QChar('\n');
    } else {
      // Going through unsigned char keeps byte 0xE9 as U+00E9; a signed char would widen to
      // U+FFE9.
      out += QChar(static_cast<char16_t>(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

void RegisterFonts() {
  static bool done = false;
  if (done) return;
  // Set before the attempt, so a failed registration is not repeated.
  done = true;
  g_family = RegisterFile("DejaVuSans.ttf");
  RegisterFile("DejaVuSans-Bold.ttf");
  if (g_family.isEmpty()) g_family = QStringLiteral("DejaVu Sans");
}

QString FontFamily() {
  RegisterFonts();
  return g_family;
}

QFont ToQFont(const ui::FontInfo& info) {
  QFont font(FontFamily());
  // Qt refuses pixel sizes of zero or less.
  font.setPixelSize(std::max(1, info.PixelSize()));
  font.setBold(info.bold);
  font.setItalic(info.italic);
  font.setUnderline(info.underline);
  return font;
}

}  // namespace platform::qt
