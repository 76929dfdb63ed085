// A fixed-size first-in first-out store of interleaved float audio frames (not locked: the owner
// guards it).
#pragma once

#include <cstddef>
#include <vector>

namespace qrv::media {

class SampleRing {
 public:
  SampleRing(int capacityFrames, int channels);

  int Channels() const { return channels_; }
  int CapacityFrames() const { return capacity_; }
  int Frames() const { return count_; }
  int FreeFrames() const { return capacity_ - count_; }

  // Appends up to `frames` frames; returns how many fitted.
  int Push(const float* samples, int frames);
  // Moves up to `frames` frames to `out`; returns how many it moved.
  int Pop(float* out, int frames);
  void Clear() { head_ = count_ = 0; }

 private:
  std::vector<float> data_;
  int capacity_;
  int channels_;
  int head_ = 0;   // first stored frame
  int count_ = 0;  // stored frames
};

}  // namespace qrv::media
