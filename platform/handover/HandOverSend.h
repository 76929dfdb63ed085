// The second start's side of the hand-over.
#pragma once

#include <QString>
#include <QStringList>

namespace qrv::handover {

inline constexpr int kAnswerTimeoutMs = 2000;

// Hands `names`, any number of them, to the instance listening at `socketPath` and waits for
// its answer. A running instance that is still starting up has no socket yet, so connecting is
// tried again until `timeoutMs` is up; the names then go as long as the instance keeps taking
// them, and the answer must come within `timeoutMs` after the last. Nothing is sent to a socket
// that is not this user's own, reached through a link or served by another user. False when
// nobody took the names.
bool HandOverSend(const QString& socketPath, const QStringList& names,
                  int timeoutMs = kAnswerTimeoutMs);

}  // namespace qrv::handover
