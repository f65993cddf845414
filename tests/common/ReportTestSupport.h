#pragma once

// A report producer of three pages and the set-up report tests share.

#include "platform/Fonts.h"
#include "foundation/Module1.h"
#include "foundation/PrintText.h"
#include "foundation/ReportPages.h"

#include <QCoreApplication>
#include <QGuiApplication>

// Creates the application object once (QGuiApplication, or App for window tests) with the font
// substitutions the program registers at start, so text is measured as the program measures it.
template <class App = QGuiApplication>
inline void EnsureReportApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "report_test";
  static char* argv[] = {name, nullptr};
  static App* app = new App(argc, argv);  // lives as long as the test program
  (void)app;
  RegisterFontSubstitutions();
}

// Landscape pages of 1317 x 1053 units of 15 twips, like the game report's.
constexpr double kTestPageWidth = 19755;
constexpr double kTestPageHeight = 15795;
constexpr qint32 kTestPageRight = 19485;

// A report of three pages drawn through the report page protocol: a header band with the logo,
// "TEST REPORT" and the subtitle, and "Body of page N" in the middle of page N (from 1).
inline void DrawThreePageReport(ReportPages& preview, Module1& state, const QString& subtitle) {
  preview.Show();
  preview.dostart();
  state.ReportTitle = subtitle;
  for (int p = 0; p < 3; ++p) {
    ReportPage& page = preview.Picture1(p);
    page.Cls();
    page.SetSize(kTestPageWidth, kTestPageHeight);
    page.SetFillColor(0);
    page.SetFillStyle(0);
    page.SetDrawWidth(2);
    page.Box(270, 270, kTestPageRight, 975, 0);
    page.PaintPicture(preview.Picture2(), 300, 300);
    PrintText(preview, QStringLiteral("TEST REPORT"), QStringLiteral("L"), 3000, 480, -1, 0xFFFFFF, 16, p);
    PrintText(preview, subtitle, QStringLiteral("L"), 3000, 810, -1, 0xFFFFFF, 12, p);
    page.SetTag(QStringLiteral("1"));
    state.ReportPageRight = kTestPageRight;
    state.ReportPageCount = static_cast<qint16>(p + 1);
    page.SetFillStyle(1);
    page.SetDrawWidth(1);
    page.Box(270, 1500, kTestPageRight, kTestPageHeight - 270, 0);
    PrintText(preview, QStringLiteral("Body of page %1").arg(p + 1), QStringLiteral("C"), kTestPageWidth / 2,
              kTestPageHeight / 2, -1, 0, 20, p);
  }
  preview.Refresh();
  state.ReportPortrait = false;
  preview.doend();
}
