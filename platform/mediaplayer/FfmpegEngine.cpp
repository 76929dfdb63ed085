// Sampled media of the control played through the media library's playback (FFmpeg).
#include "platform/mediaplayer/FfmpegEngine.h"

#include "platform/medialib/MediaLibrary.h"

namespace qrv::mediaplayer {

std::unique_ptr<FfmpegEngine> FfmpegEngine::Open(const QString& path, FrameSink sink) {
  const medialib::MediaFactory* library = medialib::MediaLibrary();
  auto playback = library ? library->OpenPlayback(path, kFormats) : nullptr;
  if (!playback) return nullptr;
  playback->SetFrameSink(std::move(sink));  // no picture arrives once the playback is gone
  return std::unique_ptr<FfmpegEngine>(new FfmpegEngine(std::move(playback)));
}

void FfmpegEngine::Play() {
  // A medium that played to its end starts again from the beginning.
  if (playback_->IsFinished()) playback_->Seek(0);
  playback_->Play();
}

double FfmpegEngine::DurationMs() const {
  return static_cast<double>(playback_->Info().durationMs);
}

QSize FfmpegEngine::VideoSize() const {
  const media::MediaInfo& info = playback_->Info();
  return info.hasVideo ? QSize(info.width, info.height) : QSize();
}

}  // namespace qrv::mediaplayer
