// Benchmark: the drive search and its XML list against `find` on a made-up tree.
// Usage: bench_fileseek [FILES] [FOLDERS] (default 100000 in 5000 folders). Prints the search's
// wall time beside `find ROOT -type f` with the same endings (warm cache, best of three each),
// their ratio, and the time to write the XML list of every file found.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/forms/MessageBox.h"
#include "player/playlist/FileSearch.h"
#include "player/playlist/clsFileSeek.h"

namespace {

// Spreads `files` empty files over `folders` folders round-robin: folder f gets files f, f +
// folders, f + 2·folders and so on, under d(f % 50)/e(f). With the defaults, folder 7 holds t7,
// t5007, … for 20 files. The ending cycles by i % 7, so five of every seven files end in a media
// ending that the `find` call also matches. With zero folders nothing is made.
void MakeTree(const QString& root, int files, int folders) {
  static const char* kEndings[] = {"mp3", "mid", "wav", "txt", "avi", "jpg", "wma"};
  for (int f = 0; f < folders; ++f) {
    const QString folder = root + QStringLiteral("/d%1/e%2").arg(f % 50).arg(f);
    QDir().mkpath(folder);
    for (int i = f; i < files; i += folders)
      QFile(folder + QStringLiteral("/t%1.%2").arg(i).arg(kEndings[i % 7]))
          .open(QIODevice::WriteOnly);
  }
}

// Times `run` three times and keeps the fastest, in milliseconds, so the first run only warms the
// file cache.
template <typename F>
double BestOfThree(F run) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    QElapsedTimer t;
    t.start();
    run();
    best = std::min(best, t.nsecsElapsed() / 1e6);
  }
  return best;
}

// Says yes to the question before a list of more than 5000 files.
class AnswerYes final : public qrv::forms::MessageService {
 public:
  // Answers Yes every time, so the question does not stop the benchmark.
  qrv::forms::MsgAnswer Show(const qrv::forms::Message&) override {
    return qrv::forms::MsgAnswer::Yes;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int folders = argc > 2 ? std::atoi(argv[2]) : 5000;
  QTemporaryDir dir;
  const QString root = dir.filePath(QStringLiteral("drive"));
  MakeTree(root, files, folders);
  qputenv("QRVPLAY_HOME", dir.path().toUtf8());

  // Stays false for every run of the search.
  const std::atomic<bool> go{false};
  QStringList found;
  // Each run overwrites `found`, so the list written later comes from the last search.
  const double search = BestOfThree([&] { found = qrv::playlist::SearchTree(root, go); });
  // The parentheses make -type f apply to all five endings, which are matched regardless of case.
  const QStringList findArgs{root,
                             QStringLiteral("-type"),
                             QStringLiteral("f"),
                             QStringLiteral("("),
                             QStringLiteral("-iname"),
                             QStringLiteral("*.mp3"),
                             QStringLiteral("-o"),
                             QStringLiteral("-iname"),
                             QStringLiteral("*.mid"),
                             QStringLiteral("-o"),
                             QStringLiteral("-iname"),
                             QStringLiteral("*.wav"),
                             QStringLiteral("-o"),
                             QStringLiteral("-iname"),
                             QStringLiteral("*.avi"),
                             QStringLiteral("-o"),
                             QStringLiteral("-iname"),
                             QStringLiteral("*.wma"),
                             QStringLiteral(")")};
  // Waits without a time limit and reads the output, so both measurements cover the whole walk.
  const double find = BestOfThree([&] {
    QProcess p;
    p.start(QStringLiteral("find"), findArgs);
    p.waitForFinished(-1);
    p.readAllStandardOutput();
  });
  qrv::playlist::clsFileSeek seek;
  seek.setXMLFile(QStringLiteral("bench.xml"));
  seek.setXSLFile(QStringLiteral("bench.xsl"));
  seek.setDTDFile(QStringLiteral("bench.dtd"));
  AnswerYes yes;
  // Installed before W_HTTP so its question is answered at once.
  qrv::forms::SetMessageService(&yes);
  seek.FoundSet(found);
  const double write = BestOfThree([&] { seek.W_HTTP(1); });
  std::printf("files %d in %d folders, %lld media files found\n", files, folders,
              static_cast<long long>(found.size()));
  // A ratio above 1 means the search is slower than `find`.
  std::printf("search %.1f ms, find %.1f ms, ratio %.2f (goal <= 1.2)\n", search, find,
              search / find);
  std::printf("XML list of every file found written in %.1f ms (goal < 500 ms for 100000)\n",
              write);
  return 0;
}
