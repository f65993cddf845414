#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A game file of a season fixture folder.
struct FixtureGame {
  QString name = QStringLiteral("A.GAM");
  QString date = QStringLiteral("2026-01-10");
  QString type = QStringLiteral("2");
  QString input = QStringLiteral("0");
  QString duration = QStringLiteral("10");  // DUREE; "0" is a game without a clock
  QString finished = QStringLiteral("1");   // TERMINE; empty leaves the key out
  QString version = QStringLiteral("2.0");  // empty leaves the key out
  QString visitor = QStringLiteral("LIONS"), visitorCategory = QStringLiteral("Senior");
  QString home = QStringLiteral("HAWKS"), homeCategory = QStringLiteral("Senior");
  QString visitorId = QStringLiteral("3"), homeId = QStringLiteral("1");
  QString location = QStringLiteral("Arena");
  // Roster lines ("5=1,Anne") of [0] and [1]; a side without lines has no section.
  QStringList roster0 = {QStringLiteral("5=1,Anne"), QStringLiteral("7=2,Bea")};
  QStringList roster1 = {QStringLiteral("4=0,Cleo"), QStringLiteral("9=2,Dora")};
  // Event records of [PERIODE1], numbered from 1.
  QStringList events;
};

inline QByteArray FixtureBytes(const FixtureGame& g) {
  QString t;
  auto kv = [&](const QString& k, const QString& v) { t += k + u'=' + v + QStringLiteral("\r\n"); };
  t += QStringLiteral("[DETAILS]\r\n");
  if (!g.version.isEmpty()) kv(QStringLiteral("VERSION"), g.version);
  kv(QStringLiteral("INPUTTYPE"), g.input);
  kv(QStringLiteral("DATE"), g.date);
  kv(QStringLiteral("EQUIPE0ID"), g.visitorId);
  kv(QStringLiteral("EQUIPE1ID"), g.homeId);
  kv(QStringLiteral("EQUIPE0ABB"), g.visitor);
  kv(QStringLiteral("EQUIPE1ABB"), g.home);
  kv(QStringLiteral("EQUIPE0CAT"), g.visitorCategory);
  kv(QStringLiteral("EQUIPE1CAT"), g.homeCategory);
  kv(QStringLiteral("ENDROIT"), g.location);
  kv(QStringLiteral("DUREE"), g.duration);
  kv(QStringLiteral("NBREPERIODE"), QStringLiteral("4"));
  kv(QStringLiteral("TYPE"), g.type);
  if (!g.finished.isEmpty()) kv(QStringLiteral("TERMINE"), g.finished);
  kv(QStringLiteral("EVENUM"), QString::number(g.events.size() + 1));
  const QStringList* rosters[2] = {&g.roster0, &g.roster1};
  for (int s = 0; s < 2; ++s) {
    if (rosters[s]->isEmpty()) continue;
    t += u'[' + QString::number(s) + QStringLiteral("]\r\n");
    for (const QString& l : *rosters[s]) t += l + QStringLiteral("\r\n");
  }
  if (!g.events.isEmpty()) {
    t += QStringLiteral("[PERIODE1]\r\n");
    for (qsizetype i = 0; i < g.events.size(); ++i) kv(QString::number(i + 1), g.events[i]);
  }
  return t.toLatin1();
}

inline void WriteFixture(const QString& folder, const FixtureGame& g) {
  QFile f(folder + u'/' + g.name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(FixtureBytes(g));
}

// One game of every game type with every input type (0 to 6 by 0 to 2, DUREE 0 with input 2),
// number 5 of the visitors scoring; how many.
inline int WriteEveryTypeAndInput(const QString& folder) {
  int n = 0;
  for (const char* type : {"0", "1", "2", "3", "4", "5", "6"})
    for (const char* input : {"0", "1", "2"}) {
      FixtureGame f;
      f.name = QStringLiteral("g%1.GAM").arg(++n);
      f.type = QString::fromLatin1(type);
      f.input = QString::fromLatin1(input);
      if (f.input == QLatin1String("2")) f.duration = QStringLiteral("0");
      f.events = {QStringLiteral("10:00,GFG,0-5,20,88")};
      WriteFixture(folder, f);
    }
  return n;
}

// Runs the season tool; its exit code and its output lines.
struct ToolRun {
  int exitCode = -1;
  QStringList lines;
  QString errors;
};

inline ToolRun RunSeasonDump(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(BS_TOOLS_DIR "/seasondump"), args);
  p.waitForFinished(60000);
  ToolRun r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  r.errors = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// The value of "Field=value" in lines; a null string when the field is missing.
inline QString Field(const QStringList& lines, const QString& field) {
  const QString prefix = field + u'=';
  for (const QString& l : lines)
    if (l.startsWith(prefix)) return l.mid(prefix.size());
  return QString();
}

// Compares two dumps line by line and names the first difference.
inline void ExpectSameLines(const QStringList& actual, const QStringList& expected) {
  const qsizetype n = std::min(actual.size(), expected.size());
  for (qsizetype i = 0; i < n; ++i)
    if (actual[i] != expected[i]) {
      ADD_FAILURE() << "line " << i << ": " << actual[i].toStdString() << " / expected " << expected[i].toStdString();
      return;
    }
  EXPECT_EQ(actual.size(), expected.size());
}
