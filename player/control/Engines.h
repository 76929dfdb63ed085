// The engines as playback control sees them: the per-kind operations and device wrappers it
// calls, one seam over the MP3, MCI and Windows Media engines (a recording double in tests).
#pragma once

#include <QString>
#include <cstdint>

#include "player/engines/EngineTime.h"

namespace qrv::player {

// The media player control's states as `WmpPlayState` reports them (the others: 0 stopped,
// 1 paused).
inline constexpr int kWmpPlaying = 2;
inline constexpr int kWmpClosed = 6;

// Every call runs on the user-interface thread. Starts, opens and position readers return whole
// seconds with unpadded minutes and seconds texts; the engines write the playback globals their
// operations name (play state on pause, track length and seek-bar scale on start, ...).
class Engines {
 public:
  virtual ~Engines() = default;

  // MP3 (kind 1).
  virtual TrackTime Mp3Open(const QString& file) = 0;
  virtual void Mp3LyricsSet(const QString& file) = 0;
  virtual void Mp3Play(const QString& file) = 0;
  virtual void Mp3Stop() = 0;
  virtual void Mp3Close() = 0;
  virtual void Mp3PauseToggle() = 0;
  virtual void Mp3Step(std::int16_t how, std::int32_t seconds) = 0;  // 1 on, 2 back, 3 to
  virtual TrackTime Mp3PosGet() = 0;
  virtual void Mp3StepPitchSet(std::int16_t n) = 0;
  virtual void Mp3Free() = 0;
  // The library's own state: 0 stopped, 1 playing, 2 paused.
  virtual std::int32_t vbmp3_getState() = 0;
  virtual void vbmp3_seek(std::int32_t seconds) = 0;
  virtual void vbmp3_play() = 0;  // plays on from the position, also after the track played out

  // MIDI (kind 2).
  virtual TrackTime MidiStart(const QString& file) = 0;
  virtual void MidiEnd(std::int16_t how) = 0;  // 1 stop and close, 2 stop only
  virtual void MidiPauseToggle() = 0;
  virtual void MidiStep(std::int16_t direction, std::int32_t seconds) = 0;
  virtual TrackTime MidiPosGet() = 0;
  virtual void MidiRestart() = 0;
  virtual void MidiStop() = 0;
  virtual void MidiSeek(const QString& msText) = 0;
  virtual QString MidiMode() = 0;  // upper case: "PLAYING", "PAUSED", ...
  virtual TrackTime MidiPosition() = 0;

  // WAVE (kind 3).
  virtual TrackTime WaveStart(const QString& file) = 0;
  virtual void WaveEnd() = 0;
  virtual void WavePauseToggle() = 0;
  virtual void WaveStep(std::int16_t direction, std::int32_t seconds) = 0;
  virtual TrackTime WavePosGet() = 0;
  virtual void WaveRestart() = 0;
  virtual void WaveStop() = 0;
  virtual void WaveSeek(const QString& msText) = 0;
  virtual QString WaveMode() = 0;
  virtual TrackTime WavePosition() = 0;

  // AVI (kind 4).
  virtual TrackTime AviStart(const QString& file) = 0;
  virtual void AviEnd(std::int16_t how) = 0;
  virtual void AviPauseToggle() = 0;
  virtual void AviStep(std::int16_t direction, std::int32_t seconds) = 0;
  virtual TrackTime AviPosGet() = 0;
  virtual void AviPlay() = 0;
  virtual void AviStop() = 0;
  virtual void AviSeek(const QString& msText) = 0;
  virtual void AviFrameStep(const QString& arg) = 0;
  virtual int AviMode() = 0;  // 1 playing, 0 stopped
  virtual TrackTime AviPosition() = 0;
  virtual void AviFormUnload() = 0;  // the AVI window `QRVAVI`

  // Windows Media (kind 5).
  virtual TrackTime WmpOpen(const QString& file) = 0;
  virtual void WmpPlay() = 0;
  virtual void WmpStop(std::int16_t how) = 0;  // 0 also unloads the video window
  virtual void WmpRelease() = 0;
  virtual void WmpPauseToggle() = 0;
  virtual void WmpStep(std::int16_t how, double seconds) = 0;  // 1 on, 2 back, 3 to
  virtual TrackTime WmpPosGet() = 0;
  virtual void WmpPosSet(double seconds) = 0;
  // The control's own state: 0 stopped (also once played out), 1 paused, 2 playing, 6 closed.
  virtual int WmpPlayState() = 0;

  // The exact length and position of the MIDI, WAVE, AVI or Windows Media track (kind 2 to 5)
  // that is open, as its device reports them; zeros for any other kind.
  virtual ExactTimes TrackExactTimes(int kind) = 0;

  // Audio CD (kind 6).
  virtual TrackTime CdStart() = 0;  // plays the current CD track
  virtual void CdStop() = 0;
  virtual void CdClose() = 0;
  virtual void CdPauseToggle() = 0;
  virtual bool CdTrackSkip(std::int16_t direction) = 0;
  virtual TrackTime CdPosGet() = 0;
  virtual void CdSeek(std::int32_t amount, std::int16_t how) = 0;  // 0 to, 1 on, 2 back
  virtual QString CdMode() = 0;                                    // "playing", "stopped", ...
  virtual std::int32_t CdTrackCount() = 0;
  virtual std::int32_t CdLastAudioTrack() = 0;  // a disc may end with a data track
  virtual std::int32_t CdTrackQuery() = 0;
  // The drive of the settings opened again and its track table read.
  virtual void CdReload() = 0;
  // A disc is in the drive (only the device's answer "true" counts).
  virtual bool CdMediaPresent() = 0;
  // The tray: 1 opens it, 2 closes it.
  virtual void CdDoor(std::int16_t n) = 0;
};

}  // namespace qrv::player
