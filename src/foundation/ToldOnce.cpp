#include "foundation/ToldOnce.h"

void ToldOnce::Read::showMessage(const QString& title, const QString& text) {
  tell({title, text}, [&] { to_.showMessage(title, text); });
}

void ToldOnce::Read::showTranslatedMessage(const QString& title, const QString& text, const QString& english) {
  tell({QString(), english}, [&] { to_.showTranslatedMessage(title, text, english); });
}

void ToldOnce::Read::tell(std::pair<QString, QString> identity, const std::function<void()>& show) {
  brought_.insert(identity);
  // Noted before it is shown: a read of the same file while the box is up does not show it again.
  if (!told_.told_[path_].insert(std::move(identity)).second) return;
  show();
}

ToldOnce::Read::~Read() {
  if (brought_.empty())
    told_.told_.erase(path_);
  else
    told_.told_[path_] = std::move(brought_);
}
