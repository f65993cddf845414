#include "foundation/GameFileHeader.h"

#include "foundation/Settings.h"
#include "foundation/TextUtil.h"
#include "foundation/cinifile.h"

QString gamefile::TeamColourKey(int team) {
  return QStringLiteral("EQUIPE") + QString::number(team) + QStringLiteral("COL");
}

GameFileHeader::OpensIn GameFileHeader::Facts::forInput() const {
  if (!isGame) return OpensIn::Nothing;
  return manualInput() ? OpensIn::ManualWindow : OpensIn::LiveWindow;
}

GameFileHeader::OpensIn GameFileHeader::Facts::fromCommandLine() const {
  if (!isGame) return OpensIn::Nothing;
  return recorded ? forInput() : OpensIn::ScoreCard;
}

GameFileHeader::Facts GameFileHeader::Probe(const QString& path) {
  Facts facts;
  cinifile ini;
  ini.setPath(path);
  facts.isGame = ini.get(gamefile::kDetails, gamefile::kVersionKey) == gamefile::kVersion;
  facts.inputType = Val(ini.get(gamefile::kDetails, gamefile::kInputTypeKey));
  const QString finished = ini.get(gamefile::kDetails, gamefile::kFinishedKey);
  facts.finished = Val(finished) != 0;
  facts.markedRunning = finished == QLatin1String("0");
  facts.recorded = ini.get(QStringLiteral("PERIODE1"), QStringLiteral("2")).size() > 4;
  return facts;
}

bool GameFileHeader::Write(const QString& path, const QString& key, const QString& value, MessageSink* sink,
                           int languageOffset) {
  cinifile ini;
  ini.setPath(path);
  if (ini.set(gamefile::kDetails, key, value)) return true;
  if (sink) ReportWriteFailure(*sink, path, ini.lastError(), languageOffset);
  return false;
}
