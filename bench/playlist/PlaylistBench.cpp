// Benchmark: reading a list file of N existing media files into the play list, history
// included. Usage: bench_playlist [N] (default 10000). Prints the time and the memory growth.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/common/ProcessUsage.h"
#include "player/playlist/clsFileCL.h"

namespace {

// Creates n empty media files in 100 folders and a list naming them, half of the lines
// relative (some with "\" separators), half absolute. Returns the list's path.
QString MakeList(const QTemporaryDir& dir, int n) {
  static const char* kExtensions[] = {"mp3", "MID", "wav", "avi", "asf"};
  QByteArray list;
  for (int i = 0; i < n; ++i) {
    const QString folder = QStringLiteral("album%1").arg(i % 100, 3, 10, QLatin1Char('0'));
    const QString name =
        QStringLiteral("%1/Track %2.%3").arg(folder).arg(i).arg(kExtensions[i % 5]);
    QDir(dir.path()).mkpath(folder);
    QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    if (i % 2 == 0)
      list += dir.filePath(name).toUtf8();
    else
      list += (i % 4 == 1 ? QString(name).replace(u'/', u'\\') : name).toUtf8();
    list += "\r\n";
  }
  QFile file(dir.filePath("all.qrv"));
  file.open(QIODevice::WriteOnly);
  file.write(list);
  return file.fileName();
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  QTemporaryDir dir;
  const QString list = MakeList(dir, n);
  const QString settings = dir.filePath("QRVPlay.ini");
  QFile ini(settings);
  ini.open(QIODevice::WriteOnly);
  ini.write(
      "[QRVMAIN]\r\nMIDIRUP=0\r\nWAVEWMA=0\r\n[FileList]\r\nCOUNT=3\r\nLIST1=/a.mp3\r\n"
      "LIST2=/b.mp3\r\nLIST3=/c.mp3\r\n");
  ini.close();

  qrv::playlist::clsFileCL model({settings, {}, {}});
  const long rssBefore = qrv::bench::PeakRssKiB();
  QElapsedTimer timer;
  timer.start();
  model.FileSet(0, list, 0);
  const double seconds = timer.nsecsElapsed() / 1e9;
  const long rssAfter = qrv::bench::PeakRssKiB();

  std::printf("entries read: %d of %d lines\n", model.FileCount(), n);
  std::printf("time: %.3f s (goal: under 0.3 s for 10000)\n", seconds);
  std::printf("peak memory growth: %ld KiB (%.0f bytes per entry)\n", rssAfter - rssBefore,
              n > 0 ? (rssAfter - rssBefore) * 1024.0 / n : 0.0);
  std::printf("history: COUNT=%d, LIST10=%s\n", model.ListCount(),
              qPrintable(model.FileListGet(10)));
  return model.FileCount() == n && model.ListCount() == 10 ? 0 : 1;
}
