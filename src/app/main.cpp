#include "Module1.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Module1 state;
  state.ProgramFolder = QCoreApplication::applicationDirPath();
  state.Main();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("CourtStats"));
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
