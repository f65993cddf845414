/*
 * Reads and writes the [CONFIGURATION] section of the settings file through the one cinifile held
 * in Module1. Every reader and writer first calls PointAtConfig, so the path and section are set
 * again even after another caller has pointed the same object at a game file.
 * ReadColoursAndLanguage sets LanguageOffset, which ReadLabelsAndFolders then uses for its default
 * label texts and its failure messages, so the language is read first. A failed write is told to
 * the optional MessageSink in the current language and returned as false; with no sink it fails
 * silently.
 */
#include "foundation/Settings.h"

#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <cstdlib>

namespace {

const QString kConfiguration = QStringLiteral("CONFIGURATION");

// True when the text starts with a number (blanks skipped, an optional sign, then a digit or
// a decimal point followed by a digit), as opposed to a text whose value only reads as 0.
bool StartsWithNumber(const QString& text) {
  // Examples: " -.5" and "+7" start with a number; "", "abc", "." and "-x" do not.
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  auto digit = [&](qsizetype at) { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
  if (digit(i)) return true;
  return i < text.size() && text[i] == u'.' && digit(i + 1);
}

qint32 ZoneColour(cinifile& ini, const QString& key, qint32 fallback) {
  ini.setKey(key);
  const QString v = ini.Value();
  // A stored "0" is kept as colour 0, while an empty or non-numeric value such as "red" takes the
  // fallback.
  return StartsWithNumber(v) ? ToInt32(Val(v)) : fallback;
}

void PointAtConfig(Module1& m) {
  m.Ini.setPath(m.ConfigPath());
  m.Ini.setSection(kConfiguration);
}

bool WriteConfig(Module1& m, const QString& key, const QString& value, MessageSink* sink) {
  PointAtConfig(m);
  m.Ini.setKey(key);
  if (m.Ini.setValue(value)) return true;
  // With a null sink the failure is only seen in the return value.
  if (sink) ReportWriteFailure(*sink, m.ConfigPath(), m.Ini.lastError(), m.LanguageOffset);
  return false;
}

QString TrueFalse(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

const std::array<qint32, 16>& InitialCustomColours() {
  static const std::array<qint32, 16> colours = {0x80C0FF, 0xB0FFB0, 0xD3D3A9, 0x9D9DFF, 0xFFBB77, 0x6C6CFF,
                                                 0xA9FF53, 0xC9C9C9, 0xD6ABAB, 0xBBBB77, 0x3E9EFF, 0x80FF00,
                                                 0x4848FF, 0x84FFFF, 0x9B9B9B, 0xFF9428};
  return colours;
}

QString WebPageAddress(int languageOffset) {
  return languageOffset == 4000 ? QStringLiteral("https://korvane.example.org/fr/")
                                : QStringLiteral("https://korvane.example.org/en/");
}

void ReportWriteFailure(MessageSink& sink, const QString& path, const QString& reason, int languageOffset) {
  // The title is text 1060, and the body is the failure text with the path on the next line; the
  // reason gets its own line only when it is not empty.
  sink.showMessage(Tr(1060, languageOffset), Tr(kIdWriteFailed, languageOffset) + QStringLiteral("\n") + path +
                                                 (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
}

void ReadColoursAndLanguage(Module1& m) {
  PointAtConfig(m);
  m.ZoneColours[0] = ZoneColour(m.Ini, QStringLiteral("COULEUR2PTS"), kDefaultColour2Pts);
  m.ZoneColours[1] = ZoneColour(m.Ini, QStringLiteral("COULEURBOX"), kDefaultColourBox);
  m.ZoneColours[2] = ZoneColour(m.Ini, QStringLiteral("COULEUR3PTS"), kDefaultColour3Pts);

  m.Ini.setKey(QStringLiteral("COULEURBUT"));
  m.ButtonColour = ToInt32(Val(m.Ini.Value()));
  // Unlike the zone colours, 0 here means unset, so a stored "0" or any text that reads as 0 takes
  // the default.
  if (m.ButtonColour == 0) m.ButtonColour = kDefaultButtonColour;

  // 1000 and 4000 are French, 0 English; any other value would find no text for its ids and
  // starts in English. The file keeps what it holds until the language is switched.
  m.Ini.setKey(QStringLiteral("LANGUE"));
  const qint32 language = ToInt32(Val(m.Ini.Value()));
  // A stored 1000 is kept as 1000 in the file but becomes 4000 in memory.
  m.LanguageOffset = language == 1000 || language == 4000 ? 4000 : 0;
}

bool ReadLabelsAndFolders(Module1& m, MessageSink* sink) {
  bool ok = true;
  const struct {
    const char* key;
    const char* prefix;
    int textId;
  } labels[] = {{"STATU1", "U1-", 1292}, {"STATU2", "U2-", 1293}};
  for (int i = 0; i < 2; ++i) {
    const QString key = QString::fromLatin1(labels[i].key);
    PointAtConfig(m);
    m.Ini.setKey(key);
    m.UserStatLabels[i] = m.Ini.Value();
    // For example, "STATU1" holding "Rebonds" (no "-") becomes "U1-" plus text 1292 in the current
    // language.
    if (!m.UserStatLabels[i].contains(u'-')) {
      m.UserStatLabels[i] = QString::fromLatin1(labels[i].prefix) + Tr(labels[i].textId, m.LanguageOffset);
      if (WriteConfig(m, key, m.UserStatLabels[i], sink)) {
        m.UserStatLabels[i] = m.Ini.Value();  // read back as the file now has it
      } else {
        ok = false;  // the default stays in memory
      }
    }
  }

  QString* folders[] = {&m.LastPathGame, &m.LastPathBmp};
  const QString folderKeys[] = {QStringLiteral("LASTPATHGAME"), QStringLiteral("LASTPATHBMP")};
  for (int i = 0; i < 2; ++i) {
    PointAtConfig(m);
    m.Ini.setKey(folderKeys[i]);
    *folders[i] = m.Ini.Value();
    // For example, an empty folder or "C:" is replaced by the program folder.
    if (folders[i]->size() < 3) {
      *folders[i] = m.ProgramFolder;
      // The write comes before "&& ok", so it is still attempted after an earlier repair has
      // failed.
      ok = WriteConfig(m, folderKeys[i], m.ProgramFolder, sink) && ok;
    }
  }
  return ok;
}

void ReadKeypadAndToggles(Module1& m) {
  PointAtConfig(m);
  for (KeypadKeyRecord& k : m.KeypadKeys) {
    m.Ini.setKey(k.Command);
    ApplyKeyBinding(k, m.Ini.Value());
  }
  m.Ini.setKey(QStringLiteral("SAVEREBOUND"));
  // Only the exact text "True" counts; "true" or "1" reads as off.
  m.SaveRebound = m.Ini.Value() == QLatin1String("True");
  m.Ini.setKey(QStringLiteral("KEYPAD"));
  m.KeypadOn = m.Ini.Value() == QLatin1String("True");
}

bool SaveKeypadOn(Module1& m, MessageSink* sink) { return WriteConfig(m, QStringLiteral("KEYPAD"), TrueFalse(m.KeypadOn), sink); }

bool SaveSaveRebound(Module1& m, MessageSink* sink) {
  return WriteConfig(m, QStringLiteral("SAVEREBOUND"), TrueFalse(m.SaveRebound), sink);
}

bool SaveLastFolders(Module1& m, MessageSink* sink) {
  // One message at most: a folder that cannot take the first write will not take the second.
  if (!WriteConfig(m, QStringLiteral("LASTPATHGAME"), m.LastPathGame, sink)) return false;
  return WriteConfig(m, QStringLiteral("LASTPATHBMP"), m.LastPathBmp, sink);
}

bool SwitchLanguage(Module1& m, MessageSink* sink) {
  // Going from 0 gives |0 - 4000| = 4000, and going from 4000 gives |4000 - 4000| = 0.
  m.LanguageOffset = static_cast<qint16>(std::abs(m.LanguageOffset - 4000));
  return WriteConfig(m, QStringLiteral("LANGUE"), QString::number(m.LanguageOffset), sink);
}

CommandLineGame ResolveCommandLineGame(cinifile& ini, const QString& arguments) {
  CommandLineGame game;
  if (arguments.isEmpty()) return game;
  QString path = arguments;
  path.remove(u'"');
  // The test is made on the raw arguments and is case-sensitive, so "game.gam" opens nothing and
  // leaves ini where it was.
  if (!arguments.contains(QLatin1String(".GAM"))) return game;
  ini.setPath(path);
  // The header probe alone decides the refusal and the window; the path is stored whether or not
  // the file is refused.
  const GameFileHeader::Facts header = GameFileHeader::Probe(path);
  game.path = path;
  game.refusal = header.refusal;
  game.where = header.fromCommandLine();
  return game;
}
