#pragma once

#include <QString>

#include <array>
#include <optional>

class LiveSession;

// The jersey buttons of the prompts after a shot, filled from the on-court rows of the live
// window, and what a pressed button credits. The prompts only press the live window's stat
// buttons: a choice names the stat button and the row.
struct PromptButton {
  QString text;
  bool enabled = true;
  bool visible = true;
  int width = 560;  // twips
};

struct PromptChoice {
  enum Stat { kAssist, kOffensiveRebound, kDefensiveRebound } stat;
  int slot;
};

// The assist prompt: four buttons for the shooter's team mates (the shooter left out), or one
// wide "Yes" button for a team entered as a whole.
std::array<PromptButton, 4> AssistButtons(const LiveSession& s);
// A press on an assist button with that text: the row credited, none when no row matches.
std::optional<PromptChoice> AssistChoice(const LiveSession& s, const QString& buttonText);

// The rebound prompt: buttons 0 to 4 the shooter's team (offensive, the shooter included),
// 5 to 9 the other team (defensive).
std::array<PromptButton, 10> ReboundButtons(const LiveSession& s);
// The two group labels: "Off. Rebound <abb>" and "Def. Rebound <abb>".
std::array<QString, 2> ReboundLabels(const LiveSession& s);
// A press on rebound button index (0 to 9) with that text, firstText being the text of the
// first button of its row; 10 ("Nobody") and a text matching no row credit nobody.
std::optional<PromptChoice> ReboundChoice(const LiveSession& s, int index, const QString& buttonText,
                                          const QString& firstText);

// Where a prompt opens for the mouse at screen pixel (x, y): left and top in twips. halfWidth
// and rise are 1425 and 870 for the assist prompt, 1717 and 1320 for the rebound prompt.
struct PromptPlace {
  int left, top;
};
PromptPlace PlacePrompt(int x, int y, int halfWidth, int rise);
