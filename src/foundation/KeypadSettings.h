#pragma once

#include "foundation/Module1.h"

#include <QString>

#include <array>

// The bindings edited by the keypad settings window: one box per keypad command, showing the
// bound key's label and holding the code that saving stores.
struct KeypadBox {
  QString text;
  qint16 pendingCode = 0;
};
using KeypadBoxes = std::array<KeypadBox, kKeypadCommands>;

// Reads each command's binding ("code-label") from [CONFIGURATION] of CONFIG.INI: the box
// shows the label and the command takes the code at once. A value without "-" leaves the box
// empty with code 0 and the command's code unchanged.
KeypadBoxes LoadKeypadBindings(Module1& state);

// The binding that a key stores, "code-label": keypad digits, their NumLock-off keys and the
// top-row digits all give the keypad digit ("105-9-PAGEUP"); other keys of the keypad their
// name; any other key its code and the character of that code ("81-Q").
QString KeyBindingText(int keyCode);

// A key pressed in a box: the box takes the key's code and label.
void CaptureKey(KeypadBox& box, int keyCode);

// Gives every command the code of its box and writes all 17 bindings as "code-label".
// Returns false when the file could not be written; the codes are set in any case.
bool SaveKeypadBindings(Module1& state, const KeypadBoxes& boxes);
