// A PCM layout: rate, channels and sample type, as the decoder produces it.
#pragma once

namespace qrv::mp3engine {

enum class SampleType { Float, S16 };  // 32-bit float or signed 16-bit, interleaved

struct AudioFormat {
  int rate = 0;      // frames per second
  int channels = 0;  // 1 or 2, interleaved
  SampleType sample = SampleType::Float;

  int BytesPerSample() const { return sample == SampleType::Float ? 4 : 2; }
  int BytesPerFrame() const { return channels * BytesPerSample(); }
  bool operator==(const AudioFormat&) const = default;
};

}  // namespace qrv::mp3engine
