/*
 * Builds the jersey buttons of the assist and rebound prompts from the live session's rows, and
 * maps a pressed button's text back to the row it credits. Rows 0 to 4 are team 0 and rows 5 to 9
 * are team 1. A button shows its row's rlNO label, so a choice is found again by matching that
 * label within the team. A team entered as a whole gets one wide button, and its choice is a fixed
 * slot instead of a lookup.
 */
#include "live/PromptRows.h"

#include "live/LiveSession.h"
#include "foundation/StringTable.h"

namespace {

// Shooter slots 0 to 4 give team 0; anything above 4 gives team 1.
int shooterTeam(const LiveSession& s) { return s.game().LastShooterSlot > 4 ? 1 : 0; }

QString yes(const LiveSession& s) { return Tr(1339, s.state().LanguageOffset); }

// The first row of team t whose jersey reads text.
std::optional<int> rowOf(const LiveSession& s, int t, const QString& text) {
  for (int slot = 5 * t; slot < 5 * t + 5; ++slot)
    if (s.row(slot).text[rlNO] == text) return slot;
  return std::nullopt;
}

// Buttons first..first+4 for the five rows of team t.
void fillRow(const LiveSession& s, int t, std::array<PromptButton, 10>& b, int first) {
  if (s.game().NoPlayerDetail[t]) {
    b[first].text = yes(s);
    b[first].width = 2970;
    for (int k = 1; k < 5; ++k) b[first + k].visible = false;
    return;
  }
  for (int k = 0; k < 5; ++k) {
    const LiveRow& row = s.row(5 * t + k);
    // An empty row still takes its place as a disabled button, so button first + k always stands
    // for row k of the team.
    if (row.id != 0)
      b[first + k].text = row.text[rlNO];
    else
      b[first + k].enabled = false;
  }
}

}  // namespace

std::array<PromptButton, 4> AssistButtons(const LiveSession& s) {
  std::array<PromptButton, 4> b;
  const int shooter = s.game().LastShooterSlot;
  const int t = shooterTeam(s);
  if (s.game().NoPlayerDetail[t]) {
    b[0].text = yes(s);
    b[0].width = 2370;
    for (int k = 1; k < 4; ++k) b[k].visible = false;
    return b;
  }
  int n = 0;
  for (int slot = 5 * t; slot < 5 * t + 5; ++slot) {
    if (slot == shooter) continue;
    const LiveRow& row = s.row(slot);
    if (row.id != 0) {
      b[n].text = row.text[rlNO];
      b[n].enabled = true;
    } else {
      b[n].enabled = false;
    }
    // Capping n at 3 keeps the index within the four buttons. With the shooter among the five
    // slots, the four team mates fill buttons 0 to 3.
    if (n < 3) ++n;
  }
  return b;
}

std::optional<PromptChoice> AssistChoice(const LiveSession& s, const QString& buttonText) {
  const int t = shooterTeam(s);
  // A whole team has no rows to tell apart, so the assist is credited to the shooter's own slot.
  if (s.game().NoPlayerDetail[t]) return PromptChoice{PromptChoice::kAssist, s.game().LastShooterSlot};
  if (const auto slot = rowOf(s, t, buttonText)) return PromptChoice{PromptChoice::kAssist, *slot};
  return std::nullopt;
}

std::array<PromptButton, 10> ReboundButtons(const LiveSession& s) {
  std::array<PromptButton, 10> b;
  const int ts = shooterTeam(s);
  fillRow(s, ts, b, 0);
  fillRow(s, 1 - ts, b, 5);
  return b;
}

std::array<QString, 2> ReboundLabels(const LiveSession& s) {
  const int ts = shooterTeam(s);
  const int lang = s.state().LanguageOffset;
  return {Tr(1119, lang) + u' ' + s.game().TeamAbb[ts], Tr(1120, lang) + u' ' + s.game().TeamAbb[1 - ts]};
}

std::optional<PromptChoice> ReboundChoice(const LiveSession& s, int index, const QString& buttonText,
                                          const QString& firstText) {
  if (index < 0 || index > 9) return std::nullopt;
  const bool defensive = index >= 5;
  const int ts = shooterTeam(s);
  const int t = defensive ? 1 - ts : ts;
  const auto stat = defensive ? PromptChoice::kDefensiveRebound : PromptChoice::kOffensiveRebound;
  // The first button reads the yes text only for a team entered as a whole; the rebound then goes
  // to that team's first row, 5 * t.
  if (firstText == yes(s)) return PromptChoice{stat, 5 * t};
  if (const auto slot = rowOf(s, t, buttonText)) return PromptChoice{stat, *slot};
  return std::nullopt;
}

PromptPlace PlacePrompt(int x, int y, int halfWidth, int rise) {
  // Pixels become twips at 15 each, and the prompt is centred on the pointer. Near the left edge
  // it starts at the pointer; near the right edge it ends there. For example, x 1000 with
  // halfWidth 1425 gives 15000 - 2850 = 12150.
  int left = 15 * x - halfWidth;
  if (x < 150) left += halfWidth;
  if (x > 900) left -= halfWidth;
  return {left, 15 * y - rise};
}
