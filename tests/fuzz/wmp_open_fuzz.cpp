// libFuzzer target: the media player control opening arbitrary file bytes, then seeking and
// playing what it opened at full speed into a silent output, for at most a moment per input.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/mediaplayer/MediaPlayer.h"

namespace {

constexpr int kPlayLimitMs = 300;  // a long (or endless) medium is cut off here

// The application and a private folder for the input file, for the whole fuzzing process.
struct Harness {
  Harness() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);  // as fast as the decoder goes, written nowhere
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("QRVPLAY_SOUNDFONT", "/nonexistent.sf2", 1);  // MIDI: parse only, no synthesizer
    app = std::make_unique<QApplication>(argc, argv);
    input = dir.filePath(QStringLiteral("input.bin"));
  }
  int argc = 1;
  char name[16] = "wmp_open_fuzz";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  QTemporaryDir dir;
  QString input;
};

void PlayBriefly(qrv::mediaplayer::MediaPlayer& control) {
  control.SetCurrentPosition(control.Duration() / 2);
  control.SetCurrentPosition(0);
  control.Play();
  QElapsedTimer timer;
  timer.start();
  while (control.PlayState() == qrv::mediaplayer::kPlaying && timer.elapsed() < kPlayLimitMs) {
    QCoreApplication::processEvents();
    QThread::usleep(500);
  }
  control.Stop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  QFile file(harness.input);
  if (!file.open(QIODevice::WriteOnly)) return 0;
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();

  qrv::mediaplayer::MediaPlayer control;
  control.SetFileName(harness.input);
  const bool open = control.PlayState() != qrv::mediaplayer::kClosed;
  if (!open && control.Duration() != 0.0) __builtin_trap();
  if (open) PlayBriefly(control);
  return 0;
}
