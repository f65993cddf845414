#pragma once

// Runs a tool of the build (formscan, scanread) and collects its exit code and output lines; writes
// the game file formscan prints a team's jerseys from.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

struct ToolRun {
  int exitCode = -1;
  QStringList out;
};

inline ToolRun Tool(const char* name, const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(BS_TOOLS_DIR "/") + QLatin1String(name), args);
  ToolRun r;
  if (!p.waitForFinished(60000)) return r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  return r;
}

// A game file of two teams and nothing else, written as GAME.GAM in dir: its path, empty when it
// cannot be written.
inline QString WriteBareGame(const QString& dir) {
  const QString path = QDir(dir).filePath(QStringLiteral("GAME.GAM"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return QString();
  f.write("[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=1\r\nEQUIPE0ABB=LIONS\r\nEQUIPE1ABB=HAWKS\r\nTERMINE=0\r\n");
  return path;
}
