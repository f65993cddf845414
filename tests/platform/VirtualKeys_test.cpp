/*
 * Checks VirtualKeyCode against a table of Qt key and modifier pairs with their expected Windows
 * codes. Keypad digits give 96–105 only with KeypadModifier, while plain digits give 48–57. Keypad
 * navigation keys with NumLock off give the same codes as the matching keys elsewhere on the
 * keyboard. Keys outside the table give 0.
 */
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

TEST(VirtualKeys, QtKeysGiveTheWindowsCodesOfTheKeypadTable) {
  const auto kp = Qt::KeypadModifier;
  const auto none = Qt::NoModifier;
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_0, kp, 96},          {Qt::Key_9, kp, 105},         {Qt::Key_0, none, 48},
      {Qt::Key_9, none, 57},        {Qt::Key_Asterisk, kp, 106},  {Qt::Key_Plus, kp, 107},
      {Qt::Key_Minus, kp, 109},     {Qt::Key_Period, kp, 110},    {Qt::Key_Comma, kp, 110},
      {Qt::Key_Slash, kp, 111},     {Qt::Key_Enter, kp, 13},      {Qt::Key_Return, none, 13},
      {Qt::Key_Backspace, none, 8}, {Qt::Key_NumLock, kp, 144},
      // the keypad with NumLock off, and the same keys elsewhere on the keyboard
      {Qt::Key_Insert, kp, 45},     {Qt::Key_End, kp, 35},        {Qt::Key_Down, kp, 40},
      {Qt::Key_PageDown, kp, 34},   {Qt::Key_Left, none, 37},     {Qt::Key_Clear, kp, 12},
      {Qt::Key_Right, kp, 39},      {Qt::Key_Home, none, 36},     {Qt::Key_Up, kp, 38},
      {Qt::Key_PageUp, kp, 33},     {Qt::Key_Delete, kp, 46},     {Qt::Key_Delete, none, 46},
      {Qt::Key_A, none, 65},        {Qt::Key_Q, Qt::ShiftModifier, 81}, {Qt::Key_Z, none, 90},
      {Qt::Key_F1, none, 112},      {Qt::Key_F12, none, 123},
      // keys the program does not bind
      {Qt::Key_Minus, none, 0},     {Qt::Key_Plus, none, 0},      {Qt::Key_Space, none, 0},
      {Qt::Key_Escape, none, 0},    {Qt::Key_Tab, none, 0},       {Qt::Key_Shift, Qt::ShiftModifier, 0},
  };
  // The key is streamed in hex so a failure names its row; the codes alone can repeat, as
  // Key_Period and Key_Comma both give 110.
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyCode(c.key, c.mods), c.code) << std::hex << c.key;
}
