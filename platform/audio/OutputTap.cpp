// The last moments the output played (see OutputTap.h).
#include "platform/audio/OutputTap.h"

#include <algorithm>

namespace qrv::audio {

void OutputTap::Reset(int rate) {
  std::lock_guard lock(mutex_);
  std::fill(ring_.begin(), ring_.end(), 0.0f);
  written_ = 0;
  lastFrames_ = 0;
  lastAt_ = {};
  rate_ = std::max(rate, 1);
}

void OutputTap::Add(const float* mix, int frames, int channels, Clock::time_point at) {
  if (frames <= 0) return;
  const int second = channels > 1 ? 1 : 0;
  const int skip = std::max(frames - kRingFrames, 0);  // only the newest frames fit
  std::lock_guard lock(mutex_);
  for (int f = skip; f < frames; ++f) {
    const std::size_t slot = static_cast<std::size_t>((written_ + f) % kRingFrames) * 2;
    const float* frame = mix + static_cast<std::size_t>(f) * channels;
    ring_[slot] = frame[0];
    ring_[slot + 1] = frame[second];
  }
  written_ += frames;
  lastFrames_ = frames;
  lastAt_ = at;
}

void OutputTap::Heard(float* stereo, int frames, Clock::time_point now) const {
  frames = std::clamp(frames, 0, kRingFrames);
  std::lock_guard lock(mutex_);
  // The last period is heard from lastAt_ on, one frame per 1/rate seconds.
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(now - lastAt_);
  const std::int64_t into =
      std::clamp<std::int64_t>(since.count() * rate_ / 1000000, 0, lastFrames_);
  const std::int64_t end = written_ - lastFrames_ + into;  // one past the frame heard now
  const std::int64_t oldest = std::max<std::int64_t>(written_ - kRingFrames, 0);
  for (int i = 0; i < frames; ++i) {
    const std::int64_t f = end - frames + i;
    float* out = stereo + static_cast<std::size_t>(i) * 2;
    if (f < oldest) {
      out[0] = out[1] = 0.0f;
      continue;
    }
    const std::size_t slot = static_cast<std::size_t>(f % kRingFrames) * 2;
    out[0] = ring_[slot];
    out[1] = ring_[slot + 1];
  }
}

}  // namespace qrv::audio
