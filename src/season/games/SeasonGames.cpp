/*
 * Reads every finished game file of a folder into rows of a season games list, then totals,
 * averages and draws the shots of the games ticked for one chosen team. Form_Load fills the date
 * ranges and criteria lists while Loading keeps handlers from filtering, then calls LoadGamesList,
 * which runs loadGame into m_.StatsGame and addRow for each file it accepts. addRow keeps the
 * visible cells and, from HiddenBase on, one hidden block per side of summed player counts and
 * shot lists. Choosing a team or a criterion runs ApplyGameFilter, then RefreshTeamSummary, then
 * ComputeTeamStats, so every change of selection ends with the figures and charts built again from
 * Rows.
 */
#include "season/games/SeasonGames.h"

#include "season/games/TeamCharts.h"

#include "foundation/ZoneChart.h"

#include "foundation/CourtPictures.h"
#include "foundation/FileDamage.h"
#include "foundation/FileOrderRosters.h"
#include "foundation/GameFileHeader.h"
#include "foundation/GameFormat.h"
#include "foundation/GameLoader.h"
#include "foundation/ListSort.h"
#include "foundation/Localiser.h"
#include "foundation/Settings.h"
#include "foundation/StatsEngine.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "foundation/ToolbarKeys.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr qint32 kBlue = 0xFF0000;
constexpr qint32 kYellow = 0xFFFF;
constexpr qint32 kGrey = 0x808080;
// Larger than any game the program writes: such a file is not read.
constexpr qint64 kLargestGameFile = 64LL * 1024 * 1024;

QString DateText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// Passes every message of the games on (the told-once record lets each through once per file:
// what is damaged in a game, the records the statistics engine cannot count), but of the repairs
// that could not be written back only the first of a scan: every game of a read-only folder may
// bring one.
class ScanSink : public MessageSink {
 public:
  // The write-failure text is looked up once, in the scan's language, so each message can be
  // matched by its start.
  ScanSink(MessageSink& to, int languageOffset) : to_(to), writeFailed_(Tr(kIdWriteFailed, languageOffset)) {}
  void showMessage(const QString& title, const QString& text) override {
    // Only messages starting with the write-failure text are held back after the first one;
    // translated messages are never held back.
    if (text.startsWith(writeFailed_)) {
      if (writeFailureShown_) return;
      writeFailureShown_ = true;
    }
    to_.showMessage(title, text);
  }
  void showTranslatedMessage(const QString& title, const QString& text, const QString& english) override {
    to_.showTranslatedMessage(title, text, english);
  }

 private:
  MessageSink& to_;
  const QString writeFailed_;
  bool writeFailureShown_ = false;
};

// The messages of one read of a game go on as they come, but for the loader's message about a
// damaged file, which waits for the statistics engine: the records the engine leaves out of that
// game join it, so that a damaged game is told in one message naming the file and all that is
// left out of it.
class GameReadSink : public MessageSink {
 public:
  // The head is taken with language offset 0 and matched against the English text of a message, so
  // the match holds whatever the user's language.
  explicit GameReadSink(MessageSink& to) : to_(to), damagedHead_(Tr(kDamagedFileTextId, 0) + u'\n') {}
  // A damage message still held when the read ends is passed on here, so it is never lost even if
  // nothing joins it.
  ~GameReadSink() override { flush(); }
  GameReadSink(const GameReadSink&) = delete;
  GameReadSink& operator=(const GameReadSink&) = delete;

  // Whether the file's damage message waits: the engine's message then need not name the file.
  bool holdsDamage() const { return held_.has_value(); }

  void showMessage(const QString& title, const QString& text) override { to_.showMessage(title, text); }
  void showTranslatedMessage(const QString& title, const QString& text, const QString& english) override {
    // Only the first damage message of a read is held; a second one passes straight on while the
    // first waits.
    if (!held_ && english.startsWith(damagedHead_)) {
      held_ = Held{title, text, english};
      return;
    }
    // The next message with the replay-error title is appended to the held one, and both go out as
    // one message at once.
    if (held_ && title == kReplayErrorTitle) {
      held_->text += QStringLiteral("\n\n") + text;
      held_->english += QStringLiteral("\n\n") + english;
      flush();
      return;
    }
    to_.showTranslatedMessage(title, text, english);
  }

  void flush() {
    if (!held_) return;
    // held_ is emptied before the message is sent, so a second flush, such as the one in the
    // destructor, sends nothing.
    const Held h = *std::exchange(held_, std::nullopt);
    to_.showTranslatedMessage(h.title, h.text, h.english);
  }

 private:
  struct Held {
    QString title, text, english;
  };
  MessageSink& to_;
  const QString damagedHead_;
  std::optional<Held> held_;
};

// Why the scan leaves a file out: a file it cannot read is named as every open command names
// it ("cannot be read"); a game not over, or any other file, as a game file that is no 2.0 game.
QString SkipReason(const GameFileHeader::Facts& header, int languageOffset) {
  using Refusal = GameFileHeader::Refusal;
  // The four refusals about reaching the file take the shared refusal text; every other header
  // falls to the running mark.
  switch (header.refusal) {
    case Refusal::Missing:
    case Refusal::LinkLoop:
    case Refusal::Folder:
    case Refusal::CannotRead:
      return GameFileHeader::RefusalText(header.refusal, languageOffset);
    default:
      return header.markedRunning ? QStringLiteral("not finished") : QStringLiteral("not a 2.0 game");
  }
}

// The season order of file names: case-insensitive, then exact.
bool FileNameLess(const QString& a, const QString& b) {
  // Example: "ABC.gam" and "abc.gam" are equal without case, so the exact compare decides, and
  // "ABC.gam" comes first because 'A' (65) is below 'a' (97).
  const int c = a.compare(b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : a < b;
}

}  // namespace

SeasonGames::SeasonGames(Module1& state, const CourtPictures& courts, MessageSink& sink)
    : m_(state), courts_(courts), sink_(sink) {
  // Index 0 and 1 are the two charts: index 0 for the chosen team, index 1 for its opponents, as
  // drawShotList fills them.
  for (int i = 0; i < 2; ++i) {
    PicZoneBig[static_cast<size_t>(i)] = ZoneChartTemplate(i, courts.picZoneCoul());
    CourtprintORG[static_cast<size_t>(i)] = PrintCourt(i);
  }
  // The main window's design states of the season entries.
  for (const QString& key : MenuKeys()) Menu[key] = true;
  using namespace toolbar_keys;
  // Menu is written directly here, so MenuChanged is not called for these starting states.
  for (QLatin1String key : {StLISTGAMES, StLISTGAMESSOMM, stSTATJOUEURS, stSTATLIGNES}) Menu[key] = false;
}

const std::vector<QString>& SeasonGames::MenuKeys() {
  using namespace toolbar_keys;
  // The order of this list is the order in which Form_Unload and RefreshTeamSummary walk the menu
  // entries.
  static const std::vector<QString> keys = {StLISTGAMES,         StLISTGAMESSOMM,    stSTATJOUEURS, stSTATLIGNES,
                                            stSTATJOUEURSAUTRES, stSTATLIGNESAUTRES, stMENEURSTOT,  stMENEURSMOY,
                                            stMENEURSMIN,        stRAPJOUEUR,        stRAPLIGNE};
  return keys;
}

void SeasonGames::SetMenu(const QString& key, bool enabled) {
  Menu[key] = enabled;
  // The stored state changes even when no MenuChanged callback is set.
  if (MenuChanged) MenuChanged(key, enabled);
}

void SeasonGames::clearPlayerTab(int index) {
  if (lists_) lists_->ClearPlayerTab(index);
}

QString SeasonGames::ChosenTeam() const {
  // A TeamIndex of -1 or one past the list gives an empty name, which RefreshTeamSummary treats as
  // no team chosen.
  return TeamIndex >= 0 && TeamIndex < static_cast<int>(Teams.size()) ? Teams[static_cast<size_t>(TeamIndex)]
                                                                         : QString();
}

// ---------------------------------------------------------------------------------------------
// Load and unload.

void SeasonGames::Form_Load(const QDate& today) {
  // While Loading is true the criteria and date handlers called below only store values and run no
  // filter.
  Loading = true;
  Folder = m_.LastPathGame;
  SetMenu(toolbar_keys::stSTATJOUEURS, false);
  SetMenu(toolbar_keys::stSTATLIGNES, false);

  // The range starts on the first day of the current month: for a today in mid-month, From is the
  // 1st of that month and To is today.
  const QDate first(today.year(), today.month(), 1);
  Dates.PickFrom = first;
  Dates.PickTo = today;
  Dates.From = DateText(first);
  Dates.To = DateText(today);
  // With Loading set, this call only stores the start date in the picker.
  DTdu_Change(0, first);
  Dates.PickersEnabled = false;
  chkdate_Click(Dates.On);
  for (int i = 0; i < 2; ++i) {
    DateRange& d = PlayerTabs[static_cast<size_t>(i)].Dates;
    d.PickFrom = first;
    d.PickTo = today;
    d.From = DateText(first);
    d.To = DateText(today);
    // Tab 0 takes picker index 0 and tab 1 takes index 2, the even indexes being start dates in
    // DTduJ_Change.
    DTduJ_Change(2 * i, first);
    d.PickersEnabled = false;
    chkdateJ_Click(i, d.On);
  }

  const int lang = m_.LanguageOffset;
  auto fill = [&](CriteriaList& list, std::initializer_list<int> ids) {
    list.clear();
    for (int id : ids) list.addSelected(Tr(id, lang));
    // Current -1 leaves no entry focused while every entry stays selected.
    list.Current = -1;
  };
  fill(Place, {1200, 1201});
  for (auto& tab : PlayerTabs) fill(tab.Place, {1200, 1201});
  fill(Input, {1272, 1271, 1302});
  for (auto& tab : PlayerTabs) fill(tab.Input, {1272, 1271, 1302});
  Type.clear();
  for (auto& tab : PlayerTabs) tab.Type.clear();
  Positions.clear();
  const QString none = QStringLiteral("---");
  for (int i = 0; i <= 9; ++i) {
    // Ten type slots are tried; a slot whose resource text is "---" is left out of both the type
    // lists, so the lists may hold fewer than ten entries.
    if (LoadResString(1250 + i) != none) {
      Type.addSelected(Tr(1250 + i, lang));
      for (auto& tab : PlayerTabs) tab.Type.addSelected(Tr(1250 + i, lang));
    }
    if (LoadResString(1260 + i) != none) Positions.addSelected(Tr(1260 + i, lang));
  }
  Type.Current = -1;
  for (auto& tab : PlayerTabs) tab.Type.Current = -1;

  // The hidden per-side blocks start right after the visible columns; addRow, ApplyGameFilter and
  // ComputeTeamStats all index cells from this base.
  HiddenBase = GameCol::Visible;
  LoadGamesList();
  Loading = false;
}

void SeasonGames::Form_Unload() {
  // Every season report reads this window: none can run once it is gone.
  for (const QString& key : MenuKeys()) SetMenu(key, false);
}

// ---------------------------------------------------------------------------------------------
// The scan.

void SeasonGames::LoadGamesList() {
  // Every scan starts from empty skip, progress and message records, so nothing of an earlier
  // folder remains.
  ScanSkipped.clear();
  ScanProgress = 0;
  ScanMessage.clear();

  // One listing of the folder: the count and the loading pass take the same names.
  QDir dir(Folder);
  dir.setNameFilters({QStringLiteral("*.gam")});
  dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
  // An empty Folder lists nothing, since QDir with an empty path would list the current directory
  // instead.
  QStringList names = Folder.isEmpty() ? QStringList() : dir.entryList();
  // Keeps only names ending in ".gam" in any letter case, whatever the name filter matched.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const QString& n) { return !n.endsWith(QLatin1String(".gam"), Qt::CaseInsensitive); }),
              names.end());
  std::sort(names.begin(), names.end(), FileNameLess);
  // The count is capped at 32767: of a folder with 40000 games, only the first 32767 in sorted
  // order are read.
  ScanFiles = static_cast<qint32>(std::min<qsizetype>(names.size(), 32767));
  names = names.mid(0, ScanFiles);

  Teams.clear();
  TeamsMet.clear();
  // Teams is rebuilt from the games read, so the old selection index no longer points at a valid
  // team.
  TeamIndex = -1;
  Rows.clear();

  if (ScanFiles > 0) {
    ScanMessage = ReplaceCount(Tr(1374, m_.LanguageOffset), ScanFiles);
    if (progress_) progress_->Show(ScanFiles, ScanMessage);
    // One ScanSink spans the whole scan, so a read-only folder reports only one failed write-back.
    ScanSink sink(sink_, m_.LanguageOffset);
    QStringList tooLarge;
    Rows.reserve(static_cast<size_t>(ScanFiles));
    // Row numbers count only the games read, so skipped files leave no gaps in the keys "P1", "P2"
    // and so on.
    int rowNumber = 1;
    for (const QString& name : names) {
      ++ScanProgress;
      if (progress_) progress_->Step(ScanProgress);
      const QString path = Folder + QLatin1Char('/') + name;
      // loadGame reads the file named here, so the name is set before any check that may skip the
      // file.
      m_.StatsGame.FileName = path;
      // The size is checked before the header is probed, so an oversized file is never opened.
      if (QFileInfo(path).size() > kLargestGameFile) {
        tooLarge << name;
        ScanSkipped.push_back({name, QStringLiteral("over 64 MB")});
        continue;
      }
      const GameFileHeader::Facts header = GameFileHeader::Probe(path);
      // A game still marked running is skipped even when its header is a valid game.
      if (header.markedRunning || !header.isGame) {
        ScanSkipped.push_back({name, SkipReason(header, m_.LanguageOffset)});
        continue;
      }
      loadGame(sink, m_.StatFilter);
      addRow(rowNumber++);
    }
    if (progress_) progress_->Close();
    // Oversized files are reported together in one message after the scan, listing each name on
    // its own line.
    if (!tooLarge.isEmpty())
      sink_.showMessage(Tr(1060, m_.LanguageOffset), Tr(1059, m_.LanguageOffset) + QStringLiteral("\n\n") +
                                                         tooLarge.join(QLatin1Char('\n')));
  }
  // TeamsMet keeps the order in which teams were first met; Teams is its sorted copy, in the same
  // order as the file names.
  Teams = TeamsMet;
  std::sort(Teams.begin(), Teams.end(), FileNameLess);
  RefreshTeamSummary();
}

void SeasonGames::GAMEIDLoad() { loadGame(sink_, m_.StatFilter); }

void SeasonGames::GAMEIDLoad(const QString& statFilter) { loadGame(sink_, statFilter); }

// Each read wraps the sink twice: the told-once record, then a GameReadSink that joins a damage
// message with the statistics engine's message about the same game.
void SeasonGames::loadGame(MessageSink& to, const QString& statFilter) {
  GameRecord& g = m_.StatsGame;
  ToldOnce::Read told(told_, g.FileName, to);
  GameReadSink sink(told);
  LoadGameFile(m_, g, lvwEVENT, false, sink);
  for (int t = 0; t < 2; ++t) {
    // Every slot first gets Number -1 and no name, so a slot no roster key fills counts as unused
    // in addRow.
    for (int k = 1; k <= kRosterSlots; ++k) {
      g.player(t, k).Number = -1;
      g.player(t, k).Name.clear();
    }
  }
  const auto rosters = RosterKeysInFileOrder(m_, g.FileName);
  for (int t = 0; t < 2; ++t) {
    // The record has 15 player slots a side: further keys are left out.
    const int count = std::min<int>(static_cast<int>(rosters[t].size()), kRosterSlots);
    // Roster slots are numbered from 1, while the keys of a side are indexed from 0.
    for (int k = 1; k <= count; ++k) {
      PlayerStatRecord& p = g.player(t, k);
      const RosterKey& key = rosters[t][static_cast<size_t>(k - 1)];
      p.Number = key.number;
      // Only the first comma splits: "4,Smith, J" gives position "4" and name "Smith, J".
      const qsizetype comma = key.value.indexOf(u',');
      if (comma < 0) {
        // A value without a position is a name alone, at position "0".
        p.Position = QStringLiteral("0");
        p.Name = key.value;
      } else {
        p.Position = key.value.left(comma);
        p.Name = key.value.mid(comma + 1);
      }
    }
  }
  // The season reads every game of its folder: its message names the game, unless it joins the
  // message about the damaged file, which names it already.
  ComputeGameStats(g, lvwEVENT, statFilter, sink, m_.LanguageOffset, sink.holdsDamage() ? QString() : g.FileName);
  // Any damage message still held, with nothing from the engine to join it, goes out at the end of
  // this read.
  sink.flush();
}

void SeasonGames::addRow(int number) {
  const GameRecord& g = m_.StatsGame;
  const int lang = m_.LanguageOffset;
  GameRow row;
  row.Key = QStringLiteral("P") + QString::number(number);
  row.Cells.resize(GameCol::Total);
  auto& c = row.Cells;
  c[GameCol::Date] = g.GameDate;
  // A type above 9 has no text and shows "---".
  c[GameCol::Type] = g.GameType <= 9 ? Tr(1250 + g.GameType, lang) : QStringLiteral("---");
  const QString visitor = g.TeamAbb[0] + QLatin1Char('-') + g.TeamCategory[0];
  const QString home = g.TeamAbb[1] + QLatin1Char('-') + g.TeamCategory[1];
  // Each label joins TeamsMet once, however many games it plays.
  for (const QString& label : {visitor, home})
    if (std::find(TeamsMet.begin(), TeamsMet.end(), label) == TeamsMet.end()) TeamsMet.push_back(label);
  c[GameCol::Visitor] = visitor;
  c[GameCol::VisitorPoints] = QString::number(g.Score[0][0]);
  c[GameCol::Home] = home;
  c[GameCol::HomePoints] = QString::number(g.Score[1][0]);
  // An input type other than 0 or 1 leaves the input cell empty, and such a row then fails every
  // input selection in ApplyGameFilter.
  if (g.InputType == 0)
    c[GameCol::Input] = Tr(g.NoClock ? 1302 : 1272, lang);
  else if (g.InputType == 1)
    c[GameCol::Input] = Tr(1271, lang);
  c[GameCol::Location] = g.Location;
  c[GameCol::File] = g.FileName;
  c[GameCol::TeamIds] = QString::number(g.TeamId[0]) + QLatin1Char('-') + QString::number(g.TeamId[1]);
  c[GameCol::LeadCount0] = QString::number(g.LeadCount[0]);
  c[GameCol::LeadSeconds0] = QString::number(g.LeadSeconds[0]);
  c[GameCol::LeadCount1] = QString::number(g.LeadCount[1]);
  c[GameCol::LeadSeconds1] = QString::number(g.LeadSeconds[1]);
  c[GameCol::LeadCount2] = QString::number(g.LeadCount[2]);
  c[GameCol::LeadSeconds2] = QString::number(g.LeadSeconds[2]);
  for (int t = 0; t < 2; ++t) {
    // Side t's block starts at HiddenBase plus t block sizes: visitor first, home after it.
    const int base = HiddenBase + t * GameCol::BlockSize;
    std::array<qint64, 24> sum{};
    bool used = false;
    for (int k = 1; k <= kRosterSlots; ++k) {
      const PlayerStatRecord& p = g.player(t, k);
      if (p.Number <= -1) continue;
      used = true;
      // The 24 counts are listed in the block's column order, a made count right before its
      // attempts, which ComputeTeamStats relies on when it reads a kind's attempts at its column
      // plus one.
      const qint32 v[24] = {p.FgMade, p.FgAtt, p.F3Made, p.F3Att, p.FtMade, p.FtAtt, p.LlMade, p.LlAtt,
                            p.LrMade, p.LrAtt, p.PbMade, p.PbAtt, p.DkMade, p.DkAtt, p.Ast,    p.St,
                            p.To,     p.Bs,    p.Or,     p.Dr,    p.U1,     p.U2,    p.Pf,     p.Tf};
      for (int j = 0; j < 24; ++j) sum[static_cast<size_t>(j)] += v[j];
    }
    // A side with no used slot keeps its 24 count cells empty rather than zero.
    if (used)
      for (int j = 0; j < 24; ++j) c[static_cast<size_t>(base + j)] = QString::number(sum[static_cast<size_t>(j)]);
    // The shot lists are copied whether or not any slot was used.
    c[static_cast<size_t>(base + BlockCol::S2)] = g.TeamShots2[static_cast<size_t>(t)];
    c[static_cast<size_t>(base + BlockCol::S3)] = g.TeamShots3[static_cast<size_t>(t)];
  }
  Rows.push_back(std::move(row));
}

void SeasonGames::cmdFILTER_Click(const QString& chosenFolder) {
  const QString before = Folder;
  // An empty choice keeps the current folder; choosing the same folder again reloads nothing.
  if (!chosenFolder.isEmpty()) Folder = chosenFolder;
  if (Folder == before) return;
  LoadGamesList();
  ApplyGameFilter();
  RefreshTeamSummary();
}

// ---------------------------------------------------------------------------------------------
// Selection and summary.

void SeasonGames::ApplyGameFilter() {
  // Without a chosen team no row's tick or colour changes.
  if (TeamIndex < 0) return;
  const QString team = ChosenTeam();
  lblNOMSTAT = team;
  // Each selection text is matched by containment: a row's type and input must appear between "*"
  // marks in it, and a side is on when its text appears.
  const QString sides = Place.SelectionText();
  const QString types = Type.SelectionText();
  const QString inputs = Input.SelectionText();
  if (Rows.empty()) {
    RefreshTeamSummary();
    return;
  }
  const int lang = m_.LanguageOffset;
  const QString homeText = Tr(1200, lang), awayText = Tr(1201, lang);
  const bool homeOn = sides.contains(homeText), awayOn = sides.contains(awayText);
  const QString star = QStringLiteral("*");
  for (GameRow& row : Rows) {
    // A game counts when the team plays on a selected side: as home when home is selected, or as
    // visitor when away is selected.
    const bool side = (homeOn && row.cell(GameCol::Home) == team) || (awayOn && row.cell(GameCol::Visitor) == team);
    if (!side) {
      row.Ticked = false;
      row.Colour = 0;
      continue;
    }
    // Rows of the chosen team's games are coloured even when the type, input or date then leaves
    // them unticked.
    row.Colour = kBlue;
    if (!types.contains(star + row.cell(GameCol::Type) + star) ||
        !inputs.contains(star + row.cell(GameCol::Input) + star)) {
      row.Ticked = false;
      continue;
    }
    if (Dates.On) {
      // Dates are "yyyy-MM-dd" texts, so comparing them as text orders them as dates.
      const QString& d = row.cell(GameCol::Date);
      const QString &f = Dates.From, &l = Dates.To;
      // With only one label set, the range is open on the other end.
      if (!f.isEmpty() && !l.isEmpty())
        row.Ticked = f <= d && d <= l;
      else if (!f.isEmpty())
        row.Ticked = d >= f;
      else
        row.Ticked = d <= l;
    } else {
      row.Ticked = true;
    }
  }
  const QString win = Tr(1195, lang), loss = Tr(1196, lang), tie = Tr(1197, lang);
  for (GameRow& row : Rows) {
    if (!row.Ticked) {
      row.Cells[GameCol::Result].clear();
      continue;
    }
    // Example: the team is visitor and the score reads 80 for the visitor and 75 for home, so own
    // is 80, other is 75, and the result is a win.
    const double v = Val(row.cell(GameCol::VisitorPoints)), h = Val(row.cell(GameCol::HomePoints));
    const bool away = row.cell(GameCol::Visitor) == team;
    const double own = away ? v : h, other = away ? h : v;
    row.Cells[GameCol::Result] = other < own ? win : (other == own ? tie : loss);
  }
  RefreshTeamSummary();
}

namespace {
QString RecordText(int wins, int losses, int ties) {
  QString text = QString::number(wins) + QLatin1Char('-') + QString::number(losses);
  if (ties > 0) text += QLatin1Char('-') + QString::number(ties);
  return text;
}
}  // namespace

// lblNOMSTAT is cleared here and set again only when a team is chosen, so the name written by
// ApplyGameFilter survives only for a valid team.
void SeasonGames::RefreshTeamSummary() {
  lblNBGAMES.clear();
  lblRES.clear();
  lblRESREC.clear();
  lblRESVIS.clear();
  lblNOMSTAT.clear();
  clearPlayerTab(0);
  clearPlayerTab(1);
  const QString team = ChosenTeam();
  int ticked = 0;
  if (!team.isEmpty()) {
    lblNOMSTAT = team;
    UntimedGames = false;
    // Each array counts wins at 0, losses at 1 and ties at 2, matching the tally index below.
    int away[3] = {0, 0, 0}, home[3] = {0, 0, 0};  // wins, losses, ties
    const int lang = m_.LanguageOffset;
    const QString noTime = Tr(1302, lang), manual = Tr(1271, lang);
    for (const GameRow& row : Rows) {
      if (!row.Ticked) continue;
      ++ticked;
      const double v = Val(row.cell(GameCol::VisitorPoints)), h = Val(row.cell(GameCol::HomePoints));
      const bool isAway = row.cell(GameCol::Visitor) == team;
      const double own = isAway ? v : h, other = isAway ? h : v;
      int* tally = isAway ? away : home;
      ++tally[other < own ? 0 : (other == own ? 2 : 1)];
      const QString& input = row.cell(GameCol::Input);
      // One ticked game with either of the two input texts is enough to set UntimedGames.
      if (input == noTime || input == manual) UntimedGames = true;
    }
    lblNBGAMES = QString::number(ticked);
    // Example: 2-1 away and 3-0-1 at home give an overall record of "5-1-1"; ties show only when
    // there is at least one.
    lblRES = RecordText(away[0] + home[0], away[1] + home[1], away[2] + home[2]);
    lblRESREC = RecordText(home[0], home[1], home[2]);
    lblRESVIS = RecordText(away[0], away[1], away[2]);
  }
  // The two list entries need only one ticked game; every other entry stays off until its lists
  // are generated again.
  SetMenu(toolbar_keys::StLISTGAMES, ticked > 0);
  SetMenu(toolbar_keys::StLISTGAMESSOMM, ticked > 0);
  // The list entries wait for the lists to be generated again.
  for (const QString& key : MenuKeys())
    if (key != toolbar_keys::StLISTGAMES && key != toolbar_keys::StLISTGAMESSOMM) SetMenu(key, false);
  ComputeTeamStats();
}

void SeasonGames::ComputeTeamStats() {
  // Every figure of both sides is emptied first, so with no ticked game all of them stay empty.
  for (auto& pair : Figures) pair = {QString(), QString()};
  GameCount = 0;
  for (size_t i = 0; i < 2; ++i) {
    // Each chart is reset to a copy of its blank picture before the shots of the ticked games are
    // drawn again.
    courtstat[i] = courts_.picJoueurORIG(static_cast<int>(i));
    courtstatZONE[i] = PicZoneBig[i];
    Courtprint[i] = CourtprintORG[i];
    Shots[i].clear();
  }
  if (lists_) lists_->ClearSeasonLists();
  for (size_t i = 0; i < 3; ++i) {
    ePOSt[i].clear();
    ePOSn[i].clear();
  }
  clearPlayerTab(0);
  clearPlayerTab(1);
  for (auto& chart : TeamZoneMade) chart.fill(0);
  for (auto& chart : TeamZoneAttempts) chart.fill(0);

  // The labels would be read back and summed row by row; their values are whole numbers, so
  // the sums kept here give the same texts.
  const QString team = ChosenTeam();
  // The ticked rows with the chosen team's side (0 visitor, 1 home), and room for the shots of
  // them all on each chart at once (each item of a list ends with ",").
  std::vector<std::pair<const GameRow*, int>> ticked;
  std::array<qsizetype, 2> items{};
  for (const GameRow& row : Rows) {
    if (!row.Ticked) continue;
    // Side is 0 when the chosen team is the visitor and 1 otherwise, so a ticked row of a game the
    // team did not play counts as home.
    const int side = row.cell(GameCol::Visitor) == team ? 0 : 1;
    ticked.emplace_back(&row, side);
    for (int t = 0; t < 2; ++t) {
      const int block = HiddenBase + t * GameCol::BlockSize;
      // std::abs(t - side) sends the chosen team's block to chart 0: with side 1 (home), block 1
      // goes to chart 0 and block 0 to chart 1.
      items[static_cast<size_t>(std::abs(t - side))] +=
          row.cell(block + BlockCol::S2).count(u',') + row.cell(block + BlockCol::S3).count(u',');
    }
  }
  // The counts of "," give one room per shot item, as drawShotList pushes one dot per complete
  // item.
  for (size_t i = 0; i < 2; ++i) Shots[i].reserve(static_cast<size_t>(items[i]));
  std::array<std::array<double, 24>, 2> sum{};
  std::array<double, 3> leadCount{}, leadSeconds{};
  for (const auto& [rowAt, side] : ticked) {
    const GameRow& row = *rowAt;
    ++GameCount;
    DrawGameShots(row, side);
    const int own = side == 0 ? 0 : 1, other = 1 - own;
    // The lead columns of one side come in pairs, count then seconds, so 2 * own picks the chosen
    // team's pair and 2 * other picks the opponents'.
    leadCount[0] += Val(row.cell(GameCol::LeadCount0 + 2 * own));
    leadCount[1] += Val(row.cell(GameCol::LeadCount0 + 2 * other));
    leadCount[2] += Val(row.cell(GameCol::LeadCount2));
    leadSeconds[0] += Val(row.cell(GameCol::LeadSeconds0 + 2 * own));
    leadSeconds[1] += Val(row.cell(GameCol::LeadSeconds0 + 2 * other));
    leadSeconds[2] += Val(row.cell(GameCol::LeadSeconds2));
    for (int k = 0; k < 2; ++k) {
      // Sum index 0 always takes the chosen team's block, and index 1 its opponents'.
      const int block = HiddenBase + std::abs(side - k) * GameCol::BlockSize;
      for (int j = 0; j < 24; ++j) sum[static_cast<size_t>(k)][static_cast<size_t>(j)] += Val(row.cell(block + j));
    }
  }
  // The zone charts are coloured even when no game is ticked, showing the zeroed counts.
  DrawTeamZoneCharts();
  if (GameCount <= 0) return;

  const double n = GameCount;
  // Example: one game keeps whole numbers; 10 made over 3 games shows 10/3 with two decimals.
  auto average = [&](double v) { return GameCount == 1 ? FormatNumber(v, 0) : FormatNumber(v / n, 2); };
  auto percent = [](double made, double attempts) {
    // No attempts shows "0.0" rather than dividing by zero; 5 made of 8 shows 62.5.
    return attempts > 0 ? FormatNumber(made / attempts * 100.0, 1) : QStringLiteral("0.0");
  };
  struct Kind {
    Fig made, attempts, pct, pts;
    int column;
    int weight;
  };
  // Each entry names the four figures of one shot kind, its made column (attempts in the next
  // column) and its points per made shot.
  static const Kind kinds[7] = {{eFG, eFGA, eFGpct, eFGpts, BlockCol::FG, 2},  {eF3, eF3a, eF3pct, eF3pts, BlockCol::F3, 3},
                                {eFT, eFTa, eFTpct, eFTpts, BlockCol::FT, 1},  {eLU, eLUa, eLUpct, eLUpts, BlockCol::LG, 2},
                                {eLUD, eLUDa, eLUDpct, eLUDpts, BlockCol::LD, 2}, {ePB, ePBa, ePBpct, ePBpts, BlockCol::PB, 2},
                                {eDK, eDKa, eDKpct, eDKpts, BlockCol::DK, 2}};
  static const std::pair<Fig, int> counts[10] = {{eA, BlockCol::A},     {eST, BlockCol::ST},   {eTO, BlockCol::TO},
                                                 {eBS, BlockCol::BS},   {eORB, BlockCol::ORB}, {eDRB, BlockCol::DRB},
                                                 {eAUTRE, BlockCol::U1}, {eAUTRE2, BlockCol::U2}, {eFAUTE, BlockCol::PF},
                                                 {eTFaute, BlockCol::TF}};
  for (size_t k = 0; k < 2; ++k) {
    const auto& s = sum[k];
    auto col = [&](int j) { return s[static_cast<size_t>(j)]; };
    double tot = 0, tota = 0, totpts = 0;
    for (const Kind& kind : kinds) {
      const double made = col(kind.column), attempts = col(kind.column + 1);
      Figures[kind.made][k] = average(made);
      Figures[kind.attempts][k] = average(attempts);
      Figures[kind.pct][k] = percent(made, attempts);
      Figures[kind.pts][k] = average(kind.weight * made);
      tot += made;
      tota += attempts;
      totpts += kind.weight * made;
    }
    for (const auto& [fig, j] : counts) Figures[fig][k] = average(col(j));
    Figures[eTOT][k] = average(tot);
    Figures[eTOTa][k] = average(tota);
    Figures[eTOTpct][k] = percent(tot, tota);
    Figures[eTOTpts][k] = average(totpts);
    // The two-point total adds the made counts of every kind except threes and free throws, and
    // likewise for attempts.
    const double f2 = col(BlockCol::FG) + col(BlockCol::LG) + col(BlockCol::LD) + col(BlockCol::PB) + col(BlockCol::DK);
    const double f2a =
        col(BlockCol::FGA) + col(BlockCol::LGA) + col(BlockCol::LDA) + col(BlockCol::PBA) + col(BlockCol::DKA);
    Figures[eF2][k] = average(f2);
    Figures[eF2A][k] = average(f2a);
    Figures[eF2pct][k] = percent(f2, f2a);
    Figures[eF2pts][k] = average(2 * f2);
    const double trb = col(BlockCol::ORB) + col(BlockCol::DRB);
    Figures[eTRB][k] = average(trb);
    // The rating adds points, rebounds, assists, steals and blocks, and subtracts missed shots of
    // all kinds, found as attempts minus makes, and turnovers.
    const double rating = totpts + trb + col(BlockCol::A) + col(BlockCol::ST) + col(BlockCol::BS) -
                          ((tota - tot) + col(BlockCol::TO));
    // The season rating is rounded to a whole number before it is divided by the game count, then
    // rounded again.
    Figures[eEFF][k] = FormatNumber(Val(FormatNumber(rating, 0)) / n, 0);
  }
  for (size_t i = 0; i < 3; ++i) {
    ePOSn[i] = FormatNumber(leadCount[i] / n, 1);
    // Seconds are averaged per game, then turned to whole seconds before they become a time text.
    ePOSt[i] = SecondsToTime(ToInt32(leadSeconds[i] / n));
  }
}

void SeasonGames::DrawGameShots(const GameRow& row, int side) {
  for (int t = 0; t < 2; ++t) {
    const int chart = std::abs(t - side);
    const int block = HiddenBase + t * GameCol::BlockSize;
    // The two-point list, then the three-point list, each on its own.
    drawShotList(row.cell(block + BlockCol::S2), chart);
    drawShotList(row.cell(block + BlockCol::S3), chart);
  }
}

void SeasonGames::drawShotList(const QString& list, int chartIndex) {
  constexpr qint32 kGreen = 0x00FF00, kRed = 0x0000FF, kBlack = 0;
  const QImage& zoneMap = courts_.picZoneCoul();
  const size_t chart = static_cast<size_t>(chartIndex);
  // Every item ends with ","; text after the last "," is no item.
  const QStringView all(list);
  qsizetype start = 0;
  // Each pass takes the text up to the next ","; text after the last "," is never read as an item.
  for (qsizetype comma = all.indexOf(u','); comma >= 0; start = comma + 1, comma = all.indexOf(u',', start)) {
    const QStringView item = all.mid(start, comma - start);
    // An item has five fields joined by "-": jersey, made flag, line slot, x and y.
    std::array<QStringView, 5> fields;
    int count = 0;
    // The pass runs one step past the item's end so its last field is taken; example:
    // "12-1-3-40-75" gives "12", "1", "3", "40" and "75". Fields past the fifth are ignored.
    for (qsizetype i = 0, from = 0; i <= item.size() && count < 5; ++i) {
      if (i < item.size() && item[i] != u'-') continue;
      fields[static_cast<size_t>(count++)] = item.mid(from, i - from);
      from = i + 1;
    }
    // An item with fewer than five fields is skipped and leaves no dot.
    if (count < 5) continue;
    bool okX = false, okY = false;
    const double fx = ShotCoordinateValue(fields[3], &okX), fy = ShotCoordinateValue(fields[4], &okY);
    // Coordinates that do not parse, or that lie beyond ±32767.5, are skipped, so the rounded
    // values fit in 16 bits.
    if (!okX || !okY || std::fabs(fx) > 32767.5 || std::fabs(fy) > 32767.5) continue;
    const int x = ToInt16(fx), y = ToInt16(fy);
    // Any made flag other than "0" counts as made.
    const bool made = fields[1] != QLatin1String("0");
    const ShotDot dot{static_cast<qint16>(x), static_cast<qint16>(y), made};
    const QPointF centre = ShotCentre(chartIndex, dot);
    // The screen chart shows made shots and misses in two colours; the print chart shows both in
    // black, told apart only by their stamp shape.
    StampShot(courtstat[chart], centre.x(), centre.y(), made ? kGreen : kRed, made, kBlack);
    StampShot(Courtprint[chart], centre.x(), centre.y(), kBlack, made, kBlack);
    Shots[chart].push_back(dot);
    const int zone = ZoneNumber(zoneMap, x, y);
    // The dot is drawn and kept even when its point falls in no zone; only the zone counts skip
    // it.
    if (zone < 0 || zone >= court::kZones) continue;
    ++TeamZoneAttempts[chart][static_cast<size_t>(zone)];
    if (made) ++TeamZoneMade[chart][static_cast<size_t>(zone)];
  }
}

QPointF SeasonGames::ShotCentre(int chart, const ShotDot& shot) {
  // The opponents' chart is turned half a turn.
  return {(chart == 0 ? shot.x : 126 - shot.x) * 1.25, (chart == 0 ? shot.y : 200 - shot.y) * 1.25};
}

void SeasonGames::DrawTeamZoneCharts() {
  ColourZoneChart(courtstatZONE[0], TeamZoneMade[0], TeamZoneAttempts[0], ZoneSide::Own, 1000);
  ColourZoneChart(courtstatZONE[1], TeamZoneMade[1], TeamZoneAttempts[1], ZoneSide::Opponents, 1001);
}

// ---------------------------------------------------------------------------------------------
// Handlers.

void SeasonGames::lstequipes_Click(int index) {
  // An index out of range clears the choice, and the filter then leaves every row as it is.
  TeamIndex = index >= 0 && index < static_cast<int>(Teams.size()) ? index : -1;
  ApplyGameFilter();
  if (lists_) lists_->ClearPlayerGames();
  clearPlayerTab(0);
  clearPlayerTab(1);
}

namespace {
void SelectEntry(CriteriaList& list, int entry, bool selected) {
  // An entry out of range changes nothing, but the handlers below still refilter.
  if (entry >= 0 && entry < list.count()) list.Selected[static_cast<size_t>(entry)] = selected;
}
}  // namespace

void SeasonGames::lstOU_Click(int entry, bool selected) {
  SelectEntry(Place, entry, selected);
  if (Loading) return;
  Place.Current = -1;
  ApplyGameFilter();
}

void SeasonGames::lstTYPEPARTIE_Click(int entry, bool selected) {
  SelectEntry(Type, entry, selected);
  if (Loading) return;
  Type.Current = -1;
  ApplyGameFilter();
}

void SeasonGames::lstSAISIE_Click(int entry, bool selected) {
  SelectEntry(Input, entry, selected);
  if (Loading) return;
  Input.Current = -1;
  ApplyGameFilter();
}

void SeasonGames::chkdate_Click(bool ticked) {
  Dates.On = ticked;
  Dates.PickersEnabled = ticked;
  // The date label takes its colour from the tick, even while loading.
  Dates.LabelColour = ticked ? kYellow : kGrey;
  if (!Loading) ApplyGameFilter();
}

void SeasonGames::DTdu_Change(int index, const QDate& date) {
  (index == 0 ? Dates.PickFrom : Dates.PickTo) = date;
  if (Loading) return;
  // A label written with the text it holds has not changed and does not filter.
  const QString from = DateText(Dates.PickFrom), to = DateText(Dates.PickTo);
  // Each label that changes filters on its own, so a change of both ends filters twice.
  if (from != Dates.From) {
    Dates.From = from;
    ApplyGameFilter();
  }
  if (to != Dates.To) {
    Dates.To = to;
    ApplyGameFilter();
  }
}

void SeasonGames::lvwGAMES_ItemCheck(int row, bool ticked) {
  if (row < 0 || row >= static_cast<int>(Rows.size())) return;
  GameRow& r = Rows[static_cast<size_t>(row)];
  r.Ticked = ticked;
  const QString team = ChosenTeam();
  // A tick on a game the chosen team did not play is undone, so only the team's games count.
  if (ticked && r.cell(GameCol::Home) != team && r.cell(GameCol::Visitor) != team) r.Ticked = false;
  RefreshTeamSummary();
}

void SeasonGames::CMDenlarge_Click() {
  // Each click switches between the two layouts; all three values change together.
  if (!Wide) {
    Wide = true;
    WidenLeft = 135;
    ListLeft = 360;
    ListWidth = 14625;
  } else {
    Wide = false;
    WidenLeft = 4170;
    ListLeft = 4395;
    ListWidth = 10560;
  }
}

const QString& GameColumnTag(int column) {
  // Tags are indexed from column 1; columns past the visible ones have no tag, and an empty tag is
  // what IsTextColumnTag receives for them.
  static const QString tags[GameCol::Visible] = {
      QStringLiteral("T"),     QStringLiteral("T"), QStringLiteral("1202T"), QStringLiteral("1201T"),
      QString(),               QStringLiteral("1200T"), QString(),           QStringLiteral("1303T"),
      QStringLiteral("1016T"), QStringLiteral("T"), QStringLiteral("T"),     QString(),
      QString(),               QString(),           QString(),               QString(),
      QString()};
  static const QString none;
  return column >= 1 && column <= GameCol::Visible ? tags[column - 1] : none;
}

void SeasonGames::lvwGAMES_ColumnClick(int column) {
  if (column < 1 || column > GameCol::Total) return;
  // The header text of the last sorted column helps decide whether this click keeps or flips the
  // order.
  const QString hidden = SortColumn > 0 ? SortHeaderText(SortColumn) : QString();
  const Qt::SortOrder order =
      NextSortOrder(hidden, column, false, SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  const bool text = IsTextColumnTag(GameColumnTag(column));
  for (GameRow& row : Rows) {
    // One cell past the last column holds each row's sort key for this sort only; it is rewritten
    // on every click.
    row.Cells.resize(GameCol::Total + 1);
    row.Cells[GameCol::Total] = SortKeyFor(row.Cells[static_cast<size_t>(column - 1)], text);
  }
  // A stable sort keeps the earlier order of rows whose keys are equal, so sorts by one column
  // after another stack.
  if (order == Qt::AscendingOrder)
    std::stable_sort(Rows.begin(), Rows.end(), [](const GameRow& a, const GameRow& b) {
      return SortKeyLess(a.Cells[GameCol::Total], b.Cells[GameCol::Total]);
    });
  else
    std::stable_sort(Rows.begin(), Rows.end(), [](const GameRow& a, const GameRow& b) {
      return SortKeyLess(b.Cells[GameCol::Total], a.Cells[GameCol::Total]);
    });
  SortColumn = column;
  SortAscending = order == Qt::AscendingOrder;
}

QString SeasonGames::GameToOpen(int selectedRow) const {
  // An empty text means no game to open.
  if (Rows.empty() || selectedRow < 0 || selectedRow >= static_cast<int>(Rows.size())) return QString();
  return Rows[static_cast<size_t>(selectedRow)].cell(GameCol::File);
}

void SeasonGames::Command3_Click(int index) {
  if (index < 0 || index > 1) return;
  // Each click flips the view of one chart; other indexes are ignored.
  ShotViewShown[static_cast<size_t>(index)] = !ShotViewShown[static_cast<size_t>(index)];
}

void SeasonGames::chkdateJ_Click(int index, bool ticked) {
  if (index < 0 || index > 1) return;
  DateRange& d = PlayerTabs[static_cast<size_t>(index)].Dates;
  d.On = ticked;
  d.PickersEnabled = ticked;
  d.LabelColour = ticked ? kYellow : kGrey;
  // Changing a player tab's dates filters only that tab's list, and only when the lists exist.
  if (!Loading && lists_) lists_->FilterPlayerGames(index);
}

void SeasonGames::DTduJ_Change(int index, const QDate& date) {
  if (index < 0 || index > 3) return;
  // Indexes 0 and 1 are tab 0's start and end, 2 and 3 tab 1's: index 3 sets tab 1's end date.
  const int tab = index / 2;
  DateRange& d = PlayerTabs[static_cast<size_t>(tab)].Dates;
  (index % 2 == 0 ? d.PickFrom : d.PickTo) = date;
  if (Loading) return;
  const QString from = DateText(d.PickFrom), to = DateText(d.PickTo);
  if (from != d.From) {
    d.From = from;
    if (lists_) lists_->FilterPlayerGames(tab);
  }
  if (to != d.To) {
    d.To = to;
    if (lists_) lists_->FilterPlayerGames(tab);
  }
}

void SeasonGames::CMDenlargeJ_Click(int index) {
  if (index < 0 || index > 1) return;
  // Each tab's width flips on its own, without changing the other tab.
  PlayerTabs[static_cast<size_t>(index)].Wide = !PlayerTabs[static_cast<size_t>(index)].Wide;
}
