#include "FakeSeason.h"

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

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

// Every report printed to PDF through the preview's printing path: the file holds one page per
// report page. With BS_REPORT_PDF_DIR set the files are kept there for looking at.

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kTimed = false;
#else
constexpr bool kTimed = true;
#endif

QImage Chart(QColor mark) {
  QImage image(157, 250, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(1, 1, 155, 248);
  p.drawEllipse(QPointF(12, 125), 8, 8);
  p.drawArc(QRectF(-100, 20, 230, 210), -90 * 16, 180 * 16);
  p.setBrush(mark);
  for (int i = 0; i < 30; ++i) p.drawEllipse(QPointF(20 + (i * 37) % 120, 20 + (i * 53) % 210), 3, 3);
  return image;
}

struct Env : fake::AppInit {
  Env() {
    m.UserStatLabels = {QStringLiteral("DEF-Deflections"), QStringLiteral("CHG-Charges taken")};
    QRandomGenerator rnd(7);
    auto num = [&](int hi) { return QString::number(rnd.bounded(hi + 1)); };
    s.Set(QStringLiteral("lblNOMSTAT"), 0, s.team);
    s.Set(QStringLiteral("lblNOMSTAT"), 1, QStringLiteral("Opponent"));
    const char* labels[] = {"eTOT", "eTOTa", "eTOTpct", "eTOTpts", "eFT", "eFTa", "eFTpct", "eFTpts", "eF3", "eF3a",
                            "eF3pct", "eF3pts", "eFG", "eFGA", "eFGpct", "eFGpts", "eLU", "eLUa", "eLUpct", "eLUpts",
                            "eLUD", "eLUDa", "eLUDpct", "eLUDpts", "ePB", "ePBa", "ePBpct", "ePBpts", "eDK", "eDKa",
                            "eDKpct", "eDKpts", "eFAUTE", "eTFaute", "eA", "eBS", "eST", "eORB", "eDRB", "eAUTRE",
                            "eAUTRE2"};
    for (int k = 0; k < 2; ++k)
      for (const char* l : labels)
        s.Set(QLatin1String(l), k,
              QString(QLatin1String(l)).endsWith(QLatin1String("pct")) ? QStringLiteral("45.5%") : QStringLiteral("12.25"));
    s.Set(QStringLiteral("lblRES"), 0, QStringLiteral("8-3-1"));
    s.Set(QStringLiteral("lblRESREC"), 0, QStringLiteral("5-1"));
    s.Set(QStringLiteral("lblRESVIS"), 0, QStringLiteral("3-2-1"));
    for (int k = 0; k < 2; ++k) {
      s.pictures[{int(season::SeasonPicture::Courtprint), k}] = Chart(Qt::black);
      s.pictures[{int(season::SeasonPicture::courtstatZONE), k}] = Chart(QColor(255, 200, 0));
      s.pictures[{int(season::SeasonPicture::Courtprintjoueur), k}] = Chart(Qt::black);
      s.pictures[{int(season::SeasonPicture::picJoueur), 2 * k + 1}] = Chart(QColor(0, 200, 0));
    }
    const char* captions[] = {"TOTAL", "AVERAGE PER GAME", "AVERAGE PER MINUTE"};
    for (int v = 0; v < 3; ++v) {
      s.Set(QStringLiteral("lblJ"), v, QLatin1String(captions[v]));
      s.Set(QStringLiteral("lblL"), v, QLatin1String(captions[v]));
    }
    (void)num;
  }

  void Games(int n) {
    QRandomGenerator rnd(11);
    for (int i = 0; i < n; ++i) {
      fake::Row& r = s.games.Add(QStringLiteral("P%1").arg(i + 1), 69);
      const bool away = i % 3 == 0;
      const QString other = QStringLiteral("TEAM%1-M").arg(i % 9);
      r.cells[0] = QStringLiteral("2024-%1-%2").arg(i / 28 % 12 + 1, 2, 10, QChar(u'0')).arg(i % 28 + 1, 2, 10, QChar(u'0'));
      r.cells[1] = QStringLiteral("Season");
      r.cells[3] = away ? s.team : other;
      r.cells[5] = away ? other : s.team;
      r.cells[4] = QString::number(50 + rnd.bounded(40));
      r.cells[6] = QString::number(50 + rnd.bounded(40));
      for (int c = 17; c < 17 + 52; ++c) r.cells[c] = QString::number(rnd.bounded(12));
    }
    s.Set(QStringLiteral("lblNBGAMES"), 0, QString::number(n));
  }
  void Players(int n) {
    QRandomGenerator rnd(13);
    for (int v = 0; v < 3; ++v)
      for (int i = 0; i < n; ++i) {
        fake::Row& r = s.players[v].Add(QStringLiteral("J%1").arg(4 + i), 55);
        fake::Row& l = s.lines[v].Add(QStringLiteral("L%1").arg(i), 55);
        for (int c = 2; c < 53; ++c) {
          const QString value = v == 0 ? QString::number(rnd.bounded(200)) : QString::number(rnd.bounded(900) / 100.0, 'f', 2);
          r.cells[c] = value;
          l.cells[c] = value;
        }
        for (int c : {9, 13, 17, 21, 25, 29, 33, 37, 41}) r.cells[c] = l.cells[c] = QStringLiteral("43.8%");
        r.cells[0] = QString::number(4 + i);
        r.cells[1] = QStringLiteral("Player Number%1").arg(4 + i);
        r.cells[2] = v == 2 ? QStringLiteral("--") : QStringLiteral("%1:%2").arg(100 + i).arg(10 + i);
        r.cells[3] = QStringLiteral("12");
        r.cells[53] = i % 3 == 0 ? QStringLiteral("Guard") : QStringLiteral("Forward");
        l.cells[0] = QString::number(i + 1);
        l.cells[1] = QStringLiteral("%1-%2-%3-%4-%5").arg(4 + i).arg(5 + i).arg(6 + i).arg(7 + i).arg(8 + i);
        l.cells[2] = r.cells[2];
        l.cells[3] = r.cells[3];
      }
  }
  void Tab(int n) {
    const char* records[] = {"PT", "RAT", "TIME", "Made", "Att", "2PT", "3PT", "FT", "FG", "LUL", "LUR",
                             "PB", "DK", "Ast", "BS", "ST", "TO", "OR", "DR", "TR", "U1", "U2"};
    for (int t = 0; t < 2; ++t) {
      for (const char* r : records)
        s.records[t].Add(QString(), 3).cells = QStringList{QLatin1String(r), QStringLiteral("21"),
                                                          QStringLiteral("2024-02-03 @ TEAM2-M+")};
      for (int i = 0; i < n; ++i) {
        fake::Row& r = s.tabGames[t].Add(QStringLiteral("P%1").arg(i), 59);
        for (int c = 9; c < 57; ++c) r.cells[c] = QString::number((c * 7 + i) % 13);
        r.cells[0] = QStringLiteral("2024-01-%1").arg(i % 28 + 1, 2, 10, QChar(u'0'));
        r.cells[3] = i % 2 ? QStringLiteral("@ TEAM3-M") : QStringLiteral("TEAM4-M");
        r.cells[7] = QStringLiteral("Guard");
        r.cells[8] = QStringLiteral("24:10");
        for (int g = 0; g < 9; ++g) r.cells[14 + 4 * g] = QStringLiteral("50.0%");
      }
      const char* tabLabels[] = {"jTOT", "jTOTa", "jTOTpts", "jF2", "jF2A", "jF2pts", "jF3", "jF3a", "jF3pts",
                                 "jFT", "jFTa", "jFTpts", "jFG", "jFGA", "jFGpts", "jLU", "jLUa", "jLUpts",
                                 "jLUD", "jLUDa", "jLUDpts", "jPB", "jPBa", "jPBpts", "jDK", "jDKa", "jDKpts",
                                 "jFAUTE", "jTFaute", "jA", "jBS", "jST", "jTO", "jORB", "jDRB", "jTRB",
                                 "jAUTRE", "jAUTRE2"};
      for (const char* l : tabLabels) {
        s.Set(QLatin1String(l), 3 * t, QStringLiteral("123"));
        s.Set(QLatin1String(l), 3 * t + 1, QStringLiteral("5.13"));
        s.Set(QLatin1String(l), 3 * t + 2, QStringLiteral("0.21"));
      }
      for (const char* l : {"jTOTpct", "jF2pct", "jF3pct", "jFTpct", "jFGpct", "jLUpct", "jLUDpct", "jPBpct", "jDKpct"})
        s.Set(QLatin1String(l), t, QStringLiteral("47.1%"));
      s.Set(QStringLiteral("jGAME"), t, QString::number(n));
      s.Set(QStringLiteral("jTEMPS"), 2 * t + 1, QStringLiteral("24:10"));
      s.Set(QStringLiteral("jEFF"), 2 * t, QStringLiteral("14.2"));
      s.Set(QStringLiteral("jEFF"), 2 * t + 1, QStringLiteral("0.6"));
    }
    s.Set(QStringLiteral("lblNom"), 0, QStringLiteral("Player Number7"));
    s.Set(QStringLiteral("lblNO"), 0, QStringLiteral("7"));
    s.Set(QStringLiteral("lblNom"), 1, QStringLiteral("4-5-6-7-8"));
    s.Set(QStringLiteral("Label25"), 1, Tr(1177));
    s.Set(QStringLiteral("Label27"), 1, Tr(1179));
    s.Set(QStringLiteral("Label32"), 0, Tr(1405));
    s.Set(QStringLiteral("Label32"), 1, Tr(1412));
    s.Set(QStringLiteral("Label26"), 21, Tr(1024));
    s.Set(QStringLiteral("Label26"), 48, Tr(1005));
    s.Set(QStringLiteral("Label26"), 118, Tr(1181));
    s.Set(QStringLiteral("Label26"), 138, Tr(1024));
  }
  QString Tr(int id) { return ::Tr(id, m.LanguageOffset); }

  // Prints the report to a PDF named name and returns the number of pages in the file.
  int pdf(const QString& name, double* seconds = nullptr) {
    const QString dir = qEnvironmentVariableIsSet("BS_REPORT_PDF_DIR") ? qEnvironmentVariable("BS_REPORT_PDF_DIR")
                                                                        : tmp.path();
    const QString path = dir + u'/' + name + QStringLiteral(".pdf");
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(season::PrintReportToPdf(preview, m, path, sink));
    if (seconds) *seconds = timer.elapsed() / 1000.0;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return f.readAll().count("/Type /Page\n");
  }

  QTemporaryDir tmp;
  Module1 m;
  fake::Season s;
  ReportDocument preview{m};
  CollectingSink sink;
};

}  // namespace

TEST(ReportPdf, EveryReportPageOnePdfPage) {
  for (int lang : {0, 4000}) {
    Env e;
    e.m.LanguageOffset = static_cast<qint16>(lang);
    e.Games(50);
    e.Players(14);
    e.Tab(25);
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
  EXPECT_FALSE(season::PrintReportToPdf(e.preview, e.m, QStringLiteral("/nonexistent/dir/x.pdf"), e.sink));
  ASSERT_EQ(e.sink.messages.size(), 1u);
}

TEST(ReportPdf, LargeSeasonsInTime) {
  struct Timing {
    const char* what;
    double seconds, limit;
  };
  std::vector<Timing> timings;
  QElapsedTimer timer;
  {
    Env e;
    e.Games(1000);
    timer.start();
    season::GameListReport(e.s, e.m, e.preview).RapGameList(true);
    timings.push_back({"game list of 1,000 games with the summary", timer.elapsed() / 1000.0, 1});
    EXPECT_EQ(e.m.ReportPageCount, 27);
    double printed = 0;
    EXPECT_EQ(e.pdf(QStringLiteral("games1000"), &printed), 27);
    timings.push_back({"... printed to PDF", printed, 2});
  }
  {
    Env e;
    e.Players(300);
    timer.start();
    season::StatListReport(e.s, e.m, e.preview).RapportDePartie2(true, true);
    timings.push_back({"shots list of 300 rows", timer.elapsed() / 1000.0, 2});
  }
  {
    Env e;
    e.Tab(1000);
    timer.start();
    season::PlayerReport(e.s, e.m, e.preview).RapJoueur(true);
    timings.push_back({"player report of 1,000 games", timer.elapsed() / 1000.0, 2});
    EXPECT_EQ(e.m.ReportPageCount, 21);
    double printed = 0;
    EXPECT_EQ(e.pdf(QStringLiteral("player1000"), &printed), 21);
    timings.push_back({"... printed to PDF", printed, 3});
  }
  {
    Env e;
    e.Players(100);
    timer.start();
    season::LeadersReport(e.s, e.m, e.preview, e.sink).RapportMeneurs(1, [](const QString&, const QString&) {
      return false;
    });
    timings.push_back({"leaders of 100 players", timer.elapsed() / 1000.0, 2});
  }
  for (const Timing& t : timings) {
    std::printf("%-45s %.3f s\n", t.what, t.seconds);
    if (kTimed) EXPECT_LT(t.seconds, t.limit) << t.what;
  }
}
