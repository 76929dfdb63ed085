// The second start's side of the hand-over.
#pragma once

#include <QString>
#include <QStringList>

namespace qrv::handover {

inline constexpr int kAnswerTimeoutMs = 2000;

// Hands `names` to the instance listening at `socketPath` and waits for its answer. A running
// instance that is still starting up has no socket yet, so connecting is tried again until the
// time is up. False when nobody took the names within `timeoutMs`.
bool HandOverSend(const QString& socketPath, const QStringList& names,
                  int timeoutMs = kAnswerTimeoutMs);

}  // namespace qrv::handover
