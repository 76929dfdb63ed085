// Scripted message-box service.
#include "support/ScriptedMessages.h"

namespace qrv::test {

// Installs this object as the message service for its lifetime; the destructor clears it again.
ScriptedMessages::ScriptedMessages() { forms::SetMessageService(this); }
ScriptedMessages::~ScriptedMessages() { forms::SetMessageService(nullptr); }

forms::MsgAnswer ScriptedMessages::Show(const forms::Message& message) {
  texts << message.text;
  shown.push_back(message);
  // An Ok-only message answers Ok without taking a scripted answer, so queued answers go only to
  // questions; an empty queue answers No.
  if (message.buttons == forms::MsgButtons::Ok) return forms::MsgAnswer::Ok;
  if (answers_.empty()) return forms::MsgAnswer::No;
  const forms::MsgAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

}  // namespace qrv::test
