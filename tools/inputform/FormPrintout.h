#pragma once

#include "manual/forms/FormRender.h"

#include <QString>
#include <QStringList>

struct Module1;
class ReportDocument;

// What inputform prints and how a page is rendered, and the options that set it:
//   --game FILE     the game open for input (none: only the blank form)
//   --team 0|1      the team chosen in the manual window (default: the game's main team)
//   --blank         the blank form although a game is open
//   --order J,...   the game-totals list's jersey texts in this order (default: the chosen
//                   team's roster ascending by jersey)
//   --labels A,B    the settings' user-statistic labels (default "U1----", "U2----")
//   --french        French texts
//   --scale S       pixels per page unit of a render (default 2400/915: Letter at 300 dpi)
//   --offset X,Y    where a render puts the page's top-left corner (default 75,75)
//   --canvas W,H    the rendered image's size (default 2550 x 3300)
struct FormPrintout {
  QString game;
  int team = -1;
  bool blank = false;
  QStringList order;
  QStringList labels = {QStringLiteral("U1----"), QStringLiteral("U2----")};
  bool french = false;
  double scale = forms::kLetterScale;
  QPointF offset = forms::kLetterOffset;
  QSize canvas = forms::kLetterCanvas;

  enum class Take { Taken, NotMine, Bad };
  // Takes the option at args[i] with its values, moving i past them; Bad (with error) for a
  // known option with a missing or wrong value.
  Take TakeOption(const QStringList& args, int& i, QString& error);

  // Loads the game as the manual window does (header, rosters in file order), leaving its file as
  // it was (the loader's repairs are used, not written), and prints the form into document:
  // filled when a game is given and not --blank. False with error when the game cannot be read or
  // the file is no game (its path and the reason, as the program's open commands give them).
  bool Print(Module1& m, ReportDocument& document, QString& error) const;

  // Page 0 (the box-score page) or 1 (the shot-chart page) of the printed document, rendered.
  QImage Render(ReportDocument& document, int page) const;
};
