#pragma once

#include <QAbstractSpinBox>

// A number box that takes no typing, with an up-down spinner: each step moves the box's
// number by one within the range and writes it back as decimal text. Code may fill the box
// with any text, also a number outside the range; the next step starts from its value.
class UpDownBox : public QAbstractSpinBox {
  Q_OBJECT
 public:
  UpDownBox(int minimum, int maximum, QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  void clear() override;

  void stepBy(int steps) override;
  // Lets the box take the keyboard focus, from a click or Tab: Up and Down then step it by one,
  // Page Up and Page Down by ten. Typing stays refused. A box made without it takes no key.
  void AcceptStepKeys();

 Q_SIGNALS:
  void textChanged(const QString& text);

 protected:
  StepEnabled stepEnabled() const override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int minimum_, maximum_;
};
