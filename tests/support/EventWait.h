// Waits until a condition holds or a generous time runs out, letting window events run.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <chrono>
#include <thread>

namespace qrv::test {

// How long a test waits for an event that comes within a moment on an idle machine: long enough
// for a loaded machine of two cores, and waited only when the event does not come.
inline constexpr int kEventMs = 30000;

// True when `done` held within `ms`; events run in between. Between two looks the thread rests a
// moment, so that the threads it waits for (audio, decoding, another process) get the processor.
template <typename Done>
bool Within(int ms, Done done) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

// The same without window events, for a test that waits on other threads: true when `done` held
// within `ms`, looked at every `step` while this thread sleeps.
template <typename Done>
bool PolledWithin(int ms, Done done,
                  std::chrono::microseconds step = std::chrono::microseconds(500)) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(step);
  }
  return true;
}

}  // namespace qrv::test
