#pragma once

#include "foundation/MessageSink.h"

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <utility>

// What a window has told the user about the game files it reads. A window reads a game again
// and again (a reload, a clock stop, an edit, every list or tab of the season): a message about
// a file is shown at the first read that brings it and not at the next ones while it stays, in
// whichever language (a message in the language chosen is known by its English text). A read
// that no longer brings it forgets it, so it is told again should it come back.
class ToldOnce {
 public:
  // The messages of one read of a file: each one not yet told about that file goes on to the
  // user; when the read ends, what is told about the file is what this read brought.
  class Read : public MessageSink {
   public:
    Read(ToldOnce& told, const QString& path, MessageSink& to) : told_(told), path_(path), to_(to) {}
    ~Read() override;
    Read(const Read&) = delete;
    Read& operator=(const Read&) = delete;
    void showMessage(const QString& title, const QString& text) override;
    void showTranslatedMessage(const QString& title, const QString& text, const QString& english) override;

   private:
    // Shows the message unless one of that identity was told about the file.
    void tell(std::pair<QString, QString> identity, const std::function<void()>& show);

    ToldOnce& told_;
    const QString path_;
    MessageSink& to_;
    std::set<std::pair<QString, QString>> brought_;
  };

 private:
  // Per file, the identity of each message told about it: its title and text, or for a message
  // in the language chosen its English text alone.
  std::map<QString, std::set<std::pair<QString, QString>>> told_;
};
