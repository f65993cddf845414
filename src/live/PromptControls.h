#pragma once

#include "live/Assist.h"

class QEvent;
class QFrame;
class QLabel;
class QPushButton;

// The controls both prompts after a shot are made of, in twips on their grey picture.
namespace prompt_controls {
QPushButton* jersey(QWidget* parent, int index, int left, int top);
QPushButton* nobody(QWidget* parent, const QString& name, int index, int left, int top, int width);
QFrame* bond(QWidget* parent, int index, int left, int top, int width, int height);
void colourBond(QFrame* f, qint32 colour);
QLabel* label(QWidget* parent, int index, int left, int top, int width);
void showButton(QPushButton* b, const PromptButton& button);
// Widens the prompt, when its caption needs it, so the caption fits beside the frame's icon and
// buttons; the grey picture keeps its size in the middle.
void fitCaption(QWidget* prompt, QFrame* picture);
// Hands a key press to the live window's key handler; true when the keypad took it.
bool forwardKey(const PromptHooks& hooks, QEvent* event);
}  // namespace prompt_controls
