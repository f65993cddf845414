/*
 * Builds one season list tab as three stacked tree views over the lists core's views, each with a
 * bold heading above it, and keeps them in step with the core. Each view gets its own
 * SeasonListModel over core view v. Column widths, hiding and order come from the core's column
 * table and display order, and they are applied again after every reload. Header clicks, row
 * clicks and double-clicks go to the core first; the models are then refreshed and the core's
 * selected row is copied into each view's selection, so the core decides what is selected. The
 * constructor creates notice_ in the v == 2 pass, before Localise and Reload, which both use it.
 */
#include "season/lists/widgets/SeasonListsPage.h"

#include "season/lists/SeasonListsCore.h"
#include "season/lists/widgets/SeasonListModel.h"

#include "foundation/StringTable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace season {

namespace {
// Column widths are kept in twips, and integer division turns them into pixels: 1500 twips show as
// 100 pixels, and any width under 15 becomes 0, which hides the column.
constexpr int kTwipsPerPixel = 15;
}

SeasonListsPage::SeasonListsPage(SeasonListsCore& core, int list, QWidget* parent)
    : QWidget(parent), core_(core), list_(list) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  const std::vector<SeasonColumn>& columns = core_.Lists().Columns(list);
  for (int v = 0; v < kViews; ++v) {
    headings_[v] = new QLabel(this);
    headings_[v]->setTextFormat(Qt::PlainText);
    QFont bold = headings_[v]->font();
    bold.setBold(true);
    headings_[v]->setFont(bold);
    layout->addWidget(headings_[v]);
    auto* view = new QTreeView(this);
    // The object name joins the list's name and the view index, so list 1, view 2 is named
    // "lvwSTATlignes2".
    view->setObjectName(QStringLiteral("%1%2").arg(list == kPlayerList ? QStringLiteral("lvwSTATjoueurs")
                                                                       : QStringLiteral("lvwSTATlignes"))
                            .arg(v));
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setSectionsClickable(true);
    view->header()->setSectionsMovable(false);
    view->header()->setStretchLastSection(false);
    auto* model = new SeasonListModel(core_.Lists().View(list, v), columns, this);
    // Every fourth column from 10 to 42 is drawn bold in all three views.
    model->SetBoldColumns({10, 14, 18, 22, 26, 30, 34, 38, 42});
    view->setModel(model);
    views_[v] = view;
    models_[v] = model;
    // Header sections count from 0 but the core's columns count from 1, so a click on the first
    // section asks the core for column 1.
    connect(view->header(), &QHeaderView::sectionClicked, this, [this, v](int logical) { ColumnClick(v, logical + 1); });
    connect(view, &QTreeView::clicked, this, [this, v](const QModelIndex& i) { ItemClick(v, i.row()); });
    connect(view, &QTreeView::doubleClicked, this, [this, v](const QModelIndex&) { DblClick(v); });
    // The notice goes between the third heading and its view with the same stretch, so it can take
    // the view's place while the view is hidden.
    if (v == 2) {
      notice_ = new QLabel(this);
      notice_->setTextFormat(Qt::PlainText);
      notice_->setAlignment(Qt::AlignCenter);
      notice_->setStyleSheet(QStringLiteral("color: rgb(208, 0, 0); font-weight: bold;"));
      layout->addWidget(notice_, 1);
    }
    layout->addWidget(view, 1);
  }
  ApplyColumns();
  Localise();
  Reload();
}

void SeasonListsPage::ApplyColumns() {
  const std::vector<SeasonColumn>& columns = core_.Lists().Columns(list_);
  for (QTreeView* view : views_) {
    QHeaderView* h = view->header();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
      const int w = columns[static_cast<size_t>(c)].width / kTwipsPerPixel;
      h->setSectionHidden(c, w == 0);
      if (w > 0) h->resizeSection(c, w);
    }
    const std::vector<int>& order = core_.Lists().DisplayOrder(list_);
    // Each step moves logical column order[pos] to visual position pos, and the positions before
    // it are already final, so after the loop the header reads left to right as the order list.
    for (int pos = 0; pos < static_cast<int>(order.size()); ++pos) h->moveSection(h->visualIndex(order[static_cast<size_t>(pos)]), pos);
  }
}

void SeasonListsPage::Localise() {
  SeasonHost& host = core_.Host();
  const qint16 lang = host.LanguageOffset();
  // The totals heading is the same text in every language.
  headings_[0]->setText(QStringLiteral("TOTAL"));
  headings_[1]->setText(Tr(1177, lang));
  headings_[2]->setText(Tr(1179, lang));
  notice_->setText(Tr(1383, lang));
  QStringList headers;
  const int n = static_cast<int>(core_.Lists().Columns(list_).size());
  for (int c = 0; c < n; ++c) {
    // The core builds each header from the column, the language and the two user stat
    // abbreviations.
    headers << core_.Lists().Header(list_, c, lang, host.UserStatAbbreviation(0), host.UserStatAbbreviation(1));
  }
  for (SeasonListModel* m : models_) m->SetHeaders(headers);
}

void SeasonListsPage::Reload() {
  for (SeasonListModel* m : models_) m->Reload();
  ApplyColumns();
  // The per-minute view shows only when the core marks it as shown, and the notice shows only when
  // the view is hidden and the core also reports the no-time notice; otherwise just the heading
  // stays.
  const bool shown = core_.Lists().View(list_, 2).Shown();
  views_[2]->setVisible(shown);
  headings_[2]->setVisible(true);
  notice_->setVisible(core_.Lists().NoTimeNotice() && !shown);
  SelectInViews();
}

void SeasonListsPage::SelectInViews() {
  for (int v = 0; v < kViews; ++v) {
    const int row = core_.Lists().View(list_, v).SelectedRow();
    QItemSelectionModel* s = views_[v]->selectionModel();
    // A negative row means the core has nothing selected in that view.
    if (row < 0) {
      s->clearSelection();
      continue;
    }
    const QModelIndex index = models_[v]->index(row, 0);
    s->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current index without touching the selection that was just made.
    s->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  }
}

void SeasonListsPage::ColumnClick(int view, int column) {
  // The sort belongs to the list, not to one view, so all three models are refreshed and their
  // selections are set again after the rows move.
  core_.Lists().ColumnClick(list_, column);
  for (SeasonListModel* m : models_) m->Refresh();
  SelectInViews();
}

void SeasonListsPage::ItemClick(int view, int row) {
  const SeasonListView& v = core_.Lists().View(list_, view);
  // Clicks outside the view's rows are ignored. The core is given the row's key, not its index,
  // and each view then shows the row that the core reports as selected.
  if (row < 0 || row >= v.Count()) return;
  core_.Lists().ItemClick(list_, v.Row(row).key);
  SelectInViews();
}

void SeasonListsPage::DblClick(int view) {
  // The core returns the tab to show, or a negative value for none; nothing happens when no
  // ShowTab callback is set.
  const int tab = core_.DblClick(list_, view);
  if (tab >= 0 && ShowTab) ShowTab(tab);
}

}  // namespace season
