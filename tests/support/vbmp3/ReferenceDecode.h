// Decodes a file straight through FFmpeg, for comparing the library's output with.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qrv::test {

struct ReferencePcm {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
  size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

ReferencePcm ReferenceDecode(const QString& path);

// The reference in 16-bit samples, rounded as the decoder library converts (to nearest,
// clipped), so that a WAVE the library wrote can be compared sample for sample.
std::vector<int16_t> ToPcm16(const ReferencePcm& pcm);

}  // namespace qrv::test
