// A single-producer single-consumer ring of interleaved float frames (lock-free).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace qrv::vbmp3 {

class SampleRing {
 public:
  // `capacityFrames` is rounded up to a power of two.
  SampleRing(size_t capacityFrames, int channels) : channels_(channels) {
    size_t cap = 1;
    while (cap < capacityFrames) cap <<= 1;
    capacity_ = cap;
    data_.assign(cap * static_cast<size_t>(channels), 0.0f);
  }

  size_t Capacity() const { return capacity_; }
  // Frames ready for the consumer.
  size_t Readable() const {
    return write_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
  }
  // Frames the producer may still write.
  size_t Writable() const { return capacity_ - Readable(); }

  // Producer: appends up to `frames` frames; returns how many fit.
  size_t Write(const float* src, size_t frames) {
    const size_t w = write_.load(std::memory_order_relaxed);
    const size_t n = std::min(frames, capacity_ - (w - read_.load(std::memory_order_acquire)));
    Copy(w, n, [&](float* ring, size_t offset, size_t count) {
      std::memcpy(ring, src + offset * channels_, count * channels_ * sizeof(float));
    });
    write_.store(w + n, std::memory_order_release);
    return n;
  }

  // Consumer: takes up to `frames` frames into `dst` (or drops them when `dst` is null).
  size_t Read(float* dst, size_t frames) {
    const size_t r = read_.load(std::memory_order_relaxed);
    const size_t n = std::min(frames, write_.load(std::memory_order_acquire) - r);
    if (dst) {
      Copy(r, n, [&](float* ring, size_t offset, size_t count) {
        std::memcpy(dst + offset * channels_, ring, count * channels_ * sizeof(float));
      });
    }
    read_.store(r + n, std::memory_order_release);
    return n;
  }

  // Empties the ring; only while neither side runs.
  void Clear() {
    read_.store(0);
    write_.store(0);
  }

 private:
  // Calls fn(ring pointer, offset in frames from the start, count) for the one or two spans.
  template <typename Fn>
  void Copy(size_t position, size_t frames, Fn fn) {
    const size_t at = position & (capacity_ - 1);
    const size_t first = std::min(frames, capacity_ - at);
    if (first > 0) fn(&data_[at * channels_], 0, first);
    if (frames > first) fn(&data_[0], first, frames - first);
  }

  std::vector<float> data_;
  size_t capacity_ = 0;
  int channels_;
  std::atomic<size_t> read_{0};   // frames consumed since the start (consumer writes)
  std::atomic<size_t> write_{0};  // frames produced since the start (producer writes)
};

}  // namespace qrv::vbmp3
