// `QRVCL128`: the MIDI and WAVE operations and the pause and step rules they share with AVI.
#include "player/engines/QRVCL128.h"

#include <QCoreApplication>

#include "platform/mci/Mci.h"
#include "player/display/Face.h"
#include "player/display/STRVIEW.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/mediainfo/MP3ID.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::player {

// The wrappers of one kind that the pause and step rules use. MIDI has no stop or restart here
// (its caller does them around a step); AVI pauses by a rule of its own.
struct MciFileKind {
  // Member-function pointers, called on `mci_` with `.*`. `PauseToggle` calls `mode`, `pause` and
  // `resume` without a null check, so a kind that leaves them null must not go through it;
  // `kAviKind` does, and AVI uses `AviPauseToggle` instead.
  QString (QRVContorl128b::*mode)();
  void (QRVContorl128b::*pause)();
  void (QRVContorl128b::*resume)();
  // `Step` reads this twice: once to check that the step fits the track, and again after the stop
  // to get the point the seek starts from.
  TrackTime (QRVContorl128b::*position)();
  void (QRVContorl128b::*stop)();
  void (QRVContorl128b::*seek)(const QString&);
  void (QRVContorl128b::*restart)();
};

namespace {

using C = QRVContorl128b;
// With no `stop` or `restart`, a MIDI step only seeks, and the device stays in whatever state its
// caller left it.
constexpr MciFileKind kMidiKind{&C::MidiMode, &C::MidiPause, &C::MidiResume, &C::MidiPosition,
                                nullptr,      &C::MidiSeek,  nullptr};
constexpr MciFileKind kWaveKind{&C::WaveMode, &C::WavePause, &C::WaveResume, &C::WavePosition,
                                &C::WaveStop, &C::WaveSeek,  &C::WaveRestart};
// `restart` is `AviPlay`, so an AVI step stops, seeks and then plays again.
constexpr MciFileKind kAviKind{nullptr,     nullptr,     nullptr,    &C::AviPosition,
                               &C::AviStop, &C::AviSeek, &C::AviPlay};

}  // namespace

// The lambda holds a reference into `links_`, so it reads `cdDrive` at the time of each call and
// picks up changed settings. The destructor clears it before `links_` goes away.
QRVCL128::QRVCL128(QRVContorl128b& mci, EngineLinks links) : mci_(mci), links_(std::move(links)) {
  // A CD command that finds the device closed opens it on the drive the settings name now.
  mci::mciSetCdAudioDrive([&settings = links_.settings] { return settings.cdDrive; });
}

QRVCL128::~QRVCL128() {
  // Cleared first, because the registered lambda refers to this object's `links_`.
  mci::mciSetCdAudioDrive({});
  // Without an application object widgets can no longer be destroyed: the process is ending.
  if (QCoreApplication::instance() == nullptr) static_cast<void>(aviForm_.release());
}

// Stores the length and the seek-bar scale derived from it. `Step` later checks against this
// `trackLength`. For example, 4:05 arrives as 245 with the texts "4" and "5", and 245 is returned.
std::int32_t QRVCL128::LengthTake(const TrackTime& length, QString& minutes, QString& seconds) {
  links_.playback.trackLength = length.seconds;
  links_.playback.seekBarScale = SeekBarScaleOf(links_.face, length.seconds);
  minutes = length.minutes;
  seconds = length.secondsInMinute;
  return length.seconds;
}

// Unlike `LengthTake`, this updates only `trackPosition` and leaves the seek-bar scale alone.
std::int32_t QRVCL128::PositionTake(const TrackTime& position, QString& minutes, QString& seconds) {
  links_.playback.trackPosition = position.seconds;
  minutes = position.minutes;
  seconds = position.secondsInMinute;
  return position.seconds;
}

// Does nothing when no notifier is linked. The file goes through `STRVIEW::FileNameGet` before it
// is sent.
void QRVCL128::Notify(const char* event, const QString& file, const QString& title) {
  if (links_.notify) links_.notify(QString::fromLatin1(event), STRVIEW::FileNameGet(file), title);
}

// Reads the mode once and turns it into the playing and paused flags. The lambdas capture by
// reference and only run inside this call.
void QRVCL128::PauseToggle(const MciFileKind& kind) {
  const QString mode = (mci_.*kind.mode)();
  links_.PauseToggle(
      mode == QLatin1String("PLAYING"), mode == QLatin1String("PAUSED"),
      [&] { (mci_.*kind.pause)(); }, [&] { (mci_.*kind.resume)(); });
}

// The stop always runs before the close, because a device is stopped before it is closed.
void QRVCL128::End(std::int16_t how, void (QRVContorl128b::*stop)(),
                   void (QRVContorl128b::*close)()) {
  if (how != 1 && how != 2) return;
  (mci_.*stop)();
  if (how == 1) (mci_.*close)();
}

// Example: with a track length of 200, a position of 190 and a step of 15 forward, 205 > 200 is
// refused. With a position of 100, a forward step of 10 seeks to "110000". Stepping back from 10
// by 15 is refused, because -5 < 0.
void QRVCL128::Step(const MciFileKind& kind, std::int16_t direction, std::int32_t seconds) {
  // Widened to 64 bits so that `p + s` and the `* 1000` below cannot overflow 32 bits.
  const qint64 s = seconds;
  const qint64 p = (mci_.*kind.position)().seconds;
  const bool allowed =
      (direction == 1 && links_.playback.trackLength >= p + s) || (direction == 2 && p - s >= 0);
  if (!allowed) return;
  if (kind.stop != nullptr) (mci_.*kind.stop)();
  // Read again after the stop, so the seek starts from where the device actually halted rather
  // than from the earlier check.
  const qint64 at = (mci_.*kind.position)().seconds;
  // A backward target is clamped at 0, since `at` can differ from the `p` that passed the check.
  const qint64 ms =
      direction == 1 ? s * 1000 + at * 1000 : std::max<qint64>(at * 1000 - s * 1000, 0);
  (mci_.*kind.seek)(QString::number(ms));
  if (kind.restart != nullptr) (mci_.*kind.restart)();
}

// MIDI

std::int32_t QRVCL128::MidiStart(const QString& file, QString& minutes, QString& seconds) {
  // MIDI starts playing before its length is read. `WaveStart` reads its length first.
  mci_.MidiOpen(file);
  mci_.MidiRestart();
  const std::int32_t length = LengthTake(mci_.MidiLength(), minutes, seconds);
  Face& face = links_.face;
  face.InfoLineSet(1, QStringLiteral("[") + file + QStringLiteral("]\u3000"));
  for (int line = 2; line <= 4; ++line) face.InfoLineSet(line, QString());
  MP3ID::MidiInfo info;
  // A title counts only when the read returns 1 and the title is not empty; otherwise "_MID_2" is
  // sent without a title.
  const bool titled = MP3ID::MidiRead(file, info) == 1 && !info.title.isEmpty();
  if (titled) face.InfoLineSet(2, info.title);
  if (titled) {
    Notify("_MID_1", file, info.title);
  } else {
    Notify("_MID_2", file);
  }
  return length;
}

void QRVCL128::MidiEnd(std::int16_t how) {
  End(how, &QRVContorl128b::MidiStop, &QRVContorl128b::MidiClose);
}

void QRVCL128::MidiPauseToggle() { PauseToggle(kMidiKind); }

void QRVCL128::MidiStep(std::int16_t direction, std::int32_t seconds) {
  Step(kMidiKind, direction, seconds);
}

std::int32_t QRVCL128::MidiPosGet(QString& minutes, QString& seconds) {
  return PositionTake(mci_.MidiPosition(), minutes, seconds);
}

// WAVE

std::int32_t QRVCL128::WaveStart(const QString& file, QString& minutes, QString& seconds) {
  mci_.WaveOpen(file);
  const std::int32_t length = LengthTake(mci_.WaveLength(), minutes, seconds);
  // The notification goes out before playback begins.
  Notify("_WAV_1", file);
  mci_.WaveRestart();
  return length;
}

// Unlike `MidiEnd` and `AviEnd`, this always both stops and closes.
void QRVCL128::WaveEnd() {
  mci_.WaveStop();
  mci_.WaveClose();
}

void QRVCL128::WavePauseToggle() { PauseToggle(kWaveKind); }

void QRVCL128::WaveStep(std::int16_t direction, std::int32_t seconds) {
  Step(kWaveKind, direction, seconds);
}

std::int32_t QRVCL128::WavePosGet(QString& minutes, QString& seconds) {
  return PositionTake(mci_.WavePosition(), minutes, seconds);
}

void QRVCL128::AviStep(std::int16_t direction, std::int32_t seconds) {
  Step(kAviKind, direction, seconds);
}

}  // namespace qrv::player
