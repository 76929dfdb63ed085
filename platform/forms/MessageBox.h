// The message-box service: every message of the programs goes through it, so tests can answer.
#pragma once

#include <QString>

namespace qrv::forms {

enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct Message {
  QString text;  // exact text shown, lines separated by "\r\n" or "\n"
  MsgButtons buttons = MsgButtons::Ok;
  QString title;  // window title; empty means the program's name
};

// Shows messages. The default service uses a modal QMessageBox; tests install their own.
class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual MsgAnswer Show(const Message& message) = 0;
};

// Installs a service (not owned) for the whole process; nullptr restores the default.
void SetMessageService(MessageService* service);

// Shows a message through the current service.
MsgAnswer MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 const QString& title = {});

}  // namespace qrv::forms
