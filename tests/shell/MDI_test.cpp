/*
 * Tests the MDI main window from its first start in a temporary program folder. Each Start runs
 * Module1::Main on a fresh state, builds the window and collects its messages instead of showing
 * them. MDIForm_Load then reads or writes CONFIG.INI, which stored() reads back. The tests cover
 * the settings written and read, damaged or leftover files, a refused second copy, the toolbar and
 * its pictures, language switching and saved toggles. They also cover what closing writes or
 * closes, the help and about items, court-picture clicks, the background logo and design-font
 * substitutes.
 */
#include "platform/Colour.h"
#include "shell/Controls.h"
#include "FileBytes.h"
#include "platform/Fonts.h"
#include "shell/Form.h"
#include "shell/FormRegistry.h"
#include "shell/MDI.h"
#include "foundation/ToolbarKeys.h"
#include "foundation/FileDamage.h"
#include "foundation/Settings.h"
#include "platform/ShellOpen.h"
#include "foundation/StringTable.h"
#include "shell/ToolbarImages.h"
#include "shell/frmPRINT.h"
#include "platform/ProfileStore.h"
#include "TestApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One start of the program in a temporary program folder: its shared state, its main window
// and the messages the window would have shown.
struct Start {
  // Main runs on a state that already names the program folder, before the window is built from
  // that state. The sink is set before any load, so every message the window would show is
  // collected instead.
  explicit Start(const QString& folder) {
    state.ProgramFolder = folder;
    state.Main();
    mdi = std::make_unique<MDI>(state);
    mdi->setMessageSink(&sink);
  }
  Module1 state;
  CollectingSink sink;
  std::unique_ptr<MDI> mdi;
};

class MDITest : public ::testing::Test {
 protected:
  // The application and the font substitutions are set up once for the suite, before any window or
  // DesignFont call.
  static void SetUpTestSuite() {
    StartTestApplication();
    RegisterFontSubstitutions();
  }
  // Each test gets its own empty program folder, so a first start always writes a fresh
  // CONFIG.INI.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path();
    config = folder + QStringLiteral("/CONFIG.INI");
  }
  // Reads a key of the CONFIGURATION section straight from the file, so it shows only what has
  // really been saved.
  QString stored(const char* key) {
    cinifile ini;
    ini.setPath(config);
    return ini.get(QStringLiteral("CONFIGURATION"), key);
  }

  QTemporaryDir dir;
  QString folder, config;
};

TEST_F(MDITest, FirstStartWritesTheDefaultsAndReadsThemBack) {
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  EXPECT_TRUE(s.sink.messages.empty());

  // The reference file holds @FOLDER@ where the program folder is written. After the substitution
  // the whole file must match byte for byte.
  QByteArray expected = readBytes(QStringLiteral(BS_TEST_DATA_DIR "/first_run/CONFIG.INI"));
  expected.replace("@FOLDER@", folder.toUtf8());
  EXPECT_EQ(readBytes(config), expected);

  const Module1& m = s.state;
  EXPECT_EQ(m.LanguageOffset, 0);
  EXPECT_EQ(m.ButtonColour, 0x808080);
  EXPECT_EQ(m.ZoneColours, (std::array<qint32, 3>{9092558, 10132122, 8454143}));
  EXPECT_EQ(m.UserStatLabels[0], "U1----");
  EXPECT_EQ(m.LastPathGame, folder);
  EXPECT_EQ(m.KeypadKeys[kpCLOCK].Code, 13);
  EXPECT_EQ(m.KeypadKeys[kpPF].Code, 105);
  EXPECT_EQ(m.KeypadKeys[kpALL].Code, 96);
  EXPECT_EQ(m.KeypadKeys[kpU2].Code, 101);
  EXPECT_TRUE(m.KeypadOn);
  EXPECT_FALSE(m.SaveRebound);
  EXPECT_TRUE(m.LiveGame.FileName.isEmpty());
  EXPECT_TRUE(m.LiveGame.CourtLeft);
  EXPECT_EQ(m.CustomColours[0], 0x80C0FF);
  EXPECT_EQ(m.CustomColours[15], 0xFF9428);
  EXPECT_TRUE(s.mdi->Button("LIVEKpad")->isChecked());
  EXPECT_FALSE(s.mdi->Button("LIVEMouse")->isChecked());
  EXPECT_EQ(s.mdi->windowTitle(), "KORVANE Basketball v2.10");
}

TEST_F(MDITest, LaterStartWritesNothing) {
  {
    Start first(folder);
    ASSERT_TRUE(first.mdi->MDIForm_Load());
    first.mdi->close();
  }
  // The 20 ms pause means a rewrite by the second start would also show as a later modification
  // time, not only as different bytes.
  const QByteArray before = readBytes(config);
  const QDateTime modified = QFileInfo(config).lastModified();
  QThread::msleep(20);

  Start second(folder);
  ASSERT_TRUE(second.mdi->MDIForm_Load());
  EXPECT_EQ(readBytes(config), before);
  EXPECT_EQ(QFileInfo(config).lastModified(), modified);
}

// A settings file with lines that hold bytes that are not text, or cut short at its end, starts
// with one message naming them; the rest of it reads as before and nothing is written.
TEST_F(MDITest, DamagedSettingsFileIsNamedAtStart) {
  {
    Start first(folder);
    ASSERT_TRUE(first.mdi->MDIForm_Load());
    first.mdi->close();
  }
  QByteArray bytes = readBytes(config);
  // A stored 1000 is read back as language offset 4000, as the checks of the message texts and
  // LanguageOffset show.
  bytes.replace("LANGUE=0\r\n", "LANGUE=1000\r\n");
  // Two faults are added: a line starting with twelve NUL bytes, and a last line "[TEA" with no
  // line end.
  bytes += QByteArray("[9]\r\n", 5) + QByteArray(12, '\0') + "=0,Ghost\r\n[TEA";
  writeBytes(config, bytes);
  // The profile cache is cleared so the next start reads the damaged bytes rather than what the
  // first start cached.
  platform::ProfileStore::instance().clearCache();
  // The file has one more line than it has line ends. Here the unfinished "[TEA" is line `lines`
  // and the NUL line is line `lines` - 1.
  const qint64 lines = bytes.count('\n') + 1;

  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  ASSERT_EQ(s.sink.messages.size(), 1u);
  EXPECT_EQ(s.sink.messages[0].title, Tr(1060, 4000));
  const QStringList text = s.sink.messages[0].text.split(u'\n');
  ASSERT_EQ(text.size(), 5);
  EXPECT_EQ(text[0], Tr(kDamagedFileTextId, 4000));
  EXPECT_EQ(text[1], config);
  // Each NUL byte is shown as U+FFFD, so the line appears as twelve replacement characters
  // followed by "=0,Ghost".
  EXPECT_EQ(text[3], Tr(kControlCharactersTextId, 4000).arg(QString::number(lines - 1), QString(12, QChar(0xFFFD)) + "=0,Ghost"));
  EXPECT_EQ(text[4], Tr(kIncompleteLastLineTextId, 4000).arg(QString::number(lines), "[TEA"));
  EXPECT_EQ(s.state.LanguageOffset, 4000);
  EXPECT_EQ(s.state.KeypadKeys[kpPF].Code, 105);
  // Reporting the damage writes nothing: the file keeps the damaged bytes exactly.
  EXPECT_EQ(readBytes(config), bytes);
}

// Temporary files that writes cut short by a kill left beside the settings file and the games
// go when the program starts in those folders; other files stay, and a second copy, which may
// meet the first copy's writes, removes nothing.
TEST_F(MDITest, StartRemovesTemporaryFilesOfWritesCutShort) {
  {
    Start first(folder);
    ASSERT_TRUE(first.mdi->MDIForm_Load());
    first.mdi->close();
  }
  QTemporaryDir games;
  cinifile ini;
  ini.setPath(config);
  ASSERT_TRUE(ini.set("CONFIGURATION", "LASTPATHGAME", games.path()));
  // Leftovers are hidden copies named after CONFIG.INI or a .GAM game, with a six-character tail.
  // The case of the extension does not matter.
  const QStringList leftovers = {folder + "/.CONFIG.INI.a1B2c3", games.path() + "/.Lions-Hawks.GAM.Zz9Yx8",
                                 games.path() + "/.final.gam.000000"};
  // Kept: a hidden copy of a file that is neither the settings nor a game, a real game, an
  // eight-character tail, and a name with no leading dot.
  const QStringList kept = {folder + "/.hidden.txt.a1B2c3", games.path() + "/Lions-Hawks.GAM",
                            games.path() + "/.Lions-Hawks.GAM.toolong1", games.path() + "/notes.GAM.a1B2c3"};
  for (const QString& f : leftovers + kept) writeBytes(f, "[DETAILS]\r\n");

  // The game folder comes from LASTPATHGAME set above, so the cleanup covers both folders.
  Start first(folder);
  ASSERT_TRUE(first.mdi->MDIForm_Load());
  for (const QString& f : leftovers) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
  for (const QString& f : kept) EXPECT_TRUE(QFile::exists(f)) << f.toStdString();

  // While the first copy runs, a second start is refused and must not remove a temporary file the
  // first copy may be writing.
  writeBytes(leftovers[1], "[DETAILS]\r\n");
  Start second(folder);
  EXPECT_FALSE(second.mdi->MDIForm_Load());
  EXPECT_TRUE(QFile::exists(leftovers[1]));
}

TEST_F(MDITest, ToolbarStartsWithTheHeadsAndEveryPictureDrawn) {
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  MDI& mdi = *s.mdi;
  // At start only the head buttons and their separators show; every command button below them
  // stays hidden.
  for (const char* key : {"GESTION", "LIVE", "VIEW", "STATS", "liveSEP", "stSEP"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(mdi.Button(key)->isVisible());
  }
  for (const char* key : {"LIVENew", "LIVEOpen", "LIVEKpad", "LIVEMic", "LIVEMouse", "SWITCH", "GAMEOVER", "livePRINT",
                          "saveMANUAL", "CLOSELIVEMANUAL", "VwOPEN", "VwREFRESH", "VwLIGNE", "VwMA", "vwPRINT",
                          "VwCLOSE", "stPRINT", "stCLOSE"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(mdi.Button(key)->isVisible());
  }
  EXPECT_FALSE(mdi.MenuItem("tbVOICE")->isVisible());
  EXPECT_FALSE(mdi.MenuItem("tbVOICE")->isEnabled());
  EXPECT_FALSE(mdi.MenuItem("StLISTGAMES")->isEnabled());
  EXPECT_TRUE(mdi.MenuItem("stSTATJOUEURSAUTRES")->isEnabled());
  EXPECT_EQ(mdi.ButtonImage("VwLIGNE"), 9);
  EXPECT_EQ(mdi.ButtonImage("VwMA"), 5);
  EXPECT_EQ(mdi.ButtonImage("VwREFRESH"), 13);

  // Every picture index in use, including those the commands switch to, is drawn, and no two
  // indices share a picture.
  QList<QImage> seen;
  // Index 22 is not in this list. Each picture listed must be square, of the toolbar size, and
  // differ from every other one.
  for (int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23}) {
    SCOPED_TRACE(index);
    const QImage img = ToolbarImage(index).toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(kToolbarImageSize, kToolbarImageSize));
    EXPECT_FALSE(seen.contains(img));
    seen.push_back(img);
  }
  // Every action tagged with an Image property got its icon when the toolbar was built.
  for (QAction* a : mdi.toolbar()->actions()) {
    if (a->property("Image").isValid()) {
      EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
  }
  // Changing the index also redraws the icon, so the button shows the picture for 19.
  mdi.SetButtonImage("VwREFRESH", 19);
  EXPECT_EQ(mdi.ButtonImage("VwREFRESH"), 19);
  EXPECT_EQ(mdi.Button("VwREFRESH")->icon().pixmap(32).toImage(), ToolbarImage(19).toImage());
}

// The key constants and the toolbar name the same keys, and a command can only be given to one
// of them: a misspelt key in the wiring would otherwise leave a button without its command.
TEST_F(MDITest, EveryKeyConstantNamesAButtonOrItemAndOnlyThoseTakeACommand) {
  Start s(folder);
  MDI& mdi = *s.mdi;
  // Each key constant must find a button or a menu item, so a renamed toolbar entry fails here.
  for (QLatin1String key : toolbar_keys::kAll) {
    SCOPED_TRACE(key.data());
    EXPECT_TRUE(mdi.Button(key) || mdi.MenuItem(key));
  }
  EXPECT_TRUE(mdi.SetCommand(toolbar_keys::STATS, [] {}));
  bool accepted = true;
  // A misspelt key asserts in a debug build. In a release build SetCommand returns false instead,
  // which the check under NDEBUG sees.
  EXPECT_DEBUG_DEATH(accepted = mdi.SetCommand(QStringLiteral("STATs"), [] {}), "unknown toolbar key");
#ifdef NDEBUG
  EXPECT_FALSE(accepted);
#endif
}

TEST_F(MDITest, SecondCopyIsRefusedInTheLanguageReadAndTheFirstRunsOn) {
  Start first(folder);
  ASSERT_TRUE(first.mdi->MDIForm_Load());
  ASSERT_TRUE(first.mdi->Button("LIVEMouse"));
  cinifile ini;
  ini.setPath(config);
  // The language and a broken statistics label are written while the first copy runs, so the
  // second copy reads them.
  ASSERT_TRUE(ini.set("CONFIGURATION", "LANGUE", "1000"));
  ASSERT_TRUE(ini.set("CONFIGURATION", "STATU1", "broken"));
  const QByteArray before = readBytes(config);

  Start second(folder);
  // The second copy finds the first one running and refuses to load. Its one message still uses
  // the language it read, offset 4000.
  EXPECT_FALSE(second.mdi->MDIForm_Load());
  ASSERT_EQ(second.sink.messages.size(), 1u);
  EXPECT_EQ(second.sink.messages[0].title, "Attention");
  EXPECT_EQ(second.sink.messages[0].text, Tr(1436, 4000));
  EXPECT_EQ(second.sink.messages[0].text, QString::fromUtf8("KORVANE est déjà ouvert"));
  // The broken STATU1 is left as it is, and closing the refused copy saves nothing either.
  EXPECT_EQ(readBytes(config), before);  // the refused copy repaired nothing
  second.mdi->close();                   // and saves nothing on its way out
  EXPECT_EQ(readBytes(config), before);

  EXPECT_TRUE(first.sink.messages.empty());
  EXPECT_EQ(first.state.LanguageOffset, 0);
  // The first copy's toggle still writes its setting after the second copy was refused.
  first.mdi->Button("LIVEMouse")->trigger();  // the first copy still works
  EXPECT_EQ(stored("SAVEREBOUND"), "True");
}

TEST_F(MDITest, LanguageItemSwitchesTheTextsAndIsSaved) {
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  MDI& mdi = *s.mdi;
  EXPECT_EQ(mdi.Button("LIVE")->toolTip(), "Input Game Statistics (Live or Manual Mode)");
  EXPECT_EQ(mdi.MenuItem("tbLANGUE")->text(), QString::fromUtf8("Français"));

  // The item toggles the offset between 0 and 4000, saves it at once as LANGUE, and shows the name
  // of the other language.
  mdi.MenuItem("tbLANGUE")->trigger();
  EXPECT_EQ(s.state.LanguageOffset, 4000);
  EXPECT_EQ(stored("LANGUE"), "4000");
  EXPECT_EQ(mdi.MenuItem("tbLANGUE")->text(), "English");
  for (const char* key : {"GESTION", "LIVE", "LIVEKpad", "VIEW", "VwLIGNE", "VwMA", "STATS", "stCLOSE"}) {
    SCOPED_TRACE(key);
    // Each button's tooltip is the text whose id is in its Description property, looked up in the
    // current language.
    const int id = mdi.Button(key)->property("Description").toInt();
    EXPECT_EQ(mdi.Button(key)->toolTip(), Tr(id, 4000));
    EXPECT_NE(Tr(id, 4000), Tr(id, 0));
  }
  EXPECT_EQ(mdi.MenuItem("AidABOUT")->text(), Tr(1382, 4000));
  EXPECT_EQ(mdi.windowTitle(), "KORVANE Basketball v2.10");

  mdi.MenuItem("tbLANGUE")->trigger();
  EXPECT_EQ(s.state.LanguageOffset, 0);
  EXPECT_EQ(stored("LANGUE"), "0");
  EXPECT_EQ(mdi.MenuItem("tbLANGUE")->text(), QString::fromUtf8("Français"));
  EXPECT_EQ(mdi.Button("LIVE")->toolTip(), "Input Game Statistics (Live or Manual Mode)");

  // Every other loaded window takes the language too; the season window is closed instead.
  auto* other = new Form<QWidget>(QStringLiteral("frmOTHER"));
  auto* label = new QLabel(other);
  SetTag(label, QStringLiteral("1045"));
  // frmSTATS is closed on a language switch instead of relabelled, so its label keeps its design
  // text.
  auto* season = new Form<QWidget>(QStringLiteral("frmSTATS"));
  auto* seasonLabel = new QLabel(QStringLiteral("as designed"), season);
  SetTag(seasonLabel, QStringLiteral("1045"));
  mdi.MenuItem("tbLANGUE")->trigger();
  EXPECT_EQ(label->text(), Tr(1045, 4000));
  EXPECT_EQ(seasonLabel->text(), "as designed");
  // The close only queues a deferred delete, so that delete is run before checking which forms are
  // still loaded.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(IsFormLoaded("frmSTATS"));
  EXPECT_TRUE(IsFormLoaded("frmOTHER"));
  mdi.MenuItem("tbLANGUE")->trigger();
  EXPECT_EQ(label->text(), Tr(1045, 0));
  delete other;

  // The next start reads the language back.
  mdi.MenuItem("tbLANGUE")->trigger();
  // Destroying the window before the next start leaves the saved LANGUE, 4000, to be read back.
  s.mdi.reset();
  Start next(folder);
  ASSERT_TRUE(next.mdi->MDIForm_Load());
  EXPECT_EQ(next.state.LanguageOffset, 4000);
  EXPECT_EQ(next.mdi->MenuItem("tbLANGUE")->text(), "English");
}

TEST_F(MDITest, ToggleButtonsFollowTheirPressedStateAndAreSaved) {
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  QAction* kpad = s.mdi->Button("LIVEKpad");
  QAction* mouse = s.mdi->Button("LIVEMouse");
  // Each trigger flips the pressed state, sets the matching state flag and saves it as "True" or
  // "False".
  kpad->trigger();  // pressed at start: now released
  EXPECT_FALSE(s.state.KeypadOn);
  EXPECT_EQ(stored("KEYPAD"), "False");
  mouse->trigger();
  EXPECT_TRUE(s.state.SaveRebound);
  EXPECT_EQ(stored("SAVEREBOUND"), "True");
  kpad->trigger();
  mouse->trigger();
  EXPECT_TRUE(s.state.KeypadOn);
  EXPECT_FALSE(s.state.SaveRebound);
  EXPECT_EQ(stored("KEYPAD"), "True");
  EXPECT_EQ(stored("SAVEREBOUND"), "False");
}

TEST_F(MDITest, ClosingWritesTheLastFolders) {
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  // The folders are only held in the state: the file keeps the old value until the window closes.
  s.state.LastPathGame = QStringLiteral("/data/games");
  s.state.LastPathBmp = QStringLiteral("/data/scans");
  EXPECT_EQ(stored("LASTPATHGAME"), folder);
  s.mdi->close();
  EXPECT_EQ(stored("LASTPATHGAME"), "/data/games");
  EXPECT_EQ(stored("LASTPATHBMP"), "/data/scans");
}

TEST_F(MDITest, ClosingClosesThePrintPreview) {
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  s.mdi->show();
  // The preview is owned by the main window. Closing the main window schedules the preview's
  // deletion, which runs on the posted DeferredDelete.
  frmPRINT* preview = frmPRINT::Load(s.state, s.mdi.get());
  preview->show();
  ASSERT_EQ(frmPRINT::Loaded(), preview);
  s.mdi->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmPRINT::Loaded(), nullptr);
}

TEST_F(MDITest, HelpMenuOpensTheGuideAndTheWebPageOfTheLanguage) {
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  QList<QUrl> opened;
  bool opens = true;
  // The opener is swapped for one that records each address and returns `opens`, and is restored
  // before the checks.
  const UrlOpener previous = SetUrlOpener([&](const QUrl& url) {
    opened << url;
    return opens;
  });

  // Without guide.pdf in the program folder, nothing is opened and one error is shown in the
  // current language.
  s.mdi->MenuItem("AidHELP")->trigger();  // no guide.pdf: nothing is opened
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_EQ(s.sink.messages.size(), 1u);
  EXPECT_EQ(s.sink.messages[0].title, "Error");
  EXPECT_EQ(s.sink.messages[0].text, "User guide not found, you can download it from the KORVANE web site");

  s.mdi->MenuItem("tbLANGUE")->trigger();
  s.mdi->MenuItem("AidHELP")->trigger();
  ASSERT_EQ(s.sink.messages.size(), 2u);
  EXPECT_EQ(s.sink.messages[1].title, "Erreur");
  EXPECT_EQ(s.sink.messages[1].text,
            QString::fromUtf8("Le guide d'usager est introuvable, vous pouvez le télécharger sur le site web de KORVANE"));

  // Once guide.pdf exists, its local file address is opened and no message is added.
  writeBytes(folder + "/guide.pdf", "%PDF-1.4\n");
  s.mdi->MenuItem("AidHELP")->trigger();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder + "/guide.pdf"));
  EXPECT_EQ(s.sink.messages.size(), 2u);

  opened.clear();
  opens = false;  // a failure to open the page is not reported
  // The web page address depends on the language: offset 4000 here, then 0 after the toggle. A
  // failed open adds no message.
  s.mdi->MenuItem("AidWEB")->trigger();
  s.mdi->MenuItem("tbLANGUE")->trigger();
  s.mdi->MenuItem("AidWEB")->trigger();
  SetUrlOpener(previous);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], QUrl(WebPageAddress(4000)));
  EXPECT_EQ(opened[1], QUrl(WebPageAddress(0)));
  EXPECT_NE(opened[0], opened[1]);
  EXPECT_EQ(s.sink.messages.size(), 2u);
}

TEST_F(MDITest, AboutItemShowsTheAboutBoxOverTheMainWindow) {
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  s.mdi->show();
  QString shown;
  QWidget* owner = nullptr;
  // The timer fires inside the about box's modal loop. It records the box's name and parent and
  // closes it, so the trigger returns.
  QTimer::singleShot(0, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      shown = box->objectName();
      owner = box->parentWidget();
      box->close();
    }
  });
  // The box is shown over the main window and is unloaded once closed.
  s.mdi->MenuItem("AidABOUT")->trigger();
  EXPECT_EQ(shown, "frmABOUT");
  EXPECT_EQ(owner, s.mdi.get());
  EXPECT_FALSE(IsFormLoaded("frmABOUT"));
}

TEST_F(MDITest, PressOnACourtPictureShowsItsColourInTheCaption) {
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  MDI& mdi = *s.mdi;
  const QImage& court = mdi.courts().CourtORIG(0);
  ASSERT_EQ(PixelColour(court, 40, 120), 9092558);  // the two-point area, painted at start

  // The caption shows the pixel's colour value, then the coordinates as given.
  mdi.CourtORIG_MouseDown(0, 40, 120);
  EXPECT_EQ(mdi.windowTitle(), "9092558 - 40 120");
  mdi.CourtORIG_MouseDown(0, 40.5, 119.5);  // halves go to the even neighbour: pixel (40, 120)
  EXPECT_EQ(mdi.windowTitle(), "9092558 - 40.5 119.5");
  // The first argument picks the court picture, so picture 1 is read at (2, 3).
  mdi.CourtORIG_MouseDown(1, 2, 3);
  EXPECT_EQ(mdi.windowTitle(), QString::number(PixelColour(mdi.courts().CourtORIG(1), 2, 3)) + " - 2 3");
  // A point outside the picture gives -1 as its colour.
  mdi.CourtORIG_MouseDown(0, -5, 7);
  EXPECT_EQ(mdi.windowTitle(), "-1 - -5 7");
  mdi.MenuItem("tbLANGUE")->trigger();  // the language leaves the caption alone
  EXPECT_EQ(mdi.windowTitle(), "-1 - -5 7");
}

TEST_F(MDITest, LogoInTheProgramFolderBecomesTheBackground) {
  {
    Start s(folder);
    ASSERT_TRUE(s.mdi->MDIForm_Load());
    // Without logo.jpg the background picture is 1000 by 650.
    EXPECT_EQ(s.mdi->backgroundPicture().size(), QSize(1000, 650));
  }
  QImage logo(64, 48, QImage::Format_RGB32);
  logo.fill(QColor(10, 200, 30));
  // A logo.jpg in the program folder becomes the background at its own size, 64 by 48.
  ASSERT_TRUE(logo.save(folder + "/logo.jpg", "JPG"));
  Start s(folder);
  ASSERT_TRUE(s.mdi->MDIForm_Load());
  EXPECT_EQ(s.mdi->backgroundPicture().size(), QSize(64, 48));
}

TEST_F(MDITest, DesignFontsHaveTheirFreeSubstitutes) {
  const struct {
    const char* design;
    const char* family;
  } cases[] = {{"Arial", "Liberation Sans"},
               {"MS Sans Serif", "Liberation Sans"},
               {"Verdana", "DejaVu Sans"},
               {"Impact", "DejaVu Sans Condensed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.design);
    // Each font named in the design resolves to the free family registered for it in
    // SetUpTestSuite.
    const QFont font = DesignFont(QString::fromLatin1(c.design), 10);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family));
  }
  // Impact is also rendered bold, even at another size.
  EXPECT_TRUE(QFontInfo(DesignFont("Impact", 20)).bold());
}

}  // namespace
