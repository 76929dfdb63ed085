// Converts audio of any sample format, rate and channel layout to the output device's float format.
#pragma once

#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/media/FfmpegHandles.h"

namespace qrv::media {

class Resampler {
 public:
  // Highest input rate converted. No real recording is sampled faster, and the filter for a
  // rate far above it (a damaged header) takes seconds and hundreds of megabytes to build.
  static constexpr int kMaxInputRate = 768000;

  Resampler() = default;
  ~Resampler();
  Resampler(const Resampler&) = delete;
  Resampler& operator=(const Resampler&) = delete;

  // Prepares the conversion; an open resampler is reused when the input matches. False for a
  // rate above kMaxInputRate.
  bool Open(const AVChannelLayout& inLayout, AVSampleFormat inFormat, int inRate,
            audio::DeviceFormat out);
  // Converts `frames` input frames (planes as FFmpeg lays them out) and appends interleaved
  // floats to `out`. Returns the number of frames appended (negative on error).
  int Convert(const uint8_t* const* input, int frames, std::vector<float>* out);
  // Appends what the resampler still holds (at the end of the stream).
  int Drain(std::vector<float>* out);
  // Forgets held samples (after a seek).
  void Reset();

  bool IsOpen() const { return context_ != nullptr; }
  const audio::DeviceFormat& Output() const { return out_; }

 private:
  SwrPtr context_;
  AVChannelLayout inLayout_{};
  AVSampleFormat inFormat_ = AV_SAMPLE_FMT_NONE;
  int inRate_ = 0;
  audio::DeviceFormat out_;
};

}  // namespace qrv::media
