// SSTP over TCP to the local machine with one overall deadline, on plain POSIX sockets.
#include "platform/qsocket/qsocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace {

constexpr int kVersion = 1000;
// One budget shared by connecting, sending and reading the answer, not one per step.
constexpr auto kDeadline = std::chrono::milliseconds(1000);
// At most this many bytes of answer are read; a text still without a line end at this length is
// parsed as it stands.
constexpr std::size_t kStatusLineMax = 512;

// Negative results, kept apart from any three-digit status code.
enum Result { kBadPort = -1, kNoConnection = -2, kNotSent = -3, kNoAnswer = -4 };

using Clock = std::chrono::steady_clock;

// A socket descriptor closed on scope exit.
class Socket {
 public:
  // Non-blocking from the start, so connect and send return at once and every wait goes through
  // poll with the time left; fd_ is -1 when socket() fails.
  Socket() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Clamped at 0 so a passed deadline makes poll return at once, since a negative poll timeout would
// wait without end.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on the socket until the deadline; false on time-out or error.
bool Wait(int fd, short events, Clock::time_point deadline) {
  pollfd p{fd, events, 0};
  for (;;) {
    // An interrupted poll is retried with the time now left, so signals never stretch the
    // deadline.
    const int r = poll(&p, 1, MillisecondsLeft(deadline));
    if (r > 0) return true;
    if (r == 0 || errno != EINTR) return false;
  }
}

bool Connect(int fd, int port, Clock::time_point deadline) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return true;
  if (errno != EINPROGRESS || !Wait(fd, POLLOUT, deadline)) return false;
  // After EINPROGRESS, writability only says the connect finished; SO_ERROR tells whether it
  // succeeded or was refused.
  int error = 0;
  socklen_t len = sizeof error;
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
}

bool SendAll(int fd, const std::string& data, Clock::time_point deadline) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    // MSG_NOSIGNAL keeps a peer that closed early from raising SIGPIPE; send then fails and the
    // result is kNotSent.
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!Wait(fd, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// The status code of "SSTP/1.x NNN ..." read up to its line end, or kNoAnswer.
int ReadStatus(int fd, Clock::time_point deadline) {
  std::string line;
  while (line.find('\n') == std::string::npos && line.size() < kStatusLineMax) {
    if (!Wait(fd, POLLIN, deadline)) break;
    char buf[kStatusLineMax];
    // Asks only for the room left below kStatusLineMax; bytes after the first line end in the same
    // chunk are kept but never looked at.
    const ssize_t n = recv(fd, buf, kStatusLineMax - line.size(), 0);
    // A signal or a wakeup with nothing to read goes back to poll; zero (peer closed) or another
    // error ends reading with what arrived.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    line.append(buf, static_cast<std::size_t>(n));
  }
  // Whatever ended the loop, only "SSTP/" with three digits after the first blank counts:
  // "SSTP/1.1 200 OK" gives 200, while "SSTP/1.1 20" or nothing read gives kNoAnswer.
  if (line.compare(0, 5, "SSTP/") != 0) return kNoAnswer;
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos || line.size() < blank + 4) return kNoAnswer;
  int code = 0;
  for (std::size_t i = blank + 1; i < blank + 4; ++i) {
    if (line[i] < '0' || line[i] > '9') return kNoAnswer;
    code = code * 10 + (line[i] - '0');
  }
  return code;
}

// A header value: line breaks become blanks so the value stays on its own line.
std::string HeaderValue(const char* text) {
  std::string value = text ? text : "";
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return value;
}

std::string Request(const char* sender, const char* script) {
  return "SEND SSTP/1.1\r\nSender: " + HeaderValue(sender) + "\r\nScript: " + HeaderValue(script) +
         "\r\nCharset: Shift_JIS\r\n\r\n";
}

}  // namespace

extern "C" int MST_VER(void) { return kVersion; }

extern "C" int mainsstp(const char* sender, const char* script, int port) {
  // Checked before anything is opened, so a bad port costs no socket and no time.
  if (port < 1 || port > 65535) return kBadPort;
  // Fixed once here and handed to every step, which is what bounds the whole call to about a
  // second.
  const auto deadline = Clock::now() + kDeadline;
  Socket socket;
  if (socket.fd() < 0 || !Connect(socket.fd(), port, deadline)) return kNoConnection;
  if (!SendAll(socket.fd(), Request(sender, script), deadline)) return kNotSent;
  return ReadStatus(socket.fd(), deadline);
}
