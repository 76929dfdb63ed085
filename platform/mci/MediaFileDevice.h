// A file device over the media library's playback (FFmpeg): the base of waveaudio and avivideo.
#pragma once

#include <memory>

#include "platform/mci/FileDevice.h"
#include "platform/media/Playback.h"

namespace qrv::mci {

class MediaFileDevice : public FileDevice {
 public:
  qint64 Length() override { return playback_ ? playback_->Info().durationMs : 0; }

 protected:
  // Opens `path` for playback (loading the media library on first use); 0 or an Error code.
  // The members below may be used only after it succeeded.
  int OpenMedia(const QString& path);
  media::Playback& Playback() { return *playback_; }

  void EnginePlay() override { playback_->Play(); }
  void EnginePause() override { playback_->Pause(); }
  void EngineSeek(qint64 ms) override { playback_->Seek(ms); }
  void EngineSetEnd(qint64 ms) override { playback_->SetEndMs(ms); }
  qint64 EnginePosition() override { return playback_->PositionMs(); }
  bool EnginePlaying() override { return playback_->IsPlaying(); }

 private:
  std::unique_ptr<media::Playback> playback_;  // the open file
};

// The "waveaudio" device: WAVE files, PCM of any rate, width and channel count or any
// compressed format FFmpeg decodes.
class WaveAudioDevice final : public MediaFileDevice {
 public:
  int Open(const QString& path);
};

}  // namespace qrv::mci
