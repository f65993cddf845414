/*
 * Prints each season report from one sample season into PDF files through PrintReportToPdf, and
 * checks that each file has as many pages as the report says. Env builds the module state, a
 * SampleSeason tied to it, the preview and a message sink. Each report is printed into the shared
 * preview and written out before the next one runs.
 */
#include "SampleSeason.h"

#include "season/reports/GameListReport.h"
#include "season/reports/LeadersReport.h"
#include "season/reports/PlayerReport.h"
#include "season/reports/ReportPdf.h"
#include "season/reports/StatListReport.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"
#include "foundation/StringTable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

// Every report printed to PDF through the preview's printing path: the file holds one page per
// report page. With BS_REPORT_PDF_DIR set the files are kept there for looking at.

namespace {

struct Env : fake::AppInit {
  // m is declared before s, so it exists when s keeps a reference to it and writes labels into it.
  Env() : s(m) {}

  // Prints the report to a PDF named name and returns the number of pages in the file.
  int pdf(const QString& name) {
    const QString dir = qEnvironmentVariableIsSet("BS_REPORT_PDF_DIR") ? qEnvironmentVariable("BS_REPORT_PDF_DIR")
                                                                        : tmp.path();
    const QString path = dir + u'/' + name + QStringLiteral(".pdf");
    EXPECT_TRUE(season::PrintReportToPdf(preview, m, path, sink));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Counts pages by "/Type /Page" followed by a line break, which leaves out "/Type /Pages"; a
    // file that cannot be opened gives -1.
    return f.readAll().count("/Type /Page\n");
  }

  QTemporaryDir tmp;
  Module1 m;
  fake::SampleSeason s;
  ReportDocument preview{m};
  CollectingSink sink;
};

}  // namespace

TEST(ReportPdf, EveryReportPageOnePdfPage) {
  for (int lang : {0, 4000}) {
    Env e;
    // The language is set before Tab, whose captions are looked up with the current offset.
    e.m.LanguageOffset = static_cast<qint16>(lang);
    e.s.Games(50);
    e.s.Players(14);
    e.s.Tab(25);
    e.s.players[0].rows[3].selected = true;
    const QString suffix = lang ? QStringLiteral("_fr") : QStringLiteral("_en");
    auto check = [&](const QString& name) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_EQ(e.pdf(name + suffix), e.m.ReportPageCount);
    };
    season::GameListReport games(e.s, e.m, e.preview);
    games.RapGameList(false);
    check(QStringLiteral("StLISTGAMES"));
    games.RapGameList(true);
    check(QStringLiteral("StLISTGAMESSOMM"));
    season::StatListReport lists(e.s, e.m, e.preview);
    for (bool shots : {true, false})
      for (bool players : {true, false}) {
        lists.RapportDePartie2(players, shots);
        check(QStringLiteral("st%1%2").arg(players ? "STATJOUEURS" : "STATLIGNES", shots ? "" : "AUTRES"));
      }
    season::LeadersReport leaders(e.s, e.m, e.preview, e.sink);
    for (int mode = 0; mode < 3; ++mode) {
      leaders.RapportMeneurs(mode, [](const QString&, const QString&) { return true; });
      check(QStringLiteral("stMENEURS%1").arg(mode));
    }
    season::PlayerReport player(e.s, e.m, e.preview);
    player.RapJoueur(true);
    check(QStringLiteral("stRAPJOUEUR"));
    player.RapJoueur(false);
    check(QStringLiteral("stRAPLIGNE"));
  }
}

TEST(ReportPdf, AnUnwritableFileIsReported) {
  Env e;
  season::GameListReport(e.s, e.m, e.preview).RapGameList(false);
  // A path in a directory that does not exist makes printing fail with one message.
  EXPECT_FALSE(season::PrintReportToPdf(e.preview, e.m, QStringLiteral("/nonexistent/dir/x.pdf"), e.sink));
  ASSERT_EQ(e.sink.messages.size(), 1u);
}

TEST(ReportPdf, LargeSeasons) {
  {
    Env e;
    e.s.Games(1000);
    season::GameListReport(e.s, e.m, e.preview).RapGameList(true);
    EXPECT_EQ(e.m.ReportPageCount, 27);
    EXPECT_EQ(e.pdf(QStringLiteral("games1000")), 27);
  }
  {
    Env e;
    e.s.Tab(1000);
    season::PlayerReport(e.s, e.m, e.preview).RapJoueur(true);
    // A player tab holds 19 rows on the first page and 50 on each later one. Since 19 + 19 * 50 =
    // 969, 1000 games need a 21st page.
    EXPECT_EQ(e.m.ReportPageCount, 21);
    EXPECT_EQ(e.pdf(QStringLiteral("player1000")), 21);
  }
}
