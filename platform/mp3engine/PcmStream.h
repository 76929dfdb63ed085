// A decoded file read as interleaved PCM at its own rate: the common face of the MPEG audio
// stream and the WAVE file behind the decoder.
#pragma once

#include <cstdint>

#include "platform/mp3engine/AudioFormat.h"

namespace qrv::mp3engine {

class PcmStream {
 public:
  virtual ~PcmStream() = default;
  // The layout Read delivers.
  virtual AudioFormat Format() const = 0;
  // Exact length in frames of Format().rate; 0 when nothing decodes.
  virtual int64_t Frames() const = 0;
  // Average bits per second of the file's audio (0 when unknown).
  virtual int64_t BitRate() const = 0;
  // Writes up to `frames` frames to `dst`; returns how many (0 at the end or on a read error).
  virtual int Read(uint8_t* dst, int frames) = 0;
  // Moves to frame `frame` exactly; false when the file cannot be repositioned.
  virtual bool Seek(int64_t frame) = 0;
  // True once reading stopped on a read error rather than at the end of the file.
  virtual bool Failed() const = 0;
};

}  // namespace qrv::mp3engine
