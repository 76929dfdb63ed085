// Converts decoded frames to the output layout: rate, channel count and packed sample format.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/media/FfmpegHandles.h"
#include "platform/mp3engine/AudioFormat.h"

namespace qrv::mp3engine {

class Converter {
 public:
  // False when FFmpeg cannot convert between the two layouts.
  bool Setup(const AVChannelLayout& inLayout, AVSampleFormat inFormat, int inRate,
             const AudioFormat& out);
  // Converts `count` input frames starting at frame `skip` of `frame`; appends to `out`.
  void Convert(const AVFrame& frame, int skip, std::vector<uint8_t>& out);
  // Converts `count` packed frames of the input format in `data`; appends to `out`.
  void ConvertPacked(const uint8_t* data, int count, std::vector<uint8_t>& out);
  // Appends what the resampler still holds (at the end of the input).
  void Flush(std::vector<uint8_t>& out);
  // Forgets buffered input (after a seek).
  void Reset();
  const AudioFormat& Output() const { return out_; }

 private:
  void Run(const uint8_t** in, int inCount, std::vector<uint8_t>& out);

  media::SwrPtr swr_;
  AudioFormat out_;
  AVSampleFormat inFormat_ = AV_SAMPLE_FMT_NONE;
  int inChannels_ = 0;
  int inRate_ = 0;
};

}  // namespace qrv::mp3engine
