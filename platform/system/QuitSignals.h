// Termination requests from the system (SIGTERM, SIGINT, SIGHUP) handed to the event loop.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace qrv::sys {

// While it lives, SIGTERM, SIGINT and SIGHUP no longer end the process: each one calls
// `onRequest` from the event loop of the thread that created the object. The signal handler
// only writes one byte to a socket pair. One object per process; the previous handlers come
// back when it goes.
class QuitSignals {
 public:
  explicit QuitSignals(std::function<void()> onRequest);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // False when the socket pair or a handler could not be set up (the signals then keep their
  // previous effect).
  bool Installed() const { return notifier_ != nullptr; }

 private:
  void Drain();

  std::function<void()> onRequest_;
  int fds_[2] = {-1, -1};                      // [0] read by the notifier, [1] written by handler
  std::unique_ptr<QSocketNotifier> notifier_;  // watches fds_[0]
};

}  // namespace qrv::sys
