/*
 * Checks the season report menu dispatcher. For each menu key it must draw one landscape page into
 * the preview, with the right title and width, and ask the leaders' question only for leader keys.
 * It must do nothing for an absent window or an unknown key, and for per-minute leaders of an
 * untimed season it gives only a message. Env builds a fake season and feeds RunSeasonReport;
 * ReportTrace then turns the module and preview into text lines for checking.
 */
#include "FakeSeason.h"

#include "season/reports/SeasonReportMenu.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <gtest/gtest.h>

namespace {

struct Env : fake::AppInit {
  bool run(const QString& key, bool open = true) {
    // A null window pointer stands for a closed season window; the question callback counts each
    // call and always answers no.
    return season::RunSeasonReport(key, open ? &s : nullptr, m, preview, sink, [&](const QString&, const QString&) {
      ++asked;
      return false;
    });
  }
  Module1 m;
  fake::Season s;
  ReportDocument preview{m};
  CollectingSink sink;
  int asked = 0;
};

}  // namespace

TEST(SeasonReportMenu, EachEntryItsReport) {
  struct Case {
    const char* key;
    const char* title;
    int width;
  };
  for (const Case& k : {Case{"StLISTGAMES", "TEAM STATISTICS", 1072}, Case{"StLISTGAMESSOMM", "TEAM STATISTICS", 1072},
                        Case{"stSTATJOUEURS", "PLAYER STATISTICS (SHOT)", 1520},
                        Case{"stSTATLIGNES", "LINE STATISTICS (SHOTS)", 1520},
                        Case{"stSTATJOUEURSAUTRES", "PLAYER STATISTICS (OTHER)", 1070},
                        Case{"stSTATLIGNESAUTRES", "LINE STATISTICS (OTHER)", 1070},
                        Case{"stMENEURSTOT", "TEAM LEADERS (TOTAL)", 1147},
                        Case{"stMENEURSMOY", "TEAM LEADERS (AVERAGE PER GAME)", 1147},
                        Case{"stMENEURSMIN", "TEAM LEADERS (AVERAGE PER MINUTE)", 1147},
                        Case{"stRAPJOUEUR", "PLAYER - PERFORMANCE REPORT", 1294},
                        Case{"stRAPLIGNE", "LINE - PERFORMANCE REPORT", 1294}}) {
    SCOPED_TRACE(k.key);
    Env e;
    EXPECT_TRUE(e.run(QLatin1String(k.key)));
    const QStringList trace = season::ReportTrace(e.m, e.preview);
    ASSERT_GE(trace.size(), 6);
    EXPECT_EQ(trace[0], QStringLiteral("ReportPageCount=1"));
    EXPECT_EQ(trace[3], QStringLiteral("ReportPortrait=False"));
    EXPECT_EQ(trace[4], QStringLiteral("Page 1"));
    // Only the width is checked: the part after the x is copied from the trace itself, so a width
    // of 1072 expects Size 16080x followed by any height.
    EXPECT_EQ(trace[5], QStringLiteral("Size %1x").arg(k.width * 15) + trace[5].section(u'x', 1));
    EXPECT_TRUE(trace.contains(QStringLiteral("PrintText \"%1\" L (3000, 480) bold -1 colour &HFFFFFF size 16")
                                   .arg(QLatin1String(k.title))));
    // Only the three leaders' keys ask their question, once each; every other report asks nothing.
    EXPECT_EQ(e.asked, QByteArray(k.key).startsWith("stMENEURS") ? 1 : 0);
  }
}

TEST(SeasonReportMenu, NothingWithoutTheWindowOrForAnotherKey) {
  Env e;
  EXPECT_FALSE(e.run(QStringLiteral("StLISTGAMES"), false));
  EXPECT_FALSE(e.run(QStringLiteral("stRAPJOUEUR"), false));
  EXPECT_FALSE(e.run(QStringLiteral("stPRINT")));
  EXPECT_EQ(e.preview.PictureCount(), 0);
  EXPECT_EQ(e.m.ReportPageCount, 0);
  // Keys are matched case-sensitively, so the lower-case spelling is not a report key.
  EXPECT_FALSE(season::IsSeasonReportKey(QStringLiteral("stlistgames")));
  // The per-minute leaders of a season with a game without time: the message, nothing drawn.
  e.s.untimed = true;
  EXPECT_FALSE(e.run(QStringLiteral("stMENEURSMIN")));
  EXPECT_EQ(e.sink.messages.size(), 1u);
  EXPECT_EQ(e.preview.PictureCount(), 0);
}
