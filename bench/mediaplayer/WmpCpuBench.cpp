// Measures the CPU the media player control uses while playing a Windows Media audio file and an
// MPEG video shown in its window `MTEST`. Audio goes to SDL's "dummy" driver (real-time pace, no
// sound card needed) unless SDL_AUDIODRIVER says otherwise. Goals: WMA below 3 %, MPG video
// below 20 % of one core. wmp_cpu_bench.sh makes the media and runs this binary:
//
//   build-dir/bench/wmp_cpu_bench FILE.wma FILE.mpg [seconds per file, default 10]
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/common/ProcessUsage.h"
#include "platform/audio/AudioOutput.h"
#include "player/engines/MTEST.h"

namespace {

// Plays `path` in a fresh `MTEST` for `seconds`; returns the share of one core used, or -1 when
// the file does not open.
double MeasurePlaying(const QString& path, int seconds) {
  qrv::player::MTEST form;
  qrv::mediaplayer::MediaPlayer& control = form.MP();
  control.SetFileName(path);
  if (control.PlayState() == qrv::mediaplayer::kClosed) return -1;
  form.FormSizeSet(control.width() + qrv::player::FormFrame::kWidth,
                   control.height() + qrv::player::FormFrame::kHeight);
  form.show();
  control.Play();
  const double share = qrv::bench::EventLoopCpuShare(seconds);
  std::printf("  %s: %.0f x %.0f pixels, played to %.2f s of %.2f s\n", qPrintable(path),
              static_cast<double>(control.width()), static_cast<double>(control.height()),
              control.CurrentPosition(), control.Duration());
  return share;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FILE.wma FILE.mpg [seconds]\n", argv[0]);
    return 2;
  }
  const int seconds = argc > 3 ? std::max(2, std::atoi(argv[3])) : 10;
  qrv::audio::AudioOutput::Instance().Format();
  const double idle = qrv::bench::EventLoopCpuShare(std::min(seconds, 5));
  std::printf("Idle (audio output open, event loop polling): %.1f %% of one core\n", idle);

  const struct {
    const char* what;
    const char* path;
    double goal;
  } media[] = {{"WMA (sound only)", argv[1], 3.0}, {"MPG (video in MTEST)", argv[2], 20.0}};
  int failures = 0;
  for (const auto& medium : media) {
    std::printf("%s:\n", medium.what);
    const double share = MeasurePlaying(QString::fromLocal8Bit(medium.path), seconds);
    if (share < 0) {
      std::printf("  cannot open %s\n", medium.path);
      ++failures;
      continue;
    }
    std::printf("  playing: %.1f %% of one core, %.1f %% above idle (goal < %.0f %%)\n", share,
                share - idle, medium.goal);
  }
  qrv::audio::AudioOutput::Instance().Close();
  return failures == 0 ? 0 : 1;
}
