// Message boxes, input boxes and pop-up menus of the Qt back end.

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/surface_widgets.h"
#include "platform/ui/input.h"
#include "platform/ui/message_box.h"
#include "platform/ui/program.h"

namespace platform::qt {
namespace {

// Runs the blocking dialogs of the back end: message box, input box and pop-up menu. Each builds a
// Qt object, waits in exec and translates the outcome into the terms of platform::ui. For message
// boxes, ui::MsgBoxAnswers and its companions decide which buttons appear, and the helpers here
// map them to Qt.
QMessageBox::StandardButton StandardButtonFor(int answer) {
  switch (answer) {
    case ui::vbOK:
      return QMessageBox::Ok;
    case ui::vbCancel:
      return QMessageBox::Cancel;
    case ui::vbAbort:
      return QMessageBox::Abort;
    case ui::vbRetry:
      return QMessageBox::Retry;
    case ui::vbIgnore:
      return QMessageBox::Ignore;
    case ui::vbYes:
      return QMessageBox::Yes;
    case ui::vbNo:
      return QMessageBox::No;
    default:
      return QMessageBox::NoButton;
  }
}

QMessageBox::Icon IconFor(int buttons) {
  // The mask isolates the icon bits from the button set and default button: 36 & 0x70 leaves 32.
  switch (buttons & 0x70) {
    case ui::vbCritical:
      return QMessageBox::Critical;
    case ui::vbQuestion:
      return QMessageBox::Question;
    case ui::vbExclamation:
      return QMessageBox::Warning;
    case ui::vbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QString TitleOr(std::string_view title) {
  return ToQString(title.empty() ? std::string_view(ui::App.Title()) : title);
}

}  // namespace

int QtBackend::MessageBox(std::string_view prompt, int buttons, std::string_view title) {
  PollSurfaces();
  QMessageBox box(IconFor(buttons), TitleOr(title), ToQStringLines(prompt), QMessageBox::NoButton,
                  QApplication::activeWindow());
  // Otherwise Qt would guess the format, and a prompt containing tags could be shown as rich text.
  box.setTextFormat(Qt::PlainText);
  std::vector<int> answers = ui::MsgBoxAnswers(buttons);
  // Guarantees at least one button to leave the box with.
  if (answers.empty()) answers = {ui::vbOK};
  // Remembers which answer each button stands for, so that the result is found from the clicked
  // button and not from Qt's own return code.
  std::vector<std::pair<QAbstractButton*, int>> map;
  for (int answer : answers) map.emplace_back(box.addButton(StandardButtonFor(answer)), answer);
  auto buttonOf = [&](int answer) -> QAbstractButton* {
    for (auto& [b, a] : map) {
      if (a == answer) return b;
    }
    return nullptr;
  };
  if (auto* def = qobject_cast<QPushButton*>(buttonOf(ui::MsgBoxDefaultAnswer(buttons)))) {
    box.setDefaultButton(def);
  }
  // Esc and the close box answer Cancel where the box has it, OK on an OK-only box;
  // other boxes (Yes/No, Abort/Retry/Ignore) cannot be closed without a button.
  int closeAnswer = ui::MsgBoxCloseAnswer(buttons);
  bool closable = std::find(answers.begin(), answers.end(), ui::vbCancel) != answers.end() ||
                  (answers.size() == 1 && answers[0] == ui::vbOK);
  if (closable) box.setEscapeButton(buttonOf(closeAnswer));
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (auto& [b, a] : map) {
    if (b == clicked) return a;
  }
  // Reached when the clicked button is not one of those in the map, for instance when there is
  // none.
  return closeAnswer;
}

std::optional<std::string> QtBackend::InputBox(std::string_view prompt, std::string_view title,
                                               std::string_view defaultText) {
  PollSurfaces();
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(TitleOr(title));
  dialog.setLabelText(ToQStringLines(prompt));
  dialog.setTextValue(ToQString(defaultText));
  dialog.setInputMode(QInputDialog::TextInput);
  // Cancelling gives nullopt, which differs from accepting an empty line: that returns an empty
  // string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromQString(dialog.textValue());
}

void QtBackend::PopupMenu(ui::Form& form, ui::Menu& menu, int x, int y) {
  FormView* view = ViewOf(form);
  if (!view) return;
  PollSurfaces();
  std::vector<ui::Menu*> entries;
  QMenu* popup = BuildPopupMenu(menu, entries, view->window);
  // x and y count from the canvas, which lies below the menu bar, so they are mapped from it and
  // not from the window.
  QPoint global = view->canvas->mapToGlobal(QPoint(x, y));
  QAction* chosen = popup->exec(global);
  ui::Menu* pick = nullptr;
  // Dismissing the menu gives a null action, and actions without an index carry no data; both
  // leave pick null.
  if (chosen && chosen->data().isValid()) {
    int index = chosen->data().toInt();
    if (index >= 0 && index < static_cast<int>(entries.size()))
      pick = entries[static_cast<size_t>(index)];
  }
  // The index had to be read before this point because the menu owns its actions. pick points into
  // the ui::Menu tree, so it does not depend on the popup, and the click runs with the popup
  // already gone.
  delete popup;
  // The pick runs inside the caller's handler, as the toolkit's pop-up menus do.
  if (pick) ui::input::MenuClick(*pick);
}

}  // namespace platform::qt
