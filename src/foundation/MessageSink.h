#pragma once

#include <QString>

#include <vector>

// Where the libraries send a message for the user: the windows show it in a message box,
// tools print it, tests collect it.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void showMessage(const QString& title, const QString& text) = 0;
};

// Keeps every message; for tools and tests.
class CollectingSink : public MessageSink {
 public:
  struct Message {
    QString title, text;
  };
  void showMessage(const QString& title, const QString& text) override { messages.push_back({title, text}); }
  std::vector<Message> messages;
};
