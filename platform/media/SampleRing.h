// A fixed-size first-in first-out store of interleaved float audio frames. One producer thread
// and one consumer thread may use it at the same time without a lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qrv::media {

class SampleRing {
 public:
  SampleRing(int capacityFrames, int channels);

  int Channels() const { return channels_; }
  int CapacityFrames() const { return capacity_; }
  // Frames stored: what the consumer may take.
  int Frames() const;
  // Room left: what the producer may still push.
  int FreeFrames() const { return capacity_ - Frames(); }

  // Producer: appends up to `frames` frames; returns how many fitted.
  int Push(const float* samples, int frames);
  // Consumer: moves up to `frames` frames to `out` (drops them when `out` is null); returns how
  // many it took.
  int Pop(float* out, int frames);
  // Empties the store; only while neither side runs (or under the owner's lock).
  void Clear();

 private:
  // Copies `frames` frames between `outside` and the store from `position` on (a count of frames
  // since the start), in the one or two runs the wrap-around makes.
  void Copy(std::uint64_t position, int frames, const float* from, float* to);

  std::vector<float> data_;
  int capacity_;
  int channels_;
  std::atomic<std::uint64_t> read_{0};   // frames taken since the start (the consumer writes)
  std::atomic<std::uint64_t> write_{0};  // frames stored since the start (the producer writes)
};

}  // namespace qrv::media
