// A message-box service for tests: records every message and answers from a script.
#pragma once

#include <QStringList>
#include <deque>

#include "platform/forms/MessageBox.h"

namespace qrv::test {

// Installed for its lifetime. Yes/No questions take the next scripted answer (default No).
class ScriptedMessages final : public forms::MessageService {
 public:
  ScriptedMessages();
  ~ScriptedMessages() override;
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  void Answer(forms::MsgAnswer answer) { answers_.push_back(answer); }
  forms::MsgAnswer Show(const forms::Message& message) override;

  QStringList texts;                  // every text shown, in order
  std::vector<forms::Message> shown;  // the whole messages, in order

 private:
  std::deque<forms::MsgAnswer> answers_;
};

}  // namespace qrv::test
