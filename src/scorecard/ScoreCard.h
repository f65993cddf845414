#pragma once

#include "scorecard/GameReader.h"
#include "scorecard/LoadProgress.h"
#include "scorecard/ScoreCardHeader.h"
#include "scorecard/ScoreTotals.h"
#include "scorecard/ShotChart.h"
#include "scorecard/StatList.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ToldOnce.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>

#include <array>
#include <vector>

namespace scorecard {

// Everything the score card window shows and decides, without widgets: the load and reload of
// ViewGame, the two statistic lists with their ticks and sort, the totals panel of the ticked
// rows and both teams' shot charts. The window (frmVIEW) shows this state and forwards events.
class ScoreCard {
 public:
  ScoreCard(Module1& m, GameReader& reader, MessageSink& sink);

  // Loads ViewGame from its FileName. bRefresh False: a first load, lists emptied and refilled
  // all ticked, the main team shown. True: a reload that keeps rows, ticks, sort and the team
  // shown. A reload asked for while a load runs is skipped; a reload of a file that cannot be
  // read keeps the display. Returns true when the game was (re)loaded.
  bool GAMEIDLoad(bool bRefresh);
  // Fills or refreshes both lists from ViewGame, then the totals and the charts.
  void LoadStat();
  // After a language switch: the header, the list headings and the players' positions in the
  // new language. The game is reloaded as a refresh does (rows, ticks, sort and team kept);
  // while its file cannot be read, the header and headings alone follow.
  void LanguageChanged();
  // Rebuilds both totals panels from the ticked rows, then the charts.
  void DoTotal();
  void DrawShotChart();
  // The reload timer's tick: a reload when a game is viewed. Returns true when the game was
  // reloaded (the window then shows the new figures).
  bool TimerCoach_Timer();

  // A row's tick changed (the user's click); the totals follow unless the lists are being filled.
  void lvwSTAT_ItemCheck(int team, const QString& key, bool checked);
  // A click on the header of column (1..48) of list team.
  void lvwSTAT_ColumnClick(int team, int column);
  // The team chosen in the drop-down list: 0 the visitor, anything else the home team.
  void cmbTEAM_Click(int index);
  // Removes every row of both lists (the line-view switch does this before LoadStat).
  void clearLists();

  // Where a long load shows its progress (the wait window); none when nullptr.
  void setProgress(LoadProgress* progress) { progress_ = progress; }
  // Whether (re)loading the game takes long enough to show the wait window: a game file of
  // kLongGameBytes or more read for the first time, or read again after it changed on disk. The
  // copy of a game the program holds for input is read without the file.
  bool LongLoad(bool bRefresh) const;
  static constexpr qint64 kLongGameBytes = 4'000'000;  // about 150,000 events

  // The court pictures: zone-coloured ones for the screen, plain ones for the printed report.
  void setCourtPictures(const std::array<QImage, kTeams>& screen, const std::array<QImage, kTeams>& print);

  const ScoreCardHeader& header() const { return header_; }
  const StatList& list(int t) const { return lists_.at(t); }
  const TeamTotals& totals(int t) const { return totals_.at(t); }
  const std::vector<ShotMark>& marks(int t) const { return marks_.at(t); }
  const QImage& courtstat(int t) const { return courtstat_.at(t); }
  const QImage& Courtprint(int t) const { return courtprint_.at(t); }
  const QStringList& teamItems() const { return teamItems_; }
  int selectedTeam() const { return selectedTeam_; }
  bool LoadingStat() const { return loadingStat_; }
  bool loading() const { return loading_; }
  const Module1& module() const { return m_; }

 private:
  void readRosters(MessageSink& messages);
  void fillRow(StatRow& row, const PlayerStatRecord& r, bool byLine);
  void report(const CollectingSink& messages);

  Module1& m_;
  GameReader& reader_;
  MessageSink& sink_;
  ScoreCardHeader header_;
  std::array<StatList, kTeams> lists_;
  std::array<TeamTotals, kTeams> totals_;
  std::array<std::vector<ShotMark>, kTeams> marks_;
  std::array<QImage, kTeams> courtOrig_, courtPrintOrg_, courtstat_, courtprint_;
  QStringList teamItems_;
  int selectedTeam_ = 0;
  bool loadingStat_ = false;
  bool loading_ = false;

  // The path, size and modification time of a file.
  struct FileState {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileState&) const = default;
  };
  static FileState StateOf(const QString& path);
  // The file as the last load read it.
  FileState read_;
  // What the loads have told about each game: a reload brings the same messages again.
  ToldOnce told_;
  LoadProgress* progress_ = nullptr;
};

}  // namespace scorecard
