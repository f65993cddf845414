/*
 * Loads, captures and saves the keypad key bindings kept in the CONFIGURATION section of the
 * configuration file, one "code-label" value per command, keyed by the command's name. Loading
 * fills the settings boxes and sets each command's code at once. A captured key changes only its
 * box, and saving copies every box's code into the key table before writing.
 */
#include "foundation/KeypadSettings.h"

#include "foundation/TextUtil.h"

namespace {

const QString kSection = QStringLiteral("CONFIGURATION");

}  // namespace

KeypadBoxes LoadKeypadBindings(Module1& state) {
  KeypadBoxes boxes;
  state.Ini.setPath(state.ConfigPath());
  state.Ini.setSection(kSection);
  // Box i belongs to KeypadKeys[i]. The value splits at its first dash, so "105-9-PAGEUP" gives
  // code 105 and label "9-PAGEUP".
  for (int i = 0; i < kKeypadCommands; ++i) {
    state.Ini.setKey(state.KeypadKeys[i].Command);
    const QString v = state.Ini.Value();
    const qsizetype dash = v.indexOf(u'-');
    if (v.isEmpty() || dash < 0) continue;
    boxes[i].text = v.mid(dash + 1);
    boxes[i].pendingCode = ToInt16(Val(v.left(dash)));
    state.KeypadKeys[i].Code = boxes[i].pendingCode;
  }
  return boxes;
}

QString KeyBindingText(int keyCode) {
  struct Binding {
    std::initializer_list<int> keys;
    int code;
    const char* label;
  };
  static const Binding kBindings[] = {
      {{96, 45, 48}, 96, "0-INS"},     {{97, 35, 49}, 97, "1-END"},        {{98, 40, 50}, 98, "2-DOWN"},
      {{99, 34, 51}, 99, "3-HOME"},    {{100, 37, 52}, 100, "4-LEFT"},     {{101, 12, 53}, 101, "5-CLEAR"},
      {{102, 39, 54}, 102, "6-RIGHT"}, {{103, 36, 55}, 103, "7-HOME"},     {{104, 38, 56}, 104, "8-UP"},
      {{105, 33, 57}, 105, "9-PAGEUP"}, {{107}, 107, "PLUS"},              {{8}, 8, "BACK"},
      {{106}, 106, "MULT"},            {{110, 46}, 110, ".-DELETE"},       {{144}, 144, "NUMLOCK"},
      {{109}, 109, "MINUS"},           {{111}, 111, "DIVISE"},             {{13}, 13, "ENTER"},
  };
  // Each binding lists every code that shares its label: 53, 12 and 101 all store "101-5-CLEAR".
  for (const Binding& b : kBindings)
    for (const int k : b.keys)
      if (k == keyCode) return QString::number(b.code) + u'-' + QLatin1String(b.label);
  // The label is the single character whose value is the code, whether or not it prints.
  return QString::number(keyCode) + u'-' + QChar(keyCode);
}

void CaptureKey(KeypadBox& box, int keyCode) {
  // Splitting at the first dash keeps a label that holds a dash whole: "110-.-DELETE" gives code
  // 110 and text ".-DELETE".
  const QString binding = KeyBindingText(keyCode);
  const qsizetype dash = binding.indexOf(u'-');
  box.pendingCode = ToInt16(Val(binding.left(dash)));
  box.text = binding.mid(dash + 1);
}

bool SaveKeypadBindings(Module1& state, const KeypadBoxes& boxes) {
  bool ok = true;
  state.Ini.setPath(state.ConfigPath());
  state.Ini.setSection(kSection);
  // Each command takes its box's code before its write, so a failed write still changes the code;
  // ok records any failure, but the remaining bindings are still written.
  for (int i = 0; i < kKeypadCommands; ++i) {
    state.KeypadKeys[i].Code = boxes[i].pendingCode;
    state.Ini.setKey(state.KeypadKeys[i].Command);
    if (!state.Ini.setValue(QString::number(boxes[i].pendingCode) + u'-' + boxes[i].text)) ok = false;
  }
  return ok;
}
