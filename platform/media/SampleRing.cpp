// A fixed-size first-in first-out store of interleaved float audio frames.
#include "platform/media/SampleRing.h"

#include <algorithm>
#include <cstring>

namespace qrv::media {

SampleRing::SampleRing(int capacityFrames, int channels)
    : data_(static_cast<size_t>(std::max(capacityFrames, 1)) * std::max(channels, 1)),
      capacity_(std::max(capacityFrames, 1)),
      channels_(std::max(channels, 1)) {}

int SampleRing::Push(const float* samples, int frames) {
  const int n = std::clamp(frames, 0, FreeFrames());
  int tail = (head_ + count_) % capacity_;
  int done = 0;
  while (done < n) {
    const int run = std::min(n - done, capacity_ - tail);
    std::memcpy(&data_[static_cast<size_t>(tail) * channels_],
                samples + static_cast<size_t>(done) * channels_,
                sizeof(float) * static_cast<size_t>(run) * channels_);
    done += run;
    tail = (tail + run) % capacity_;
  }
  count_ += n;
  return n;
}

int SampleRing::Pop(float* out, int frames) {
  const int n = std::clamp(frames, 0, count_);
  int done = 0;
  while (done < n) {
    const int run = std::min(n - done, capacity_ - head_);
    std::memcpy(out + static_cast<size_t>(done) * channels_,
                &data_[static_cast<size_t>(head_) * channels_],
                sizeof(float) * static_cast<size_t>(run) * channels_);
    done += run;
    head_ = (head_ + run) % capacity_;
  }
  count_ -= n;
  return n;
}

}  // namespace qrv::media
