// The media library's entry point: its factory over FFmpeg playback, resampling, CD audio read
// from sound files and the MP3 decoder engine, and the probe of a file's length and title.
#include <algorithm>

#include "platform/loader/InternalLibrary.h"
#include "platform/media/CdAudioFile.h"
#include "platform/media/Demuxer.h"
#include "platform/media/FfmpegHandles.h"
#include "platform/media/MediaPlayback.h"
#include "platform/media/Resampler.h"
#include "platform/medialib/MediaLibrary.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace qrv::medialib {
namespace {

// Adapts Resampler to PcmConverter for interleaved signed 16-bit input, using the default channel
// layout for the given channel count.
class FfmpegPcmConverter final : public media::PcmConverter {
 public:
  explicit FfmpegPcmConverter(int channels) : channels_(std::max(channels, 1)) {}
  ~FfmpegPcmConverter() override { av_channel_layout_uninit(&layout_); }
  FfmpegPcmConverter(const FfmpegPcmConverter&) = delete;
  FfmpegPcmConverter& operator=(const FfmpegPcmConverter&) = delete;

  // layout_ is filled before Resampler::Open sees it. The destructor frees it.
  bool Open(int rate, audio::DeviceFormat out) {
    av_channel_layout_default(&layout_, channels_);
    return resampler_.Open(layout_, AV_SAMPLE_FMT_S16, rate, out);
  }

  int Convert(const qint16* input, int frames, std::vector<float>* out) override {
    // Signed 16-bit interleaved input is a packed format, so a single plane carries every channel.
    const uint8_t* planes[1] = {reinterpret_cast<const uint8_t*>(input)};
    return resampler_.Convert(planes, frames, out);
  }
  int Drain(std::vector<float>* out) override { return resampler_.Drain(out); }
  void Reset() override { resampler_.Reset(); }

 private:
  const int channels_;
  AVChannelLayout layout_{};
  media::Resampler resampler_;
};

class FfmpegFactory final : public MediaFactory {
 public:
  // Runs once, because qrv_media_factory builds the factory as a function-local static on its
  // first call.
  FfmpegFactory() { media::QuietFfmpegLog(); }

  // A playback is returned only if Open succeeds; otherwise the caller gets null. The same holds
  // for the converter and the CD reader below.
  std::unique_ptr<media::Playback> OpenPlayback(const QString& path,
                                                const char* formats) const override {
    auto playback = std::make_unique<media::MediaPlayback>();
    if (!playback->Open(path, formats)) return nullptr;
    return playback;
  }

  std::unique_ptr<media::PcmConverter> NewPcmConverter(int rate, int channels,
                                                       audio::DeviceFormat out) const override {
    auto converter = std::make_unique<FfmpegPcmConverter>(channels);
    if (!converter->Open(rate, out)) return nullptr;
    return converter;
  }

  std::unique_ptr<media::CdAudioReader> OpenCdAudio(const QString& path) const override {
    auto reader = std::make_unique<media::CdAudioFile>();
    if (!reader->Open(path)) return nullptr;
    return reader;
  }

  // A demuxer is opened just to read its information. It is destroyed when the function returns,
  // and the result is nullopt if the file cannot be opened.
  std::optional<media::MediaInfo> ProbeInfo(const QString& path) const override {
    media::Demuxer demuxer;
    if (!demuxer.Open(path)) return std::nullopt;
    return demuxer.Info();
  }
};

}  // namespace
}  // namespace qrv::medialib

// The function-local static is initialised once, even with concurrent first calls, and lives until
// program exit, so every call returns the same pointer.
QRV_INTERNAL_ENTRY const qrv::medialib::MediaFactory* qrv_media_factory() {
  static const qrv::medialib::FfmpegFactory factory;
  return &factory;
}
