// `QRVCL128`: the per-kind operations of MIDI, WAVE, AVI and audio CD that playback control and
// track sequencing call. They combine the command wrappers of `QRVContorl128b`, write the
// playback globals, and tell the face and the SSTP notifier what started.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "player/engines/EngineLinks.h"
#include "player/engines/EngineTime.h"
#include "player/engines/QRVAVI.h"
#include "player/engines/QRVContorl128b.h"

namespace qrv::player {

struct MciFileKind;  // the wrappers of one kind for the shared pause and step rules

class QRVCL128 {
 public:
  // `mci` and everything in `links` outlive this object. All calls run on the user-interface
  // thread. Starts return the length in whole seconds with its minutes and seconds texts.
  QRVCL128(QRVContorl128b& mci, EngineLinks links);
  ~QRVCL128();
  QRVCL128(const QRVCL128&) = delete;
  QRVCL128& operator=(const QRVCL128&) = delete;

  // MIDI: open, play, length (the track length), information lines with the song title, seek-bar
  // scale, "_MID_1" (with a title) or "_MID_2".
  std::int32_t MidiStart(const QString& file, QString& minutes, QString& seconds);
  void MidiEnd(std::int16_t how);  // 1 stop and close, 2 stop only
  // Playing: pause (play state 3). Paused: resume (1, or 4 with repeat). Otherwise nothing.
  void MidiPauseToggle();
  // `direction` 1 forward, 2 back by `seconds` when the track allows it (the caller stops the
  // device before and restarts it after).
  void MidiStep(std::int16_t direction, std::int32_t seconds);
  // The position (stored as the track position) with its texts.
  std::int32_t MidiPosGet(QString& minutes, QString& seconds);

  // WAVE: open, length (the track length), seek-bar scale, "_WAV_1", play.
  std::int32_t WaveStart(const QString& file, QString& minutes, QString& seconds);
  void WaveEnd();
  void WavePauseToggle();
  void WaveStep(std::int16_t direction, std::int32_t seconds);  // stops and restarts itself
  std::int32_t WavePosGet(QString& minutes, QString& seconds);

  // AVI: in the AVI window `QRVAVI` sized to the video when the full-screen setting ("MP3RUP")
  // is on, else in the device's own window; first frame shown, then played; "_AVI_1".
  std::int32_t AviStart(const QString& file, QString& minutes, QString& seconds);
  void AviEnd(std::int16_t how);  // 1 stop and close, 2 stop only
  // Playing: stop (play state 3). Stopped: play (1, or 4 with repeat).
  void AviPauseToggle();
  void AviStep(std::int16_t direction, std::int32_t seconds);  // stops and plays itself
  std::int32_t AviPosGet(QString& minutes, QString& seconds);
  // The AVI window, loaded (hidden) when needed; the controller's close step unloads it.
  QRVAVI& AviFormLoad();
  void AviFormUnload();
  QRVAVI* AviForm() const { return aviForm_.get(); }

  // Audio CD on the "CD-ROM" drive: closed, opened again and its track table read. The drive is
  // also where the device opens when a CD command finds it closed.
  void CdReload();
  // The CD track table: the length of every track, and the first audio track.
  void CdTrackTable();
  // The last audio track of the disc (a disc may end with a data track).
  std::int32_t CdLastAudioTrack();
  // Plays the current CD track; its length becomes the track length. A disc whose table has not
  // been read yet (opened by its first command) gets it read first, and the current track is
  // kept within the audio tracks.
  std::int32_t CdStart(QString& minutes, QString& seconds);
  // Stopped while paused: resume (1, or 4 with repeat). Playing: pause (3).
  void CdPauseToggle();
  // `direction` 1 next, 2 previous track; false at the last or the first audio track. The new
  // track plays when the CD was playing; counters, seek-bar scale and total time (its minutes
  // and seconds as plain numbers) follow.
  bool CdTrackSkip(std::int16_t direction);
  std::int32_t CdPosGet(QString& minutes, QString& seconds);

 private:
  void PauseToggle(const MciFileKind& kind);
  void End(std::int16_t how, void (QRVContorl128b::*stop)(), void (QRVContorl128b::*close)());
  void Step(const MciFileKind& kind, std::int16_t direction, std::int32_t seconds);
  std::int32_t LengthTake(const TrackTime& length, QString& minutes, QString& seconds);
  std::int32_t PositionTake(const TrackTime& position, QString& minutes, QString& seconds);
  void Notify(const char* event, const QString& file, const QString& title = {});
  void CdTableKnown();  // reads the CD track table when it has not been read yet
  void CdCaptionShow(std::int32_t track);

  QRVContorl128b& mci_;
  EngineLinks links_;
  WindowPlace aviPlace_;             // where `QRVAVI` was last unloaded
  std::unique_ptr<QRVAVI> aviForm_;  // `QRVAVI`, loaded by an AVI start
};

}  // namespace qrv::player
