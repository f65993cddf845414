#pragma once

#include <QString>

#include <vector>

// A list box whose entries are selected one by one (the season window's criteria lists).
struct CriteriaList {
  std::vector<QString> Entries;
  std::vector<bool> Selected;
  int Current = -1;  // the current entry, -1 for none

  void clear() {
    Entries.clear();
    Selected.clear();
    Current = -1;
  }
  // Adds an entry, selected.
  void addSelected(const QString& text) {
    Entries.push_back(text);
    Selected.push_back(true);
  }
  int count() const { return static_cast<int>(Entries.size()); }
  // "*" + entry + "*" for every selected entry in list order; empty when none is selected.
  QString SelectionText() const;
  // The entries left selected, comma-separated.
  QString SelectedEntries() const;
};
