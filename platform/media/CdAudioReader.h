// Reads a sound file as CD audio: interleaved 16-bit stereo at 44.1 kHz, from any frame. Made by
// the media library (over FFmpeg), so that a disc image may keep its tracks as WAVE files.
#pragma once

#include <QtGlobal>

namespace qrv::media {

class CdAudioReader {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  virtual ~CdAudioReader() = default;

  // The length in frames of 44.1 kHz.
  virtual qint64 Frames() const = 0;
  // Reads `frames` frames from frame `at` into `out` (2 samples a frame). Returns the frames
  // read; fewer at the end of the file or on a read error (the rest of `out` is left alone).
  virtual int Read(qint64 at, int frames, qint16* out) = 0;
};

}  // namespace qrv::media
