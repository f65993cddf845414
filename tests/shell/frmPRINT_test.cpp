#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/StringTable.h"
#include "platform/FileSizeLimit.h"
#include "FileBytes.h"
#include "ModalAnswers.h"
#include "ReportTestSupport.h"
#include "shell/frmPRINT.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class frmPRINTTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureReportApp<QApplication>(); }
  void SetUp() override {
    preview = new frmPRINT(state);
    preview->setAttribute(Qt::WA_DeleteOnClose, false);
    preview->setMessageSink(&sink);
  }
  void TearDown() override { delete preview; }

  template <class T = QWidget>
  T* Control(const char* name) {
    T* c = preview->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  QString Label() { return Control<QLabel>("lblpage")->text(); }
  bool Shown(const char* name) { return Control(name)->isVisibleTo(preview); }
  void Click(const char* name) { Control<QPushButton>(name)->click(); }

  Module1 state;
  CollectingSink sink;
  frmPRINT* preview = nullptr;
};

// The text of each page of a PDF, in order.
QStringList PdfPageTexts(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished();
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

TEST_F(frmPRINTTest, LoadsWithItsSizeAndAFirstPageLabel) {
  // 14275 x 10500 twips at 1000 twips from the top, made lower when the screen is too small
  // to hold it with its frame.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(preview->width(), 952);
  EXPECT_EQ(preview->y(), 67);
  EXPECT_EQ(preview->height(), qBound(367, area.bottom() + 1 - 67 - 32, 700));
  EXPECT_EQ(Label(), QStringLiteral("Page 1"));
  EXPECT_EQ(Control<QSlider>("Slider1")->value(), 100);
  EXPECT_EQ(preview->windowTitle(), QStringLiteral("Print Preview"));
  EXPECT_EQ(Control<QPushButton>("Command1")->text(), QStringLiteral("Print"));
}

TEST_F(frmPRINTTest, FrenchTexts) {
  Module1 french;
  french.LanguageOffset = 4000;
  frmPRINT w(french);
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Aperçu avant impression"));
  const struct {
    const char* button;
    const char* text;
  } buttons[] = {{"Command1", "Imprimer"}, {"Command2", "Fermer"}, {"Command3", "Titre"}, {"cmdNEXT", ">"}};
  for (const auto& b : buttons)
    EXPECT_EQ(w.findChild<QPushButton*>(QString::fromLatin1(b.button))->text(), QString::fromLatin1(b.text));
}

TEST_F(frmPRINTTest, ThreePageReportPagesBetweenItsEnds) {
  DrawThreePageReport(*preview, state, QStringLiteral("Season 2024"));
  EXPECT_EQ(Label(), QStringLiteral("Page 1/3"));
  EXPECT_TRUE(Shown("cmdNEXT"));
  EXPECT_TRUE(Shown("cmdPREVIOUS"));
  EXPECT_TRUE(Shown("Command3"));
  const struct {
    const char* button;
    const char* label;
  } steps[] = {{"cmdPREVIOUS", "Page 1/3"}, {"cmdNEXT", "Page 2/3"}, {"cmdNEXT", "Page 3/3"},
               {"cmdNEXT", "Page 3/3"},     {"cmdPREVIOUS", "Page 2/3"}};
  for (const auto& s : steps) {
    Click(s.button);
    EXPECT_EQ(Label(), QString::fromLatin1(s.label)) << s.button;
  }
}

TEST_F(frmPRINTTest, OnePageReportWithoutSubtitleHidesArrowsAndTitleButton) {
  preview->dostart();
  ReportPage& page = preview->Picture1(0);
  page.Cls();
  page.SetSize(13290, 16605);
  page.SetTag(QStringLiteral("1"));
  state.ReportTitle.clear();
  state.ReportPageRight = 13020;
  state.ReportPageCount = 1;
  state.ReportPortrait = true;
  preview->doend();
  EXPECT_EQ(Label(), QStringLiteral("Page 1/1"));
  EXPECT_FALSE(Shown("cmdNEXT"));
  EXPECT_FALSE(Shown("cmdPREVIOUS"));
  EXPECT_FALSE(Shown("Command3"));
}

TEST_F(frmPRINTTest, ZoomSizesTheDisplayedPageAndItsScrollBars) {
  DrawThreePageReport(*preview, state, QStringLiteral("Season 2024"));
  const struct {
    int slider;
    QSize page;  // 19755 x 15795 twips at the zoom, in pixels
    bool bars;
  } cases[] = {{100, {1317, 1053}, true}, {200, {2634, 2106}, true}, {0, {1317, 1053}, true}, {50, {659, 527}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slider);
    Control<QSlider>("Slider1")->setValue(c.slider);
    QWidget* inner = Control("PicINNER");
    EXPECT_EQ(inner->size(), c.page);
    // A page smaller than the grey area stands in its middle.
    const QSize area = inner->parentWidget()->size();
    EXPECT_EQ(inner->pos(), c.bars ? QPoint(0, 0)
                                   : QPoint((area.width() - c.page.width()) / 2, (area.height() - c.page.height()) / 2));
    EXPECT_EQ(Shown("HBar"), c.bars);
    EXPECT_EQ(Shown("VBar"), c.bars);
    // The viewport and the bars share the window below the button band.
    QWidget* frame = Control("PicFRAME");
    EXPECT_EQ(frame->y(), 27);
    EXPECT_EQ(frame->width() + (c.bars ? Control("VBar")->width() : 0), preview->width());
  }
}

TEST_F(frmPRINTTest, ChangingPageKeepsTheVerticalScrollButResetsTheHorizontal) {
  DrawThreePageReport(*preview, state, QStringLiteral("Season 2024"));
  Control<QSlider>("Slider1")->setValue(200);
  auto* h = Control<QScrollBar>("HBar");
  auto* v = Control<QScrollBar>("VBar");
  QWidget* inner = Control("PicINNER");
  ASSERT_GT(v->maximum(), 3000);
  h->setValue(1500);
  v->setValue(3000);
  EXPECT_EQ(inner->pos(), QPoint(-100, -200));
  Click("cmdNEXT");
  EXPECT_EQ(inner->pos(), QPoint(0, 0));
  EXPECT_EQ(h->value(), 0);
  EXPECT_EQ(v->value(), 3000);
}

TEST_F(frmPRINTTest, TheWheelScrollsThePage) {
  DrawThreePageReport(*preview, state, QStringLiteral("Season 2024"));
  preview->show();
  Control<QSlider>("Slider1")->setValue(200);
  auto* h = Control<QScrollBar>("HBar");
  auto* v = Control<QScrollBar>("VBar");
  QWidget* inner = Control("PicINNER");
  auto wheel = [inner](QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent e(QPointF(10, 10), inner->mapToGlobal(QPointF(10, 10)), QPoint(), angle, Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(inner, &e);
  };
  const struct {
    const char* what;
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    int h, v;
  } steps[] = {
      {"down one notch", {0, -120}, Qt::NoModifier, 0, 900},
      {"down two more", {0, -240}, Qt::NoModifier, 0, 2700},
      {"up one", {0, 120}, Qt::NoModifier, 0, 1800},
      {"right with Shift", {0, -120}, Qt::ShiftModifier, 900, 1800},
      {"left by a sideways wheel", {120, 0}, Qt::NoModifier, 0, 1800},
      {"up past the top", {0, 1200}, Qt::NoModifier, 0, 0},
  };
  for (const auto& s : steps) {
    wheel(s.angle, s.modifiers);
    EXPECT_EQ(h->value(), s.h) << s.what;
    EXPECT_EQ(v->value(), s.v) << s.what;
    EXPECT_EQ(inner->pos(), QPoint(-s.h / 15, -s.v / 15)) << s.what;
  }
  // Without bars the wheel moves nothing.
  Control<QSlider>("Slider1")->setValue(50);
  const QPoint centred = inner->pos();
  wheel({0, -120});
  EXPECT_EQ(inner->pos(), centred);
}

TEST_F(frmPRINTTest, TheTitleQuestionFitsItsCaptionAndTheSubtitle) {
  for (const char* title : {"Season 2024", "Championnat régional des moins de dix-huit ans, phase finale à domicile"}) {
    SCOPED_TRACE(title);
    state.ReportTitle = QString::fromUtf8(title);
    const std::unique_ptr<QInputDialog> question = preview->TitleQuestion();
    question->show();
    QApplication::processEvents();
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Changement de titre"));
    EXPECT_EQ(question->labelText(), QStringLiteral("Titre du rapport"));
    EXPECT_EQ(question->textValue(), state.ReportTitle);
    auto* box = question->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    // The subtitle in the text box, and the caption beside the frame's buttons.
    EXPECT_GE(box->contentsRect().width(), box->fontMetrics().horizontalAdvance(state.ReportTitle)) << box->width();
    EXPECT_GE(question->width(), QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                         .horizontalAdvance(question->windowTitle()) + 120);
    EXPECT_LE(question->width(), 1024);
    question->hide();
  }
}

TEST_F(frmPRINTTest, SubtitleChangeShowsTheCurrentPageUnscaled) {
  DrawThreePageReport(*preview, state, QStringLiteral("Season 2024"));
  Control<QSlider>("Slider1")->setValue(50);
  QWidget* inner = Control("PicINNER");
  const QSize zoomed = inner->size();

  // (600, 50) lies below the black header band at 50 % and inside it at 100 %.
  auto headerAt600x50 = [inner] { return qGray(inner->grab().toImage().pixel(600, 50)) < 60; };
  EXPECT_FALSE(headerAt600x50());

  preview->ChangeTitle(QStringLiteral("Season 2024"));  // the same text: nothing happens
  EXPECT_FALSE(headerAt600x50());

  preview->ChangeTitle(QStringLiteral("Playoffs"));
  EXPECT_EQ(state.ReportTitle, QStringLiteral("Playoffs"));
  // The displayed page keeps its size and shows the page at 100 %.
  EXPECT_EQ(inner->size(), zoomed);
  EXPECT_TRUE(headerAt600x50());

  // An empty subtitle: the title button goes at the next layout.
  preview->ChangeTitle(QString());
  EXPECT_TRUE(Shown("Command3"));
  Click("cmdNEXT");
  EXPECT_FALSE(Shown("Command3"));
}

TEST_F(frmPRINTTest, CancellingTheSubtitleQuestionChangesNothing) {
  DrawThreePageReport(*preview, state, QStringLiteral("Season 2024"));
  const QStringList before = preview->Picture1(2).Record();
  bool asked = false;
  QTimer::singleShot(0, [&asked] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    asked = box->textValue() == QLatin1String("Season 2024") && box->labelText() == QLatin1String("Titre du rapport") &&
            box->windowTitle() == QLatin1String("Changement de titre");
    box->reject();
  });
  Click("Command3");
  EXPECT_TRUE(asked);
  EXPECT_EQ(state.ReportTitle, QStringLiteral("Season 2024"));
  EXPECT_EQ(preview->Picture1(2).Record(), before);
}

TEST_F(frmPRINTTest, PrintsTheChosenPagesOnceForEachCopyToAPdf) {
  DrawThreePageReport(*preview, state, QStringLiteral("Season 2024"));
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(2, 3);
  printer.setCopyCount(2);
  preview->PrintOn(printer);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(printer.copyCount(), 1);

  const QStringList pages = PdfPageTexts(printer.outputFileName());
  ASSERT_EQ(pages.size(), 4);
  const int order[] = {2, 3, 2, 3};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Body of page %1").arg(order[i])));
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1-3").arg(order[i])));
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Season 2024")));
  }
}

TEST_F(frmPRINTTest, AllPagesAndTheTraceLinesOnTheLastPage) {
  DrawThreePageReport(*preview, state, QStringLiteral("Season 2024"));
  state.UserStatLabels[0] = QStringLiteral("QZ-TRACE-U1");
  QTemporaryDir dir;
  state.LastPathPrint = dir.path();  // the preset offers its file there, not in the home folder
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("all.pdf")));
  preview->PresetPrinter(printer);
  preview->PrintOn(printer);
  const QStringList pages = PdfPageTexts(printer.outputFileName());
  ASSERT_EQ(pages.size(), 3);
  EXPECT_FALSE(pages[1].contains(QStringLiteral("Orientation")));
  for (const char* label : {"Orientation : 2", "ColorMode", "Duplex", "paperBin", "paperSize", "printQuality",
                            "Device", "Name"})
    EXPECT_TRUE(pages[2].contains(QString::fromLatin1(label))) << label;
}

TEST_F(frmPRINTTest, CancellingThePrinterDialogPrintsNothing) {
  DrawThreePageReport(*preview, state, QString());
  bool asked = false;
  QTimer::singleShot(0, [&asked] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    asked = dialog->minPage() == 1 && dialog->maxPage() == 3 && dialog->fromPage() == 1 && dialog->toPage() == 3 &&
            dialog->printer()->pageLayout().orientation() == QPageLayout::Landscape &&
            dialog->testOption(QAbstractPrintDialog::PrintToFile) &&
            !dialog->testOption(QAbstractPrintDialog::PrintSelection);
    dialog->reject();
  });
  Click("Command1");
  EXPECT_TRUE(asked);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(frmPRINTTest, PrinterPresetFollowsTheReport) {
  DrawThreePageReport(*preview, state, QString());
  for (bool portrait : {false, true}) {
    state.ReportPortrait = portrait;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setCopyCount(4);
    preview->PresetPrinter(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    EXPECT_EQ(printer.fromPage(), 1);
    EXPECT_EQ(printer.toPage(), 3);
    EXPECT_EQ(printer.copyCount(), 1);
  }
}

// Printing to a file offers the report's title as the file's name (the header's report name when
// the report has no subtitle), in the home folder at first and then in the folder this run last
// printed a file to; the folder is kept in memory only.
TEST_F(frmPRINTTest, PrintToFileOffersTheTitleInTheLastFolder) {
  QTemporaryDir dir;
  state.ProgramFolder = dir.path();
  const QByteArray config = "[CONFIGURATION]\r\nLANGUE=0\r\n";
  QFile settings(state.ConfigPath());
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write(config);
  settings.close();
  auto offered = [this] {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    preview->PresetPrinter(printer);
    EXPECT_EQ(printer.docName(), QFileInfo(printer.outputFileName()).completeBaseName());
    return printer.outputFileName();
  };
  const QString home = QDir::homePath();
  DrawThreePageReport(*preview, state, QStringLiteral("LYNX - AAA  Basketball College"));
  EXPECT_EQ(offered(), home + QStringLiteral("/LYNX - AAA Basketball College.pdf"));
  DrawThreePageReport(*preview, state, QString());
  EXPECT_EQ(offered(), home + QStringLiteral("/TEST REPORT.pdf"));

  // Printed to a file in a folder of its own: the next report is offered there.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("reports")));
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("reports/first.pdf")));
  preview->PrintOn(printer);
  EXPECT_TRUE(QFileInfo::exists(printer.outputFileName()));
  const struct {
    const char* title;
    const char* file;
  } cases[] = {
      {"2024-02-03 @ RIV-U12 (12 Games)", "2024-02-03 @ RIV-U12 (12 Games).pdf"},
      {"North/South  Cup ", "North_South Cup.pdf"},
      {"   ", "TEST REPORT.pdf"},
  };
  for (const auto& c : cases) {
    DrawThreePageReport(*preview, state, QString::fromUtf8(c.title));
    EXPECT_EQ(offered(), dir.filePath(QStringLiteral("reports/") + QString::fromUtf8(c.file))) << c.title;
  }
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_EQ(settings.readAll(), config);
}

// The print dialog's file box shows the whole file offered, its folder and the report's name: a
// narrow dialog hid the folder in front of a long name.
TEST_F(frmPRINTTest, PrintDialogShowsTheWholeFileOffered) {
  DrawThreePageReport(*preview, state, QStringLiteral("LYNX - AAA  Basketball College of the Northern Valleys"));
  QString shown;
  bool whole = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
      shown = file->text();
      whole = file->fontMetrics().horizontalAdvance(shown) < file->contentsRect().width();
    }
    dialog->reject();
  });
  preview->Command1_Click();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("/LYNX - AAA Basketball College of the Northern Valleys.pdf")))
      << shown.toStdString();
  EXPECT_TRUE(whole);
}

TEST_F(frmPRINTTest, APrintThatCannotBeWrittenTellsPrinterError) {
  DrawThreePageReport(*preview, state, QString());
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QStringLiteral("/nonexistent-folder/x/report.pdf"));
  preview->PrintOn(printer);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, QStringLiteral("Printer Error"));
}

TEST_F(frmPRINTTest, ShrinkingTheWindowSpringsBack) {
  preview->resize(200, 100);
  EXPECT_GE(preview->width(), 533);   // 8000 twips
  EXPECT_GE(preview->height(), 367);  // 5500 twips
}

}  // namespace

namespace {

TEST(frmPRINTLoad, OnePreviewKeptByTheMainWindow) {
  EnsureReportApp<QApplication>();
  Module1 state;
  auto* mainWindow = new QWidget;
  auto* producer = new QWidget(mainWindow, Qt::Window);  // like the teams window
  EXPECT_EQ(frmPRINT::Loaded(), nullptr);
  frmPRINT* preview = frmPRINT::Load(state, producer);
  EXPECT_EQ(frmPRINT::Loaded(), preview);
  EXPECT_EQ(frmPRINT::Load(state, mainWindow), preview);
  EXPECT_FALSE(preview->isVisible());  // loading does not show it
  EXPECT_EQ(preview->parentWidget(), mainWindow);
  delete producer;  // the producer's window closes: the preview stays
  EXPECT_EQ(frmPRINT::Loaded(), preview);
  preview->Show();
  EXPECT_TRUE(preview->isVisible());
  preview->close();  // closing unloads it
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmPRINT::Loaded(), nullptr);
  delete mainWindow;
}

}  // namespace

namespace {

// Escape closes the preview as its Close button does, in English and in French, wherever the
// focus stands in the window: the preview is unloaded and goes.
TEST(frmPRINTLoad, EscapeClosesThePreviewAsItsCloseButtonDoes) {
  EnsureReportApp<QApplication>();
  const struct {
    const char* way;
    const char* focus;  // the control holding the focus when the key is pressed
    bool escape;        // else a click on Close
  } ways[] = {{"Escape on the zoom", "Slider1", true}, {"Escape on Print", "Command1", true}, {"Close", "Slider1", false}};
  for (const int language : {0, 4000}) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(way.way) + (language ? ", French" : ", English"));
      Module1 state;
      state.LanguageOffset = language;
      QPointer<frmPRINT> preview = frmPRINT::Load(state, nullptr);
      DrawThreePageReport(*preview, state, QStringLiteral("Season 2024"));
      preview->activateWindow();
      preview->findChild<QWidget*>(QString::fromLatin1(way.focus))->setFocus();
      if (way.escape)
        PressKey(preview, Qt::Key_Escape);
      else
        ClickButton(preview->findChild<QPushButton*>(QStringLiteral("Command2")));
      EXPECT_EQ(frmPRINT::Loaded(), nullptr);
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(preview.isNull());
      delete preview;
    }
  }
}

}  // namespace

namespace {

// Printed to a file through the print dialog, a report that cannot be written whole (onto a file
// marked read-only, or a disk that fills up on the way) is told in the preview's own box, with
// the critical icon, as any printer error; the file printed over holds what it held and nothing
// is left beside it. Before, a disk that filled up cut the file short with no word said, and root
// printed over a read-only file.
TEST(frmPRINTFile, APrintThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
  EnsureReportApp<QApplication>();
  FailWritesPastFileSizeLimit();  // as the program does at start
  const struct {
    const char* what;
    mode_t mode;
    rlim_t diskBytes;  // the largest file the disk takes
  } cases[] = {
      {"a read-only file", 0444, RLIM_INFINITY},
      {"a full disk", 0644, 4096},
  };
  const QByteArray earlier = "%PDF-1.4 the report printed before\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The print dialog itself refuses a file that the user, unless root, may not write.
    if (c.mode == 0444 && ::geteuid() != 0) continue;
    Module1 state;
    frmPRINT preview(state);
    DrawThreePageReport(preview, state, QStringLiteral("Season 2024"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    state.LastPathPrint = dir.path();
    const QString file = preview.PrintFileOffered();
    writeBytes(file, earlier);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);

    // The print dialog, to the file offered, taken with Return; its question whether to print
    // over the file there answered Yes with its key.
    bool toFile = false;
    QTimer::singleShot(0, [&toFile] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->activateWindow();
      toFile = dialog->printer()->outputFormat() == QPrinter::PdfFormat;
      PressKey(dialog, Qt::Key_Return);
      QTimer::singleShot(5000, dialog, [dialog] {
        ADD_FAILURE() << "the print dialog is still open";
        dialog->reject();
      });
    });
    ModalAnswers answers(Answer::Nothing);
    std::vector<QMessageBox::Icon> icons;
    answers.beforeAnswer = [&icons](QMessageBox* box) {
      icons.push_back(box->icon());
      PressKey(box, box->button(QMessageBox::Yes) ? Qt::Key_Y : Qt::Key_Return);
    };
    rlimit disk{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &disk), 0);
    const rlimit full{c.diskBytes, disk.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    preview.Command1_Click();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &disk), 0);

    EXPECT_TRUE(toFile);
    ASSERT_FALSE(answers.seen.empty());
    ASSERT_EQ(icons.size(), answers.seen.size());
    EXPECT_EQ(answers.seen.back().title, Tr(1403, 0));
    EXPECT_EQ(answers.seen.back().text, QStringLiteral("Printer Error"));
    EXPECT_EQ(icons.back(), QMessageBox::Critical);
    EXPECT_EQ(answers.stuck, 0);
    EXPECT_EQ(readBytes(file), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(file).fileName()});
  }
}

}  // namespace
