// The spectrum analyzer in the whole player: started as the program starts it, playing an MP3 in
// high-speed mode with style 30, it reports for each frame period the frames that reached the
// screen per second and the CPU share of the whole process; then the drawing time of one frame
// by style. Run by analyzer_bench.sh (Xvfb, a copy of the staged program folder).
//
//   qrv_analyzer_bench MP3 [SECONDS]
//
// QRVPLAY_HOME names the program folder; its QRVPlay.ini is written for each run.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/common/ProcessUsage.h"
#include "platform/forms/PictureBox.h"
#include "player/Kidou.h"
#include "player/PlayerContext.h"
#include "player/engines/MP3D2Analyzer.h"
#include "player/mainwindow/QRVMain.h"

namespace {

using qrv::player::Control;
using qrv::player::PlayerContext;

constexpr int kSettleMs = 2000;
constexpr int kDrawFrames = 3000;

// Counts the paints of one widget: the frames that reached the screen.
class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

void EventLoopRun(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool SettingsWrite(const QString& text) {
  QFile ini(qEnvironmentVariable("QRVPLAY_HOME") + QStringLiteral("/QRVPlay.ini"));
  if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  ini.write(text.toUtf8());
  return true;
}

// One run of the player on `mp3` with "SP_SPEC" = `period` (0: the analyzer switched off).
// Prints the frames per second on the screen and the process's CPU share.
bool PeriodRun(const QString& mp3, int period, int seconds, bool drawTimes) {
  const QString settings =
      QStringLiteral(
          "[QRVMAIN]\r\nMIDIxx=1\r\nMP3LIMIT=1\r\nSPECTRAM=30\r\nCGBITBLT=%1\r\n"
          "SP_SPEC=%2\r\n")
          .arg(period == 0 ? 1 : 0)
          .arg(period == 0 ? 32 : period);
  if (!SettingsWrite(settings)) return false;
  PlayerContext context;
  if (!qrv::player::Kidou::Main(context, {mp3}) || context.playback.playState != 1) return false;
  qrv::forms::PictureBox& pm = *context.mainWindow->Controls()[Control::PM];
  PaintCounter counter;
  pm.installEventFilter(&counter);
  EventLoopRun(kSettleMs);

  const int paints0 = counter.paints;
  const double cpu0 = qrv::bench::CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  EventLoopRun(seconds * 1000);
  const double elapsed = wall.elapsed() / 1000.0;
  const double cpu = (qrv::bench::CpuSeconds() - cpu0) / elapsed * 100.0;
  const double fps = (counter.paints - paints0) / elapsed;
  if (period == 0) {
    std::printf("   analyzer off (\"CGBITBLT\"=1):    %6.2f frames/s on the screen, CPU %.2f %%\n",
                fps, cpu);
  } else {
    const double goal = 1000.0 / period;
    std::printf(
        "   \"SP_SPEC\"=%3d (goal %5.2f/s):  %6.2f frames/s on the screen (%+.1f %%), CPU %.2f "
        "%%\n",
        period, goal, fps, (fps - goal) / goal * 100.0, cpu);
  }
  if (drawTimes) {
    // the loop ends; each style's frames then draw from what the library plays meanwhile
    context.playback.analyzerRunFlag = -1;
    EventLoopRun(200);
    std::printf(
        "   one frame, mean / slowest over %d frames (draw; draw and paint on the screen):\n",
        kDrawFrames);
    for (const std::int16_t style : {9, 14, 21, 26, 28, 29, 30, 32, 34, 38}) {
      std::vector<double> draw;
      std::vector<double> shown;
      QElapsedTimer clock;
      for (int i = 0; i < kDrawFrames; ++i) {
        clock.start();
        context.analyzer->AnalyzerDraw(style);
        draw.push_back(clock.nsecsElapsed() / 1000.0);
        pm.repaint();  // paints and flushes at once
        shown.push_back(clock.nsecsElapsed() / 1000.0);
        if (i % 100 == 0) QCoreApplication::processEvents();
      }
      const auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (const double x : v) sum += x;
        return sum / static_cast<double>(v.size());
      };
      std::printf("     style %2d: %6.1f / %6.1f us; %6.1f / %7.1f us\n", style, mean(draw),
                  *std::max_element(draw.begin(), draw.end()), mean(shown),
                  *std::max_element(shown.begin(), shown.end()));
    }
  }
  context.mainWindow->close();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2 || qEnvironmentVariableIsEmpty("QRVPLAY_HOME")) {
    std::fprintf(stderr, "usage: QRVPLAY_HOME=FOLDER %s MP3 [SECONDS]\n", argv[0]);
    return 2;
  }
  const QString mp3 = QString::fromLocal8Bit(argv[1]);
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  std::printf("analyzer: style 30 in high-speed mode, %d s per run after %d ms:\n", seconds,
              kSettleMs);
  for (const int period : {0, 15, 32, 64}) {
    if (!PeriodRun(mp3, period, seconds, period == 32)) {
      std::fprintf(stderr, "qrv_analyzer_bench: the player did not play %s\n", argv[1]);
      return 1;
    }
  }
  return 0;
}
