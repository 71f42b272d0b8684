#pragma once
// Conversions between the programs' single-byte Latin-1 text and &HBBGGRR colours and
// Qt's strings and colours, and the DejaVu Sans fonts every widget uses.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/ui/control.h"

namespace platform::qt {

inline QString ToQString(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text) {
  QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Line breaks of message texts (CR, LF or CR LF) as Qt's "\n".
QString ToQStringLines(std::string_view text);

inline QColor ToQColor(gdi::Colour c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// The family name under which the DejaVu Sans files are registered with Qt.
QString FontFamily();
// Registers the DejaVu Sans files with Qt's font database (once).
void RegisterFonts();
// A widget font for the toolkit's font description: DejaVu Sans at the same pixel
// size the raster engine draws, bold, italic and underlined as asked.
QFont ToQFont(const ui::FontInfo& font);

}  // namespace platform::qt
