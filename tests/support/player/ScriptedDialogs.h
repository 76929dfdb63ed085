// Open dialogs answered from a script, for a controller or a player under test.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "player/control/FileDialogs.h"

namespace qrv::test {

// Answers each dialog with the scripted path and keeps the requests.
class ScriptedDialogs final : public player::FileDialogService {
 public:
  QString Show(const player::FileDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  // `answers`, else `answer` alone
  QStringList ShowSeveral(const player::FileDialogRequest& request) override {
    requests.push_back(request);
    if (!answers.isEmpty()) return answers;
    return answer.isEmpty() ? QStringList{} : QStringList{answer};
  }
  QString answer;
  QStringList answers;  // the files the open dialog of several files picks
  std::vector<player::FileDialogRequest> requests;
};

}  // namespace qrv::test
