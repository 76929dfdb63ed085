// A file device over the shared media playback engine (FFmpeg): the base of waveaudio and
// avivideo.
#pragma once

#include <memory>

#include "platform/mci/FileDevice.h"
#include "platform/media/MediaPlayback.h"

namespace qrv::mci {

class MediaFileDevice : public FileDevice {
 public:
  qint64 Length() override { return playback_->Info().durationMs; }

 protected:
  // Opens `path` for playback; 0 or an Error code.
  int OpenMedia(const QString& path);
  media::MediaPlayback& Playback() { return *playback_; }

  void EnginePlay() override { playback_->Play(); }
  void EnginePause() override { playback_->Pause(); }
  void EngineSeek(qint64 ms) override { playback_->Seek(ms); }
  void EngineSetEnd(qint64 ms) override { playback_->SetEndMs(ms); }
  qint64 EnginePosition() override { return playback_->PositionMs(); }
  bool EnginePlaying() override { return playback_->IsPlaying(); }

 private:
  std::unique_ptr<media::MediaPlayback> playback_ = std::make_unique<media::MediaPlayback>();
};

// The "waveaudio" device: WAVE files, PCM of any rate, width and channel count or any
// compressed format FFmpeg decodes.
class WaveAudioDevice final : public MediaFileDevice {
 public:
  int Open(const QString& path);
};

}  // namespace qrv::mci
