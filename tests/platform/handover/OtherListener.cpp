// A stranger's listener for the hand-over test, run as another user: listens at the path given,
// says "listening" once it does, takes every connection and reports on standard output how many
// bytes each sent ("got N"), answering as a running player would. Ends after ten quiet seconds.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (argc != 2 || std::strlen(argv[1]) >= sizeof address.sun_path) return 2;
  std::strcpy(address.sun_path, argv[1]);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0 ||
      ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 8) != 0) {
    std::perror("listen");
    return 1;
  }
  std::printf("listening\n");
  std::fflush(stdout);
  pollfd incoming{listener, POLLIN, 0};
  while (::poll(&incoming, 1, 10000) > 0) {
    const int peer = ::accept(listener, nullptr, nullptr);
    if (peer < 0) continue;
    long total = 0;
    char chunk[4096];
    pollfd readable{peer, POLLIN, 0};
    while (::poll(&readable, 1, 1000) > 0) {
      const ssize_t n = ::read(peer, chunk, sizeof chunk);
      if (n <= 0) break;
      total += n;
      if (n > 0 && chunk[n - 1] == '\0') break;  // a message's end, as far as a stranger cares
    }
    [[maybe_unused]] const ssize_t answered = ::send(peer, "ok\n", 3, MSG_NOSIGNAL);
    ::close(peer);
    std::printf("got %ld\n", total);
    std::fflush(stdout);
  }
  return 0;
}
