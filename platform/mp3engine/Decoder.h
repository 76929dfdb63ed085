// Reads an MPEG audio (layers I-III) or WAVE file and delivers PCM in a chosen layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mp3engine/AudioFormat.h"
#include "platform/mp3engine/Converter.h"
#include "platform/mp3engine/PcmStream.h"

namespace qrv::mp3engine {

// The file's own audio parameters.
struct SourceParams {
  int rate = 0;         // sample rate in Hz
  int channels = 0;     // channel count
  int64_t bitRate = 0;  // bits per second (0 when unknown)
};

class Decoder {
 public:
  // Opens the file; false when it holds no MPEG audio or PCM stream we decode. With `measure`,
  // every MPEG frame is indexed first so that Seconds() is exact (otherwise it may estimate).
  bool Open(const std::string& path, bool measure = true);
  const SourceParams& Source() const { return source_; }
  // Exact length in seconds (the encoder's delay and padding not counted).
  double Seconds() const;

  // Sets the output: first converted to `reduced` (rate and channels chosen by the options),
  // then, when it differs, to `output`. False when the conversion cannot be set up.
  bool SetOutput(const AudioFormat& reduced, const AudioFormat& output);
  const AudioFormat& Output() const { return output_; }

  // Writes up to `frames` frames in the output layout to `dst`; returns how many (0 at the end).
  int Read(uint8_t* dst, int frames);
  // Moves to `seconds` exactly.
  bool Seek(double seconds);
  bool AtEnd() const { return ended_ && pendingFrames() == 0; }
  // Once Read returns 0: true when the file could not be read to its end (a read error).
  bool ReadFailed() const { return stream_ && stream_->Failed(); }

 private:
  bool OpenMpeg(const AudioFormat& reduced, const AudioFormat& output);
  bool DecodeMore();
  void Pass(const float* data, size_t count, bool last);
  void Emit(const float* data, size_t samples);
  size_t pendingFrames() const;

  std::string path_;
  bool wave_ = false;
  std::unique_ptr<PcmStream> stream_;
  SourceParams source_;
  int64_t frames_ = 0;  // length in frames of the stream's rate
  AudioFormat native_;  // what the stream delivers
  Converter first_;     // native -> reduced, when they differ
  Converter second_;    // reduced -> output, when they differ
  bool useFirst_ = false;
  bool useSecond_ = false;
  AudioFormat output_;
  std::vector<uint8_t> raw_;      // the stream's data
  std::vector<float> stage_;      // after the first conversion
  std::vector<float> stage2_;     // after the second
  std::vector<uint8_t> pending_;  // converted audio not yet read
  size_t pendingPos_ = 0;         // bytes of pending_ already read
  bool ended_ = false;            // nothing more will be decoded
};

}  // namespace qrv::mp3engine
