#pragma once

#include <Qt>

class QKeyEvent;

// The Windows virtual-key code of a key event: what CONFIG.INI stores for a keypad binding and
// what the keypad interpreter reads. 0 for a key the program does not bind.
//
//   numeric keypad (KeypadModifier): digits 96-105, * 106, + 107, - 109, . 110, / 111
//   Enter and Return 13, Backspace 8, NumLock 144
//   navigation keys (the keypad's with NumLock off): Insert 45, End 35, Down 40, PageDown 34,
//   Left 37, Clear 12, Right 39, Home 36, Up 38, PageUp 33, Delete 46
//   letters 65-90, top-row digits 48-57, F1-F12 112-123
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int VirtualKeyCode(const QKeyEvent& event);
