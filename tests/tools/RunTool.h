#pragma once

// Runs a command-line tool of the build and collects what it printed, how it ended and what it
// left in its working folder.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

struct ToolRun {
  bool ended = false;
  int exitCode = -1;
  QString out, err;
  QStringList left;  // what the run left in its working folder, which is its home folder too
};

// Runs a tool in an empty folder of its own, as from a terminal without a screen (no display and
// no platform chosen); one that has not ended after timeoutMs is killed. inChild, when given, runs
// in the tool's process just before the tool starts (to change its rights or its limits).
inline ToolRun RunTool(const QString& tool, const QStringList& args, int timeoutMs = 20000,
                       const std::function<void()>& inChild = {}) {
  ToolRun r;
  QTemporaryDir dir, runtime;  // the toolkit's own runtime folder, so that it says nothing of it
  if (!dir.isValid() || !runtime.isValid()) return r;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), dir.path());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(display));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(dir.path());
  if (inChild) p.setChildProcessModifier(inChild);
  p.start(QStringLiteral(BS_TOOLS_DIR "/") + tool, args);
  r.ended = p.waitForFinished(timeoutMs);
  if (!r.ended) {
    p.kill();
    p.waitForFinished();
  }
  r.exitCode = r.ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  r.left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  return r;
}
