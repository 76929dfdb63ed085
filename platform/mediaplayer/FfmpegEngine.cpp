// Sampled media of the control played through the shared FFmpeg playback unit.
#include "platform/mediaplayer/FfmpegEngine.h"

namespace qrv::mediaplayer {

std::unique_ptr<FfmpegEngine> FfmpegEngine::Open(const QString& path, FrameSink sink) {
  std::unique_ptr<FfmpegEngine> engine(new FfmpegEngine);
  if (!engine->playback_.Open(path, kFormats)) return nullptr;
  // The playback object is the context: no picture arrives once the engine is gone.
  QObject::connect(&engine->playback_, &media::MediaPlayback::frameReady, &engine->playback_,
                   std::move(sink));
  return engine;
}

void FfmpegEngine::Play() {
  // A medium that played to its end starts again from the beginning.
  if (playback_.IsFinished()) playback_.Seek(0);
  playback_.Play();
}

double FfmpegEngine::DurationMs() const { return static_cast<double>(playback_.Info().durationMs); }

QSize FfmpegEngine::VideoSize() const {
  const media::MediaInfo& info = playback_.Info();
  return info.hasVideo ? QSize(info.width, info.height) : QSize();
}

}  // namespace qrv::mediaplayer
