// Converts interleaved 16-bit PCM of a fixed rate and channel count to the output device's
// float format. Made by the media library (over FFmpeg's resampler).
#pragma once

#include <QtGlobal>
#include <vector>

namespace qrv::media {

class PcmConverter {
 public:
  virtual ~PcmConverter() = default;

  // Converts `frames` frames and appends interleaved floats to `out`; returns the frames
  // appended (negative on error).
  virtual int Convert(const qint16* input, int frames, std::vector<float>* out) = 0;
  // Appends what the converter still holds (at the end of the stream).
  virtual int Drain(std::vector<float>* out) = 0;
  // Forgets held samples (after a seek).
  virtual void Reset() = 0;
};

}  // namespace qrv::media
