#pragma once

#include "shell/Form.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
struct Module1;

// The about box, opened modally from the help menu: the program's logo, a line naming its
// makers and the address of its web site, which opens the site's page in the current
// language when clicked.
class frmABOUT : public Form<QDialog> {
  Q_OBJECT

 public:
  explicit frmABOUT(Module1& state, QWidget* owner = nullptr);

  // Shows the box modally, owned by owner.
  static void ShowModal(Module1& state, QWidget* owner);

  void Command1_Click();
  void Label2_Click();

  std::array<QLabel*, 3> Picture1{};  // three logos; only the first is shown
  QLabel* Label1 = nullptr;           // the makers
  QLabel* Label2 = nullptr;           // the web address
  QPushButton* Command1 = nullptr;    // "Close"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Module1& state_;
};

// The three logo pictures of the about box (index 0 to 2).
QPixmap AboutLogo(int index);
