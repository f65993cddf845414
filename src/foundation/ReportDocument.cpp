/*
 * Keeps the report's page pictures, made on demand and indexed from 0, and runs a report's life.
 * dostart takes every page out of the report, the producers draw, and doend stamps the page
 * numbers and freezes each page. The preview then pages through them and prints them. Page count,
 * right edge, subtitle and language come from the shared Module1, so those fields must be set
 * before doend, ChangeTitle or paging. Printing plays each frozen page back onto a paged device,
 * placed by PrintedRect. A PDF is printed into memory first and written to its file only when that
 * worked.
 */
#include "foundation/ReportDocument.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/PrintText.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace {
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kBlack = 0;
}  // namespace

// The logo is drawn once, here, and reused by Picture2 and by every ChangeTitle.
ReportDocument::ReportDocument(Module1& state) : state_(state), logo_(MakeLogo()) {}

ReportDocument::~ReportDocument() = default;

ReportPage& ReportDocument::Picture1(int page) {
  Q_ASSERT(page >= 0);
  while (static_cast<int>(pages_.size()) <= page) pages_.push_back(std::make_unique<ReportPage>());
  return *pages_[page];
}

void ReportDocument::dostart() {
  documentName_.clear();
  for (auto& page : pages_) {
    page->RemovePicture();
    // A tag of "0" makes NextPage stop before this page until a producer marks the page as part of
    // the new report.
    page->SetTag(QStringLiteral("0"));
  }
}

void ReportDocument::doend() {
  current_ = 0;
  const int count = state_.ReportPageCount;
  for (int i = 0; i < count; ++i) {
    // Align "R" ends each stamp 60 units inside ReportPageRight, centred on 450. With 3 pages the
    // stamps read "Page 1-3", "Page 2-3" and "Page 3-3"; Picture1 makes any page that is missing.
    PrintText(*this, QStringLiteral("Page %1-%2").arg(i + 1).arg(count), QStringLiteral("R"),
              state_.ReportPageRight - 60, 450, 0, kWhite, 10, i);
    // Freezing right after the stamp moves it into the background, so a later Cls by a producer
    // cannot remove it.
    Picture1(i).Freeze();
  }
}

QString ReportDocument::DocumentName() const {
  QString name = FileNameText(state_.ReportTitle);
  // Each candidate is tested after FileNameText, so a title that comes out empty there falls
  // through to the next candidate.
  if (name.isEmpty()) name = FileNameText(documentName_);
  if (name.isEmpty() && !pages_.empty()) name = FileNameText(pages_.front()->FirstText());
  return name.isEmpty() ? QStringLiteral("print") : name;
}

void ReportDocument::PreviousPage() { current_ = qMax(0, current_ - 1); }

bool ReportDocument::NextPage() {
  // Paging stops at the last page picture, or before a page that is not part of the report.
  const int next = current_ + 1;
  // With 5 pictures of which the first 3 are tagged "1", paging from index 2 finds tag "0" at
  // index 3 and stays put.
  if (next >= PictureCount() || Val(pages_[next]->Tag()) == 0) return false;
  current_ = next;
  return true;
}

QString ReportDocument::PageLabel() const {
  // The total is ReportPageCount, not PictureCount, so pages left over from a longer report are
  // not counted.
  return QStringLiteral("Page %1/%2").arg(current_ + 1).arg(state_.ReportPageCount);
}

bool ReportDocument::ChangeTitle(const QString& answer) {
  if (answer == state_.ReportTitle) return false;
  state_.ReportTitle = answer;
  for (int i = 0; i < state_.ReportPageCount; ++i) {
    ReportPage& page = Picture1(i);
    page.SetDrawWidth(2);
    // With draw width 2, the band's outline is 30 twips wide. The band covers the old subtitle
    // from x 3000 to the right edge, between y 630 and y 975.
    page.FilledBox(3000, 630, state_.ReportPageRight, 975, kBlack);
    page.PaintPicture(logo_, 300, 300);
    // Bold -1 is non-zero, so the subtitle prints bold, starting at the band's left edge and
    // centred at 810 inside the band.
    PrintText(*this, answer, QStringLiteral("L"), 3000, 810, -1, kWhite, 12, i);
    // Freezing again lays the new band and text over the old background, so the previous subtitle
    // is hidden, not erased.
    page.Freeze();
  }
  return true;
}

bool ReportDocument::PrintPages(QPagedPaintDevice& device, int first, int last, int copies,
                                const QStringList& traceLines, MessageSink& sink) {
  QPainter painter;
  // A painter that fails to begin leaves ok false, so no page is drawn and the failure is
  // reported.
  bool ok = painter.begin(&device);
  for (int copy = 1; ok && copy <= copies; ++copy) {
    if (copy > 1) ok = device.newPage();
    for (int p = first; ok && p <= last; ++p) {
      ReportPage& page = Picture1(p);
      // Folds any drawing made since the last freeze into the background, which is all that
      // DrawPicture plays back.
      page.Freeze();
      // A page that was never sized gets no drawing but still takes its device page.
      if (page.Width() > 0 && page.Height() > 0)
        page.DrawPicture(painter, PrintedRect(page.Width(), page.Height(), device.width(), device.height()));
      if (p != last) ok = device.newPage();
    }
  }
  // The lines start one ascent down, so the first line's top sits at the page's top edge.
  if (ok && !traceLines.isEmpty()) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &device);
    double y = metrics.ascent();
    for (const QString& line : traceLines) {
      painter.drawText(QPointF(0, y), line);
      y += metrics.height();
    }
  }
  // end() is called only on a painter that began, and its failure also counts as a device failure.
  if (painter.isActive() && !painter.end()) ok = false;
  if (!ok) TellPrinterError(sink);
  return ok;
}

bool ReportDocument::PrintPdf(const QString& path, const std::function<void(QPdfWriter&)>& setUp, int first,
                              int last, MessageSink& sink, QString* reason) {
  // The PDF is built in a memory buffer, so the file at path is touched only after every page has
  // printed.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    // The inner scope ends the writer's life before the buffer's bytes are read.
    QPdfWriter writer(&pdf);
    setUp(writer);
    if (!PrintPages(writer, first, last, 1, QStringList(), sink)) {
      // PrintPages has already told sink about the failure, so only reason is set here.
      if (reason) *reason = Tr(1402, state_.LanguageOffset);
      return false;
    }
  }
  // WriteWholeFile fills reason on a failed write, and the failure is then told as a printer
  // error.
  if (platform::WriteWholeFile(path, pdf.data(), reason)) return true;
  TellPrinterError(sink);
  return false;
}

void ReportDocument::TellPrinterError(MessageSink& sink) const {
  sink.showMessage(Tr(1403, state_.LanguageOffset), Tr(1402, state_.LanguageOffset));
}

QRectF ReportDocument::PrintedRect(double width, double height, double areaWidth, double areaHeight) {
  // A 12000 x 16000 page (r = 1.333) in a 6000 x 7000 area is taller than the area's 1.167, so it
  // gets 5250 x 7000 at x 375. A 16000 x 12000 page (r = 0.75) gets 6000 x 4500 at x 0.
  const double r = height / width;
  double printedW = areaWidth;
  double printedH = areaWidth * r;
  if (r > areaHeight / areaWidth) {
    printedH = areaHeight;
    printedW = areaHeight / r;
  }
  return QRectF((areaWidth - printedW) * 0.5, 0, printedW, printedH);
}

QImage ReportDocument::MakeLogo() {
  // 175 x 43 pixels: a ball and the product's name, white on the black page header.
  QImage logo(175, 43, QImage::Format_RGB32);
  logo.fill(Qt::black);
  QPainter p(&logo);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF ball(3, 3, 37, 37);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(232, 116, 36));
  p.drawEllipse(ball);
  p.setPen(QPen(Qt::black, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(ball.center().x(), ball.top()), QPointF(ball.center().x(), ball.bottom()));
  p.drawLine(QPointF(ball.left(), ball.center().y()), QPointF(ball.right(), ball.center().y()));
  // Qt counts arc angles in sixteenths of a degree. The first arc is the right-hand third of a
  // circle shifted left of the ball, and the second is the left-hand third of one shifted right.
  p.drawArc(ball.adjusted(-18, 4, -22, -4), -60 * 16, 120 * 16);
  p.drawArc(ball.adjusted(22, 4, 18, -4), 120 * 16, 120 * 16);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(22);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(46, 0, 129, 43), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KORVANE"));
  p.end();
  return logo;
}
