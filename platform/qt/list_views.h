#pragma once
// The list widget of list boxes and folder lists: a QListView over a model of plain
// rows. Rows are kept by value and found by number only, so a handler may clear or
// refill its list from inside the list's own click without leaving Qt holding a
// deleted item.

#include <QAbstractListModel>
#include <QIcon>
#include <QListView>
#include <QStringList>
#include <vector>

namespace platform::qt {

class ListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // New rows; icons may be empty or one per row.
  void SetRows(const QStringList& rows, const std::vector<QIcon>& icons = {});
  const QStringList& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QStringList rows_;
  std::vector<QIcon> icons_;
};

class ListView : public QListView {
 public:
  explicit ListView(QWidget* parent);

  ListModel& Model() { return *model_; }
  // The selected row (-1: none).
  int SelectedRow() const;
  // Selects the row (and makes it current), or clears the selection for -1.
  void SelectRow(int row);
  // The first row shown, and scrolling to it.
  int TopRow() const;
  void SetTopRow(int row);

 protected:
  // Taking the focus makes no row current (Qt would pick the first one).
  void focusInEvent(QFocusEvent* event) override;

 private:
  ListModel* model_;
};

}  // namespace platform::qt
