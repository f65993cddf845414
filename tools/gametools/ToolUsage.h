#pragma once

// The command line of a tool: "--help" (or "-h") anywhere prints the usage on standard output
// and ends with exit status 0 before anything is read or written; a command line the tool
// refuses prints "NAME: REASON" and the usage on standard error, exit status 2.

#include "foundation/GameFileHeader.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

namespace tool_usage {

inline void Print(std::FILE* out, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

inline bool HelpAsked(const QStringList& args) {
  return args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"));
}

// usage ends with a line end.
inline int Help(const QString& usage) {
  Print(stdout, usage);
  return 0;
}

// The reason is left out when empty.
inline int Refuse(const char* name, const QString& reason, const QString& usage, int exitStatus = 2) {
  if (!reason.isEmpty()) Print(stderr, QLatin1String(name) + QStringLiteral(": ") + reason + u'\n');
  Print(stderr, usage);
  return exitStatus;
}

// An argument where the tool takes a file, a folder or a step that looks like an option.
inline bool LooksLikeOption(const QString& arg) { return arg.startsWith(u'-') && arg.size() > 1; }

// Called before the application object: a tool that draws runs without a display (a terminal, a
// test, a machine with no screen) on the offscreen platform, unless QT_QPA_PLATFORM names one.
inline void DrawWithoutDisplay() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Whether the file at path is a game the program's open commands open; if not, their refusal (the
// quoted path and why) goes to standard error, and the tool ends with status 1 without touching
// the file.
inline bool OpensAsGame(const QString& path, int languageOffset = 0) {
  const GameFileHeader::Facts header = GameFileHeader::Probe(path);
  if (header.isGame) return true;
  Print(stderr, GameFileHeader::RefusedMessage(path, header.refusal, languageOffset) + u'\n');
  return false;
}

}  // namespace tool_usage
