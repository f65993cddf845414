#pragma once

#include "season/games/CriteriaList.h"
#include "season/games/GameRow.h"
#include "season/games/SeasonListsPort.h"
#include "season/games/TeamFigures.h"

#include "foundation/EventList.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ToldOnce.h"

#include <QDate>
#include <QImage>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <vector>

class CourtPictures;

// A date range of a tab: the switch, the two pickers and the two labels ("yyyy-mm-dd").
struct DateRange {
  bool On = false;           // the date switch (chkdate / chkdateJ)
  QDate PickFrom, PickTo;    // DTdu(0..1) / DTduJ
  bool PickersEnabled = false;
  QString From, To;          // lbldatedu / lbldateau (lbldateduJ / lbldateauJ)
  qint32 LabelColour = 0xFFFF;  // yellow while on, grey 0x808080 while off
};

// The filters of the player tab (0) and the line tab (1) as the window's load leaves them;
// the lists room works them.
struct PlayerTabFilters {
  CriteriaList Place;  // lstOUJ
  CriteriaList Type;   // lstTYPEPARTIEJ
  CriteriaList Input;  // lstSAISIEJ
  DateRange Dates;     // chkdateJ, DTduJ(2i..2i+1), lbldateduJ, lbldateauJ
  bool Wide = false;   // CMDenlargeJ: caption ">" while wide
};

// The header tag of a game-list column (1-based): its text id and "T" for a text column.
const QString& GameColumnTag(int column);

// The wait window as the scan drives it.
class SeasonProgress {
 public:
  virtual ~SeasonProgress() = default;
  virtual void Show(qint32 maximum, const QString& message) = 0;
  // The progress value after a file; the window shows the bar moving.
  virtual void Step(qint32 value) = 0;
  virtual void Close() = 0;
};

// The season window's games tab without widgets: the games folder scan, the game list, the
// selection of games and its summary, the chosen team's season figures and charts, and the
// game list's commands. Handlers keep the window's names; the window shows this state.
class SeasonGames {
 public:
  SeasonGames(Module1& state, const CourtPictures& courts, MessageSink& sink);

  // --- connections (all optional) ---
  void setListsPort(SeasonListsPort* lists) { lists_ = lists; }
  void setProgress(SeasonProgress* progress) { progress_ = progress; }
  // Told of every change of a "stPRINT" entry's enabled state (Menu keeps them all).
  std::function<void(const QString& key, bool enabled)> MenuChanged;

  // --- window state ---
  Module1& state() { return m_; }
  QString Folder;                       // txtDIR
  std::vector<GameRow> Rows;            // lvwGAMES, in list order
  std::vector<QString> TeamsMet;        // the team labels in the order the scan met them
  std::vector<QString> Teams;           // lstequipes as shown (sorted)
  int TeamIndex = -1;                   // current entry of lstequipes, -1 for none
  CriteriaList Place, Type, Input;      // lstOU, lstTYPEPARTIE, lstSAISIE
  DateRange Dates;                      // chkdate, DTdu(0..1), lbldatedu, lbldateau
  std::array<PlayerTabFilters, 2> PlayerTabs;
  CriteriaList Positions;               // lstposition
  qint16 HiddenBase = GameCol::Visible;
  bool Loading = false;
  bool UntimedGames = false;            // a ticked game has no playing time
  bool Wide = false;                    // CMDenlarge: caption ">" while wide
  int ListLeft = 4395, ListWidth = 10590, WidenLeft = 4170;  // twips
  int SortColumn = 0;                   // the column last sorted (1-based), 0 before any sort
  bool SortAscending = false;
  EventList lvwEVENT;                   // the events of StatsGame

  // Summary labels.
  QString lblNOMSTAT, lblNBGAMES, lblRES, lblRESREC, lblRESVIS;
  // Season figures.
  FigureTexts Figures;
  LeadTexts ePOSn, ePOSt;
  qint32 GameCount = 0;
  std::array<std::array<qint32, 18>, 2> TeamZoneMade{}, TeamZoneAttempts{};
  // Charts: 0 the chosen team, 1 its opponents.
  std::array<QImage, 2> courtstat, courtstatZONE, Courtprint, CourtprintORG;
  std::array<bool, 2> ShotViewShown{true, true};  // courtstat shown, courtstatZONE hidden
  // The blank zone charts (the main window's PicZoneBig).
  std::array<QImage, 2> PicZoneBig;
  // The shots drawn on each chart, in drawing order: the position stored in the game (court
  // units) and whether the shot was made.
  struct ShotDot {
    qint16 x = 0, y = 0;
    bool made = false;
  };
  std::array<std::vector<ShotDot>, 2> Shots;
  // The centre of a shot of chart (0 or 1) in that chart's pixels.
  static QPointF ShotCentre(int chart, const ShotDot& shot);

  // The enabled state of the eleven season entries of "stPRINT".
  std::map<QString, bool> Menu;
  static const std::vector<QString>& MenuKeys();
  // Enables or disables an entry (and tells MenuChanged).
  void SetMenu(const QString& key, bool enabled);

  // Scan report: files counted, the wait window's message and its last progress value, and
  // the files skipped with their reason (in scan order).
  qint32 ScanFiles = 0;
  QString ScanMessage;
  qint32 ScanProgress = 0;
  struct Skipped {
    QString name, reason;
  };
  std::vector<Skipped> ScanSkipped;

  // The chosen team's label, empty while lstequipes has no current entry.
  QString ChosenTeam() const;

  // --- handlers ---
  // The load handler: criteria lists, dates (today given), hidden columns, the scan.
  void Form_Load(const QDate& today);
  void Form_Unload();
  void LoadGamesList();
  // Loads StatsGame.FileName into StatsGame with its rosters and figures.
  void GAMEIDLoad();
  // The same with the statistics engine given statFilter for this load alone ("OJ" and a
  // jersey, "OL" and a line key): the shot lists keep that player's or line's shots only. The
  // shared StatFilter is never changed, so no load can leave it set.
  void GAMEIDLoad(const QString& statFilter);
  // A folder chosen in the browser (empty: none chosen).
  void cmdFILTER_Click(const QString& chosenFolder);
  void ApplyGameFilter();
  void RefreshTeamSummary();
  void ComputeTeamStats();
  // Draws the shots of a ticked row's two blocks and counts them by zone; side 0 when the
  // chosen team is the row's visitor.
  void DrawGameShots(const GameRow& row, int side);
  void DrawTeamZoneCharts();
  void lstequipes_Click(int index);
  // A click on a criteria entry: its selected state becomes selected.
  void lstOU_Click(int entry, bool selected);
  void lstTYPEPARTIE_Click(int entry, bool selected);
  void lstSAISIE_Click(int entry, bool selected);
  void chkdate_Click(bool ticked);
  void DTdu_Change(int index, const QDate& date);
  // A tick set or cleared by hand on the row at position row.
  void lvwGAMES_ItemCheck(int row, bool ticked);
  void CMDenlarge_Click();
  // column: the clicked header, 1-based.
  void lvwGAMES_ColumnClick(int column);
  // The path the score card opens for the selected row (empty: nothing to open).
  QString GameToOpen(int selectedRow) const;
  void Command3_Click(int index);
  void chkdateJ_Click(int index, bool ticked);
  void DTduJ_Change(int index, const QDate& date);
  void CMDenlargeJ_Click(int index);

 private:
  void clearPlayerTab(int index);
  // Draws and counts the items of one shot list on chart chartIndex.
  void drawShotList(const QString& list, int chartIndex);
  void loadGame(MessageSink& sink, const QString& statFilter);
  void addRow(int number);

  Module1& m_;
  const CourtPictures& courts_;
  MessageSink& sink_;
  // What this window has told about each game: every list, tab and scan reads the games again,
  // and a damaged game is told once, not at each read.
  ToldOnce told_;
  SeasonListsPort* lists_ = nullptr;
  SeasonProgress* progress_ = nullptr;
};
