#include "live/TeamColour.h"

#include "foundation/GameFileHeader.h"
#include "foundation/Module1.h"

void SetLiveTeamColour(Module1& m, int t, qint32 colour) {
  if (t < 0 || t > 1) return;
  m.LiveTeamColours[t] = colour;
  m.Ini.setPath(m.LiveGame.FileName);
  // The write's outcome is not reported: the colour is only a display setting of the game.
  GameFileHeader::Write(m.LiveGame.FileName, gamefile::TeamColourKey(t), QString::number(colour), nullptr,
                        m.LanguageOffset);
}
