/*
 * Turns inputform's form options into a printed input form and a rendered page. The caller's
 * argument loop hands each argument to TakeOption, which sets one field and moves the index past
 * any value. Print then reads those fields, loads the named game into the given Module1 and draws
 * the form into the document. Render draws one of that document's pages using scale, offset and
 * canvas, so it needs a document Print has already filled.
 */
#include "FormPrintout.h"

#include "foundation/FileOrderRosters.h"
#include "manual/forms/InputForm.h"

#include "foundation/EventList.h"
#include "foundation/GameFileHeader.h"
#include "foundation/GameLoader.h"
#include "foundation/GameRecord.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <algorithm>

namespace {

// "A,B" as two numbers.
bool Pair(const QString& text, double& a, double& b) {
  // Only text with exactly one comma passes, and each half must read as a number: "75,75" gives 75
  // and 75, while "75" or "1,2,3" is refused.
  const QStringList parts = text.split(u',');
  if (parts.size() != 2) return false;
  bool ok1 = false, ok2 = false;
  a = parts[0].toDouble(&ok1);
  b = parts[1].toDouble(&ok2);
  return ok1 && ok2;
}

}  // namespace

FormPrintout::Take FormPrintout::TakeOption(const QStringList& args, int& i, QString& error) {
  const QString& option = args[i];
  static const QStringList withValue = {QStringLiteral("--game"),   QStringLiteral("--team"),
                                        QStringLiteral("--order"),  QStringLiteral("--labels"),
                                        QStringLiteral("--scale"),  QStringLiteral("--offset"),
                                        QStringLiteral("--canvas")};
  if (option == QLatin1String("--blank")) {
    blank = true;
    return Take::Taken;
  }
  if (option == QLatin1String("--french")) {
    french = true;
    return Take::Taken;
  }
  // The index stays where it is, so the caller can test the same argument against its own options.
  if (!withValue.contains(option)) return Take::NotMine;
  // A value option given as the last argument has nothing to take.
  if (i + 1 >= args.size()) {
    error = option + QStringLiteral(" needs a value");
    return Take::Bad;
  }
  // Moving i onto the value means the caller's ++i lands on the next option.
  const QString value = args[++i];
  bool ok = true;
  double a = 0, b = 0;
  if (option == QLatin1String("--game")) {
    game = value;
  } else if (option == QLatin1String("--team")) {
    // Only the exact texts "0" and "1" pass, so "2" or "01" is refused.
    ok = value == QLatin1String("0") || value == QLatin1String("1");
    team = value.toInt();
  } else if (option == QLatin1String("--order")) {
    order = value.split(u',');
  } else if (option == QLatin1String("--labels")) {
    labels = value.split(u',');
    ok = labels.size() == 2;
  } else if (option == QLatin1String("--scale")) {
    scale = value.toDouble(&ok);
    ok = ok && scale > 0;
  } else if (option == QLatin1String("--offset")) {
    ok = Pair(value, a, b);
    offset = QPointF(a, b);
  } else if (option == QLatin1String("--canvas")) {
    // Both sides must lie in 1..20000. Fractions are cut off, so "2550.7,3300" becomes 2550 x
    // 3300.
    ok = Pair(value, a, b) && a >= 1 && b >= 1 && a <= 20000 && b <= 20000;
    canvas = QSize(int(a), int(b));
  }
  if (!ok) {
    error = QStringLiteral("bad value for %1: %2").arg(option, value);
    return Take::Bad;
  }
  return Take::Taken;
}

bool FormPrintout::Print(Module1& m, ReportDocument& document, QString& error) const {
  m.LanguageOffset = french ? 4000 : 0;
  m.UserStatLabels = {labels.value(0), labels.value(1)};
  QString teamText;
  QStringList jerseys;
  if (!game.isEmpty()) {
    // A file that is no game is refused as the program refuses it when opening a game: the
    // file's path and why, and nothing is printed.
    const GameFileHeader::Facts header = GameFileHeader::Probe(game);
    if (!header.isGame) {
      error = GameFileHeader::RefusedMessage(game, header.refusal, m.LanguageOffset);
      return false;
    }
    GameRecord& g = m.LiveGame;
    // Starting from the blank game keeps nothing from an earlier game in the record the file is
    // loaded into.
    g = m.BlankGame;
    g.FileName = game;
    EventList events;
    CollectingSink sink;
    // The file is only read: the loader's repairs are used, not written into it.
    LoadGameFile(m, g, events, false, sink, Repairs::InMemory);
    LoadRostersInFileOrder(m, g);
    // With no --team given, a main team of 1 picks team 1 and any other value picks team 0.
    const int t = team >= 0 ? team : (g.MainTeam == 1 ? 1 : 0);
    teamText = g.TeamAbb[t] + u'-' + g.TeamCategory[t];
    if (!order.isEmpty()) {
      jerseys = order;
    } else {
      std::vector<int> numbers;
      // A jersey number of -1 marks an empty slot. The numbers are sorted as numbers, so 12, 4, 7
      // print as 4, 7, 12.
      for (int k = 1; k <= kRosterSlots; ++k)
        if (g.player(t, k).Number != -1) numbers.push_back(g.player(t, k).Number);
      std::sort(numbers.begin(), numbers.end());
      for (int n : numbers) jerseys << QString::number(n);
    }
  }
  // Without a game, the team text and the jersey list stay empty and the form is drawn blank.
  forms::InputForm(m, document, teamText, jerseys).RapportDePartie(!game.isEmpty() && !blank);
  return true;
}

QImage FormPrintout::Render(ReportDocument& document, int page) const {
  return forms::RenderPage(document.Picture1(page), scale, offset, canvas);
}
