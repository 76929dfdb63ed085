// CPU time, CPU share of the running event loop and peak memory of the benchmark's own process.
#include "bench/common/ProcessUsage.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace qrv::bench {
namespace {

rusage Usage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage;
}

}  // namespace

double CpuSeconds() {
  const rusage usage = Usage();
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakRssKiB() { return Usage().ru_maxrss; }

double EventLoopCpuShare(int seconds) {
  QElapsedTimer wall;
  wall.start();
  const double cpuStart = CpuSeconds();
  while (wall.elapsed() < seconds * 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return (CpuSeconds() - cpuStart) / (wall.elapsed() / 1000.0) * 100.0;
}

}  // namespace qrv::bench
