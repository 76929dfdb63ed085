// A fixed-size first-in first-out store of interleaved float audio frames (lock-free for one
// producer and one consumer).
#include "platform/media/SampleRing.h"

#include <algorithm>
#include <cstring>

namespace qrv::media {

// Capacity and channels are at least 1, so the modulo in Copy and the buffer size are never zero.
SampleRing::SampleRing(int capacityFrames, int channels)
    : data_(static_cast<size_t>(std::max(capacityFrames, 1)) * std::max(channels, 1)),
      capacity_(std::max(capacityFrames, 1)),
      channels_(std::max(channels, 1)) {}

int SampleRing::Frames() const {
  return static_cast<int>(write_.load(std::memory_order_acquire) -
                          read_.load(std::memory_order_acquire));
}

// Only the producer writes write_, so a relaxed load of it is enough. The acquire load of read_
// ensures the consumer has finished copying out of slots before they are reused. The release store
// publishes the copied samples. The count is clamped to the free room, and negative requests
// become 0.
int SampleRing::Push(const float* samples, int frames) {
  const std::uint64_t tail = write_.load(std::memory_order_relaxed);
  const int stored = static_cast<int>(tail - read_.load(std::memory_order_acquire));
  const int n = std::clamp(frames, 0, capacity_ - stored);
  Copy(tail, n, samples, nullptr);
  write_.store(tail + static_cast<std::uint64_t>(n), std::memory_order_release);
  return n;
}

int SampleRing::Pop(float* out, int frames) {
  const std::uint64_t head = read_.load(std::memory_order_relaxed);
  const int stored = static_cast<int>(write_.load(std::memory_order_acquire) - head);
  // A null out discards frames without copying them.
  const int n = std::clamp(frames, 0, stored);
  if (out != nullptr) Copy(head, n, nullptr, out);
  read_.store(head + static_cast<std::uint64_t>(n), std::memory_order_release);
  return n;
}

void SampleRing::Clear() {
  read_.store(0);
  write_.store(0);
}

void SampleRing::Copy(std::uint64_t position, int frames, const float* from, float* to) {
  const auto channels = static_cast<size_t>(channels_);
  // With capacity 100, position 250 and 70 frames, copying starts at slot 50 and runs 50 frames,
  // then 20 from slot 0.
  auto at = static_cast<size_t>(position % static_cast<std::uint64_t>(capacity_));
  size_t done = 0;
  while (done < static_cast<size_t>(frames)) {
    const size_t run =
        std::min(static_cast<size_t>(frames) - done, static_cast<size_t>(capacity_) - at);
    const size_t bytes = sizeof(float) * run * channels;
    if (from != nullptr) {
      std::memcpy(&data_[at * channels], from + done * channels, bytes);
    } else {
      std::memcpy(to + done * channels, &data_[at * channels], bytes);
    }
    done += run;
    at = 0;
  }
}

}  // namespace qrv::media
