#pragma once

#include <QString>

class MessageSink;

namespace gamefile {
// The header section of a game file and the version this program reads and writes.
inline const QString kDetails = QStringLiteral("DETAILS");
inline const QString kVersion = QStringLiteral("2.0");

// Keys of the header.
inline const QString kVersionKey = QStringLiteral("VERSION");
inline const QString kInputTypeKey = QStringLiteral("INPUTTYPE");  // 1 manual input, else live
inline const QString kFinishedKey = QStringLiteral("TERMINE");     // 1 once the game is over
inline const QString kNotesKey = QStringLiteral("NOTES");
inline const QString kKeepBonusKey = QStringLiteral("KEEPBONUS");
inline const QString kEventNumberKey = QStringLiteral("EVENUM");
// "EQUIPE0COL" or "EQUIPE1COL": a team's colour in the live window.
QString TeamColourKey(int team);
}  // namespace gamefile

// The one place that knows what a game file's header says: whether the file is a game of this
// program, how it was entered, whether it is finished, and where it opens; and the one writer of
// its keys.
class GameFileHeader {
 public:
  enum class OpensIn { Nothing, LiveWindow, ManualWindow, ScoreCard };

  // Why a file is no game of this program, in the order the reasons are looked for. The first
  // four are found without reading the file (a folder, a pipe or a device is never opened); the
  // others from its first bytes and its sections.
  enum class Refusal {
    None,          // a game: "VERSION" of [DETAILS] is exactly "2.0"
    Missing,       // nothing at the path, or a link to nothing
    LinkLoop,      // symbolic links that lead back to themselves
    Folder,        // a folder
    CannotRead,    // no permission to read it, a device or a pipe, a read error
    Empty,         // zero bytes
    Utf16,         // UTF-16 text: a byte-order mark, or a NUL byte beside every character
    NotText,       // NUL or other control bytes
    CrOnlyLines,   // lines ended by CR alone, so the file reads as one line
    NoDetails,     // no [DETAILS] section
    OtherVersion,  // [DETAILS] without "VERSION" 2.0
  };

  struct Facts {
    bool isGame = false;     // "VERSION" is exactly "2.0"
    Refusal refusal = Refusal::None;  // why it is no game (None for a game)
    double inputType = 0;    // "INPUTTYPE"
    bool finished = false;   // "TERMINE" is not 0
    bool markedRunning = false;  // "TERMINE" is exactly "0" (a missing key is not)
    bool recorded = false;   // the first period holds a second event (key "2" longer than 4 characters)

    bool manualInput() const { return inputType == 1; }
    // Where "LIVENew" and "LIVEOpen" show the game: the manual window for a game of manual
    // input, else the live window (nothing for a file that is no game).
    OpensIn forInput() const;
    // Where the command line opens it: a recorded game for input, any other in the score card.
    OpensIn fromCommandLine() const;
  };

  // Reads the header of the file at path; a missing or unreadable file is no game, and the
  // facts say why.
  static Facts Probe(const QString& path);
  // Whether the file at path can be read at all (Missing, LinkLoop, Folder, CannotRead or None),
  // without reading what it holds.
  static Refusal ReadRefusal(const QString& path);

  // The reason in the user's language, as every room tells it ("cannot be read").
  static QString RefusalText(Refusal why, int languageOffset);
  // The message of an open command that refuses the file at path (under the title of id 1060):
  // the text of id 1059, then the file's full path followed by the reason.
  static QString RefusedMessage(const QString& path, Refusal why, int languageOffset);

  // Writes one header key of the game at path. On failure the file is unchanged, the reason is
  // told to sink in the user's language (when a sink is given) and the result is false.
  static bool Write(const QString& path, const QString& key, const QString& value, MessageSink* sink,
                    int languageOffset);
};
