// Accepting hand-over connections: the peer must be this user and must keep sending until its
// message is whole, else the connection is dropped unanswered.
#include "platform/handover/HandOverServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>

#include "platform/handover/HandOverMessage.h"
#include "platform/handover/LocalSocket.h"

namespace qrv::handover {
namespace {

constexpr int kIdleTimeoutMs = 2000;  // a peer silent this long mid-message is dropped
constexpr int kReplyTimeoutMs = 500;

// One accepted connection: reads one message as it comes, answers a well-formed one, then goes.
class Connection final : public QObject {
 public:
  Connection(int fd, QObject* server, HandOverServer::Receiver receiver)
      : QObject(server),
        fd_(fd),
        receiver_(std::move(receiver)),
        readable_(new QSocketNotifier(fd, QSocketNotifier::Read, this)),
        idle_(new QTimer(this)) {
    connect(readable_, &QSocketNotifier::activated, this, &Connection::Read);
    idle_->setSingleShot(true);
    connect(idle_, &QTimer::timeout, this, &QObject::deleteLater);
    idle_->start(kIdleTimeoutMs);
  }

 private:
  void Read() {
    using State = MessageReader::State;
    bool closed = false;
    char chunk[65536];
    while (reader_.Current() == State::Reading) {
      const ssize_t n = ::read(fd_.get(), chunk, sizeof chunk);
      if (n > 0) {
        reader_.Take(QByteArrayView(chunk, n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
      break;
    }
    if (reader_.Current() == State::Reading && !closed) {  // more to come
      idle_->start(kIdleTimeoutMs);
      return;
    }
    readable_->setEnabled(false);  // one message per connection
    if (reader_.Current() == State::Complete &&
        WriteAll(fd_.get(), QByteArray(kTakenReply), kReplyTimeoutMs)) {
      QTimer::singleShot(0, parent(),
                         [receiver = receiver_, names = reader_.Names()] { receiver(names); });
    }
    deleteLater();
  }

  sys::FileDescriptor fd_;
  HandOverServer::Receiver receiver_;
  QSocketNotifier* readable_;  // child
  QTimer* idle_;               // child
  MessageReader reader_;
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
