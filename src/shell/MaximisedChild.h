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

  QMainWindow* window_;
  QMdiArea* area_;
  QString caption_;
  QAction* spacer_ = nullptr;
  QAction* minimise_ = nullptr;
  QAction* restore_ = nullptr;
  QAction* close_ = nullptr;
  bool refreshing_ = false;
};
