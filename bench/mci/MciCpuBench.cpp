// Measures the CPU the command-string devices use while playing: a busy MIDI file through
// FluidSynth and a 320 x 240, 25 frames per second MJPEG AVI with stereo sound drawn into a
// window. Audio goes to SDL's "dummy" driver (real-time pace, no sound card needed) unless
// SDL_AUDIODRIVER says otherwise. Goals: MIDI below 5 %, AVI below 15 % of one core.
//
//   build-dir/bench/mci_cpu_bench [seconds per medium, default 10]
#include <time.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/common/ProcessUsage.h"
#include "platform/audio/AudioOutput.h"
#include "platform/mci/DeviceTable.h"
#include "platform/mci/Mci.h"
#include "platform/mci/MciQuote.h"
#include "platform/mci/WindowHandles.h"
#include "platform/midi/MidiFile.h"
#include "platform/midi/MidiSynth.h"
#include "support/media/MediaFixtures.h"

namespace {

// Plays `alias` for `seconds`; returns the share of one core used.
double MeasurePlaying(const QString& alias, int seconds) {
  qrv::mci::mciSendString("play " + alias);
  const double share = qrv::bench::EventLoopCpuShare(seconds);
  QString position;
  qrv::mci::mciSendString("status " + alias + " position", &position);
  std::printf("  played to %s ms\n", qPrintable(position));
  qrv::mci::mciSendString("close " + alias);
  return share;
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// FluidSynth's own share: renders `seconds` of the file as fast as it can on this thread and
// returns the CPU time per second of music (independent of other load on the machine).
double MeasureSynthesis(const QByteArray& midi, int seconds) {
  qrv::midi::MidiFile file;
  if (!qrv::midi::ParseMidiFile(midi, &file)) return -1;
  auto synth =
      qrv::midi::MidiSynth::Create(file, {48000, 2}, qrv::midi::MidiSynth::SoundFontPath());
  if (!synth) return -1;
  std::vector<float> block(1024 * 2);
  synth->Play();
  const double start = ThreadCpuSeconds();
  for (int frames = 0; frames < seconds * 48000; frames += 1024) synth->Render(block.data(), 1024);
  return (ThreadCpuSeconds() - start) / seconds * 100.0;
}

int Open(const QString& command) {
  const int result = qrv::mci::mciSendString(command);
  if (result != 0)
    std::fprintf(stderr, "%s: %s\n", qPrintable(command),
                 qPrintable(qrv::mci::mciGetErrorString(result)));
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
  QTemporaryDir dir;
  const QString midi = dir.filePath("busy.mid");
  const QString avi = dir.filePath("clip.avi");
  QFile midiFile(midi);
  if (!midiFile.open(QIODevice::WriteOnly) ||
      midiFile.write(qrv::mci::test::MakeBusyMidi(seconds + 5)) < 0)
    return 1;
  midiFile.close();
  qrv::mci::test::AviSpec spec;
  spec.frames = (seconds + 5) * spec.framesPerSecond;
  if (!qrv::mci::test::WriteAvi(avi, spec)) return 1;

  qrv::audio::AudioOutput::Instance().Format();
  const double idle = qrv::bench::EventLoopCpuShare(std::min(seconds, 5));
  std::printf("Idle (audio output open, event loop polling): %.1f %% of one core\n", idle);
  std::printf("MIDI (4 parts of sixteenth notes, FluidSynth):\n");
  std::printf("  synthesis alone: %.1f %% of one core\n",
              MeasureSynthesis(qrv::mci::test::MakeBusyMidi(seconds + 5), seconds));
  if (Open("open " + qrv::mci::QuoteName(midi) + " type sequencer alias midifile") != 0) return 1;
  const double midiShare = MeasurePlaying("midifile", seconds);
  std::printf("  playing: %.1f %% of one core, %.1f %% above idle (goal < 5 %%)\n", midiShare,
              midiShare - idle);

  std::printf("AVI (320 x 240 MJPEG, 25 fps, 44.1 kHz stereo):\n");
  QWidget box;
  box.resize(spec.width, spec.height);
  box.show();
  const qint64 handle = qrv::mci::WindowHandles::Instance().Register(&box);
  if (Open(QStringLiteral("open %1 type AVIVideo alias Animation parent %2 style 1073741824 wait")
               .arg(qrv::mci::QuoteName(avi))
               .arg(handle)) != 0)
    return 1;
  const double aviShare = MeasurePlaying("Animation", seconds);
  std::printf("  playing: %.1f %% of one core, %.1f %% above idle (goal < 15 %%)\n", aviShare,
              aviShare - idle);
  qrv::mci::DeviceTable::Instance().Reset();
  return 0;
}
