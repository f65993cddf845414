#pragma once

// What the wait window shows while a long piece of work runs, looked at from inside the work:
// at every move of its bar, the window's pixels as last drawn on the screen (on the offscreen
// platform, the window's backing store as last flushed).
#include "shell/frmWAIT.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>

#include <functional>
#include <vector>

class WaitWatch : public QObject {
 public:
  struct Look {
    int value = 0, maximum = 0;  // the bar's
    QString message;             // the label's text
    bool drawn = false;          // anything of the window on the screen
    bool messageDrawn = false;   // the label on the screen as it draws its text
    int barDrawn = 0;            // the bar's filled width on the screen, in pixels
  };

  WaitWatch() { qApp->installEventFilter(this); }
  ~WaitWatch() override { qApp->removeEventFilter(this); }

  std::vector<Look> looks;
  // Run inside the work after each look, with the bar's new value.
  std::function<void(int value)> atStep;

  // The looks at values from `from` on (the first values may come before the window is drawn).
  std::vector<Look> from(int value) const {
    std::vector<Look> out;
    for (const Look& l : looks)
      if (l.value >= value) out.push_back(l);
    return out;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* wait = event->type() == QEvent::Show ? qobject_cast<frmWAIT*>(watched) : nullptr;
    if (wait && !watched_.contains(wait)) {
      watched_.append(wait);
      connect(wait->PBar, &QProgressBar::valueChanged, this, [this, wait](int value) {
        looks.push_back(look(wait, value));
        if (atStep) atStep(value);
      });
    }
    return false;
  }

 private:
  static Look look(frmWAIT* wait, int value) {
    Look l;
    l.value = value;
    l.maximum = wait->PBar->maximum();
    l.message = wait->lblMESSAGE->text();
    const QImage screen = wait->screen()->grabWindow(wait->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    l.drawn = !screen.isNull();
    if (!l.drawn) return l;
    const QRect label = wait->lblMESSAGE->geometry();
    l.messageDrawn = screen.copy(label) == wait->grab(label).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect bar = wait->PBar->geometry();
    const QRgb filled = wait->PBar->palette().color(QPalette::Highlight).rgb();
    for (int x = bar.left(); x <= bar.right(); ++x)
      if (screen.valid(x, bar.center().y()) && screen.pixel(x, bar.center().y()) == filled) ++l.barDrawn;
    return l;
  }

  QList<QPointer<frmWAIT>> watched_;
};
