// Termination signals through a socket pair into the event loop (the self-pipe pattern).
#include "platform/system/QuitSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace qrv::sys {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end for the handler; a lock-free atomic is safe to read in a signal handler.
std::atomic<int> gWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);
std::array<struct sigaction, kSignals.size()> gPrevious{};

// Only async-signal-safe calls: one non-blocking write, errno kept for the interrupted code.
extern "C" void QuitSignalCaught(int signal) {
  const int saved = errno;
  const int fd = gWriteEnd.load(std::memory_order_relaxed);
  if (fd >= 0) {
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }
  errno = saved;
}

bool HandlersInstall() {
  struct sigaction action {};
  action.sa_handler = QuitSignalCaught;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    if (::sigaction(kSignals[i], &action, &gPrevious[i]) != 0) return false;
  return true;
}

void HandlersRestore() {
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    ::sigaction(kSignals[i], &gPrevious[i], nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onRequest) : onRequest_(std::move(onRequest)) {
  if (gWriteEnd.load() >= 0) return;  // another object already holds the signals
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) {
    fds_[0] = fds_[1] = -1;
    return;
  }
  gWriteEnd.store(fds_[1]);
  if (!HandlersInstall()) {
    HandlersRestore();
    gWriteEnd.store(-1);
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });
}

QuitSignals::~QuitSignals() {
  if (notifier_) {
    notifier_.reset();
    HandlersRestore();
    gWriteEnd.store(-1);
  }
  for (int& fd : fds_) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

// Several signals arriving together make one request.
void QuitSignals::Drain() {
  char bytes[64];
  bool received = false;
  while (::read(fds_[0], bytes, sizeof bytes) > 0) received = true;
  if (received && onRequest_) onRequest_();
}

}  // namespace qrv::sys
