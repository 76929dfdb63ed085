// A command-string transport for tests: records every command sent and answers from a script.
#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "player/engines/MciTransport.h"

namespace qrv::test {

class RecordingMci final : public player::MciTransport {
 public:
  // Answers `command` with `replies` in turn (the last one again and again) and `result`.
  void Reply(const QString& command, const QStringList& replies, int result = 0) {
    script_[command] = Script{replies, 0, result};
  }
  void Reply(const QString& command, const QString& reply, int result = 0) {
    Reply(command, QStringList{reply}, result);
  }

  int Send(const QString& command, QString* reply, int replyLength) override {
    sent << command;
    const auto it = script_.find(command);
    QString answer;
    int result = 0;
    if (it != script_.end()) {
      Script& script = it->second;
      if (!script.replies.isEmpty()) {
        answer = script.replies[std::min<qsizetype>(script.next, script.replies.size() - 1)];
        ++script.next;
      }
      result = script.result;
    }
    if (reply != nullptr) *reply = answer.left(std::max(replyLength - 1, 0));
    return result;
  }
  QString ErrorText(int code, int length) override {
    return QStringLiteral("デバイスエラー %1").arg(code).left(length - 1);
  }

  QStringList sent;  // every command, in order

 private:
  struct Script {
    QStringList replies;
    qsizetype next = 0;
    int result = 0;
  };
  std::map<QString, Script> script_;
};

}  // namespace qrv::test
