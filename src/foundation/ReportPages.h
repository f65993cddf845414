#pragma once

#include "foundation/ReportPage.h"

#include <QImage>

// The pictures PrintText can draw on, chosen by page number (see PrintText.h): the report pages
// of the print preview, and the season window's zone charts, which only that window provides.
class PrintTargets {
 public:
  virtual ~PrintTargets() = default;
  // Report page `page`; nullptr when no page can be behind the number.
  virtual ReportSurface* ReportPicture(int page) = 0;
  // The season window's player and line zone charts (picJoueur, elements 1 and 3) and team
  // zone charts (courtstatZONE, elements 0 and 1); nullptr where there is none.
  virtual ReportSurface* picJoueur(int index) { return nullptr; }
  virtual ReportSurface* courtstatZONE(int index) { return nullptr; }
};

// The report page protocol, as every report producer follows it:
//   1. Show() the preview;
//   2. dostart();
//   3. for each page p from 0: Picture1(p).Cls(), SetSize(width, height) in twips, draw the
//      header (black box, Picture2() at (300, 300), the titles), SetTag("1"), set
//      ReportPageRight and ReportPageCount = p + 1 in Module1; then draw the page's content with
//      PrintText, MeasureText and PrintWrapped (PrintText.h) and the page's own drawing calls;
//   4. Refresh();
//   5. set ReportPageCount, ReportTitle and ReportPortrait in Module1;
//   6. doend(), which stamps "Page i-n" on each page, freezes it and shows the first page.
// A report may have any number of pages: Picture1(i) makes the page when it is first used.
class ReportPages : public PrintTargets {
 public:
  virtual void Show() = 0;
  virtual void dostart() = 0;
  virtual ReportPage& Picture1(int page) = 0;
  // The report logo, 175 x 43 pixels, painted at the top left of every page header.
  virtual const QImage& Picture2() const = 0;
  virtual void Refresh() = 0;
  virtual void doend() = 0;
  // The report's name for a file or a print job, where its subtitle and its first text do not
  // name it (a blank form); set after dostart, which forgets it. Surfaces that print nowhere
  // ignore it.
  virtual void SetDocumentName(const QString& name) {}

  ReportSurface* ReportPicture(int page) override { return page >= 0 ? &Picture1(page) : nullptr; }
};
