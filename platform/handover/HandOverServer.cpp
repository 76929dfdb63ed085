// Accepting hand-over connections: the peer must be this user, the message must arrive within
// the time limit and within the size limit, else the connection is dropped unanswered.
#include "platform/handover/HandOverServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QLocalSocket>
#include <QTimer>

#include "platform/handover/HandOverMessage.h"

namespace qrv::handover {
namespace {

constexpr int kReadTimeoutMs = 2000;

bool PeerIsThisUser(qintptr fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == ::getuid();
}

// Reads one message from `socket`, which it owns until it is done with it.
void ReadMessage(QLocalSocket* socket, const HandOverServer::Receiver& receiver, QObject* context) {
  auto* timeout = new QTimer(socket);
  timeout->setSingleShot(true);
  QObject::connect(timeout, &QTimer::timeout, socket, [socket] {
    socket->abort();
    socket->deleteLater();
  });
  timeout->start(kReadTimeoutMs);
  auto buffer = std::make_shared<QByteArray>();
  QObject::connect(socket, &QLocalSocket::readyRead, socket, [=] {
    *buffer += socket->read(kMessageLimit + 1 - buffer->size());
    const qsizetype end = MessageEnd(*buffer);
    if (end < 0 && buffer->size() <= kMessageLimit) return;
    timeout->stop();
    const auto names = end == buffer->size() ? MessageDecode(*buffer) : std::nullopt;
    if (names) {
      socket->write(kTakenReply);
      socket->flush();
      socket->disconnectFromServer();
      QTimer::singleShot(0, context, [receiver, names = *names] { receiver(names); });
    } else {
      socket->abort();
    }
    socket->deleteLater();
  });
  QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace

HandOverServer::HandOverServer(const QString& socketPath, Receiver receiver)
    : receiver_(std::move(receiver)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(socketPath);
  server_.listen(socketPath);
  connect(&server_, &QLocalServer::newConnection, this, &HandOverServer::Accept);
}

HandOverServer::~HandOverServer() { server_.close(); }

void HandOverServer::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    if (!PeerIsThisUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    ReadMessage(socket, receiver_, this);
  }
}

}  // namespace qrv::handover
