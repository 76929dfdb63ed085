// Sampled media of the control (ASF, WMA, MPEG program streams, MPEG audio, QuickTime and MP4
// audio, WAVE, AVI, FLAC, Ogg, raw AAC, Matroska audio, WavPack, Musepack, Monkey's Audio)
// played through the media library's playback (FFmpeg).
#pragma once

#include <memory>

#include "platform/media/Playback.h"
#include "platform/mediaplayer/ControlEngine.h"

namespace qrv::mediaplayer {

class FfmpegEngine final : public ControlEngine {
 public:
  // The containers the control plays, as libavformat names its demuxers.
  static constexpr const char* kFormats =
      "asf,mpeg,mpegvideo,mp3,mov,wav,avi,flac,ogg,aac,matroska,wv,mpc,mpc8,ape";

  // Opens `path`; null when it is none of those containers, holds nothing decodable or the
  // media library cannot be loaded.
  // `sink` gets the pictures of a video.
  static std::unique_ptr<FfmpegEngine> Open(const QString& path, FrameSink sink);

  void Play() override;
  void Pause() override { playback_->Pause(); }
  void Seek(qint64 ms) override { playback_->Seek(ms); }
  qint64 PositionMs() const override { return playback_->PositionMs(); }
  double DurationMs() const override;
  bool IsPlaying() const override { return playback_->IsPlaying(); }
  bool IsFinished() const override { return playback_->IsFinished(); }
  QSize VideoSize() const override;
  QString Title() const override { return playback_->Info().title; }

 private:
  explicit FfmpegEngine(std::unique_ptr<media::Playback> playback)
      : playback_(std::move(playback)) {}
  std::unique_ptr<media::Playback> playback_;
};

}  // namespace qrv::mediaplayer
