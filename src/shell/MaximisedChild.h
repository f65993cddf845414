#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;

// The main window's part in a maximised child window, as in classic MDI programs: the child
// shows no title bar or frame of its own while maximised (its whole content fits the area),
// its minimise, restore and close controls stand at the right end of the toolbar, and the main
// window's caption reads "<caption> - [<child caption>]". A restored or minimised child gets its
// frame back and the caption returns to the program's own.
//
// A child restored (from maximised or minimised) comes back inside the area, at its form's
// designed size, or at the size its controls need where that is more, as far as the area holds it:
// where it did not, Qt brought it back at the place the area had first given it, running off the
// main window's edge. A child whose controls, with the frame's title bar and borders, need more
// than the area (the live window on a 1024 x 768 screen) cannot be restored whole: it stays
// maximised, and the restore control is disabled while it is the one the controls act on.
//
// The controls are small, as on a title bar, and the toolbar's gaps give way before them, so that
// at 1024 pixels they stay in sight beside every set of buttons.
class MaximisedChild : public QObject {
  Q_OBJECT

 public:
  MaximisedChild(QMainWindow* window, QMdiArea* area, QToolBar* toolbar, QString caption);

  // The maximised child the controls act on: the current child when maximised, else the
  // topmost maximised one; nullptr when none is maximised.
  QMdiSubWindow* target() const;
  QAction* minimiseButton() const { return minimise_; }
  QAction* restoreButton() const { return restore_; }
  QAction* closeButton() const { return close_; }
  // Puts frames, controls and caption in line with the children's states.
  void refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QMdiSubWindow* sub);
  static void setFramed(QMdiSubWindow* sub, bool framed);
  // The frame of a child just restored, fitted into the area.
  void fitRestored(QMdiSubWindow* sub);
  // The same once the events under way are handled (a state change, an activation, a resize).
  void fitRestoredLater(QMdiSubWindow* sub);
  // What a child's form needs, at the least, to show every control.
  static QSize neededSize(const QMdiSubWindow* sub);
  // True when the area holds the child restored with every control of its form.
  bool fitsRestored(const QMdiSubWindow* sub) const;

  QMainWindow* window_;
  QMdiArea* area_;
  QString caption_;
  QAction* spacer_ = nullptr;
  QAction* minimise_ = nullptr;
  QAction* restore_ = nullptr;
  QAction* close_ = nullptr;
  bool refreshing_ = false;
};
