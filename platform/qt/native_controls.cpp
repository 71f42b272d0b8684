// Native Qt widgets for buttons, check boxes, options, text boxes, lists, combo boxes,
// scroll bars and folder lists.

#include "platform/qt/native_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <cstdlib>

#include "platform/qt/key_codes.h"
#include "platform/qt/list_views.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/folder_lists.h"
#include "platform/ui/input.h"
#include "platform/ui/list_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

namespace platform::qt {
namespace {

using ui::ControlKind;
using ui::ControlProperty;

// Runs `deliver` for the control of `widget`, then sets the widget from the control
// again when it still stands for it.
template <class F>
void Act(QtBackend& backend, QWidget* widget, F&& deliver) {
  // Setting a widget from its control can raise the same signals as a person's action; while a
  // sync runs they must not return as input.
  if (backend.Syncing()) return;
  ui::Control* control = backend.ControlOfWidget(widget);
  if (!control) return;
  backend.Deliver([&] { deliver(*control); });
  // The handler may have unloaded the window, so the lookup is repeated and just compared with the
  // old address before the control is used. The sync also takes back what Qt changed by itself,
  // such as a toggled check box whose control kept its value.
  if (backend.ControlOfWidget(widget) == control) SyncNativeWidgetFully(backend, widget, *control);
}

// Scroll bar values: the bar runs from Min at its start to Max at its end, Max may lie
// below Min; the Qt bar always runs from 0 to |Max - Min|.
int BarPosition(const ui::ScrollBar& bar, int value) {
  // From Min 10 to Max 2, value 7 lies at position 10 - 7 = 3. From Min 5 to Max 20, value 8 also
  // lies at 3.
  return bar.MaxValue() >= bar.MinValue() ? value - bar.MinValue() : bar.MinValue() - value;
}
// The inverse of BarPosition: with Min 10 and Max 2, position 3 gives 10 - 3 = 7 again.
int BarValue(const ui::ScrollBar& bar, int position) {
  return bar.MaxValue() >= bar.MinValue() ? bar.MinValue() + position : bar.MinValue() - position;
}

// Connects two signals: actionTriggered covers arrows, page areas and the released thumb, and
// sliderMoved covers the drag itself. Neither goes through Act, as just the thumb position needs
// setting afterwards, and during a drag not even that.
QWidget* CreateScrollBar(QtBackend& backend, ui::ScrollBar& bar, QWidget* parent) {
  auto* w = new QScrollBar(bar.Horizontal() ? Qt::Horizontal : Qt::Vertical, parent);
  // Without tracking, Qt's value stays put during a drag, so dragging and releasing can be
  // reported as different actions.
  w->setTracking(false);
  w->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(w, &QScrollBar::actionTriggered, w, [&backend, w](int action) {
    if (backend.Syncing()) return;
    auto* control = static_cast<ui::ScrollBar*>(backend.ControlOfWidget(w));
    if (!control) return;
    using A = ui::input::ScrollAction;
    A act;
    int thumb = 0;
    // Line and page steps are passed on as actions, and the control works out the new value; thumb
    // matters for ThumbEnd alone.
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
        act = A::LineDown;
        break;
      case QAbstractSlider::SliderSingleStepSub:
        act = A::LineUp;
        break;
      case QAbstractSlider::SliderPageStepAdd:
        act = A::PageDown;
        break;
      case QAbstractSlider::SliderPageStepSub:
        act = A::PageUp;
        break;
      case QAbstractSlider::SliderToMinimum:
        // Qt's minimum is the start of the bar, which stands for Min even when Min is the larger
        // number.
        act = A::ThumbEnd;
        thumb = control->MinValue();
        break;
      case QAbstractSlider::SliderToMaximum:
        act = A::ThumbEnd;
        thumb = control->MaxValue();
        break;
      case QAbstractSlider::SliderMove:
        // With tracking off this comes when the dragged thumb is released.
        act = A::ThumbEnd;
        // Qt emits this signal after moving the slider position but before updating its value, so
        // the position is the one to read.
        thumb = BarValue(*control, w->sliderPosition());
        break;
      default:
        return;
    }
    backend.Deliver([&] { ui::input::Scroll(*control, act, thumb); });
    if (backend.ControlOfWidget(w) == control) {
      QtBackend::SyncGuard guard(backend);
      // Qt takes its value from the slider position once this handler returns. Placing the
      // control's own value there makes Qt adopt what the control decided, even if it refused the
      // move.
      w->setSliderPosition(BarPosition(*control, control->ValueValue()));
    }
  });
  QObject::connect(w, &QScrollBar::sliderMoved, w, [&backend, w](int position) {
    if (backend.Syncing()) return;
    auto* control = static_cast<ui::ScrollBar*>(backend.ControlOfWidget(w));
    if (!control) return;
    int value = BarValue(*control, position);
    backend.Deliver(
        [&] { ui::input::Scroll(*control, ui::input::ScrollAction::ThumbTrack, value); });
  });
  return w;
}

void SyncScrollBar(QScrollBar* w, const ui::ScrollBar& bar) {
  // Min 10 and Max 2 give a range of 0 to 8, matching BarPosition.
  int span = std::abs(bar.MaxValue() - bar.MinValue());
  w->setRange(0, span);
  // A step of 0 would make the arrows do nothing in Qt, so both steps are at least 1.
  w->setSingleStep(std::max(1, bar.SmallChangeValue()));
  w->setPageStep(std::max(1, bar.LargeChangeValue()));
  // A thumb the person is holding is left where it is. With tracking off this call moves the thumb
  // without changing the value, hence the setValue that follows.
  if (!w->isSliderDown()) w->setSliderPosition(BarPosition(bar, bar.ValueValue()));
  w->setValue(w->sliderPosition());
}

// Rows of a folder list: the folders from the root down to Path, then Path's
// sub-folders. Row r stands for List index r - (number of folders down to Path).
int FolderChainLength(const ui::DirListBox& list) {
  const std::string& path = list.PathValue();
  // Starts at 1 for the root; the loop skips the leading slash and counts the others. "/usr/lib"
  // has one more slash, giving 2, and the last name adds one: 3 folders, namely "/", "usr" and
  // "lib". The root alone stays at 1.
  int n = 1;
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] == '/') ++n;
  }
  if (path.size() > 1) ++n;
  return n;
}

void SyncFolderList(ListView* w, ui::DirListBox& list) {
  // A folder list reads its folder (the current one at first) when first asked.
  if (list.PathValue().empty()) list.ListCount();
  const std::string& path = list.PathValue();
  // Splits the path into the names FolderChainLength counts; the two have to agree, since one
  // places the rows and the other turns a row back into a List index. "/usr/lib" gives "/", "usr"
  // and "lib".
  std::vector<std::string> chain{"/"};
  size_t start = 1;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    // The last name has no slash behind it and runs to the end of the path.
    if (end == std::string::npos) end = path.size();
    chain.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  QIcon open = w->style()->standardIcon(QStyle::SP_DirOpenIcon);
  QIcon closed = w->style()->standardIcon(QStyle::SP_DirClosedIcon);
  QStringList rows;
  std::vector<QIcon> icons;
  int level = 0;
  for (const std::string& name : chain) {
    // Two spaces per level show the nesting: for "/usr/lib", "usr" is indented by 2 and "lib" by
    // 4. Sub-folders all share the next level, 6.
    rows << QString(level * 2, ' ') + ToQString(name);
    icons.push_back(open);
    ++level;
  }
  for (const std::string& name : list.Folders()) {
    rows << QString(level * 2, ' ') + ToQString(name);
    icons.push_back(closed);
  }
  w->Model().SetRows(rows, icons);
  // List index -1 is the folder itself. With a chain of 3, -1 selects row 2, the last of the
  // chain, and 0 selects row 3, the first sub-folder.
  w->SelectRow(static_cast<int>(chain.size()) + list.ListIndexValue());
}

QWidget* CreateFolderList(QtBackend& backend, QWidget* parent) {
  auto* w = new ListView(parent);
  QObject::connect(w->selectionModel(), &QItemSelectionModel::selectionChanged, w, [&backend, w] {
    int row = w->SelectedRow();
    // Clearing the selection also raises this signal, and there is no folder to report then.
    if (row < 0) return;
    Act(backend, w, [&](ui::Control& c) {
      auto& list = static_cast<ui::DirListBox&>(c);
      // Picking the folder itself or a sub-folder selects it; the folders above are
      // only opened.
      int index = row - FolderChainLength(list);
      // With "/usr/lib" open, row 2 gives -1 and row 3 gives 0, which are selected; row 0 gives -3
      // and is left to the activated handler below.
      if (index >= -1) ui::input::SelectFolder(list, index);
    });
  });
  QObject::connect(w, &QListView::activated, w, [&backend, w](const QModelIndex& index) {
    // The row number is copied out first, because opening a folder can reset the model and make
    // the index stale.
    int row = index.row();
    Act(backend, w, [&](ui::Control& c) {
      auto& list = static_cast<ui::DirListBox&>(c);
      ui::input::OpenFolder(list, row - FolderChainLength(list));
    });
  });
  return w;
}

void SyncList(ListView* w, const ui::ListControl& list, ControlProperty what, bool full) {
  // Other property changes leave the rows alone, which spares converting the whole list for a mere
  // selection or scroll.
  if (full || what == ControlProperty::ListContents) {
    QStringList rows;
    for (const std::string& item : list.Items()) rows << ToQString(item);
    w->Model().SetRows(rows);
  }
  // Comes after the rows, because a model reset clears Qt's selection.
  w->SelectRow(list.ListIndexValue());
  w->SetTopRow(list.TopIndexValue());
  // Qt's rows may be taller than the toolkit's: a selection made by code still shows.
  int selected = list.ListIndexValue();
  // When the program has just set the top row, scrolling to the selection could undo it.
  if (what != ControlProperty::TopIndex && selected >= 0 && selected < w->Model().rowCount())
    w->scrollTo(w->Model().index(selected), QAbstractItemView::EnsureVisible);
}

QWidget* CreateListBox(QtBackend& backend, QWidget* parent) {
  auto* w = new ListView(parent);
  // A press picks the entry (the selection changes); a click on the entry already
  // selected picks it again, as the toolkit raises Click for it too.
  auto picked = std::make_shared<int>(-2);
  // picked holds the row already reported by a selection change, and -2 matches no row. Pressing
  // on row 3 selects it and stores 3; the click that follows finds 3, does nothing and restores
  // -2. The next click on row 3 changes no selection, finds -2 and picks the row again.
  QObject::connect(
      w->selectionModel(), &QItemSelectionModel::selectionChanged, w, [&backend, w, picked] {
        // The signal blocker used while syncing covers the list widget, not its selection model,
        // so this signal still arrives. Returning before picked is set also keeps a selection made
        // by code from passing for a press.
        if (backend.Syncing()) return;
        int row = w->SelectedRow();
        if (row < 0) return;
        *picked = row;
        Act(backend, w,
            [&](ui::Control& c) { ui::input::SelectItem(static_cast<ui::ListControl&>(c), row); });
      });
  QObject::connect(w, &QListView::clicked, w, [&backend, w, picked](const QModelIndex& index) {
    int row = index.row();
    bool again = *picked != row;
    *picked = -2;
    if (!again || row < 0) return;
    Act(backend, w,
        [&](ui::Control& c) { ui::input::SelectItem(static_cast<ui::ListControl&>(c), row); });
  });
  QObject::connect(w->verticalScrollBar(), &QScrollBar::valueChanged, w, [&backend, w](int top) {
    // The scroll bar is a separate object as well, so scrolling done by a sync has to be told
    // apart here.
    if (backend.Syncing()) return;
    ui::Control* c = backend.ControlOfWidget(w);
    if (!c) return;
    backend.Deliver([&] { ui::input::ListScrolled(static_cast<ui::ListControl&>(*c), top); });
  });
  return w;
}

// The edit line of an editable combo box reports what the person types.
void ConnectComboEdit(QtBackend& backend, QComboBox* w) {
  QLineEdit* edit = w->lineEdit();
  if (!edit) return;
  // Keys and focus events go to the edit line and not to the combo box, so it is registered for
  // the same control. That works once the combo box itself is registered, so the order of calls
  // matters.
  if (ui::Control* c = backend.ControlOfWidget(w)) backend.RegisterWidget(edit, c);
  // textEdited is raised by typing, not by setText, so a sync does not echo through it.
  QObject::connect(edit, &QLineEdit::textEdited, w, [&backend, w](const QString& text) {
    std::string value = FromQString(text);
    Act(backend, w,
        [&](ui::Control& c) { ui::input::TextEdited(static_cast<ui::ComboBox&>(c), value); });
  });
}

void SyncCombo(QtBackend& backend, QComboBox* w, const ui::ComboBox& combo, ControlProperty what,
               bool full) {
  bool editable = combo.StyleValue() == 0;
  // Switching the style makes Qt create or delete the edit line, so it is done on a real change
  // alone, and a new line has to be connected again.
  if (w->isEditable() != editable) {
    w->setEditable(editable);
    if (editable) ConnectComboEdit(backend, w);
  }
  if (full || what == ControlProperty::ListContents) {
    QStringList rows;
    for (const std::string& item : combo.Items()) rows << ToQString(item);
    QStringList shown;
    for (int i = 0; i < w->count(); ++i) shown << w->itemText(i);
    // Refilling would drop the current entry and the edited text, so an unchanged list is left as
    // it is.
    if (rows != shown) {
      w->clear();
      w->addItems(rows);
    }
  }
  int index = combo.ListIndexValue();
  // An index beyond the rows Qt holds becomes -1, no entry.
  index = index >= 0 && index < w->count() ? index : -1;
  if (w->currentIndex() != index) w->setCurrentIndex(index);
  if (editable && w->lineEdit()) {
    QString text = ToQString(combo.TextValue());
    // Runs after the index, because choosing an entry overwrites the edit line. Equal text is not
    // set again, since setText moves the cursor to the end and would disturb someone typing.
    if (w->lineEdit()->text() != text) w->lineEdit()->setText(text);
  }
}

QWidget* CreateComboBox(QtBackend& backend, QWidget* parent) {
  auto* w = new QComboBox(parent);
  // Otherwise Enter in the edit line would add the typed text to Qt's list, and it would no longer
  // match the control's items.
  w->setInsertPolicy(QComboBox::NoInsert);
  // activated is raised by a person's choice, even of the entry already current, but not by
  // setCurrentIndex.
  QObject::connect(w, &QComboBox::activated, w, [&backend, w](int index) {
    Act(backend, w,
        [&](ui::Control& c) { ui::input::SelectItem(static_cast<ui::ListControl&>(c), index); });
  });
  return w;
}

void SyncTextBox(QLineEdit* w, const ui::TextBox& box) {
  QString text = ToQString(box.DisplayText());
  // Runs after each edit through Act, so unchanged text must keep its cursor and selection.
  if (w->text() != text) {
    int cursor = w->cursorPosition();
    w->setText(text);
    // setText moves the cursor to the end, so it is put back, limited to the new length: a cursor
    // at 8 in a text cut to 5 characters ends at 5.
    w->setCursorPosition(std::min<int>(cursor, static_cast<int>(text.size())));
  }
  w->setReadOnly(box.LockedValue());
  // A maximum of 0 or less means no limit of its own, for which 32767, the default of QLineEdit,
  // is set.
  w->setMaxLength(box.MaxLengthValue() > 0 ? box.MaxLengthValue() : 32767);
  Qt::Alignment align = Qt::AlignLeft;
  if (box.AlignmentValue() == ui::vbRightJustify) align = Qt::AlignRight;
  if (box.AlignmentValue() == ui::vbCenter) align = Qt::AlignHCenter;
  w->setAlignment(align | Qt::AlignVCenter);
  w->setFrame(box.BorderStyleValue() != 0);
}

QWidget* CreateTextBox(QtBackend& backend, QWidget* parent) {
  auto* w = new QLineEdit(parent);
  QObject::connect(w, &QLineEdit::textEdited, w, [&backend, w](const QString& text) {
    std::string value = FromQString(text);
    Act(backend, w,
        [&](ui::Control& c) { ui::input::TextEdited(static_cast<ui::TextBox&>(c), value); });
  });
  return w;
}

// The palette roles depend on the widget: fields paint with Base and Text, push buttons with
// Button and ButtonText, check boxes and options with Window and WindowText. Scroll bars keep
// their colours.
void ApplyPalette(QWidget* w, const ui::Control& c) {
  QPalette p = w->palette();
  QColor back = ToQColor(c.BackColorValue());
  QColor fore = ToQColor(c.ForeColorValue());
  switch (c.Kind()) {
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::DirListBox:
    case ControlKind::DriveListBox:
      p.setColor(QPalette::Base, back);
      p.setColor(QPalette::Text, fore);
      break;
    case ControlKind::CommandButton:
      p.setColor(QPalette::Button, back);
      p.setColor(QPalette::ButtonText, fore);
      break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      p.setColor(QPalette::Window, back);
      p.setColor(QPalette::WindowText, fore);
      // These widgets do not paint their background by default, so the back colour would not show
      // without this.
      w->setAutoFillBackground(true);
      break;
    default:
      break;
  }
  w->setPalette(p);
}

}  // namespace

// Creates the widget for a control, connects its signals and registers it with the back end; it
// returns null for kinds without a native widget. Nothing is copied from the control's properties
// here apart from a scroll bar's orientation and a combo box's style, so a sync has to follow.
QWidget* CreateNativeWidget(QtBackend& backend, ui::Control& control, QWidget* parent) {
  QWidget* w = nullptr;
  switch (control.Kind()) {
    case ControlKind::CommandButton: {
      auto* b = new QPushButton(parent);
      b->setAutoDefault(false);
      QObject::connect(b, &QPushButton::clicked, b, [&backend, b] {
        Act(backend, b, [](ui::Control& c) { ui::input::Click(c); });
      });
      w = b;
      break;
    }
    case ControlKind::CheckBox: {
      auto* b = new QCheckBox(parent);
      // clicked, unlike toggled, is not raised by setting the state from code. Qt has already
      // flipped the box by then, and Act sets it to the control's value afterwards.
      QObject::connect(b, &QCheckBox::clicked, b, [&backend, b] {
        Act(backend, b, [](ui::Control& c) { ui::input::Click(c); });
      });
      w = b;
      break;
    }
    case ControlKind::OptionButton: {
      auto* b = new QRadioButton(parent);
      // The toolkit decides which option is on: Qt's own grouping stays out of it.
      b->setAutoExclusive(false);
      QObject::connect(b, &QRadioButton::clicked, b, [&backend, b] {
        Act(backend, b, [](ui::Control& c) { ui::input::Click(c); });
      });
      w = b;
      break;
    }
    case ControlKind::TextBox:
      w = CreateTextBox(backend, parent);
      break;
    case ControlKind::ListBox:
      w = CreateListBox(backend, parent);
      break;
    case ControlKind::ComboBox:
      w = CreateComboBox(backend, parent);
      break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
      w = CreateScrollBar(backend, static_cast<ui::ScrollBar&>(control), parent);
      break;
    case ControlKind::DriveListBox: {
      auto* b = new QComboBox(parent);
      b->addItem(QStringLiteral("/"));
      QObject::connect(b, &QComboBox::activated, b, [&backend, b](int) {
        Act(backend, b,
            [](ui::Control& c) { ui::input::SelectDrive(static_cast<ui::DriveListBox&>(c)); });
      });
      w = b;
      break;
    }
    case ControlKind::DirListBox:
      w = CreateFolderList(backend, parent);
      break;
    default:
      return nullptr;
  }
  // Without tracking, Qt sends moves just while a button is held, and InputFilter would miss the
  // others.
  w->setMouseTracking(true);
  if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(Qt::StrongFocus);
  backend.RegisterWidget(w, &control);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
    area->viewport()->setMouseTracking(true);
    // The viewport of a list receives the mouse events while the list itself gets the keys, so
    // both are registered for the control.
    backend.RegisterWidget(area->viewport(), &control);
  }
  if (control.Kind() == ControlKind::ComboBox &&
      static_cast<ui::ComboBox&>(control).StyleValue() == 0) {
    auto* combo = static_cast<QComboBox*>(w);
    // Done after RegisterWidget, because ConnectComboEdit looks the control up by its combo box.
    combo->setEditable(true);
    ConnectComboEdit(backend, combo);
  }
  return w;
}

// Copies one changed property to the widget. Properties common to all kinds are handled and
// returned from first; the rest, such as caption or value, fall through to the switch by kind,
// which sets that kind's whole content.
void SyncNativeWidget(QtBackend& backend, QWidget* widget, ui::Control& control,
                      ControlProperty what) {
  // Both are needed: the blocker silences the widget's own signals, and the guard makes handlers
  // ignore those of inner objects such as a selection model.
  QtBackend::SyncGuard guard(backend);
  QSignalBlocker block(widget);
  bool full = false;
  switch (what) {
    case ControlProperty::Enabled:
      widget->setEnabled(control.IsEnabledFlag());
      return;
    case ControlProperty::ToolTip:
      widget->setToolTip(ToQString(control.ToolTipValue()));
      return;
    case ControlProperty::Font:
      widget->setFont(ToQFont(control.Font()));
      return;
    case ControlProperty::Colours:
      ApplyPalette(widget, control);
      return;
    case ControlProperty::Geometry:
    case ControlProperty::Visible:
    case ControlProperty::Container:
    case ControlProperty::ZOrder:
    case ControlProperty::MousePointer:
      return;  // placed by the back end
    default:
      break;
  }
  switch (control.Kind()) {
    case ControlKind::CommandButton:
      static_cast<QPushButton*>(widget)->setText(
          ToQString(static_cast<ui::CommandButton&>(control).CaptionValue()));
      break;
    case ControlKind::CheckBox: {
      auto* b = static_cast<QCheckBox*>(widget);
      auto& c = static_cast<ui::CheckBox&>(control);
      b->setText(ToQString(c.CaptionValue()));
      // A third state is allowed just while the control is grayed, so a person's clicks otherwise
      // alternate between on and off.
      b->setTristate(c.ValueValue() == ui::vbGrayed);
      b->setCheckState(c.ValueValue() == ui::vbChecked  ? Qt::Checked
                       : c.ValueValue() == ui::vbGrayed ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
      break;
    }
    case ControlKind::OptionButton: {
      auto* b = static_cast<QRadioButton*>(widget);
      auto& c = static_cast<ui::OptionButton&>(control);
      b->setText(ToQString(c.CaptionValue()));
      // Clearing the last option that is on works because auto-exclusive is off; Qt would refuse
      // it in an exclusive group.
      b->setChecked(c.ValueValue());
      break;
    }
    case ControlKind::TextBox:
      SyncTextBox(static_cast<QLineEdit*>(widget), static_cast<ui::TextBox&>(control));
      break;
    case ControlKind::ListBox:
      SyncList(static_cast<ListView*>(widget), static_cast<ui::ListControl&>(control), what, full);
      break;
    case ControlKind::ComboBox:
      SyncCombo(backend, static_cast<QComboBox*>(widget), static_cast<ui::ComboBox&>(control), what,
                full);
      break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
      SyncScrollBar(static_cast<QScrollBar*>(widget), static_cast<ui::ScrollBar&>(control));
      break;
    case ControlKind::DirListBox:
      SyncFolderList(static_cast<ListView*>(widget), static_cast<ui::DirListBox&>(control));
      break;
    default:
      break;
  }
}

void SyncNativeWidgetFully(QtBackend& backend, QWidget* widget, ui::Control& control) {
  {
    // The braces end this guard and blocker before the call at the bottom, which sets up its own.
    QtBackend::SyncGuard guard(backend);
    QSignalBlocker block(widget);
    widget->setEnabled(control.IsEnabledFlag());
    widget->setToolTip(ToQString(control.ToolTipValue()));
    widget->setFont(ToQFont(control.Font()));
    ApplyPalette(widget, control);
    switch (control.Kind()) {
      case ControlKind::ListBox:
        SyncList(static_cast<ListView*>(widget), static_cast<ui::ListControl&>(control),
                 ControlProperty::ListContents, true);
        // List and combo boxes have had everything set by now, rows included, so they skip the
        // final call, which would leave the rows out.
        return;
      case ControlKind::ComboBox:
        SyncCombo(backend, static_cast<QComboBox*>(widget), static_cast<ui::ComboBox&>(control),
                  ControlProperty::ListContents, true);
        return;
      default:
        break;
    }
  }
  // Value has no case of its own among the common properties, so it leads straight to the switch
  // by kind.
  SyncNativeWidget(backend, widget, control, ControlProperty::Value);
}

// Sees events before the widget does. Returning true withholds an event from the widget and false
// lets it through; events of unregistered objects pass untouched.
bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
  QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
      type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease && type != QEvent::FocusIn) {
    return false;
  }
  ui::Control* control = backend_.ControlOfWidget(watched);
  if (!control) return false;
  ui::Form& form = control->Owner();
  switch (type) {
    case QEvent::KeyPress:
      return backend_.HandleKey(form, watched, static_cast<QKeyEvent*>(event), true);
    case QEvent::KeyRelease: {
      // A release sent again by the back end must reach the widget without being reported a second
      // time.
      if (backend_.ResendingKey()) return false;
      auto* key = static_cast<QKeyEvent*>(event);
      backend_.HandleKeyRelease(form, key);
      return backend_.PassKeyToWidget(watched, *key);
    }
    case QEvent::FocusIn: {
      // Focus changes caused by a sync are not the person's doing and are not delivered.
      if (backend_.Syncing()) return false;
      backend_.Deliver([&] { ui::input::FocusControl(*control); });
      return false;
    }
    default:
      break;
  }
  // The types that remain after the switch are all mouse events, which makes the cast valid.
  auto* mouse = static_cast<QMouseEvent*>(event);
  QWidget* main = backend_.WidgetOf(*control);
  auto* source = qobject_cast<QWidget*>(watched);
  if (!main || !source) return false;
  // Events of a viewport or edit line count from that inner widget, but the control expects its
  // own corner as origin. With a viewport at (2, 2), a press at (10, 5) is reported at (12, 7).
  QPointF p = source == main ? mouse->position()
                             : QPointF(source->mapTo(main, mouse->position().toPoint()));
  int shift = ShiftMask(mouse->modifiers());
  float x = static_cast<float>(p.x());
  float y = static_cast<float>(p.y());
  if (type == QEvent::MouseMove) {
    int buttons = MouseButtons(mouse->buttons());
    backend_.Deliver([&] { ui::input::MouseMove(*control, buttons, shift, x, y); });
    // Moves go on to the widget whatever the handler did, unlike presses and releases.
    return false;
  }
  int button = MouseButton(mouse->button());
  if (!button) return false;
  if (type == QEvent::MouseButtonRelease) {
    backend_.Deliver([&] { ui::input::MouseUp(*control, button, shift, x, y); });
  } else {
    // A double click arrives here too and counts as another press.
    backend_.Deliver([&] { ui::input::MouseDown(*control, button, shift, x, y); });
  }
  // A control that stopped taking input (hidden, disabled, its window unloaded) lets
  // the native widget act no further.
  return backend_.ControlOfWidget(watched) != control;
}

}  // namespace platform::qt
