/*
 * Adapts the games core and the optional lists core to the SeasonShown interface that the reports
 * read. Game rows are read straight from the games core's Rows. Ten ViewRows entries point at the
 * lists core's views; they are set once in the constructor, and List maps each list kind and index
 * to one of them. Caption looks a label up first among the summary figures, then among fixed label
 * names, and finally falls back to the lists core's tabs. Without a lists core, every view is
 * empty, and tab captions, pictures and minute warnings come back blank or false.
 */
#include "season/reports/CoreSeasonShown.h"

#include "season/games/SeasonGames.h"
#include "season/lists/SeasonListsCore.h"

#include "foundation/StringTable.h"

namespace season {

// The game list's rows.
struct CoreSeasonShown::GameRows : ShownList {
  // Holds only a reference, so the games core must outlive this object; Count reads Rows again
  // each time it is asked.
  explicit GameRows(const SeasonGames& g) : games(g) {}
  int Count() const override { return static_cast<int>(games.Rows.size()); }
  QString Cell(int row, int column) const override { return games.Rows[static_cast<size_t>(row)].cell(column); }
  bool Checked(int row) const override { return games.Rows[static_cast<size_t>(row)].Ticked; }
  QString Key(int row) const override { return games.Rows[static_cast<size_t>(row)].Key; }
  const SeasonGames& games;
};

// One view of a season list, a tab's games or records; none when the lists core is missing.
struct CoreSeasonShown::ViewRows : ShownList {
  const SeasonListView* view = nullptr;
  // With no view, Count is 0 and loops over the rows do nothing. The other methods dereference the
  // view and expect a row below Count.
  int Count() const override { return view ? view->Count() : 0; }
  QString Cell(int row, int column) const override {
    const std::vector<QString>& cells = view->Row(row).cells;
    // A column outside the row's cells gives an empty string instead of an out-of-range read.
    return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : QString();
  }
  bool Checked(int row) const override { return view->Row(row).checked; }
  // Selection is compared by key, not by position, so it stays on the same row after a re-sort.
  bool Selected(int row) const override { return view->Row(row).key == view->SelectedKey(); }
  QString Key(int row) const override { return view->Row(row).key; }
};

CoreSeasonShown::CoreSeasonShown(SeasonGames& games, SeasonListsCore* lists)
    : games_(games), lists_(lists), gameRows_(std::make_unique<GameRows>(games)) {
  // Maps each summary figure's label name to its index, so Caption can find it with one lookup.
  for (int f = 0; f < kFigureCount; ++f) figures_.insert(FigureName(static_cast<Fig>(f)), f);
  // Views 0 to 2 of the player list, 3 to 5 of the line list, the tabs' games 6 and 7, their
  // records 8 and 9.
  viewRows_.reset(new ViewRows[10]);
  // All ten entries exist even without a lists core, so List can always index them; their views
  // then stay null and Count is 0.
  if (!lists_) return;
  for (int v = 0; v < 3; ++v) {
    viewRows_[v].view = &lists_->Lists().View(kPlayerList, v);
    viewRows_[3 + v].view = &lists_->Lists().View(kLineList, v);
  }
  for (int t = 0; t < 2; ++t) {
    viewRows_[6 + t].view = &lists_->Tabs().Games(t);
    viewRows_[8 + t].view = &lists_->Tabs().Records(t);
  }
}

CoreSeasonShown::~CoreSeasonShown() = default;

QString CoreSeasonShown::TeamText() const { return games_.ChosenTeam(); }

QString CoreSeasonShown::Caption(const QString& label, int index) const {
  const int lang = games_.state().LanguageOffset;
  if (const auto f = figures_.constFind(label); f != figures_.constEnd())
    return index == 0 || index == 1 ? games_.Figures[static_cast<size_t>(*f)][static_cast<size_t>(index)] : QString();
  // Index 0 gives the games core's name; every other index gives string 1198.
  if (label == QLatin1String("lblNOMSTAT")) return index == 0 ? games_.lblNOMSTAT : Tr(1198, lang);
  if (label == QLatin1String("lblNBGAMES")) return games_.lblNBGAMES;
  if (label == QLatin1String("lblRES")) return games_.lblRES;
  if (label == QLatin1String("lblRESREC")) return games_.lblRESREC;
  if (label == QLatin1String("lblRESVIS")) return games_.lblRESVIS;
  // Captions the window's load gives from the string table.
  if (label == QLatin1String("lblJ") || label == QLatin1String("lblL"))
    return index == 0 ? QStringLiteral("TOTAL") : Tr(index == 1 ? 1177 : 1179, lang);
  if (label == QLatin1String("Label25")) return Tr(1177, lang);
  if (label == QLatin1String("Label27")) return Tr(1179, lang);
  if (label == QLatin1String("Label32")) return Tr(index == 0 ? 1405 : 1412, lang);
  // The caption depends on the index: 21 and 138 both give string 1024, and any index not listed
  // gives an empty string.
  if (label == QLatin1String("Label26")) {
    switch (index) {
      case 21:
      case 138: return Tr(1024, lang);
      case 48: return Tr(1005, lang);
      case 118: return Tr(1181, lang);
      default: return QString();
    }
  }
  // Every other label is passed to the lists core's tabs, or gives an empty string without a lists
  // core.
  return lists_ ? lists_->Tabs().Caption(label, index) : QString();
}

bool CoreSeasonShown::MinuteWarning(int tab) const { return lists_ && lists_->Tabs().MinuteWarning(tab); }

bool CoreSeasonShown::UntimedGames() const { return games_.UntimedGames; }

int CoreSeasonShown::FirstStatColumn() const { return games_.HiddenBase; }

// The index is not checked. Player views 0 to 2 map to entries 0 to 2 and line views to 3 to 5, so
// view 1 of the line list is entry 4.
const ShownList& CoreSeasonShown::List(SeasonList list, int index) const {
  switch (list) {
    case SeasonList::lvwGAMES: return *gameRows_;
    case SeasonList::lvwSTATjoueurs: return viewRows_[index];
    case SeasonList::lvwSTATlignes: return viewRows_[3 + index];
    case SeasonList::lvwJOUEURGAME: return viewRows_[6 + index];
    case SeasonList::lvwRECORD: return viewRows_[8 + index];
  }
  // Reached only for a value outside the enum, and it falls back to the game rows.
  return *gameRows_;
}

QImage CoreSeasonShown::Picture(SeasonPicture picture, int index) const {
  switch (picture) {
    case SeasonPicture::Courtprint: return games_.Courtprint[static_cast<size_t>(index)];
    case SeasonPicture::courtstatZONE: return games_.courtstatZONE[static_cast<size_t>(index)];
    case SeasonPicture::Courtprintjoueur: return lists_ ? lists_->Tabs().Courtprintjoueur(index) : QImage();
    case SeasonPicture::picJoueur: return lists_ ? lists_->Tabs().picJoueur(index) : QImage();
  }
  return QImage();
}

void CoreSeasonShown::SortDescending(SeasonList list, int index, int column) {
  // Only the two season lists can be sorted; other lists, or a missing lists core, leave
  // everything as it was.
  if (!lists_ || (list != SeasonList::lvwSTATjoueurs && list != SeasonList::lvwSTATlignes)) return;
  SeasonListView& view = lists_->Lists().View(list == SeasonList::lvwSTATjoueurs ? kPlayerList : kLineList, index);
  // Ascending first, so that the same column again gives the highest first whatever the list's
  // last sort was.
  view.Sort(column + 1, true);
  view.Sort(column + 1, false);
}

}  // namespace season
