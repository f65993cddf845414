#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;
class ScanImport;

// The scanned page in the manual window: the viewport (Picture3) showing the page at one screen
// pixel per image pixel from the scroll bars' values, the page's file name, the review's frame,
// count and "Next" button, and the touch-up pen under the mouse. It shows the state of a
// ScanImport and forwards the mouse and the bars to it.
class ScanView : public QWidget {
  Q_OBJECT

 public:
  ScanView(ScanImport& scan, QWidget* parent = nullptr);

  QWidget* Picture3() const { return picture3_; }
  QScrollBar* ScX() const { return scX_; }
  QScrollBar* ScY() const { return scY_; }
  QLabel* lblNOMBMP() const { return lblNOMBMP_; }
  QLabel* lblQTE() const { return lblQTE_; }
  QPushButton* cmdNEXT() const { return cmdNEXT_; }

 private:
  void showView();
  void showImage(const QRect& area);

  ScanImport& scan_;
  QWidget* picture3_ = nullptr;
  QScrollBar* scX_ = nullptr;
  QScrollBar* scY_ = nullptr;
  QLabel* lblNOMBMP_ = nullptr;
  QLabel* lblQTE_ = nullptr;
  QPushButton* cmdNEXT_ = nullptr;
  bool filling_ = false;
};
