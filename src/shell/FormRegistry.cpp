/*
 * Keeps one process-wide list of QPointers to the registered windows. A deleted window turns its
 * pointer null, and prune drops such entries before registration and listing, so LoadedForms and
 * FindForm never return a destroyed window.
 */
#include "shell/FormRegistry.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace {

QList<QPointer<QWidget>>& forms() {
  static QList<QPointer<QWidget>> list;
  return list;
}

void prune() { forms().removeIf([](const QPointer<QWidget>& p) { return p.isNull(); }); }

}  // namespace

void RegisterForm(QWidget* form, const QString& name) {
  if (!form) return;
  // The name is set even for a window already registered, so registering again renames it without
  // moving it in the list.
  form->setObjectName(name);
  prune();
  for (const auto& p : forms())
    if (p == form) return;
  forms().append(form);
}

void UnregisterForm(QWidget* form) {
  // Also drops entries of windows already destroyed.
  forms().removeIf([form](const QPointer<QWidget>& p) { return p.isNull() || p == form; });
}

QList<QWidget*> LoadedForms() {
  prune();
  QList<QWidget*> list;
  for (const auto& p : forms()) list.append(p.data());
  return list;
}

QWidget* FindForm(const QString& name) {
  for (QWidget* w : LoadedForms())
    if (w->objectName() == name) return w;
  return nullptr;
}

bool IsFormLoaded(const QString& name) { return FindForm(name) != nullptr; }

bool IsForm(const QWidget* w) {
  // Reads the list without pruning.
  for (const auto& p : forms())
    if (p == w) return true;
  return false;
}
