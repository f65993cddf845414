#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QObject;

// How the program's windows mark their controls for the shared helpers.
//
// Name: a control's objectName is its design name ("cmdSTART", "lblU1").
// Control arrays: every element has the array's name as objectName and its index in the
//   dynamic property "Index" (SetControlIndex); FindControl(form, "lblU1", 3) finds element 3.
// Text ids (read by ApplyLanguage), as dynamic properties:
//   "Tag"          window, labels, command buttons ("caption-tooltip"), pictures, other controls,
//                  drop-down items (on their QAction), list-view column headers (ListView)
//   "Description"  a toolbar button's QAction: the id of its tooltip
//   the tooltip    any other control whose design tooltip is the id itself
// Kind: told by the class (QLabel a label, QPushButton a command button, QToolBar a toolbar,
//   QTreeWidget a list view); the dynamic property "ControlKind" overrides it, for instance
//   "PictureBox" on a QLabel or custom widget that shows a picture.

namespace ControlKind {
inline const char* const kProperty = "ControlKind";
inline const QString Label = QStringLiteral("Label");
inline const QString CommandButton = QStringLiteral("CommandButton");
inline const QString PictureBox = QStringLiteral("PictureBox");
inline const QString Toolbar = QStringLiteral("Toolbar");
inline const QString ListView = QStringLiteral("ListView");
inline const QString Other = QStringLiteral("Other");
}  // namespace ControlKind

// The kind of a control, as above.
QString KindOf(const QObject* control);

// The "Tag" property as text (empty when it has none).
QString TagOf(const QObject* o);
void SetTag(QObject* o, const QString& tag);

// Control arrays.
void SetControlIndex(QWidget* control, int index);
// The element's index, or -1 for a control that is not an array element.
int ControlIndex(const QWidget* control);

// The control of form named name (and, with index 0 or above, that element of the array);
// nullptr when there is none.
template <class T = QWidget>
T* FindControl(QWidget* form, const QString& name, int index = -1) {
  if (!form) return nullptr;
  for (T* c : form->findChildren<T*>(name))
    if (index < 0 || ControlIndex(c) == index) return c;
  return nullptr;
}
