// Sending the names and waiting for the running instance to confirm them, within a deadline.
#include "platform/handover/HandOverSend.h"

#include <poll.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>

#include "platform/handover/HandOverMessage.h"
#include "platform/handover/LocalSocket.h"
#include "platform/system/FileDescriptor.h"

namespace qrv::handover {
namespace {

constexpr int kRetryPauseMs = 50;

int ConnectBefore(const QString& path, const QDeadlineTimer& deadline) {
  for (;;) {
    const int fd = ConnectTo(path);
    if (fd >= 0 || deadline.hasExpired()) return fd;
    QThread::msleep(kRetryPauseMs);
  }
}

// The answer's bytes, read until `size` arrived, the peer closed or time ran out.
QByteArray AnswerRead(int fd, qsizetype size, const QDeadlineTimer& deadline) {
  QByteArray answer;
  char chunk[16];
  while (answer.size() < size) {
    const ssize_t n = ::read(fd, chunk, static_cast<std::size_t>(size - answer.size()));
    if (n > 0) {
      answer.append(chunk, n);
      continue;
    }
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) break;
    pollfd wait{fd, POLLIN, 0};
    if (deadline.hasExpired() || ::poll(&wait, 1, static_cast<int>(deadline.remainingTime())) <= 0)
      break;
  }
  return answer;
}

}  // namespace

bool HandOverSend(const QString& socketPath, const QStringList& names, int timeoutMs) {
  const QByteArray message = MessageEncode(names);
  if (message.size() > kMessageLimit || MessageEnd(message) <= 1) return false;
  const QDeadlineTimer deadline(timeoutMs);
  const sys::FileDescriptor socket(ConnectBefore(socketPath, deadline));
  if (!socket.valid() || !WriteAll(socket.get(), message, deadline)) return false;
  const QByteArray taken(kTakenReply);
  return AnswerRead(socket.get(), taken.size(), deadline) == taken;
}

}  // namespace qrv::handover
