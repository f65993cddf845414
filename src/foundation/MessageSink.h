#pragma once

#include <QString>

#include <vector>

// Where the libraries send a message for the user: the windows show it in a message box,
// tools print it, tests collect it.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void showMessage(const QString& title, const QString& text) = 0;
  // A message in the language chosen, with its text in English: a sink that tells a message
  // once knows it again after a language switch. Shown as any other unless a sink says otherwise.
  virtual void showTranslatedMessage(const QString& title, const QString& text, const QString& english) {
    showMessage(title, text);
  }
};

// Keeps every message; for tools and tests.
class CollectingSink : public MessageSink {
 public:
  struct Message {
    QString title, text;
    QString english;  // the text in English, for a message in the language chosen
  };
  void showMessage(const QString& title, const QString& text) override { messages.push_back({title, text, QString()}); }
  void showTranslatedMessage(const QString& title, const QString& text, const QString& english) override {
    messages.push_back({title, text, english});
  }
  // Passes every message kept on to sink, as it came.
  void replayTo(MessageSink& sink) const {
    for (const Message& m : messages) {
      if (m.english.isNull())
        sink.showMessage(m.title, m.text);
      else
        sink.showTranslatedMessage(m.title, m.text, m.english);
    }
  }
  std::vector<Message> messages;
};
