#pragma once

#include "manual/ManualSession.h"
#include "manual/scan/ScanProgress.h"
#include "manual/scan/ScannedPage.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class MessageSink;

// What the manual window shows while a scanned page is read: the wait window, the busy pointer
// and the moments at which pending events may run (repaints and timers, never user input).
class ScanWait {
 public:
  virtual ~ScanWait() = default;
  // Shows the wait window (again) with a message and a progress maximum, the bar at 0.
  virtual void Show(const QString& message, int maximum) = 0;
  virtual void SetValue(int value) = 0;
  virtual void Close() = 0;
  // The hourglass pointer on or off.
  virtual void SetBusy(bool busy) = 0;
  virtual void ProcessEvents() = 0;
};

// The scanned-form side of the manual window without widgets: opening a scanned page, reading
// it into the scanned-totals list, the review of its boxes, the touch-up pen and the transfer of
// the scanned totals into the game. The window shows the state below and forwards its events.
//
// The page format is the session's pageFormat(), kept equal to the page's own.
class ScanImport : public QObject, private ScanProgress {
  Q_OBJECT

 public:
  // errors: the failures of opening and reading a page; warnings: the rows a transfer left
  // (the errors sink when none is given).
  ScanImport(ManualSession& session, MessageSink& errors, ScanWait& wait, MessageSink* warnings = nullptr);
  ~ScanImport() override;

  // Asks for a scanned page: title, initial folder, and the name filters ("text (*.BMP *.bmp)")
  // in the current language. An empty answer is a cancel. The window's open dialog; tests give a
  // path.
  std::function<QString(const QString& title, const QString& folder, const QStringList& filters)> ChooseScanFile;
  // Asks the three-answer question set in the shared state (QuestionTitle, QuestionText,
  // QuestionButtons) and returns the answer 1 to 3; 0 when none was given.
  std::function<int()> AskQuestion;
  // Asks whether to import the scanned values although some are doubtful: true imports, false
  // (Cancel, or no answer) imports nothing. The texts are in the current language; the answers
  // are "Import Values" and "Cancel".
  std::function<bool(const QString& title, const QString& text)> ConfirmDoubtful;

  // The open dialog's filters in the language of offset: bitmap and TIFF pages, either case.
  static QStringList ScanFileFilters(int languageOffset);

  // "Open a Form", "Recalc Totals", "Next", "Import Values".
  void cmdIMPORT_Click();
  void cmdRESCAN_Click();
  void cmdNEXT_Click();
  void cmdAJOUTER_Click();
  // Reads every box of the page held into the scanned-totals list.
  void ExtractFormValues();
  // True while a page is read: the window's commands are disabled and it does not close.
  bool Reading() const { return reading_; }
  // True once a page has been read into the scanned-totals list.
  bool PageRead() const { return listFormat_ > 0; }
  // The values of the scanned-totals list marked doubtful: read from a box, a jersey's boxes or
  // a court diagram that the page does not show plainly, and not looked at in the review nor set
  // by the user since. After "Open a Form" and "Recalc Totals" one message gives their number.
  int DoubtfulValues() const;
  // Whether the page held has no pen mark in any cell's count boxes or zones (its jerseys aside,
  // unless their ink is read under no player):
  // told after "Open a Form" and "Recalc Totals" instead of the doubtful values, and asked about
  // before "Import Values" unless the user has set values since.
  bool NoPenMarks() const;

  // The review of one box (box-score page, column 1 to 22) or one player cell (shot-chart page,
  // kind 1 its diagram, 2 its number strip) of the selected player's entry-th cell.
  void ShowBoxScoreCell(int column, int entry);
  void ShowShotSheetCell(int entry, int kind);
  // A click on the panel's label of list cell 3 to 26, or on the jersey (0).
  void LabelClick(int subItem);

  // The pen: button state 1 paints black, 2 white, 13 pixels around (x, y); the release makes
  // the touched-up drawing the page the readings see.
  void Picture1_MouseDown(int buttons, double x, double y);
  void Picture1_MouseMove(int buttons, double x, double y) { Picture1_MouseDown(buttons, x, y); }
  void Picture1_MouseUp();
  // The picture shown, the part within area (image pixels): the page as the scanner saw it (its
  // grey levels, when it has them) with the pen's touch-ups, the stroke under way and the colours
  // of the shots read.
  QImage Picture(const QRect& area) const;

  // The view: the page's file, the scroll bars and the review's frame, count and "Next" button,
  // all in image pixels.
  struct View {
    bool visible = false;
    QString lblNOMBMP;
    int scX = 0, scY = 0;
    int maxX = 0, maxY = 0, largeStep = 0, smallStep = 0;
    bool shapeVisible = false;
    QRect shape;
    int shapeBorder = 3;
    bool qteVisible = false;
    QRect qte;
    QString lblQTE;
    bool nextVisible = false;
    QPoint next;
  };
  const View& view() const { return view_; }
  void ScX_Change(int value);
  void ScY_Change(int value);

  const ScannedPage& page() const { return page_; }
  ScannedPage& page() { return page_; }
  // The width of a column of the scanned-totals list (pixels) for the page format last read;
  // -1 leaves the list's own width.
  int ColumnWidth(int column) const;

  int ReviewCell() const { return reviewCell_; }
  int ReviewEntry() const { return reviewEntry_; }
  int ReviewEntryCount() const { return reviewEntryCount_; }

  // Height of the count label (pixels); "Next" is as high.
  static constexpr int kQteHeight = 20;

 Q_SIGNALS:
  void viewChanged();
  // Pixels of the picture changed (the pen, repainted zones); a null rectangle: anywhere.
  void imageChanged(const QRect& area);
  void readingChanged(bool reading);
  // A new page was opened and is about to be read into the scanned-totals list.
  void pageOpened();

 private:
  void SetProgress(int value) override;
  void ProcessEvents() override;
  void ImageChanged() override;

  QString text(int id) const;
  void setReading(bool on);
  void commitPen();
  int selectedJersey() const;
  int findEntry(int entry, bool boxScore);
  void showNext(int left, int top);
  void hideReview();
  // The review shows what player cell r holds for column (box-score page: 1 to 22; shot-chart
  // page: kGridShown or the number strip): its readings lose their doubt.
  void reviewed(int r, int column);
  // Whether the review has shown that part of cell p (zone (i, j) of a diagram shown) and the pen
  // has changed nothing of it that is read since.
  bool stillShown(int p, int column, int i = 0, int j = 0) const;
  void tellDoubtful(bool oneBit);
  // The page cells carrying the jersey of a row key, and the scanned row of the jersey page cell
  // p carries (nullptr for none).
  std::vector<int> cellsOf(const QString& key) const;
  ManualRow* rowOfCell(int p);
  // A value of the scanned list set by hand: noted with the page's touch-ups then, for the next
  // readings to keep.
  void handEdit(const ManualSession::ScannedEdit& edit);
  // After a new reading: the values and shots set by hand put back, or given up to the reading
  // where their own box or zone was touched up since. before: the rows as they were.
  void applyHandEdits(const std::vector<ManualRow>& before);
  // A mark that a reading in place of a value or shot set by hand leaves: on the value of cell
  // `cell` of the row holding page cell p (kind 0), or on the made and the missed count of a shot
  // list's kind (27 or 28), and the shot read from zone (i, j) of p when i is not -1 (with ifRead,
  // only while a shot is read there). It stays, however often the page is read again, until the
  // review shows that box or diagram of p or the user sets the value on the row holding p.
  struct LeftMark {
    int p = 0, cell = 0, kind = 0, i = -1, j = -1;
    bool ifRead = false;
    bool operator==(const LeftMark&) const = default;
  };
  void leaveMark(const LeftMark& mark);
  // Puts the marks left so far on the rows of the new reading.
  void applyLeftMarks();

  ManualSession& session_;
  MessageSink& sink_;
  MessageSink& warnings_;
  ScanWait& wait_;
  ScannedPage page_;
  View view_;
  int listFormat_ = -1;  // the page format of the last extraction
  bool reading_ = false;
  int progress_ = 0;
  int reviewCell_ = 0, reviewEntry_ = 0, reviewEntryCount_ = 0;
  // What the review has shown of the page held, (player cell, column) as reviewed() takes it,
  // with the page's touch-ups then: its readings stay undoubted when the page is read again,
  // until the pen changes what is read of them.
  std::map<std::pair<int, int>, int> reviewed_;
  std::vector<ScannedPage::PenPixel> stroke_;  // the pen stroke under way
  // Values set by hand since the page was opened, each with the page's touch-ups then and the
  // page cells its row was read from: a counter's cell, a shot placed, a read shot deleted.
  struct HandValue {
    QString key;
    int cell = 0;
    int moment = 0;
    std::vector<int> cells;
  };
  struct PlacedShot {
    QString key;
    int kind = 0;
    QString item;
    int moment = 0;
    std::vector<int> cells;
  };
  struct DeletedShot {
    ManualRow::ShotFrom from;
    int kind = 0;
    int moment = 0;
  };
  std::vector<HandValue> handValues_;
  std::vector<PlacedShot> placedShots_;
  std::vector<DeletedShot> deletedShots_;
  std::vector<LeftMark> leftMarks_;
};
