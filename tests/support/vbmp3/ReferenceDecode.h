// Decodes a file straight through FFmpeg, for comparing the library's output with.
#pragma once

#include <QString>
#include <vector>

namespace qrv::test {

struct ReferencePcm {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
  size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

ReferencePcm ReferenceDecode(const QString& path);

}  // namespace qrv::test
