/*
 * Builds the settings a new installation starts with and writes them to the configuration file.
 * IsFirstRun tells from the size of [CONFIGURATION] whether they are needed. WriteFirstRunDefaults
 * then writes the pairs of DefaultConfiguration, one [TEAM] key for each entry of the static
 * sample-team table, and a roster section for each sample team that has players. Each section is
 * written in one writeMany call. The team at index i is [TEAM] key i+1, and its roster goes to
 * section [i+1] with one key per jersey.
 */
#include "foundation/FirstRun.h"

#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "platform/ProfileStore.h"

namespace {

// One sample player as written to a roster section: the jersey becomes the key, and the other
// fields become the value built by RosterEntry.
struct SamplePlayer {
  const char* jersey;
  int position;  // 0 Center, 1 Forward, 2 Guard
  const char* name;
  const char* height;
  const char* weight;
  int age;
  const char* grade;
};

struct SampleTeam {
  // The record is written unchanged as the value of the team's [TEAM] key; nothing here splits or
  // checks it.
  const char* record;  // abbreviation, category, full name, labels, minutes, periods, bonus, fouls, colour, main
  // An empty roster writes no section, so of the six sample teams only the first four get one.
  std::vector<SamplePlayer> roster;
};

// The sample teams. The player names are made up; the other fields are those a new installation
// has always shipped with (including the odd "7pi 4in" and "Virual").
const std::vector<SampleTeam>& SampleTeams() {
  // A function-local static: the table is built once, on the first call, and every later call
  // returns the same vector.
  static const std::vector<SampleTeam> teams = {
      {"LYNX,AAA ,Basketball College ,U1----,U2----,2,4,5,5,2,8438015,0",
       {{"1", 0, "Adrien Poulsard", "6ft 11in", "185lbs", 18, "Senior"},
        {"2", 1, "Benoit Calvary", "6ft 2in", "180lbs", 16, "Senior"},
        {"3", 1, "Cedric Hollenby", "7ft 0in", "210lbs", 17, "Senior"},
        {"4", 1, "Dario Fenwright", "6ft 3in", "198lbs", 17, "Senior"},
        {"5", 2, "Elias Marchetton", "6ft 8in", "176lbs", 18, "Senior"},
        {"10", 2, "Fabien Tourvelle", "6ft 3in", "156lbs", 16, "Senior"},
        {"11", 0, "Gaspard Ninnet", "6ft 10in", "190lbs", 17, "Senior"},
        {"12", 2, "Hugo Brasseval", "6ft 4in", "167lbs", 17, "Senior"},
        {"13", 0, "Ivo Lanterman", "7ft 2in", "210lbs", 18, "Senior"},
        {"14", 0, "Jules Ostrander", "6ft 10in", "165lbs", 18, "Senior"},
        {"20", 2, "Kevin Dumarais", "6ft 1in", "150lbs", 15, "Senior"},
        {"21", 0, "Lucien Paravane", "6ft 7in", "189lbs", 17, "Senior"},
        {"22", 1, "Mathis Quillard", "6ft 8in", "195lbs", 16, "Senior"},
        {"23", 1, "Noah Verlinde", "6ft 11in", "200lbs", 19, "Senior"},
        {"24", 0, "Olivier Sablonne", "6ft 5in", "180lbs", 17, "Senior"},
        {"90", 2, "Pierre Ambrevin", "5ft 11in", "130lbs", 16, "Senior"},
        {"91", 0, "Quentin Roshalt", "6ft 9in", "185lbs", 17, "Senior"},
        {"92", 2, "Remi Tavernal", "6ft 2in", "150lbs", 17, "Senior"},
        {"93", 0, "Simon Ulbrecque", "7ft 8in", "230lbs", 17, "Senior"},
        {"94", 1, "Thibault Wendrel", "6ft 4in", "165lbs", 17, "Senior"}}},
      {"COUGAR,AA ,State College ,U1-U1 Field,U2-U2 Field,4,4,5,5,2,12303223,0",
       {{"1", 2, "Aaron Kestlow", "5ft 10in", "150lbs", 17, "Junior"},
        {"2", 2, "Blake Mordell", "6ft 1in", "175lbs", 17, "Junior"},
        {"3", 2, "Caleb Thistlewood", "6ft 3in", "165lbs", 16, "Junior"},
        {"4", 1, "Derek Anselby", "6ft 5in", "190lbs", 17, "Junior"},
        {"5", 1, "Ethan Colquist", "6ft 5in", "190lbs", 16, "Junior"},
        {"10", 1, "Felix Grandmoor", "6ft 7in", "175lbs", 16, "Junior"},
        {"11", 0, "Gavin Hartsell", "6ft 7in", "170lbs", 15, "Junior"},
        {"12", 0, "Henry Ibbotsen", "6ft 10in", "165lbs", 17, "Junior"},
        {"13", 0, "Isaac Pellerow", "6ft 6in", "180lbs", 16, "Junior"},
        {"14", 0, "Jonah Kellaway", "7ft 2in", "200lbs", 18, "Junior"},
        {"90", 2, "Kyle Lindqvast", "6ft 4in", "175lbs", 16, "Junior"},
        {"91", 1, "Liam Morrowby", "7ft", "210lbs", 18, "Junior"},
        {"92", 0, "Mason Netherby", "6ft9in", "195lbs", 17, "Junior"},
        {"93", 1, "Nolan Orrick", "6ft 7in", "160lbs", 16, "Junior"},
        {"94", 2, "Owen Prestwold", "5ft 2in", "110lbs", 14, "Junior"}}},
      {"JAGUAR,AAAA ,Virtual College ,U1----,U2----,3,4,5,5,2,10329599,0",
       {{"1", 2, "Paul Rindmark", "6ft 5in", "160lbs", 16, "Virtual"},
        {"2", 2, "Quinn Salterby", "6ft 2in", "170lbs", 17, "Virtual"},
        {"3", 1, "Ryan Tollivant", "6ft 11in", "210lbs", 18, "Virtual"},
        {"4", 1, "Sean Underhay", "6ft 11in", "205lbs", 16, "Virual"},
        {"5", 1, "Tyler Wexbridge", "7ft 5in", "220lbs", 18, "Virtual"},
        {"10", 0, "Victor Yarrowby", "6ft 8in", "165lbs", 16, "Virtual"},
        {"11", 0, "Wesley Zandermoor", "6ft 10in", "180lbs", 17, "Virtual"},
        {"12", 1, "Xavier Ablemont", "6ft 5in", "145lbs", 16, "Virtual"},
        {"13", 0, "Yann Birchfold", "6ft 11in", "220lbs", 18, "Virtual"},
        {"14", 2, "Zack Coppervale", "5ft 4in", "120lbs", 14, "Virtual"}}},
      {"LION,A ,Somewhere College ,U1-U1 Field,U2-U2 Field,8,4,5,5,2,16749608,0",
       {{"0", 2, "Alain Drummeval", "6ft 5in", "165lbs", 17, "College"},
        {"1", 2, "Bastien Eckersall", "6ft 4in", "145lbs", 15, "College"},
        {"2", 0, "Clement Farrowdale", "6ft11in", "195lbs", 17, "College"},
        {"3", 1, "Damien Gillivrand", "7pi 4in", "220lbs", 17, "College"},
        {"4", 1, "Etienne Harkaway", "6ft 5in", "175lbs", 16, "College"},
        {"5", 0, "Florian Ivercombe", "5ft 11in", "145lbs", 15, "College"}}},
      {"TIGER,BB ,Small School ,U1----,U2----,1,4,5,5,2,16759671,0", {}},
      {"PUMA,CCC ,Very Small School ,U1----,U2----,2,4,5,5,2,11140947,0", {}},
  };
  return teams;
}

// The value of a roster key: six fields, each followed by a comma, without the jersey, which is
// the key. Example: position 1, name N, "6ft 2in", "180lbs", age 16 and "Senior" give "1,N,6ft
// 2in,180lbs,16,Senior,".
QString RosterEntry(const SamplePlayer& p) {
  // Each arg call fills the lowest-numbered placeholders still left: the first call fills %1, the
  // three-string call %2 to %4, and the last two fill %5 and %6.
  return QStringLiteral("%1,%2,%3,%4,%5,%6,")
      .arg(p.position)
      .arg(QString::fromUtf8(p.name), QString::fromUtf8(p.height), QString::fromUtf8(p.weight))
      .arg(p.age)
      .arg(QString::fromUtf8(p.grade));
}

}  // namespace

// Leaves ini pointed at configPath and [CONFIGURATION], so a caller sharing this object reads from
// there afterwards.
bool IsFirstRun(cinifile& ini, const QString& configPath) {
  ini.setPath(configPath);
  ini.setSection(QStringLiteral("CONFIGURATION"));
  return ini.INISection().size() < 10;
}

std::vector<std::pair<QString, QString>> DefaultConfiguration(const QString& programFolder, int languageOffset) {
  // Every key and most values are ASCII literals, read as Latin-1; the program folder and the two
  // translated descriptions already arrive as QString.
  auto s = [](const char* text) { return QString::fromLatin1(text); };
  // LANGUE is "0" whatever languageOffset is; only STATU1 and STATU2 follow the given language.
  return {
      {s("COULEUR2PTS"), s("9092558")},
      {s("COULEURBOX"), s("10132122")},
      {s("COULEUR3PTS"), s("8454143")},
      {s("COULEURBUT"), s("8421504")},
      {s("STATU1"), s("U1-") + Tr(1292, languageOffset)},
      {s("STATU2"), s("U2-") + Tr(1293, languageOffset)},
      {s("LANGUE"), s("0")},
      {s("SAVEREBOUND"), s("False")},
      {s("CLOCK"), s("13-ENTER")},
      {s("OK0"), s("8-BACK")},
      {s("CLR"), s("107-PLUS")},
      {s("PF"), s("105-9-PAGEUP")},
      {s("TF"), s("102-6-RIGHT")},
      {s("BS"), s("103-7-HOME")},
      {s("ST"), s("104-8-UP")},
      {s("DR"), s("98-2-DOWN")},
      {s("OR"), s("97-1-END")},
      {s("TO"), s("99-3-HOME")},
      {s("A"), s("110-.-DELETE")},
      {s("IN"), s("111-DIVISE")},
      {s("OUT"), s("106-MULT")},
      {s("All"), s("96-0-INS")},
      {s("OK1"), s("109-MINUS")},
      {s("KEYPAD"), s("True")},
      {s("U1"), s("100-4-LEFT")},
      {s("U2"), s("101-5-CLEAR")},
      {s("LASTPATHGAME"), programFolder},
      {s("LASTPATHBMP"), programFolder},
  };
}

bool WriteFirstRunDefaults(const QString& configPath, const QString& programFolder, int languageOffset,
                           MessageSink* sink) {
  // Every write below goes through this one store, so its lastError after the loop belongs to the
  // write that failed.
  auto& store = platform::ProfileStore::instance();
  // One file write per section: the result is the same as writing key by key, and a new
  // installation does not wait for 85 flushes to disk.
  bool ok = store.writeMany(configPath, QStringLiteral("CONFIGURATION"), DefaultConfiguration(programFolder, languageOffset));

  std::vector<std::pair<QString, QString>> teamKeys;
  const auto& teams = SampleTeams();
  // Keys "1" to "6" in table order; key i+1 is the team whose roster is written to section [i+1]
  // below.
  for (size_t i = 0; i < teams.size(); ++i) teamKeys.emplace_back(QString::number(i + 1), QString::fromUtf8(teams[i].record));
  // The && stops here when [CONFIGURATION] failed, and then neither [TEAM] nor any roster is
  // written.
  ok = ok && store.writeMany(configPath, QStringLiteral("TEAM"), teamKeys);

  // ok in the condition ends the loop at the first roster that fails, so later sections stay as
  // they were.
  for (size_t i = 0; ok && i < teams.size(); ++i) {
    if (teams[i].roster.empty()) continue;
    std::vector<std::pair<QString, QString>> roster;
    for (const SamplePlayer& p : teams[i].roster) roster.emplace_back(QString::fromUtf8(p.jersey), RosterEntry(p));
    // A plain assignment is enough, because the loop only runs while ok is true.
    ok = store.writeMany(configPath, QString::number(i + 1), roster);
  }
  // At most one report, for the first failing write, however many sections were skipped after it.
  if (!ok && sink) ReportWriteFailure(*sink, configPath, store.lastError(), languageOffset);
  return ok;
}
