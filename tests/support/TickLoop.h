// Drives a status tick by hand: the tick runs every `kTickMs` while its timer is on, window
// events run in between, until a condition holds or time runs out.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace qrv::test {

inline constexpr int kTickMs = 100;  // the status tick runs this often here instead of every second

// Calls `tick` while `timerOn` says the tick's timer runs; false when `done` did not hold
// within `ms`.
inline bool TickUntil(const std::function<bool()>& done, const std::function<bool()>& timerOn,
                      const std::function<void()>& tick, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(kTickMs);
    if (timerOn()) tick();
  }
  return true;
}

}  // namespace qrv::test
