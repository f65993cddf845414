/*
 * Writes the season window's localised tab captions and the user-statistic abbreviations into its
 * labels and list headings, finding each control by design name and index; a control that is not
 * found is passed over.
 */
#include "season/games/SeasonWindowTexts.h"

#include "foundation/Localiser.h"
#include "foundation/Module1.h"
#include "shell/Controls.h"
#include "shell/ListView.h"

#include <QLabel>
#include <QTabWidget>

void LocaliseSeasonWindowTexts(QWidget* window, const Module1& state) {
  const int offset = state.LanguageOffset;
  if (auto* tabs = FindControl<QTabWidget>(window, QStringLiteral("SSTab1"))) {
    // Each text id is looked up at the state's language offset; a tab whose text is not found
    // keeps its caption, and at most five tabs are set even if the widget has more.
    const int ids[] = {1181, 1182, 1183, 1184, 1026};
    for (int i = 0; i < 5 && i < tabs->count(); ++i)
      if (auto text = LocalText(ids[i], offset)) tabs->setTabText(i, *text);
  }
  // Both abbreviations are worked out once here and written to every label and heading below.
  const QString u1 = UserStatAbbreviation(state.UserStatLabels[0]);
  const QString u2 = UserStatAbbreviation(state.UserStatLabels[1]);
  for (int i = 0; i <= 7; ++i) {
    if (auto* l = FindControl<QLabel>(window, QStringLiteral("lblU1"), i)) l->setText(u1);
    if (auto* l = FindControl<QLabel>(window, QStringLiteral("lblU2"), i)) l->setText(u2);
  }
  for (const QString& name : {QStringLiteral("lvwSTATjoueurs"), QStringLiteral("lvwSTATlignes")}) {
    for (int i = 0; i <= 2; ++i) {
      if (auto* list = FindControl<ListView>(window, name, i)) {
        list->SetHeaderText(51, u1);
        list->SetHeaderText(52, u2);
      }
    }
  }
  for (int i = 0; i <= 1; ++i) {
    if (auto* list = FindControl<ListView>(window, QStringLiteral("lvwJOUEURGAME"), i)) {
      list->SetHeaderText(56, u1);
      list->SetHeaderText(57, u2);
    }
  }
}
