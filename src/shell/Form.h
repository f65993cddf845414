#pragma once

#include "shell/FormRegistry.h"

#include <QCloseEvent>
#include <QWidget>

// Base of the program's windows: Form<QDialog>, Form<QWidget>, Form<QMainWindow>.
//
// The window registers itself under its name when it is created, so IsFormLoaded and the
// language switch find it, and is unloaded when it is closed: it leaves the list of loaded
// windows at once and is deleted (Qt::WA_DeleteOnClose; a window that must outlive its close
// clears that attribute). A derived closeEvent that accepts the close calls this one.
template <class Base>
class Form : public Base {
 public:
  explicit Form(const QString& name, QWidget* parent = nullptr) : Base(parent) {
    RegisterForm(this, name);
    this->setAttribute(Qt::WA_DeleteOnClose);
  }
  ~Form() override { UnregisterForm(this); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    Base::closeEvent(event);
    if (event->isAccepted()) UnregisterForm(this);
  }
};
