#include "foundation/GameFileHeader.h"

#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "foundation/cinifile.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

using Refusal = GameFileHeader::Refusal;

// How much of a file's beginning tells what kind of text it is.
constexpr qint64 kHeadBytes = 64 * 1024;

// The control bytes that no text of a game file holds (tab, LF and CR are text).
bool IsControlByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 && b != '\t' && b != '\n' && b != '\r';
}

// UTF-16 without a byte-order mark: plain text in it has a NUL beside nearly every character,
// always on the same side.
bool LooksLikeUtf16(const QByteArray& head) {
  const qsizetype pairs = std::min<qsizetype>(head.size() / 2, 512);
  if (pairs < 2) return false;
  qsizetype nulFirst = 0, nulSecond = 0;
  for (qsizetype i = 0; i < pairs; ++i) {
    if (head[2 * i] == '\0') ++nulFirst;
    if (head[2 * i + 1] == '\0') ++nulSecond;
  }
  const qsizetype many = pairs * 9 / 10, few = pairs / 10;
  return (nulFirst >= many && nulSecond <= few) || (nulSecond >= many && nulFirst <= few);
}

// Why a readable file that holds no game of version 2.0 is none.
Refusal ContentRefusal(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refusal::CannotRead;
  const QByteArray head = file.read(kHeadBytes);
  if (file.error() != QFileDevice::NoError) return Refusal::CannotRead;
  if (head.isEmpty()) return Refusal::Empty;
  if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") || LooksLikeUtf16(head)) return Refusal::Utf16;
  if (std::any_of(head.begin(), head.end(), IsControlByte)) return Refusal::NotText;
  if (head.contains('\r') && !head.contains('\n')) return Refusal::CrOnlyLines;
  if (!platform::ProfileStore::instance().hasSection(path, gamefile::kDetails)) return Refusal::NoDetails;
  return Refusal::OtherVersion;
}

// String-table ids of the reasons, by Refusal.
int RefusalTextId(Refusal why) {
  switch (why) {
    case Refusal::None: return 0;
    case Refusal::Missing: return 1329;       // "does not exist"
    case Refusal::LinkLoop: return 1330;      // "is a loop of symbolic links"
    case Refusal::Folder: return 1331;        // "is a folder"
    case Refusal::CannotRead: return 1332;    // "cannot be read"
    case Refusal::Empty: return 1344;         // "is empty"
    case Refusal::Utf16: return 1345;         // "is UTF-16 text"
    case Refusal::NotText: return 1346;       // "holds bytes that are not text"
    case Refusal::CrOnlyLines: return 1347;   // "has lines ended by CR alone"
    case Refusal::NoDetails: return 1348;     // "has no [DETAILS] section"
    case Refusal::OtherVersion: return 1349;  // "is not a game of version 2.0"
  }
  return 0;
}

}  // namespace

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

GameFileHeader::Refusal GameFileHeader::ReadRefusal(const QString& path) {
  if (path.isEmpty()) return Refusal::Missing;
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
    if (errno == ELOOP) return Refusal::LinkLoop;
    return errno == ENOENT || errno == ENOTDIR ? Refusal::Missing : Refusal::CannotRead;
  }
  if (S_ISDIR(st.st_mode)) return Refusal::Folder;
  // A pipe or a device is never opened: reading one could wait for ever.
  if (!S_ISREG(st.st_mode)) return Refusal::CannotRead;
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? Refusal::None : Refusal::CannotRead;
}

QString GameFileHeader::RefusalText(Refusal why, int languageOffset) {
  const int id = RefusalTextId(why);
  return id ? Tr(id, languageOffset) : QString();
}

QString GameFileHeader::RefusedMessage(const QString& path, Refusal why, int languageOffset) {
  return Tr(1059, languageOffset) + QStringLiteral("\n\n\"") + QFileInfo(path).absoluteFilePath() +
         QStringLiteral("\" ") + RefusalText(why, languageOffset);
}

GameFileHeader::Facts GameFileHeader::Probe(const QString& path) {
  Facts facts;
  facts.refusal = ReadRefusal(path);
  if (facts.refusal != Refusal::None) return facts;
  cinifile ini;
  ini.setPath(path);
  facts.isGame = ini.get(gamefile::kDetails, gamefile::kVersionKey) == gamefile::kVersion;
  facts.inputType = Val(ini.get(gamefile::kDetails, gamefile::kInputTypeKey));
  const QString finished = ini.get(gamefile::kDetails, gamefile::kFinishedKey);
  facts.finished = Val(finished) != 0;
  facts.markedRunning = finished == QLatin1String("0");
  facts.recorded = ini.get(QStringLiteral("PERIODE1"), QStringLiteral("2")).size() > 4;
  if (!facts.isGame) facts.refusal = ContentRefusal(path);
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
