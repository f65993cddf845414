#include "scorecard/ScoreCard.h"

#include "foundation/GameFileHeader.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

#include <QFileInfo>

#include <set>

namespace scorecard {

namespace {

// Clears a flag when the scope ends, whichever way it ends.
struct FlagGuard {
  bool& flag;
  explicit FlagGuard(bool& f) : flag(f) { flag = true; }
  ~FlagGuard() { flag = false; }
};

QString Num(qint64 v) { return QString::number(v); }

QString Pct(qint64 made, qint64 attempted) { return PercentText(made, attempted) + u'%'; }

}  // namespace

ScoreCard::FileState ScoreCard::StateOf(const QString& path) {
  FileState state;
  const QFileInfo info(path);
  state.path = info.absoluteFilePath();
  state.size = info.exists() ? info.size() : -1;
  state.modified = info.lastModified();
  return state;
}

ScoreCard::ScoreCard(Module1& m, GameReader& reader, MessageSink& sink)
    : m_(m), reader_(reader), sink_(sink) {
  for (int t = 0; t < kTeams; ++t) {
    courtOrig_[t] = PlainCourt(t);
    courtPrintOrg_[t] = PlainCourt(t);
    courtstat_[t] = courtOrig_[t];
    courtprint_[t] = courtPrintOrg_[t];
  }
}

void ScoreCard::setCourtPictures(const std::array<QImage, kTeams>& screen,
                                 const std::array<QImage, kTeams>& print) {
  courtOrig_ = screen;
  courtPrintOrg_ = print;
  DrawShotChart();
}

bool ScoreCard::GAMEIDLoad(bool bRefresh) {
  // A message box shown during a load runs the event loop, and the reload timer may tick
  // inside it: such a tick never starts a second load.
  if (loading_) return false;
  FlagGuard busy(loading_);
  GameRecord& g = m_.ViewGame;
  const int lang = m_.LanguageOffset;

  const GameFileHeader::Refusal unreadable = GameFileHeader::ReadRefusal(g.FileName);
  // A reload keeps what the window shows while the file cannot be read (being replaced,
  // a folder gone off line).
  if (bRefresh && unreadable != GameFileHeader::Refusal::None) return false;
  if (unreadable != GameFileHeader::Refusal::None) {
    if (progress_) progress_->End();  // the wait window of the file's test, if shown
    sink_.showMessage(Tr(1060, lang), GameFileHeader::RefusedMessage(g.FileName, unreadable, lang));
  }

  // A long load shows the wait window: reading the file, the figures, the lists. It is gone
  // before a message is shown.
  struct Steps {
    LoadProgress* progress;
    explicit Steps(LoadProgress* p) : progress(p) {
      if (progress) progress->Begin(3);
    }
    ~Steps() { end(); }
    void step() {
      if (progress) progress->Step();
    }
    void end() {
      if (progress) progress->End();
      progress = nullptr;
    }
  } steps(LongLoad(bRefresh) ? progress_ : nullptr);
  read_ = StateOf(g.FileName);

  // What the loader and the engine report is shown once the load is done (see report()).
  CollectingSink messages;
  reader_.LoadGameFile(g, messages);
  steps.step();
  for (int t = 0; t < kTeams; ++t) {
    lists_[t].setHeader(colS1, UserStatAbb(g.UserStat[0]));
    lists_[t].setHeader(colS2, UserStatAbb(g.UserStat[1]));
  }
  if (!bRefresh) {
    clearLists();
    teamItems_.clear();
    for (int t = 0; t < kTeams; ++t)
      teamItems_ << g.TeamAbb[t] + u'-' + g.TeamCategory[t] + u' ' + g.TeamName[t];
  }
  readRosters(messages);

  reader_.ComputeGameStats(g, messages);
  steps.step();
  FillHeader(header_, g, lang);
  LoadStat();
  if (!bRefresh) cmbTEAM_Click(MainTeamIndex(g.MainTeam));
  steps.step();
  steps.end();
  report(messages);
  return true;
}

bool ScoreCard::LongLoad(bool bRefresh) const {
  const QString& path = m_.ViewGame.FileName;
  const FileState now = StateOf(path);
  if (now.size < kLongGameBytes) return false;
  if (!bRefresh) return true;
  return !platform::ProfileStore::instance().isHeld(path) && !(now == read_);
}

void ScoreCard::LanguageChanged() {
  GameRecord& g = m_.ViewGame;
  if (g.FileName.isEmpty() || GAMEIDLoad(true)) return;
  FillHeader(header_, g, m_.LanguageOffset);
  LoadStat();
}

void ScoreCard::report(const CollectingSink& messages) {
  // The same damaged event in the same file: shown when it first appeared, not at every tick.
  ToldOnce::Read read(told_, read_.path, sink_);
  messages.replayTo(read);
}

void ScoreCard::readRosters(MessageSink& messages) {
  GameRecord& g = m_.ViewGame;
  cinifile& ini = m_.Ini;
  const int lang = m_.LanguageOffset;
  ini.setPath(g.FileName);
  ini.setDefault(QString());
  for (int t = 0; t < kTeams; ++t) {
    ini.setSection(QString::number(t));
    const QStringList keys = KeyListNames(ini.INISection());
    const int n = static_cast<int>(keys.size());
    for (int k = 1; k <= n && k <= kRosterSlots; ++k) {
      PlayerStatRecord& p = g.PlayerStats[t][k];
      const QString& key = keys[k - 1];
      p.Number = ToInt16(Val(key));
      // The value is read and written under the key as the file has it, so a key such as
      // "05" finds its own value and a write-back never adds a key beside it.
      ini.setKey(key);
      const QString value = ini.Value();
      const qsizetype comma = value.indexOf(u',');
      if (comma >= 0) {
        p.Position = CodeText(1260, ToInt16(Val(value.left(comma))), 9, lang);
        p.Name = value.mid(comma + 1);
      } else {
        p.Position = Tr(1260, lang);
        p.Name = value;
        // An older roster value holds the name alone: it is stored again with position 0.
        if (KeyListNames(ini.INISection()).contains(key)) {
          ini.setKey(key);
          if (!ini.setValue(QStringLiteral("Center,") + value))
            messages.showMessage(Tr(1060, lang), ini.lastError());
        }
      }
    }
    g.NoPlayerDetail[t] = n == 1;
  }
}

void ScoreCard::fillRow(StatRow& row, const PlayerStatRecord& r, bool byLine) {
  auto& c = row.cells;
  c[colName] = r.Name;
  c[colTime] = SecondsToTime(r.SecondsPlayed);
  c[colPF] = Num(r.Pf);
  c[colM] = Num(qint64{r.FgMade} + r.F3Made + r.LlMade + r.LrMade + r.FtMade + r.PbMade + r.DkMade);
  c[colA] = Num(qint64{r.FgAtt} + r.F3Att + r.LlAtt + r.LrAtt + r.FtAtt + r.PbAtt + r.DkAtt);
  struct Kind {
    int m, a, pct, pts;
    qint32 made, att;
    int weight;
  };
  const Kind kinds[] = {
      {colFGM, colFGA, colFGPct, colFGPts, r.FgMade, r.FgAtt, 2},
      {colF3M, colF3A, colF3Pct, colF3Pts, r.F3Made, r.F3Att, 3},
      {colLLM, colLLA, colLLPct, colLLPts, r.LlMade, r.LlAtt, 2},
      {colFTM, colFTA, colFTPct, colFTPts, r.FtMade, r.FtAtt, 1},
      {colLRM, colLRA, colLRPct, colLRPts, r.LrMade, r.LrAtt, 2},
      {colPBM, colPBA, colPBPct, colPBPts, r.PbMade, r.PbAtt, 2},
      {colDKM, colDKA, colDKPct, colDKPts, r.DkMade, r.DkAtt, 2},
  };
  for (const Kind& k : kinds) {
    c[k.m] = Num(k.made);
    c[k.a] = Num(k.att);
    c[k.pct] = Pct(k.made, k.att);
    c[k.pts] = Num(qint64{k.weight} * k.made);
  }
  c[colAst] = Num(r.Ast);
  c[colBS] = Num(r.Bs);
  c[colST] = Num(r.St);
  c[colTO] = Num(r.To);
  c[colOR] = Num(r.Or);
  c[colDR] = Num(r.Dr);
  c[colS1] = Num(r.U1);
  c[colS2] = Num(r.U2);
  c[colSeconds] = Num(r.SecondsPlayed);
  c[colPos] = byLine ? QStringLiteral("na") : r.Position;
  c[colTF] = Num(r.Tf);

  // Written last, from the cells already in the row.
  auto cell = [&](int col) { return static_cast<qint64>(Val(c[col])); };
  const qint64 made = cell(colM), att = cell(colA);
  c[colPct] = att > 0 ? Pct(made, att) : QStringLiteral("0.0%");
  qint64 pts = 0;
  for (int col : {colFGPts, colF3Pts, colLLPts, colFTPts, colLRPts, colPBPts, colDKPts}) pts += cell(col);
  c[colPts] = Num(pts);
  const qint64 rating = cell(colPts) + cell(colOR) + cell(colDR) + cell(colAst) + cell(colST) + cell(colBS) -
                        (att - made) - cell(colTO);
  c[colRating] = Num(rating);
}

void ScoreCard::LoadStat() {
  const GameRecord& g = m_.ViewGame;
  const int lang = m_.LanguageOffset;
  loadingStat_ = true;
  for (int t = 0; t < kTeams; ++t) {
    StatList& list = lists_[t];
    list.setHeader(colName, Tr(g.ViewByLine ? 1026 : 1023, lang));
    std::set<QString> keys;
    auto put = [&](const PlayerStatRecord& r) {
      const QString key = QStringLiteral("K") + Num(r.Number);
      keys.insert(key);
      StatRow* row = list.find(key);
      if (!row) row = &list.add(key, Num(r.Number));
      fillRow(*row, r, g.ViewByLine);
    };
    if (!g.ViewByLine) {
      for (int k = 1; k <= kRosterSlots; ++k)
        if (g.PlayerStats[t][k].Number > -1) put(g.PlayerStats[t][k]);
    } else {
      for (int s = 1; s <= kOtherLinesSlot; ++s)
        if (g.LineStats[t][s].Number > 0) put(g.LineStats[t][s]);
    }
    // A row whose player or line is gone from the reloaded game (an event deleted at the
    // table, a roster changed) is removed, so its old figures never count in the totals.
    list.keepOnly(keys);
    if (list.sortColumn() != 0) {
      const int c = list.sortColumn();
      list.SortListView(c, false);
      list.SortListView(c, false);
    } else {
      list.SortListView(1, true);
    }
  }
  loadingStat_ = false;
  DoTotal();
}

void ScoreCard::DoTotal() {
  for (int t = 0; t < kTeams; ++t) totals_[t] = ComputeTotals(lists_[t]);
  DrawShotChart();
}

void ScoreCard::DrawShotChart() {
  const GameRecord& g = m_.ViewGame;
  for (int t = 0; t < kTeams; ++t) {
    courtstat_[t] = courtOrig_[t].copy();
    courtprint_[t] = courtPrintOrg_[t].copy();
    marks_[t] = ChartMarks(t, g.TeamShots2[t], g.TeamShots3[t], lists_[t], g.ViewByLine);
    DrawMarks(courtstat_[t], courtprint_[t], marks_[t]);
  }
}

bool ScoreCard::TimerCoach_Timer() { return !m_.ViewGame.FileName.isEmpty() && GAMEIDLoad(true); }

void ScoreCard::lvwSTAT_ItemCheck(int team, const QString& key, bool checked) {
  lists_.at(team).setChecked(key, checked);
  if (!loadingStat_) DoTotal();
}

void ScoreCard::lvwSTAT_ColumnClick(int team, int column) { lists_.at(team).SortListView(column, false); }

void ScoreCard::cmbTEAM_Click(int index) { selectedTeam_ = index == 0 ? 0 : 1; }

void ScoreCard::clearLists() {
  for (StatList& l : lists_) l.clear();
}

}  // namespace scorecard
