/*
 * Builds the two texts of a criteria list's selection by walking Entries and Selected in step, so
 * Selected must be at least as long as Entries.
 */
#include "season/games/CriteriaList.h"

QString CriteriaList::SelectionText() const {
  QString text;
  for (size_t i = 0; i < Entries.size(); ++i)
    if (Selected[i]) text += QLatin1Char('*') + Entries[i] + QLatin1Char('*');
  return text;
}

QString CriteriaList::SelectedEntries() const {
  QString text;
  for (size_t i = 0; i < Entries.size(); ++i) {
    if (!Selected[i]) continue;
    if (!text.isEmpty()) text += QLatin1Char(',');
    text += Entries[i];
  }
  return text;
}
