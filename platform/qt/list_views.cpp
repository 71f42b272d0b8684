// List views over plain rows.

#include "platform/qt/list_views.h"

#include <QScrollBar>

namespace platform::qt {

// Keeps rows and icons by value in ListModel and shows them through ListView, which speaks in row
// numbers instead of model indexes. Replacing the rows resets the model and so drops the
// selection; callers select again afterwards. Row -1 stands for no selection.
void ListModel::SetRows(const QStringList& rows, const std::vector<QIcon>& icons) {
  // The same rows keep the model as it is, so a selection or a press in progress
  // survives (icons follow from the rows).
  if (rows == rows_ && icons.size() == icons_.size()) return;
  beginResetModel();
  rows_ = rows;
  icons_ = icons;
  endResetModel();
}

int ListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a row, and rows have no children in a flat list.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  int row = index.row();
  if (!index.isValid() || row < 0 || row >= rows_.size()) return {};
  if (role == Qt::DisplayRole) return rows_[row];
  // Icons may be fewer than rows; a row without one gets an empty value.
  if (role == Qt::DecorationRole && static_cast<size_t>(row) < icons_.size()) return icons_[row];
  return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= rows_.size()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

ListView::ListView(QWidget* parent) : QListView(parent), model_(new ListModel(this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int ListView::SelectedRow() const {
  QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void ListView::SelectRow(int row) {
  if (row >= 0 && row < model_->rowCount()) {
    // Skipping a row already selected and current avoids needless selection signals.
    if (SelectedRow() != row || currentIndex().row() != row) setCurrentIndex(model_->index(row));
  } else if (SelectedRow() != -1 || currentIndex().isValid()) {
    selectionModel()->clear();
  }
}

int ListView::TopRow() const {
  // Scrolling per item makes the bar's value a row number.
  return verticalScrollBar()->value();
}

void ListView::SetTopRow(int row) {
  if (verticalScrollBar()->value() != row) verticalScrollBar()->setValue(row);
}

void ListView::focusInEvent(QFocusEvent* event) {
  // Bypasses the item view's own handler, which would make a row current, so the repaint has to be
  // requested here.
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

}  // namespace platform::qt
