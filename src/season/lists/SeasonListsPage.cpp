/*
 * Builds one season-list tab of the window: a bold heading, three captioned tree views over the
 * list's totals, per-game and per-minute views, and a red notice on the per-minute caption row.
 * Each view gets its own SeasonListModel over the same columns and header texts. Header clicks,
 * user selections and double-clicks are passed to the core. SelectInViews then copies each core
 * view's selected row back into its tree view. Reload re-reads the models, reapplies widths and
 * column order, and shows the per-minute view or the notice according to the core's flags.
 */
#include "season/lists/SeasonListsPage.h"

#include "season/lists/Placement.h"
#include "season/lists/SeasonListModel.h"
#include "season/lists/SeasonListsCore.h"

#include "shell/Controls.h"
#include "shell/WindowUtil.h"

#include "foundation/ListSort.h"
#include "foundation/StringTable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTreeView>

namespace season {

namespace {
// Column widths are kept in twips. For example, a width of 1500 gives 100 pixels.
constexpr int kTwipsPerPixel = 15;
}

SeasonListsPage::SeasonListsPage(std::shared_ptr<SeasonListsCore> core, int list, QWidget* page)
    : QObject(page), core_(std::move(core)), list_(list) {
  SeasonHost& host = core_->Host();
  const qint16 lang = host.LanguageOffset();
  const bool players = list == kPlayerList;
  auto* heading = new QLabel(Tr(players ? 1180 : 1193, lang), page);
  heading->setObjectName(players ? QStringLiteral("Label4") : QStringLiteral("Label11"));
  heading->setTextFormat(Qt::PlainText);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  heading->setGeometry(PagePlace(4500, 405, 8000, 240));
  // These are the tops of the three views in page units. Each caption sits 255 above its view.
  const int tops[] = {660, 3750, 6840};
  const QString captions[] = {QStringLiteral("TOTAL"), Tr(1177, lang), Tr(1179, lang)};
  QStringList headers;
  const int n = static_cast<int>(core_->Lists().Columns(list).size());
  // The header texts are built once, in the language current at construction, and the three models
  // share them.
  for (int c = 0; c < n; ++c) {
    headers << core_->Lists().Header(list, c, lang, host.UserStatAbbreviation(0), host.UserStatAbbreviation(1));
  }
  for (int v = 0; v < kViews; ++v) {
    auto* caption = new QLabel(captions[v], page);
    caption->setObjectName(players ? QStringLiteral("lblJ") : QStringLiteral("lblL"));
    SetControlIndex(caption, v);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(bold);
    caption->setGeometry(PagePlace(150, tops[v] - 255, 4000, 240));
    QTreeView* view = NewSeasonListView(page, PagePlace(150, tops[v], 14880, 2850));
    view->setObjectName(players ? QStringLiteral("lvwSTATjoueurs") : QStringLiteral("lvwSTATlignes"));
    SetControlIndex(view, v);
    auto* model = new SeasonListModel(core_->Lists().View(list, v), core_->Lists().Columns(list), view);
    model->SetBoldColumns({10, 14, 18, 22, 26, 30, 34, 38, 42});
    model->SetHeaders(headers);
    view->setModel(model);
    views_[v] = view;
    models_[v] = model;
    // The header's logical index counts from 0, and the core counts columns from 1. Clicking the
    // first section therefore sorts by column 1.
    connect(view->header(), &QHeaderView::sectionClicked, this, [this, v](int logical) { ColumnClick(v, logical + 1); });
    // A row the user selects (a click, the arrow keys). Not the current row alone: the view
    // makes its first row current when it takes the focus, which selects nothing.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, v, view](const QItemSelection& selected) {
              // syncing_ stops SelectInViews's own selects from re-entering ItemClick. A change
              // that only deselects is ignored.
              if (syncing_ || selected.isEmpty()) return;
              const QModelIndexList rows = view->selectionModel()->selectedRows();
              if (!rows.isEmpty()) ItemClick(v, rows.first().row());
            });
    connect(view, &QTreeView::doubleClicked, this, [this, v](const QModelIndex&) { DblClick(v); });
  }
  notice_ = new QLabel(Tr(1383, lang), page);
  notice_->setObjectName(QStringLiteral("lblnotime"));
  // The notice takes the list number as its control index, so lblnotime(0) belongs to players and
  // lblnotime(1) to lines.
  SetControlIndex(notice_, list);
  notice_->setTextFormat(Qt::PlainText);
  notice_->setFont(bold);
  notice_->setStyleSheet(QStringLiteral("color: rgb(208, 0, 0);"));
  // The notice starts at x 4500 on the per-minute caption's row, beside that caption.
  notice_->setGeometry(PagePlace(4500, tops[2] - 255, 6000, 240));
  // The notice stays hidden until Reload reads the core's flag.
  notice_->hide();
  Reload();
}

void SeasonListsPage::ApplyColumns() {
  const std::vector<SeasonColumn>& columns = core_->Lists().Columns(list_);
  const std::vector<int>& order = core_->Lists().DisplayOrder(list_);
  for (QTreeView* view : views_) {
    QHeaderView* h = view->header();
    // A figure column is widened where a long season's figure would be cut.
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
      const SeasonColumn& column = columns[static_cast<size_t>(c)];
      // A width of 0 hides the column. For example, a width of 900 gives a 60-pixel column.
      const int w = column.width / kTwipsPerPixel;
      h->setSectionHidden(c, w == 0);
      // Text columns take their width exactly.
      if (w > 0 && IsTextColumnTag(column.tag))
        h->resizeSection(c, w);
      else if (w > 0)
        FitColumnToCells(view, c, w);
    }
    // Each design column in turn is moved from its current visual place to position pos. Places
    // before pos stay untouched, so after the loop the first order.size() places follow
    // DisplayOrder.
    for (int pos = 0; pos < static_cast<int>(order.size()); ++pos) {
      h->moveSection(h->visualIndex(order[static_cast<size_t>(pos)]), pos);
    }
  }
}

void SeasonListsPage::Reload() {
  // The column layout is applied after every model reload, so each reload ends with the core's
  // widths and order.
  for (SeasonListModel* m : models_) m->Reload();
  ApplyColumns();
  // The per-minute view and the notice follow two separate flags of the core.
  const bool shown = core_->Lists().View(list_, 2).Shown();
  views_[2]->setVisible(shown);
  notice_->setVisible(core_->Lists().NoTimeNotice());
  SelectInViews();
}

void SeasonListsPage::SelectInViews() {
  syncing_ = true;
  for (int v = 0; v < kViews; ++v) {
    const int row = core_->Lists().View(list_, v).SelectedRow();
    QItemSelectionModel* s = views_[v]->selectionModel();
    // A core view with no selected row, shown as -1, has its selection cleared.
    if (row < 0) {
      s->clearSelection();
      continue;
    }
    const QModelIndex index = models_[v]->index(row, 0);
    s->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current index to the selected row without changing the selection just
    // made.
    s->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  }
  syncing_ = false;
}

// The view index is not used: the core sorts all three views of the list. The models are refreshed
// and the selection is reapplied because the rows have moved.
void SeasonListsPage::ColumnClick(int, int column) {
  core_->Lists().ColumnClick(list_, column);
  for (SeasonListModel* m : models_) m->Refresh();
  SelectInViews();
}

void SeasonListsPage::ItemClick(int view, int row) {
  const SeasonListView& v = core_->Lists().View(list_, view);
  // An out-of-range row is ignored. The row's key is passed rather than its index, because the
  // same key sits at different rows in views sorted differently.
  if (row < 0 || row >= v.Count()) return;
  core_->Lists().ItemClick(list_, v.Row(row).key);
  SelectInViews();
}

void SeasonListsPage::DblClick(int view) {
  const int tab = core_->DblClick(list_, view);
  // ShowTab may be unset, and then nothing is shown.
  if (tab >= 0 && ShowTab) ShowTab(tab);
}

}  // namespace season
