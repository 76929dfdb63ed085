// An SSTP notifier for tests: keeps every event the engines announce as "id|file|title".
#pragma once

#include <QStringList>

#include "player/engines/EngineLinks.h"

namespace qrv::test {

struct RecordingSstp {
  player::SstpNotify Notify() {
    return [this](const QString& id, const QString& file, const QString& title) {
      events << id + "|" + file + "|" + title;
    };
  }
  QStringList events;  // in order
};

}  // namespace qrv::test
