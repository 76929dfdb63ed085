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
  if (::lstat(address.sun_path, &left) == 0 && S_ISSOCK(left.st_mode)) ::unlink(address.sun_path);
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

int ConnectTo(const QString& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return -1;
  const int fd = StreamSocket();
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return Failed(fd);
  return fd;
}

bool PeerIsThisUser(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == ::getuid();
}

bool WriteAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.constData() + done,
                             static_cast<std::size_t>(bytes.size() - done), MSG_NOSIGNAL);
    if (n > 0) {
      done += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd wait{fd, POLLOUT, 0};
    if (deadline.hasExpired() || ::poll(&wait, 1, static_cast<int>(deadline.remainingTime())) <= 0)
      return false;
  }
  return true;
}

}  // namespace qrv::handover
