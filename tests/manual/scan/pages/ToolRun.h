#pragma once

// Runs a tool of the build (formscan, scanread) and collects its exit code and output lines.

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
