#pragma once

#include <QList>
#include <QString>

class QWidget;

// The program's loaded windows, in the order they were loaded, each under its name ("MDI",
// "frmLIVE", ...). A window is loaded from its creation until it is closed (or destroyed);
// the simplest way to take part is to derive from Form<QDialog>, Form<QWidget>, ... (Form.h),
// which registers the window and unregisters it when a close is accepted.
//
// Registering also sets the window's objectName to its name, which is what ApplyLanguage
// compares with the names of the windows it knows.
void RegisterForm(QWidget* form, const QString& name);
// Takes a window off the list (it counts as unloaded from now on, even before it is deleted).
void UnregisterForm(QWidget* form);

// The loaded windows, first loaded first.
QList<QWidget*> LoadedForms();

// The first loaded window of that name (exact case), or nullptr.
QWidget* FindForm(const QString& name);

// True when a window of that name (exact case) is loaded.
bool IsFormLoaded(const QString& name);

// True when w is a registered window.
bool IsForm(const QWidget* w);
