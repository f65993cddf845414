/*
 * Turns external-keypad keys into presses of live-window buttons. KeypadKeyDown normalises each
 * key code, looks up its command in state.KeypadKeys and builds the entry in
 * state.LiveGame.KeypadEntry as a command, a dash and jersey digits ("PF-12"), echoing it on the
 * action label. An OK key hands the entry to KeypadExecute, which clicks the matching roster
 * button or on-court row button of the chosen team, and the entry is then cleared. CLOCK presses
 * the clock button and CLR discards the entry.
 */
#include "foundation/KeypadInterpreter.h"

#include "foundation/Module1.h"
#include "foundation/TextUtil.h"

#include <cstdlib>

namespace {

constexpr qint32 kOnCourt = 65280;  // green background of a roster button whose player plays
// Once the entry holds seven characters it takes no more digits, so "PF-" takes four jersey digits
// and "OUT-" three.
constexpr int kEntryLimit = 7;

qint16 normalise(qint16 code) {
  struct Pair {
    qint16 a, b, to;
  };
  // top-row digit, the NumLock-off keypad key, and the keypad digit both become
  static constexpr Pair kDigits[] = {{48, 45, 96},  {49, 35, 97},  {50, 40, 98},  {51, 34, 99},  {52, 37, 100},
                                     {53, 12, 101}, {54, 39, 102}, {55, 36, 103}, {56, 38, 104}, {57, 33, 105}};
  // A matched code becomes a keypad code that no later pair contains, so at most one replacement
  // happens; codes already in the keypad range pass through.
  for (const Pair& p : kDigits)
    if (code == p.a || code == p.b) code = p.to;
  if (code == 46) code = 110;  // Delete: the keypad's decimal point with NumLock off
  return code;
}

// The first key-table entry with this code gives the command; an unbound code gives an empty
// command.
QString commandFor(const Module1& state, qint16 code) {
  for (const KeypadKeyRecord& k : state.KeypadKeys)
    if (k.Code == code) return k.Command;
  return {};
}

// "OK0" <-> "OK1": the OK keys name the main and the other team, the execution the team index.
void swapForMainTeam(const Module1& state, QString& cmd) {
  // Only with MainTeam 1 is anything swapped: the digit d becomes |d-1|, so "OK0" gives "OK1" and
  // "OK1" gives "OK0".
  if (state.LiveGame.MainTeam != 1) return;
  const int digit = static_cast<int>(Val(cmd.mid(2, 1)));
  cmd = QStringLiteral("OK") + QString::number(std::abs(digit - 1));
}

// Used after every execution and for CLR.
void clearEntry(Module1& state, KeypadLiveWindow& live) {
  state.LiveGame.KeypadEntry.clear();
  live.setActionCaption(QString());
  live.setInputPanelVisible(false);
}

}  // namespace

void KeypadKeyDown(Module1& state, KeypadLiveWindow& live, qint16& keyCode) {
  if (keyCode == 0) return;
  // keyCode is written back normalised, so the caller sees the code the interpreter used.
  keyCode = normalise(keyCode);
  QString cmd = commandFor(state, keyCode);
  QString& entry = state.LiveGame.KeypadEntry;

  if (cmd == u"CLOCK") {
    if (live.cmdSTARTCaption() != u"---") live.cmdSTART_Click();
    return;
  }
  if (cmd == u"CLR") {
    clearEntry(state, live);
    return;
  }
  if (cmd.startsWith(u"OK")) {
    // numberTyped means text follows the dash ("PF-12", also "OUT-All"); commandOnly means the
    // entry ends at its dash ("PF-"). With no dash, OK does nothing and the entry stays.
    const qsizetype dash = entry.indexOf(u'-');
    const bool numberTyped = dash >= 0 && dash + 1 < entry.size();
    const bool commandOnly = dash >= 0 && dash + 1 == entry.size();
    if (numberTyped) {
      swapForMainTeam(state, cmd);
      KeypadExecute(state, live, cmd);
      clearEntry(state, live);
    } else if (commandOnly && (state.LiveGame.NoPlayerDetail[0] || state.LiveGame.NoPlayerDetail[1])) {
      // A team entered as a whole has a single roster entry: OK alone records for it.
      swapForMainTeam(state, cmd);
      const int t = static_cast<int>(Val(cmd.mid(2, 1)));
      // Only a team without player detail is completed, and never for IN or OUT: with slot 1's
      // jersey 4, "PF-" becomes "PF-4". Otherwise the entry stays, waiting for digits.
      if (t >= 0 && t <= 1 && state.LiveGame.NoPlayerDetail[t] && entry != u"OUT-" && entry != u"IN-") {
        entry += QString::number(state.LiveGame.PlayerStats[t][1].Number);
        KeypadExecute(state, live, cmd);
        clearEntry(state, live);
      }
    }
    return;
  }

  // A key other than ALL starts an empty entry from its command ("PF" gives "PF-"); ALL on an
  // empty entry, or after "OUT-", gives "OUT-All".
  if (cmd != u"ALL" && entry.isEmpty()) {
    if (!cmd.isEmpty()) entry = cmd + u'-';
  } else if (entry.isEmpty() || (entry == u"OUT-" && cmd == u"ALL")) {
    entry = QStringLiteral("OUT-All");
  } else {
    // Digits are judged by code, not by command, so an unbound digit key still extends a started
    // entry: keypad 101 becomes 53 and appends "5". Nothing is added to "OUT-All" or past
    // kEntryLimit.
    if (keyCode >= 96 && keyCode <= 105) keyCode = static_cast<qint16>(keyCode - 48);
    if (keyCode >= 48 && keyCode <= 57 && entry != u"OUT-All" && entry.size() < kEntryLimit)
      entry += QChar(u'0' + (keyCode - 48));
  }
  // The label is refreshed after every key; here the panel is only shown, never hidden.
  live.setActionCaption(entry);
  if (!entry.isEmpty()) live.setInputPanelVisible(true);
}

void KeypadExecute(Module1& state, KeypadLiveWindow& live, QString& cmd) {
  const QString& entry = state.LiveGame.KeypadEntry;
  const qsizetype dash = entry.indexOf(u'-');
  // "IN-05" splits into head "IN" and number "05"; the number is compared as text with captions,
  // so it must read exactly as the caption does.
  const QString head = dash >= 0 ? entry.left(dash) : entry;
  const QString number = dash >= 0 ? entry.mid(dash + 1) : QString();
  const int t = static_cast<int>(Val(cmd.mid(2, 1)));
  // A team digit other than 0 or 1 executes nothing.
  if (t < 0 || t > 1) return;

  if (entry == u"OUT-All") {
    live.cmdOUTALL_Click(t);
    return;
  }
  if (head == u"IN" || head == u"OUT") {
    // Team t owns roster buttons 15t to 15t+14. IN clicks the first button whose caption is the
    // number; OUT also needs the button on court, so a benched button with that caption is passed
    // over.
    for (int i = 15 * t; i <= 15 * t + 14; ++i) {
      if (live.cmdJERSEYCaption(i) != number) continue;
      if (head == u"OUT" && live.cmdJERSEYBackColor(i) != kOnCourt) continue;
      live.cmdJERSEY_Click(i);
      return;
    }
    return;
  }
  // Only the on-court rows 5t to 5t+4 are searched; the first row showing the number gets the
  // button named by head, and an unknown head clicks nothing but still ends the search.
  for (int j = 5 * t; j <= 5 * t + 4; ++j) {
    if (live.lblNOCaption(j) != number) continue;
    if (head == u"BS") live.cmdBUTBS_Click(j);
    else if (head == u"TO") live.cmdBUTTO_Click(j);
    else if (head == u"ST") live.cmdBUTST_Click(j);
    else if (head == u"PF") live.cmdBUTF_Click(j);
    else if (head == u"TF") live.cmdBUTTF_Click(j);
    else if (head == u"OR") live.cmdBUTORB_Click(j);
    else if (head == u"DR") live.cmdBUTDRB_Click(j);
    else if (head == u"U1") live.cmdBUTU1_Click(j);
    else if (head == u"U2") live.cmdBUTU2_Click(j);
    else if (head == u"A") live.cmdBUTA_Click(j);
    return;
  }
}
