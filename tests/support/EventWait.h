// Lets window events run until a condition holds or time runs out.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace qrv::test {

// True when `done` held within `ms`; events run in between.
template <typename Done>
bool Within(int ms, Done done) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace qrv::test
