#include "foundation/ToldOnce.h"

void ToldOnce::Read::showMessage(const QString& title, const QString& text) {
  brought_.insert({title, text});
  // Noted before it is shown: a read of the same file while the box is up does not show it again.
  if (!told_.told_[path_].insert({title, text}).second) return;
  to_.showMessage(title, text);
}

ToldOnce::Read::~Read() {
  if (brought_.empty())
    told_.told_.erase(path_);
  else
    told_.told_[path_] = std::move(brought_);
}
