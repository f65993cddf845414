#pragma once

#include "season/lists/SeasonListView.h"

#include <QAbstractTableModel>
#include <QRect>
#include <QStringList>

#include <functional>

class QTreeView;
class QWidget;

namespace season {

// A report-style view for a season list on a page: whole rows selected one at a time, no
// editing, headers that take clicks.
QTreeView* NewSeasonListView(QWidget* page, const QRect& place);

// Shows one season list view (or a tab's per-game or records list) of the lists core: the
// rows in the core's order, bold points cells, marked cells in their colours, rows striped in
// the two greys, check boxes where the list has them. The core stays the only store.
class SeasonListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  SeasonListModel(const SeasonListView& view, const std::vector<SeasonColumn>& columns, QObject* parent = nullptr);

  void SetHeaders(const QStringList& headers);
  // Columns whose cells are bold on a bold row.
  void SetBoldColumns(std::vector<int> columns) { boldColumns_ = std::move(columns); }
  // Rows carry a check box; a user tick calls onCheck(row, ticked).
  void SetCheckable(std::function<void(int, bool)> onCheck) { onCheck_ = std::move(onCheck); }
  // The core changed the rows (or their order): the view shows them again.
  void Reload();
  // The same rows in a new order, or new texts: the view keeps its columns.
  void Refresh();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  const SeasonListView& view_;
  const std::vector<SeasonColumn>& columns_;
  QStringList headers_;
  std::vector<int> boldColumns_;
  std::function<void(int, bool)> onCheck_;
};

}  // namespace season
