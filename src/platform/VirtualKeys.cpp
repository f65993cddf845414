/*
 * Maps a toolkit key and its modifiers to a Windows virtual-key code, checking keypad keys before
 * the codes that keypad and main keys share.
 */
#include "platform/VirtualKeys.h"

#include <QKeyEvent>

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  // Digits take the keypad range only with the keypad flag: key 5 gives 96+5=101 on the keypad and
  // 48+5=53 on the top row.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  // Keypad operators come first; without the flag these keys fall through to the switch below and
  // give 0.
  if (keypad) {
    switch (qtKey) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period:
      case Qt::Key_Comma: return 110;  // the decimal key gives a comma on some layouts
      case Qt::Key_Slash: return 111;
      default: break;
    }
  }
  switch (qtKey) {
    case Qt::Key_Enter:
    case Qt::Key_Return: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_Insert: return 45;
    case Qt::Key_End: return 35;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Left: return 37;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Right: return 39;
    case Qt::Key_Home: return 36;
    case Qt::Key_Up: return 38;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int VirtualKeyCode(const QKeyEvent& event) { return VirtualKeyCode(event.key(), event.modifiers()); }
