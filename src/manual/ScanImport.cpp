#include "manual/ScanImport.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "manual/ManualSession.h"
#include "manual/scan/ScanImageLoader.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <utility>

using namespace manual;

namespace {

// The wait window's bar while the page is located.
constexpr int kLocateMaximum = 100;
// Where the review scrolls a box to, from the viewport's left and top edges.
constexpr int kReviewMargin = 40;
constexpr int kBoxQteWidth = 40;
constexpr int kGridQteWidth = 350;
const QString kNone = QStringLiteral("0");

// Box-score boxes in reading order and the scanned-list cell each adds to.
constexpr std::array<std::pair<int, int>, 20> kBoxColumns{{{3, 7},   {8, 8},   {4, 9},   {9, 10},  {5, 11},
                                                            {10, 12}, {6, 13},  {11, 14}, {7, 15},  {12, 16},
                                                            {13, 17}, {14, 18}, {15, 19}, {16, 20}, {17, 21},
                                                            {18, 22}, {19, 23}, {20, 24}, {21, 25}, {22, 26}}};

// The box a cell of the scanned list is read from on a box-score page; 0 for none.
int BoxOfCell(int cell) {
  for (const auto& [box, sub] : kBoxColumns)
    if (sub == cell) return box;
  return 0;
}

// What the review has shown of a player cell (besides the box-score page's columns 3 to 22): its
// jersey's boxes, and on a shot-chart page its court diagram.
constexpr int kJerseyShown = 1;
constexpr int kGridShown = 0;

// The messages about doubtful values.
constexpr int kWarningTitleId = 1139;
constexpr int kDoubtfulReadId = 1335;
constexpr int kImportDoubtfulId = 1336;
// And about a page whose boxes hold no pen mark at all.
constexpr int kNoMarksReadId = 1338;
constexpr int kImportNoMarksId = 1340;
// And, once after a page is opened, about a page scanned in black and white.
constexpr int kOneBitReadId = 1439;
// The rows of the page the import gives to nobody: jerseys off the team's roster, and the row
// of the cells whose jersey reads as none, with how to give them one.
constexpr int kOffRosterRowsId = 1230;
constexpr int kNoJerseyReadId = 1445;

// The row of the page cells that hold pen marks but whose jersey reads as none: keyed by the
// jersey -1, shown as "?", on no roster.
const QString kNoPlayerKey = QStringLiteral("K-1");
const QString kNoPlayerText = QStringLiteral("?");

int CellValue(const QString& cell) {
  return static_cast<int>(std::clamp(Val(cell), -32768.0, static_cast<double>(kMaxPressedCount)));
}

// Adds n to the count a list cell holds and writes it back (at most kMaxPressedCount).
void AddToCell(QString& cell, int n) { cell = QString::number(std::clamp(CellValue(cell) + n, -32768, kMaxPressedCount)); }

// Adds made and missed shots to a made/attempts pair: both stop at kMaxPressedCount and the attempts
// never fall below the made.
void AddShots(qint32& made, qint32& attempts, int addMade, int addMissed) {
  AddPressed(made, addMade);
  AddPressed(attempts, qint64{addMade} + addMissed);
  if (attempts < made) attempts = made;
}

// The made count of a shot list's kind (kKindFg or kKindF3); the missed count follows it.
int MadeCell(int kind) { return kind == kKindF3 ? kSubF3Made : kSubFgMade; }

// One doubtful shot or zone of page cell p more behind the made and the missed count of its kind:
// its shot may be of either, or none. Deleting a doubtful shot takes one away again.
void MarkShotDoubt(ManualRow& row, int kind, int p) {
  const int made = MadeCell(kind);
  row.doubtful[made].push_back(p);
  row.doubtful[made + 1].push_back(p);
}

// The index-th shot of a list of kind, read from page cell p, made doubtful with a mark of its
// own; nothing when its reading is already doubtful.
void FlagShot(ManualRow& row, int kind, int index, int p) {
  ManualRow::ShotFrom& shot = row.shotFrom[kind - kKindFg][size_t(index)];
  if (shot.doubtful) return;
  shot.doubtful = true;
  MarkShotDoubt(row, kind, p);
}

}  // namespace

ScanImport::ScanImport(ManualSession& session, MessageSink& errors, ScanWait& wait, MessageSink* warnings)
    : session_(session), sink_(errors), warnings_(warnings ? *warnings : errors), wait_(wait) {
  page_.SetProgress(this);
  session_.reviewHook = [this](int column) { ShowBoxScoreCell(column, 1); };
  session_.scannedEditHook = [this](const ManualSession::ScannedEdit& edit) { handEdit(edit); };
  session_.selectionHook = [this] {
    if (!view_.visible) return;
    view_.scX = view_.scY = 0;
    hideReview();
    Q_EMIT viewChanged();
  };
}

ScanImport::~ScanImport() {
  session_.reviewHook = nullptr;
  session_.selectionHook = nullptr;
  session_.scannedEditHook = nullptr;
}

QString ScanImport::text(int id) const { return Tr(id, session_.state().LanguageOffset); }

QStringList ScanImport::ScanFileFilters(int languageOffset) {
  // The string holds "text|pattern" pairs; the patterns are offered in either case.
  const QStringList parts = Tr(1209, languageOffset).split(u'|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts))
      for (const QString& c : {p.trimmed().toUpper(), p.trimmed().toLower()})
        if (!patterns.contains(c)) patterns << c;
    filters << parts[i].section(u'(', 0, 0).trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return filters;
}

void ScanImport::setReading(bool on) {
  if (reading_ == on) return;
  reading_ = on;
  Q_EMIT readingChanged(on);
}

void ScanImport::SetProgress(int value) {
  progress_ = value;
  wait_.SetValue(value);
}

void ScanImport::ProcessEvents() {
  Q_EMIT viewChanged();
  wait_.ProcessEvents();
}

void ScanImport::ImageChanged() { Q_EMIT imageChanged(QRect()); }

void ScanImport::hideReview() { view_.shapeVisible = view_.qteVisible = view_.nextVisible = false; }

// ---------------------------------------------------------------------------------------------
// Opening and reading a page

void ScanImport::cmdIMPORT_Click() {
  if (reading_) return;  // a click while a page is read
  commitPen();
  Module1& m = session_.state();
  const QString path = ChooseScanFile ? ChooseScanFile(text(1210), m.LastPathBmp, ScanFileFilters(m.LanguageOffset))
                                      : QString();
  if (path.isEmpty()) return;  // cancelled
  m.LastPathBmp = QFileInfo(path).absolutePath();
  setReading(true);
  wait_.SetBusy(true);
  ScannedPage held;  // the page held until the new one is located
  {
    ScanImageLoader::Result loaded = ScanImageLoader::Load(path);
    if (loaded.errorId != 0) {
      // A refused picture leaves the page held, its boxes, jerseys and list as they were.
      wait_.SetBusy(false);
      setReading(false);
      sink_.showMessage(text(1403), text(loaded.errorId));
      return;
    }
    held = page_;
    page_.SetImage(loaded.image, loaded.grey);
  }  // the page alone holds the picture: the readings repaint it in place
  const View heldView = view_;
  view_.lblNOMBMP = path;
  hideReview();
  Q_EMIT pageOpened();
  wait_.Show(text(1376), kLocateMaximum);
  page_.SetProgressValue(0);
  const int error = page_.LocateFormGrid();
  if (error == ScannedPage::kTooBlurred || error == ScannedPage::kPenTooFaint || error == ScannedPage::kPenPartlyLost) {
    // A page too blurred to trust, or whose pen marks do not come through whole, is refused as an
    // unreadable picture is: the page held before, its boxes, jerseys, list and view, stay as
    // they were.
    page_ = std::move(held);
    view_ = heldView;
    wait_.SetBusy(false);
    wait_.Close();
    setReading(false);
    Q_EMIT viewChanged();
    Q_EMIT imageChanged(QRect());
    sink_.showMessage(text(1228), text(error));
    return;
  }
  held = ScannedPage();
  // Nothing looked at or set by hand on the page before counts for this one.
  reviewed_.clear();
  handValues_.clear();
  placedShots_.clear();
  deletedShots_.clear();
  leftMarks_.clear();
  session_.setPageFormat(page_.PageFormat());
  if (error == 0) {
    const int w = page_.Image().width(), h = page_.Image().height();
    view_.visible = true;
    view_.maxX = w - 2;
    view_.maxY = h - 2;
    view_.largeStep = w / 10;
    view_.smallStep = w / 160;
    // Through 10 so that the picture is placed even when a bar already stood at 0.
    ScY_Change(10);
    ScX_Change(10);
    ScY_Change(0);
    ScX_Change(0);
    Q_EMIT imageChanged(QRect());
    ExtractFormValues();
  } else {
    view_.visible = false;
    view_.lblNOMBMP.clear();
  }
  wait_.SetBusy(false);
  wait_.Close();
  setReading(false);
  Q_EMIT viewChanged();
  Q_EMIT imageChanged(QRect());
  // A page not located is told once the wait window has gone, as a blurred one is.
  if (error != 0)
    sink_.showMessage(text(1228), text(error));
  else
    tellDoubtful(!page_.HasGreyLevels());
}

int ScanImport::DoubtfulValues() const {
  int n = 0;
  for (const ManualRow& row : session_.list(1).rows()) n += row.DoubtfulCells();
  return n;
}

// A cell read under no player for ink in its jersey's boxes alone holds a pen mark all the same:
// its doubtful jersey is told instead.
bool ScanImport::NoPenMarks() const { return page_.HoldsNoMarks() && !session_.list(1).find(kNoPlayerKey); }

// Once the wait window has gone, in one message: that the page's boxes hold no pen mark (which
// tells of a pen lost in black and white itself), or else the number of doubtful values, when there
// are any, and with oneBit that a 1-bit scan can lose a light or thin pen without a trace.
void ScanImport::tellDoubtful(bool oneBit) {
  if (NoPenMarks()) {
    warnings_.showMessage(text(kWarningTitleId), text(kNoMarksReadId));
    return;
  }
  QStringList told;
  if (const int n = DoubtfulValues(); n > 0) told << text(kDoubtfulReadId).arg(n);
  if (oneBit) told << text(kOneBitReadId);
  if (!told.isEmpty()) warnings_.showMessage(text(kWarningTitleId), told.join(QStringLiteral("\n\n")));
}

void ScanImport::ExtractFormValues() {
  ManualList& scanned = session_.list(1);
  const ManualList& game = session_.list(0);
  const bool handSet = !handValues_.empty() || !placedShots_.empty() || !deletedShots_.empty();
  const std::vector<ManualRow> before = handSet ? scanned.rows() : std::vector<ManualRow>();
  scanned.clear();
  session_.setSelection(session_.selectedList(), kNone);
  const int format = session_.pageFormat();
  listFormat_ = format;
  if (format == ScannedPage::kBoxScorePage || format == ScannedPage::kShotChartPage) {
    const bool boxScore = format == ScannedPage::kBoxScorePage;
    const bool wasReading = reading_;
    setReading(true);
    wait_.SetBusy(true);
    int n = 0;
    for (int p = 1; p <= ScannedPage::kCells; ++p)
      if (page_.Jersey(p) > -1 || page_.MarkedWithoutPlayer(p)) ++n;
    wait_.Show(text(1377), 30 * n + 10);
    progress_ = 0;
    wait_.SetValue(0);
    for (int p = 1; p <= ScannedPage::kCells; ++p) {
      const int j = page_.Jersey(p);
      // A cell holding pen marks without a jersey read is shown in the row of no player, its
      // values marked until its jersey is written with the pen and read again.
      const bool noPlayer = j <= -1 && page_.MarkedWithoutPlayer(p);
      if (j <= -1 && !noPlayer) continue;
      const QString t = noPlayer ? kNoPlayerText : QString::number(j);
      const QString k = noPlayer ? kNoPlayerKey : QStringLiteral("K") + t;
      ManualRow* row = nullptr;
      for (ManualRow& r : scanned.rows())
        if (CellValue(r.key.mid(1)) == j) {
          row = &r;
          break;
        }
      const bool offRoster = game.find(k) == nullptr;
      if (!row) row = scanned.add(k, t);
      if (!row) row = scanned.find(k);
      if (offRoster) row->offRoster = true;
      // A doubtful reading is marked in the cell it adds to, unless the review has shown it. The
      // jersey of no player stays marked, and so does each value read under it until shown.
      if (noPlayer || (page_.JerseyDoubtful(p) && !stillShown(p, kJerseyShown))) row->doubtful[0].push_back(p);
      if (boxScore) {
        AddToCell(row->cells[kSubQt], 1);
        for (size_t i = 0; i < kBoxColumns.size(); ++i) {
          const auto [box, sub] = kBoxColumns[i];
          const ScannedPage::Tally tally = page_.ReadTally(p, box);
          // A box without a scan line (-1) adds nothing.
          AddToCell(row->cells[sub], std::max(tally.count, 0));
          if ((tally.doubtful || (noPlayer && tally.count > 0)) && !stillShown(p, box)) row->doubtful[sub].push_back(p);
          if (i + 1 < kBoxColumns.size()) wait_.SetValue(++progress_);
        }
      } else {
        const ScannedPage::ShotReading& shots = page_.ReadShotZones(p);
        AddToCell(row->cells[kSubQt], 1);
        AddToCell(row->cells[kSubFgMade], shots.ScanFgMade);
        AddToCell(row->cells[kSubFgMissed], shots.ScanFgMissed);
        AddToCell(row->cells[kSubF3Made], shots.ScanF3Made);
        AddToCell(row->cells[kSubF3Missed], shots.ScanF3Missed);
        row->cells[kSubFgList] += shots.ScanFgList;
        row->cells[kSubF3List] += shots.ScanF3List;
        // A doubtful zone marks the made and the missed count of its kind.
        for (const ScannedPage::Shot& shot : shots.shots) {
          const bool doubtful = (shot.doubtful || noPlayer) && !stillShown(p, kGridShown, shot.i, shot.j);
          row->shotFrom[shot.threePoint ? 1 : 0].push_back({p, shot.i, shot.j, doubtful});
          if (doubtful) MarkShotDoubt(*row, shot.threePoint ? kKindF3 : kKindFg, p);
        }
        for (const ScannedPage::Shot& zone : shots.doubtfulNone)
          if (!stillShown(p, kGridShown, zone.i, zone.j)) MarkShotDoubt(*row, zone.threePoint ? kKindF3 : kKindFg, p);
      }
      progress_ = 30 * ((progress_ + 30) / 30);
      wait_.SetValue(progress_);
      session_.listChanged(1);
      ProcessEvents();
    }
    wait_.SetBusy(false);
    setReading(wasReading);
    if (handSet) applyHandEdits(before);
    applyLeftMarks();
  }
  session_.BlankZeroSubItems();
  std::stable_sort(scanned.rows().begin(), scanned.rows().end(),
                   [](const ManualRow& a, const ManualRow& b) { return Val(a.cells[0]) < Val(b.cells[0]); });
  session_.listChanged(1);
}

int ScanImport::ColumnWidth(int column) const {
  if (listFormat_ < 0) return -1;  // nothing read yet
  const bool boxScore = listFormat_ == ScannedPage::kBoxScorePage, shots = listFormat_ == ScannedPage::kShotChartPage;
  if ((boxScore || shots) && (column == kSubName || column == kSubPosition)) return 0;
  if (boxScore && ((column >= kSubFgMade && column <= kSubF3Missed) || column == kSubFgList || column == kSubF3List))
    return 0;
  if (shots && column >= 7 && column <= kSubF3List) return 0;
  if (column >= kSubFgMade && column <= 16) return 40;
  if (column >= 17 && column <= kSubLastCounter) return 30;
  return -1;
}

void ScanImport::cmdRESCAN_Click() {
  if (reading_ || session_.pageFormat() == ScannedPage::kNoPage) return;
  commitPen();
  setReading(true);
  wait_.Show(text(1377), kLocateMaximum);
  for (int p = 1; p <= ScannedPage::kCells; ++p) page_.ReadJersey(p);
  ExtractFormValues();
  wait_.Close();
  setReading(false);
  Q_EMIT viewChanged();
  tellDoubtful(false);
}

// ---------------------------------------------------------------------------------------------
// Review

int ScanImport::selectedJersey() const { return CellValue(session_.lblID().mid(1)); }

// The entry-th player cell carrying the selected jersey, 0 when there is none; counts the cells.
int ScanImport::findEntry(int entry, bool boxScore) {
  const int jersey = selectedJersey();
  int count = 0, found = 0;
  for (int p = 1; p <= ScannedPage::kCells; ++p) {
    if ((boxScore ? page_.RowJersey(p) : page_.CellJersey(p)) != jersey) continue;
    if (jersey <= -1 && !page_.MarkedWithoutPlayer(p)) continue;  // an unused cell
    if (++count == entry) {
      found = p;
      reviewEntry_ = count;
    }
  }
  reviewEntryCount_ = count;
  return found;
}

void ScanImport::reviewed(int r, int column) {
  const bool boxScore = session_.pageFormat() == ScannedPage::kBoxScorePage;
  if (boxScore && column <= 2) column = kJerseyShown;
  reviewed_[{r, column}] = page_.TouchUps();
  // The marks that a reading in place of values set by hand left on what is shown go with it.
  std::erase_if(leftMarks_, [&](const LeftMark& m) {
    if (m.p != r || column == kJerseyShown) return false;
    return boxScore ? m.kind == 0 && BoxOfCell(m.cell) == column : m.kind != 0;
  });
  ManualRow* row = rowOfCell(r);
  if (!row) return;
  bool changed = false;
  auto drop = [&](int sub) {
    std::vector<int>& cells = row->doubtful[sub];
    const auto kept = std::remove(cells.begin(), cells.end(), r);
    changed = changed || kept != cells.end();
    cells.erase(kept, cells.end());
  };
  if (column == kJerseyShown) {
    if (page_.Jersey(r) > -1) drop(0);  // a jersey of no player stays marked until one is read
  } else if (boxScore) {
    for (const auto& [box, sub] : kBoxColumns)
      if (box == column) drop(sub);
  } else {
    for (int sub = kSubFgMade; sub <= kSubF3Missed; ++sub) drop(sub);
    for (auto& shots : row->shotFrom)
      for (ManualRow::ShotFrom& shot : shots)
        if (shot.p == r) shot.doubtful = false;
  }
  if (changed) session_.notifyRowChanged(1, row->key);
}

void ScanImport::showNext(int left, int top) {
  view_.nextVisible = reviewEntryCount_ > 1;
  if (view_.nextVisible) view_.next = QPoint(left, top);
}

void ScanImport::ShowBoxScoreCell(int column, int entry) {
  reviewCell_ = column;
  if (session_.lblID() == kNone || session_.pageFormat() != ScannedPage::kBoxScorePage || column < 1 ||
      column > ScannedPage::kBoxes)
    return;
  const int r = findEntry(entry, true);
  if (r == 0) return;
  commitPen();
  reviewed(r, column);
  const ScannedPage::Rect& box = page_.Box(r, column);
  ScX_Change(std::max(0, box.left - kReviewMargin));
  ScY_Change(std::max(0, box.top - kReviewMargin));
  view_.shapeVisible = view_.qteVisible = true;
  const int bottom = column == 1 ? page_.Box(r, 2).bottom : box.bottom;
  view_.shape = QRect(box.left, box.top, box.right - box.left + 1, bottom - box.top + 1);
  view_.qte = QRect(view_.shape.left(), view_.shape.top() + view_.shape.height(), kBoxQteWidth, kQteHeight);
  showNext(view_.qte.left() + view_.qte.width(), view_.qte.top());
  view_.shapeBorder = 1;
  view_.lblQTE = column == 1 ? QString::number(10 * page_.ReadTallyCell(r, 1) + page_.ReadTallyCell(r, 2))
                             : QString::number(page_.ReadTallyCell(r, column));
  Q_EMIT viewChanged();
}

void ScanImport::ShowShotSheetCell(int entry, int kind) {
  reviewCell_ = kind;
  if (session_.pageFormat() != ScannedPage::kShotChartPage || session_.lblID() == kNone) return;
  const int r = findEntry(entry, false);
  if (r == 0) return;
  commitPen();
  reviewed(r, kind == 1 ? kGridShown : kJerseyShown);
  const ScannedPage::Rect& first = page_.Zone(r, 0, 0);
  ScX_Change(std::max(0, first.left - kReviewMargin));
  ScY_Change(std::max(0, page_.DigitBox(r, 1).top));
  view_.shapeVisible = true;
  const int gridWidth = page_.Zone(r, ScannedPage::kZoneColumns - 1, 0).right - first.left;
  if (kind == 1) {
    view_.qteVisible = true;
    view_.shape = QRect(first.left, first.top, gridWidth + 1,
                        page_.Zone(r, 0, ScannedPage::kZoneRows - 1).bottom - first.top + 1);
    view_.qte = QRect(view_.shape.left(), view_.shape.top() - kQteHeight, kGridQteWidth, kQteHeight);
    showNext(view_.qte.left() + view_.qte.width(), view_.qte.top());
    const ScannedPage::ShotReading& s = page_.ReadShotZones(r);
    view_.lblQTE = QStringLiteral("FG: %1-%2  F3:%3-%4")
                       .arg(s.ScanFgMade)
                       .arg(s.ScanFgMissed)
                       .arg(s.ScanF3Made)
                       .arg(s.ScanF3Missed);
    Q_EMIT imageChanged(view_.shape);
  } else {
    view_.qteVisible = false;
    view_.shape = QRect(first.left - 15, page_.DigitBox(r, 2).top, gridWidth + 15,
                        page_.DigitBox(r, 2).bottom - page_.DigitBox(r, 1).top + 1);
    showNext(view_.shape.left(), view_.shape.top() + view_.shape.height() + 1);
  }
  view_.shapeBorder = 1;
  Q_EMIT viewChanged();
}

void ScanImport::cmdNEXT_Click() {
  if (++reviewEntry_ > reviewEntryCount_) reviewEntry_ = 1;
  if (session_.pageFormat() == ScannedPage::kBoxScorePage)
    ShowBoxScoreCell(reviewCell_, reviewEntry_);
  else
    ShowShotSheetCell(reviewEntry_, reviewCell_);
}

void ScanImport::LabelClick(int subItem) {
  if (subItem == 0) {
    if (session_.pageFormat() == ScannedPage::kBoxScorePage)
      ShowBoxScoreCell(1, 1);
    else if (session_.pageFormat() == ScannedPage::kShotChartPage)
      ShowShotSheetCell(1, 2);
  } else if (subItem >= kSubFgMade && subItem <= kSubF3Missed) {
    ShowShotSheetCell(1, 1);
  } else if (subItem >= 7 && subItem <= 16) {
    // Made and missed pairs: made boxes 3 to 7, missed boxes 8 to 12.
    const int kind = (subItem - 7) / 2;
    ShowBoxScoreCell((subItem - 7) % 2 == 0 ? 3 + kind : 8 + kind, 1);
  } else if (subItem >= 17 && subItem <= kSubLastCounter) {
    ShowBoxScoreCell(subItem - 4, 1);
  }
}

bool ScanImport::stillShown(int p, int column, int i, int j) const {
  const auto it = reviewed_.find({p, column});
  if (it == reviewed_.end()) return false;
  const int since = it->second;
  if (column == kJerseyShown) return !page_.BoxTouchedSince(p, 1, since) && !page_.BoxTouchedSince(p, 2, since);
  if (page_.PageFormat() == ScannedPage::kBoxScorePage) return !page_.BoxTouchedSince(p, column, since);
  return !page_.ZoneTouchedSince(p, i, j, since);
}

// ---------------------------------------------------------------------------------------------
// Values set by hand

namespace {

// The items of a shot list (",1-40-60,0-30-150"), and the list again.
QStringList ShotItems(const QString& list) { return list.isEmpty() ? QStringList() : list.mid(1).split(u','); }
QString ShotListText(const QStringList& items) { return items.isEmpty() ? QString() : u',' + items.join(u','); }

// The zone (column i, row j) of a court diagram whose shots the reading places around the court
// position of a shot item.
std::pair<int, int> ZoneOfShot(const QString& item) {
  return ScannedPage::ZoneAt(Val(GetField(item, QStringLiteral("-"), 2)), Val(GetField(item, QStringLiteral("-"), 3)));
}

void AddDoubt(std::vector<int>& cells, int p) {
  if (std::find(cells.begin(), cells.end(), p) == cells.end()) cells.push_back(p);
}

}  // namespace

ManualRow* ScanImport::rowOfCell(int p) {
  const int jersey = page_.Jersey(p);
  if (jersey < 0) return page_.MarkedWithoutPlayer(p) ? session_.list(1).find(kNoPlayerKey) : nullptr;
  return session_.list(1).find(QStringLiteral("K") + QString::number(jersey));
}

std::vector<int> ScanImport::cellsOf(const QString& key) const {
  const int jersey = CellValue(key.mid(1));
  std::vector<int> cells;
  for (int p = 1; p <= ScannedPage::kCells; ++p)
    if (page_.Jersey(p) == jersey && (jersey > -1 || page_.MarkedWithoutPlayer(p))) cells.push_back(p);
  return cells;
}

void ScanImport::handEdit(const ManualSession::ScannedEdit& edit) {
  commitPen();
  const int moment = page_.TouchUps();
  // The user has set the value: what a reading left marked on it, on the cells of its row, goes.
  const std::vector<int> cells = cellsOf(edit.key);
  std::erase_if(leftMarks_, [&](const LeftMark& m) {
    const bool same = edit.shot ? m.kind == edit.cell : m.kind == 0 && m.cell == edit.cell;
    return same && std::find(cells.begin(), cells.end(), m.p) != cells.end();
  });
  if (!edit.shot) {
    const auto same = std::find_if(handValues_.begin(), handValues_.end(),
                                   [&](const HandValue& h) { return h.key == edit.key && h.cell == edit.cell; });
    if (same != handValues_.end())
      same->moment = moment;
    else
      handValues_.push_back({edit.key, edit.cell, moment, cellsOf(edit.key)});
  } else if (edit.placed) {
    placedShots_.push_back({edit.key, edit.cell, edit.item, moment, cellsOf(edit.key)});
  } else if (edit.from.p == 0) {
    // A shot placed by hand taken away again.
    const auto placed = std::find_if(placedShots_.begin(), placedShots_.end(), [&](const PlacedShot& s) {
      return s.key == edit.key && s.kind == edit.cell && s.item == edit.item;
    });
    if (placed != placedShots_.end()) placedShots_.erase(placed);
  } else {
    deletedShots_.push_back({edit.from, edit.cell, moment});
  }
}

// A value set by hand stays as set while its row is read from the same page cells and the pen
// has changed nothing read of its own boxes or zone since it was set. Otherwise the new reading
// replaces it and is marked doubtful, in the row now holding each of those cells, where it
// differs from what the user set; the user sets it again or looks at its box. The row the value
// was set on, when it is still read but none of those cells is its own any more (they went to
// other rows with a jersey read anew), is marked on its first page cell, the one its review shows
// first: what the user set is no longer there and no reading of the row is marked for it. A read
// shot deleted stays deleted while its zone is not touched up, whatever the jersey its cell
// carries.
void ScanImport::applyHandEdits(const std::vector<ManualRow>& before) {
  ManualList& scanned = session_.list(1);
  auto was = [&](const QString& key) -> const ManualRow* {
    for (const ManualRow& row : before)
      if (row.key == key) return &row;
    return nullptr;
  };

  // The page cells whose reading of a value set by hand is to be looked at again: those of its
  // row whose own box or zone the pen has changed since, and those that came to the row or left it
  // with a jersey read anew. None: the value stays as set.
  auto changedCells = [&](const QString& key, const std::vector<int>& cells, const auto& touched) {
    std::set<int> changed;
    for (int p : cells)
      if (touched(p)) changed.insert(p);
    const std::vector<int> now = cellsOf(key);
    std::set_symmetric_difference(cells.begin(), cells.end(), now.begin(), now.end(), std::inserter(changed, changed.end()));
    return changed;
  };

  for (auto it = handValues_.begin(); it != handValues_.end();) {
    const ManualRow* old = was(it->key);
    const QString set = old ? old->cells[it->cell] : QString();
    const std::set<int> changed = changedCells(it->key, it->cells, [&](int p) {
      return page_.BoxTouchedSince(p, BoxOfCell(it->cell), it->moment);
    });
    ManualRow* row = scanned.find(it->key);
    if (row && changed.empty()) {
      row->cells[it->cell] = set;
      row->doubtful[it->cell].clear();
      ++it;
      continue;
    }
    bool rowHoldsAChange = false;
    for (int p : changed) {
      ManualRow* holder = rowOfCell(p);
      if (!holder) continue;
      rowHoldsAChange = rowHoldsAChange || holder == row;
      if (CellValue(holder->cells[it->cell]) != CellValue(set)) leaveMark({p, it->cell});
    }
    if (row && !rowHoldsAChange && CellValue(row->cells[it->cell]) != CellValue(set))
      leaveMark({cellsOf(it->key).front(), it->cell});
    it = handValues_.erase(it);
  }

  std::set<ManualRow*> shotRows;  // rows whose shot lists changed
  // The shot read now from zone (i, j) of page cell p: its row and place in the list of kind.
  auto readShot = [&](int p, int kind, int i, int j) -> std::pair<ManualRow*, int> {
    ManualRow* row = rowOfCell(p);
    if (!row) return {nullptr, -1};
    const auto& from = row->shotFrom[kind - kKindFg];
    for (size_t k = 0; k < from.size(); ++k)
      if (from[k].p == p && from[k].i == i && from[k].j == j) return {row, int(k)};
    return {row, -1};
  };
  for (auto it = deletedShots_.begin(); it != deletedShots_.end();) {
    const ManualRow::ShotFrom& z = it->from;
    const auto [row, index] = readShot(z.p, it->kind, z.i, z.j);
    if (!page_.ZoneTouchedSince(z.p, z.i, z.j, it->moment)) {
      if (row && index >= 0) {
        auto& from = row->shotFrom[it->kind - kKindFg];
        if (from[size_t(index)].doubtful) {
          const int made = MadeCell(it->kind);
          row->DropDoubt(made, z.p);
          row->DropDoubt(made + 1, z.p);
        }
        from.erase(from.begin() + index);
        QStringList items = ShotItems(row->cells[it->kind]);
        if (index < items.size()) items.removeAt(index);
        row->cells[it->kind] = ShotListText(items);
        shotRows.insert(row);
      }
      ++it;
      continue;
    }
    // Touched up: a shot read there again differs from the user's deletion, and carries a mark of
    // its own unless its reading already does.
    if (row && index >= 0) leaveMark({z.p, MadeCell(it->kind), it->kind, z.i, z.j, true});
    it = deletedShots_.erase(it);
  }

  for (auto it = placedShots_.begin(); it != placedShots_.end();) {
    const std::pair<int, int> zone = ZoneOfShot(it->item);
    const std::set<int> changed = changedCells(it->key, it->cells, [&](int p) {
      return page_.ZoneTouchedSince(p, zone.first, zone.second, it->moment);
    });
    ManualRow* row = scanned.find(it->key);
    const bool made = it->item.startsWith(u'1');
    if (row && changed.empty()) {
      row->cells[it->kind] += u',' + it->item;
      row->shotFrom[it->kind - kKindFg].push_back({});
      row->doubtful[MadeCell(it->kind) + (made ? 0 : 1)].clear();
      shotRows.insert(row);
      ++it;
      continue;
    }
    // Given up to the reading: marked where the zone does not read the same shot now; a shot read
    // there carries that mark, unless its reading already has one.
    bool rowHoldsAChange = false;
    for (int p : changed) {
      const auto [now, index] = readShot(p, it->kind, zone.first, zone.second);
      if (!now) continue;
      rowHoldsAChange = rowHoldsAChange || now == row;
      const bool same = index >= 0 && ShotItems(now->cells[it->kind]).value(index).startsWith(made ? u'1' : u'0');
      if (same) continue;
      leaveMark({p, MadeCell(it->kind), it->kind, zone.first, zone.second});
    }
    if (row && !rowHoldsAChange) leaveMark({cellsOf(it->key).front(), MadeCell(it->kind), it->kind});
    it = placedShots_.erase(it);
  }

  // The counts of a shot-chart row are those of its shot lists.
  for (ManualRow* row : shotRows) {
    for (int kind : {kKindFg, kKindF3}) {
      int made = 0, missed = 0;
      for (const QString& item : ShotItems(row->cells[kind])) {
        made += item.startsWith(u'1') ? 1 : 0;
        missed += item.startsWith(u'0') ? 1 : 0;
      }
      const int sub = MadeCell(kind);
      row->cells[sub] = QString::number(made);
      row->cells[sub + 1] = QString::number(missed);
    }
  }
}

void ScanImport::leaveMark(const LeftMark& mark) {
  if (std::find(leftMarks_.begin(), leftMarks_.end(), mark) == leftMarks_.end()) leftMarks_.push_back(mark);
}

void ScanImport::applyLeftMarks() {
  for (const LeftMark& m : leftMarks_) {
    ManualRow* row = rowOfCell(m.p);
    if (!row) continue;
    if (m.kind == 0) {
      AddDoubt(row->doubtful[m.cell], m.p);
      continue;
    }
    int index = -1;
    if (m.i != -1) {
      const auto& from = row->shotFrom[m.kind - kKindFg];
      for (size_t k = 0; k < from.size() && index < 0; ++k)
        if (from[k].p == m.p && from[k].i == m.i && from[k].j == m.j) index = int(k);
    }
    if (index >= 0)
      FlagShot(*row, m.kind, index, m.p);
    else if (!m.ifRead)
      MarkShotDoubt(*row, m.kind, m.p);
  }
}

// ---------------------------------------------------------------------------------------------
// Pen and pan

QImage ScanImport::Picture(const QRect& area) const {
  QImage picture = page_.ReviewPicture(area);
  if (picture.isNull() || stroke_.empty()) return picture;
  const QRect part = area & page_.Image().rect();
  for (const ScannedPage::PenPixel& pen : stroke_)
    if (part.contains(pen.at)) picture.setPixel(pen.at - part.topLeft(), pen.black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return picture;
}

void ScanImport::Picture1_MouseDown(int buttons, double x, double y) {
  if (buttons != 1 && buttons != 2) return;
  const QImage& image = page_.Image();
  if (image.isNull()) return;
  const int cx = ToInt32(x), cy = ToInt32(y);
  static constexpr std::array<std::pair<int, int>, 13> kPen{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                                              {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {-2, 0},
                                                              {0, -2}, {2, 0}, {0, 2}}};
  for (auto [dx, dy] : kPen)
    if (image.valid(cx + dx, cy + dy)) stroke_.push_back({QPoint(cx + dx, cy + dy), buttons == 1});
  Q_EMIT imageChanged(QRect(cx - 2, cy - 2, 5, 5));
}

void ScanImport::Picture1_MouseUp() { commitPen(); }

// The stroke becomes part of the page: the readings see it, in black and white and in the grey
// levels alike, and what it changed of a box or zone counts as touched up from now on.
void ScanImport::commitPen() {
  if (stroke_.empty()) return;
  page_.TouchUp(stroke_);
  stroke_.clear();
}

void ScanImport::ScX_Change(int value) {
  view_.scX = static_cast<qint16>(value);
  Q_EMIT viewChanged();
}

void ScanImport::ScY_Change(int value) {
  view_.scY = static_cast<qint16>(value);
  Q_EMIT viewChanged();
}

// ---------------------------------------------------------------------------------------------
// Transfer into the game

void ScanImport::cmdAJOUTER_Click() {
  if (reading_) return;
  const ManualList& scanned = session_.list(1);
  if (scanned.count() == 0) return;
  // A page whose boxes hold no pen mark (unless the user has set values since), then doubtful
  // values not looked at: asked first; Cancel imports nothing.
  if (handValues_.empty() && placedShots_.empty() && NoPenMarks()) {
    if (!ConfirmDoubtful || !ConfirmDoubtful(text(kWarningTitleId), text(kImportNoMarksId))) return;
  }
  if (const int doubtful = DoubtfulValues(); doubtful > 0) {
    if (!ConfirmDoubtful || !ConfirmDoubtful(text(kWarningTitleId), text(kImportDoubtfulId).arg(doubtful))) return;
  }
  const int format = session_.pageFormat();
  const bool boxScore = format == ScannedPage::kBoxScorePage, shots = format == ScannedPage::kShotChartPage;
  double existing = 0;
  if (boxScore || shots) {
    const int first = boxScore ? 7 : 3, last = boxScore ? 26 : 6;
    for (const ManualRow& row : session_.list(0).rows())
      for (int c = first; c <= last; ++c) existing += Val(row.cells[c]);
  }
  if (existing > 0) {
    Module1& m = session_.state();
    m.QuestionTitle = text(1139);
    m.QuestionText = text(1270);
    m.QuestionButtons = {text(1395), text(1396), text(1397)};
    m.QuestionAnswer = 0;
    const int answer = AskQuestion ? AskQuestion() : 0;
    if (answer != 1 && answer != 2) return;  // Cancel, or the question left without an answer
    if (answer == 2) {
      session_.setReplaceMode(true);
      session_.cmdZERO_Click();
      session_.setReplaceMode(false);
    }
  }
  const int team = session_.CurrentTeam();
  std::set<const ManualRow*> used;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    PlayerStatRecord& rec = session_.game().PlayerStats[team][slot];
    if (rec.Number <= -1) continue;
    const QString number = QString::number(rec.Number);
    const ManualRow* row = nullptr;
    for (const ManualRow& r : scanned.rows())
      if (r.cells[0].trimmed() == number) {
        row = &r;
        break;
      }
    if (!row) continue;
    used.insert(row);
    auto c = [row](int column) { return std::max(CellValue(row->cells[column]), 0); };
    if (boxScore) {
      AddShots(rec.FtMade, rec.FtAtt, c(7), c(8));
      AddShots(rec.LlMade, rec.LlAtt, c(9), c(10));
      AddShots(rec.LrMade, rec.LrAtt, c(11), c(12));
      AddShots(rec.PbMade, rec.PbAtt, c(13), c(14));
      AddShots(rec.DkMade, rec.DkAtt, c(15), c(16));
      AddPressed(rec.Or, c(17));
      AddPressed(rec.Dr, c(18));
      AddPressed(rec.St, c(19));
      AddPressed(rec.Bs, c(20));
      AddPressed(rec.To, c(21));
      AddPressed(rec.Pf, c(22));
      AddPressed(rec.Tf, c(23));
      AddPressed(rec.Ast, c(24));
      AddPressed(rec.U1, c(25));
      AddPressed(rec.U2, c(26));
    } else if (shots) {
      AddShots(rec.FgMade, rec.FgAtt, c(3), c(4));
      AddShots(rec.F3Made, rec.F3Att, c(5), c(6));
      session_.setShotList(team, slot, kKindFg, session_.shotList(team, slot, kKindFg) + row->cells[kSubFgList].trimmed());
      session_.setShotList(team, slot, kKindF3, session_.shotList(team, slot, kKindF3) + row->cells[kSubF3List].trimmed());
    }
  }
  session_.LoadStat();
  // The rows of the page that no player of the team took, told in one message: the jerseys off
  // the roster named, and the row of no jersey told how to get one.
  if (boxScore || shots) {
    QStringList left;
    bool noJersey = false;
    for (const ManualRow& r : scanned.rows()) {
      if (used.count(&r)) continue;
      if (r.key == kNoPlayerKey)
        noJersey = true;
      else
        left << r.cells[0];
    }
    QStringList told;
    if (!left.isEmpty()) told << text(kOffRosterRowsId) + QLatin1Char(' ') + left.join(QStringLiteral(", "));
    if (noJersey) told << text(kNoJerseyReadId);
    if (!told.isEmpty()) warnings_.showMessage(text(1139), told.join(QStringLiteral("\n\n")));
  }
}
