#pragma once

#include "foundation/ReportDocument.h"

#include <QString>
#include <QStringList>

struct Module1;
class MessageSink;
class SeasonGames;

namespace season {
class SeasonListsCore;
}

// The season report options of seasondump, carried out on the loaded window's cores:
//   --user-stats A B   the labels of user statistics 1 and 2, as the settings hold them
//   --answer yes|no    the answer to the team leaders' highlight question (yes unless given)
//   --select N         a click on row "J"N of the season list by player
//   --click-header C   a click on header C (from 1) of the season list by player
//   --menu KEY         runs that print-menu entry into a preview that is never shown
//   --trace FILE       the report in the preview as text: ReportPageCount=, ReportTitle=,
//                      ReportPageRight=, ReportPortrait=, then "Page i" and each page's record
//   --pdf FILE         every page of the report printed to PDF the way the preview prints
class ReportOptions {
 public:
  ReportOptions(Module1& state, SeasonGames& games, season::SeasonListsCore& lists, MessageSink& sink);

  // How many values the option takes; -1 when it is not one of these options.
  static int Values(const QString& option);

  // Carries out the option with its values. Empty when done; otherwise why it could not be:
  // a usage error, or (with *failed set) a file that could not be written.
  QString Run(const QString& option, const QStringList& values, bool* failed);

 private:
  Module1& state_;
  SeasonGames& games_;
  season::SeasonListsCore& lists_;
  MessageSink& sink_;
  ReportDocument preview_;
  bool answer_ = true;
};
