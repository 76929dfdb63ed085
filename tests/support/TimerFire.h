// Lets a named timer of a window fire once now instead of after its real interval.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace qrv::test {

// After the one early tick the timer either runs on with its interval, or is held still so that
// no further tick can slip into what the test checks next.
enum class AfterFire { RunOn, Hold };

inline void TimerFire(QWidget& window, const char* name, AfterFire after = AfterFire::RunOn) {
  auto* timer = window.findChild<QTimer*>(QString::fromLatin1(name));
  ASSERT_NE(nullptr, timer);
  bool fired = false;
  const auto connection = QObject::connect(timer, &QTimer::timeout, [&fired] { fired = true; });
  const int interval = timer->interval();
  timer->setSingleShot(true);
  timer->start(0);
  QElapsedTimer clock;
  clock.start();
  while (!fired && clock.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QObject::disconnect(connection);
  timer->setSingleShot(false);
  if (after == AfterFire::RunOn) {
    timer->start(interval);
  } else {
    timer->stop();
    timer->setInterval(interval);
  }
}

}  // namespace qrv::test
