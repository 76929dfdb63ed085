// The player's engines behind the controller's seam: the MP3 engine, the MCI device layer and
// the Windows Media engine, created together once the main window's face exists.
#pragma once

#include <memory>

#include "player/control/Engines.h"
#include "player/engines/EngineLinks.h"

namespace qrv::player {

// Forward declarations keep the engine headers out of every includer. Only EngineSet.cpp needs the
// complete types.
class MP3D2;
class MediaClt;
class MciTransport;
class QRVCL128;
class QRVContorl128b;
class Vbmp3Routines;

// The production implementation of the `Engines` seam. It owns one engine per media family, and
// every override forwards to exactly one of them or to the borrowed library.
class EngineSet final : public Engines {
 public:
  // `library` and everything in `links` outlive the set. `mci` carries the device commands
  // (platform/mci when null; not owned).
  EngineSet(Vbmp3Routines& library, EngineLinks links, MciTransport* mci = nullptr);
  // Declared here but defined in the .cpp file, where the forward-declared engine types are
  // complete.
  ~EngineSet() override;
  // Copying is disabled because the set owns its engines through `unique_ptr` and holds a
  // reference to the library.
  EngineSet(const EngineSet&) = delete;
  EngineSet& operator=(const EngineSet&) = delete;

  // The MCI per-kind operations, for the menu's CD commands.
  QRVCL128& Mci() { return *mciKinds_; }
  // The MP3 engine, for the version box.
  const MP3D2& Mp3() const { return *mp3_; }

  // Most MP3 calls reach `mp3_`. `Mp3Free` and the three `vbmp3_` calls use `library_` directly.
  TrackTime Mp3Open(const QString& file) override;
  void Mp3LyricsSet(const QString& file) override;
  void Mp3Play(const QString& file) override;
  void Mp3Stop() override;
  void Mp3Close() override;
  void Mp3PauseToggle() override;
  void Mp3Step(std::int16_t how, std::int32_t seconds) override;
  TrackTime Mp3PosGet() override;
  void Mp3StepPitchSet(std::int16_t n) override;
  void Mp3Free() override;
  std::int32_t vbmp3_getState() override;
  void vbmp3_seek(std::int32_t seconds) override;
  void vbmp3_play() override;

  // MIDI, WAVE and AVI calls are split between the per-kind layer `mciKinds_` and the device layer
  // `mci_`.
  TrackTime MidiStart(const QString& file) override;
  void MidiEnd(std::int16_t how) override;
  void MidiPauseToggle() override;
  void MidiStep(std::int16_t direction, std::int32_t seconds) override;
  TrackTime MidiPosGet() override;
  void MidiRestart() override;
  void MidiStop() override;
  void MidiSeek(const QString& msText) override;
  QString MidiMode() override;
  TrackTime MidiPosition() override;

  TrackTime WaveStart(const QString& file) override;
  void WaveEnd() override;
  void WavePauseToggle() override;
  void WaveStep(std::int16_t direction, std::int32_t seconds) override;
  TrackTime WavePosGet() override;
  void WaveRestart() override;
  void WaveStop() override;
  void WaveSeek(const QString& msText) override;
  QString WaveMode() override;
  TrackTime WavePosition() override;

  TrackTime AviStart(const QString& file) override;
  void AviEnd(std::int16_t how) override;
  void AviPauseToggle() override;
  void AviStep(std::int16_t direction, std::int32_t seconds) override;
  TrackTime AviPosGet() override;
  void AviPlay() override;
  void AviStop() override;
  void AviSeek(const QString& msText) override;
  void AviFrameStep(const QString& arg) override;
  int AviMode() override;
  TrackTime AviPosition() override;
  void AviFormUnload() override;

  // All Windows Media calls forward to `wmp_`.
  TrackTime WmpOpen(const QString& file) override;
  void WmpPlay() override;
  void WmpStop(std::int16_t how) override;
  void WmpRelease() override;
  void WmpPauseToggle() override;
  void WmpStep(std::int16_t how, double seconds) override;
  TrackTime WmpPosGet() override;
  void WmpPosSet(double seconds) override;
  int WmpPlayState() override;

  // This picks the engine by the play list's kind number.
  ExactTimes TrackExactTimes(int kind) override;

  // CD calls are split between `mciKinds_` and `mci_`, like the other MCI kinds.
  TrackTime CdStart() override;
  void CdStop() override;
  void CdClose() override;
  void CdPauseToggle() override;
  bool CdTrackSkip(std::int16_t direction) override;
  TrackTime CdPosGet() override;
  void CdSeek(std::int32_t amount, std::int16_t how) override;
  QString CdMode() override;
  std::int32_t CdTrackCount() override;
  std::int32_t CdLastAudioTrack() override;
  std::int32_t CdTrackQuery() override;
  void CdReload() override;
  bool CdMediaPresent() override;
  void CdDoor(std::int16_t n) override;

 private:
  // Borrowed, not owned. It must outlive the set, and both `mp3_` and the MP3 calls above use it.
  Vbmp3Routines& library_;
  std::unique_ptr<MP3D2> mp3_;
  // Must stay declared before `mciKinds_`, which the constructor builds from `*mci_`.
  std::unique_ptr<QRVContorl128b> mci_;
  // Destroyed before `mci_`, the device layer it keeps a reference to.
  std::unique_ptr<QRVCL128> mciKinds_;
  // Built from the engine links' face, playback globals and helper library.
  std::unique_ptr<MediaClt> wmp_;
};

}  // namespace qrv::player
