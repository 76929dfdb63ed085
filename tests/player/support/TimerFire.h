// Lets a named timer of a window fire once now, then runs it on as before.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace qrv::test {

inline void TimerFire(QWidget& window, const char* name) {
  auto* timer = window.findChild<QTimer*>(QString::fromLatin1(name));
  ASSERT_NE(nullptr, timer);
  bool fired = false;
  const auto connection = QObject::connect(timer, &QTimer::timeout, [&fired] { fired = true; });
  const int interval = timer->interval();
  timer->setSingleShot(true);
  timer->start(0);
  QElapsedTimer clock;
  clock.start();
  while (!fired && clock.elapsed() < 1000) QCoreApplication::processEvents();
  QObject::disconnect(connection);
  timer->setSingleShot(false);
  timer->start(interval);
}

}  // namespace qrv::test
