/*
 * Checks EventEditor, the panel that edits one event of a live session. It opens on statistic and
 * shot events, and only while the clock stands. While it is open it takes over the clock button
 * and hands it back when it closes. Accepting rewrites the event's journal record and recomputes
 * the figures, rows and board. Delete and undelete put an "E" before a record and take it away
 * again, and failed disk writes leave the edit counted as unsaved until a retry. Each test starts
 * from SessionFixture's midgame with a new editor on its session.
 */
#include "live/EventEditor.h"
#include "foundation/GameJournal.h"
#include "SessionFixture.h"
#include "foundation/GameFileHeader.h"
#include "foundation/StringTable.h"
#include "live/TeamColour.h"
#include "WatchedDisk.h"

#include <QFile>

#include <functional>

namespace {

class EditorTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    openMidgame();
    editor = std::make_unique<EventEditor>(*session);
  }

  // Events are found in the session's list by the key "E" followed by their number.
  int indexOf(int number) { return session->events().find(QStringLiteral("E") + QString::number(number)); }
  bool open(int number) { return editor->Open(indexOf(number)); }
  // The journal keeps each event under section PERIODE<period>, with the event number as key, and
  // drops the period from the record.
  QString journal(int period, int key) {
    return stored(game, QStringLiteral("PERIODE") + QString::number(period), QString::number(key));
  }
  // Gives empty bytes when the game file cannot be opened.
  QByteArray fileBytes() {
    QFile f(game);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Picks the player entry by its shown text; the test fails when no entry matches.
  void choosePlayer(const QString& entry) {
    const auto& players = editor->players();
    for (size_t i = 0; i < players.size(); ++i)
      if (players[i].text == entry) return editor->SelectPlayer(static_cast<int>(i));
    FAIL() << "no entry " << entry.toStdString();
  }

  std::unique_ptr<EventEditor> editor;
};

TEST_F(EditorTest, OpensOnlyStatisticsAndShotsWhileTheClockStands) {
  struct Case {
    int event;
    QString caption;
    bool opens;
  } cases[] = {
      {22, QStringLiteral("START"), false},  // clock stop record
      {18, QStringLiteral("START"), false},  // clock start record
      {21, QStringLiteral("STOP"), false},   // clock running
      {21, QStringLiteral("OT"), false},     // overtime waiting
      {21, QStringLiteral("---"), true},     // game ended
      {21, QStringLiteral("START"), true},
      {9, QStringLiteral("START"), true},
  };
  for (const Case& c : cases) {
    session->SetStartButton(c.caption, true);
    // Clock start and stop records never open, and any event waits while the clock runs (STOP) or
    // overtime is pending (OT).
    EXPECT_EQ(editor->Open(indexOf(c.event)), c.opens) << c.event << " " << c.caption.toStdString();
    if (editor->isOpen()) {
      // The clock button is locked while the panel is open and comes back as it was.
      EXPECT_EQ(session->startCaption(), QStringLiteral("---"));
      EXPECT_FALSE(session->startEnabled());
      editor->Close();
      EXPECT_EQ(session->startCaption(), c.caption);
      EXPECT_TRUE(session->startEnabled());
    }
  }
  // Indexes outside the list are refused: -1, and count(), which is one past the end.
  EXPECT_FALSE(editor->Open(-1));
  EXPECT_FALSE(editor->Open(session->events().count()));
}

// A language switch while the panel is open: the clock button comes back in the new language,
// still standing.
TEST_F(EditorTest, ClockButtonComesBackInTheLanguageSwitchedTo) {
  session->SetStartButton(QStringLiteral("START"), true);
  ASSERT_TRUE(open(21));
  // Offset 4000 chooses the French texts, as the case names elsewhere in this file show.
  state.LanguageOffset = 4000;
  editor->LanguageChanged();
  session->LanguageChanged();
  // Even after the switch, the button stays locked while the panel is open.
  EXPECT_EQ(session->startCaption(), QStringLiteral("---"));
  editor->Close();
  EXPECT_EQ(session->startCaption(), QString::fromUtf8("DÉPART"));
  EXPECT_TRUE(session->startEnabled());
}

TEST_F(EditorTest, OpeningShowsTheEventsActionPlayerAndPeriod) {
  ASSERT_TRUE(open(21));
  EXPECT_EQ(editor->panel(), EventEditor::kStatPanel);
  // The list record carries the period in front, "2,07:45,...", while the journal holds it
  // without.
  EXPECT_EQ(editor->record(), QStringLiteral("2,07:45,SPF,1-15"));
  EXPECT_EQ(editor->key(), QStringLiteral("E21"));
  EXPECT_EQ(editor->selectedAction(), 0);
  ASSERT_GE(editor->selectedPlayer(), 0);
  EXPECT_EQ(editor->players()[editor->selectedPlayer()].text, QStringLiteral("15-TIGERS"));
  EXPECT_EQ(editor->players()[editor->selectedPlayer()].data, 1015);
  EXPECT_EQ(editor->players().size(), 12u);
  EXPECT_EQ(editor->periodLabel(), QStringLiteral("Period 2 - 07:45"));
  EXPECT_EQ(editor->deleteCaption(), QStringLiteral("Delete"));
  editor->Close();
  ASSERT_TRUE(open(15));
  EXPECT_EQ(EventEditor::ActionCodes().at(editor->selectedAction()), QStringLiteral("A"));
}

TEST_F(EditorTest, PersonalFoulBecomesStealAndTheFiguresFollow) {
  const int foulsBefore = g().TeamFouls[1][2];
  ASSERT_EQ(g().PlayerStats[1][5].Pf, 4);
  ASSERT_TRUE(session->row(8).foulWarning);
  ASSERT_TRUE(open(21));
  // Action 3 turns the SPF record into SST, a steal.
  editor->SelectAction(3);
  editor->Accept();
  EXPECT_FALSE(editor->isOpen());
  EXPECT_EQ(journal(2, 21), QStringLiteral("07:45,SST,1-15"));
  EXPECT_EQ(session->events().at(indexOf(21)).listRecord, QStringLiteral("2,07:45,SST,1-15"));
  EXPECT_EQ(g().PlayerStats[1][5].Pf, 3);
  EXPECT_EQ(g().PlayerStats[1][5].St, 1);
  // The personal foul no longer counts, so the team fouls of period 2 drop by one, and the board
  // shows the new count.
  EXPECT_EQ(g().TeamFouls[1][2], foulsBefore - 1);
  EXPECT_EQ(session->board().Fte[1][2], QString::number(foulsBefore - 1));
  // The rows are rebuilt from the recomputed records: King is back in his row, no warning.
  EXPECT_EQ(text(8, rlNO), QStringLiteral("15"));
  EXPECT_EQ(text(8, rlFAUTE), QStringLiteral("3"));
  EXPECT_EQ(text(8, rlST), QStringLiteral("1"));
  // With 3 fouls instead of 4, row 8 loses its foul warning.
  EXPECT_FALSE(session->row(8).foulWarning);
  EXPECT_EQ(session->startCaption(), QStringLiteral("START"));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(EditorTest, PlayerOfTheOtherSideChangesTheTeamDigit) {
  ASSERT_TRUE(open(21));
  choosePlayer(QStringLiteral("4-LIONS"));
  editor->Accept();
  // Choosing a Lions player changes the team digit from 1 to 0 and the jersey to 4, and the foul
  // moves to that player.
  EXPECT_EQ(journal(2, 21), QStringLiteral("07:45,SPF,0-4"));
  EXPECT_EQ(g().PlayerStats[0][1].Pf, 1);
  EXPECT_EQ(g().PlayerStats[1][5].Pf, 3);
  EXPECT_EQ(text(0, rlFAUTE), QStringLiteral("1"));
}

TEST_F(EditorTest, AcceptNeedsAPlayer) {
  const QByteArray before = fileBytes();
  ASSERT_TRUE(open(21));
  editor->SelectAction(3);
  editor->SelectPlayer(-1);
  // With no player chosen, Accept does nothing: the panel stays open and not one byte of the file
  // changes.
  editor->Accept();
  EXPECT_TRUE(editor->isOpen());
  EXPECT_EQ(fileBytes(), before);
}

TEST_F(EditorTest, ShotOpensWithItsStoredKindAndSpotAndUnchangedAcceptWritesNothing) {
  // GF3A, a missed three, opens the shot panel with its kind and its spot (100, 40).
  ASSERT_TRUE(open(4));  // 1,09:20,GF3A,1-9,100,40
  EXPECT_EQ(editor->panel(), EventEditor::kShotPanel);
  EXPECT_EQ(session->editShotCode(), QStringLiteral("F3A"));
  EXPECT_EQ(session->editShotText(), QStringLiteral("F3A (") + Tr(1083, 0) + u')');
  EXPECT_EQ(session->editPositionText(), QStringLiteral(",100,40"));
  // The stored spot is drawn on the court, so its pixel differs from a pixel elsewhere.
  EXPECT_NE(session->court(10).pixel(100, 40), session->court(10).pixel(20, 180));
  const QByteArray before = fileBytes();
  const int scoreBefore = g().Score[1][0];
  editor->Accept();
  EXPECT_FALSE(editor->isOpen());
  // Accepting an unchanged shot writes nothing and leaves the score as it was.
  EXPECT_EQ(fileBytes(), before);
  EXPECT_EQ(g().Score[1][0], scoreBefore);

  // A two-pointer stored where today's zones say three stays a two-pointer.
  session->events().at(indexOf(3)).listRecord = QStringLiteral("1,09:41,GFG,0-5,115,100");
  ASSERT_TRUE(open(3));
  EXPECT_EQ(session->editShotCode(), QStringLiteral("FG"));
  EXPECT_EQ(editor->NewRecord(), QStringLiteral("1,09:41,GFG,0-5,115,100"));
  editor->Accept();
  EXPECT_EQ(fileBytes(), before);

  // A shot other than a field goal has no spot, and the previous edit's spot is not kept.
  ASSERT_TRUE(open(7));
  EXPECT_EQ(session->editShotCode(), QStringLiteral("FT"));
  // A free throw has no spot, and the spot of the previous shot is not carried over.
  EXPECT_TRUE(session->editPositionText().isEmpty());
  EXPECT_EQ(editor->NewRecord(), QStringLiteral("1,08:50,GFT,0-7"));
  editor->Close();
}

TEST_F(EditorTest, ShotKindAndSpotChosenInTheEditorAreStored) {
  struct Case {
    const char* name;
    int languageOffset;
    int event;
    std::function<void(LiveSession&)> choose;
    QString stored;
  } cases[] = {
      {"court three", 0, 3, [](LiveSession& s) { s.CourtMouseDown(10, true, kThreePoint.x, kThreePoint.y); },
       QStringLiteral("09:41,GF3,0-5,115,100")},
      {"court missed three in French", 4000, 3,
       [](LiveSession& s) { s.CourtMouseDown(10, false, kThreePoint.x, kThreePoint.y); },
       QStringLiteral("09:41,GF3A,0-5,115,100")},
      {"free throw missed", 0, 7, [](LiveSession& s) { s.ShotPress(shFT, 10, false); },
       QStringLiteral("08:50,GFTA,0-7")},
      {"right lay-up missed", 0, 14, [](LiveSession& s) { s.ShotPress(shLUD, 10, false); },
       QStringLiteral("06:40,GLDA,0-4")},
      {"left lay-up in French", 4000, 14, [](LiveSession& s) { s.ShotPress(shLUG, 10, true); },
       QStringLiteral("06:40,GLG,0-4")},
      {"field goal becomes a dunk", 0, 3, [](LiveSession& s) { s.ShotPress(shDK, 10, true); },
       QStringLiteral("09:41,GDK,0-5")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The language is set before the game opens, so it opens in that language; the stored codes
    // are the same in both languages.
    state.LanguageOffset = c.languageOffset;
    openMidgame();
    ASSERT_TRUE(open(c.event));
    c.choose(*session);
    editor->Accept();
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(journal(1, c.event), c.stored);
    // Reset so the next case starts in English unless it says otherwise.
    state.LanguageOffset = 0;
  }
}

TEST_F(EditorTest, ThreePointEditRaisesTheScore) {
  const int before = g().Score[0][0];
  ASSERT_TRUE(open(3));
  session->CourtMouseDown(10, true, kThreePoint.x, kThreePoint.y);
  editor->Accept();
  // FG becoming F3 adds 3 - 2 = 1 point to the team's score and to the board.
  EXPECT_EQ(g().Score[0][0], before + 1);
  EXPECT_EQ(session->board().Pts[0][0], QString::number(before + 1));
  EXPECT_EQ(text(1, rlF3), QStringLiteral("1"));
  EXPECT_EQ(text(1, rlFG), QStringLiteral("0"));
}

TEST_F(EditorTest, DeleteAndUndeleteAreExactInverses) {
  ASSERT_TRUE(session->row(9).techWarning);
  ASSERT_TRUE(open(19));
  // Deleting puts "E" in front of both the journal record and the list record, and the technical
  // foul stops counting.
  editor->DeleteOrUndelete();
  EXPECT_EQ(journal(2, 19), QStringLiteral("E09:00,STF,1-21"));
  EXPECT_EQ(session->events().at(indexOf(19)).listRecord, QStringLiteral("E2,09:00,STF,1-21"));
  EXPECT_EQ(g().PlayerStats[1][6].Tf, 0);
  EXPECT_FALSE(session->row(9).techWarning);

  ASSERT_TRUE(open(19));
  EXPECT_TRUE(editor->deleted());
  EXPECT_EQ(editor->deleteCaption(), QStringLiteral("Undelete"));
  EXPECT_EQ(editor->periodLabel(), QStringLiteral("Period 2 - 09:00"));
  // A deleted event cannot be changed: Accept is ignored.
  editor->Accept();  // a deleted event can only be undeleted or closed
  EXPECT_TRUE(editor->isOpen());
  editor->DeleteOrUndelete();
  EXPECT_EQ(journal(2, 19), QStringLiteral("09:00,STF,1-21"));
  EXPECT_EQ(g().PlayerStats[1][6].Tf, 1);
  EXPECT_TRUE(session->row(9).techWarning);

  // Bringing back Fox's deleted basket counts it.
  const int before = g().Score[0][0];
  ASSERT_TRUE(open(20));
  editor->DeleteOrUndelete();
  EXPECT_EQ(journal(2, 20), QStringLiteral("08:30,GFG,0-14,50,100"));
  // Event 20 starts out deleted; bringing it back adds its 2 points.
  EXPECT_EQ(g().Score[0][0], before + 2);
  EXPECT_EQ(text(4, rlFG), QStringLiteral("1"));
}

// An edited event and a team colour change the game file as events do: each lands in one write;
// while the disk fails the edited event is counted with the unsaved events (the colour is no
// event), the failure is told once, and a retry writes them all.
TEST_F(EditorTest, EditsAndColoursAreCountedWhileTheDiskFails) {
  // WatchedDisk counts the writes to the game file and can be set to make them fail.
  WatchedDisk disk;
  GameJournal& journal = session->journal();
  ASSERT_TRUE(open(19));
  editor->DeleteOrUndelete();
  // One edit makes exactly one write.
  EXPECT_EQ(disk.writes(), 1);
  EXPECT_EQ(this->journal(2, 19), QStringLiteral("E09:00,STF,1-21"));

  disk.failing() = true;
  ASSERT_TRUE(open(19));
  editor->DeleteOrUndelete();
  // The colour change is made while the disk is failing, so it waits with the edit.
  SetLiveTeamColour(state, journal, 1, 255);
  // The failed write left the file as it was, still holding the deleted record.
  EXPECT_TRUE(fileBytes().contains("\r\n19=E09:00,STF,1-21\r\n"));  // the disk as it was
  EXPECT_EQ(journal.saveState(), GameJournal::SaveState::Unsaved);
  // The save mark counts 1 unsaved event: the edit only, since the colour is no event.
  EXPECT_EQ(session->saveMark(), Tr(kNotSavedTextId, 0).arg(1));
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(state.LiveTeamColours[1], 255);

  disk.failing() = false;
  // The retry writes the edit and the colour together in one write, which brings the count to 2,
  // and clears the mark.
  ASSERT_TRUE(journal.Retry());
  EXPECT_EQ(disk.writes(), 2);
  EXPECT_EQ(this->journal(2, 19), QStringLiteral("09:00,STF,1-21"));
  EXPECT_EQ(stored(game, QStringLiteral("DETAILS"), gamefile::TeamColourKey(1)), QStringLiteral("255"));
  EXPECT_EQ(session->saveMark(), QString());
}

TEST_F(EditorTest, EventOfPeriodTenIsWrittenToItsSection) {
  EventItem item;
  item.number = 30;
  item.listRecord = QStringLiteral("10,02:00,SPF,0-4");
  session->events().add(item);
  ASSERT_TRUE(open(30));
  // A two-digit period works as well: the label reads "Period 10" and the record goes to section
  // PERIODE10.
  EXPECT_EQ(editor->periodLabel(), QStringLiteral("Period 10 - 02:00"));
  // Action 1 gives STF, as the stored record shows.
  editor->SelectAction(1);
  editor->Accept();
  EXPECT_EQ(journal(10, 30), QStringLiteral("02:00,STF,0-4"));
}

TEST_F(EditorTest, MarkerGoesOnTheFirstBlankAndComesOffAgain) {
  for (const QString& rendered :
       {QStringLiteral("1-09:41  LIONS #5  FG"), QStringLiteral("10-02:00  LIONS #4  PF"),
        QStringLiteral("2-08:30E LIONS #14  FG"), QStringLiteral("2-08:30 23:59 x")}) {
    // The second argument is the rendered text that comes back when the marker is taken off.
    const QString marked = EventEditor::ToggleMarker(rendered, rendered);
    const qsizetype blank = rendered.indexOf(u' ');
    // The '*' goes on the first blank, and everything before it stays as it was.
    EXPECT_EQ(marked.at(blank), u'*') << rendered.toStdString();
    EXPECT_EQ(marked.left(blank), rendered.left(blank));
    EXPECT_EQ(EventEditor::ToggleMarker(marked, rendered), rendered);
  }
  const QString clock = QStringLiteral("2-10:00 START");
  // A clock record takes no marker: the text comes back unchanged.
  EXPECT_EQ(EventEditor::ToggleMarker(clock, clock), clock);
}

}  // namespace
