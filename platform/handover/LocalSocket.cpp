// Unix stream sockets over POSIX calls.
#include "platform/handover/LocalSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace qrv::handover {
namespace {

constexpr int kBacklog = 8;

// The address of `path`; false when the path is too long for one.
bool AddressOf(const QString& path, sockaddr_un& address) {
  const QByteArray name = QFile::encodeName(path);
  address = {};
  address.sun_family = AF_UNIX;
  if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
    return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return true;
}

int StreamSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

int Failed(int fd) {
  ::close(fd);
  return -1;
}

}  // namespace

int ListenAt(const QString& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return -1;
  struct stat left {};
  if (::lstat(address.sun_path, &left) == 0 && (S_ISSOCK(left.st_mode) || S_ISLNK(left.st_mode)))
    ::unlink(address.sun_path);  // the link itself, never what it points to
  const int fd = StreamSocket();
  if (fd < 0) return -1;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return Failed(fd);
  // the runtime folder is the user's own already; the socket itself is too
  if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kBacklog) != 0) {
    ::unlink(address.sun_path);
    return Failed(fd);
  }
  return fd;
}

Reached ConnectTo(const QString& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return {-1, true};
  struct stat there {};
  if (::lstat(address.sun_path, &there) != 0) return {};  // nobody listens yet
  if (!S_ISSOCK(there.st_mode) || there.st_uid != ::geteuid()) return {-1, true};
  const int fd = StreamSocket();
  if (fd < 0) return {};
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return {Failed(fd), false};  // a socket left by an instance that ended, or a full backlog
  if (!PeerIsThisUser(fd)) return {Failed(fd), true};
  return {fd, false};
}

bool PeerIsThisUser(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == ::geteuid();
}

bool WriteAll(int fd, QByteArrayView bytes, int idleMs) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done),
                             MSG_NOSIGNAL);
    if (n > 0) {
      done += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd wait{fd, POLLOUT, 0};
    int ready = 0;
    do {
      ready = ::poll(&wait, 1, idleMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return false;
  }
  return true;
}

}  // namespace qrv::handover
