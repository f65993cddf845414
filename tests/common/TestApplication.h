#pragma once

#include <QtGlobal>

#if __has_include(<QApplication>)
#include <QApplication>
#else
#include <QGuiApplication>
#endif

// Starts the test program's application object once (it lives as long as the program): a
// widgets application for the window tests, a GUI application for the core tests, which are
// built without the widgets module.
inline void StartTestApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
#if __has_include(<QApplication>)
  new QApplication(argc, argv);
#else
  new QGuiApplication(argc, argv);
#endif
}
