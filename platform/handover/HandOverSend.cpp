// Sending the names and waiting for the running instance to confirm them, within time limits.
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

// A socket connected to the instance at `path`, tried again until the deadline while nobody
// listens there yet; -1 at once when what is there is not this user's.
int ConnectBefore(const QString& path, const QDeadlineTimer& deadline) {
  for (;;) {
    const Reached reached = ConnectTo(path);
    if (reached.fd >= 0 || reached.refused || deadline.hasExpired()) return reached.fd;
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
  if (message.size() <= 1) return false;  // no names
  const sys::FileDescriptor socket(ConnectBefore(socketPath, QDeadlineTimer(timeoutMs)));
  if (!socket.valid() || !WriteAll(socket.get(), message, timeoutMs)) return false;
  const QByteArray taken(kTakenReply);
  return AnswerRead(socket.get(), taken.size(), QDeadlineTimer(timeoutMs)) == taken;
}

}  // namespace qrv::handover
