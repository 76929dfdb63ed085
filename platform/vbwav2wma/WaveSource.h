// A PCM WAVE file read frame by frame through libavformat's WAVE demuxer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/media/FfmpegHandles.h"

namespace qrv::vbww {

class WaveSource {
 public:
  // Opens `path`; false when it is not a WAVE file with a decodable audio stream of known length.
  bool Open(const std::string& path);

  int SampleRate() const { return decoder_->sample_rate; }
  const AVChannelLayout& Layout() const { return decoder_->ch_layout; }
  AVSampleFormat Format() const { return decoder_->sample_fmt; }
  int BitsPerSample() const;
  std::int64_t TotalMs() const { return totalMs_; }

  // The next decoded frame into `frame`; false at the end or on a read error (then `failed`).
  bool Next(AVFrame* frame);
  bool Failed() const { return failed_; }

 private:
  bool Feed();

  media::FormatContextPtr format_;
  media::CodecContextPtr decoder_;
  media::PacketPtr packet_ = media::MakePacket();
  int stream_ = -1;
  std::int64_t totalMs_ = 0;
  bool failed_ = false;
};

}  // namespace qrv::vbww
