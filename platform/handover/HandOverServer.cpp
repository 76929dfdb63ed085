// Accepting hand-over connections: the peer must be this user, the message must arrive within
// the time limit and within the size limit, else the connection is dropped unanswered.
#include "platform/handover/HandOverServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>

#include "platform/handover/HandOverMessage.h"
#include "platform/handover/LocalSocket.h"

namespace qrv::handover {
namespace {

constexpr int kReadTimeoutMs = 2000;
constexpr int kReplyTimeoutMs = 500;

// One accepted connection: reads one message, answers a well-formed one, then goes.
class Connection final : public QObject {
 public:
  Connection(int fd, QObject* server, HandOverServer::Receiver receiver)
      : QObject(server),
        fd_(fd),
        receiver_(std::move(receiver)),
        readable_(new QSocketNotifier(fd, QSocketNotifier::Read, this)) {
    connect(readable_, &QSocketNotifier::activated, this, &Connection::Read);
    QTimer::singleShot(kReadTimeoutMs, this, &QObject::deleteLater);
  }

 private:
  void Read() {
    bool closed = false;
    char chunk[4096];
    while (buffer_.size() <= kMessageLimit) {
      const ssize_t n = ::read(fd_.get(), chunk, sizeof chunk);
      if (n > 0) {
        buffer_.append(chunk, n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
      break;
    }
    const qsizetype end = MessageEnd(buffer_);
    if (end < 0 && buffer_.size() <= kMessageLimit && !closed) return;  // more to come
    readable_->setEnabled(false);  // one message per connection
    const auto names = end == buffer_.size() ? MessageDecode(buffer_) : std::nullopt;
    if (names && WriteAll(fd_.get(), QByteArray(kTakenReply), QDeadlineTimer(kReplyTimeoutMs)))
      QTimer::singleShot(0, parent(), [receiver = receiver_, names = *names] { receiver(names); });
    deleteLater();
  }

  sys::FileDescriptor fd_;
  HandOverServer::Receiver receiver_;
  QSocketNotifier* readable_;  // child
  QByteArray buffer_;
};

}  // namespace

HandOverServer::HandOverServer(const QString& socketPath, Receiver receiver)
    : path_(socketPath), listener_(ListenAt(socketPath)), receiver_(std::move(receiver)) {
  if (!listener_.valid()) return;
  incoming_ = new QSocketNotifier(listener_.get(), QSocketNotifier::Read, this);
  connect(incoming_, &QSocketNotifier::activated, this, &HandOverServer::Accept);
}

HandOverServer::~HandOverServer() {
  if (listener_.valid()) ::unlink(QFile::encodeName(path_).constData());
}

void HandOverServer::Accept() {
  for (;;) {
    const int fd = ::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;  // nothing more waiting (or a connection that went before it was taken)
    }
    if (!PeerIsThisUser(fd)) {
      ::close(fd);
      continue;
    }
    new Connection(fd, this, receiver_);
  }
}

}  // namespace qrv::handover
