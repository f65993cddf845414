/*
 * A spin box whose read-only line edit holds the value as text: stepping parses that text, adds
 * the steps, clamps to the range and writes the result back, and the line edit's textChanged is
 * passed on as the box's own signal.
 */
#include "teams/UpDownBox.h"

#include "foundation/TextUtil.h"

#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

UpDownBox::UpDownBox(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::NoFocus);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  lineEdit()->setReadOnly(true);
  lineEdit()->setFocusPolicy(Qt::NoFocus);
  connect(lineEdit(), &QLineEdit::textChanged, this, &UpDownBox::textChanged);
}

QString UpDownBox::text() const { return lineEdit()->text(); }

void UpDownBox::setText(const QString& text) { lineEdit()->setText(text); }

void UpDownBox::clear() { lineEdit()->clear(); }

void UpDownBox::stepBy(int steps) {
  // Summed in qint64 so no step overflows int before the clamp; in 0 to 99, "150" stepped down
  // gives 99, "57" stepped by 10 gives 67.
  const qint64 value = std::clamp<qint64>(qint64{ToInt32(Val(text()))} + steps, minimum_, maximum_);
  setText(QString::number(value));
}

void UpDownBox::AcceptStepKeys() { setFocusPolicy(Qt::StrongFocus); }

QAbstractSpinBox::StepEnabled UpDownBox::stepEnabled() const {
  return isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

// Ignored so the wheel scrolls the parent instead of changing the value.
void UpDownBox::wheelEvent(QWheelEvent* event) { event->ignore(); }
