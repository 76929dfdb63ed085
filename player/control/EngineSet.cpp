// The engine set: each operation of the controller's seam forwarded to its engine.
#include "player/control/EngineSet.h"

#include "player/engines/MP3D2.h"
#include "player/engines/MediaClt.h"
#include "player/engines/QRVCL128.h"
#include "player/engines/QRVContorl128b.h"
#include "player/playlist/MediaKind.h"

namespace qrv::player {
namespace {

// An engine call that hands back minutes and seconds through out-parameters, as one time.
template <typename Call>
TrackTime Timed(Call call) {
  // TrackTime starts default-constructed; the engine call writes the minutes and seconds texts
  // straight into its fields through the references it receives.
  TrackTime time;
  // The call's return value, the whole seconds, is stored only after the call has filled both
  // texts. For a 3:05 position the texts are "3" and "5" (unpadded) and seconds is 185.
  time.seconds = call(time.minutes, time.secondsInMinute);
  return time;
}

}  // namespace

// Members start in declaration order, and `mciKinds_` is handed `*mci_`, so the device layer must
// be declared and built first. A null `mci` is passed on to `QRVContorl128b` unchanged.
EngineSet::EngineSet(Vbmp3Routines& library, EngineLinks links, MciTransport* mci)
    : library_(library),
      mp3_(std::make_unique<MP3D2>(library, links)),
      mci_(std::make_unique<QRVContorl128b>(links.face, mci)),
      mciKinds_(std::make_unique<QRVCL128>(*mci_, links)),
      wmp_(std::make_unique<MediaClt>(links.face, links.playback, links.helper)) {}

// Defined here rather than in the header because `unique_ptr` needs the complete engine types,
// which only this file includes. Members are destroyed in reverse order, so `wmp_` goes first and
// `mciKinds_` goes before the `mci_` it refers to.
EngineSet::~EngineSet() = default;

// ---- MP3 ----
TrackTime EngineSet::Mp3Open(const QString& file) {
  // `file` is captured by reference. That is sound only because `Timed` runs the lambda at once,
  // inside this call.
  return Timed([&](QString& m, QString& s) { return mp3_->Mp3Open(file, m, s); });
}
void EngineSet::Mp3LyricsSet(const QString& file) { mp3_->Mp3LyricsSet(file); }
void EngineSet::Mp3Play(const QString& file) { mp3_->Mp3Play(file); }
void EngineSet::Mp3Stop() { mp3_->Mp3Stop(); }
void EngineSet::Mp3Close() { mp3_->Mp3Close(); }
void EngineSet::Mp3PauseToggle() { mp3_->Mp3PauseToggle(); }
void EngineSet::Mp3Step(std::int16_t how, std::int32_t seconds) { mp3_->Mp3Step(how, seconds); }
TrackTime EngineSet::Mp3PosGet() {
  return Timed([&](QString& m, QString& s) { return mp3_->Mp3PosGet(m, s); });
}
void EngineSet::Mp3StepPitchSet(std::int16_t n) { mp3_->Mp3StepPitchSet(n); }
// This call goes to the static routine with the borrowed library, not through the `mp3_` engine
// object.
void EngineSet::Mp3Free() { MP3D2::Mp3Free(library_); }
// The library reports a position through its out-parameter. This wrapper discards it and returns
// only the state.
std::int32_t EngineSet::vbmp3_getState() {
  std::int32_t position = 0;
  return library_.vbmp3_getState(position);
}
// Seeking and playing on go straight to the library routines, bypassing `MP3D2`.
void EngineSet::vbmp3_seek(std::int32_t seconds) { library_.vbmp3_seek(seconds); }
void EngineSet::vbmp3_play() { library_.vbmp3_play(); }

// ---- MIDI ----
TrackTime EngineSet::MidiStart(const QString& file) {
  // Starting, ending, pausing, stepping and reading the position go through the per-kind layer
  // `mciKinds_`. Restart, stop, seek, mode and position below call the device layer `mci_`
  // directly.
  return Timed([&](QString& m, QString& s) { return mciKinds_->MidiStart(file, m, s); });
}
void EngineSet::MidiEnd(std::int16_t how) { mciKinds_->MidiEnd(how); }
void EngineSet::MidiPauseToggle() { mciKinds_->MidiPauseToggle(); }
void EngineSet::MidiStep(std::int16_t direction, std::int32_t seconds) {
  mciKinds_->MidiStep(direction, seconds);
}
TrackTime EngineSet::MidiPosGet() {
  return Timed([&](QString& m, QString& s) { return mciKinds_->MidiPosGet(m, s); });
}
void EngineSet::MidiRestart() { mci_->MidiRestart(); }
void EngineSet::MidiStop() { mci_->MidiStop(); }
void EngineSet::MidiSeek(const QString& msText) { mci_->MidiSeek(msText); }
QString EngineSet::MidiMode() { return mci_->MidiMode(); }
// Unlike `MidiPosGet`, this returns the device layer's TrackTime as is, without the `Timed`
// wrapper.
TrackTime EngineSet::MidiPosition() { return mci_->MidiPosition(); }

// ---- WAVE ----
TrackTime EngineSet::WaveStart(const QString& file) {
  // WAVE splits its calls between `mciKinds_` and `mci_` the same way MIDI does.
  return Timed([&](QString& m, QString& s) { return mciKinds_->WaveStart(file, m, s); });
}
void EngineSet::WaveEnd() { mciKinds_->WaveEnd(); }
void EngineSet::WavePauseToggle() { mciKinds_->WavePauseToggle(); }
void EngineSet::WaveStep(std::int16_t direction, std::int32_t seconds) {
  mciKinds_->WaveStep(direction, seconds);
}
TrackTime EngineSet::WavePosGet() {
  return Timed([&](QString& m, QString& s) { return mciKinds_->WavePosGet(m, s); });
}
void EngineSet::WaveRestart() { mci_->WaveRestart(); }
void EngineSet::WaveStop() { mci_->WaveStop(); }
void EngineSet::WaveSeek(const QString& msText) { mci_->WaveSeek(msText); }
QString EngineSet::WaveMode() { return mci_->WaveMode(); }
TrackTime EngineSet::WavePosition() { return mci_->WavePosition(); }

// ---- AVI ----
TrackTime EngineSet::AviStart(const QString& file) {
  // AVI also follows the MIDI split. Unloading its form goes through `mciKinds_`, frame stepping
  // through `mci_`.
  return Timed([&](QString& m, QString& s) { return mciKinds_->AviStart(file, m, s); });
}
void EngineSet::AviEnd(std::int16_t how) { mciKinds_->AviEnd(how); }
void EngineSet::AviPauseToggle() { mciKinds_->AviPauseToggle(); }
void EngineSet::AviStep(std::int16_t direction, std::int32_t seconds) {
  mciKinds_->AviStep(direction, seconds);
}
TrackTime EngineSet::AviPosGet() {
  return Timed([&](QString& m, QString& s) { return mciKinds_->AviPosGet(m, s); });
}
void EngineSet::AviPlay() { mci_->AviPlay(); }
void EngineSet::AviStop() { mci_->AviStop(); }
void EngineSet::AviSeek(const QString& msText) { mci_->AviSeek(msText); }
void EngineSet::AviFrameStep(const QString& arg) { mci_->AviFrameStep(arg); }
int EngineSet::AviMode() { return mci_->AviMode(); }
TrackTime EngineSet::AviPosition() { return mci_->AviPosition(); }
void EngineSet::AviFormUnload() { mciKinds_->AviFormUnload(); }

// ---- Windows Media ----
TrackTime EngineSet::WmpOpen(const QString& file) {
  return Timed([&](QString& m, QString& s) { return wmp_->WmpOpen(file, m, s); });
}
void EngineSet::WmpPlay() { wmp_->WmpPlay(); }
void EngineSet::WmpStop(std::int16_t how) { wmp_->WmpStop(how); }
void EngineSet::WmpRelease() { wmp_->WmpRelease(); }
void EngineSet::WmpPauseToggle() { wmp_->WmpPauseToggle(); }
// This is the only step that takes fractional seconds as a double; the others take whole int32
// seconds.
void EngineSet::WmpStep(std::int16_t how, double seconds) { wmp_->WmpStep(how, seconds); }
TrackTime EngineSet::WmpPosGet() {
  return Timed([&](QString& m, QString& s) { return wmp_->WmpPosGet(m, s); });
}
void EngineSet::WmpPosSet(double seconds) { wmp_->WmpPosSet(seconds); }
int EngineSet::WmpPlayState() { return wmp_->WmpPlayState(); }

// For MIDI, WAVE and AVI the pair is built from the device's length and position in milliseconds.
// Windows Media supplies its own pair. MP3, CD and any unknown kind get a value-initialized
// ExactTimes.
ExactTimes EngineSet::TrackExactTimes(int kind) {
  switch (kind) {
    case playlist::kKindMidi:
      return {mci_->MidiLength().ms, mci_->MidiPosition().ms};
    case playlist::kKindWave:
      return {mci_->WaveLength().ms, mci_->WavePosition().ms};
    case playlist::kKindAvi:
      return {mci_->AviLength().ms, mci_->AviPosition().ms};
    case playlist::kKindWindowsMedia:
      return wmp_->WmpExactTimes();
    default:
      return {};
  }
}

// ---- Audio CD ----
TrackTime EngineSet::CdStart() {
  // No file argument: the CD engine plays whatever track the playback globals already name.
  return Timed([&](QString& m, QString& s) { return mciKinds_->CdStart(m, s); });
}
void EngineSet::CdStop() { mci_->CdStop(); }
void EngineSet::CdClose() { mci_->CdClose(); }
void EngineSet::CdPauseToggle() { mciKinds_->CdPauseToggle(); }
// The skip's success flag is passed back unchanged so the controller can react when no track lies
// in that direction.
bool EngineSet::CdTrackSkip(std::int16_t direction) { return mciKinds_->CdTrackSkip(direction); }
TrackTime EngineSet::CdPosGet() {
  return Timed([&](QString& m, QString& s) { return mciKinds_->CdPosGet(m, s); });
}
void EngineSet::CdSeek(std::int32_t amount, std::int16_t how) { mci_->CdSeek(amount, how); }
QString EngineSet::CdMode() { return mci_->CdMode(); }
std::int32_t EngineSet::CdTrackCount() { return mci_->CdTrackCount(); }
// The last audio track comes from the per-kind layer, while the raw track count comes from the
// device layer.
std::int32_t EngineSet::CdLastAudioTrack() { return mciKinds_->CdLastAudioTrack(); }
std::int32_t EngineSet::CdTrackQuery() { return mci_->CdTrackQuery(); }
// The reload goes through `mciKinds_`, which holds the drive and track table that reloading
// renews.
void EngineSet::CdReload() { mciKinds_->CdReload(); }
bool EngineSet::CdMediaPresent() { return mci_->CdMediaPresent(); }
void EngineSet::CdDoor(std::int16_t n) { mci_->CdDoor(n); }

}  // namespace qrv::player
