#pragma once
// The top-level widget of a window: an optional menu bar above the inner area. The
// close box unloads the window through platform::ui; moves, resizes and state changes
// made by the window manager are reported back; activation raises Form_Activate.

#include <QWidget>

#include "platform/ui/form.h"
#include "platform/ui/menu.h"

class QMenu;
class QMenuBar;

namespace platform::qt {

class QtBackend;
struct FormView;

class FormWindow : public QWidget {
 public:
  FormWindow(QtBackend& backend, ui::Form& form);

  ui::Form& Form() const { return form_; }
  void Detach() { detached_ = true; }
  // Places the menu bar and the inner area in the widget.
  void LayoutChildren();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void ReportGeometry();

  QtBackend& backend_;
  ui::Form& form_;
  bool detached_ = false;
};

// Builds the window's menu bar from its menus (actions stay in view.menus so that later
// changes update them in place).
void BuildMenuBar(QtBackend& backend, FormView& view);
// Brings one menu's action up to date (caption, visibility, enabled, check mark).
void UpdateMenuAction(QAction* action, const ui::Menu& menu);
// A pop-up menu of the entries of `menu`; each action's data is the index of the entry
// in `entries`.
QMenu* BuildPopupMenu(const ui::Menu& menu, std::vector<ui::Menu*>& entries, QWidget* parent);

}  // namespace platform::qt
