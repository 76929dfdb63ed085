// Sending the names and waiting for the running instance to confirm them, within a deadline.
#include "platform/handover/HandOverSend.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include "platform/handover/HandOverMessage.h"

namespace qrv::handover {
namespace {

constexpr int kRetryPauseMs = 50;

bool Connect(QLocalSocket& socket, const QString& path, const QDeadlineTimer& deadline) {
  while (!deadline.hasExpired()) {
    socket.connectToServer(path);
    if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return true;
    socket.abort();
    QThread::msleep(kRetryPauseMs);
  }
  return false;
}

}  // namespace

bool HandOverSend(const QString& socketPath, const QStringList& names, int timeoutMs) {
  const QByteArray message = MessageEncode(names);
  if (message.size() > kMessageLimit || MessageEnd(message) <= 1) return false;
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  if (!Connect(socket, socketPath, deadline)) return false;
  socket.write(message);
  QByteArray reply;
  const QByteArray taken(kTakenReply);
  while (reply.size() < taken.size() && !deadline.hasExpired()) {
    const int left = static_cast<int>(deadline.remainingTime());
    if (socket.bytesAvailable() > 0) {
      reply += socket.read(taken.size() - reply.size());
    } else if (socket.bytesToWrite() > 0) {
      if (!socket.waitForBytesWritten(left)) break;
    } else if (!socket.waitForReadyRead(left)) {
      break;
    }
  }
  return reply == taken;
}

}  // namespace qrv::handover
