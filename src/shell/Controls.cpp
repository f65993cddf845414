/*
 * Reads and writes the dynamic properties by which windows mark their controls. KindOf prefers an
 * explicit "ControlKind" property over the class, so a QLabel marked "PictureBox" counts as a
 * picture. Control arrays are found through the "Index" property.
 */
#include "shell/Controls.h"

#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVariant>

QString KindOf(const QObject* control) {
  const QVariant kind = control->property(ControlKind::kProperty);
  if (kind.isValid()) return kind.toString();
  if (qobject_cast<const QLabel*>(control)) return ControlKind::Label;
  if (qobject_cast<const QPushButton*>(control)) return ControlKind::CommandButton;
  if (qobject_cast<const QToolBar*>(control)) return ControlKind::Toolbar;
  if (qobject_cast<const QTreeWidget*>(control)) return ControlKind::ListView;
  return ControlKind::Other;
}

QString TagOf(const QObject* o) { return o->property("Tag").toString(); }

void SetTag(QObject* o, const QString& tag) { o->setProperty("Tag", tag); }

void SetControlIndex(QWidget* control, int index) { control->setProperty("Index", index); }

int ControlIndex(const QWidget* control) {
  const QVariant v = control->property("Index");
  // A control without the property reads as -1. A property value that is not a number reads as 0
  // through toInt.
  return v.isValid() ? v.toInt() : -1;
}
