#pragma once

#include "foundation/ReportPages.h"

#include <QImage>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct Module1;
class MessageSink;
class QPagedPaintDevice;
class QPdfWriter;

// The pages of the report in the print preview and everything done with them that needs no
// window: the start and end of a report, paging, the subtitle change and printing. The preview
// window shows it; tests and tools use it alone, as a preview that is never shown.
//
// It reads and writes the report values of Module1 (ReportTitle, ReportPortrait,
// ReportPageCount, ReportPageRight).
class ReportDocument : public ReportPages {
 public:
  explicit ReportDocument(Module1& state);
  ~ReportDocument() override;

  void Show() override {}
  // Starts a report: every page loses its background picture and leaves the report (Tag "0").
  // Drawings stay until each producer clears the pages it draws.
  void dostart() override;
  // Made on first use; a report may have any number of pages.
  ReportPage& Picture1(int page) override;
  const QImage& Picture2() const override { return logo_; }
  void Refresh() override {}
  // Ends a report: stamps "Page i-n" in white at the right end of each page's header, freezes
  // every page and makes page 0 the current page.
  void doend() override;

  // How many page pictures exist (a report's own pages and any left over from longer ones).
  int PictureCount() const { return static_cast<int>(pages_.size()); }

  // The page the preview shows, from 0.
  int CurrentPage() const { return current_; }
  // One page back; never below page 0.
  void PreviousPage();
  // One page on, unless the next page is not part of the report: then the current page stays
  // and false says that nothing is to be redisplayed.
  bool NextPage();
  // "Page 3/5": the current page from 1 and ReportPageCount.
  QString PageLabel() const;

  // The subtitle change: an answer equal to ReportTitle changes nothing and gives false;
  // otherwise it becomes ReportTitle and every page's subtitle band is blacked out, the logo
  // painted again and the new subtitle printed; each page is frozen again.
  bool ChangeTitle(const QString& answer);

  // The report's name for a file or a print job: its subtitle, else the name its producer set,
  // else the first text of its first page (its name in the header), made fit for a file name;
  // "print" when it has none of them.
  QString DocumentName() const;
  void SetDocumentName(const QString& name) override { documentName_ = name; }

  // Prints pages first to last (from 0, inclusive) copies times on device: each page fitted to
  // the device's drawing area with its proportions kept, at the top and centred across, a new
  // page between any two printed pages and none after the last. traceLines are printed on the
  // last page. A device failure is reported through sink (1402 "Printer Error", title 1403) and
  // gives false.
  bool PrintPages(QPagedPaintDevice& device, int first, int last, int copies, const QStringList& traceLines,
                  MessageSink& sink);
  // Prints pages first to last once, as PrintPages does, into a PDF laid out by setUp
  // (resolution, page layout), and puts it whole in the file at path (platform::WriteWholeFile).
  // A PDF that cannot be made or written leaves the file as it was, is told as a device failure
  // and gives false, with why in reason.
  bool PrintPdf(const QString& path, const std::function<void(QPdfWriter&)>& setUp, int first, int last,
                MessageSink& sink, QString* reason);
  // The message of a device failure (1402 "Printer Error", title 1403).
  void TellPrinterError(MessageSink& sink) const;
  // Where PrintPages draws a page of width x height in a drawing area of areaWidth x areaHeight:
  // fitted to the area with its proportions kept, at the top and centred across.
  static QRectF PrintedRect(double width, double height, double areaWidth, double areaHeight);

  // The logo drawn on every page header.
  static QImage MakeLogo();

 private:
  Module1& state_;
  std::vector<std::unique_ptr<ReportPage>> pages_;
  QImage logo_;
  int current_ = 0;
  QString documentName_;
};
