/*
 * Tests ApplyLanguage on windows built from a table of tagged controls, checking texts, tooltips
 * and cursors in English and French. DesignedWindow creates one control per kCases entry with the
 * design text, plus a toolbar with a drop-down menu, and shown reads back what a control displays.
 * ApplyLanguage takes the language offset and the user statistic labels from the Module1 state.
 * Further tests cover a repeated call, caption tags that give no translation, the trace display of
 * ids and a nested form left to its own call.
 */
#include "shell/ApplyLanguage.h"

#include "shell/Controls.h"
#include "shell/Form.h"
#include "shell/FormRegistry.h"
#include "shell/ListView.h"
#include "foundation/Module1.h"
#include "TestApplication.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// LanguageOffset value for French; 0 gives English.
constexpr int kFrench = 4000;

// A control of the designed window and what it shows in each language (nullptr: as designed).
enum class Kind { Label, Button, Picture, CheckBox, ToolTipOnly, Header };
struct TagCase {
  Kind kind;
  const char* tag;  // the Tag, or for ToolTipOnly the design tooltip
  const char* english;
  const char* french;
  const char* englishTip = nullptr;
  const char* frenchTip = nullptr;
};

// Button tags hold two ids split by a dash, the text then the tooltip, with 0 for none: 0-1040
// changes only the tooltip, 1088-0 only the text. Entries with nullptr texts stay as designed,
// including the label tagged 1023T, though a header with the same tag is translated.
const TagCase kCases[] = {
    {Kind::Label, "1001", "Live - Statistic Input", "Au jeu - Saisie des statistiques"},
    {Kind::Label, "1000", nullptr, nullptr},
    {Kind::Label, "1023T", nullptr, nullptr},
    {Kind::Label, "", nullptr, nullptr},
    {Kind::Label, "1005", "Rating", "Efficacité"},
    {Kind::Button, "1075", nullptr, nullptr},
    {Kind::Button, "0-1040", nullptr, nullptr, "External Keypad Activation", "Activation du clavier externe"},
    {Kind::Button, "1239-1240", "Reset to Zero", "Remettre à zéro", "Set all Values to Zero",
     "Mettre toutes les valeurs à zéro"},
    {Kind::Button, "1088-0", "Close", "Fermer"},
    {Kind::Picture, "1095", nullptr, nullptr, "2Pts or 3Pts (MOUSE - Left Button=MADE. Right Button=MISS)",
     "2pts ou 3pts (SOURIS - Bouton gauche=RÉUSSI. Bouton droit=RATÉ)"},
    {Kind::Picture, "999", nullptr, nullptr},
    {Kind::CheckBox, "1142", "Keep last Period Teams Fouls", "Garder les fautes de la dernière période"},
    {Kind::ToolTipOnly, "1369", nullptr, nullptr, "Browse Folders", "Parcourir les dossiers"},
    {Kind::Header, "1023T", "Player Name", "Nom du joueur"},
    {Kind::Header, "1322", "Age", "Âge"},
    {Kind::Header, "T", nullptr, nullptr},
};

// Every control starts with this text, so an untranslated control still reads design.
const QString kDesign = QStringLiteral("design");
const QString kDesignTip = QStringLiteral("design tip");

QString utf8(const char* s) { return QString::fromUtf8(s); }

// A window built from the table, with a toolbar whose second button has a drop-down menu.
struct DesignedWindow {
  // name registers the window as a form; tag holds the id of its caption.
  DesignedWindow(const QString& name, const QString& tag) {
    window = std::make_unique<QWidget>();
    RegisterForm(window.get(), name);
    window->setWindowTitle(kDesign);
    SetTag(window.get(), tag);
    list = new ListView(window.get());
    for (const TagCase& c : kCases) {
      QWidget* w = nullptr;
      switch (c.kind) {
        case Kind::Label: w = new QLabel(kDesign, window.get()); break;
        case Kind::Button: w = new QPushButton(kDesign, window.get()); break;
        case Kind::Picture:
          w = new QLabel(window.get());
          w->setProperty(ControlKind::kProperty, ControlKind::PictureBox);
          break;
        case Kind::CheckBox: w = new QCheckBox(kDesign, window.get()); break;
        case Kind::ToolTipOnly:
          w = new QLineEdit(window.get());
          w->setToolTip(utf8(c.tag));
          break;
        // Headers are columns of the list, not widgets, so a null entry is pushed and controls
        // stays aligned index for index with kCases.
        case Kind::Header: list->AddColumn(kDesign, utf8(c.tag)); break;
      }
      // A ToolTipOnly control carries its id in its tooltip, not in a tag.
      if (w && c.kind != Kind::ToolTipOnly) SetTag(w, utf8(c.tag));
      controls.push_back(w);
    }
    toolbar = new QToolBar(window.get());
    auto* plain = toolbar->addAction(QStringLiteral("a"));
    // The toolbar's ids are set as Description, one as a number and one as a string, and both must
    // be read.
    plain->setProperty("Description", 1045);
    dropDown = toolbar->addAction(QStringLiteral("b"));
    dropDown->setProperty("Description", QStringLiteral("1046"));
    auto* menu = new QMenu(window.get());
    // Menu ids use Tag, again as a number and as a string; the separator takes index 1, so the
    // second item is at 2.
    menu->addAction(QStringLiteral("i"))->setProperty("Tag", 1048);
    menu->addSeparator();
    menu->addAction(QStringLiteral("j"))->setProperty("Tag", QStringLiteral("1074"));
    dropDown->setMenu(menu);
  }

  // Returns the displayed text of kCases[i], or an empty string for a tooltip-only control.
  QString shown(size_t i) const {
    const TagCase& c = kCases[i];
    QWidget* w = controls[i];
    switch (c.kind) {
      case Kind::Label:
      case Kind::Picture: return static_cast<QLabel*>(w)->text();
      case Kind::Button:
      case Kind::CheckBox: return static_cast<QAbstractButton*>(w)->text();
      case Kind::ToolTipOnly: return QString();
      case Kind::Header: {
        // Header columns count from 1 in table order: the first header in kCases reads
        // HeaderText(1).
        int column = 0;
        for (size_t k = 0; k <= i; ++k)
          if (kCases[k].kind == Kind::Header) ++column;
        return list->HeaderText(column);
      }
    }
    return QString();
  }

  std::unique_ptr<QWidget> window;
  ListView* list = nullptr;
  QToolBar* toolbar = nullptr;
  QAction* dropDown = nullptr;
  std::vector<QWidget*> controls;
};

class ApplyLanguageTest : public ::testing::Test {
 protected:
  // Starts the application once for the whole suite, before any widget is made.
  static void SetUpTestSuite() {
    StartTestApplication();
  }
  // Plain user labels, so the trace display stays off unless a test changes the first one.
  void SetUp() override { state.UserStatLabels = {QStringLiteral("U1----"), QStringLiteral("U2----")}; }

  Module1 state;
};

TEST_F(ApplyLanguageTest, WindowFromATableOfTagsInBothLanguages) {
  for (int offset : {0, kFrench}) {
    const bool french = offset == kFrench;
    state.LanguageOffset = static_cast<qint16>(offset);
    DesignedWindow d(QStringLiteral("frmTEST"), QStringLiteral("1373"));
    ApplyLanguage(d.window.get(), state);

    EXPECT_EQ(d.window->windowTitle(), french ? utf8("Un moment s'il vous plaît...") : utf8("One moment please..."));
    for (size_t i = 0; i < std::size(kCases); ++i) {
      const TagCase& c = kCases[i];
      const char* text = french ? c.french : c.english;
      const char* tip = french ? c.frenchTip : c.englishTip;
      // Picture texts are not checked, only their tooltips.
      if (c.kind != Kind::ToolTipOnly && c.kind != Kind::Picture) {
        EXPECT_EQ(d.shown(i), text ? utf8(text) : kDesign) << offset << " tag " << c.tag;
      }
      if (c.kind != Kind::Header) {
        // Without a translation, a tooltip-only control keeps its id as its tooltip, and the
        // others have none.
        const QString expectedTip = tip ? utf8(tip) : (c.kind == Kind::ToolTipOnly ? utf8(c.tag) : QString());
        EXPECT_EQ(d.controls[i]->toolTip(), expectedTip) << offset << " tag " << c.tag;
      }
      if (c.kind == Kind::Button) {
        EXPECT_EQ(d.controls[i]->cursor().shape(), Qt::PointingHandCursor);
      }
    }
    const QList<QAction*> buttons = d.toolbar->actions();
    // Both forms of toolbar id resolve to tooltips.
    EXPECT_EQ(buttons[0]->toolTip(), french ? utf8("Statistiques de la saison") : utf8("Season Statistics"));
    EXPECT_EQ(buttons[1]->toolTip(), french ? utf8("Configuration KORVANE") : utf8("KORVANE Configuration"));
    const QList<QAction*> items = d.dropDown->menu()->actions();
    EXPECT_EQ(items[0]->text(), french ? utf8("Gestion des équipes") : utf8("Team Management"));
    // The language item names the other language.
    EXPECT_EQ(items[2]->text(), french ? utf8("English") : utf8("Français"));
  }
}

TEST_F(ApplyLanguageTest, CaptionWithoutAnIdStaysAsDesigned) {
  // For each of these three tags the design caption stays in place.
  for (const char* tag : {"", "12x", "5"}) {
    DesignedWindow d(QStringLiteral("frmTEST"), utf8(tag));
    ApplyLanguage(d.window.get(), state);
    EXPECT_EQ(d.window->windowTitle(), kDesign) << tag;
  }
}

TEST_F(ApplyLanguageTest, SecondCallTranslatesAgainExceptToolTipsOfOtherControls) {
  DesignedWindow d(QStringLiteral("frmTEST"), QStringLiteral("1373"));
  ApplyLanguage(d.window.get(), state);
  state.LanguageOffset = kFrench;
  // A second pass in French re-reads every tag, so the texts switch language.
  ApplyLanguage(d.window.get(), state);
  EXPECT_EQ(d.shown(0), utf8("Au jeu - Saisie des statistiques"));
  EXPECT_EQ(d.list->HeaderText(1), utf8("Nom du joueur"));
  EXPECT_EQ(d.dropDown->menu()->actions()[2]->text(), utf8("English"));
  // The line edit's tooltip held the id only until the first call.
  for (size_t i = 0; i < std::size(kCases); ++i)
    if (kCases[i].kind == Kind::ToolTipOnly) {
      EXPECT_EQ(d.controls[i]->toolTip(), utf8("Browse Folders"));
    }
}

TEST_F(ApplyLanguageTest, TraceDisplayShowsTheIds) {
  // This first user statistic label turns on the trace display, where each translated text is
  // prefixed by its id.
  state.UserStatLabels[0] = QStringLiteral("QZ-TRACE-x");
  DesignedWindow d(QStringLiteral("frmTEST"), QStringLiteral("1373"));
  auto* label = new QLabel(d.window.get());
  SetTag(label, QStringLiteral("1037"));
  auto* button = new QPushButton(d.window.get());
  SetTag(button, QStringLiteral("1075-0"));
  ApplyLanguage(d.window.get(), state);
  EXPECT_EQ(d.window->windowTitle(), QStringLiteral("1373One moment please..."));
  EXPECT_EQ(label->text(), QStringLiteral("1037Input Game Statistics (Live or Manual Mode)"));
  // Buttons and headers get a leading space before the id, and the header's T suffix is dropped;
  // captions, labels and menu items get none.
  EXPECT_EQ(button->text(), QStringLiteral(" 1075START"));
  EXPECT_EQ(d.list->HeaderText(1), QStringLiteral(" 1023Player Name"));
  EXPECT_EQ(d.dropDown->toolTip(), QStringLiteral("1046KORVANE Configuration"));
  EXPECT_EQ(d.dropDown->menu()->actions()[0]->text(), QStringLiteral("1048Team Management"));
}

TEST_F(ApplyLanguageTest, ControlsOfAnotherWindowInsideAreLeftToIt) {
  DesignedWindow outer(QStringLiteral("MDI"), QStringLiteral("1373"));
  // A Form nested inside another window counts as its own window for translation.
  Form<QWidget>* inner = new Form<QWidget>(QStringLiteral("frmINNER"), outer.window.get());
  auto* label = new QLabel(kDesign, inner);
  SetTag(label, QStringLiteral("1001"));
  // The outer call stops at the inner form, so the label keeps the design text until the inner
  // form gets its own call.
  ApplyLanguage(outer.window.get(), state);
  EXPECT_EQ(label->text(), kDesign);
  ApplyLanguage(inner, state);
  EXPECT_EQ(label->text(), QStringLiteral("Live - Statistic Input"));
}


}  // namespace
