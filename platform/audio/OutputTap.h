// The last moments the output played, kept for the analyzer: the audio thread adds each mixed
// period, and a reader takes the frames that are being heard at the time it asks.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioApi.h"

namespace qrv::audio {

class QRV_AUDIO_API OutputTap {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kRingFrames = 16384;  // longer than any device period and a window

  // Empties the tap for a device of `rate` frames per second.
  void Reset(int rate);
  // Audio thread: the period just mixed, `frames` frames of `channels` (1 or 2) interleaved,
  // which starts to be heard at `at`.
  void Add(const float* mix, int frames, int channels, Clock::time_point at);
  // Copies into `stereo` (2 x `frames` floats, interleaved) the `frames` frames that end at the
  // one heard at `now`, zeros where nothing was played. At most kRingFrames frames.
  void Heard(float* stereo, int frames, Clock::time_point now) const;

 private:
  mutable std::mutex mutex_;  // held only for a copy: the audio thread never waits long
  std::vector<float> ring_ = std::vector<float>(2 * kRingFrames, 0.0f);  // stereo frames
  std::int64_t written_ = 0;    // frames added since Reset()
  int lastFrames_ = 0;          // frames of the last period added
  Clock::time_point lastAt_{};  // when that period started to be heard
  int rate_ = 48000;
};

}  // namespace qrv::audio
